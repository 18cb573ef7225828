// The author's road, first half, under real input only: on a fresh copy of the project as the run
// command lays it out (the programs beside it, no data\), the real Editor makes a new stage that
// is painted with the rectangle pen, peopled from the common and the stage palette, given a flow
// with a movement command on the enemy's own page and a name and time limit in the stage settings,
// and saved through the save dialog; the file equals the native build of the same steps
// (my_stage.h). F5 then plays it in the real Game the Editor starts, in the Game's test mode (its
// variables in the Editor's environment): the Game names the stage's relative path and reports no
// failure, the time starts at the sheet's limit, the player stands on the painted ground, the
// enemy walks by its command's speed and turns back at the wall, and the back buffer shows the
// ground's block cells; after its end a second F5 starts a new Game, and the Editor, closed and
// started again, reopens the stage.
#include "editor/commands/cmd_picker_table.h"
#include "editor/entries/chara_page.h"
#include "editor/entries/flow_page.h"
#include "editor/shell/editor_ids.h"
#include "editor/shell/palette_ids.h"
#include "model/database/database.h"
#include "model/palette/palette.h"
#include "model/palette/prj_option.h"
#include "tests/e2e/fresh_project_fixture.h"
#include "tests/e2e/my_stage.h"
#include "tests/e2e/stage_dump.h"
#include "tests/editor/shell/main/file_dialog_input.h"
#include "tests/support/editor_driver.h"
#include "tests/support/game_dump.h"
#include "tests/support/process_support.h"
#include "tests/support/test_support.h"

#include <commctrl.h>
#include <gtest/gtest.h>
#include <windows.h>
#include <tlhelp32.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

enum { IDC_NEW_TEMPLATE = 1247, IDC_DLG_OK = 1000 };
enum { IDC_BASIC_NAME = 1002, IDC_BASIC_TIME_ON = 1269, IDC_BASIC_TIME = 1258 };
enum { IDC_TURN_TIME = 1113, IDC_TURN_SPEED = 1118 };
// The scene and state of a stage in play, which the Game's script waits for.
enum { STAGE_SCENE = 4, STAGE_PLAY_STATE = 2 };
// Frames of the stage watched (each one dumped) before the Game's script closes it.
enum { WATCH_FRAMES = 140 };
// The empty border of cells the Game puts around a stage on every side.
constexpr int32_t kBorderCells = 10;

const MYSTAGESTEPS kSteps;

// ---- real input on the Editor's windows ----

