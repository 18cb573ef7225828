// The bitmap conversion tool on its template of editor.rc, run modally and driven from a timer
// inside its modal loop over a project folder made by the test: files added by dropping and by
// the open dialog, the options bound to the Editor configuration, the conversion with its
// messages and the files it writes; and the nearest-colour search against the platform's.
#include "base/draw_colors.h"
#include "base/fs.h"
#include "base/ui/wnd_list.h"
#include "editor/shell/bmp_convert.h"
#include "editor/shell/bmp_convert_dlg.h"
#include "editor/shell/chip_surfaces.h"
#include "editor/shell/file_choice.h"
#include "model/editor/edit_config.h"
#include "tests/editor/shell/dlg_items.h"
#include "tests/editor/shell/dlg_template.h"
#include "tests/editor/shell/modal_driver.h"
#include "tests/editor/shell/reg_wnd.h"
#include "tests/support/bmp_build.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <commctrl.h>
#include <shlobj.h>
#include <windows.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace {

HWND ConvertDlg()
{
    const cBmpConvertDlg* d = cBmpConvertDlg::s_lpInstance;
    return d && d->m_bInitialized ? d->m_hWnd : nullptr;
}

// The file list's rows, without its append row below the files.
std::vector<std::string> FileRows(HWND hDlg)
{
    std::vector<std::string> rows = ListRows(hDlg, IDC_BMPCONV_LIST);
    if (!rows.empty() && rows.back().rfind("----", 0) == 0) rows.pop_back();
    return rows;
}

// Drops the paths on the dialog as the shell does: a DROPFILES block with the names behind it.
void Drop(HWND hDlg, const std::vector<std::string>& paths)
{
    size_t nChars = 1;
    for (const std::string& p : paths) nChars += p.size() + 1;
    HGLOBAL hDrop = GlobalAlloc(GHND, sizeof(DROPFILES) + nChars);
    ASSERT_NE(hDrop, nullptr);
    auto* lpDrop = static_cast<DROPFILES*>(GlobalLock(hDrop));
    lpDrop->pFiles = sizeof(DROPFILES);
    lpDrop->fWide = FALSE;
    char* lpNames = reinterpret_cast<char*>(lpDrop) + sizeof(DROPFILES);
    for (const std::string& p : paths) {
        std::memcpy(lpNames, p.c_str(), p.size() + 1);
        lpNames += p.size() + 1;
    }
    GlobalUnlock(hDrop);
    SendMessageA(hDlg, WM_DROPFILES, reinterpret_cast<WPARAM>(hDrop), 0);
}

std::string FullPath(const std::string& relative)
{
    char sz[MAX_PATH] = {};
    GetFullPathNameA(relative.c_str(), MAX_PATH, sz, nullptr);
    return sz;
}

// The scripted answers of the open dialog (several files) and the folder browser.
struct CHOICES {
    static inline std::vector<std::string> s_files;
    static inline std::string s_folder;
    static inline std::vector<std::string> s_asked;
    CHOICES()
    {
        g_FileChoice.pfnOpenMany = [](void*, const FILECHOICE& c, std::vector<std::string>& paths) {
            s_asked.push_back(std::string(c.lpFolder) + "|" + c.lpTitle + "|" + c.lpDescription + "|" + c.lpDefExt);
            if (s_files.empty()) return 0;
            paths.insert(paths.end(), s_files.begin(), s_files.end());
            return 1;
        };
        g_FileChoice.pfnFolder = [](void*, const FILECHOICE& c, std::string& path) {
            s_asked.push_back(std::string(c.lpFolder) + "|" + c.lpTitle);
            path = s_folder;
            return s_folder.empty() ? 0 : 1;
        };
    }
    ~CHOICES()
    {
        g_FileChoice = NoFileChoice();
        s_files.clear();
        s_folder.clear();
        s_asked.clear();
    }
};

class BmpConvertDlgTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        INITCOMMONCONTROLSEX icc = {sizeof icc, ICC_STANDARD_CLASSES | ICC_UPDOWN_CLASS};
        InitCommonControlsEx(&icc);
    }
    void SetUp() override
    {
        m_saved = std::filesystem::current_path();
        std::filesystem::current_path(m_dir.Path());
        for (const char* lpFolder : {"bmp", "bmp\\convert", "bmp\\chara_sp", "bmp\\plt", "other"})
            ASSERT_TRUE(FolderCreate(lpFolder));
        // The project's palettes: distinct colours (red = index) in the second one.
        for (int n = 0; n < 256; n++) {
            g_SecondPalette[n] = {static_cast<uint8_t>((n * 37) & 0xFF), static_cast<uint8_t>(255 - n),
                                  static_cast<uint8_t>(n), 0};
            g_ProjectPalette[n] = {static_cast<uint8_t>(n), static_cast<uint8_t>(n), static_cast<uint8_t>(n), 0};
        }
        g_EditConfig = cEditConfig();
        list.AddWnd(&reg.wnd);
    }
    void TearDown() override
    {
        list.RemoveWnd(&reg.wnd);
        EXPECT_EQ(g_lpBmpConvertDlg, nullptr);
        EXPECT_EQ(cBmpConvertDlg::s_lpInstance, nullptr);
        g_EditConfig = cEditConfig();
        std::filesystem::current_path(m_saved);
    }
    // An 8-bit file whose colour n is the second palette's colour nTarget (so that it converts to
    // nTarget), pixels 0..5.
    std::string Bmp8(int nTarget) const
    {
        BMPBUILD b;
        b.nWidth = 3;
        b.nHeight = 2;
        b.nBitCount = 8;
        b.pixels = {0, 1, 2, 3, 4, 5};
        for (int n = 0; n < 256; n++) {
            const BMPCOLOR& c = g_SecondPalette[nTarget];
            b.colors.insert(b.colors.end(), {c.b, c.g, c.r, 0});
        }
        return BuildBmp(b);
    }
    std::string Converted(const std::string& file) const
    {
        BMPCONVERTOPTIONS o;
        o.bTransparent = g_EditConfig.m_bConvTransparent;
        o.nTransColor = g_EditConfig.m_nConvTransColor;
        o.bReplaceLine = g_EditConfig.m_bConvReplaceLine;
        o.nLineIn = g_EditConfig.m_nConvLineIn;
        o.nLineOut = g_EditConfig.m_nConvLineOut;
        std::vector<uint8_t> out;
        EXPECT_EQ(BMPCONVERT_OK, ConvertBitmap(reinterpret_cast<const uint8_t*>(file.data()), file.size(),
                                               g_ProjectPalette, g_SecondPalette, o, out));
        return std::string(out.begin(), out.end());
    }
    std::vector<std::string> BoxTexts() const
    {
        std::vector<std::string> texts;
        for (const auto& box : hooks.boxes) texts.push_back(box.text + " / " + box.caption);
        return texts;
    }
    void Run(std::vector<cModalDriver::STEP> steps)
    {
        steps.push_back([](HWND h) { SendMessageA(h, WM_CLOSE, 0, 0); });
        cModalDriver drv(ConvertDlg, std::move(steps));
        RunBmpConvertDlg(nullptr, &list);
        EXPECT_FALSE(drv.TimedOut());
        EXPECT_EQ(drv.Left(), 0u);
    }

    cTempDir m_dir;
    std::filesystem::path m_saved;
    cHookRecorder hooks;
    cWndList list;
    REGWND reg;
};

TEST_F(BmpConvertDlgTest, TemplateIsAsDesigned)
{
    DLGINFO t = ReadDialogTemplate(IDD_BMP_CONVERT);
    ASSERT_TRUE(t.bFound);
    EXPECT_TRUE(t.title == L"ビットマップ変換ツール");
    ExpectDialogItems(t, {
        {1328, L"ListBox", L""},
        {1008, L"Button", L"リストへ追加"},
        {1009, L"Button", L"リストのクリア"},
        {1334, L"Button", L"透過色を使用している"},
        {1329, L"Edit", L""},
        {1330, L"msctls_updown32", L""},
        {1338, L"Button", L"線色を置換する"},
        {1339, L"Edit", L""},
        {1340, L"msctls_updown32", L""},
        {1341, L"Edit", L""},
        {1342, L"msctls_updown32", L""},
        {1331, L"Button", L"入力と同じ（※上書きする）"},
        {1332, L"Edit", L""},
        {1333, L"Button", L"参照"},
        {1007, L"Button", L"変換！！"},
    });
    std::vector<std::wstring> groups, statics;
    for (const DLGITEMINFO& item : t.items) {
        if (_wcsicmp(item.cls.c_str(), L"Button") == 0 && (item.nStyle & BS_TYPEMASK) == BS_GROUPBOX)
            groups.push_back(item.title);
        if (_wcsicmp(item.cls.c_str(), L"Static") == 0) statics.push_back(item.title);
    }
    EXPECT_EQ(groups, (std::vector<std::wstring>{L"入力側の（変換前の）透過色", L"線色の置換", L"出力先のパス"}));
    for (const wchar_t* lpText : {L"透過色の色番号", L"入力", L"線色の色番号", L"出力 (10～15を推奨)", L"→"})
        EXPECT_NE(std::find(statics.begin(), statics.end(), std::wstring(lpText)), statics.end());
}

