// The character data window over a stage editor in the test's own process, opened as the stage
// editor and the palette windows open it: the sheet and its tabs, the source combo and stepping by
// open-from mode, Apply by mode (the placed cell with an undo step, the stage and common palettes
// with the entries that inherit from them), Cancel, the remembered page, and page 1's rules.
#include "tests/editor/entries/chara_data_wnd_fixture.h"

#include "base/helpers.h"
#include "base/ui/wnd_list.h"
#include "editor/entries/chara_data_wnd.h"
#include "editor/entries/chara_page1.h"
#include "editor/entries/cond_dlg.h"
#include "editor/entries/cond_kind_classes.h"
#include "editor/entries/cond_var_dlgs.h"
#include "tests/editor/shell/modal_driver.h"
#include "editor/entries/entry_rules.h"
#include "editor/entries/flow_page.h"
#include "editor/shell/stage_undo.h"
#include "model/editor/edit_config.h"
#include "model/palette/palette.h"
#include "model/palette/prj_option.h"
#include "tests/editor/shell/core/palette_lists.h"
#include "tests/editor/shell/editor_window_fixture.h"
#include "tests/support/process_support.h"
#include "tests/support/test_support.h"

#include <commctrl.h>

#include <string>
#include <vector>

namespace {

// Drives the character data window through its real controls and checks both what the controls
// show and what ends up in the global stage and common palette. A test opens the window with a
// mode and an index, edits through the page controls, and presses a button of the sheet. The edits
// stay in the window's own working data until OK or Apply writes them out, while Cancel drops what
// was not applied. g_EdStage, g_EdCommonPalette and g_StageEditState are shared by the window and
// the tests, so expected changes there are read after the button. A null m_lpCharaDataWnd is the
// sign that the window has closed.
TEST_F(CharaDataWndTest, APlacedCharacterAppliesIntoItsCellWithAnUndoStep)
{
    Open(CHARA_EDIT_PLACED, m_nCell);
    EXPECT_EQ(TitleOf(Sheet()), "キャラデータ");
    HWND hTab = PropSheet_GetTabControl(Sheet());
    ASSERT_EQ(TabCtrl_GetItemCount(hTab), 4);
    for (int i = 0; i < 4; i++) {
        char sz[16] = "";
        TCITEMA item = {};
        item.mask = TCIF_TEXT;
        item.pszText = sz;
        item.cchTextMax = sizeof sz;
        SendMessageA(hTab, TCM_GETITEMA, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item));
        EXPECT_EQ(std::string(sz), std::to_string(i + 1));
    }
    EXPECT_EQ(ComboRows(Page1(), IDC_CHARA_SOURCE),
              (std::vector<std::string>{"継承しない", "コモンパレット", "ステージパレット"}));
    EXPECT_FALSE(Enabled(Page1(), IDC_CHARA_CONTROL));
    EXPECT_FALSE(Enabled(Page1(), IDC_CHARA_INHERIT_FIRST + 1));
    EXPECT_FALSE(IsWindowEnabled(Editor())) << "the other windows wait";
    for (int32_t nPage = 0; nPage < CHARA_PAGE_COUNT; nPage++) {
        Select(nPage);
        for (int nId : {IDC_ENTRY_PREV, IDC_ENTRY_NEXT, IDC_ENTRY_NUMBER})
            EXPECT_FALSE(Shown(PageWnd(nPage), nId)) << "page " << nPage << " control " << nId;
    }
    Select(CHARA_PAGE_1);
    EXPECT_EQ(Text(Page1(), IDC_CHARA_NAME), "敵");
    SetName("ボス");
    Press(PSBTN_OK);
    EXPECT_EQ(g_StageEditState.m_lpCharaDataWnd, nullptr);
    EXPECT_EQ(g_EdStage.m_vChara[m_nCell].m_strName, "ボス");
    EXPECT_EQ(g_StageEditState.m_bStageModified, 1);
    EXPECT_TRUE(IsWindowEnabled(Editor()));
    ASSERT_EQ(g_StageEditState.m_nUndoSteps, 1);
    s_pStageEditor->OnCommand(40011, 0);  // undo
    EXPECT_EQ(g_EdStage.m_vChara[m_nCell].m_strName, "敵");
}

