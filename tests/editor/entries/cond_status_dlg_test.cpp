// The status and status 2 condition dialogs on the Editor's templates, opened through the chooser
// from the condition list of the flow-change command's flow page and driven from a timer inside
// the modal loops (messages only, no real input): the enable rules, the comparison range of the
// left item with what the edits show and OK stores, the state and value lists, the new-condition
// defaults, Cancel, and the variable renames.
#include "base/ui/hook.h"
#include "base/ui/wnd_list.h"
#include "editor/entries/cond_dlg.h"
#include "editor/entries/cond_kind_classes.h"
#include "editor/entries/cond_status_dlgs.h"
#include "editor/entries/flow_page.h"
#include "editor/shell/input_dlg_ids.h"
#include "editor/shell/input_string_dlg.h"
#include "model/database/gval_info.h"
#include "model/editor/stage_edit_state.h"
#include "model/flow/vocabulary.h"
#include "model/stage/stage.h"
#include "model/stage/stage_tables.h"
#include "tests/base/ui/ui_test_support.h"
#include "tests/editor/entries/cond_dlg_fixture.h"
#include "tests/editor/shell/dlg_items.h"
#include "tests/editor/shell/dlg_template.h"
#include "tests/editor/shell/modal_driver.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <commctrl.h>
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// A template line: a combo box's height in a template is that of its drop-down list.
enum { LINE_HEIGHT = 13 };
// The nearest static text right of (or left of) a control, on its line.
std::wstring LabelBeside(const DLGINFO& t, uint32_t nId, bool bRight)
{
    const DLGITEMINFO* lpCtrl = t.Item(nId);
    if (!lpCtrl) return L"<no control>";
    const DLGITEMINFO* lpBest = nullptr;
    for (const DLGITEMINFO& item : t.items) {
        if (_wcsicmp(item.cls.c_str(), L"Static") != 0 || item.title.empty()) continue;
        if (item.y + item.cy <= lpCtrl->y || item.y >= lpCtrl->y + LINE_HEIGHT) continue;
        if (bRight && item.x >= lpCtrl->x + lpCtrl->cx && (!lpBest || item.x < lpBest->x)) lpBest = &item;
        if (!bRight && item.x + item.cx <= lpCtrl->x && (!lpBest || item.x > lpBest->x)) lpBest = &item;
    }
    return lpBest ? lpBest->title : L"<none>";
}
bool Above(const DLGINFO& t, uint32_t nUpper, uint32_t nLower)
{
    return t.Item(nUpper) && t.Item(nLower) && t.Item(nUpper)->y + LINE_HEIGHT <= t.Item(nLower)->y;
}
bool LeftOf(const DLGINFO& t, uint32_t nLeft, uint32_t nRight)
{
    return t.Item(nLeft) && t.Item(nRight) && t.Item(nLeft)->x + t.Item(nLeft)->cx <= t.Item(nRight)->x;
}

cEdCondition StatusCond(int8_t nSubject, int8_t nItem, int8_t nRightType, int32_t nValue)
{
    cEdCondition cond;
    cond.m_nKind = COND_STATUS;
    cond.m_nLeftTarget = nSubject;
    cond.m_nLeftItem = nItem;
    cond.m_nRightType = nRightType;
    cond.m_nValue = nValue;
    cond.m_nVar = 1;
    cond.m_nRightVar = 1;
    return cond;
}

cEdCondition Status2Cond(int8_t nSubject, int8_t nState, int16_t nValue)
{
    cEdCondition cond;
    cond.m_nKind = COND_STATUS2;
    cond.m_nLeftTarget = nSubject;
    cond.m_nLeftItem = nState;
    cond.m_nVar = nValue;
    return cond;
}

