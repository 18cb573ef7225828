// The condition chooser and the kind dialogs of the variable, state and distance kinds, opened
// from the condition list of the flow-change command's flow page (the modal flow dialog) and
// driven from a timer inside the modal loops (messages only, no real input): what the chooser
// shows and writes, the kind dialog that an existing condition opens at once, the new-condition
// defaults, the value ranges and the variable renames with their files.
#include "base/ui/hook.h"
#include "base/ui/wnd_list.h"
#include "editor/entries/cond_dlg.h"
#include "editor/entries/cond_kind_classes.h"
#include "editor/entries/cond_var_dlgs.h"
#include "editor/entries/flow_page.h"
#include "editor/shell/input_dlg_ids.h"
#include "editor/shell/input_string_dlg.h"
#include "model/database/gval_info.h"
#include "model/editor/stage_edit_state.h"
#include "model/record/record_list.h"
#include "model/stage/stage.h"
#include "tests/base/ui/ui_test_support.h"
#include "tests/editor/entries/cond_dlg_fixture.h"
#include "tests/editor/shell/modal_driver.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <commctrl.h>
#include <windows.h>

#include <string>
#include <vector>

namespace {

// The buffer starts empty, so a window without a title gives "", and a title longer than 127 bytes
// is cut.
std::string Caption(HWND hWnd)
{
    char sz[128] = "";
    GetWindowTextA(hWnd, sz, sizeof sz);
    return sz;
}

// Copies the texts of the page's condition list so that a test can compare the rows before and
// after a dialog. LB_GETTEXT is given no buffer size, so a row has to fit in 512 bytes with its
// terminator. An LB_ERR count is -1 and gives no rows.
std::vector<std::string> CondRows(HWND hPage)
{
    std::vector<std::string> rows;
    const int nCount = static_cast<int>(SendDlgItemMessageA(hPage, IDC_FLOW_COND_LIST, LB_GETCOUNT, 0, 0));
    for (int i = 0; i < nCount; i++) {
        char sz[512] = "";
        SendDlgItemMessageA(hPage, IDC_FLOW_COND_LIST, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(sz));
        rows.emplace_back(sz);
    }
    return rows;
}

// Sets only the four operands these tests vary; the others, such as m_nLeftItem, keep what the
// constructor of cEdCondition gives them.
cEdCondition Cond(int8_t nKind, int32_t nValue, int16_t nVar, int8_t nCompare)
{
    cEdCondition cond;
    cond.m_nKind = nKind;
    cond.m_nValue = nValue;
    cond.m_nVar = nVar;
    cond.m_nCompare = nCompare;
    return cond;
}

using CondDlgTest = cCondDlgFixture;

}  // namespace

// 挿入 opens the chooser on the new condition: the seven kind names, "距離条件" enabled in a flow
// whatever the layer; its close box takes the new row back.
TEST_F(CondDlgTest, InsertShowsTheKindsAndTheCloseBoxRemovesTheRow)
{
    // The steps run inside the modal loop and mostly collect values here, which are checked once
    // Run has returned. An ASSERT inside a step leaves only that step's lambda, not the test.
    std::vector<std::string> texts;
    std::vector<std::string> rowsBefore, rowsAfter;
    std::string strCaption;
    // Both flags start as the opposite of what is expected, so a step that never ran cannot pass.
    bool bDistance = false, bKindDlg = true;
    const INT_PTR nResult = Run({Cond(COND_DISTANCE, 5, 0, 0)},
                                {[&](HWND h) {
                                     rowsBefore = CondRows(h);
                                     Post(h, IDC_FLOW_COND_INSERT);
                                 },
                                 [&](HWND) {
                                     HWND hChooser = Chooser();
                                     ASSERT_NE(hChooser, nullptr);
                                     strCaption = Caption(hChooser);
                                     // 1267 to 1273 are the buttons of kinds 1 to 7 in that order,
                                     // so the texts line up with the expected list below.
                                     for (int nId = 1267; nId <= 1273; nId++) texts.push_back(ItemText(hChooser, nId));
                                     // Run sets layer 2, on which this kind would be refused
                                     // outside a flow; the button is enabled here because of the
                                     // flow.
                                     bDistance = Enabled(hChooser, IDC_COND_CHOOSER_DISTANCE);
                                     // Asks for the object and not for KindDlg(), which is also
                                     // null while a dialog exists but is not yet initialized.
                                     bKindDlg = KindDlgObject() != nullptr;
                                     // Posted, not sent, so the chooser closes from its own
                                     // message loop after this step has returned.
                                     PostMessageA(hChooser, WM_CLOSE, 0, 0);
                                 },
                                 [&](HWND h) { rowsAfter = CondRows(h); },
                                 [](HWND h) { Post(h, IDC_FLOW_OK); }});
    EXPECT_EQ(nResult, IDOK);
    EXPECT_EQ(strCaption, "条件");
    EXPECT_EQ(texts, (std::vector<std::string>{"コモン変数条件", "ステージ変数条件", "キャラ変数条件", "ステータス条件",
                                               "ステータス条件2", "ステータス条件3", "距離条件"}));
    EXPECT_TRUE(bDistance);
    EXPECT_FALSE(bKindDlg);
    EXPECT_EQ(rowsAfter, rowsBefore);
    // The condition left must be the original one, which shows that the close box removed the
    // inserted row and not its neighbour.
    ASSERT_EQ(Conds().Count(), 1);
    EXPECT_EQ(Conds()[0].m_nKind, COND_DISTANCE);
}

