// Test plays from the real Editor with the real Game beside it, by real keys: F5 saves the stage
// and the common palette and starts one Game on the stage's path, the Editor refuses a second
// start while it runs, and the Game's end (closed, or killed without its notice) lets the next
// one start; F7 without a stage starts the whole game and writes nothing.
#include "editor/shell/editor_ids.h"
#include "tests/editor/shell/main/editor_process_fixture.h"
#include "tests/editor/shell/main/file_dialog_input.h"

#include <commctrl.h>

#include <map>
#include <string>
#include <vector>

namespace {

const char kStageFile[] = "data\\stg4\\Default.stg4_420";
const char kPaletteFile[] = "data\\CommonPalette.cplt4";
enum { IDC_TOOLBAR = 124, IDC_VIEW = 1006 };

class TestPlayProcess : public EditorProcess {
protected:
    void SetUp() override
    {
        EditorProcess::SetUp();
        MakeData();
        HideToolWindowsInConfig();
        // The Game of this build beside the project, windowed; it writes its state once it runs.
        for (const char* lpFile : {"Game.exe", "Vox.dll"})
            ASSERT_TRUE(CopyFileA(ProgramBesideTest(lpFile).c_str(), (m_dir / lpFile).c_str(), FALSE)) << lpFile;
        WriteFileBytes(m_dir / "System.ini", "Direct3D=0\nWindowMode=1\nBpp=0\nVSync=0\nShowFps=1\nExit\n");
        m_state = m_dir / "GameDump.bmp.txt";
        SetEnvironmentVariableA("TS_GAME_TEST_FRAMES", "5");
        SetEnvironmentVariableA("TS_GAME_TEST_AFTER", "run");
        SetEnvironmentVariableA("TS_GAME_TEST_DUMP", (m_dir / "GameDump.bmp").c_str());
    }
    void TearDown() override
    {
        for (DWORD nPid : m_vGames) EndProcessById(nPid);
        EditorProcess::TearDown();
        for (const char* lpVar : {"TS_GAME_TEST_FRAMES", "TS_GAME_TEST_AFTER", "TS_GAME_TEST_DUMP"})
            SetEnvironmentVariableA(lpVar, nullptr);
    }

    // Waits for the one Game of this test play and its state file; its process id, 0 when it
    // did not come.
    DWORD WaitForGame(EDITORPROC& e, const char* lpFile = __builtin_FILE(), int nLine = __builtin_LINE())
    {
        DWORD nGame = 0;
        WaitFor(
            "the Game of the test play and its state file",
            [&] {
                const std::vector<DWORD> games = GamesOf(e.Pid());
                if (!games.empty() && FileExists(m_state)) {
                    EXPECT_EQ(games.size(), 1u) << "one press, one Game";
                    m_vGames.push_back(games[0]);
                    nGame = games[0];
                    return true;
                }
                if (HWND hBox = FindMessageBox(e.Pid())) {
                    ADD_FAILURE() << "the Editor said: " << WindowText(GetDlgItem(hBox, kBoxTextId));
                    AnswerMessageBox(hBox, IDOK, lpFile, nLine);
                }
                return false;
            },
            kTimeoutMs, lpFile, nLine);
        if (!nGame) ADD_FAILURE() << "no Game came";
        return nGame;
    }
    std::map<std::string, std::string> GameState() { return KeyValueLines(ReadFileBytes(m_state)); }

    // Closes the Game as its player would (the window's close) and waits for its end.
    void CloseGame(DWORD nPid, const char* lpFile = __builtin_FILE(), int nLine = __builtin_LINE())
    {
        HWND hGame = FindProcessWindow(nPid, "Tessaroy4", nullptr);
        ASSERT_NE(hGame, nullptr);
        PostMessageA(hGame, WM_CLOSE, 0, 0);
        HANDLE h = OpenProcess(SYNCHRONIZE, FALSE, nPid);
        ASSERT_NE(h, nullptr);
        EXPECT_TRUE(WaitPumping(h, kTimeoutMs, "the closed Game to end", lpFile, nLine)) << "the Game did not end";
        CloseHandle(h);
    }
    // The stage editor in front, then the key.
    void KeyToEditor(HWND hEditor, WORD nKey, bool bControl = false, const char* lpFile = __builtin_FILE(),
                     int nLine = __builtin_LINE())
    {
        EXPECT_TRUE(BringToFront(hEditor, kTimeoutMs, lpFile, nLine)) << "the stage editor did not come to the front";
        PressKey(nKey, bControl);
    }
    static bool UndoEnabled(HWND hEditor)
    {
        const LRESULT n = SendMessageA(GetDlgItem(hEditor, IDC_TOOLBAR), TB_GETSTATE, IDM_UNDO, 0);
        return n != -1 && (n & TBSTATE_ENABLED) != 0;
    }
    // A right click picks up the block of a view cell and a left click paints it one cell to the
    // right: the stage is modified, and undo records it unless a test play runs.
    static void Paint(HWND hEditor, int col)
    {
        RECT view;
        GetWindowRect(GetDlgItem(hEditor, IDC_VIEW), &view);
        EXPECT_TRUE(BringToFront(hEditor)) << "the stage editor did not come to the front";
        Click(view.left + 32 * col + 16, view.top + 32 * 13 + 16, true);
        Click(view.left + 32 * (col + 1) + 16, view.top + 32 * 13 + 16, false);
    }