class CondStatusDlgTest : public cCondDlgFixture {
protected:
    // Edits the flow's one condition: fnKind runs on its kind dialog, which it must end.
    void EditWith(const cEdCondition& cond, std::function<void(HWND)> fnKind)
    {
        Run({cond}, {[](HWND h) { Post(h, IDC_FLOW_COND_EDIT); },
                     [fnKind](HWND) {
                         HWND hKind = KindDlg();
                         ASSERT_NE(hKind, nullptr);
                         fnKind(hKind);
                     },
                     [](HWND h) { Post(h, IDC_FLOW_OK); }});
    }
    // Inserts a condition through the chooser's button, then runs fnKind on the kind dialog.
    void InsertWith(int nButton, std::function<void(HWND)> fnKind)
    {
        Run({}, {[](HWND h) { Post(h, IDC_FLOW_COND_INSERT); },
                 [nButton](HWND) {
                     ASSERT_NE(Chooser(), nullptr);
                     Post(Chooser(), nButton);
                 },
                 [fnKind](HWND) {
                     HWND hKind = KindDlg();
                     ASSERT_NE(hKind, nullptr);
                     fnKind(hKind);
                 },
                 [](HWND h) { Post(h, IDC_FLOW_OK); }});
    }

};

// The status dialog's two columns and the state test's two lines, with their labels.
TEST_F(CondStatusDlgTest, TemplatesAreAsDesigned)
{
    const DLGINFO t = ReadDialogTemplate(IDD_COND_STATUS);
    ASSERT_TRUE(t.bFound);
    EXPECT_TRUE(t.title == L"ステータス条件");
    ExpectDialogItems(t, {{IDC_SCOND_LEFT_RENAME, L"Button", L"_"},
                          {IDC_SCOND_RIGHT_RENAME, L"Button", L"_"},
                          {IDC_SCOND_PERCENT, L"Button", L"％で指定"},
                          {1075, L"Static", L""},
                          {IDC_COND_KIND_OK, L"Button", L"OK"},
                          {IDC_COND_KIND_CANCEL, L"Button", L"ｷｬﾝｾﾙ"}});
    EXPECT_EQ(t.Item(IDC_SCOND_PERCENT)->nStyle & BS_TYPEMASK, static_cast<uint32_t>(BS_AUTOCHECKBOX));
    struct Label {
        uint32_t nId;
        bool bRight;
        const wchar_t* lpText;
    };
    const Label labels[] = {{IDC_SCOND_LEFT_SUBJECT, true, L"の"}, {IDC_SCOND_LEFT_ITEM, true, L"が"},
                            {IDC_SCOND_LEFT_SCOPE, true, L"の"},   {IDC_SCOND_LEFT_RENAME, true, L"が"},
                            {IDC_SCOND_RAND_MIN_SPIN, true, L"～"}, {IDC_SCOND_RIGHT_SUBJECT, true, L"の"},
                            {IDC_SCOND_RIGHT_SCOPE, true, L"の"}};
    for (const Label& l : labels) EXPECT_TRUE(LabelBeside(t, l.nId, l.bRight) == l.lpText) << l.nId;
    // The kinds head their columns; the right rows stack in order with the check below them and the
    // comparison beside them.
    EXPECT_TRUE(Above(t, IDC_SCOND_LEFT_TYPE, IDC_SCOND_LEFT_SUBJECT));
    EXPECT_TRUE(Above(t, IDC_SCOND_LEFT_SUBJECT, IDC_SCOND_LEFT_SCOPE));
    EXPECT_TRUE(LeftOf(t, IDC_SCOND_LEFT_VAR, IDC_SCOND_LEFT_RENAME));
    EXPECT_TRUE(LeftOf(t, IDC_SCOND_LEFT_ITEM, IDC_SCOND_RIGHT_TYPE));
    for (uint32_t nId : {IDC_SCOND_CONST, IDC_SCOND_RAND_MIN, IDC_SCOND_RIGHT_SUBJECT, IDC_SCOND_RIGHT_SCOPE})
        EXPECT_TRUE(Above(t, IDC_SCOND_RIGHT_TYPE, nId)) << nId;
    EXPECT_TRUE(Above(t, IDC_SCOND_CONST, IDC_SCOND_RAND_MIN));
    EXPECT_TRUE(Above(t, IDC_SCOND_RAND_MIN, IDC_SCOND_RIGHT_SUBJECT));
    EXPECT_TRUE(Above(t, IDC_SCOND_RIGHT_SUBJECT, IDC_SCOND_RIGHT_SCOPE));
    EXPECT_TRUE(Above(t, IDC_SCOND_RIGHT_SCOPE, IDC_SCOND_PERCENT));
    EXPECT_TRUE(LeftOf(t, IDC_SCOND_RIGHT_VAR, IDC_SCOND_RIGHT_RENAME));
    for (uint32_t nId : {IDC_SCOND_RAND_MAX_SPIN, IDC_SCOND_RIGHT_ITEM, IDC_SCOND_RIGHT_RENAME})
        EXPECT_TRUE(LeftOf(t, nId, IDC_SCOND_COMPARE)) << nId;

    const DLGINFO t2 = ReadDialogTemplate(IDD_COND_STATUS2);
    ASSERT_TRUE(t2.bFound);
    EXPECT_TRUE(t2.title == L"ステータス条件2");
    EXPECT_TRUE(LabelBeside(t2, IDC_SCOND2_SUBJECT, true) == L"の");
    EXPECT_TRUE(LabelBeside(t2, IDC_SCOND2_VALUE, false) == L"が");
    EXPECT_TRUE(Above(t2, IDC_SCOND2_STATE, IDC_SCOND2_VALUE));
    EXPECT_TRUE(LeftOf(t2, IDC_SCOND2_SUBJECT, IDC_SCOND2_STATE));
    EXPECT_TRUE(LeftOf(t2, IDC_SCOND2_VALUE, IDC_SCOND2_COMPARE));
    ExpectDialogItems(t2, {{1075, L"Static", L""},
                           {IDC_COND_KIND_OK, L"Button", L"OK"},
                           {IDC_COND_KIND_CANCEL, L"Button", L"ｷｬﾝｾﾙ"}});
}

