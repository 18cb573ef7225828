// The background layer dialog on its template of editor.rc, opened from the background list of a
// hidden owner page through the list's element dialog operations and driven from a timer inside
// its modal loop: the plain-colour check swapping the enabled controls, the colour preview, the
// bitmap chooser, and what "OK", "ｷｬﾝｾﾙ" and closing leave in the list's layers.
#include "base/draw_colors.h"
#include "base/ui/wnd_list.h"
#include "editor/controls/ctrl_groups.h"
#include "editor/shell/stage_back_dlg.h"
#include "model/stage/stage_parts.h"
#include "tests/base/ui/ui_test_support.h"
#include "tests/editor/controls/list_host.h"
#include "tests/editor/shell/core/file_choice_recorder.h"
#include "tests/editor/shell/dlg_items.h"
#include "tests/editor/shell/dlg_template.h"
#include "tests/editor/shell/modal_driver.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <commctrl.h>
#include <windows.h>

#include <memory>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

enum { IDD_BACK_HOST = 3136, IDC_BACK_LIST = 1222 };

void BackRow(std::string& strText, int32_t, const cEdStageBack& back)
{
    strText = back.m_bFillColor ? "color " + std::to_string(back.m_nColor) : back.m_strFileName;
}

// The owner page: the background list over a working vector of layers; the layer it gives the
// dialog is the one at the list's current row.
class cBackHost : public cListHost<cEdStageBack>, public cStageBackSource {
public:
    cStageBackDlg* m_lpBackDlg = nullptr;

    explicit cBackHost(cWndList* lpList) : cListHost(IDD_BACK_HOST, lpList)
    {
        // Up to eight layers, numbered rows, the append row, single selection.
        m_List.m_Data.Set(IDC_BACK_LIST, nullptr, &m_vWork, nullptr, 0, BackRow, 1, 0, 8, 0, 1, 0);
    }
    cEdStageBack* EditedStageBack() override
    {
        const int32_t n = m_List.m_Ctrl.GetCurIndex();
        return n >= 0 && n < m_vWork.Count() ? &m_vWork[n] : nullptr;
    }
};

HWND BackDlg()
{
    const cStageBackDlg* d = cStageBackDlg::s_lpInstance;
    return d && d->m_bInitialized ? d->m_hWnd : nullptr;
}

// The colour of every pixel of the picture, or CLR_INVALID when they differ.
COLORREF PictureColor(HWND hDlg, int nId, SIZE& size)
{
    HWND hPic = GetDlgItem(hDlg, nId);
    RECT rc = {};
    GetClientRect(hPic, &rc);
    size = {rc.right, rc.bottom};
    return ReadOnTop(
        hDlg, [] { cStageBackDlg::s_lpInstance->Redraw(); },
        [&] {
            HDC hDC = GetDC(hPic);
            COLORREF color = GetPixel(hDC, 0, 0);
            for (int y = 0; y < rc.bottom; y++)
                for (int x = 0; x < rc.right; x++)
                    if (GetPixel(hDC, x, y) != color) color = CLR_INVALID;
            ReleaseDC(hPic, hDC);
            return color;
        });
}

// A bitmap layer whose every field differs from the defaults.
cEdStageBack BitmapLayer(const char* lpFile)
{
    cEdStageBack back;
    back.m_bShowFirst = 1;
    back.m_bFillColor = 0;
    back.m_nColor = 30;
    back.m_bFront = 0;
    back.m_dSpeedX = 0.5;
    back.m_dSpeedY = -1.25;
    back.m_bAutoScrollX = 0;
    back.m_bAutoScrollY = 1;
    back.m_dExtra[0] = 3.5;
    back.m_dExtra[1] = 4.5;
    back.m_strFileName = lpFile;
    return back;
}

// The controls the plain-colour check decides, in this order.
const int kSwapped[] = {IDC_STAGE_BACK_COLOR,   IDC_STAGE_BACK_COLOR_SPIN, IDC_STAGE_BACK_FILE,
                        IDC_STAGE_BACK_BROWSE,  IDC_STAGE_BACK_SPEED_X,    IDC_STAGE_BACK_SPEED_X_SPIN,
                        IDC_STAGE_BACK_AUTO_X,  IDC_STAGE_BACK_SPEED_Y,    IDC_STAGE_BACK_SPEED_Y_SPIN,
                        IDC_STAGE_BACK_AUTO_Y};
