// The stage options and edit options as the stage editor runs them over an open 40 x 20 stage with
// three undo steps armed and one taken, driven from a timer inside their modal loops (messages
// only): the undo count on OK against injected free memory (rebuilt, kept, refused with its box by
// the arming's own rule, told when the arming still falls short), the count saved with the stage,
// the wheel's bar, what Cancel and the close box leave, and the edit options that change nothing.
#include "base/ui/wnd_list.h"
#include "editor/settings/edit_option_dlg.h"
#include "editor/settings/stage_option_dlg.h"
#include "editor/shell/stage_editor_ids.h"
#include "editor/shell/stage_files.h"
#include "editor/shell/stage_undo.h"
#include "tests/editor/shell/editor_window_fixture.h"
#include "tests/editor/shell/modal_driver.h"
#include "tests/support/test_support.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

const char kPath[] = "data\\stg4\\A.stg4_420";
const char kNoMemory[] = "メモリ不足により、「元に戻せる回数」が変更できませんでした！";

// The machine as the tests see it: s_nPool bytes for the undo storage, of which the storage held
// now is in use (ClearUndo gives it back). From the second reading on (the first is the options'
// check when the undo is armed) s_nPoolLater stands when it is set: memory taken meanwhile.
uint64_t s_nPool = 0;
uint64_t s_nPoolLater = 0;
int s_nReadings = 0;
uint64_t InjectedFree()
{
    const uint64_t nPool = ++s_nReadings > 1 && s_nPoolLater ? s_nPoolLater : s_nPool;
    const uint64_t nHeld = UndoStorageBytes(g_StageEditState);
    return nPool > nHeld ? nPool - nHeld : 0;
}

// How a run of a dialog ends: a button, or the close box (WM_CLOSE).
enum { END_CLOSE_BOX = 0 };

HWND StageOptionWnd()
{
    const cStageOptionDlg* d = cStageOptionDlg::s_lpInstance;
    return d && d->m_bInitialized ? d->m_hWnd : nullptr;
}

HWND EditOptionWnd()
{
    const cEditOptionDlg* d = cEditOptionDlg::s_lpInstance;
    return d && d->m_bInitialized ? d->m_hWnd : nullptr;
}

void End(HWND h, int nButton)
{
    if (nButton == END_CLOSE_BOX)
        PostMessageA(h, WM_CLOSE, 0, 0);
    else
        SendMessageA(h, WM_COMMAND, MAKEWPARAM(nButton, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(h, nButton)));
}