// A new status condition: both variables 1, the subjects' row 0 "自分", "HP" with "定数" offering
// "％で指定"; OK stores what the controls show.
TEST_F(CondStatusDlgTest, NewStatusConditionOpensOnItsDefaults)
{
    std::string strCaption, strSubject, strItem;
    bool bPercent = false, bVar = true, bConst = false, bRandom = true;
    InsertWith(1270, [&](HWND h) {
        char sz[64] = "";
        GetWindowTextA(h, sz, sizeof sz);
        strCaption = sz;
        strSubject = ComboRowText(h, IDC_SCOND_LEFT_SUBJECT, 0);
        ChooseRow(h, IDC_SCOND_LEFT_ITEM, 1);  // HP
        strItem = ComboText(h, IDC_SCOND_LEFT_ITEM);
        bPercent = Enabled(h, IDC_SCOND_PERCENT);
        bVar = Enabled(h, IDC_SCOND_LEFT_VAR);
        bConst = Enabled(h, IDC_SCOND_CONST);
        bRandom = Enabled(h, IDC_SCOND_RAND_MIN);
        SendDlgItemMessageA(h, IDC_SCOND_PERCENT, BM_SETCHECK, BST_CHECKED, 0);
        SetDlgItemTextA(h, IDC_SCOND_CONST, "50");
        Post(h, IDC_COND_KIND_OK);
    });
    EXPECT_EQ(strCaption, "ステータス条件");
    EXPECT_EQ(strSubject, "自分");
    EXPECT_EQ(strItem, "HP");
    EXPECT_TRUE(bPercent);
    EXPECT_FALSE(bVar);
    EXPECT_TRUE(bConst);
    EXPECT_FALSE(bRandom);
    ASSERT_EQ(Conds().Count(), 1);
    const cEdCondition& out = Conds()[0];
    EXPECT_EQ(out.m_nKind, COND_STATUS);
    EXPECT_EQ(out.m_nVar, 1);
    EXPECT_EQ(out.m_nRightVar, 1);
    EXPECT_EQ(out.m_nLeftItem, 1);
    EXPECT_EQ(out.m_nValue, 50);
    EXPECT_EQ(out.m_bPercent, 1);
}

