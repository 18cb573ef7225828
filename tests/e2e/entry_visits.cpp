/*
 * Opens the dialogs reachable from the data sheets of blocks, characters and items in the running
 * Editor, cancels them, and checks that the sheets' lists stay as they were. VisitBlockData,
 * VisitCharaData and VisitItemData first go through the tabs, then bring up the pages they need
 * and hand them to the visitors for graphics, conditions and commands. The condition and command
 * visitors follow one cycle: note the rows, open the chooser, press a kind's button, cancel its
 * dialog, compare the rows. The helpers stop on fatal assertions that end just the helper itself,
 * so callers ask HasFatalFailure before they go on. Cancelled dialogs are added up in one counter
 * shared by the visitors.
 */
#include "tests/e2e/entry_visits.h"

#include "editor/commands/cmd_picker_table.h"
#include "editor/entries/chara_page.h"
#include "editor/entries/chara_page1.h"
#include "editor/entries/cond_chooser_table.h"
#include "editor/entries/flow_page.h"
#include "editor/entries/item_page1.h"
#include "editor/entries/look_rules.h"
#include "model/flow/command_kinds.h"
#include "model/flow/condition.h"

#include <gtest/gtest.h>

namespace {

const char kChooserCaption[] = "条件";
const char kPickerCaption[] = "コマンド";
const char kKeyCondCaption[] = "キー条件";
const char kGraphicCaption[] = "グラフィック";
// Lives as long as the test process and is not reset here, so the count runs on across sheets and
// tests in the same process.
int s_nCancelled = 0;

// The captions of the condition kinds' dialogs (and the chooser's button texts), kinds 1 to 7.
std::string CondCaption(int nKind)
{
    // The empty string at index 0 lets a kind number index the table directly, so kind 7 gives
    // "距離条件". The index is not checked: nKind must lie within 0 to 7.
    static const char* const kCaptions[] = {"", "コモン変数条件", "ステージ変数条件", "キャラ変数条件",
                                            "ステータス条件", "ステータス条件2", "ステータス条件3", "距離条件"};
    return kCaptions[nKind];
}

// The caption of a command kind's dialog: the kind's name.
std::string CommandCaption(int nOwner, int nKind) { return FindCmdKind(nOwner, nKind)->lpName; }

// A page of the sheet selected and returned; null when it does not show.
HWND ShowPage(HWND hSheet, int nPage)
{
    // The null returned here goes straight into the visitors by some callers; their first
    // assertion on hPage turns it into a fatal failure before a control is looked up.
    if (!SelectSheetTab(hSheet, nPage)) {
        ADD_FAILURE() << "page " << nPage << " of \"" << WindowText(hSheet) << "\" does not show";
        return nullptr;
    }
    return SheetPage(hSheet, nPage);
}

// The rows of the list equal to the ones given, waited for (the Editor takes a cancelled element
// back after its dialog has gone).
void ExpectRows(HWND hList, const std::vector<std::string>& rows, const std::string& after)
{
    // The list is read again on each poll, so a row that is still there for a moment after its
    // dialog closed does not fail the test. The message reads the rows once more and shows the
    // state after the wait ran out.
    EXPECT_TRUE(WaitUntil([&] { return ListBoxRows(hList) == rows; }))
        << "the rows changed after " << after << ":\n"
        << ::testing::PrintToString(ListBoxRows(hList)) << "\nwere " << ::testing::PrintToString(rows);
}

// The chooser (or picker) opened by the insert button; null on failure.
HWND OpenChooser(cMenuWalk& walk, HWND hInsert, const char* lpCaption)
{
    // A null handle comes from GetDlgItem when the page lacks the button, so a missing and a
    // disabled button are reported alike.
    if (!hInsert || !IsWindowEnabled(hInsert)) {
        ADD_FAILURE() << "no enabled button that opens \"" << lpCaption << "\"";
        return nullptr;
    }
    if (!PostClick(hInsert)) return nullptr;
    return walk.Editor().WaitForWindow(lpCaption);
}

// A kind's button on the chooser pressed, its dialog awaited and cancelled, the chooser gone too.
void CancelKind(cMenuWalk& walk, HWND hChooser, int nButtonId, const std::string& caption)
{
    SCOPED_TRACE(caption);
    HWND hButton = GetDlgItem(hChooser, nButtonId);
    // The assertions here leave CancelKind alone, possibly with the chooser still open. The
    // visiting loops therefore test HasFatalFailure right after the call instead of opening
    // another chooser on top.
    ASSERT_NE(hButton, nullptr) << nButtonId;
    EXPECT_TRUE(IsWindowVisible(hButton)) << nButtonId;
    ASSERT_TRUE(IsWindowEnabled(hButton)) << nButtonId;
    ASSERT_TRUE(PostClick(hButton));
    HWND hKind = walk.Editor().WaitForWindow(caption);
    ASSERT_NE(hKind, nullptr);
    // Lets the dialog finish its start-up before the click on its cancel button arrives.
    WaitInputIdle(walk.Editor().Process());
    EXPECT_TRUE(CloseByButton(hKind, kDialogCancel)) << "\"" << caption << "\" stayed";
    EXPECT_TRUE(WaitGone(hChooser)) << "the chooser stayed after \"" << caption << "\"";
    // Reached after the two EXPECT checks even if they failed: the number tells how many dialogs
    // were opened and sent a cancel, not how many closed properly.
    s_nCancelled++;
}

// The graphic chooser of each "一覧" button that the page enables (the graphic's and the mark's),
// closed by its close box; the number beside the button stays.
void VisitGraphicLists(cMenuWalk& walk, HWND hPage)
{
    ASSERT_NE(hPage, nullptr);
    struct LIST {
        int nButton, nEdit;
    };
    for (const LIST& l : {LIST{IDC_LOOK_GRAPHIC_LIST, IDC_LOOK_GRAPHIC}, LIST{IDC_LOOK_MARK_LIST, IDC_LOOK_MARK}}) {
        HWND hButton = GetDlgItem(hPage, l.nButton);
        // A button that is missing, hidden or disabled is passed over without a failure, so the
        // same function serves pages that offer one list, both or neither.
        if (!hButton || !IsWindowVisible(hButton) || !IsWindowEnabled(hButton)) continue;
        const std::string value = ControlText(GetDlgItem(hPage, l.nEdit));
        // Unlike in CancelKind, the count rises only if the chooser has really gone, since
        // OpenAndClose returns false when it stayed.
        if (walk.OpenAndClose(hButton, kGraphicCaption, WALK_CLOSE_BOX)) s_nCancelled++;
        EXPECT_EQ(ControlText(GetDlgItem(hPage, l.nEdit)), value) << "after the chooser of " << l.nButton;
    }
}

}  // namespace

