// The system settings sheet "システムの設定" in the real Editor on a fixture project whose
// data\System.dat holds the built-in settings: opened by the stage editor's command over its hidden
// and disabled windows, handed back by OK, Cancel and the close box; the built-in settings on
// screen with the font sample drawn and redrawn for another face at once; a title typed with real
// keys and applied, kept by a later Cancel; edits on every tab cancelled without a write, and an OK
// on the untouched sheet writing the same bytes; and the Game, started on the project, reading
// what the Editor applied: its window title, the lives of a new story, and a renamed System.ini key
// whose default shows the frame rate.
#include "base/ui/gdi_surface.h"
#include "editor/settings/system_page12_rules.h"
#include "editor/settings/system_page3_rules.h"
#include "editor/settings/system_text_rules.h"
#include "editor/shell/stage_editor_ids.h"
#include "game/play/chara_stock.h"
#include "game/play/frame_stats.h"
#include "game/play/play_rules.h"
#include "game/shell/logic/title_menu.h"
#include "model/system/system.h"
#include "model/system/system_tables.h"
#include "model/worldmap/worldmap.h"
#include "tests/editor/shell/main/placed_chara_fixture.h"
#include "tests/game/media/screen/bmp_files.h"
#include "tests/support/game_dump.h"
#include "tests/support/process_support.h"
#include "tests/support/real_input.h"
#include "tests/support/screen_capture.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace {

const char kSheetCaption[] = "システムの設定";
const char kSystemFile[] = "data\\System.dat";
enum {
    IDC_APPLY = 0x3021,  // the property sheet's "適用"
    TAB_1 = 0,
    TAB_2,
    TAB_3,
    TAB_4,
    TAB_5,
    TAB_6,
    TAB_COUNT,
};

// The System.ini the Game reads in these tests: windowed DirectDraw, no frame rate by the
// built-in key names.
const char kIni[] = "Direct3D=0\nWindowMode=1\nBpp=0\nVSync=0\nShowFps=0\nExit\n";

// The colours the Game's texts take from the palette bitmap: the text (241) and the frame of its
// box (240), the frame-rate text's font included. Nothing else of the project has them.
enum { TEXT_COLOUR = 241, FRAME_COLOUR = 240 };
std::vector<TESTRGB> Colors()
{
    std::vector<TESTRGB> colors(256);
    for (int i = 0; i < 256; i++) colors[i] = {static_cast<uint8_t>(i), static_cast<uint8_t>(i / 2), 40};
    colors[TEXT_COLOUR] = {3, 251, 7};
    colors[FRAME_COLOUR] = {251, 5, 249};
    return colors;
}
uint32_t Rgb(int n)
{
    const TESTRGB c = Colors()[static_cast<size_t>(n)];
    return (uint32_t{c.r} << 16) | (uint32_t{c.g} << 8) | c.b;
}

// The face that a font of the table's row becomes here, made as the font sample makes it (the
// test runs in the same Wine prefix as the Editor).
std::string ResolvedFace(int32_t nRow)
{
    cGdiSurface gs;
    if (!gs.Create(8, 8, 32, 0) || !gs.CreateFont(FontFaceName(nRow), 0, 16)) return "<no font>";
    HGDIOBJ hOld = SelectObject(gs.m_hDC, gs.m_hFont);
    char szFace[LF_FACESIZE] = "";
    GetTextFaceA(gs.m_hDC, sizeof szFace, szFace);
    SelectObject(gs.m_hDC, hOld);
    return szFace;
}

int CountColour(const SCREENSHOT& s, uint32_t rgb) { return static_cast<int>(s.px.size()) - s.CountOther(rgb); }