// An existing condition opens its kind dialog before the chooser shows; Cancel leaves its
// operands and its row as they were, whatever was typed.
TEST_F(CondDlgTest, ExistingConditionOpensItsKindDialogAndCancelKeepsIt)
{
    const cEdCondition before = Cond(COND_DISTANCE, 20, 0, 1);
    std::vector<std::string> rowsBefore, rowsAfter;
    std::string strCaption, strShown;
    // bChooserVisible starts true and bBesideList false, so both checks fail if the second step
    // does not get as far as setting them.
    bool bChooserVisible = true, bBesideList = false;
    HWND hPage = nullptr;
    const INT_PTR nResult = Run({before},
                                {[&](HWND h) {
                                     // Kept for the next step, which needs the page to find its
                                     // condition list.
                                     hPage = h;
                                     rowsBefore = CondRows(h);
                                     Post(h, IDC_FLOW_COND_EDIT);
                                 },
                                 [&](HWND) {
                                     HWND hKind = KindDlg();
                                     ASSERT_NE(hKind, nullptr);
                                     strCaption = Caption(hKind);
                                     strShown = ItemText(hKind, IDC_COND_DISTANCE);
                                     // The kind dialog must have the page's condition list as its
                                     // owner control.
                                     bBesideList = KindDlgObject()->m_hOwnerCtrl == GetDlgItem(hPage, IDC_FLOW_COND_LIST);
                                     // The kind dialog is reached through the chooser's object, so
                                     // that object exists at this point; what must not be there is
                                     // a visible chooser window.
                                     bChooserVisible = cCondDlg::s_lpInstance && cCondDlg::s_lpInstance->m_hWnd &&
                                                       IsWindowVisible(cCondDlg::s_lpInstance->m_hWnd);
                                     // 33 lies within the allowed 0 to 40, so OK would have stored
                                     // it as typed. That leaves Cancel as the reason why 20
                                     // survives.
                                     SetDlgItemTextA(hKind, IDC_COND_DISTANCE, "33");
                                     Post(hKind, IDC_COND_KIND_CANCEL);
                                 },
                                 [&](HWND h) { rowsAfter = CondRows(h); },
                                 [](HWND h) { Post(h, IDC_FLOW_OK); }});
    EXPECT_EQ(nResult, IDOK);
    EXPECT_EQ(strCaption, "距離条件");
    EXPECT_EQ(strShown, "20");
    EXPECT_FALSE(bChooserVisible);
    EXPECT_TRUE(bBesideList);
    EXPECT_EQ(rowsAfter, rowsBefore);
    ASSERT_EQ(Conds().Count(), 1);
    // Compares whole conditions, so the comparison operand 1 is checked along with the distance.
    EXPECT_TRUE(Conds()[0] == before);
}