// A 24-bit file is reported and skipped, the next file converts, then "変換完了"; the output goes
// to the output folder under the input's name.
TEST_F(BmpConvertDlgTest, ConvertsTheListReportingWhatIsNot256Colours)
{
    BMPBUILD rgb;
    rgb.nWidth = 2;
    WriteFileBytes("bmp\\chara_sp\\rgb.bmp", BuildBmp(rgb));
    WriteFileBytes("bmp\\chara_sp\\a.bmp", Bmp8(100));
    bool bOthersDisabled = false;
    std::vector<std::string> rows;
    Run({[&](HWND h) {
             bOthersDisabled = !IsWindowEnabled(reg.wnd.m_hWnd);
             Drop(h, {FullPath("bmp\\chara_sp\\rgb.bmp"), FullPath("bmp\\chara_sp\\a.bmp")});
             rows = FileRows(h);
         },
         [](HWND h) { Click(h, IDC_BMPCONV_CONVERT); }});
    EXPECT_TRUE(bOthersDisabled);
    EXPECT_TRUE(IsWindowEnabled(reg.wnd.m_hWnd));
    EXPECT_EQ(rows, (std::vector<std::string>{".\\bmp\\chara_sp\\rgb.bmp", ".\\bmp\\chara_sp\\a.bmp"}));
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{".\\bmp\\chara_sp\\rgb.bmp は256色ではありません！ / エラー",
                                                    "変換完了 / 変換完了！"}));
    EXPECT_FALSE(FileExists("bmp\\convert\\rgb.bmp"));
    EXPECT_EQ(ReadFileBytes("bmp\\convert\\a.bmp"), Converted(Bmp8(100)));
    EXPECT_EQ(ReadFileBytes("bmp\\chara_sp\\a.bmp"), Bmp8(100));
}

// A dropped folder adds its .bmp files; "A.BMP", a .png and a listed file add nothing; the open
// dialog adds its files once each, relative to the project folder; "リストのクリア" empties.
TEST_F(BmpConvertDlgTest, DropsAndTheOpenDialogFillTheList)
{
    WriteFileBytes("bmp\\chara_sp\\a.bmp", Bmp8(20));
    WriteFileBytes("bmp\\chara_sp\\b.bmp", Bmp8(20));
    WriteFileBytes("other\\A.BMP", Bmp8(20));
    WriteFileBytes("other\\c.png", "png");
    WriteFileBytes("other\\d.bmp", Bmp8(20));
    CHOICES choices;
    std::vector<std::string> afterFolder, afterOthers, afterDialog, afterClear;
    Run({[&](HWND h) {
             Drop(h, {FullPath("bmp\\chara_sp")});
             afterFolder = FileRows(h);
             Drop(h, {FullPath("other\\A.BMP"), FullPath("other\\c.png"), FullPath("bmp\\chara_sp\\a.bmp")});
             afterOthers = FileRows(h);
             CHOICES::s_files = {FullPath("other\\d.bmp"), FullPath("bmp\\chara_sp\\b.bmp")};
             Click(h, IDC_BMPCONV_ADD);
             afterDialog = FileRows(h);
             Click(h, IDC_BMPCONV_CLEAR);
             afterClear = FileRows(h);
         }});
    std::sort(afterFolder.begin(), afterFolder.end());
    EXPECT_EQ(afterFolder, (std::vector<std::string>{".\\bmp\\chara_sp\\a.bmp", ".\\bmp\\chara_sp\\b.bmp"}));
    std::sort(afterOthers.begin(), afterOthers.end());
    EXPECT_EQ(afterOthers, afterFolder);
    ASSERT_EQ(afterDialog.size(), 3u);
    EXPECT_EQ(afterDialog[2], ".\\other\\d.bmp");
    EXPECT_TRUE(afterClear.empty());
    EXPECT_EQ(CHOICES::s_asked, (std::vector<std::string>{"bmp\\|bmpの選択|BitmapFile ( *.bmp )|bmp"}));
    EXPECT_TRUE(hooks.boxes.empty());
}