// "最大HP" clears and disables "％で指定"; "マーク番号" limits the constant to -121..119: a 500
// typed before the change shows and stores as 119, a -500 entered shows -121 once the edit is left.
TEST_F(CondStatusDlgTest, LeftItemSetsTheRangeAndThePercentCheck)
{
    cEdCondition cond = StatusCond(0, 1, 0, 0);
    cond.m_bPercent = 1;
    bool bPercentHp = false, bCheckedHp = false, bPercentMax = true, bCheckedMax = true;
    std::string strTyped, strMark, strLowTyped, strLow;
    EditWith(cond, [&](HWND h) {
        bPercentHp = Enabled(h, IDC_SCOND_PERCENT);
        bCheckedHp = Checked(h, IDC_SCOND_PERCENT);
        ChooseRow(h, IDC_SCOND_LEFT_ITEM, 3);  // 最大HP
        bPercentMax = Enabled(h, IDC_SCOND_PERCENT);
        bCheckedMax = Checked(h, IDC_SCOND_PERCENT);
        SetDlgItemTextA(h, IDC_SCOND_CONST, "500");
        strTyped = ItemText(h, IDC_SCOND_CONST);
        ChooseRow(h, IDC_SCOND_LEFT_ITEM, 7);  // マーク番号
        strMark = ItemText(h, IDC_SCOND_CONST);
        SetDlgItemTextA(h, IDC_SCOND_CONST, "-500");
        strLowTyped = ItemText(h, IDC_SCOND_CONST);
        EnterText(h, IDC_SCOND_CONST, "-500");
        strLow = ItemText(h, IDC_SCOND_CONST);
        SetDlgItemTextA(h, IDC_SCOND_CONST, "500");
        Post(h, IDC_COND_KIND_OK);
    });
    EXPECT_TRUE(bPercentHp);
    EXPECT_TRUE(bCheckedHp);
    EXPECT_FALSE(bPercentMax);
    EXPECT_FALSE(bCheckedMax);
    EXPECT_EQ(strTyped, "500");
    EXPECT_EQ(strMark, "119");
    EXPECT_EQ(strLowTyped, "-500");  // as typed until the edit is left
    EXPECT_EQ(strLow, "-121");
    ASSERT_EQ(Conds().Count(), 1);
    EXPECT_EQ(Conds()[0].m_nLeftItem, 7);
    EXPECT_EQ(Conds()[0].m_nValue, 119);
    EXPECT_EQ(Conds()[0].m_bPercent, 0);
}

// A stored value outside the item's range shows as what OK stores as soon as the dialog opens, for
// the random bounds as for the constant.
TEST_F(CondStatusDlgTest, StoredValuesShowInTheItemsRangeOnOpening)
{
    cEdCondition cond = StatusCond(1, 6, 1, 0);  // ターゲット's Z座標, random
    cond.m_nRandMin = -30;
    cond.m_nRandMax = 30;
    std::string strMin, strMax;
    bool bConst = true;
    EditWith(cond, [&](HWND h) {
        strMin = ItemText(h, IDC_SCOND_RAND_MIN);
        strMax = ItemText(h, IDC_SCOND_RAND_MAX);
        bConst = Enabled(h, IDC_SCOND_CONST);
        Post(h, IDC_COND_KIND_OK);
    });
    EXPECT_EQ(strMin, "-8");
    EXPECT_EQ(strMax, "8");
    EXPECT_FALSE(bConst);
    ASSERT_EQ(Conds().Count(), 1);
    EXPECT_EQ(Conds()[0].m_nRandMin, -8);
    EXPECT_EQ(Conds()[0].m_nRandMax, 8);
}