// A double click on a condition opens its kind dialog too; OK stores the change and the row
// follows it.
TEST_F(CondDlgTest, DoubleClickEditsTheConditionAndTheRowFollows)
{
    std::vector<std::string> rowsBefore, rowsAfter;
    Run({Cond(COND_CHARA_VAR, 3, 2, 0)},
        {[&](HWND h) {
             rowsBefore = CondRows(h);
             // Built like the message a list box sends to its parent: control id in the low word,
             // notification in the high word, and the list's handle in lParam.
             PostMessageA(h, WM_COMMAND, MAKEWPARAM(IDC_FLOW_COND_LIST, LBN_DBLCLK),
                          reinterpret_cast<LPARAM>(GetDlgItem(h, IDC_FLOW_COND_LIST)));
         },
         [](HWND) {
             HWND hKind = KindDlg();
             ASSERT_NE(hKind, nullptr);
             EXPECT_EQ(Caption(hKind), "キャラ変数条件");
             // A character variable's row has its number without leading zeros, unlike the three
             // digits of the common and stage variables.
             EXPECT_EQ(ComboText(hKind, IDC_COND_CHARA_VAR), "2 キャラ変数-2");
             SetDlgItemTextA(hKind, IDC_COND_VALUE, "77");
             Post(hKind, IDC_COND_KIND_OK);
         },
         [&](HWND h) { rowsAfter = CondRows(h); },
         [](HWND h) { Post(h, IDC_FLOW_OK); }});
    ASSERT_EQ(Conds().Count(), 1);
    EXPECT_EQ(Conds()[0].m_nValue, 77);
    EXPECT_EQ(Conds()[0].m_nVar, 2);
    // Both checks must come before the indexing below: a non-empty rowsAfter of the same size as
    // rowsBefore means that row 0 exists in each.
    ASSERT_FALSE(rowsAfter.empty());
    ASSERT_EQ(rowsAfter.size(), rowsBefore.size());
    EXPECT_NE(rowsAfter[0], rowsBefore[0]);
    EXPECT_NE(rowsAfter[0].find("77"), std::string::npos) << rowsAfter[0];
}

// A condition whose kind has no button (0, or a value outside the table as a file may hold it)
// shows the chooser itself and opens no kind dialog.
TEST_F(CondDlgTest, ConditionWithoutAKindShowsTheChooser)
{
    // 0 stands for no kind, while 9 and -3 lie past either end of the table, where an unchecked
    // lookup would read outside it.
    for (int8_t nKind : {int8_t(0), int8_t(9), int8_t(-3)}) {
        SCOPED_TRACE(static_cast<int>(nKind));
        m_Flows[0].m_CondList.clear();
        bool bChooser = false, bKindDlg = true;
        Run({Cond(nKind, 0, 0, 0)}, {[](HWND h) { Post(h, IDC_FLOW_COND_EDIT); },
                                     [&](HWND) {
                                         bChooser = Chooser() != nullptr;
                                         bKindDlg = KindDlgObject() != nullptr;
                                         // Without the test a missing chooser would mean a null
                                         // window handle, and PostMessageA would then put WM_CLOSE
                                         // into the thread's own queue instead of failing.
                                         if (bChooser) PostMessageA(Chooser(), WM_CLOSE, 0, 0);
                                     },
                                     [](HWND h) { Post(h, IDC_FLOW_OK); }});
        EXPECT_TRUE(bChooser);
        EXPECT_FALSE(bKindDlg);
        // Unlike after an insert, closing the chooser on an existing condition must keep the
        // condition, with its odd kind unchanged.
        ASSERT_EQ(Conds().Count(), 1);
        EXPECT_EQ(Conds()[0].m_nKind, nKind);
    }
}