// The options follow their controls into the configuration; the check boxes enable their edits;
// the folder browser's choice lands in the folder edit relative to the project folder.
TEST_F(BmpConvertDlgTest, OptionsAreTheConfigurationsConversionFields)
{
    EXPECT_EQ(g_EditConfig.m_strConvOutput, "bmp\\convert");
    CHOICES choices;
    std::string shownFolder, browsedFolder;
    std::vector<int> enables;
    auto fnEnables = [&](HWND h) {
        for (int nId : {IDC_BMPCONV_TRANS, IDC_BMPCONV_TRANS_SPIN, IDC_BMPCONV_LINE_IN, IDC_BMPCONV_LINE_OUT,
                        IDC_BMPCONV_LINE_OUT_SPIN, IDC_BMPCONV_FOLDER, IDC_BMPCONV_BROWSE})
            enables.push_back(Enabled(h, nId) ? 1 : 0);
    };
    Run({[&](HWND h) {
             shownFolder = ItemText(h, IDC_BMPCONV_FOLDER);
             fnEnables(h);
             Click(h, IDC_BMPCONV_USE_TRANS);
             Click(h, IDC_BMPCONV_REPLACE_LINE);
             Type(h, IDC_BMPCONV_LINE_IN, "7");
             Type(h, IDC_BMPCONV_LINE_OUT, "12");
             fnEnables(h);
             CHOICES::s_folder = FullPath("other");
             Click(h, IDC_BMPCONV_BROWSE);
             browsedFolder = ItemText(h, IDC_BMPCONV_FOLDER);
         }});
    EXPECT_EQ(shownFolder, "bmp\\convert");
    // Defaults: transparent on, line off, folder on; then transparent off, line on.
    EXPECT_EQ(enables, (std::vector<int>{1, 1, 0, 0, 0, 1, 1, 0, 0, 1, 1, 1, 1, 1}));
    EXPECT_EQ(browsedFolder, ".\\other");
    EXPECT_EQ(g_EditConfig.m_strConvOutput, ".\\other");
    EXPECT_EQ(g_EditConfig.m_bConvTransparent, 0);
    EXPECT_EQ(g_EditConfig.m_bConvReplaceLine, 1);
    EXPECT_EQ(g_EditConfig.m_nConvLineIn, 7);
    EXPECT_EQ(g_EditConfig.m_nConvLineOut, 12);
    EXPECT_EQ(CHOICES::s_asked, (std::vector<std::string>{"bmp\\convert\\|出力先のパス指定"}));
}

// Overwriting greys the folder and replaces each file in place; an empty folder without
// overwriting is refused before anything is converted; an empty list converts nothing.
TEST_F(BmpConvertDlgTest, OverwriteEmptyFolderAndEmptyList)
{
    WriteFileBytes("bmp\\chara_sp\\a.bmp", Bmp8(150));
    bool bFolderAfterCheck = true;
    size_t nBoxesAfterEmptyList = 99;
    std::vector<std::string> boxesAfterEmptyFolder;
    std::string afterRefusal;
    Run({[&](HWND h) {
             Click(h, IDC_BMPCONV_CONVERT);  // empty list
             nBoxesAfterEmptyList = hooks.boxes.size();
             Drop(h, {FullPath("bmp\\chara_sp\\a.bmp")});
             Type(h, IDC_BMPCONV_FOLDER, "");
             Click(h, IDC_BMPCONV_CONVERT);
             boxesAfterEmptyFolder = BoxTexts();
             afterRefusal = ReadFileBytes("bmp\\chara_sp\\a.bmp");
             hooks.boxes.clear();
             Click(h, IDC_BMPCONV_OVERWRITE);
             bFolderAfterCheck = Enabled(h, IDC_BMPCONV_FOLDER);
             Click(h, IDC_BMPCONV_CONVERT);
         }});
    EXPECT_EQ(nBoxesAfterEmptyList, 0u);
    ASSERT_EQ(boxesAfterEmptyFolder.size(), 1u);
    EXPECT_NE(boxesAfterEmptyFolder[0].find("出力先のパスが空です"), std::string::npos);
    EXPECT_EQ(afterRefusal, Bmp8(150));
    EXPECT_FALSE(bFolderAfterCheck);
    EXPECT_EQ(g_EditConfig.m_bConvOverwrite, 1);
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"変換完了 / 変換完了！"}));
    EXPECT_EQ(ReadFileBytes("bmp\\chara_sp\\a.bmp"), Converted(Bmp8(150)));
    EXPECT_TRUE(std::filesystem::is_empty("bmp/convert"));
}