class SystemProcess : public cPlacedCharaFixture {
protected:
    // The fixture stage and data\System.dat of the built-in settings; with bPalettes the six
    // palette windows shown beside the stage editor.
    void LaySystem(bool bPalettes = false)
    {
        LayStage("システム");
        if (HasFatalFailure()) return;
        if (bPalettes) {
            ASSERT_TRUE(m_project.ShowPaletteWindows());
        }
        cEdSystem sys;
        sys.SetDefaultSystem();
        ASSERT_EQ(sys.Save(SystemFile().c_str()), 1);
        m_original = ReadFileBytes(SystemFile());
        ASSERT_FALSE(m_original.empty());
    }

    std::string SystemFile() const { return m_project / kSystemFile; }

    // The record as data\System.dat holds it now.
    cEdSystem Saved() const
    {
        cEdSystem sys;
        EXPECT_EQ(sys.Load(SystemFile().c_str()), 1);
        return sys;
    }
    // The bytes the record's save writes.
    std::string Bytes(cEdSystem& sys) const
    {
        const std::string path = m_project / "expected_system.dat";
        EXPECT_EQ(sys.Save(path.c_str()), 1);
        std::string bytes = ReadFileBytes(path);
        DeleteFileA(path.c_str());
        return bytes;
    }

    // The sheet opened by the stage editor's command (the Editor started first when it is not).
    HWND OpenSheet(cEditorDriver& editor)
    {
        if (!editor.Running()) m_hStageEditor = StartEditor(editor);
        if (!m_hStageEditor || !PostCommand(m_hStageEditor, IDM_SYSTEM)) return nullptr;
        return editor.WaitForWindow(kSheetCaption);
    }

    // A control of a tab's page; the tab is shown first, as pages are made when first shown
    // (pages share ids, so each is looked up on its own page).
    static HWND Ctrl(HWND hSheet, int nTab, int nId)
    {
        if (reinterpret_cast<HWND>(SendMessageA(hSheet, PSM_GETCURRENTPAGEHWND, 0, 0)) != SheetPage(hSheet, nTab))
            SelectSheetTab(hSheet, nTab);
        return GetDlgItem(SheetPage(hSheet, nTab), nId);
    }

    bool StageEditorShown() const { return IsWindowVisible(m_hStageEditor) && IsWindowEnabled(m_hStageEditor); }

    // The Editor's visible windows but its frame (the stage editor and the tool windows), the
    // sheet left out.
    static std::vector<HWND> ShownWindows(const cEditorDriver& editor, HWND hSheet = nullptr)
    {
        std::vector<HWND> v;
        for (HWND h : ProcessWindows(editor.Pid(), nullptr)) {
            char szClass[64] = "";
            GetClassNameA(h, szClass, sizeof szClass);
            if (h != hSheet && IsWindowVisible(h) && strcmp(szClass, "Tessaroy4") != 0) v.push_back(h);
        }
        return v;
    }
    // The windows that are not in the state, one a line.
    static std::string NotInState(const std::vector<HWND>& windows, bool bShown)
    {
        std::string out;
        for (HWND h : windows)
            if ((IsWindowVisible(h) != 0) != bShown || (IsWindowEnabled(h) != 0) != bShown)
                out += "\"" + WindowText(h) + "\"\n";
        return out;
    }

    // The sheet's button (OK, Cancel, Apply) clicked.
    static bool Press(HWND hSheet, int nId) { return PostClick(GetDlgItem(hSheet, nId)); }

    // A check box clicked on its page (BM_CLICK, as a click of the user); true when its state
    // changed.
    static bool Toggle(HWND hSheet, int nTab, int nId)
    {
        HWND hCheck = Ctrl(hSheet, nTab, nId);
        const int nWas = ButtonCheck(hCheck);
        return PostClick(hCheck) && WaitUntil([&] { return ButtonCheck(hCheck) != nWas; });
    }