POINT Centre(HWND h)
{
    RECT r = {};
    GetWindowRect(h, &r);
    return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

void ClickWindow(HWND h, bool bRight = false)
{
    const POINT pt = Centre(h);
    Click(pt.x, pt.y, bRight);
}

// A key pressed with a modifier held around it.
void PressWith(WORD nModifier, WORD nKey)
{
    INPUT in[4] = {};
    const WORD keys[4] = {nModifier, nKey, nKey, nModifier};
    for (int i = 0; i < 4; i++) {
        in[i].type = INPUT_KEYBOARD;
        in[i].ki.wVk = keys[i];
        if (i >= 2) in[i].ki.dwFlags = KEYEVENTF_KEYUP;
        SendInput(1, &in[i], sizeof in[i]);
        PumpFor(40);
    }
    PumpFor(300);
}

// The edit clicked, its text selected by the keys and replaced by the typed text. The keys go to
// the window in front when they are sent: the click's activation of the edit's window first (a
// busy Editor may take a while to handle the click).
void TypeIntoEdit(HWND hEdit, const std::string& text)
{
    ClickWindow(hEdit);
    EXPECT_TRUE(BringToFront(GetAncestor(hEdit, GA_ROOT))) << "the window of the edit did not come to the front";
    PressKey(VK_END);
    PressWith(VK_SHIFT, VK_HOME);
    if (text.empty())
        PressKey(VK_DELETE);
    else
        TypeText(text);
}

// The screen rectangle of an item of a control of another process (TB_GETITEMRECT,
// TCM_GETITEMRECT: through memory in that process).
bool RemoteItemRect(HANDLE hProcess, HWND hCtrl, UINT nMsg, LRESULT nIndex, RECT& out)
{
    void* lpRemote = VirtualAllocEx(hProcess, nullptr, sizeof(RECT), MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
    if (!lpRemote) return false;
    bool bOk = SendMessageA(hCtrl, nMsg, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(lpRemote)) != 0;
    SIZE_T nRead = 0;
    bOk = bOk && ReadProcessMemory(hProcess, lpRemote, &out, sizeof out, &nRead) && nRead == sizeof out;
    VirtualFreeEx(hProcess, lpRemote, 0, MEM_RELEASE);
    if (!bOk) return false;
    MapWindowPoints(hCtrl, nullptr, reinterpret_cast<POINT*>(&out), 2);
    return true;
}

// The screen rectangle of a toolbar button of another process.
bool ToolbarButtonRect(HANDLE hProcess, HWND hToolbar, int nCommand, RECT& out)
{
    const LRESULT nIndex = SendMessageA(hToolbar, TB_COMMANDTOINDEX, static_cast<WPARAM>(nCommand), 0);
    return nIndex >= 0 && RemoteItemRect(hProcess, hToolbar, TB_GETITEMRECT, nIndex, out);
}

// ---- the Game the Editor starts ----

// The "key=value" words of the first line of a stage dump (the play's counters).
std::map<std::string, std::string> StageCounters(const std::string& text)
{
    std::map<std::string, std::string> fields;
    std::istringstream words(text.substr(0, text.find('\n')));
    std::string w;
    while (words >> w) {
        const size_t n = w.find('=');
        if (n != std::string::npos) fields[w.substr(0, n)] = w.substr(n + 1);
    }
    return fields;
}

// An 8-bit BMP file's pixels as 0xRRGGBB from the top; empty when it is none.
DUMP ReadBmp8(const std::string& bytes)
{
    DUMP d;
    if (bytes.size() < 54 || bytes[0] != 'B') return d;
    auto u32 = [&](size_t o) {
        return static_cast<uint32_t>(static_cast<uint8_t>(bytes[o]) | static_cast<uint8_t>(bytes[o + 1]) << 8 |
                                     static_cast<uint8_t>(bytes[o + 2]) << 16 | static_cast<uint8_t>(bytes[o + 3]) << 24);
    };
    const uint32_t nBits = u32(10), nHeader = u32(14);
    const int w = static_cast<int>(u32(18)), h = static_cast<int>(u32(22));
    const size_t nRow = static_cast<size_t>((w + 3) & ~3);
    if ((u32(28) & 0xFFFF) != 8 || w <= 0 || h <= 0 || bytes.size() < nBits + nRow * h) return d;
    d.w = w;
    d.h = h;
    d.px.resize(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) {
            const uint8_t n = static_cast<uint8_t>(bytes[nBits + nRow * (h - 1 - y) + x]);
            const size_t o = 14 + nHeader + 4u * n;
            d.px[static_cast<size_t>(y) * w + x] = static_cast<uint8_t>(bytes[o + 2]) << 16 |
                                                   static_cast<uint8_t>(bytes[o + 1]) << 8 |
                                                   static_cast<uint8_t>(bytes[o]);
        }
    return d;
}

// ---- the project's records as the Editor holds them ----

template <class FN>
bool InFolder(const std::string& folder, FN fn)
{
    char szOld[MAX_PATH] = "";
    GetCurrentDirectoryA(sizeof szOld, szOld);
    SetCurrentDirectoryA(folder.c_str());
    const bool b = fn();
    SetCurrentDirectoryA(szOld);
    return b;
}

bool LoadProjectRecords(const std::string& project)
{
    return InFolder(project, [] {
        return g_EdDatabase.LoadAll() == 1 && g_EdCommonPalette.Load(COMMON_PALETTE_PATH) == 1 &&
               g_EdPrjOption.Load(PRJ_OPTION_PATH) == 1;
    });
}

// Where two stage records differ: the settings block, the palettes or the placed cells, and the
// first differing byte of the files.
std::string StageDifference(const std::string& saved, const std::string& built, const cEdStage& a, const cEdStage& b)
{
    std::ostringstream out;
    size_t n = 0;
    while (n < saved.size() && n < built.size() && saved[n] == built[n]) n++;
    out << "sizes " << saved.size() << " / " << built.size() << ", first difference at byte " << n << "\n";
    if (a.m_nWidth != b.m_nWidth || a.m_nHeight != b.m_nHeight) out << "size differs\n";
    if (a.m_strName != b.m_strName) out << "name \"" << a.m_strName << "\" / \"" << b.m_strName << "\"\n";
    if (a.m_bTimeLimit != b.m_bTimeLimit || a.m_nTimeLimit != b.m_nTimeLimit) out << "time limit differs\n";
    if (a.m_vPalBlock.size() != b.m_vPalBlock.size() || a.m_vPalChara.size() != b.m_vPalChara.size())
        out << "palette sizes differ\n";
    for (int32_t y = 0; y < a.m_nHeight && y < b.m_nHeight; y++)
        for (int32_t x = 0; x < a.m_nWidth && x < b.m_nWidth; x++) {
            const int32_t na = a.CellIndex(x, y), nb = b.CellIndex(x, y);
            if (a.m_vBlock[na] != b.m_vBlock[nb]) out << "block (" << x << "," << y << ") differs\n";
            if (a.m_vChara[na] != b.m_vChara[nb]) out << "character (" << x << "," << y << ") differs\n";
        }
    return out.str();
}

class Authoring : public cFreshProjectTest {
protected:
    void SetUp() override
    {
        cFreshProjectTest::SetUp();
        if (HasFatalFailure()) return;
        // Once the stage plays, each of the watched frames is dumped; then the Game closes.
        SetGameVariables("wait:" + std::to_string(STAGE_SCENE) + "." + std::to_string(STAGE_PLAY_STATE) + ";0-" +
                         std::to_string(WATCH_FRAMES - 1) + ":DUMP;" + std::to_string(WATCH_FRAMES) + ":CLOSE");
    }

    // F5 in the stage editor: the Game the Editor starts, its process id (0 when none came).
    DWORD PressF5(cEditorDriver& editor, HWND hEditor)
    {
        const std::vector<DWORD> before = GamesOf(editor.Pid());
        EXPECT_TRUE(BringToFront(hEditor)) << "the stage editor did not come to the front for F5";
        PressKey(VK_F5);
        DWORD nGame = 0;
        WaitUntil([&] {
            for (DWORD nPid : GamesOf(editor.Pid()))
                if (std::find(before.begin(), before.end(), nPid) == before.end()) nGame = nPid;
            return nGame != 0;
        });
        if (nGame) m_vGames.push_back(nGame);
        return nGame;
    }
    // Waits for the Game's end (its script closes it); false when it still runs. nMs is a quiet
    // machine's (stretched by WaitPumping).
    static bool WaitForGameEnd(DWORD nGame, DWORD nMs, const char* lpFile = __builtin_FILE(),
                               int nLine = __builtin_LINE())
    {
        HANDLE h = OpenProcess(SYNCHRONIZE, FALSE, nGame);
        if (!h) return true;
        const bool bEnded = WaitPumping(h, nMs, "the Game to come to its script's close", lpFile, nLine);
        CloseHandle(h);
        return bEnded;
    }

    // The stage editor of the running Editor with the caption; null when none came.
    HWND StageEditor(cEditorDriver& editor, const std::string& caption, HWND hNot = nullptr)
    {
        HWND h = nullptr;
        WaitUntil([&] {
            h = editor.FindWindowByCaption(caption);
            return h && h != hNot;
        });
        return h != hNot ? h : nullptr;
    }

    // The screen point at the middle of a stage cell (the 20 x 15 stage fits the view unscrolled).
    static POINT CellPoint(HWND hStageEditor, int x, int y)
    {
        RECT view = {};
        GetWindowRect(GetDlgItem(hStageEditor, IDC_STAGE_VIEW), &view);
        return POINT{view.left + 32 * x + 16, view.top + 32 * y + 16};
    }
    static POINT ChipPoint(HWND hPalette, int nIndex)
    {
        RECT chips = {};
        GetWindowRect(GetDlgItem(hPalette, IDC_PALETTE_CHIPS), &chips);
        return POINT{chips.left + 32 * (nIndex % 8) + 16, chips.top + 32 * (nIndex / 8) + 16};
    }
    static void DragCells(HWND hStageEditor, int x0, int y0, int x1, int y1)
    {
        const POINT pts[3] = {CellPoint(hStageEditor, x0, y0), CellPoint(hStageEditor, (x0 + x1) / 2, (y0 + y1) / 2),
                              CellPoint(hStageEditor, x1, y1)};
        Drag(pts, 3, false);
    }
    void ClickToolOf(cEditorDriver& editor, HWND hWnd, int nToolbar, int nCommand)
    {
        RECT r = {};
        ASSERT_TRUE(ToolbarButtonRect(editor.Process(), GetDlgItem(hWnd, nToolbar), nCommand, r));
        Click((r.left + r.right) / 2, (r.top + r.bottom) / 2, false);
    }
    void ClickTool(cEditorDriver& editor, HWND hPalette, int nCommand)
    {
        ClickToolOf(editor, hPalette, IDC_PALETTE_TOOLBAR, nCommand);
    }

    // A palette window of the current stage editor: visible, with its chips and its status bar.
    static HWND PaletteWindow(cEditorDriver& editor, const std::string& caption)
    {
        HWND h = nullptr;
        WaitUntil([&] {
            h = editor.FindWindowByCaption(caption);
            return h && GetDlgItem(h, IDC_PALETTE_CHIPS) && FindWindowExA(h, nullptr, STATUSCLASSNAMEA, nullptr);
        });
        return h && FindWindowExA(h, nullptr, STATUSCLASSNAMEA, nullptr) ? h : nullptr;
    }

    // A click on the palette window's entry until its status bar names it (the windows are made
    // anew a moment after the stage editor is): the window, or null. The click's answer is waited
    // for while the Editor is busy; a window gone meanwhile is clicked again at once.
    HWND PickChip(cEditorDriver& editor, const std::string& caption, int nIndex)
    {
        const std::string want = std::to_string(nIndex) + " : ";
        for (int nTry = 0; nTry < 4; nTry++) {
            HWND h = PaletteWindow(editor, caption);
            if (!h) return nullptr;
            const POINT pt = ChipPoint(h, nIndex);
            Click(pt.x, pt.y, false);
            bool bNamed = false;
            WaitForAnswer(
                h,
                [&] {
                    if (!IsWindow(h) || !IsWindowVisible(h)) return true;
                    bNamed = StatusOf(editor, h).rfind(want, 0) == 0;
                    return bNamed;
                },
                nullptr, 3000);
            if (bNamed) return h;
        }
        return nullptr;
    }

    std::string StatusOf(cEditorDriver& editor, HWND hWnd) { return StatusBarText(editor.Process(), hWnd); }

};

TEST_F(Authoring, ANewStageMadeSavedAndPlayed)
{
    cEditorDriver& editor = NewEditor();
    ASSERT_TRUE(editor.Start());

    // The first start: the data folder made from the factory copy.
    const MSGBOXSEEN question = editor.WaitForBox();
    ASSERT_NE(question.hWnd, nullptr) << "no data folder question";
    EXPECT_EQ(question.text, "データが存在しません！デフォルトデータを作成しますか？\n");
    ClickWindow(GetDlgItem(question.hWnd, IDYES));
    HWND hEditor = StageEditor(editor, "テッサロイ4  .\\data\\stg4\\Default.stg4_420");
    ASSERT_NE(hEditor, nullptr) << editor.TimeoutReport("the stage editor on the factory stage");
    WaitInputIdle(editor.Process());

    // Ctrl+N: the built-in stage (the template path emptied), the palette choice as it stands.
    EXPECT_TRUE(BringToFront(hEditor)) << "the stage editor did not come to the front for Ctrl+N";
    CtrlKey('N');
    HWND hNew = editor.WaitForWindow("ステージの新規作成");
    ASSERT_NE(hNew, nullptr);
    EXPECT_EQ(ControlText(GetDlgItem(hNew, IDC_NEW_TEMPLATE)), "data\\stg4\\Default.stg4_***");
    TypeIntoEdit(GetDlgItem(hNew, IDC_NEW_TEMPLATE), "");
    // The keys wait in the Editor's input queue; a read of the text may come before them.
    EXPECT_TRUE(WaitUntil([&] { return ControlText(GetDlgItem(hNew, IDC_NEW_TEMPLATE)).empty(); }))
        << ControlText(GetDlgItem(hNew, IDC_NEW_TEMPLATE));
    ClickWindow(GetDlgItem(hNew, IDC_DLG_OK));
    const MSGBOXSEEN discard = editor.WaitForBox();
    ASSERT_NE(discard.hWnd, nullptr) << "no question before the open stage is dropped";
    EXPECT_EQ(discard.text, "現在のステージは破棄されます。\n新規作成しますか？\n");
    ClickWindow(GetDlgItem(discard.hWnd, IDYES));
    ASSERT_TRUE(WaitGone(hNew));
    hEditor = StageEditor(editor, "テッサロイ4", hEditor);
    ASSERT_NE(hEditor, nullptr) << editor.TimeoutReport("the stage editor of the new stage");
    WaitInputIdle(editor.Process());
    // The stage editor and its tool windows are made anew after the dialog: the one that stays.
    {
        HWND hLast = nullptr;
        DWORD nSince = GetTickCount();
        WaitUntil([&] {
            HWND h = editor.FindWindowByCaption("テッサロイ4");
            if (h != hLast) {
                hLast = h;
                nSince = GetTickCount();
            }
            return h && GetTickCount() - nSince > ScaledMs(1500);
        });
        hEditor = hLast;
        ASSERT_NE(hEditor, nullptr);
    }

    // Blocks: the common palette's ground block, the rectangle pen over the two bottom rows and a
    // wall three blocks high at each end.
    HWND hCommonBlocks = PickChip(editor, "[コモン]ブロックパレット", kSteps.nGroundBlock);
    ASSERT_NE(hCommonBlocks, nullptr) << DescribeProcessWindows(editor.Pid());
    ClickTool(editor, hCommonBlocks, IDM_PALETTE_PEN_RECT);
    DragCells(hEditor, 0, MYSTAGE_GROUND_ROW, MYSTAGE_WIDTH - 1, MYSTAGE_HEIGHT - 1);
    DragCells(hEditor, MYSTAGE_WALL_LEFT, MYSTAGE_WALL_TOP, MYSTAGE_WALL_LEFT, MYSTAGE_STAND_ROW);
    DragCells(hEditor, MYSTAGE_WALL_RIGHT, MYSTAGE_WALL_TOP, MYSTAGE_WALL_RIGHT, MYSTAGE_STAND_ROW);

    // Characters: Space in the stage editor (activated by a click on its status bar); the common palette's player at the left, the
    // stage palette's entry 1 further right, turned to face right by the range tool's R.
    ClickWindow(FindWindowExA(hEditor, nullptr, STATUSCLASSNAMEA, nullptr));
    // The key goes to the window in front when it is sent: the click's activation first (a busy
    // Editor may take a while to handle the click).
    ASSERT_TRUE(BringToFront(hEditor)) << DescribeProcessWindows(editor.Pid());
    PressKey(VK_SPACE);
    {
        ASSERT_NE(PickChip(editor, "[コモン]キャラパレット", kSteps.nPlayerEntry), nullptr)
            << DescribeProcessWindows(editor.Pid());
        POINT pt = CellPoint(hEditor, kSteps.nPlayerX, MYSTAGE_STAND_ROW);
        Click(pt.x, pt.y, false);
        ASSERT_NE(PickChip(editor, "[ステージ]キャラパレット", kSteps.nEnemyEntry), nullptr)
            << DescribeProcessWindows(editor.Pid());
        pt = CellPoint(hEditor, kSteps.nEnemyX, MYSTAGE_STAND_ROW);
        Click(pt.x, pt.y, false);
        // The click takes the front back from the palette window clicked before; R goes to the
        // window in front when it is sent: the stage editor's activation first.
        ASSERT_TRUE(BringToFront(hEditor)) << DescribeProcessWindows(editor.Pid());
        // R while the right button holds the range of the enemy's cell.
        WaitOutDoubleClick();
        MoveTo(pt.x, pt.y);
        MouseInput(MOUSEEVENTF_RIGHTDOWN);
        PumpFor(200);
        PressKey('R');
        MouseInput(MOUSEEVENTF_RIGHTUP);
        LastClickTick() = GetTickCount();
        PumpFor(300);
    }

    // The enemy's window by a right double click; on tab "4" its first flow ("常時"), "継承" of
    // the flows off, "挿入": the picker "コマンド", "地上折り返し移動" with its time and speed.
    {
        const POINT pt = CellPoint(hEditor, kSteps.nEnemyX, MYSTAGE_STAND_ROW);
        DoubleClick(pt.x, pt.y, true);
    }
    HWND hSheet = editor.WaitForWindow("キャラデータ");
    ASSERT_NE(hSheet, nullptr);
    {
        RECT r = {};
        ASSERT_TRUE(RemoteItemRect(editor.Process(), SheetTabs(hSheet), TCM_GETITEMRECT, CHARA_PAGE_FLOWS, r));
        Click((r.left + r.right) / 2, (r.top + r.bottom) / 2, false);
    }
    HWND hFlows = nullptr;
    WaitUntil([&] {
        hFlows = SheetPage(hSheet, CHARA_PAGE_FLOWS);
        return hFlows && PropSheet_GetCurrentPageHwnd(hSheet) == hFlows;
    });
    ASSERT_EQ(PropSheet_GetCurrentPageHwnd(hSheet), hFlows) << "tab 4";
    EXPECT_EQ(ListCount(GetDlgItem(hFlows, IDC_FLOW_LIST)), 2) << "one flow and the append row";
    HWND hInherit = GetDlgItem(hFlows, IDC_FLOW_INHERIT);
    EXPECT_EQ(ButtonCheck(hInherit), BST_CHECKED) << "the placed copy inherits its flows";
    ClickWindow(hInherit);
    ASSERT_TRUE(WaitUntil([&] { return ButtonCheck(hInherit) == BST_UNCHECKED; }));
    HWND hTiming = GetDlgItem(hFlows, IDC_FLOW_TIMING);
    EXPECT_EQ(ComboRowText(hTiming, ComboSelection(hTiming)), "常時");
    ClickWindow(GetDlgItem(hFlows, IDC_FLOW_CMD_INSERT));
    HWND hPicker = editor.WaitForWindow("コマンド");
    ASSERT_NE(hPicker, nullptr);
    ClickWindow(GetDlgItem(hPicker, CmdPickerButtonId(CMD_MOVE_TURN)));
    HWND hTurn = editor.WaitForWindow("地上折り返し移動");
    ASSERT_NE(hTurn, nullptr);
    TypeIntoEdit(GetDlgItem(hTurn, IDC_TURN_TIME), std::to_string(kSteps.nCmdTime));
    TypeIntoEdit(GetDlgItem(hTurn, IDC_TURN_SPEED), std::to_string(kSteps.nCmdSpeed));
    ClickWindow(GetDlgItem(hTurn, IDC_DLG_OK));
    ASSERT_TRUE(WaitGone(hTurn));
    ASSERT_TRUE(WaitGone(hPicker));
    ClickWindow(FindControl(hSheet, IDOK));
    ASSERT_TRUE(WaitGone(hSheet));

    // "ステージの設定" from the menu by its keys: the name and the time limit.
    EXPECT_TRUE(BringToFront(hEditor)) << "the stage editor did not come to the front for the menu keys";
    PressWith(VK_MENU, 'S');
    PressKey('E');
    HWND hSettings = editor.WaitForWindow("ステージの設定");
    ASSERT_NE(hSettings, nullptr);
    HWND hBasic = SheetPage(hSettings, 0);
    TypeIntoEdit(GetDlgItem(hBasic, IDC_BASIC_NAME), kSteps.strName);
    HWND hTimeOn = GetDlgItem(hBasic, IDC_BASIC_TIME_ON);
    if (ButtonCheck(hTimeOn) != BST_CHECKED) ClickWindow(hTimeOn);
    ASSERT_TRUE(WaitUntil([&] { return ButtonCheck(hTimeOn) == BST_CHECKED; }));
    TypeIntoEdit(GetDlgItem(hBasic, IDC_BASIC_TIME), std::to_string(kSteps.nTimeLimit));
    ClickWindow(FindControl(hSettings, IDOK));
    ASSERT_TRUE(WaitGone(hSettings));

    // Ctrl+S: the new stage has no path, so the save dialog asks for one.
    ClickWindow(FindWindowExA(hEditor, nullptr, STATUSCLASSNAMEA, nullptr));
    EXPECT_TRUE(BringToFront(hEditor)) << "the stage editor did not come to the front for Ctrl+S";
    CtrlKey('S');
    HWND hSave = WaitForFileDialog(editor.Pid(), "保存先のファイルの選択");
    ASSERT_NE(hSave, nullptr) << editor.TimeoutReport("the save dialog");
    EXPECT_TRUE(TypeIntoFileDialog(hSave, MyStageFileName(kSteps)));
    const std::string stagePath = ".\\data\\stg4\\" + MyStageFileName(kSteps);
    ASSERT_TRUE(WaitUntil([&] { return WindowText(hEditor) == "テッサロイ4  " + stagePath; }))
        << WindowText(hEditor);

    // The file equals the native build of the same steps.
    ASSERT_TRUE(LoadProjectRecords(m_dir.Path()));
    cEdStage built;
    BuildMyStage(built, kSteps);
    cTempDir scratch;
    const std::string builtPath = scratch / "built.stg";
    ASSERT_EQ(built.Save(builtPath.c_str()), 1);
    const std::string savedBytes = ReadFileBytes(m_dir / stagePath.substr(2));
    const std::string builtBytes = ReadFileBytes(builtPath);
    cEdStage saved, rebuilt;
    ASSERT_TRUE(InFolder(m_dir.Path(), [&] { return saved.Load(stagePath.c_str()) == 1; }));
    ASSERT_EQ(rebuilt.Load(builtPath.c_str()), 1);
    EXPECT_TRUE(savedBytes == builtBytes) << StageDifference(savedBytes, builtBytes, saved, rebuilt);

    // F5: the Game on the saved stage, its script played to the end; no box on the way.
    const DWORD nGame = PressF5(editor, hEditor);
    ASSERT_NE(nGame, 0u) << editor.TimeoutReport("no Game");
    const bool bEnded = WaitForGameEnd(nGame, 3 * kTimeoutMs);
    EXPECT_EQ(FindMessageBox(editor.Pid()), nullptr) << "a box in the Editor";
    ASSERT_TRUE(bEnded) << "the Game did not come to its script's close:\n"
                        << ReadFileBytes(DumpPath(1) + ".txt") << ReadFileBytes(m_dir / "Report_Game.txt");
    // The Game started on the stage's path as the Editor holds it, relative to the project (its
    // test mode's state file names it), and reported no failure: its report log holds its start
    // lines and nothing about the stage (a stage is logged only when it cannot be read).
    std::map<std::string, std::string> state = KeyValueLines(ReadFileBytes(DumpPath(1) + ".txt"));
    EXPECT_EQ(state["scene"], std::to_string(STAGE_SCENE));
    EXPECT_EQ(state["testplay"], "1");
    EXPECT_EQ(state["stage"], stagePath);
    const std::string report = ReadFileBytes(m_dir / "Report_Game.txt");
    EXPECT_EQ(report.rfind("App : ver 420", 0), 0u) << report;
    for (const char* lpWord : {"失敗", "できません", "MyStage"}) EXPECT_EQ(report.find(lpWord), std::string::npos) << report;

    // Over the watched frames: the time starts at the sheet's limit and goes down by one second
    // each 60 frames; the player stands on the ground's top; the enemy walks by the command's speed
    // the way it faces and turns back once, within one block of the right wall.
    const int32_t nGroundTop = (MYSTAGE_GROUND_ROW + kBorderCells) * 32;
    const int32_t nWallFace = (MYSTAGE_WALL_RIGHT + kBorderCells) * 32;
    const int32_t nPlayerHeight = saved.m_anPlayerHit[PLAYER_HIT_WALK_BLOCK][1];
    const double dStep = kSteps.nCmdSpeed / 10.0;
    int32_t nLimit = -1, nDropFrame = -1, nPlayerY = -1, nLandings = 0, nTurns = 0;
    DUMPOBJECT lastEnemy;
    double dTurnX = 0;
    for (int k = 1; k <= WATCH_FRAMES; k++) {
        SCOPED_TRACE("dump " + std::to_string(k));
        const std::string text = ReadFileBytes(DumpPath(k) + ".stage.txt");
        std::map<std::string, std::string> counters = StageCounters(text);
        const int32_t nFrames = std::atoi(counters["frames"].c_str()), nNow = std::atoi(counters["limit"].c_str());
        if (k == 1) {
            EXPECT_EQ(nNow, kSteps.nTimeLimit) << text;
        } else if (nNow != nLimit) {
            EXPECT_EQ(nNow, nLimit - 1);
            if (nDropFrame >= 0) {
                EXPECT_EQ(nFrames - nDropFrame, 60);
            }
            nDropFrame = nFrames;
        }
        nLimit = nNow;

        // Standing keeps the fraction of y (a landing moves it by whole dots): gravity takes the
        // player a little into the ground within a frame and it lands anew. Its whole-dot bottom
        // stays on the ground's top and its speed never reaches a frame's gravity.
        const DUMPOBJECT player = DumpObject(text, "player");
        ASSERT_TRUE(player.bFound) << text;
        const int32_t y = static_cast<int32_t>(player.y);
        EXPECT_EQ(y + nPlayerHeight, nGroundTop) << "bottom on the ground's top; y " << player.y;
        EXPECT_GE(player.vy, 0.0);
        EXPECT_LT(player.vy, saved.m_dGravity);
        EXPECT_EQ(player.vx, 0.0);
        EXPECT_FALSE(player.bDead);
        if (k > WATCH_FRAMES - 60) {
            if (nPlayerY < 0) nPlayerY = y;
            EXPECT_EQ(y, nPlayerY) << "the same height over the last 60 frames";
        }
        nLandings += player.vy == 0.0;

        const DUMPOBJECT enemy = DumpObject(text, "chara");
        ASSERT_TRUE(enemy.bFound) << text;
        EXPECT_FALSE(enemy.bDead);
        EXPECT_LT(enemy.x, nWallFace) << "into the wall";
        if (k == 1) {
            EXPECT_EQ(enemy.nFacing, 1) << "placed facing right";
        } else if (enemy.nFacing == lastEnemy.nFacing) {
            EXPECT_NEAR(enemy.x - lastEnemy.x, enemy.nFacing ? dStep : -dStep, 1e-6) << "x " << enemy.x;
        } else {
            nTurns++;
            dTurnX = lastEnemy.x;
        }
        lastEnemy = enemy;
    }
    EXPECT_GE(nDropFrame, 0) << "the time never went down";
    EXPECT_GT(nLandings, 0) << "the ground never stopped the player's fall";
    EXPECT_EQ(nTurns, 1) << "the enemy turns back once at the wall";
    EXPECT_GE(dTurnX, nWallFace - 32) << "turned back more than a block before the wall";

    // The last frame's back buffer: every painted cell on the screen shows the block's cell of
    // bmp\Block.bmp (15 cells a column) at its place, but where the test play's caption is
    // written over the bottom row (centred, from y 456, 8 dots a byte each side of the middle).
    {
        const int32_t nCaptionHalf = 8 * static_cast<int32_t>(std::string("スペースキーで終了").size()) + 2;
        auto underCaption = [&](int32_t x, int32_t y) {
            return y >= 456 && x >= 320 - nCaptionHalf && x < 320 + nCaptionHalf;
        };
        const std::string text = ReadFileBytes(DumpPath(WATCH_FRAMES) + ".stage.txt");
        const size_t nScroll = text.find("scroll=");
        ASSERT_NE(nScroll, std::string::npos) << text;
        const int32_t nScrollX = static_cast<int32_t>(DumpBitsToDouble(text.substr(nScroll + 7, 16)));
        const int32_t nScrollY = static_cast<int32_t>(DumpBitsToDouble(text.substr(nScroll + 24, 16)));
        const DUMP shot = ReadDump(ReadFileBytes(DumpPath(WATCH_FRAMES)));
        const DUMP sheet = ReadBmp8(ReadFileBytes(m_dir / "bmp\\Block.bmp"));
        ASSERT_EQ(shot.w, 640);
        ASSERT_GT(sheet.w, 0);
        int nCells = 0;
        for (int32_t y = 0; y < saved.m_nHeight; y++)
            for (int32_t x = 0; x < saved.m_nWidth; x++) {
                const cEdBlock& block = saved.m_vBlock[saved.CellIndex(x, y)];
                const int32_t sx = (x + kBorderCells) * 32 - nScrollX, sy = (y + kBorderCells) * 32 - nScrollY;
                if (block.m_nGraphic == 0 || sx < 0 || sy < 0 || sx + 32 > shot.w || sy + 32 > shot.h) continue;
                const int32_t gx = block.m_nGraphic / 15 * 32, gy = block.m_nGraphic % 15 * 32;
                int nDiffer = 0;
                for (int dy = 0; dy < 32; dy++)
                    for (int dx = 0; dx < 32; dx++)
                        nDiffer += !underCaption(sx + dx, sy + dy) && shot.At(sx + dx, sy + dy) != sheet.At(gx + dx, gy + dy);
                EXPECT_EQ(nDiffer, 0) << "cell (" << x << "," << y << ")";
                nCells++;
            }
        EXPECT_EQ(nCells, 2 * MYSTAGE_WIDTH + 6) << "the ground rows and the walls on the screen";
    }

    // The Game's end cleared the Editor's guard: a second F5 starts a new Game on the stage.
    DeleteFileA((DumpPath(1) + ".txt").c_str());
    const DWORD nSecond = PressF5(editor, hEditor);
    ASSERT_NE(nSecond, 0u) << editor.TimeoutReport("no second Game");
    EXPECT_NE(nSecond, nGame);
    EXPECT_TRUE(WaitForGameEnd(nSecond, 3 * kTimeoutMs)) << "the second Game did not come to its script's close";
    EXPECT_EQ(FindMessageBox(editor.Pid()), nullptr) << "a box in the Editor";
    EXPECT_EQ(KeyValueLines(ReadFileBytes(DumpPath(1) + ".txt"))["stage"], stagePath);
    EXPECT_TRUE(GamesOf(editor.Pid()).empty()) << "a Game left running";

    // Alt+F4 closes the Editor without a question; started again, it reopens the stage.
    EXPECT_TRUE(BringToFront(hEditor)) << "the stage editor did not come to the front for Alt+F4";
    PressWith(VK_MENU, VK_F4);
    EXPECT_EQ(editor.WaitExit(), 0) << editor.TimeoutReport("the Editor did not end");
    NewEditor();
    ASSERT_TRUE(m_lpEditor->Start());
    EXPECT_NE(StageEditor(*m_lpEditor, "テッサロイ4  " + stagePath), nullptr)
        << m_lpEditor->TimeoutReport("the stage editor on the saved stage");
    m_lpEditor->End();
}

}  // namespace