// A stage palette entry is edited in a copy of the palette, so several entries can be changed in
// one session. The test renames entries 1 and 2, passing entry 4 on the way, and one OK writes
// both names.
TEST_F(CharaDataWndTest, StagePaletteEntriesStepAndApplyTogether)
{
    Open(CHARA_EDIT_STAGE, 1);
    EXPECT_EQ(Text(Page1(), IDC_ENTRY_NUMBER), "No.1");
    // The list of sources shrinks with the mode: a placed character gets three rows, a stage entry
    // loses "ステージパレット", and a common entry keeps "継承しない" alone. Inheritance thus runs one way,
    // from the common palette to the stage's entries and placed characters.
    EXPECT_EQ(ComboRows(Page1(), IDC_CHARA_SOURCE), (std::vector<std::string>{"継承しない", "コモンパレット"}));
    SetName("一");
    // Entry 0 is left out of the stepping. With five entries, stepping back from 1 would give 0
    // and wraps to 4, and stepping on from 4 would give 5 and wraps to 1.
    Click(Page1(), IDC_ENTRY_PREV);
    EXPECT_EQ(Text(Page1(), IDC_ENTRY_NUMBER), "No.4");
    EXPECT_EQ(Text(Page1(), IDC_CHARA_NAME), "s4");
    Click(Page1(), IDC_ENTRY_NEXT);
    EXPECT_EQ(Text(Page1(), IDC_ENTRY_NUMBER), "No.1");
    EXPECT_EQ(Text(Page1(), IDC_CHARA_NAME), "一") << "the step kept the edit in the palette copy";
    Click(Page1(), IDC_ENTRY_NEXT);
    SetName("二");
    EXPECT_EQ(g_EdStage.m_vPalChara[1].m_strName, "s1") << "nothing reaches the palette before Apply";
    Press(PSBTN_OK);
    // s0 is out of reach of the steps, and s4 was shown but not edited, so it comes back
    // unchanged. "一" was stored by the step away from entry 1, while "二" was still in the page
    // when OK was pressed.
    EXPECT_EQ(EntryNames(g_EdStage.m_vPalChara), "s0 一 二 s3 s4");
    EXPECT_EQ(g_StageEditState.m_bStageModified, 1);
}

// Rows picked in one entry's conditions are not picked in the next: a step starts the list again at
// its first row alone, so 削除 there takes that row only.
TEST_F(CharaDataWndTest, AStepLeavesOnlyTheFirstConditionPicked)
{
    // Both entries get four conditions with the values 0 to 3. The lists are equally long, so rows
    // 2 and 3 would still exist after the step if their selection were carried over, and the
    // values tell afterwards which row was deleted.
    for (int32_t nEntry : {1, 2}) {
        g_EdStage.m_vPalChara[nEntry].m_CondList.clear();
        for (int32_t n = 0; n < 4; n++) {
            cEdCondition cond;
            cond.m_nKind = COND_STATE;
            cond.m_nValue = n;
            g_EdStage.m_vPalChara[nEntry].m_CondList.push_back(cond);
        }
    }
    Open(CHARA_EDIT_STAGE, 1);
    HWND hList = GetDlgItem(Page1(), IDC_CHARA_CONDS);
    // Row -1 addresses the whole list, so this clears the selection before rows 2 and 3 are
    // picked.
    SendMessageA(hList, LB_SETSEL, FALSE, -1);
    for (int nRow : {2, 3}) SendMessageA(hList, LB_SETSEL, TRUE, nRow);
    // A list box does not notify its parent when LB_SETSEL changes the selection. The test sends
    // LBN_SELCHANGE itself so that the page learns of the picked rows as it would from a click.
    SendMessageA(Page1(), WM_COMMAND, MAKEWPARAM(IDC_CHARA_CONDS, LBN_SELCHANGE), reinterpret_cast<LPARAM>(hList));
    PumpLikeTheEditor(20);
    ASSERT_EQ(SendMessageA(hList, LB_GETSELCOUNT, 0, 0), 2);
    Click(Page1(), IDC_ENTRY_NEXT);
    EXPECT_EQ(Text(Page1(), IDC_ENTRY_NUMBER), "No.2");
    EXPECT_EQ(SendMessageA(hList, LB_GETSELCOUNT, 0, 0), 1);
    // LB_GETSEL gives a positive value for a selected row, 0 for an unselected one and LB_ERR (-1)
    // on failure, so the check for more than 0 rules out both of the others.
    EXPECT_GT(SendMessageA(hList, LB_GETSEL, 0, 0), 0);
    Click(Page1(), IDC_CHARA_COND_DELETE);
    Press(PSBTN_OK);
    ASSERT_EQ(g_StageEditState.m_lpCharaDataWnd, nullptr);
    EXPECT_EQ(g_EdStage.m_vPalChara[1].m_CondList.Count(), 4);
    const cEdCondList& conds = g_EdStage.m_vPalChara[2].m_CondList;
    ASSERT_EQ(conds.Count(), 3);
    // Only row 0, with value 0, was deleted, so the values 1, 2, 3 move up to the rows 0, 1, 2.
    // Had rows 2 and 3 still been picked, the count would not be 3.
    for (int32_t n = 0; n < 3; n++) EXPECT_EQ(conds[n].m_nValue, n + 1) << "condition " << n;
}