// "システム" lists the system items; "時間" disables 1402 and compares in the range of
// "キャラ変数"; an item without a row keeps the widest range.
TEST_F(CondStatusDlgTest, SystemItemsTakeTheCharacterRowOfTheirNumber)
{
    std::string strItem, strTyped;
    int nItems = 0;
    bool bVar = true;
    EditWith(StatusCond(2, 0, 0, 0), [&](HWND h) {
        strItem = ComboText(h, IDC_SCOND_LEFT_ITEM);
        nItems = ComboCount(h, IDC_SCOND_LEFT_ITEM);
        bVar = Enabled(h, IDC_SCOND_LEFT_VAR);
        SetDlgItemTextA(h, IDC_SCOND_CONST, "-999999");
        strTyped = ItemText(h, IDC_SCOND_CONST);
        Post(h, IDC_COND_KIND_OK);
    });
    EXPECT_EQ(strItem, "時間");
    EXPECT_EQ(nItems, SYSTEM_VALUE_COUNT);
    EXPECT_FALSE(bVar);
    EXPECT_EQ(strTyped, "-999999");
    ASSERT_EQ(Conds().Count(), 1);
    EXPECT_EQ(Conds()[0].m_nValue, -999999);

    // Character item 40 (as a file may hold it): no row, the widest range, nothing closes.
    std::string strWide;
    EditWith(StatusCond(0, 40, 0, 0), [&](HWND h) {
        SetDlgItemTextA(h, IDC_SCOND_CONST, "999999");
        strWide = ItemText(h, IDC_SCOND_CONST);
        Post(h, IDC_COND_KIND_CANCEL);
    });
    EXPECT_EQ(strWide, "999999");
}

// The sides' kinds switch their controls and the variable lists: the left character variable,
// the right scope's variables with the rename button.
TEST_F(CondStatusDlgTest, KindsSwitchControlsAndVariableLists)
{
    SetVarNames(g_GValInfo, 4, "c");
    SetVarNames(g_EdStage.m_vGValInfo, 3, "s");
    std::string strLeftVar, strRightVar, strRightStage;
    bool bSubject = true, bScope = false, bRename = false, bRightRename = false, bRand = false;
    EditWith(StatusCond(0, 0, 0, 0), [&](HWND h) {
        strLeftVar = ComboText(h, IDC_SCOND_LEFT_VAR);  // キャラ変数 -> the character variables
        ChooseRow(h, IDC_SCOND_RIGHT_TYPE, 1);
        bRand = Enabled(h, IDC_SCOND_RAND_MAX) && !Enabled(h, IDC_SCOND_CONST);
        ChooseRow(h, IDC_SCOND_LEFT_TYPE, 1);           // 変数
        bSubject = Enabled(h, IDC_SCOND_LEFT_SUBJECT);
        bScope = Enabled(h, IDC_SCOND_LEFT_SCOPE);
        bRename = Enabled(h, IDC_SCOND_LEFT_RENAME);
        ChooseRow(h, IDC_SCOND_RIGHT_TYPE, 3);          // 変数
        bRightRename = Enabled(h, IDC_SCOND_RIGHT_RENAME);
        strRightVar = ComboText(h, IDC_SCOND_RIGHT_VAR);
        ChooseRow(h, IDC_SCOND_RIGHT_SCOPE, 1);
        ChooseRow(h, IDC_SCOND_RIGHT_VAR, 1);
        strRightStage = ComboText(h, IDC_SCOND_RIGHT_VAR);
        Post(h, IDC_COND_KIND_OK);
    });
    EXPECT_EQ(strLeftVar, "1 キャラ変数-1");
    EXPECT_TRUE(bRand);
    EXPECT_FALSE(bSubject);
    EXPECT_TRUE(bScope);
    EXPECT_TRUE(bRename);
    EXPECT_TRUE(bRightRename);
    EXPECT_EQ(strRightVar, "001 c1");
    EXPECT_EQ(strRightStage, "002 s2");
    ASSERT_EQ(Conds().Count(), 1);
    const cEdCondition& out = Conds()[0];
    EXPECT_EQ(out.m_nLeftType, 1);
    EXPECT_EQ(out.m_nVar, 1);
    EXPECT_EQ(out.m_nRightType, 3);
    EXPECT_EQ(out.m_nRightScope, 1);
    EXPECT_EQ(out.m_nRightVar, 2);
}