std::vector<std::string> ComboRows(HWND hCombo)
{
    std::vector<std::string> v;
    const int n = static_cast<int>(SendMessageA(hCombo, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < n; i++) {
        char sz[100] = "";
        SendMessageA(hCombo, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(sz));
        v.emplace_back(sz);
    }
    return v;
}

// What a dialog showed while it ran.
struct SEEN {
    bool bRan = false;
    std::string title;
    bool bEditorEnabled = true;
    std::string count;  // the undo count's edit
    int nWheelRow = -1;
    std::vector<std::string> wheelRows;
    std::vector<int> ids;  // the dialog's child windows
};

class OptionDlgsTest : public cEditorWindowTest {
protected:
    void SetUp() override
    {
        cEditorWindowTest::SetUp();
        CreateDirectoryA("data\\stg4", nullptr);
        m_pfnOldFree = g_pfnFreeMemory;
        g_pfnFreeMemory = InjectedFree;
        g_StageEditState.m_bStageOpen = 1;
        g_StageEditState.m_strStagePath = kPath;
        ArmThreeStepsWithOneTaken();
    }

    void TearDown() override
    {
        cEditorWindowTest::TearDown();
        g_pfnFreeMemory = m_pfnOldFree;
        s_nWheelDirection = 0;
    }

    // The count 3 in the editor and the stage, one step in the history, the stage unmodified.
    void ArmThreeStepsWithOneTaken()
    {
        s_nPool = uint64_t(1) << 30;
        s_nPoolLater = 0;
        g_EdStage.m_nUndoCount = 3;
        ArmUndoForStage();
        s_pStageEditor->PushUndo(UNDO_BLOCK);
        ASSERT_EQ(g_StageEditState.m_nUndoSteps, 1);
        ASSERT_TRUE(UndoEnabled());
        g_StageEditState.m_bStageModified = 0;
        m_hooks.boxes.clear();
    }

    bool UndoEnabled() const
    {
        const UINT n = GetMenuState(GetMenu(Editor()), IDM_UNDO, MF_BYCOMMAND);
        return n != static_cast<UINT>(-1) && !(n & (MF_GRAYED | MF_DISABLED));
    }

    // Command nCommand with the dialog driven: what it shows taken, the count's text (null: left)
    // and the wheel's row (-1: left) set, then ended by nEnd.
    SEEN Run(int nCommand, std::function<HWND()> fnDialog, const char* lpCount, int nWheelRow, int nEnd)
    {
        SEEN seen;
        cModalDriver drv(fnDialog, {[&](HWND h) {
                                        seen.bRan = true;
                                        seen.title = WindowText(h);
                                        seen.bEditorEnabled = IsWindowEnabled(Editor()) != 0;
                                        seen.count = ItemText(h, IDC_STAGE_OPTION_UNDO);
                                        HWND hCombo = GetDlgItem(h, IDC_STAGE_OPTION_WHEEL);
                                        seen.nWheelRow = static_cast<int>(SendMessageA(hCombo, CB_GETCURSEL, 0, 0));
                                        seen.wheelRows = ComboRows(hCombo);
                                        for (HWND c = GetWindow(h, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
                                            seen.ids.push_back(GetDlgCtrlID(c));
                                        if (lpCount) SetDlgItemTextA(h, IDC_STAGE_OPTION_UNDO, lpCount);
                                        if (nWheelRow >= 0)
                                            SendMessageA(hCombo, CB_SETCURSEL, static_cast<WPARAM>(nWheelRow), 0);
                                    },
                                    [nEnd](HWND h) { End(h, nEnd); }});
        SendMessageA(Editor(), WM_COMMAND, static_cast<WPARAM>(nCommand), 0);
        PumpLikeTheEditor(50);
        EXPECT_FALSE(drv.TimedOut());
        return seen;
    }
    SEEN RunStageOptions(const char* lpCount, int nWheelRow, int nEnd)
    {
        return Run(IDM_STAGE_OPTIONS, StageOptionWnd, lpCount, nWheelRow, nEnd);
    }

    uint64_t (*m_pfnOldFree)() = nullptr;
    cHookRecorder m_hooks;
};

TEST_F(OptionDlgsTest, TheStageOptionsShowTheSettingsWhileTheOtherWindowsWait)
{
    s_nWheelDirection = 1;
    const SEEN seen = RunStageOptions(nullptr, -1, IDC_STAGE_OPTION_CANCEL);
    ASSERT_TRUE(seen.bRan);
    EXPECT_EQ(seen.title, "ステージオプション");
    EXPECT_EQ(seen.count, "3");
    EXPECT_EQ(seen.wheelRows, (std::vector<std::string>{"水平方向", "垂直方向"}));
    EXPECT_EQ(seen.nWheelRow, 1);
    EXPECT_FALSE(seen.bEditorEnabled) << "the registered windows are disabled while it runs";
    EXPECT_TRUE(IsWindowEnabled(Editor()));
    EXPECT_EQ(cStageOptionDlg::s_lpInstance, nullptr) << "deleted after it ran";
    EXPECT_EQ(g_lpStageOptionDlg, nullptr);
}

// The count is judged by the rule of the undo set-up (S + 2 S N bytes for N steps) on the memory
// it will find, so that a count that passes is armed whole and one that cannot be held is refused
// with the box, never lowered without a word.
TEST_F(OptionDlgsTest, OkChangesTheUndoCountOnlyWhenTheMemoryHoldsIt)
{
    const uint64_t S = UndoSnapshotSize(40, 20);
    const uint64_t nPlenty = uint64_t(1) << 30;
    struct CASE {
        const char* lpName;
        const char* lpCount;
        uint64_t nPool;       // the memory for the undo storage, the step taken holding its part
        uint64_t nPoolLater;  // and once the options have judged the count (0: the same)
        int32_t nWant;        // the count afterwards, in the editor and in the stage
        int32_t nWantSteps;   // the history afterwards
        const char* lpBox;
    } cases[] = {
        {"raised: the history is emptied", "5", nPlenty, 0, 5, 0, nullptr},
        {"unchanged: the history stays", "3", 0, 0, 3, 1, nullptr},
        {"zero turns undo off", "0", nPlenty, 0, 0, 0, nullptr},
        {"lowered", "2", nPlenty, 0, 2, 0, nullptr},
        {"raised to exactly the memory", "5", 11 * S, 0, 5, 0, nullptr},
        {"raised beyond the memory: refused, the history stays", "5", 11 * S - 1, 0, 3, 1, kNoMemory},
        // Room for the two added steps beside the three held, but not for the stage's own
        // snapshot that the arming also wants: it would have armed 4 steps.
        {"raised with room for the added steps alone: refused", "5", 10 * S, 0, 3, 1, kNoMemory},
        {"lowered within the memory of the three steps", "2", 6 * S, 0, 2, 0, nullptr},
        // Memory taken between the check and the arming: the arming holds (5 S - S) / 2 S = 2 steps,
        // and the author is told.
        {"raised, then the memory is gone", "5", 11 * S, 5 * S, 2, 0, kNoMemory},
        {"beyond 9: held at 9", "12", nPlenty, 0, 9, 0, nullptr},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.lpName);
        ArmThreeStepsWithOneTaken();
        ASSERT_GT(UndoStorageBytes(g_StageEditState), 0u) << "the step taken holds its layer";
        s_nPool = c.nPool;
        s_nPoolLater = c.nPoolLater;
        s_nReadings = 0;
        const SEEN seen = RunStageOptions(c.lpCount, -1, IDC_STAGE_OPTION_OK);
        s_nPoolLater = 0;
        ASSERT_TRUE(seen.bRan);
        EXPECT_EQ(s_nUndoLimit, c.nWant);
        EXPECT_EQ(g_EdStage.m_nUndoCount, c.nWant) << "the stage keeps the count the editor ends with";
        EXPECT_EQ(g_StageEditState.m_nUndoSteps, c.nWantSteps);
        EXPECT_EQ(UndoEnabled(), c.nWantSteps > 0) << "the undo command follows the history";
        EXPECT_EQ(g_StageEditState.m_bStageModified, 1) << "OK marks the stage modified, also unchanged";
        EXPECT_EQ(s_nWheelDirection, 0);
        if (c.lpBox) {
            ASSERT_EQ(m_hooks.boxes.size(), 1u);
            EXPECT_EQ(m_hooks.boxes[0].text, c.lpBox);
            EXPECT_EQ(m_hooks.boxes[0].caption, "エラー");
        } else {
            EXPECT_TRUE(m_hooks.boxes.empty()) << m_hooks.boxes[0].text;
        }
        // The count in force: a new step is kept only when it is above 0.
        s_pStageEditor->PushUndo(UNDO_BLOCK);
        EXPECT_EQ(g_StageEditState.m_nUndoSteps, std::min(c.nWantSteps + 1, c.nWant));
    }
}

TEST_F(OptionDlgsTest, CancelAndTheCloseBoxChangeNothing)
{
    for (int nEnd : {int(IDC_STAGE_OPTION_CANCEL), int(END_CLOSE_BOX)}) {
        SCOPED_TRACE(nEnd);
        ArmThreeStepsWithOneTaken();
        const SEEN seen = RunStageOptions("5", 1, nEnd);
        ASSERT_TRUE(seen.bRan);
        EXPECT_EQ(StageOptionWnd(), nullptr);
        EXPECT_EQ(s_nUndoLimit, 3);
        EXPECT_EQ(g_EdStage.m_nUndoCount, 3);
        EXPECT_EQ(g_StageEditState.m_nUndoSteps, 1);
        EXPECT_TRUE(UndoEnabled());
        EXPECT_EQ(s_nWheelDirection, 0);
        EXPECT_EQ(g_StageEditState.m_bStageModified, 0);
    }
}

TEST_F(OptionDlgsTest, VerticalWheelScrollsTheVerticalBarAtOnce)
{
    s_pStageEditor->m_lpHScroll->SetPos(5);
    s_pStageEditor->m_lpVScroll->SetPos(2);
    s_pStageEditor->m_nScrollX = 5;
    s_pStageEditor->m_nScrollY = 2;
    ASSERT_EQ(s_pStageEditor->m_lpVScroll->GetPos(), 2);
    ASSERT_TRUE(RunStageOptions(nullptr, 1, IDC_STAGE_OPTION_OK).bRan);
    EXPECT_EQ(s_nWheelDirection, 1);
    EXPECT_EQ(g_StageEditState.m_nUndoSteps, 1) << "the count is unchanged: the history stays";
    SendMessageA(Editor(), WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-120)), 0);
    EXPECT_EQ(s_pStageEditor->m_nScrollY, 3);
    EXPECT_EQ(s_pStageEditor->m_lpVScroll->GetPos(), 3);
    EXPECT_EQ(s_pStageEditor->m_nScrollX, 5);
    EXPECT_EQ(s_pStageEditor->m_lpHScroll->GetPos(), 5);
    // And back to the horizontal bar.
    ASSERT_TRUE(RunStageOptions(nullptr, 0, IDC_STAGE_OPTION_OK).bRan);
    EXPECT_EQ(s_nWheelDirection, 0);
    SendMessageA(Editor(), WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-120)), 0);
    EXPECT_EQ(s_pStageEditor->m_nScrollX, 6);
    EXPECT_EQ(s_pStageEditor->m_nScrollY, 3);
}