// A new distance condition opens on 10; the edit keeps to 0..40, so a typed 50 stores 40.
TEST_F(CondDlgTest, NewDistanceConditionOpensOnTenAndStoresAtMostForty)
{
    std::string strShown;
    // The flow starts without conditions, so the one found at the end is the one made here.
    const INT_PTR nResult = Run({}, {[](HWND h) { Post(h, IDC_FLOW_COND_INSERT); },
                                     [](HWND) {
                                         ASSERT_NE(Chooser(), nullptr);
                                         // Choosing a kind opens its dialog in a further modal
                                         // loop, so the dialog is only looked for in the next
                                         // step.
                                         Post(Chooser(), IDC_COND_CHOOSER_DISTANCE);
                                     },
                                     [&](HWND) {
                                         HWND hKind = KindDlg();
                                         ASSERT_NE(hKind, nullptr);
                                         strShown = ItemText(hKind, IDC_COND_DISTANCE);
                                         // Set as text, which goes past the limits of the spin
                                         // control; the value has to be brought into range on its
                                         // way into the condition.
                                         SetDlgItemTextA(hKind, IDC_COND_DISTANCE, "50");
                                         Post(hKind, IDC_COND_KIND_OK);
                                     },
                                     [](HWND h) { Post(h, IDC_FLOW_OK); }});
    EXPECT_EQ(nResult, IDOK);
    EXPECT_EQ(strShown, "10");
    ASSERT_EQ(Conds().Count(), 1);
    EXPECT_EQ(Conds()[0].m_nKind, COND_DISTANCE);
    EXPECT_EQ(Conds()[0].m_nValue, 40);
}

// The kind's defaults and bindings of the other new conditions: the variable kinds open on
// variable 1 with the comparisons; the state kind's subject row 0 is "自分" on this page.
TEST_F(CondDlgTest, NewConditionsOfTheOtherKindsStoreWhatTheirControlsShow)
{
    // Six elements, var0 to var5. Element 0 gets no row in the combo, so the first variable on
    // offer is number 1. The fixture empties both lists again in TearDown.
    SetVarNames(g_GValInfo, 6);
    SetVarNames(g_EdStage.m_vGValInfo, 6);
    struct Case {
        int nButton;
        int8_t nKind;
        // Also decides which controls the step below works on: with 0 it takes the state kind's
        // subject, state and comparison.
        int nVarCombo;   // 0: none
        std::string strVarRow;
    };
    const Case cases[] = {{1267, COND_COMMON_VAR, IDC_COND_COMMON_VAR, "001 var1"},
                          {1268, COND_STAGE_VAR, IDC_COND_STAGE_VAR, "001 var1"},
                          {1269, COND_CHARA_VAR, IDC_COND_CHARA_VAR, "1 キャラ変数-1"},
                          {1272, COND_STATE, 0, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nButton);
        m_Flows[0].m_CondList.clear();
        std::string strVarRow, strSubject;
        Run({}, {[](HWND h) { Post(h, IDC_FLOW_COND_INSERT); },
                 [&](HWND) {
                     ASSERT_NE(Chooser(), nullptr);
                     Post(Chooser(), c.nButton);
                 },
                 [&](HWND) {
                     HWND hKind = KindDlg();
                     ASSERT_NE(hKind, nullptr);
                     if (c.nVarCombo) {
                         strVarRow = ComboText(hKind, c.nVarCombo);
                         // Lies below the lower limit, so OK is expected to store -999999.
                         SetDlgItemTextA(hKind, IDC_COND_VALUE, "-1234567");
                         // CB_SETCURSEL sends no CBN_SELCHANGE to the dialog, so the stored 4
                         // shows that OK takes the selection from the combo itself.
                         SendDlgItemMessageA(hKind, IDC_COND_COMPARE, CB_SETCURSEL, 4, 0);
                     } else {
                         // Read before anything is changed, so this is the subject row the dialog
                         // opened on.
                         strSubject = ComboText(hKind, IDC_COND_SUBJECT);
                         SendDlgItemMessageA(hKind, IDC_COND_STATE, CB_SETCURSEL, 3, 0);
                         SendDlgItemMessageA(hKind, IDC_COND_COMPARE, CB_SETCURSEL, 1, 0);
                     }
                     Post(hKind, IDC_COND_KIND_OK);
                 },
                 [](HWND h) { Post(h, IDC_FLOW_OK); }});
        ASSERT_EQ(Conds().Count(), 1);
        const cEdCondition& out = Conds()[0];
        EXPECT_EQ(out.m_nKind, c.nKind);
        if (c.nVarCombo) {
            EXPECT_EQ(strVarRow, c.strVarRow);
            // No step touches the variable combo, so 1 is the default of a new condition.
            EXPECT_EQ(out.m_nVar, 1);
            EXPECT_EQ(out.m_nValue, -999999);
            EXPECT_EQ(out.m_nCompare, 4);
        } else {
            EXPECT_EQ(strSubject, "自分");
            // The state kind keeps its chosen row in m_nLeftItem: row 3 is stored as 3.
            EXPECT_EQ(out.m_nLeftItem, 3);
            EXPECT_EQ(out.m_nCompare, 1);
        }
    }
}