// What the dialog shows of the layer: texts and checks.
const int kTexts[] = {IDC_STAGE_BACK_COLOR, IDC_STAGE_BACK_FILE, IDC_STAGE_BACK_SPEED_X, IDC_STAGE_BACK_SPEED_Y};
const int kChecks[] = {IDC_STAGE_BACK_SHOW_FIRST, IDC_STAGE_BACK_FRONT, IDC_STAGE_BACK_AUTO_X, IDC_STAGE_BACK_AUTO_Y};

std::string EnabledMap(HWND hDlg)
{
    std::string str;
    for (int nId : kSwapped) str += Enabled(hDlg, nId) ? '1' : '0';
    return str;
}

std::vector<std::string> Shown(HWND hDlg)
{
    std::vector<std::string> v;
    for (int nId : kTexts) v.push_back(ItemText(hDlg, nId));
    for (int nId : kChecks) v.push_back(Checked(hDlg, nId) ? "on" : "off");
    return v;
}

class StageBackDlgTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        INITCOMMONCONTROLSEX icc = {sizeof icc, ICC_STANDARD_CLASSES | ICC_UPDOWN_CLASS};
        InitCommonControlsEx(&icc);
    }
    void SetUp() override
    {
        std::memcpy(m_SavedPalette, g_ProjectPalette, sizeof m_SavedPalette);
        // Every entry a colour of its own.
        for (int i = 0; i < 256; i++)
            g_ProjectPalette[i] = BMPCOLOR{static_cast<uint8_t>(i), static_cast<uint8_t>(255 - i),
                                           static_cast<uint8_t>((i * 7) & 255), 0};
        m_lpHost = std::make_unique<cBackHost>(&m_WndList);
    }
    void TearDown() override
    {
        EXPECT_EQ(m_lpHost->m_lpBackDlg, nullptr);
        EXPECT_EQ(cStageBackDlg::s_lpInstance, nullptr);
        m_lpHost->Destroy();
        m_lpHost.reset();
        std::memcpy(g_ProjectPalette, m_SavedPalette, sizeof m_SavedPalette);
    }
    // Opens the hidden owner page over the layers with the row current.
    void Open(const std::vector<cEdStageBack>& vLayers, int32_t nRow)
    {
        for (const cEdStageBack& back : vLayers) m_lpHost->m_vWork.push_back(back);
        m_lpHost->Create(0, 0);
        Pump(10, &m_WndList);
        m_lpHost->List().SetCurSel(nRow, true);
    }
    int32_t Edit() { return m_lpHost->List().EditByDlg(m_lpHost->m_lpBackDlg, IDD_STAGE_BACK, &m_WndList, 0, 1); }
    int32_t Insert()
    {
        return m_lpHost->List().InsertByDlg(m_lpHost->m_lpBackDlg, IDD_STAGE_BACK, &m_WndList, 0, 1);
    }
    std::vector<cEdStageBack> Work() const
    {
        return std::vector<cEdStageBack>(m_lpHost->m_vWork.begin(), m_lpHost->m_vWork.end());
    }
    static COLORREF PaletteRGB(int n)
    {
        const BMPCOLOR& c = g_ProjectPalette[n];
        return RGB(c.r, c.g, c.b);
    }

    cHookRecorder m_Hooks;
    cWndList m_WndList;
    std::unique_ptr<cBackHost> m_lpHost;
    BMPCOLOR m_SavedPalette[256] = {};
};