    // The Game of the project in its test mode with the input script; its exit code, the title of
    // its window while it ran, and the state file of its first scripted dump.
    struct GAMERUN {
        int nCode = -1;
        std::string title;
        std::map<std::string, std::string> state;
        std::string dump;
    };
    GAMERUN RunGame(const std::string& script)
    {
        GAMERUN run;
        const std::string dump = m_project / "GameDump_1.bmp";
        DeleteFileA(dump.c_str());
        DeleteFileA((dump + ".txt").c_str());
        SetEnvironmentVariableA("TS_GAME_TEST_INPUT", script.c_str());
        PROCESS_INFORMATION pi = {};
        const bool bStarted = StartProgramIn(ProgramBesideTest("Game.exe"), m_project.Path(), pi);
        SetEnvironmentVariableA("TS_GAME_TEST_INPUT", nullptr);
        EXPECT_TRUE(bStarted);
        if (!bStarted) return run;
        // The title is set once the window exists, before the screen opens.
        if (HWND hGame = WaitForWindow(pi.dwProcessId, "Tessaroy4", nullptr, true)) {
            WaitUntil([&] { return !WindowText(hGame).empty() || !IsRunning(pi.hProcess); });
            run.title = WindowText(hGame);
        }
        run.nCode = WaitExitCode(pi.hProcess);
        EndStartedProgram(pi);
        run.state = KeyValueLines(ReadFileBytes(dump + ".txt"));
        run.dump = ReadFileBytes(dump);
        return run;
    }

    HWND m_hStageEditor = nullptr;
    std::string m_original;  // data\System.dat of the built-in settings
};

TEST_F(SystemProcess, OpensOverTheHiddenEditorAndEveryWayOfClosingHandsBack)
{
    LaySystem(true);
    if (HasFatalFailure()) return;
    cEditorDriver editor(m_project.Path());
    m_hStageEditor = StartEditor(editor);
    ASSERT_NE(m_hStageEditor, nullptr);
    // The stage editor and the palette windows it shows (the common and the stage block palette).
    std::vector<HWND> windows;
    EXPECT_TRUE(WaitUntil([&] { return (windows = ShownWindows(editor)).size() >= 3; })) << windows.size();
    EXPECT_NE(std::find(windows.begin(), windows.end(), m_hStageEditor), windows.end());
    struct WAY {
        const char* lpName;
        int nButton;  // 0: the close box
    };
    const WAY kWays[] = {{"OK", IDOK}, {"Cancel", IDCANCEL}, {"close box", 0}};
    for (const WAY& way : kWays) {
        SCOPED_TRACE(way.lpName);
        HWND hSheet = OpenSheet(editor);
        ASSERT_NE(hSheet, nullptr) << editor.TimeoutReport(kSheetCaption);
        ASSERT_EQ(SheetTabCount(hSheet), TAB_COUNT);
        for (int i = 0; i < TAB_COUNT; i++) EXPECT_EQ(editor.TabLabel(hSheet, i), std::to_string(i + 1));
        EXPECT_TRUE(WaitUntil([&] { return NotInState(windows, false).empty(); }))
            << "shown or enabled:\n" << NotInState(windows, false);
        EXPECT_TRUE(ShownWindows(editor, hSheet).empty()) << "only the sheet is shown";
        if (way.nButton)
            ASSERT_TRUE(Press(hSheet, way.nButton));
        else
            ASSERT_TRUE(PostMessageA(hSheet, WM_SYSCOMMAND, SC_CLOSE, 0));
        ASSERT_TRUE(WaitGone(hSheet));
        EXPECT_TRUE(WaitUntil([&] { return NotInState(windows, true).empty(); }))
            << "hidden or disabled:\n" << NotInState(windows, true);
    }
}

