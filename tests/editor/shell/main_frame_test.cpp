// The Editor's main frame in the test's own process: the hidden host window with the stage editor
// it owns, the Game's notices, the recreation of the stage editor, Escape with its questions, and
// the minimise and restore of the tool windows.
#include "editor/shell/editor_globals.h"
#include "editor/shell/main_frame.h"
#include "editor/shell/stage_editor.h"
#include "editor/shell/stage_undo.h"
#include "model/editor/stage_edit_state.h"
#include "model/stage/stage.h"
#include "tests/editor/shell/editor_window_fixture.h"
#include "tests/support/test_support.h"

#include <windows.h>

#include <string>

namespace {

struct NOTICE {
    const char* lpName;
    ULONG_PTR nKind;
    int32_t nValue;
    DWORD nBytes;       // cbData
    bool bData;         // lpData set
    bool bClearsGuard;  // the test-play guard ends
};

class MainFrameTest : public cEditorWindowTest {
protected:
    void Send(const NOTICE& n)
    {
        COPYDATASTRUCT cds = {};
        cds.dwData = n.nKind;
        cds.cbData = n.nBytes;
        int32_t nValue = n.nValue;
        cds.lpData = n.bData ? &nValue : nullptr;
        SendMessageA(m_hFrame, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&cds));
    }

};

TEST_F(MainFrameTest, HostWindowOwnsTheStageEditor)
{
    RECT rcClient, rcWindow;
    GetClientRect(m_hFrame, &rcClient);
    GetWindowRect(m_hFrame, &rcWindow);
    EXPECT_EQ(rcClient.right, 1);
    EXPECT_EQ(rcClient.bottom, 1);
    EXPECT_EQ(rcWindow.left, 9999);
    EXPECT_EQ(rcWindow.top, 9999);
    ASSERT_NE(Editor(), nullptr);
    EXPECT_EQ(GetWindow(Editor(), GW_OWNER), m_hFrame);
    EXPECT_TRUE(IsWindowVisible(Editor()));
    EXPECT_EQ(TitleOf(Editor()), "テッサロイ4");
}

// Only the Game's end notice with a value ends the guard; it re-arms undo when the stage has a
// path. Everything else, malformed notices from any process included, changes nothing.
TEST_F(MainFrameTest, GameNotices)
{
    const NOTICE notices[] = {
        {"end 1", NOTICE_GAME_ENDED, 1, 4, true, true},
        {"end -5", NOTICE_GAME_ENDED, -5, 4, true, true},
        {"end 0", NOTICE_GAME_ENDED, 0, 4, true, false},
        {"start 1", NOTICE_GAME_STARTED, 1, 4, true, false},
        {"kind 2", 2, 1, 4, true, false},
        {"no bytes", NOTICE_GAME_ENDED, 1, 0, true, false},
        {"two bytes", NOTICE_GAME_ENDED, 1, 2, true, false},
        {"no data", NOTICE_GAME_ENDED, 1, 4, false, false},
    };
    for (const bool bPath : {false, true}) {
        for (const NOTICE& n : notices) {
            SCOPED_TRACE(std::string(n.lpName) + (bPath ? " with a path" : " without a path"));
            g_StageEditState.ClearUndo();
            g_StageEditState.m_strStagePath = bPath ? ".\\data\\stg4\\A.stg4_420" : "";
            s_bTestPlayRunning = 1;
            Send(n);
            EXPECT_EQ(s_bTestPlayRunning, n.bClearsGuard ? 0 : 1);
            const bool bArmed = n.bClearsGuard && bPath;
            EXPECT_EQ(g_StageEditState.m_vUndoBlock.Count(), bArmed ? 2 : 0);
        }
    }
}

// An end notice without a test play (a Game started by hand) leaves the undo history alone.
TEST_F(MainFrameTest, AnEndNoticeWithoutATestPlayChangesNothing)
{
    g_StageEditState.m_strStagePath = ".\\data\\stg4\\A.stg4_420";
    g_StageEditState.SetupUndo(2, g_EdStage.m_nPitch, g_EdStage.m_nHeight);
    ::PushUndo(g_StageEditState, 1, g_EdStage);
    s_bTestPlayRunning = 0;
    Send(NOTICE{"end 1", NOTICE_GAME_ENDED, 1, 4, true, false});
    EXPECT_EQ(g_StageEditState.m_nUndoSteps, 1);
    EXPECT_EQ(s_bTestPlayRunning, 0);
}