TEST_F(CharaDataWndTest, CommonPaletteCancelDropsEveryStepAndOkReachesTheHeirs)
{
    // Cancel runs first and OK second, so the names read after the loop show the state that OK
    // left. The window must be closed before the next pass opens it again, hence the ASSERT at the
    // end of the pass.
    for (int nButton : {PSBTN_CANCEL, PSBTN_OK}) {
        SCOPED_TRACE(nButton == PSBTN_OK ? "OK" : "Cancel");
        Open(CHARA_EDIT_COMMON, 1);
        EXPECT_EQ(ComboRows(Page1(), IDC_CHARA_SOURCE), (std::vector<std::string>{"継承しない"}));
        // With "継承しない" as the only row there is nothing to choose, and without a source there is
        // no parent either, so both combos are locked.
        EXPECT_FALSE(Enabled(Page1(), IDC_CHARA_SOURCE));
        EXPECT_FALSE(Enabled(Page1(), IDC_CHARA_PARENT));
        SetName("いち");
        Click(Page1(), IDC_ENTRY_NEXT);
        SetName("に");
        Press(nButton);
        ASSERT_EQ(g_StageEditState.m_lpCharaDataWnd, nullptr);
    }
    EXPECT_EQ(EntryNames(g_EdCommonPalette.m_vChara), "c0 いち に c3");
    EXPECT_EQ(g_StageEditState.m_bPaletteModified, 1);
    // The heir's cell is not edited here. Its name comes from common entry 2, which was renamed
    // after the step from entry 1, so it shows "に" and not "いち".
    EXPECT_EQ(g_EdStage.m_vChara[m_nHeirCell].m_strName, "に") << "the placed heir of entry 2 follows";
}

TEST_F(CharaDataWndTest, TheWindowOpensOnThePageItWasLeftOn)
{
    Open(CHARA_EDIT_STAGE, 2);
    Select(CHARA_PAGE_3);
    Press(PSBTN_CANCEL);
    // The page is remembered on Cancel too, because it belongs to the editor's configuration and
    // not to the edited entry. The second Open takes it from there.
    EXPECT_EQ(g_EditConfig.m_nCharaPage, CHARA_PAGE_3);
    Open(CHARA_EDIT_STAGE, 2);
    EXPECT_EQ(m_lpWnd->GetCurSel(), CHARA_PAGE_3);
}