TEST_F(SystemProcess, BuiltInSettingsShowWithTheFontSampleRedrawnAtOnce)
{
    LaySystem();
    if (HasFatalFailure()) return;
    cEditorDriver editor(m_project.Path());
    HWND hSheet = OpenSheet(editor);
    ASSERT_NE(hSheet, nullptr) << editor.TimeoutReport(kSheetCaption);
    EXPECT_TRUE(BringToFront(hSheet)) << "the sheet did not come to the front";

    // Tab 1: row 60 and its sample, white text on black.
    HWND hFont = Ctrl(hSheet, TAB_1, IDC_SYS1_FONT);
    HWND hSample = Ctrl(hSheet, TAB_1, IDC_SYS1_FONT_SAMPLE);
    ASSERT_NE(hSample, nullptr);
    EXPECT_EQ(ComboSelection(hFont), FONT_FACE_DEFAULT);
    EXPECT_EQ(ComboRowText(hFont, FONT_FACE_DEFAULT), FontFaceNames[FONT_FACE_DEFAULT]);
    RECT rc = {};
    GetClientRect(hSample, &rc);
    EXPECT_GE(rc.right, SYS1_SAMPLE_WIDTH);
    EXPECT_GE(rc.bottom, SYS1_SAMPLE_HEIGHT);
    const int nArea = SYS1_SAMPLE_WIDTH * SYS1_SAMPLE_HEIGHT;
    SCREENSHOT before;
    EXPECT_TRUE(WaitUntil([&] {
        before = CaptureClient(hSample);
        const int nWhite = CountColour(before, 0xFFFFFF);
        return nWhite > 50 && CountColour(before, 0) > nArea / 2;
    })) << "white " << CountColour(before, 0xFFFFFF) << ", black " << CountColour(before, 0);

    // A row whose face is installed here by its name (the test set-up gives the prefix the Mincho
    // faces of a Japanese system; the other rows are drawn in substitutes): its sample is drawn at
    // once, in other pixels, before any apply.
    const std::string defaultFace = ResolvedFace(FONT_FACE_DEFAULT);
    int32_t nOther = -1;
    std::string faces;
    for (int32_t nRow = 0; nRow < FONT_FACE_COUNT && nOther < 0; nRow++) {
        const std::string face = ResolvedFace(nRow);
        if (face == FontFaceName(nRow) && face != defaultFace) nOther = nRow;
        faces += face + ";";
    }
    ASSERT_GE(nOther, 0) << "no face of the table is installed by its name here: " << faces;
    ASSERT_TRUE(SelectComboRow(hFont, nOther));
    SCREENSHOT after;
    EXPECT_TRUE(WaitUntil([&] {
        after = CaptureClient(hSample);
        return after.px != before.px && CountColour(after, 0xFFFFFF) > 50;
    })) << "row " << nOther << " (" << FontFaceName(nOther) << " drawn as " << ResolvedFace(nOther) << ")";
    EXPECT_EQ(ReadFileBytes(SystemFile()), m_original) << "nothing is applied";

    // Tab 2: the three "∞" set, their lives edits greyed showing 5.
    for (const SYS2LIVESIDS& lives : Sys2LivesIds) {
        SCOPED_TRACE(lives.nEdit);
        EXPECT_EQ(ButtonCheck(Ctrl(hSheet, TAB_2, lives.nInfinite)), BST_CHECKED);
        EXPECT_FALSE(IsWindowEnabled(Ctrl(hSheet, TAB_2, lives.nEdit)));
        EXPECT_EQ(ControlText(Ctrl(hSheet, TAB_2, lives.nEdit)), "5");
    }

    // Tab 6: the built-in keys and defaults.
    const char* const kKeys[SYSTEM_INI_KEY_COUNT][2] = {{"Direct3D", "1"}, {"WindowMode", "0"}, {"Bpp", "0"},
                                                         {"VSync", "2"},    {"ShowFps", "1"},    {"FreeStage", ""}};
    for (int i = 0; i < SYSTEM_INI_KEY_COUNT; i++) {
        SCOPED_TRACE(kKeys[i][0]);
        EXPECT_EQ(ControlText(Ctrl(hSheet, TAB_6, SystemIniRows[i].nKeyId)), kKeys[i][0]);
        EXPECT_EQ(ControlText(Ctrl(hSheet, TAB_6, SystemIniRows[i].nDefaultId)), kKeys[i][1]);
    }
    ASSERT_TRUE(Press(hSheet, IDCANCEL));
    ASSERT_TRUE(WaitGone(hSheet));
}