int CancelledKindDialogs() { return s_nCancelled; }

std::vector<std::string> ListBoxRows(HWND hList)
{
    std::vector<std::string> rows;
    // Count and texts are fetched by separate calls, so a list that changes in between can give a
    // mixed result. ExpectRows copes with that by reading again until the rows match.
    const int nCount = ListCount(hList);
    for (int i = 0; i < nCount; i++) rows.push_back(ListRowText(hList, i));
    return rows;
}

bool CloseByButton(HWND hDlg, int nButtonId)
{
    HWND hButton = GetDlgItem(hDlg, nButtonId);
    if (!hButton) {
        ADD_FAILURE() << "no button " << nButtonId << " in \"" << WindowText(hDlg) << "\"";
        return false;
    }
    // If the click could not be posted the result is false at once, without waiting for a window
    // that has no reason to close.
    return PostClick(hButton) && WaitGone(hDlg);
}

void VisitConditionKinds(cMenuWalk& walk, HWND hPage, int nInsertId, int nListId, bool bDistance)
{
    ASSERT_NE(hPage, nullptr);
    HWND hInsert = GetDlgItem(hPage, nInsertId);
    HWND hList = GetDlgItem(hPage, nListId);
    ASSERT_NE(hList, nullptr) << nListId;
    // Taken before the chooser is first opened; later comparisons in this function use this one
    // copy, so a row left behind by an early kind shows up at that kind.
    const std::vector<std::string> rows = ListBoxRows(hList);

    HWND hChooser = OpenChooser(walk, hInsert, kChooserCaption);
    ASSERT_NE(hChooser, nullptr);
    for (int k = COND_COMMON_VAR; k <= COND_DISTANCE; k++)
        EXPECT_EQ(ControlText(GetDlgItem(hChooser, CondChooserEntry(k).nButtonId)), CondCaption(k)) << k;
    // IsWindowEnabled promises just a nonzero value for true, so it is reduced to a bool before it
    // is compared with bDistance.
    EXPECT_EQ(IsWindowEnabled(GetDlgItem(hChooser, IDC_COND_CHOOSER_DISTANCE)) != FALSE, bDistance);
    EXPECT_TRUE(walk.Close(hChooser, WALK_CLOSE_BOX)) << "the chooser's close box";
    ExpectRows(hList, rows, "the chooser's close box");

    for (int k = COND_COMMON_VAR; k <= COND_DISTANCE; k++) {
        if (k == COND_DISTANCE && !bDistance) continue;
        // The chooser closes together with the kind's dialog, so it has to be opened anew for the
        // next kind. With bDistance false the loop opens it six times, otherwise seven.
        hChooser = OpenChooser(walk, hInsert, kChooserCaption);
        ASSERT_NE(hChooser, nullptr) << "before " << CondCaption(k);
        CancelKind(walk, hChooser, CondChooserEntry(k).nButtonId, CondCaption(k));
        if (::testing::Test::HasFatalFailure()) return;
        ExpectRows(hList, rows, "\"" + CondCaption(k) + "\" cancelled");
    }
}