// WM_USER 1 gives a new stage editor for the same stage: path, open flag and unsaved work stay.
TEST_F(MainFrameTest, RecreationKeepsTheStage)
{
    cStageEditState& state = g_StageEditState;
    state.m_strStagePath = ".\\data\\stg4\\A.stg4_420";
    state.m_bStageOpen = 1;
    state.m_bStageModified = 1;
    state.m_bPaletteModified = 1;
    state.m_nLayer = 2;
    for (int i = 0; i < 2; i++) {
        const HWND hBefore = Editor();
        SendMessageA(m_hFrame, WM_USER, 1, 0);
        Pump();
        ASSERT_NE(s_pStageEditor, nullptr);
        EXPECT_FALSE(IsWindow(hBefore));
        EXPECT_EQ(g_MainFrame.m_lpStageEditor, s_pStageEditor);
        EXPECT_EQ(TitleOf(Editor()), "テッサロイ4  .\\data\\stg4\\A.stg4_420");
        EXPECT_EQ(state.m_strStagePath, ".\\data\\stg4\\A.stg4_420");
        EXPECT_EQ(state.m_bStageOpen, 1);
        EXPECT_EQ(state.m_bStageModified, 1);
        EXPECT_EQ(state.m_bPaletteModified, 1);
        EXPECT_EQ(state.m_nLayer, 0);  // the tools start afresh
    }
    SendMessageA(m_hFrame, WM_USER, 0, 0);
    Pump();
    EXPECT_EQ(s_pStageEditor, nullptr);
    EXPECT_EQ(g_MainFrame.m_lpStageEditor, nullptr);
}

// Escape asks "終了しますか？"; after a Yes the stage editor's save prompt runs, whose Cancel keeps
// the Editor too.
TEST_F(MainFrameTest, EscapeAsksBeforeEnding)
{
    struct CASE {
        const char* lpName;
        int bModified;
        int nAnswers[2];  // the exit question, then the save question
        size_t nBoxes;
        bool bEnds;
    };
    const CASE cases[] = {
        {"no", 0, {BOX_ANSWER_NO, 0}, 1, false},
        {"yes, nothing to save", 0, {BOX_ANSWER_YES, 0}, 1, true},
        {"yes, then cancel", 1, {BOX_ANSWER_YES, BOX_ANSWER_CANCEL}, 2, false},
        {"yes, then no", 1, {BOX_ANSWER_YES, BOX_ANSWER_NO}, 2, true},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.lpName);
        if (!IsWindow(m_hFrame)) {
            TearDown();
            SetUp();
        }
        g_StageEditState.m_bStageOpen = 1;
        g_StageEditState.m_bStageModified = c.bModified;
        cHookRecorder hooks;
        hooks.answers.assign(c.nAnswers, c.nAnswers + 2);
        hooks.nBoxAnswer = BOX_ANSWER_CANCEL;
        g_hMainWnd = m_hFrame;
        PostMessageA(m_hFrame, WM_KEYDOWN, VK_ESCAPE, 0);
        Pump();
        ASSERT_EQ(hooks.boxes.size(), c.nBoxes);
        EXPECT_EQ(hooks.boxes[0].text, "終了しますか？\n");
        EXPECT_EQ(hooks.boxes[0].caption, "終了確認");
        if (c.nBoxes > 1) {
            EXPECT_EQ(hooks.boxes[1].text, "ステージが変更された可能性があります。\n保存しますか？");
            EXPECT_EQ(hooks.boxes[1].caption, "保存確認");
        }
        EXPECT_EQ(!IsWindow(m_hFrame), c.bEnds);
    }
}

// The stage editor's minimise hides the tool windows and minimises the frame; they stay so while
// the Editor is inactive, and an activation restores them.
TEST_F(MainFrameTest, MinimiseAndRestore)
{
    const LPARAM nOtherThread = 4242;
    SendMessageA(Editor(), WM_SYSCOMMAND, SC_MINIMIZE, 0);
    Pump();
    EXPECT_FALSE(IsWindowVisible(Editor()));
    EXPECT_TRUE(IsIconic(m_hFrame));
    EXPECT_EQ(s_pStageEditor->m_bMinimized, 1);
    SendMessageA(m_hFrame, WM_ACTIVATEAPP, 0, nOtherThread);
    Pump();
    EXPECT_FALSE(IsWindowVisible(Editor()));
    EXPECT_TRUE(IsIconic(m_hFrame));
    EXPECT_EQ(s_bAppActive, 0);
    SendMessageA(m_hFrame, WM_ACTIVATEAPP, 1, nOtherThread);
    Pump();
    EXPECT_TRUE(IsWindowVisible(Editor()));
    EXPECT_FALSE(IsIconic(m_hFrame));
    EXPECT_EQ(s_pStageEditor->m_bMinimized, 0);
    EXPECT_EQ(s_bRefocus, 1);
}

}  // namespace