    std::string m_state;
    std::vector<DWORD> m_vGames;
};

TEST_F(TestPlayProcess, F5StartsOneGameAndTheNextAfterItsEnd)
{
    STARTED s = StartToStageEditor(kDefaultStageTitle);
    ASSERT_NE(s.hStageEditor, nullptr);
    EDITORPROC& e = *s.lpProc;
    const HWND hEditor = s.hStageEditor;
    const FILESTAMP stageBefore = StampOf(m_dir / kStageFile), paletteBefore = StampOf(m_dir / kPaletteFile);
    Sleep(1100);
    Paint(hEditor, 3);
    EXPECT_TRUE(WaitUntil([&] { return UndoEnabled(hEditor); })) << "the paint armed no undo";

    // F5: the stage and the common palette written, one Game on the stage's path, no box.
    KeyToEditor(hEditor, VK_F5);
    const DWORD nGame = WaitForGame(e);
    ASSERT_NE(nGame, 0u);
    std::map<std::string, std::string> state = GameState();
    EXPECT_EQ(state["stage"], kDefaultStage);
    EXPECT_EQ(state["testplay"], "1");
    EXPECT_FALSE(StampOf(m_dir / kStageFile) == stageBefore);
    EXPECT_FALSE(StampOf(m_dir / kPaletteFile) == paletteBefore);
    EXPECT_EQ(FindMessageBox(e.Pid()), nullptr);

    // While it runs: nothing is recorded, and a second F5 is refused.
    EXPECT_FALSE(UndoEnabled(hEditor));
    Paint(hEditor, 5);
    EXPECT_FALSE(UndoEnabled(hEditor));
    KeyToEditor(hEditor, VK_F5);
    const MSGBOXSEEN box = WaitForMessageBox(e.Pid(), kTimeoutMs, e.pi.hProcess);
    EXPECT_EQ(box.text, "二重起動はできません！");
    EXPECT_EQ(box.caption, "エラー");
    if (box.hWnd) AnswerMessageBox(box.hWnd, IDOK);
    PumpFor(500);
    EXPECT_EQ(GamesOf(e.Pid()).size(), 1u);

    // The Game closed: undo records again, and F5 starts a new Game.
    CloseGame(nGame);
    PumpFor(1000);
    Paint(hEditor, 7);
    EXPECT_TRUE(WaitUntil([&] { return UndoEnabled(hEditor); })) << "the paint after the Game's end armed no undo";
    DeleteFileA(m_state.c_str());
    KeyToEditor(hEditor, VK_F5);
    const DWORD nSecond = WaitForGame(e);
    ASSERT_NE(nSecond, 0u);
    EXPECT_NE(nSecond, nGame);

    // Killed, it sends no notice: its process end ends the test play all the same.
    EndProcessById(nSecond);
    PumpFor(1500);
    DeleteFileA(m_state.c_str());
    KeyToEditor(hEditor, VK_F5);
    const DWORD nThird = WaitForGame(e);
    EXPECT_NE(nThird, 0u);
    EXPECT_EQ(FindMessageBox(e.Pid()), nullptr);
    if (nThird) CloseGame(nThird);
}

// F7 with no stage open: the whole game, no argument, nothing written.
TEST_F(TestPlayProcess, F7WithoutAStageStartsTheWholeGame)
{
    STARTED s = StartToStageEditor(kDefaultStageTitle);
    ASSERT_NE(s.hStageEditor, nullptr);
    EDITORPROC& e = *s.lpProc;
    PostMessageA(s.hStageEditor, WM_COMMAND, IDM_CLOSE_STAGE, 0);
    const HWND hEditor = WaitForStageEditor(e, s.hFrame, kTitle, s.hStageEditor);
    ASSERT_NE(hEditor, nullptr);
    const FILESTAMP stageBefore = StampOf(m_dir / kStageFile), paletteBefore = StampOf(m_dir / kPaletteFile);
    Sleep(1100);
    KeyToEditor(hEditor, VK_F7);
    const DWORD nGame = WaitForGame(e);
    ASSERT_NE(nGame, 0u);
    std::map<std::string, std::string> state = GameState();
    EXPECT_EQ(state["stage"], "");
    EXPECT_TRUE(StampOf(m_dir / kStageFile) == stageBefore);
    EXPECT_TRUE(StampOf(m_dir / kPaletteFile) == paletteBefore);
    CloseGame(nGame);
}

// A stage saved under a name with a blank (through the save dialog, typed) reaches the Game whole.
TEST_F(TestPlayProcess, ANameWithABlankReachesTheGameWhole)
{
    STARTED s = StartToStageEditor(kDefaultStageTitle);
    ASSERT_NE(s.hStageEditor, nullptr);
    EDITORPROC& e = *s.lpProc;
    PostMessageA(s.hStageEditor, WM_COMMAND, IDM_SAVE_AS, 0);
    HWND hDlg = WaitForFileDialog(e.Pid(), "保存先のファイルの選択");
    ASSERT_NE(hDlg, nullptr);
    EXPECT_EQ(FileNameText(hDlg), "") << "save as proposes no name";
    EXPECT_TRUE(TypeIntoFileDialog(hDlg, "my stage.stg4_420"));
    const std::string title = std::string(kTitle) + "  .\\data\\stg4\\my stage.stg4_420";
    WaitUntil([&] { return WindowText(s.hStageEditor) == title; });
    EXPECT_EQ(WindowText(s.hStageEditor), title);
    ASSERT_TRUE(FileExists(m_dir / "data\\stg4\\my stage.stg4_420"));
    KeyToEditor(s.hStageEditor, VK_F5);
    const DWORD nGame = WaitForGame(e);
    ASSERT_NE(nGame, 0u);
    EXPECT_EQ(GameState()["stage"], ".\\data\\stg4\\my stage.stg4_420");
    CloseGame(nGame);
}

}  // namespace