TEST_F(StageBackDlgTest, TemplateIsAsDesigned)
{
    DLGINFO t = ReadDialogTemplate(IDD_STAGE_BACK);
    ASSERT_TRUE(t.bFound);
    EXPECT_TRUE(t.title == L"背景");
    ExpectDialogItems(t, {
        {1182, L"Button", L"最初から表示"},
        {1253, L"Edit", L""},
        {1254, L"Button", L"参照"},
        {1250, L"Button", L"色で指定"},
        {1251, L"Edit", L""},
        {1252, L"msctls_updown32", L""},
        {1255, L"Static", L""},
        {1181, L"Button", L"キャラより手前に表示"},
        {1256, L"Edit", L""},
        {1257, L"msctls_updown32", L""},
        {1258, L"Button", L"オートスクロール"},
        {1259, L"Edit", L""},
        {1260, L"msctls_updown32", L""},
        {1261, L"Button", L"オートスクロール"},
        {1000, L"Button", L"OK"},
        {1001, L"Button", L"ｷｬﾝｾﾙ"},
    });
    for (uint32_t nId : {1182u, 1250u, 1181u, 1258u, 1261u})
        EXPECT_EQ(t.Item(nId)->nStyle & BS_TYPEMASK, static_cast<uint32_t>(BS_AUTOCHECKBOX)) << nId;
    EXPECT_EQ(t.Item(1000)->nStyle & BS_TYPEMASK, static_cast<uint32_t>(BS_DEFPUSHBUTTON));
    std::vector<std::wstring> statics;
    for (const DLGITEMINFO& item : t.items)
        if (_wcsicmp(item.cls.c_str(), L"Static") == 0 && item.nId != 1255) statics.push_back(item.title);
    EXPECT_EQ(statics, (std::vector<std::wstring>{L"画像", L"色番号", L"横スクロールの速度", L"縦スクロールの速度",
                                                  L"※1.00でプレイヤーと等速（オートスクロールOFFの場合）"}));
}

// Checking "色で指定" enables the colour number and greys the bitmap's file, chooser, speeds and
// auto-scroll checks (with their up-downs); clearing it swaps them back. Nothing shown changes.
TEST_F(StageBackDlgTest, PlainColourCheckSwapsTheEnabledControls)
{
    Open({BitmapLayer("bmp\\back\\a.bmp"), BitmapLayer("bmp\\back\\hill.bmp")}, 1);
    const std::vector<cEdStageBack> before = Work();
    std::vector<std::string> maps;
    std::vector<std::vector<std::string>> shown;
    auto fnLook = [&](HWND h) {
        maps.push_back(EnabledMap(h));
        shown.push_back(Shown(h));
    };
    auto fnToggle = [&](HWND h) {
        Click(h, IDC_STAGE_BACK_FILL);
        fnLook(h);
    };
    cModalDriver drv(BackDlg, {fnLook, fnToggle, fnToggle, [](HWND h) { Click(h, IDC_STAGE_BACK_CANCEL); }});
    EXPECT_EQ(Edit(), 0);
    EXPECT_FALSE(drv.TimedOut());
    EXPECT_EQ(maps, (std::vector<std::string>{"0011111111", "1100000000", "0011111111"}));
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0][0], "30");
    EXPECT_EQ(shown[0][1], "bmp\\back\\hill.bmp");
    EXPECT_EQ(std::stod(shown[0][2]), 0.5);
    EXPECT_EQ(std::stod(shown[0][3]), -1.25);
    EXPECT_EQ(std::vector<std::string>(shown[0].begin() + 4, shown[0].end()),
              (std::vector<std::string>{"on", "off", "off", "on"}));
    EXPECT_EQ(shown[1], shown[0]);
    EXPECT_EQ(shown[2], shown[0]);
    EXPECT_TRUE(Work() == before);
}

// A layer stored as a plain colour opens with the colour number enabled.
TEST_F(StageBackDlgTest, APlainColourLayerOpensWithItsNumberEnabled)
{
    cEdStageBack back = BitmapLayer("bmp\\back\\hill.bmp");
    back.m_bFillColor = 1;
    Open({back}, 0);
    std::string map;
    cModalDriver drv(BackDlg, {[&](HWND h) {
                                   map = EnabledMap(h);
                                   Click(h, IDC_STAGE_BACK_CANCEL);
                               }});
    EXPECT_EQ(Edit(), 0);
    EXPECT_FALSE(drv.TimedOut());
    EXPECT_EQ(map, "1100000000");
}

