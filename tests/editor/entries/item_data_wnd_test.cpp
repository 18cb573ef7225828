// The item data window over a stage editor in the test's own process: the sound of page 2 played
// through the preview when it is chosen, page 2's working entry handed to page 1 so that OK
// applies both pages into the placed cell, and the lists' selection after a step.
#include "base/sound/mci_preview.h"
#include "base/ui/wnd_list.h"
#include "editor/entries/item_data_wnd.h"
#include "editor/entries/item_page1.h"
#include "editor/entries/item_page2.h"
#include "editor/shell/mci_sound.h"
#include "model/database/database.h"
#include "model/flow/command.h"
#include "model/flow/condition.h"
#include "model/editor/edit_config.h"
#include "model/editor/stage_edit_state.h"
#include "model/palette/prj_option.h"
#include "tests/editor/shell/editor_window_fixture.h"
#include "tests/support/mci_recorder.h"
#include "tests/support/test_support.h"

#include <commctrl.h>

#include <string>

namespace {

// Runs the item data window against global editor state: each test seeds the sounds, the stage and
// the palette, opens the window, acts on its controls by messages and reads the result back from
// g_EdStage once OK has closed it. The MCI entry point is swapped for a recorder, so a played
// sound is seen as a recorded MCI_OPEN. The window works through posted messages and timers, so
// each action is followed by a pump before its outcome is read.
class ItemDataWndTest : public cEditorWindowTest {
protected:
    void SetUp() override
    {
        cEditorWindowTest::SetUp();
        CreateDirectoryA("e_data", nullptr);
        g_EditConfig.SetDefault();
        g_EdPrjOption.SetDefault();
        g_EdDatabase.m_vSound.clear();
        // The row number in the sound combo is the index here: 0 is the unnamed entry, 1 is coin
        // and 2 is bell.
        for (const char* lpName : {"", "coin", "bell"}) {
            cEdSound s;
            s.m_strName = lpName;
            s.m_strPath = std::string("wave\\") + lpName + ".wav";
            g_EdDatabase.m_vSound.push_back(s);
        }
        g_StageEditState.m_bStageOpen = 1;
        m_nCell = g_EdStage.CellIndex(3, 4);
        cEdItem item;
        item.m_nGraphic = 2;
        item.m_strName = "コイン";
        g_EdStage.m_vItem[m_nCell] = item;
        // The recorder has to be in place before StartMciSound, so that whatever the sound code
        // sends from its start on is recorded and reaches no device.
        ResetMciRecorder();
        m_pfnSaved = g_pfnMciSendCommand;
        g_pfnMciSendCommand = RecordMci;
        ASSERT_TRUE(StartMciSound());
    }
    void TearDown() override
    {
        // The window is still open here only when a test stopped early at a failed ASSERT. It is
        // cancelled and pumped away before the sound and the editor beneath it are taken down.
        if (cItemDataWnd* lpWnd = g_StageEditState.m_lpItemDataWnd) {
            if (lpWnd->m_hSheetWnd) PropSheet_PressButton(lpWnd->m_hSheetWnd, PSBTN_CANCEL);
            PumpLikeTheEditor(150);
        }
        // Stopped while the recorder is still installed; restoring the saved pointer first would
        // let the stop reach the real MCI function.
        StopMciSound();
        g_pfnMciSendCommand = m_pfnSaved;
        g_EdDatabase.m_vSound.clear();
        cEditorWindowTest::TearDown();
        g_EditConfig.SetDefault();
    }
    // CB_SETCURSEL sends no CBN_SELCHANGE, so the notification a user's choice would cause is sent
    // by hand; without it the page would not learn of the new row.
    void Choose(HWND hPage, int nId, int nRow)
    {
        HWND hCombo = GetDlgItem(hPage, nId);
        SendMessageA(hCombo, CB_SETCURSEL, static_cast<WPARAM>(nRow), 0);
        SendMessageA(hPage, WM_COMMAND, MAKEWPARAM(nId, CBN_SELCHANGE), reinterpret_cast<LPARAM>(hCombo));
        PumpLikeTheEditor(50);
    }
    // Gives the element of the last recorded MCI_OPEN, or an empty string if there was none since
    // g_MciCalls was last cleared.
    std::string Opened() const
    {
        std::string opened;
        for (const MCICALL& call : g_MciCalls)
            if (call.nMsg == MCI_OPEN) opened = call.element;
        return opened;
    }