void VisitCommandKinds(cMenuWalk& walk, HWND hPage, int nOwner, int nInsertId, int nListId)
{
    ASSERT_NE(hPage, nullptr);
    HWND hInsert = GetDlgItem(hPage, nInsertId);
    HWND hList = GetDlgItem(hPage, nListId);
    ASSERT_NE(hList, nullptr) << nListId;
    const std::vector<std::string> rows = ListBoxRows(hList);
    // Kinds are numbered from 1, so both loops below run to nKinds - 1 and index 0 is left out.
    const int nKinds = nOwner == CMD_OWNER_CHARA ? CHARA_CMD_KINDS : ITEM_CMD_KINDS;

    HWND hPicker = OpenChooser(walk, hInsert, kPickerCaption);
    ASSERT_NE(hPicker, nullptr);
    // The picker has the same buttons for both owners and hides those that do not apply: a button
    // is expected to be visible exactly when its kind is below nKinds.
    for (int k = 1; k < CMD_PICKER_ENTRIES; k++)
        EXPECT_EQ(IsWindowVisible(GetDlgItem(hPicker, CmdPickerButtonId(k))) != FALSE, k < nKinds) << "button of kind " << k;
    EXPECT_TRUE(walk.Close(hPicker, WALK_CLOSE_BOX)) << "the picker's close box";
    ExpectRows(hList, rows, "the picker's close box");

    for (int k = 1; k < nKinds; k++) {
        // The kind's name serves as dialog caption to wait for and as label in failure messages.
        const std::string caption = CommandCaption(nOwner, k);
        hPicker = OpenChooser(walk, hInsert, kPickerCaption);
        ASSERT_NE(hPicker, nullptr) << "before " << caption;
        CancelKind(walk, hPicker, CmdPickerButtonId(k), caption);
        if (::testing::Test::HasFatalFailure()) return;
        ExpectRows(hList, rows, "\"" + caption + "\" cancelled");
    }
}

void VisitBlockData(cMenuWalk& walk, HWND hSheet)
{
    VisitEveryTab(walk, hSheet);
    HWND hPage = ShowPage(hSheet, 0);
    VisitGraphicLists(walk, hPage);
    // The block layer: no distance condition among the appearance conditions.
    VisitConditionKinds(walk, hPage, IDC_LOOK_COND_INSERT, IDC_LOOK_CONDS, IsDistanceCondAllowed(0, 0));
}

void VisitCharaData(cMenuWalk& walk, HWND hSheet)
{
    VisitEveryTab(walk, hSheet);
    VisitConditionKinds(walk, ShowPage(hSheet, CHARA_PAGE_1), IDC_CHARA_COND_INSERT, IDC_CHARA_CONDS,
                        IsDistanceCondAllowed(0, 1));
    // A fatal failure in the condition visit may leave a dialog open over the sheet, and changing
    // pages beneath it would only produce further, misleading failures.
    if (::testing::Test::HasFatalFailure()) return;
    VisitGraphicLists(walk, ShowPage(hSheet, CHARA_PAGE_2));
    HWND hFlows = ShowPage(hSheet, CHARA_PAGE_FLOWS);
    ASSERT_NE(hFlows, nullptr);
    VisitConditionKinds(walk, hFlows, IDC_FLOW_COND_INSERT, IDC_FLOW_COND_LIST, IsDistanceCondAllowed(1, 1));
    if (::testing::Test::HasFatalFailure()) return;

    HWND hKeys = GetDlgItem(hFlows, IDC_FLOW_KEY_LIST);
    // The key list is noted separately because the condition visit above compared a different list
    // of the same page.
    const std::vector<std::string> keys = ListBoxRows(hKeys);
    // The key button leads directly to its dialog with no chooser between, so OpenChooser is used
    // just for its click and its wait for the caption.
    HWND hKeyDlg = OpenChooser(walk, GetDlgItem(hFlows, IDC_FLOW_KEY_INSERT), kKeyCondCaption);
    ASSERT_NE(hKeyDlg, nullptr);
    WaitInputIdle(walk.Editor().Process());
    EXPECT_TRUE(CloseByButton(hKeyDlg, kDialogCancel)) << "\"" << kKeyCondCaption << "\" stayed";
    s_nCancelled++;
    ExpectRows(hKeys, keys, "\"キー条件\" cancelled");

    VisitCommandKinds(walk, hFlows, CMD_OWNER_CHARA, IDC_FLOW_CMD_INSERT, IDC_FLOW_CMD_LIST);
}

void VisitItemData(cMenuWalk& walk, HWND hSheet)
{
    VisitEveryTab(walk, hSheet);
    HWND hPage = ShowPage(hSheet, ITEM_PAGE_1);
    VisitGraphicLists(walk, hPage);
    VisitConditionKinds(walk, hPage, IDC_LOOK_COND_INSERT, IDC_LOOK_CONDS, IsDistanceCondAllowed(0, 2));
    if (::testing::Test::HasFatalFailure()) return;
    // Commands sit on another page than the graphics and conditions, so that page is selected
    // before its controls are looked up.
    VisitCommandKinds(walk, ShowPage(hSheet, ITEM_PAGE_2), CMD_OWNER_ITEM, IDC_ITEM_CMD_INSERT, IDC_ITEM_CMDS);
}