// The preview is 32x32 and shows the project palette's colour of the number the edit shows now:
// the layer's at first, then each typed number (one beyond the range shows the last colour).
TEST_F(StageBackDlgTest, PreviewShowsThePaletteColourOfTheTypedNumber)
{
    cEdStageBack back = BitmapLayer("");
    back.m_bFillColor = 1;
    back.m_nColor = 16;
    Open({back}, 0);
    std::vector<COLORREF> colors;
    std::vector<SIZE> sizes;
    auto fnLook = [&](HWND h) {
        SIZE size = {};
        colors.push_back(PictureColor(h, IDC_STAGE_BACK_PREVIEW, size));
        sizes.push_back(size);
    };
    cModalDriver drv(BackDlg, {fnLook, [](HWND h) { SetDlgItemTextA(h, IDC_STAGE_BACK_COLOR, "20"); }, fnLook,
                               [](HWND h) { SetDlgItemTextA(h, IDC_STAGE_BACK_COLOR, "300"); }, fnLook,
                               [](HWND h) { Click(h, IDC_STAGE_BACK_CANCEL); }});
    EXPECT_EQ(Edit(), 0);
    EXPECT_FALSE(drv.TimedOut());
    EXPECT_EQ(colors, (std::vector<COLORREF>{PaletteRGB(16), PaletteRGB(20), PaletteRGB(207)}));
    for (const SIZE& size : sizes) {
        EXPECT_EQ(size.cx, STAGE_BACK_PREVIEW_SIZE);
        EXPECT_EQ(size.cy, STAGE_BACK_PREVIEW_SIZE);
    }
    // Typing reached the preview only: the layer keeps its number.
    EXPECT_EQ(m_lpHost->m_vWork[0].m_nColor, 16);
}

// Every field changed, then "ｷｬﾝｾﾙ" or the window's close: the dialog ends with 0 and the layers
// and the list's rows are as they were.
TEST_F(StageBackDlgTest, CancelOrCloseLeavesTheRowAsItWas)
{
    struct {
        const char* lpWhat;
        bool bClose;
    } cases[] = {{"cancel", false}, {"close", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lpWhat);
        TearDown();
        SetUp();
        Open({BitmapLayer("bmp\\back\\a.bmp"), BitmapLayer("bmp\\back\\b.bmp")}, 0);
        const std::vector<cEdStageBack> before = Work();
        const std::vector<std::string> rows = ListRows(m_lpHost->m_hWnd, IDC_BACK_LIST);
        const bool bClose = c.bClose;
        cModalDriver drv(BackDlg, {[](HWND h) {
                                       for (int nId : {IDC_STAGE_BACK_SHOW_FIRST, IDC_STAGE_BACK_FRONT,
                                                       IDC_STAGE_BACK_AUTO_X, IDC_STAGE_BACK_AUTO_Y, IDC_STAGE_BACK_FILL})
                                           Click(h, nId);
                                       SetDlgItemTextA(h, IDC_STAGE_BACK_FILE, "bmp\\back\\other.bmp");
                                       SetDlgItemTextA(h, IDC_STAGE_BACK_COLOR, "99");
                                       SetDlgItemTextA(h, IDC_STAGE_BACK_SPEED_X, "7");
                                       SetDlgItemTextA(h, IDC_STAGE_BACK_SPEED_Y, "8");
                                   },
                                   [bClose](HWND h) {
                                       if (bClose)
                                           SendMessageA(h, WM_CLOSE, 0, 0);
                                       else
                                           Click(h, IDC_STAGE_BACK_CANCEL);
                                   }});
        EXPECT_EQ(Edit(), 0);
        EXPECT_FALSE(drv.TimedOut());
        EXPECT_EQ(drv.Left(), 0u);
        EXPECT_TRUE(Work() == before);
        EXPECT_EQ(ListRows(m_lpHost->m_hWnd, IDC_BACK_LIST), rows);
    }
}