    int32_t m_nCell = 0;
    decltype(g_pfnMciSendCommand) m_pfnSaved = nullptr;
};

TEST_F(ItemDataWndTest, TheSoundChoicePlaysAndOkAppliesBothPages)
{
    OpenItemDataWnd(s_pStageEditor, &g_WndList, CHARA_EDIT_PLACED, m_nCell);
    PumpLikeTheEditor(150);
    cItemDataWnd* lpWnd = g_StageEditState.m_lpItemDataWnd;
    ASSERT_NE(lpWnd, nullptr);
    ASSERT_NE(lpWnd->m_hSheetWnd, nullptr);
    lpWnd->SetCurSel(ITEM_PAGE_2);
    PumpLikeTheEditor(80);
    HWND hPage2 = lpWnd->m_lpPage2->m_hWnd;
    ASSERT_NE(hPage2, nullptr);
    // Drops what opening the window and turning to page 2 may have recorded, so Opened() tells of
    // the next choice alone.
    g_MciCalls.clear();
    Choose(hPage2, IDC_ITEM_SOUND, 2);
    EXPECT_EQ(Opened(), "wave\\bell.wav");
    g_MciCalls.clear();
    // Entry 0 has the path "wave\.wav", so an empty result means that no open was sent at all, not
    // that an empty path was opened.
    Choose(hPage2, IDC_ITEM_SOUND, 0);
    EXPECT_EQ(Opened(), "") << "なし plays nothing";
    Choose(hPage2, IDC_ITEM_SOUND, 1);
    Choose(hPage2, IDC_ITEM_TAKE_MODE, 2);
    // OK is pressed with page 2 in front. The sound and take mode come from page 2, while the
    // name, set in SetUp, must come through unchanged.
    PropSheet_PressButton(lpWnd->m_hSheetWnd, PSBTN_OK);
    PumpLikeTheEditor(150);
    EXPECT_EQ(g_StageEditState.m_lpItemDataWnd, nullptr);
    const cEdItem& item = g_EdStage.m_vItem[m_nCell];
    EXPECT_EQ(item.m_nSound, 1);
    EXPECT_EQ(item.m_nTakeMode, 2);
    EXPECT_EQ(item.m_strName, "コイン");
    EXPECT_EQ(g_StageEditState.m_bStageModified, 1);
}


// Rows picked in one entry's list are not picked in the next: a step starts page 1's conditions and
// page 2's commands again at the first row alone, so 削除 there takes that row only.
TEST_F(ItemDataWndTest, AStepLeavesOnlyTheFirstRowPicked)
{
    const struct {
        const char* lpWhat;
        int32_t nPage;
        int nList;
        int nDelete;
    } kCases[] = {
        {"page 1's conditions", ITEM_PAGE_1, IDC_LOOK_CONDS, IDC_LOOK_COND_DELETE},
        {"page 2's commands", ITEM_PAGE_2, IDC_ITEM_CMDS, IDC_ITEM_CMD_DELETE},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.lpWhat);
        // Built anew for each case, because the OK of the case before has already shortened a list
        // of entry 2.
        g_EdStage.m_vPalItem.assign(3, cEdItem());
        for (cEdItem& item : g_EdStage.m_vPalItem) {
            item.m_nGraphic = 1;
            for (int32_t n = 0; n < 4; n++) {
                cEdCondition cond;
                cond.m_nKind = COND_STATE;
                // Values 0 to 3 tell the conditions apart, so the check at the end can see which
                // row went. The commands are alike, so for them only the count can be checked.
                cond.m_nValue = n;
                item.m_CondList.push_back(cond);
                item.m_CmdList.push_back(cEdCommand());
            }
        }
        OpenItemDataWnd(s_pStageEditor, &g_WndList, CHARA_EDIT_STAGE, 1);
        PumpLikeTheEditor(150);
        cItemDataWnd* lpWnd = g_StageEditState.m_lpItemDataWnd;
        ASSERT_NE(lpWnd, nullptr);
        lpWnd->SetCurSel(c.nPage);
        PumpLikeTheEditor(80);
        HWND hPage = c.nPage == ITEM_PAGE_1 ? lpWnd->m_lpPage1->m_hWnd : lpWnd->m_lpPage2->m_hWnd;
        HWND hList = GetDlgItem(hPage, c.nList);
        ASSERT_NE(hList, nullptr);
        // Row -1 addresses every row of a multiple-selection list box, so this clears the
        // selection before rows 2 and 3 are picked.
        SendMessageA(hList, LB_SETSEL, FALSE, -1);
        for (int nRow : {2, 3}) SendMessageA(hList, LB_SETSEL, TRUE, nRow);
        // LB_SETSEL does not notify the parent either, so the page is told of the new selection
        // here.
        SendMessageA(hPage, WM_COMMAND, MAKEWPARAM(c.nList, LBN_SELCHANGE), reinterpret_cast<LPARAM>(hList));
        PumpLikeTheEditor(20);
        ASSERT_EQ(SendMessageA(hList, LB_GETSELCOUNT, 0, 0), 2);
        SendDlgItemMessageA(hPage, IDC_ENTRY_NEXT, BM_CLICK, 0, 0);
        PumpLikeTheEditor(50);
        EXPECT_EQ(SendMessageA(hList, LB_GETSELCOUNT, 0, 0), 1);
        // The one selected row must be row 0; LB_GETSEL returns a value above zero for a selected
        // row.
        EXPECT_GT(SendMessageA(hList, LB_GETSEL, 0, 0), 0);
        SendDlgItemMessageA(hPage, c.nDelete, BM_CLICK, 0, 0);
        PumpLikeTheEditor(50);
        PropSheet_PressButton(lpWnd->m_hSheetWnd, PSBTN_OK);
        PumpLikeTheEditor(150);
        ASSERT_EQ(g_StageEditState.m_lpItemDataWnd, nullptr);
        const cEdItem& stepped = g_EdStage.m_vPalItem[2];
        const bool bConds = c.nPage == ITEM_PAGE_1;
        // Entry 1, where the two rows were picked, keeps its 4. Entry 2 goes from 4 to 3; had the
        // old selection survived the step, two rows would have gone and left 2.
        EXPECT_EQ(bConds ? g_EdStage.m_vPalItem[1].m_CondList.Count() : g_EdStage.m_vPalItem[1].m_CmdList.Count(), 4);
        ASSERT_EQ(bConds ? stepped.m_CondList.Count() : stepped.m_CmdList.Count(), 3);
        // With the first of the values 0, 1, 2, 3 deleted, rows 0 to 2 hold 1, 2, 3.
        if (bConds)
            for (int32_t n = 0; n < 3; n++) EXPECT_EQ(stepped.m_CondList[n].m_nValue, n + 1) << "condition " << n;
    }
}

}  // namespace