// An existing status condition opens 269 before the chooser shows; Cancel leaves every operand.
TEST_F(CondStatusDlgTest, ExistingStatusConditionOpensAtOnceAndCancelKeepsIt)
{
    cEdCondition before = StatusCond(1, 1, 0, 77);
    before.m_nCompare = 3;
    bool bChooserVisible = true;
    std::string strShown;
    EditWith(before, [&](HWND h) {
        bChooserVisible = cCondDlg::s_lpInstance && cCondDlg::s_lpInstance->m_hWnd &&
                          IsWindowVisible(cCondDlg::s_lpInstance->m_hWnd);
        strShown = ItemText(h, IDC_SCOND_CONST);
        ChooseRow(h, IDC_SCOND_LEFT_ITEM, 7);
        ChooseRow(h, IDC_SCOND_COMPARE, 1);
        SetDlgItemTextA(h, IDC_SCOND_CONST, "5");
        Post(h, IDC_COND_KIND_CANCEL);
    });
    EXPECT_FALSE(bChooserVisible);
    EXPECT_EQ(strShown, "77");
    ASSERT_EQ(Conds().Count(), 1);
    EXPECT_TRUE(Conds()[0] == before);
}

// 1405 renames a stage variable in the open stage (marked modified, no file) and the right combo
// listing the same variables shows the name too; the rename stays after Cancel. With the common
// scope the name changes in memory and the file waits for the shut-down.
TEST_F(CondStatusDlgTest, RenameButtonsRenameTheScopesVariable)
{
    ASSERT_TRUE(CreateDirectoryA("data", nullptr));
    SetVarNames(g_GValInfo, 4, "c");
    SetVarNames(g_EdStage.m_vGValInfo, 4, "s");
    cEdCondition cond = StatusCond(0, 0, 3, 0);
    cond.m_nLeftType = 1;
    cond.m_nLeftScope = 1;
    cond.m_nVar = 2;
    cond.m_nRightScope = 1;
    cond.m_nRightVar = 2;
    std::string strCaption, strStart, strLeft, strRight;
    Run({cond}, {[](HWND h) { Post(h, IDC_FLOW_COND_EDIT); },
                 [](HWND) {
                     ASSERT_NE(KindDlg(), nullptr);
                     Post(KindDlg(), IDC_SCOND_LEFT_RENAME);
                 },
                 [&](HWND) {
                     HWND hInput = InputDlg();
                     ASSERT_NE(hInput, nullptr);
                     char sz[64] = "";
                     GetWindowTextA(hInput, sz, sizeof sz);
                     strCaption = sz;
                     strStart = ItemText(hInput, IDC_INPUT_EDIT);
                     SetDlgItemTextA(hInput, IDC_INPUT_EDIT, "扉");
                     Post(hInput, IDC_INPUT_OK);
                 },
                 [&](HWND) {
                     ASSERT_NE(KindDlg(), nullptr);
                     strLeft = ComboText(KindDlg(), IDC_SCOND_LEFT_VAR);
                     strRight = ComboText(KindDlg(), IDC_SCOND_RIGHT_VAR);
                     Post(KindDlg(), IDC_COND_KIND_CANCEL);
                 },
                 [](HWND h) { Post(h, IDC_FLOW_OK); }});
    EXPECT_EQ(strCaption, "変数名の入力");
    EXPECT_EQ(strStart, "s2");
    EXPECT_EQ(strLeft, "002 扉");
    EXPECT_EQ(strRight, "002 扉");
    EXPECT_EQ(g_EdStage.m_vGValInfo[2].m_strName, "扉");
    EXPECT_EQ(g_GValInfo[2].m_strName, "c2");
    EXPECT_EQ(g_StageEditState.m_bStageModified, 1);
    ASSERT_EQ(Conds().Count(), 1);
    EXPECT_TRUE(Conds()[0] == cond);

    // The right button over the common variables: memory only.
    g_StageEditState.m_bStageModified = 0;
    cond.m_nRightScope = 0;
    cond.m_nRightVar = 3;
    Run({cond}, {[](HWND h) { Post(h, IDC_FLOW_COND_EDIT); },
                 [](HWND) {
                     ASSERT_NE(KindDlg(), nullptr);
                     Post(KindDlg(), IDC_SCOND_RIGHT_RENAME);
                 },
                 [](HWND) {
                     ASSERT_NE(InputDlg(), nullptr);
                     SetDlgItemTextA(InputDlg(), IDC_INPUT_EDIT, "score");
                     Post(InputDlg(), IDC_INPUT_OK);
                 },
                 [&](HWND) {
                     ASSERT_NE(KindDlg(), nullptr);
                     strRight = ComboText(KindDlg(), IDC_SCOND_RIGHT_VAR);
                     Post(KindDlg(), IDC_COND_KIND_OK);
                 },
                 [](HWND h) { Post(h, IDC_FLOW_OK); }});
    EXPECT_EQ(strRight, "003 score");
    EXPECT_EQ(g_GValInfo[3].m_strName, "score");
    EXPECT_EQ(g_StageEditState.m_bStageModified, 0);
    EXPECT_FALSE(FileExists(m_Dir / "data\\GValInfo.dat"));
    EXPECT_TRUE(m_Hooks.boxes.empty());
}