// "OK" writes every control into the layer of the current row (values beyond a range stored at
// its end), leaves the fields no control shows and the other rows, and the row shows the result.
TEST_F(StageBackDlgTest, OkStoresEveryField)
{
    Open({BitmapLayer("bmp\\back\\a.bmp"), BitmapLayer("bmp\\back\\b.bmp")}, 0);
    const cEdStageBack other = m_lpHost->m_vWork[1];
    cModalDriver drv(BackDlg, {[](HWND h) {
                                   for (int nId : {IDC_STAGE_BACK_SHOW_FIRST, IDC_STAGE_BACK_FRONT, IDC_STAGE_BACK_AUTO_X,
                                                   IDC_STAGE_BACK_AUTO_Y})
                                       Click(h, nId);
                                   SetDlgItemTextA(h, IDC_STAGE_BACK_FILE, "bmp\\back\\sea.bmp");
                                   SetDlgItemTextA(h, IDC_STAGE_BACK_SPEED_X, "-700");
                                   SetDlgItemTextA(h, IDC_STAGE_BACK_SPEED_Y, "12.5");
                                   Click(h, IDC_STAGE_BACK_FILL);
                                   SetDlgItemTextA(h, IDC_STAGE_BACK_COLOR, "100");
                               },
                               [](HWND h) { Click(h, IDC_STAGE_BACK_OK); }});
    EXPECT_EQ(Edit(), IDOK);
    EXPECT_FALSE(drv.TimedOut());
    const cEdStageBack& got = m_lpHost->m_vWork[0];
    EXPECT_EQ(got.m_bShowFirst, 0);
    EXPECT_EQ(got.m_bFront, 1);
    EXPECT_EQ(got.m_bAutoScrollX, 1);
    EXPECT_EQ(got.m_bAutoScrollY, 0);
    EXPECT_EQ(got.m_bFillColor, 1);
    EXPECT_EQ(got.m_nColor, 100);
    EXPECT_EQ(got.m_strFileName, "bmp\\back\\sea.bmp");
    EXPECT_EQ(got.m_dSpeedX, -640.0);
    EXPECT_EQ(got.m_dSpeedY, 12.5);
    EXPECT_EQ(got.m_dExtra[0], 3.5);
    EXPECT_EQ(got.m_dExtra[1], 4.5);
    EXPECT_TRUE(m_lpHost->m_vWork[1] == other);
    const std::vector<std::string> rows = ListRows(m_lpHost->m_hWnd, IDC_BACK_LIST);
    ASSERT_FALSE(rows.empty());
    EXPECT_NE(rows[0].find("color 100"), std::string::npos) << rows[0];
}

// An insertion opens the dialog on the new default layer: "OK" keeps it with what was typed,
// "ｷｬﾝｾﾙ" takes it out again.
TEST_F(StageBackDlgTest, InsertionKeepsTheNewLayerOnlyWhenConfirmed)
{
    struct {
        const char* lpWhat;
        int nButton;
        int32_t nCount;
    } cases[] = {{"ok", IDC_STAGE_BACK_OK, 3}, {"cancel", IDC_STAGE_BACK_CANCEL, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lpWhat);
        TearDown();
        SetUp();
        Open({BitmapLayer("bmp\\back\\a.bmp"), BitmapLayer("bmp\\back\\b.bmp")}, 1);
        std::vector<std::string> shown;
        const int nButton = c.nButton;
        cModalDriver drv(BackDlg, {[&](HWND h) {
                                       shown = Shown(h);
                                       SetDlgItemTextA(h, IDC_STAGE_BACK_FILE, "bmp\\back\\new.bmp");
                                   },
                                   [nButton](HWND h) { Click(h, nButton); }});
        EXPECT_EQ(Insert(), c.nButton == IDC_STAGE_BACK_OK ? 1 : 0);
        EXPECT_FALSE(drv.TimedOut());
        // The new layer's defaults were shown: colour 16, shown from the start.
        ASSERT_EQ(shown.size(), 8u);
        EXPECT_EQ(shown[0], "16");
        EXPECT_EQ(shown[1], "");
        EXPECT_EQ(shown[4], "on");
        ASSERT_EQ(m_lpHost->m_vWork.Count(), c.nCount);
        EXPECT_EQ(m_lpHost->m_vWork[0].m_strFileName, "bmp\\back\\a.bmp");
        if (c.nCount == 3) {
            cEdStageBack want;
            want.SetDefault();
            want.m_strFileName = "bmp\\back\\new.bmp";
            EXPECT_TRUE(m_lpHost->m_vWork[1] == want);
            EXPECT_EQ(m_lpHost->m_vWork[2].m_strFileName, "bmp\\back\\b.bmp");
        } else {
            EXPECT_EQ(m_lpHost->m_vWork[1].m_strFileName, "bmp\\back\\b.bmp");
        }
    }
}