TEST_F(CharaDataWndTest, PageOneLocksByControlAndInheritance)
{
    // The source and the parent are set on the stage palette before Open, since the window works
    // on a copy taken when it opens.
    g_EdStage.m_vPalChara[3].m_nInheritSrc = INHERIT_COMMON;
    g_EdStage.m_vPalChara[3].m_nParent = 1;
    Open(CHARA_EDIT_STAGE, 3);
    // the player: no appearance conditions and no clones
    Choose(Page1(), IDC_CHARA_CONTROL, 0);
    for (int nId : {1044, 1041, 1042, 1043, 1255, 1051, 1259}) EXPECT_FALSE(Enabled(Page1(), nId)) << nId;
    Choose(Page1(), IDC_CHARA_CONTROL, 1);
    for (int nId : {1044, 1041, 1042, 1043, 1255, 1051, 1259}) EXPECT_TRUE(Enabled(Page1(), nId)) << nId;

    // the parent names start at entry 1
    std::vector<std::string> parents = ComboRows(Page1(), IDC_CHARA_PARENT);
    ASSERT_FALSE(parents.empty());
    // Entry 0 is not offered as a parent, so a row is one less than the parent's number: row 0 is
    // parent 1, shown as three digits and the name.
    EXPECT_EQ(parents[0], "001 c1");
    Choose(Page1(), IDC_CHARA_PARENT, 0);
    // inheriting the name: the parent's name shown, the edit locked; unchecked, the text stays
    Click(Page1(), IDC_CHARA_INHERIT_FIRST);
    EXPECT_EQ(Text(Page1(), IDC_CHARA_NAME), "c1");
    EXPECT_FALSE(Enabled(Page1(), IDC_CHARA_NAME));
    Click(Page1(), IDC_CHARA_INHERIT_FIRST);
    EXPECT_EQ(Text(Page1(), IDC_CHARA_NAME), "c1");
    EXPECT_TRUE(Enabled(Page1(), IDC_CHARA_NAME));

    // no source: every flag cleared, the flow page's inherit box disabled
    Click(Page1(), IDC_CHARA_INHERIT_FIRST + 2);
    // Row 0 is "継承しない". The box clicked just before leaves one flag set, so the loop over the
    // saved flags checks that this choice really clears something.
    Choose(Page1(), IDC_CHARA_SOURCE, 0);
    EXPECT_FALSE(Enabled(Page1(), IDC_CHARA_PARENT));
    Select(CHARA_PAGE_FLOWS);
    EXPECT_FALSE(Enabled(PageWnd(CHARA_PAGE_FLOWS), 1024));
    Press(PSBTN_OK);
    const cEdChara& saved = g_EdStage.m_vPalChara[3];
    EXPECT_EQ(saved.m_nInheritSrc, INHERIT_NONE);
    // The number of flags is checked before the loop, since a loop over an empty list would pass
    // without checking anything.
    ASSERT_EQ(saved.m_bbInherit.Count(), cEdChara::INHERIT_GROUPS);
    for (uint8_t nFlag : saved.m_bbInherit) EXPECT_EQ(nFlag, 0);
    // Inheriting copied the parent's name into the entry, so it stays "c1" after the source is
    // gone.
    EXPECT_EQ(saved.m_strName, "c1");
}

TEST_F(CharaDataWndTest, ApplyOnTheFlowPageKeepsTheWindowOpen)
{
    Open(CHARA_EDIT_STAGE, 2);
    Select(CHARA_PAGE_FLOWS);
    HWND hFlows = PageWnd(CHARA_PAGE_FLOWS);
    // An opened entry has at least one flow, so the count of two after Apply consists of that flow
    // and the inserted one.
    Click(hFlows, 1066);  // insert a flow
    Press(PSBTN_APPLYNOW);
    ASSERT_NE(g_StageEditState.m_lpCharaDataWnd, nullptr) << "Apply leaves the window open";
    EXPECT_EQ(g_EdStage.m_vPalChara[2].m_FlowList.Count(), 2);
    Press(PSBTN_CANCEL);
    EXPECT_EQ(g_EdStage.m_vPalChara[2].m_FlowList.Count(), 2) << "Cancel takes back nothing applied";
}

}  // namespace