// A second "変換！！" while a conversion runs (here from inside the box of a failed file, as a
// click and as a direct call) does nothing: one "変換完了", each file converted once.
TEST_F(BmpConvertDlgTest, ASecondClickDuringAConversionDoesNothing)
{
    BMPBUILD rgb;
    rgb.nWidth = 2;
    WriteFileBytes("bmp\\chara_sp\\rgb.bmp", BuildBmp(rgb));
    WriteFileBytes("bmp\\chara_sp\\a.bmp", Bmp8(60));
    static std::vector<std::string> s_texts;
    static HWND s_hDlg = nullptr;
    s_texts.clear();
    const auto fnRecorded = g_Platform.pfnMessageBox;
    g_Platform.pfnMessageBox = [](void*, const char* lpText, const char*, unsigned) {
        s_texts.push_back(lpText);
        if (s_texts.size() == 1 && s_hDlg) {
            SendMessageA(s_hDlg, WM_COMMAND, MAKEWPARAM(IDC_BMPCONV_CONVERT, BN_CLICKED),
                         reinterpret_cast<LPARAM>(GetDlgItem(s_hDlg, IDC_BMPCONV_CONVERT)));
            // Past the window's own guard against nested commands too.
            if (g_lpBmpConvertDlg) g_lpBmpConvertDlg->Convert();
        }
        return static_cast<int>(BOX_ANSWER_OK);
    };
    Run({[&](HWND h) {
        s_hDlg = h;
        Drop(h, {FullPath("bmp\\chara_sp\\rgb.bmp"), FullPath("bmp\\chara_sp\\a.bmp")});
        Click(h, IDC_BMPCONV_CONVERT);
        s_hDlg = nullptr;
    }});
    g_Platform.pfnMessageBox = fnRecorded;
    EXPECT_EQ(s_texts, (std::vector<std::string>{".\\bmp\\chara_sp\\rgb.bmp は256色ではありません！", "変換完了"}));
    EXPECT_EQ(ReadFileBytes("bmp\\convert\\a.bmp"), Converted(Bmp8(60)));
}

// The portable nearest-colour search picks what the platform's GetNearestPaletteIndex picks over
// the default project's second palette, for the drawing palette's colours and a grid of others.
TEST(BmpConvertNearest, MatchesThePlatformOverTheDefaultPalettes)
{
    BMPCOLOR drawing[256], second[256];
    bool bFound = false;
    std::stringstream dirs(TS_DEFAULT_PALETTE_DIRS);
    for (std::string dir; !bFound && std::getline(dirs, dir, '|');)
        bFound = BmpReadPalette((dir + "/Palette.bmp").c_str(), drawing) &&
                 BmpReadPalette((dir + "/Palette2.bmp").c_str(), second);
    ASSERT_TRUE(bFound) << "the default project's palettes (generated media) in " << TS_DEFAULT_PALETTE_DIRS;
    struct LOGPAL256 {
        WORD wVersion, wCount;
        PALETTEENTRY entries[256];
    } lp = {0x300, 256, {}};
    for (int n = 0; n < 256; n++) lp.entries[n] = {second[n].r, second[n].g, second[n].b, 0};
    HPALETTE hPal = CreatePalette(reinterpret_cast<LOGPALETTE*>(&lp));
    ASSERT_NE(hPal, nullptr);
    std::vector<BMPCOLOR> colours(drawing, drawing + 256);
    colours.insert(colours.end(), second, second + 256);
    for (int r = 0; r < 256; r += 17)
        for (int g = 0; g < 256; g += 15)
            for (int b = 0; b < 256; b += 51)
                colours.push_back({static_cast<uint8_t>(b), static_cast<uint8_t>(g), static_cast<uint8_t>(r), 0});
    int nDiffer = 0;
    for (const BMPCOLOR& c : colours) {
        const int nOurs = NearestPaletteIndex(second, c.r, c.g, c.b);
        const int nPlatform = static_cast<int>(GetNearestPaletteIndex(hPal, RGB(c.r, c.g, c.b)));
        if (nOurs != nPlatform && nDiffer++ < 10)
            ADD_FAILURE() << "(" << int(c.r) << "," << int(c.g) << "," << int(c.b) << "): ours " << nOurs
                          << ", platform " << nPlatform;
    }
    EXPECT_EQ(nDiffer, 0);
    DeleteObject(hPal);
}

}  // namespace
