// The record-bound combo and check boxes in a real dialog: rows and values with an offset, values
// without a row, refills that keep the chosen value, SetMin, the conversion table with its debug
// texts, check boxes of every field type, the binding through UpdateControls and ReadControls, and
// the numbered name lists filled into real combo boxes.
#include "base/log/log.h"
#include "base/name_list.h"
#include "tests/editor/controls/ctrl_test_dlg.h"
#include "tests/support/test_support.h"

#include <string>
#include <vector>

namespace {

struct ChoiceCtrlTest : ::testing::Test {
    cHookRecorder rec;
    cWndList list;
    cTestFrame frame;
    void SetUp() override
    {
        frame.Init(0, nullptr, &list);
        frame.CreateTestWindow(WS_OVERLAPPEDWINDOW, 10, 10);
    }
};

// The one combo of each width that a case works on, with its field.
template <class T>
struct ComboOf;
template <>
struct ComboOf<int8_t> {
    static cCtrlCombo<int8_t>& Ctrl(cChoiceDlg& d) { return d.m_vCombo8[0].m_Ctrl; }
    static COMBODATA<int8_t>& Data(cChoiceDlg& d) { return d.m_vCombo8[0].m_Data; }
    static int8_t& Var(cChoiceDlg& d) { return d.m_Rec.nKind; }
    static constexpr int nId = IDC_COMBO8;
};
template <>
struct ComboOf<int16_t> {
    static cCtrlCombo<int16_t>& Ctrl(cChoiceDlg& d) { return d.m_vCombo16[0].m_Ctrl; }
    static COMBODATA<int16_t>& Data(cChoiceDlg& d) { return d.m_vCombo16[0].m_Data; }
    static int16_t& Var(cChoiceDlg& d) { return d.m_Rec.nBlock; }
    static constexpr int nId = IDC_COMBO16;
};
template <>
struct ComboOf<int32_t> {
    static cCtrlCombo<int32_t>& Ctrl(cChoiceDlg& d) { return d.m_vCombo32[0].m_Ctrl; }
    static COMBODATA<int32_t>& Data(cChoiceDlg& d) { return d.m_vCombo32[0].m_Data; }
    static int32_t& Var(cChoiceDlg& d) { return d.m_Rec.nItem; }
    static constexpr int nId = IDC_COMBO32;
};

// Rows A, B, C with offset 1 in a combo of the width: a value selects its row, a chosen row reads
// back as its value, and a value without a row selects nothing and is kept when the dialog is read
// (never the offset - 1 that no row stands for).
template <class T>
void TableRowsWithOffset(ChoiceCtrlTest& t)
{
    SCOPED_TRACE(sizeof(T));
    using C = ComboOf<T>;
    cChoiceDlg dlg(&t.frame, &t.list);
    C::Data(dlg).Set(C::nId, &C::Var(dlg), kRowsABC, 1);
    C::Var(dlg) = 2;
    ASSERT_TRUE(dlg.Open(t.list));
    EXPECT_EQ(dlg.Rows(C::nId), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(dlg.Row(C::nId), 0);  // a new box selects row 0 when it is filled
    dlg.UpdateControls();
    EXPECT_EQ(dlg.Row(C::nId), 1);

    dlg.Choose(C::nId, 2);
    EXPECT_EQ(C::Ctrl(dlg).GetCurData(), T(3));
    EXPECT_EQ(C::Var(dlg), T(2));  // only reading the dialog writes the field
    dlg.ReadControls();
    EXPECT_EQ(C::Var(dlg), T(3));

    for (T nNoRow : {T(7), T(0), T(-5)}) {
        C::Var(dlg) = nNoRow;
        dlg.UpdateControls();
        EXPECT_EQ(dlg.Row(C::nId), -1);
        EXPECT_EQ(C::Ctrl(dlg).GetCurData(), T(0));  // what no row stands for, never stored
        dlg.ReadControls();
        EXPECT_EQ(C::Var(dlg), nNoRow);
    }
    // Once a row is chosen again, reading stores it.
    dlg.Choose(C::nId, 0);
    dlg.ReadControls();
    EXPECT_EQ(C::Var(dlg), T(1));

    // SetCurData selects without touching the field; 0 has no row either.
    C::Ctrl(dlg).SetCurData(T(3));
    EXPECT_EQ(dlg.Row(C::nId), 2);
    C::Ctrl(dlg).SetCurData(T(0));
    EXPECT_EQ(dlg.Row(C::nId), -1);
    EXPECT_EQ(C::Var(dlg), T(1));
    EXPECT_TRUE(t.rec.boxes.empty());
    dlg.Destroy();
}

TEST_F(ChoiceCtrlTest, TableRowsWithOffsetInEveryWidth)
{
    TableRowsWithOffset<int8_t>(*this);
    TableRowsWithOffset<int16_t>(*this);
    TableRowsWithOffset<int32_t>(*this);
}

TEST_F(ChoiceCtrlTest, ReadThroughAnEightBitField)
{
    cChoiceDlg dlg(&frame, &list);
    std::vector<std::string> rows;
    for (int i = 0; i < 130; i++) rows.push_back("r" + std::to_string(i));
    dlg.m_vCombo8[0].m_Data.Set(IDC_COMBO8, &dlg.m_Rec.nKind, &rows, -1);
    dlg.m_Rec.nKind = -1;
    ASSERT_TRUE(dlg.Open(list));
    EXPECT_EQ(dlg.Rows(IDC_COMBO8).size(), 130u);

    // Offset -1: row 0 is -1 ("none"), row n is n - 1, up to the field's limit.
    dlg.UpdateControls();
    EXPECT_EQ(dlg.Row(IDC_COMBO8), 0);
    const int cases[][2] = {{0, -1}, {4, 3}, {128, 127}};
    for (const auto& c : cases) {
        dlg.Choose(IDC_COMBO8, c[0]);
        dlg.ReadControls();
        EXPECT_EQ(dlg.m_Rec.nKind, c[1]) << "row " << c[0];
        dlg.m_Rec.nKind = static_cast<int8_t>(c[1]);
        dlg.Choose(IDC_COMBO8, -1);
        dlg.UpdateControls();
        EXPECT_EQ(dlg.Row(IDC_COMBO8), c[0]) << "value " << c[1];
    }
    dlg.Destroy();
}

TEST_F(ChoiceCtrlTest, RefillsKeepTheChosenValueWhereItHasARow)
{
    cChoiceDlg dlg(&frame, &list);
    dlg.m_Rec.nBlock = 3;
    dlg.m_Rec.nKind = 2;
    ASSERT_TRUE(dlg.Open(list));
    dlg.UpdateControls();
    ASSERT_EQ(dlg.Row(IDC_COMBO16), 3);
    cCtrlCombo<int16_t>& combo16 = dlg.m_vCombo16[0].m_Ctrl;

    // A shorter vector has no row for the last row's value: row 0 is selected.
    const std::vector<std::string> shorter = {"x0", "x1"};
    combo16.SetStrings(shorter);
    EXPECT_EQ(dlg.Rows(IDC_COMBO16), shorter);
    EXPECT_EQ(dlg.Row(IDC_COMBO16), 0);
    EXPECT_EQ(combo16.GetCurData(), 0);
    EXPECT_EQ(dlg.m_Rec.nBlock, 3);

    // The remembered vector changed: a refill shows it and keeps the value.
    dlg.Choose(IDC_COMBO16, 1);
    dlg.m_vNames16 = {"y0", "y1", "y2"};
    combo16.SetStrings(dlg.m_vNames16);
    dlg.m_vNames16[2] = "z2";
    combo16.RefillStrings();
    EXPECT_EQ(dlg.Rows(IDC_COMBO16), (std::vector<std::string>{"y0", "y1", "z2"}));
    EXPECT_EQ(dlg.Row(IDC_COMBO16), 1);

    // Another table that still has the chosen value's row keeps it.
    cCtrlCombo<int8_t>& combo8 = dlg.m_vCombo8[0].m_Ctrl;
    ASSERT_EQ(dlg.Row(IDC_COMBO8), 1);
    const char* const wxyz[] = {"W", "X", "Y", "Z", ""};
    combo8.SetStringTable(wxyz);
    EXPECT_EQ(dlg.Rows(IDC_COMBO8), (std::vector<std::string>{"W", "X", "Y", "Z"}));
    EXPECT_EQ(dlg.Row(IDC_COMBO8), 1);
    EXPECT_EQ(combo8.GetCurData(), 2);
    combo8.RefillStrings();
    EXPECT_EQ(dlg.Rows(IDC_COMBO8).size(), 4u);
    EXPECT_EQ(dlg.Row(IDC_COMBO8), 1);

    // An empty first string: no rows; reading keeps the field.
    const char* const none[] = {"", "hidden", ""};
    combo8.SetStringTable(none);
    EXPECT_TRUE(dlg.Rows(IDC_COMBO8).empty());
    EXPECT_EQ(dlg.Row(IDC_COMBO8), -1);
    dlg.m_Rec.nKind = 6;
    dlg.ReadControls();
    EXPECT_EQ(dlg.m_Rec.nKind, 6);
    EXPECT_TRUE(rec.boxes.empty());
    dlg.Destroy();
}

TEST_F(ChoiceCtrlTest, SetMinShiftsRowZero)
{
    cChoiceDlg dlg(&frame, &list);
    const char* const rows[] = {"p", "q", "r", ""};
    dlg.m_vCombo32[0].m_Data.Set(IDC_COMBO32, &dlg.m_Rec.nItem, rows, 0);
    ASSERT_TRUE(dlg.Open(list));
    dlg.UpdateControls();
    cCtrlCombo<int32_t>& combo = dlg.m_vCombo32[0].m_Ctrl;
    ASSERT_EQ(dlg.Row(IDC_COMBO32), 0);

    combo.SetMin(2);
    EXPECT_EQ(dlg.m_Rec.nItem, 2);
    EXPECT_EQ(dlg.Rows(IDC_COMBO32), (std::vector<std::string>{"p", "q", "r"}));
    EXPECT_EQ(dlg.Row(IDC_COMBO32), 0);
    EXPECT_EQ(combo.GetCurData(), 2);
    EXPECT_EQ(combo.m_nOffset, 2);

    // A field above the new minimum keeps its value; the chosen row stays and now stands for 5.
    dlg.m_Rec.nItem = 4;
    dlg.UpdateControls();
    ASSERT_EQ(dlg.Row(IDC_COMBO32), 2);
    combo.SetMin(3);
    EXPECT_EQ(dlg.m_Rec.nItem, 4);
    EXPECT_EQ(dlg.Row(IDC_COMBO32), 2);
    EXPECT_EQ(combo.GetCurData(), 5);
    dlg.Destroy();
}

// A conversion table: row i stands for element i. The operations it does not serve report
// through the debug box, which shows only while the error log is enabled.
TEST_F(ChoiceCtrlTest, ConversionTable)
{
    cTempDir dir;
    const std::string strLog = dir / "EC_Test.txt";
    const cVector<int16_t> conv = {10, 20, 30};
    for (int bLog = 0; bLog < 2; bLog++) {
        SCOPED_TRACE(bLog);
        InitErrorLog(bLog, strLog.c_str());
        rec.boxes.clear();
        cChoiceDlg dlg(&frame, &list);
        dlg.m_vCombo16[0].m_Data.lpConvTable = &conv;
        dlg.m_vNames16 = {"ten", "twenty", "thirty"};
        dlg.m_Rec.nBlock = 20;
        ASSERT_TRUE(dlg.Open(list));
        cCtrlCombo<int16_t>& combo = dlg.m_vCombo16[0].m_Ctrl;
        dlg.UpdateControls();
        EXPECT_EQ(dlg.Row(IDC_COMBO16), 1);
        EXPECT_EQ(combo.DataToPos(30), 2);
        EXPECT_EQ(combo.DataToPos(25), -1);
        dlg.Choose(IDC_COMBO16, 2);
        dlg.ReadControls();
        EXPECT_EQ(dlg.m_Rec.nBlock, 30);
        EXPECT_EQ(combo.PosToData(-1), -1);  // offset 0 - 1
        EXPECT_TRUE(rec.boxes.empty());

        // Rows the table does not reach give -1 (all bits set); negative ones too.
        const int bad[] = {3, -2};
        for (int nPos : bad) EXPECT_EQ(combo.PosToData(nPos), -1) << nPos;
        combo.SetMin(5);
        EXPECT_EQ(combo.m_nOffset, 0);
        EXPECT_EQ(dlg.m_Rec.nBlock, 30);
        dlg.Choose(IDC_COMBO16, -1);
        combo.Adjust();
        EXPECT_EQ(dlg.Row(IDC_COMBO16), -1);

        std::vector<std::string> want;
        if (bLog)
            want = {"コンボボックスのPosToDataに失敗！", "コンボボックスのPosToDataに失敗！",
                    "SetMin Err 変換テーブルポインタには未対応です", "Adjust Err 変換テーブルポインタには未対応です"};
        std::vector<std::string> shown;
        for (const auto& box : rec.boxes) shown.push_back(box.text);
        EXPECT_EQ(shown, want);
        dlg.Destroy();
    }
    InitErrorLog(0, strLog.c_str());
}

TEST_F(ChoiceCtrlTest, CheckBoxesOfEveryFieldType)
{
    cChoiceDlg dlg(&frame, &list);
    dlg.m_Rec.bOn = 1;
    dlg.m_Rec.bFlag = 0;
    dlg.m_Rec.nState = 1;
    ASSERT_TRUE(dlg.Open(list));
    dlg.UpdateControls();
    EXPECT_EQ(dlg.State(IDC_CHECKU8), BST_CHECKED);
    EXPECT_EQ(dlg.State(IDC_CHECK8), BST_UNCHECKED);
    EXPECT_EQ(dlg.State(IDC_CHECK32), BST_CHECKED);

    // The three-state box in its indeterminate state reads as 2; the others as 0 and 1.
    dlg.Click(IDC_CHECK32, BST_INDETERMINATE);
    dlg.Click(IDC_CHECKU8, BST_UNCHECKED);
    dlg.Click(IDC_CHECK8, BST_CHECKED);
    dlg.ReadControls();
    EXPECT_EQ(dlg.m_Rec.nState, 2);
    EXPECT_EQ(dlg.m_Rec.bOn, 0);
    EXPECT_EQ(dlg.m_Rec.bFlag, 1);

    // SetCheck changes the box, not the field.
    dlg.m_vCheck32[0].m_Ctrl.SetCheck(0);
    EXPECT_EQ(dlg.State(IDC_CHECK32), BST_UNCHECKED);
    EXPECT_EQ(dlg.m_Rec.nState, 2);
    dlg.UpdateControls();
    EXPECT_EQ(dlg.State(IDC_CHECK32), BST_INDETERMINATE);

    // GetCheck of any control: the unbound three-state box, and a check box.
    cCtrl& plain = dlg.m_vButton[0].m_Ctrl;
    for (int nState : {BST_CHECKED, BST_INDETERMINATE, BST_UNCHECKED}) {
        dlg.Click(IDC_PLAIN, nState);
        EXPECT_EQ(plain.GetCheck(), nState);
    }
    EXPECT_EQ(dlg.m_vCheck8[0].m_Ctrl.GetCheck(), BST_CHECKED);
    EXPECT_EQ(cCtrl().GetCheck(), 0);
    dlg.Destroy();
}

TEST_F(ChoiceCtrlTest, BindingThroughTheDialog)
{
    cChoiceDlg dlg(&frame, &list);
    const CHOICEREC first = {3, 2, 1, 1, 0, 2};
    const CHOICEREC second = {1, 3, 2, 0, 1, 0};
    dlg.SetRecord(&first);
    ASSERT_TRUE(dlg.Open(list));
    ASSERT_EQ(dlg.m_vCtrl.size(), 7u);
    EXPECT_EQ(dlg.m_vCombo8[0].m_Ctrl.m_nType, CTRL_COMBO);
    EXPECT_EQ(dlg.m_vCheckU8[0].m_Ctrl.m_nType, CTRL_CHECK);
    EXPECT_EQ(FindCtrl(dlg.m_vCombo32, IDC_COMBO32), &dlg.m_vCombo32[0]);
    EXPECT_EQ(dlg.FindControlNotify(MAKEWPARAM(IDC_COMBO16, CBN_SELCHANGE)), IDC_COMBO16);
    EXPECT_EQ(dlg.FindControlNotify(MAKEWPARAM(IDC_CHECK8, BN_CLICKED)), IDC_CHECK8);

    dlg.UpdateControls();
    const int ids[] = {IDC_COMBO8, IDC_COMBO16, IDC_COMBO32};
    EXPECT_EQ((std::vector<int>{dlg.Row(ids[0]), dlg.Row(ids[1]), dlg.Row(ids[2])}), (std::vector<int>{2, 2, 1}));
    EXPECT_EQ((std::vector<int>{dlg.State(IDC_CHECK8), dlg.State(IDC_CHECKU8), dlg.State(IDC_CHECK32)}),
              (std::vector<int>{1, 0, 2}));

    // The user's choices stay in the boxes until the dialog reads them.
    dlg.Choose(IDC_COMBO8, 0);
    dlg.Choose(IDC_COMBO16, 3);
    dlg.Choose(IDC_COMBO32, 2);
    dlg.Click(IDC_CHECK8, 0);
    dlg.Click(IDC_CHECKU8, 1);
    dlg.Click(IDC_CHECK32, 0);
    EXPECT_EQ(dlg.m_Rec.nBlock, 2);
    dlg.ReadControls();
    const CHOICEREC& r = dlg.m_Rec;
    EXPECT_EQ((std::vector<int>{r.nKind, r.nBlock, r.nItem, r.bFlag, r.bOn, r.nState}),
              (std::vector<int>{1, 3, 2, 0, 1, 0}));

    // New data for the open dialog: the same controls bind to it again and show it.
    const std::vector<cCtrl*> bound = dlg.m_vCtrl;
    dlg.SetRecord(&second);
    dlg.m_Rec.nItem = 0;
    dlg.m_Rec.nState = 1;
    dlg.UpdateControls();
    EXPECT_EQ(dlg.m_vCtrl, bound);
    EXPECT_EQ((std::vector<int>{dlg.Row(ids[0]), dlg.Row(ids[1]), dlg.Row(ids[2])}), (std::vector<int>{0, 3, 0}));
    EXPECT_EQ(dlg.State(IDC_CHECK32), 1);
    EXPECT_EQ(dlg.Rows(IDC_COMBO16), (std::vector<std::string>{"a0", "a1", "a2", "a3"}));
    EXPECT_TRUE(rec.closes.empty());
    dlg.Destroy();
}

// Records with a name, as the palettes and databases hold them.
struct NAMEDREC {
    std::string m_strName;
};

// The records' simple name list fills the box with the id; the chosen value stays where it still
// has a row, else row 0 (the first record) is chosen.
template <class T, class V>
void NameListInCombo(ChoiceCtrlTest& t, V& (*groups)(cChoiceDlg&), int nId)
{
    SCOPED_TRACE(sizeof(T));
    cChoiceDlg dlg(&t.frame, &t.list);
    ASSERT_TRUE(dlg.Open(t.list));
    auto& combo = groups(dlg)[0];
    std::vector<std::string> names;
    // The records are numbered from 1, so row 0 stands for record 1.
    combo.m_Data.Set(static_cast<uint16_t>(nId), combo.m_Data.lpVar, &names, 1);
    RebindCtrls(&dlg, groups(dlg));
    cVector<NAMEDREC> records = {{"0"}, {"ブロック"}, {"はしご"}, {"とげ"}};

    SetComboStrings(groups(dlg), static_cast<uint16_t>(nId), names, records);
    EXPECT_EQ(dlg.Rows(nId), (std::vector<std::string>{"001 ブロック", "002 はしご", "003 とげ"}));
    combo.m_Ctrl.SetCurData(T(3));
    EXPECT_EQ(dlg.Row(nId), 2);

    records[3].m_strName = "針";
    records.push_back({"ばね"});
    SetComboStrings(groups(dlg), static_cast<uint16_t>(nId), names, records);
    EXPECT_EQ(dlg.Rows(nId), (std::vector<std::string>{"001 ブロック", "002 はしご", "003 針", "004 ばね"}));
    EXPECT_EQ(combo.m_Ctrl.GetCurData(), T(3));

    records.resize(3);
    SetComboStrings(groups(dlg), static_cast<uint16_t>(nId), names, records);
    EXPECT_EQ(dlg.Rows(nId), (std::vector<std::string>{"001 ブロック", "002 はしご"}));
    EXPECT_EQ(combo.m_Ctrl.GetCurData(), T(1));
    EXPECT_TRUE(t.rec.closes.empty());
    dlg.Destroy();
}

cVector<cCtrlCombo16Group>& Groups16(cChoiceDlg& d) { return d.m_vCombo16; }
cVector<cCtrlCombo32Group>& Groups32(cChoiceDlg& d) { return d.m_vCombo32; }

TEST_F(ChoiceCtrlTest, NameListsFillRealComboBoxes)
{
    NameListInCombo<int16_t>(*this, Groups16, IDC_COMBO16);
    NameListInCombo<int32_t>(*this, Groups32, IDC_COMBO32);
}

}  // namespace