// Page 1's 挿入 opens the chooser on a new appearance condition: "距離条件" only while the character
// layer is current; the kind dialog opens beside the list with "自分" as subject row 0, and OK
// keeps the new condition in the working entry and the list.
TEST_F(CharaDataWndTest, PageOneConditionsGoThroughTheChooser)
{
    RegisterCondKindClasses();
    Open(CHARA_EDIT_PLACED, m_nCell);
    Select(CHARA_PAGE_1);
    HWND hList = GetDlgItem(Page1(), IDC_CHARA_CONDS);
    const int nRowsBefore = static_cast<int>(SendMessageA(hList, LB_GETCOUNT, 0, 0));
    // Gives null until the chooser exists and has finished its initialization, so that the
    // driver's steps do not act on a half-built dialog.
    auto fnChooser = []() {
        const cCondDlg* d = cCondDlg::s_lpInstance;
        return d && d->m_bInitialized ? d->m_hWnd : HWND(nullptr);
    };
    // The chooser is modal, so this call returns only after it has closed. The driver that
    // operates it has to be set up before the call.
    auto fnInsert = [this]() {
        SendMessageA(Page1(), WM_COMMAND, MAKEWPARAM(IDC_CHARA_COND_INSERT, BN_CLICKED),
                     reinterpret_cast<LPARAM>(GetDlgItem(Page1(), IDC_CHARA_COND_INSERT)));
    };
    // The block layer: no distance condition; the close box takes the row back.
    g_StageEditState.m_nLayer = 0;
    // Starts as the opposite of the expected result, so the check after the first chooser fails if
    // the step never ran. The second pass gains the same from the false left by the first.
    bool bDistance = true;
    {
        cModalDriver drv(fnChooser, {[&](HWND h) {
                             bDistance = IsWindowEnabled(GetDlgItem(h, IDC_COND_CHOOSER_DISTANCE)) != 0;
                             // The close is posted, not sent, so the step has returned before the
                             // dialog starts to go away.
                             PostMessageA(h, WM_CLOSE, 0, 0);
                         }});
        fnInsert();
        EXPECT_FALSE(drv.TimedOut());
    }
    EXPECT_FALSE(bDistance);
    EXPECT_EQ(static_cast<int>(SendMessageA(hList, LB_GETCOUNT, 0, 0)), nRowsBefore);
    // The character layer: enabled; a state condition confirmed.
    g_StageEditState.m_nLayer = 1;
    std::string strSubject;
    HWND hKindOwner = nullptr;
    {
        cModalDriver drv(fnChooser, {[&](HWND h) {
                                         bDistance = IsWindowEnabled(GetDlgItem(h, IDC_COND_CHOOSER_DISTANCE)) != 0;
                                         PostMessageA(h, WM_COMMAND, MAKEWPARAM(1272, BN_CLICKED), 0);
                                     },
                                     [&](HWND) {
                                         // The step is given the chooser's window but works on the
                                         // kind dialog, reached through the chooser's instance. An
                                         // ASSERT inside a lambda leaves only the lambda, so the
                                         // checks after the driver still run.
                                         const cCondKindDlg* d = cCondDlg::s_lpInstance->m_lpKindDlg;
                                         ASSERT_NE(d, nullptr);
                                         ASSERT_NE(d->m_hWnd, nullptr);
                                         strSubject = Text(d->m_hWnd, IDC_COND_SUBJECT);
                                         hKindOwner = d->m_hOwnerCtrl;
                                         PostMessageA(d->m_hWnd, WM_COMMAND, MAKEWPARAM(IDC_COND_KIND_OK, BN_CLICKED), 0);
                                     }});
        fnInsert();
        EXPECT_FALSE(drv.TimedOut());
    }
    EXPECT_TRUE(bDistance);
    EXPECT_EQ(strSubject, "自分");
    EXPECT_EQ(hKindOwner, hList) << "placed beside page 1's condition list";
    EXPECT_EQ(static_cast<int>(SendMessageA(hList, LB_GETCOUNT, 0, 0)), nRowsBefore + 1);
    // Nothing has been applied yet. The condition is looked for in page 1's own working entry,
    // which has to agree with the added row in the list.
    const cEdCondList& conds = m_lpWnd->m_lpPage1->m_Entry.m_CondList;
    ASSERT_EQ(conds.Count(), 1);
    EXPECT_EQ(conds[0].m_nKind, COND_STATE);
}