// With no variable to rename (a list of one element) the button only beeps.
TEST_F(CondStatusDlgTest, RenameWithoutAVariableOnlyBeeps)
{
    SetVarNames(g_GValInfo, 1, "c");
    cEdCondition cond = StatusCond(0, 0, 0, 0);
    cond.m_nLeftType = 1;
    int nRows = -1;
    bool bInput = true;
    Run({cond}, {[](HWND h) { Post(h, IDC_FLOW_COND_EDIT); },
                 [&](HWND) {
                     ASSERT_NE(KindDlg(), nullptr);
                     nRows = ComboCount(KindDlg(), IDC_SCOND_LEFT_VAR);
                     Post(KindDlg(), IDC_SCOND_LEFT_RENAME);
                 },
                 [&](HWND) {
                     bInput = InputDlg() != nullptr;
                     ASSERT_NE(KindDlg(), nullptr);
                     Post(KindDlg(), IDC_COND_KIND_CANCEL);
                 },
                 [](HWND h) { Post(h, IDC_FLOW_OK); }});
    EXPECT_EQ(nRows, 0);
    EXPECT_FALSE(bInput);
    EXPECT_EQ(m_Hooks.nBeeps, 1);
}

// A new status 2 condition opens on "透明"; "システム" lists the scroll states, and a stored 1 of
// "横スクロール" opens on "オートスクロール".
TEST_F(CondStatusDlgTest, Status2ListsStatesAndValuesBySubject)
{
    std::string strCaption, strState, strValue, strSysState;
    int nValues = 0;
    InsertWith(1271, [&](HWND h) {
        char sz[64] = "";
        GetWindowTextA(h, sz, sizeof sz);
        strCaption = sz;
        strState = ComboText(h, IDC_SCOND2_STATE);
        strValue = ComboText(h, IDC_SCOND2_VALUE);
        ChooseRow(h, IDC_SCOND2_SUBJECT, 2);
        strSysState = ComboRowText(h, IDC_SCOND2_STATE, 1);
        nValues = ComboCount(h, IDC_SCOND2_VALUE);
        Post(h, IDC_COND_KIND_OK);
    });
    EXPECT_EQ(strCaption, "ステータス条件2");
    EXPECT_EQ(strState, "透明");
    EXPECT_EQ(strValue, "OFF");
    EXPECT_EQ(strSysState, "縦スクロール");
    EXPECT_EQ(nValues, 2);
    ASSERT_EQ(Conds().Count(), 1);
    EXPECT_EQ(Conds()[0].m_nLeftTarget, 2);

    std::string strAuto;
    EditWith(Status2Cond(2, 0, 1), [&](HWND h) {
        strAuto = ComboText(h, IDC_SCOND2_VALUE);
        Post(h, IDC_COND_KIND_CANCEL);
    });
    EXPECT_EQ(strAuto, "オートスクロール");
}