// A title typed with real keys and applied is in data\System.dat, everything else as it was; a
// Cancel afterwards keeps the applied file.
TEST_F(SystemProcess, TypedTitleIsAppliedAndALaterCancelKeepsIt)
{
    LaySystem();
    if (HasFatalFailure()) return;
    cEditorDriver editor(m_project.Path());
    HWND hSheet = OpenSheet(editor);
    ASSERT_NE(hSheet, nullptr) << editor.TimeoutReport(kSheetCaption);
    HWND hTitle = Ctrl(hSheet, TAB_1, IDC_SYS1_TITLE);
    ASSERT_NE(hTitle, nullptr);
    const std::string title = "Sword Quest 2";
    EXPECT_TRUE(BringToFront(hSheet)) << "the sheet did not come to the front";
    RECT rc = {};
    GetWindowRect(hTitle, &rc);
    MouseClickAt((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2, false);
    TypeText(title);
    ASSERT_TRUE(WaitUntil([&] { return ControlText(hTitle) == title; })) << ControlText(hTitle);
    HWND hApply = GetDlgItem(hSheet, IDC_APPLY);
    EXPECT_TRUE(WaitUntil([&] { return IsWindowEnabled(hApply) != 0; })) << "an edit enables Apply";

    cEdSystem expected;
    expected.SetDefaultSystem();
    expected.m_strTitle = title;
    const std::string applied = Bytes(expected);
    FILESTAMP stamp = StampOf(SystemFile());
    ASSERT_TRUE(PostClick(hApply));
    EXPECT_TRUE(WaitForWrite(SystemFile(), stamp, [&] { return ReadFileBytes(SystemFile()) == applied; }))
        << "only the title changed";
    EXPECT_EQ(Saved().m_strTitle, title);

    ASSERT_TRUE(Press(hSheet, IDCANCEL));
    ASSERT_TRUE(WaitGone(hSheet));
    ASSERT_TRUE(WaitUntil([&] { return StageEditorShown(); }));
    EXPECT_EQ(ReadFileBytes(SystemFile()), applied);
}

// Edits on all six tabs and Cancel: data\System.dat neither rewritten nor touched. A later OK on
// the untouched sheet writes it again with the original bytes.
TEST_F(SystemProcess, EditsOnEveryTabCancelledLeaveTheFileAndALaterOkWritesTheSameBytes)
{
    LaySystem();
    if (HasFatalFailure()) return;
    namespace fs = std::filesystem;
    fs::last_write_time(SystemFile(), fs::file_time_type::clock::now() - std::chrono::hours(24 * 400));
    // As the file system keeps it.
    const fs::file_time_type old = fs::last_write_time(SystemFile());

    cEditorDriver editor(m_project.Path());
    HWND hSheet = OpenSheet(editor);
    ASSERT_NE(hSheet, nullptr) << editor.TimeoutReport(kSheetCaption);
    ASSERT_TRUE(SetControlText(Ctrl(hSheet, TAB_1, IDC_SYS1_TITLE), "取消"));
    EXPECT_TRUE(Toggle(hSheet, TAB_1, IDC_SYS1_1UP_ON_CLEAR));
    EXPECT_TRUE(Toggle(hSheet, TAB_2, Sys2LivesIds[0].nInfinite));
    ASSERT_TRUE(SetControlText(Ctrl(hSheet, TAB_2, Sys2LivesIds[0].nEdit), "9"));
    EXPECT_TRUE(Toggle(hSheet, TAB_3, SystemStockCheckIds[0]));
    ASSERT_TRUE(SetControlText(Ctrl(hSheet, TAB_3, SystemSoundRows[0].nEdit), "wave\\a.wav"));
    EXPECT_TRUE(Toggle(hSheet, TAB_4, SystemMenus[0].lpRows[1].nCheckId));
    ASSERT_TRUE(SetControlText(Ctrl(hSheet, TAB_4, SystemMenus[0].lpRows[0].nEditId), "NEW"));
    ASSERT_TRUE(SetControlText(Ctrl(hSheet, TAB_5, SystemTermRows[0].nEditId), "W"));
    ASSERT_TRUE(SetControlText(Ctrl(hSheet, TAB_6, SystemIniRows[0].nKeyId), "D3D"));
    ASSERT_TRUE(SetControlText(Ctrl(hSheet, TAB_6, SystemIniRows[0].nDefaultId), "0"));
    EXPECT_EQ(ControlText(Ctrl(hSheet, TAB_6, SystemIniRows[0].nKeyId)), "D3D");
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(hSheet, IDC_APPLY)));
    ASSERT_TRUE(Press(hSheet, IDCANCEL));
    ASSERT_TRUE(WaitGone(hSheet));
    ASSERT_TRUE(WaitUntil([&] { return StageEditorShown(); }));
    EXPECT_EQ(ReadFileBytes(SystemFile()), m_original);
    EXPECT_EQ(fs::last_write_time(SystemFile()), old) << "not written";

    hSheet = OpenSheet(editor);
    ASSERT_NE(hSheet, nullptr) << editor.TimeoutReport(kSheetCaption);
    EXPECT_EQ(ControlText(Ctrl(hSheet, TAB_1, IDC_SYS1_TITLE)), "") << "the cancelled title is gone";
    ASSERT_TRUE(Press(hSheet, IDOK));
    ASSERT_TRUE(WaitGone(hSheet));
    EXPECT_TRUE(WaitUntil([&] { return fs::last_write_time(SystemFile()) != old; })) << "OK writes the file";
    EXPECT_EQ(ReadFileBytes(SystemFile()), m_original);
}