// Renaming common variable 3 writes data\GValInfo.dat at once; the row shows "003 " and the new
// name, and Cancel afterwards keeps the name in the list and in the file.
TEST_F(CondDlgTest, RenamingACommonVariableWritesTheFileAtOnce)
{
    // The path is relative to the test's own folder, which SetUp made the current one. The rename
    // can only write its file if the data folder is there.
    ASSERT_TRUE(CreateDirectoryA("data", nullptr));
    SetVarNames(g_GValInfo, 6);
    std::string strRow, strCaption, strStart;
    // Three modal loops are nested here: the flow page, the kind dialog and the name input. Each
    // step looks its window up afresh, because the handle passed in is the page's.
    Run({Cond(COND_COMMON_VAR, 7, 3, 0)},
        {[](HWND h) { Post(h, IDC_FLOW_COND_EDIT); },
         [](HWND) {
             ASSERT_NE(KindDlg(), nullptr);
             Post(KindDlg(), IDC_COND_RENAME);
         },
         [&](HWND) {
             HWND hInput = InputDlg();
             ASSERT_NE(hInput, nullptr);
             strCaption = Caption(hInput);
             // The input starts with the bare name, without the number that the combo puts before
             // it.
             strStart = ItemText(hInput, IDC_INPUT_EDIT);
             SetDlgItemTextA(hInput, IDC_INPUT_EDIT, "残り時間");
             Post(hInput, IDC_INPUT_OK);
         },
         [&](HWND) {
             ASSERT_NE(KindDlg(), nullptr);
             // Read while the same kind dialog is still open, so the combo must have taken over
             // the new name without being reopened.
             strRow = ComboText(KindDlg(), IDC_COND_COMMON_VAR);
             Post(KindDlg(), IDC_COND_KIND_CANCEL);
         },
         [](HWND h) { Post(h, IDC_FLOW_OK); }});
    EXPECT_EQ(strCaption, "変数名の入力");
    EXPECT_EQ(strStart, "var3");
    EXPECT_EQ(strRow, "003 残り時間");
    EXPECT_EQ(g_GValInfo[3].m_strName, "残り時間");
    // Reads the file back into a separate list, so the checks below see what was written and not
    // what is in memory.
    cVector<cEdGValInfo> vRead;
    ASSERT_EQ(LoadListFile(vRead, g_lpGValInfoPath), 1);
    // The file must hold the whole list of six, not just the renamed variable.
    ASSERT_EQ(vRead.Count(), 6);
    EXPECT_EQ(vRead[3].m_strName, "残り時間");
    EXPECT_EQ(vRead[2].m_strName, "var2");
    // An empty list means that no message box reported a failed write.
    EXPECT_TRUE(m_Hooks.boxes.empty());
    ASSERT_EQ(Conds().Count(), 1);
    EXPECT_EQ(Conds()[0].m_nVar, 3);
}

// A file that cannot be written is reported with its name; the new name stays in memory for the
// shut-down to write.
TEST_F(CondDlgTest, RenameReportsACommonVariableFileThatCannotBeWritten)
{
    SetVarNames(g_GValInfo, 4);  // no data folder: the file cannot be made
    Run({Cond(COND_COMMON_VAR, 0, 2, 0)}, {[](HWND h) { Post(h, IDC_FLOW_COND_EDIT); },
                                           [](HWND) {
                                               ASSERT_NE(KindDlg(), nullptr);
                                               Post(KindDlg(), IDC_COND_RENAME);
                                           },
                                           [](HWND) {
                                               ASSERT_NE(InputDlg(), nullptr);
                                               SetDlgItemTextA(InputDlg(), IDC_INPUT_EDIT, "score");
                                               Post(InputDlg(), IDC_INPUT_OK);
                                           },
                                           [](HWND) {
                                               ASSERT_NE(KindDlg(), nullptr);
                                               // The kind dialog must still be there and usable
                                               // after the failed write.
                                               Post(KindDlg(), IDC_COND_KIND_OK);
                                           },
                                           [](HWND h) { Post(h, IDC_FLOW_OK); }});
    // The recorder notes the message box, and there must be exactly one for the single failed
    // write.
    ASSERT_EQ(m_Hooks.boxes.size(), 1u);
    EXPECT_NE(m_Hooks.boxes[0].text.find(g_lpGValInfoPath), std::string::npos) << m_Hooks.boxes[0].text;
    // The failed write must not bring the old name back.
    EXPECT_EQ(g_GValInfo[2].m_strName, "score");
}