// "巨大化" counts from 1: "しない" stores 1 and "×100" stores 10; a state no subject offers has no
// values.
TEST_F(CondStatusDlgTest, Status2GiantStoresValuesFromOne)
{
    struct Case {
        int nRow;
        int16_t nStored;
    };
    for (const Case& c : {Case{0, 1}, Case{9, 10}}) {
        SCOPED_TRACE(c.nRow);
        std::string strText;
        EditWith(Status2Cond(0, 1, 0), [&](HWND h) {
            ChooseRow(h, IDC_SCOND2_STATE, 4);  // 巨大化
            ChooseRow(h, IDC_SCOND2_VALUE, c.nRow);
            strText = ComboText(h, IDC_SCOND2_VALUE);
            Post(h, IDC_COND_KIND_OK);
        });
        EXPECT_EQ(strText, c.nRow == 0 ? "しない" : "×100");
        ASSERT_EQ(Conds().Count(), 1);
        EXPECT_EQ(Conds()[0].m_nLeftItem, 5);
        EXPECT_EQ(Conds()[0].m_nVar, c.nStored);
    }
    int nValues = -1;
    EditWith(Status2Cond(0, 9, 0), [&](HWND h) {
        nValues = ComboCount(h, IDC_SCOND2_VALUE);
        Post(h, IDC_COND_KIND_CANCEL);
    });
    EXPECT_EQ(nValues, 0);
}

// A stored state that the subject's list does not hold shows no row, and so does its value (or a
// value its state does not offer); OK without a choice keeps what is stored (never the value that
// no row stands for, the list's first value - 1).
TEST_F(CondStatusDlgTest, Status2KeepsAStoredStateItsListDoesNotHold)
{
    const struct {
        int8_t nSubject, nState;
        int16_t nValue;
        int nStateRow;  // -1: none
    } cases[] = {
        {0, 9, 3, -1},  // 自分: states from 1 ("透明")
        {1, 7, 2, -1},
        {2, 5, 4, -1},  // システム: states from 0
        {0, 1, 7, 0},   // "透明" is offered, a value 7 of it is not
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.nSubject) << " " << int(c.nState));
        int nStateRow = 0, nValueRow = 0;
        EditWith(Status2Cond(c.nSubject, c.nState, c.nValue), [&](HWND h) {
            nStateRow = static_cast<int>(SendDlgItemMessageA(h, IDC_SCOND2_STATE, CB_GETCURSEL, 0, 0));
            nValueRow = static_cast<int>(SendDlgItemMessageA(h, IDC_SCOND2_VALUE, CB_GETCURSEL, 0, 0));
            Post(h, IDC_COND_KIND_OK);
        });
        EXPECT_EQ(nStateRow, c.nStateRow);
        EXPECT_EQ(nValueRow, -1);
        ASSERT_EQ(Conds().Count(), 1);
        EXPECT_EQ(Conds()[0].m_nLeftTarget, c.nSubject);
        EXPECT_EQ(Conds()[0].m_nLeftItem, c.nState);
        EXPECT_EQ(Conds()[0].m_nVar, c.nValue);
    }
}

}  // namespace