// The Game reads what the Editor applied: the title as its window title; the story's lives 3
// without "∞" as the lives that a new story from the title gives for them; and with the
// frame-rate key renamed (its default 1), a System.ini saying "ShowFps=0" no longer hides the
// frame-rate text, which the run before the rename did not show.
TEST_F(SystemProcess, TheGameReadsWhatTheEditorApplied)
{
    LaySystem();
    if (HasFatalFailure()) return;
    // The texts' colours as the Game takes them from the palette bitmap on a true-colour screen:
    // colour n at the dot (n % 16, 8 + n / 16), the transparent colour at the top left.
    WriteBmp8(m_project / "bmp\\plt\\Palette.bmp", 16, 24, Colors(),
              [](int x, int y) { return static_cast<uint8_t>(y < 8 ? 0 : 16 * (y - 8) + x); });
    WriteFileBytes(m_project / "System.ini", kIni);

    cEditorDriver editor(m_project.Path());
    HWND hSheet = OpenSheet(editor);
    ASSERT_NE(hSheet, nullptr) << editor.TimeoutReport(kSheetCaption);
    const std::string title = "Sword Quest";
    ASSERT_TRUE(SetControlText(Ctrl(hSheet, TAB_1, IDC_SYS1_TITLE), title));
    ASSERT_TRUE(Toggle(hSheet, TAB_2, Sys2LivesIds[0].nInfinite));
    ASSERT_TRUE(WaitUntil([&] { return IsWindowEnabled(Ctrl(hSheet, TAB_2, Sys2LivesIds[0].nEdit)) != 0; }));
    ASSERT_TRUE(SetControlText(Ctrl(hSheet, TAB_2, Sys2LivesIds[0].nEdit), "3"));
    FILESTAMP stamp = StampOf(SystemFile());
    ASSERT_TRUE(Press(hSheet, IDC_APPLY));
    cEdSystem applied;
    ASSERT_TRUE(WaitForWrite(SystemFile(), stamp, [&] {
        return applied.Load(SystemFile().c_str()) == 1 && applied.m_strTitle == title;
    }));
    ASSERT_EQ(applied.m_LivesList[0], 3);
    ASSERT_EQ(applied.m_InfiniteLivesList[0], 0);

    // The lives that NewGame gives for the applied rules (the world map as the project has it).
    cEdWorldMap map;
    ASSERT_EQ(map.Load((m_project / "data\\WorldMap.dat").c_str()), 1);
    FillPlayRules(applied, map, g_PlayRules);
    cPlayData newGame;
    NewGame(newGame);
    ASSERT_NE(newGame.m_nLives, UNLIMITED_VALUE);

    // "はじめから", the first entry of the title, decided; the world map dumped.
    ASSERT_EQ(applied.m_TitleMenu[0].m_strText, "はじめから");
    const std::string script = "wait:0.1;5:Z;wait:1.1;5:DUMP;8:CLOSE";
    auto fpsDots = [](const std::string& dump, uint32_t rgb) {
        return CountDumpColour(dump, FPS_TEXT_X, FPS_TEXT_Y, 640 - FPS_TEXT_X, 480 - FPS_TEXT_Y, rgb);
    };
    const GAMERUN before = RunGame(script);
    EXPECT_EQ(before.nCode, 0);
    EXPECT_EQ(before.title, title) << "the Game's window title";
    EXPECT_EQ(before.state.count("scene") ? before.state.at("scene") : "", "1") << "the world map";
    EXPECT_EQ(before.state.count("starttype") ? before.state.at("starttype") : "", std::to_string(TITLE_NEW));
    EXPECT_EQ(before.state.count("lives") ? before.state.at("lives") : "", std::to_string(newGame.m_nLives));
    EXPECT_EQ(fpsDots(before.dump, Rgb(TEXT_COLOUR)), 0) << "ShowFps=0: no frame rate";
    EXPECT_EQ(fpsDots(before.dump, Rgb(FRAME_COLOUR)), 0) << "ShowFps=0: no frame rate";

    // The frame-rate key renamed: System.ini's "ShowFps=0" names no key, the default 1 holds.
    HWND hKey = Ctrl(hSheet, TAB_6, SystemIniRows[INI_SHOWFPS].nKeyId);
    EXPECT_EQ(ControlText(Ctrl(hSheet, TAB_6, SystemIniRows[INI_SHOWFPS].nDefaultId)), "1");
    ASSERT_TRUE(SetControlText(hKey, "ShowFpsX"));
    stamp = StampOf(SystemFile());
    ASSERT_TRUE(Press(hSheet, IDC_APPLY));
    ASSERT_TRUE(WaitForWrite(SystemFile(), stamp, [&] {
        return applied.Load(SystemFile().c_str()) == 1 && applied.m_IniKeyList[INI_SHOWFPS].m_strKey == "ShowFpsX";
    }));
    EXPECT_EQ(applied.m_IniKeyList[INI_SHOWFPS].m_nDefault, 1);
    EXPECT_EQ(applied.m_strTitle, title);
    const GAMERUN after = RunGame(script);
    EXPECT_EQ(after.nCode, 0);
    EXPECT_GT(fpsDots(after.dump, Rgb(TEXT_COLOUR)), 20) << "the frame-rate text";
    EXPECT_GT(fpsDots(after.dump, Rgb(FRAME_COLOUR)), 20) << "the frame of its box";

    ASSERT_TRUE(Press(hSheet, IDCANCEL));
    ASSERT_TRUE(WaitGone(hSheet));
    EXPECT_EQ(Saved().m_IniKeyList[INI_SHOWFPS].m_strKey, "ShowFpsX") << "Cancel keeps what was applied";
}

}  // namespace