// A stage variable's new name changes in the open stage only, which is then marked modified; the
// common list and its file are untouched.
TEST_F(CondDlgTest, RenamingAStageVariableMarksTheStageModified)
{
    // The folder is there so that a common file could be written; its absence at the end then
    // shows that no write was tried.
    ASSERT_TRUE(CreateDirectoryA("data", nullptr));
    // Both lists start with the same names, so a rename that reached the wrong one would show at
    // index 1.
    SetVarNames(g_GValInfo, 4);
    SetVarNames(g_EdStage.m_vGValInfo, 4);
    std::string strRow;
    Run({Cond(COND_STAGE_VAR, 0, 1, 0)}, {[](HWND h) { Post(h, IDC_FLOW_COND_EDIT); },
                                          [](HWND) {
                                              ASSERT_NE(KindDlg(), nullptr);
                                              Post(KindDlg(), IDC_COND_RENAME);
                                          },
                                          [](HWND) {
                                              ASSERT_NE(InputDlg(), nullptr);
                                              SetDlgItemTextA(InputDlg(), IDC_INPUT_EDIT, "door");
                                              Post(InputDlg(), IDC_INPUT_OK);
                                          },
                                          [&](HWND) {
                                              ASSERT_NE(KindDlg(), nullptr);
                                              strRow = ComboText(KindDlg(), IDC_COND_STAGE_VAR);
                                              // Cancel drops only the edits to the condition; the
                                              // new name and the modified mark must outlast it.
                                              Post(KindDlg(), IDC_COND_KIND_CANCEL);
                                          },
                                          [](HWND h) { Post(h, IDC_FLOW_OK); }});
    EXPECT_EQ(strRow, "001 door");
    EXPECT_EQ(g_EdStage.m_vGValInfo[1].m_strName, "door");
    EXPECT_EQ(g_GValInfo[1].m_strName, "var1");
    // SetUp reset this state, so the mark comes from the run above.
    EXPECT_EQ(g_StageEditState.m_bStageModified, 1);
    EXPECT_FALSE(FileExists(m_Dir / "data\\GValInfo.dat"));
}

// A list of one element has no variable rows; the rename button then only beeps.
TEST_F(CondDlgTest, OneElementListGivesAnEmptyComboAndNoRename)
{
    // The single element is index 0, which gets no row, and the condition's variable 1 lies past
    // the end of the list.
    SetVarNames(g_GValInfo, 1);
    // -1 and true are values the steps must overwrite, as 0 and false are expected.
    int nRows = -1;
    bool bInput = true;
    Run({Cond(COND_COMMON_VAR, 0, 1, 0)}, {[](HWND h) { Post(h, IDC_FLOW_COND_EDIT); },
                                           [&](HWND) {
                                               ASSERT_NE(KindDlg(), nullptr);
                                               nRows = ComboCount(KindDlg(), IDC_COND_COMMON_VAR);
                                               Post(KindDlg(), IDC_COND_RENAME);
                                           },
                                           [&](HWND) {
                                               // A name input opened by the rename would be up by
                                               // this step, so null means that the button opened
                                               // none.
                                               bInput = InputDlg() != nullptr;
                                               ASSERT_NE(KindDlg(), nullptr);
                                               Post(KindDlg(), IDC_COND_KIND_CANCEL);
                                           },
                                           [](HWND h) { Post(h, IDC_FLOW_OK); }});
    EXPECT_EQ(nRows, 0);
    EXPECT_FALSE(bInput);
    // Exactly one beep, which belongs to the one press of the rename button.
    EXPECT_EQ(m_Hooks.nBeeps, 1);
    EXPECT_EQ(g_GValInfo[0].m_strName, "var0");
}