TEST_F(OptionDlgsTest, TheCountIsSavedWithTheStage)
{
    ASSERT_TRUE(RunStageOptions("5", -1, IDC_STAGE_OPTION_OK).bRan);
    SendMessageA(Editor(), WM_COMMAND, IDM_SAVE, 0);
    ASSERT_EQ(g_StageEditState.m_bStageModified, 0) << "saved";
    // Another count in force, then the stage read back as an open would.
    g_EdStage.SetDefault();
    s_nUndoLimit = 1;
    ASSERT_EQ(LoadStageFileHere(kPath), 1);
    EXPECT_EQ(g_EdStage.m_nUndoCount, 5);
    ArmUndoForStage();
    EXPECT_EQ(s_nUndoLimit, 5);
}

TEST_F(OptionDlgsTest, TheStageOptionsNeedAnOpenStage)
{
    g_StageEditState.m_bStageOpen = 0;
    const SEEN seen = RunStageOptions("5", -1, IDC_STAGE_OPTION_OK);
    EXPECT_FALSE(seen.bRan);
    EXPECT_EQ(s_nUndoLimit, 3);
}

TEST_F(OptionDlgsTest, TheEditOptionsHaveOnlyOkAndCancelAndChangeNothing)
{
    for (int nEnd : {int(IDC_EDIT_OPTION_OK), int(IDC_EDIT_OPTION_CANCEL), int(END_CLOSE_BOX)}) {
        SCOPED_TRACE(nEnd);
        ArmThreeStepsWithOneTaken();
        const SEEN seen = Run(IDM_EDIT_OPTIONS, EditOptionWnd, nullptr, -1, nEnd);
        ASSERT_TRUE(seen.bRan);
        EXPECT_EQ(seen.title, "エディットオプション");
        EXPECT_EQ(seen.ids, (std::vector<int>{IDC_EDIT_OPTION_OK, IDC_EDIT_OPTION_CANCEL}));
        EXPECT_FALSE(seen.bEditorEnabled);
        EXPECT_TRUE(IsWindowEnabled(Editor()));
        EXPECT_EQ(cEditOptionDlg::s_lpInstance, nullptr);
        EXPECT_EQ(s_nUndoLimit, 3);
        EXPECT_EQ(g_EdStage.m_nUndoCount, 3);
        EXPECT_EQ(g_StageEditState.m_nUndoSteps, 1);
        EXPECT_EQ(s_nWheelDirection, 0);
        EXPECT_EQ(g_StageEditState.m_bStageModified, 0);
        EXPECT_TRUE(m_hooks.boxes.empty());
    }
}

}  // namespace