// "参照" opens the chooser in "bmp\back\" and puts the bitmap, relative to the project folder,
// into the file edit; a bitmap outside the project folder (another folder, a way up) is refused
// with a box over the dialog and leaves the edit, as a cancelled chooser does; "OK" stores what the
// edit shows.
TEST_F(StageBackDlgTest, TheChooserFillsTheFileRelativeToTheProject)
{
    cTempDir dir, outside;
    const std::filesystem::path saved = std::filesystem::current_path();
    std::filesystem::current_path(dir.Path());
    Open({BitmapLayer("bmp\\back\\a.bmp")}, 0);
    cFileChoiceRecorder files;
    files.answers = {dir / "bmp\\back\\sky.bmp", outside / "X.bmp", dir / "..\\up.bmp", ""};
    std::vector<std::string> shown;
    HWND hDlg = nullptr;
    auto fnBrowse = [&](HWND h) {
        hDlg = h;
        Click(h, IDC_STAGE_BACK_BROWSE);
        shown.push_back(ItemText(h, IDC_STAGE_BACK_FILE));
    };
    cModalDriver drv(BackDlg, {fnBrowse, fnBrowse, fnBrowse, fnBrowse, [](HWND h) { Click(h, IDC_STAGE_BACK_OK); }});
    EXPECT_EQ(Edit(), IDOK);
    EXPECT_FALSE(drv.TimedOut());
    std::filesystem::current_path(saved);
    EXPECT_EQ(shown, std::vector<std::string>(4, "bmp\\back\\sky.bmp"));
    ASSERT_EQ(files.asked.size(), 4u);
    EXPECT_FALSE(files.asked[0].bSave);
    EXPECT_EQ(files.asked[0].folder, "bmp\\back\\");
    EXPECT_EQ(files.asked[0].title, "ビットマップの選択");
    EXPECT_EQ(files.asked[0].description, "BitmapFile ( *.bmp )");
    EXPECT_EQ(files.asked[0].pattern, "*.bmp");
    EXPECT_EQ(m_lpHost->m_vWork[0].m_strFileName, "bmp\\back\\sky.bmp");
    ASSERT_EQ(m_Hooks.boxes.size(), 2u);
    for (const auto& box : m_Hooks.boxes) {
        EXPECT_EQ(box.text.rfind("プロジェクトフォルダの外にあるファイルは指定できません！", 0), 0u) << box.text;
        EXPECT_EQ(box.hOwner, static_cast<void*>(hDlg));
    }
    EXPECT_NE(m_Hooks.boxes[0].text.find(outside / "X.bmp"), std::string::npos) << m_Hooks.boxes[0].text;
}

// Without a layer to edit (an owner that gives none, or no owner at all) the dialog ends with 0
// as soon as it opens.
TEST_F(StageBackDlgTest, WithoutALayerNothingOpens)
{
    Open({}, 0);
    ASSERT_EQ(m_lpHost->EditedStageBack(), nullptr);
    for (cWnd* lpOwner : {static_cast<cWnd*>(m_lpHost.get()), static_cast<cWnd*>(nullptr)}) {
        cStageBackDlg dlg(IDD_STAGE_BACK, lpOwner, 1, &m_WndList, nullptr, 0);
        EXPECT_EQ(dlg.Layer(), nullptr);
        cModalDriver drv([]() { return cStageBackDlg::s_lpInstance ? cStageBackDlg::s_lpInstance->m_hWnd : nullptr; },
                         {});
        EXPECT_EQ(dlg.DoModal(0), 0);
        EXPECT_FALSE(drv.TimedOut());
        EXPECT_EQ(dlg.m_bInitialized, 0);
    }
}

}  // namespace
