// The dialog kit's plain logic with stand-in controls, dialogs and pages: name lists, choice
// lists, entry stepping and the binding of control groups.
#include "base/choice_names.h"
#include "base/containers.h"
#include "base/ctrl_group.h"
#include "base/log/log.h"
#include "base/name_list.h"
#include "base/step_entry.h"
#include "tests/support/test_support.h"

#include <string>
#include <vector>

namespace {

struct NAMED {
    std::string m_strName;
};

cVector<NAMED> Records(std::vector<const char*> names)
{
    cVector<NAMED> v;
    for (const char* lpName : names) v.push_back({lpName});
    return v;
}

TEST(NameList, SimpleAndFullForms)
{
    std::vector<std::string> names = {"stale"};
    const cVector<NAMED> v = Records({"zero", "歩き", "ジャンプ"});
    MakeNameList(names, v);
    EXPECT_EQ(names, (std::vector<std::string>{"001 歩き", "002 ジャンプ"}));

    MakeNameList(names, v, "なし", 0, 2, 0);
    EXPECT_EQ(names, (std::vector<std::string>{"なし", "01 歩き", "02 ジャンプ"}));
    // No first text from record 1; an offset numbers record 0 as 001.
    MakeNameList(names, v, nullptr, 1, 3, 0);
    EXPECT_EQ(names, (std::vector<std::string>{"001 歩き", "002 ジャンプ"}));
    MakeNameList(names, v, nullptr, 0, 3, 1);
    EXPECT_EQ(names, (std::vector<std::string>{"001 zero", "002 歩き", "003 ジャンプ"}));
    // Numbers wider than the width keep all their digits.
    MakeNameList(names, Records({"a", "b"}), "BGMの停止", 0, 1, 9);
    EXPECT_EQ(names, (std::vector<std::string>{"BGMの停止", "10 b"}));

    // Nothing at or after the first index: an empty list.
    MakeNameList(names, Records({}));
    EXPECT_TRUE(names.empty());
    names = {"stale"};
    MakeNameList(names, Records({"only record 0"}));
    EXPECT_TRUE(names.empty());
    MakeNameList(names, Records({"a", "b"}), "なし", 2, 2, 0);
    EXPECT_TRUE(names.empty());
}

// A stand-in combo box: its id and the strings it was given.
struct cFakeCombo {
    uint16_t m_nId = 0;
    std::vector<std::string> m_vShown;
    void SetStrings(const std::vector<std::string>& v) { m_vShown = v; }
};
struct COMBOGROUP {
    cFakeCombo m_Ctrl;
};

TEST(NameList, ComboStrings)
{
    cHookRecorder hooks;
    std::vector<COMBOGROUP> vCombo(2);
    vCombo[0].m_Ctrl.m_nId = 1300;
    vCombo[1].m_Ctrl.m_nId = 1301;
    std::vector<std::string> names;
    SetComboStrings(vCombo, 1301, names, Records({"0", "ブロック", "はしご"}));
    EXPECT_EQ(vCombo[1].m_Ctrl.m_vShown, (std::vector<std::string>{"001 ブロック", "002 はしご"}));
    EXPECT_TRUE(vCombo[0].m_Ctrl.m_vShown.empty());
    EXPECT_TRUE(hooks.closes.empty());
    // A missing id sets nothing (and ends the program through FindCtrl).
    SetComboStrings(vCombo, 1399, names, Records({"0", "x"}));
    EXPECT_EQ(vCombo[1].m_Ctrl.m_vShown.size(), 2u);
    EXPECT_EQ(names, (std::vector<std::string>{"001 x"}));
}

TEST(ChoiceNames, TextsAndEnds)
{
    const std::vector<std::vector<std::string>> want = {
        {"1 キャラ変数-1", "2 キャラ変数-2", "3 キャラ変数-3", "4 キャラ変数-4", "5 キャラ変数-5", "6 キャラ変数-6",
         "7 キャラ変数-7", "8 キャラ変数-8"},
        {"＝", "＋", "－", "×", "÷", "÷ X の余り", "X ％"},
        {"である", "でない", "以上", "以下", "より上", "より下"},
        {"なら", "でないなら"},
    };
    const char* const* lists[] = {CharaVarNames, VarOpNames, CompareNames, CondSenseNames};
    for (size_t l = 0; l < 4; l++) {
        std::vector<std::string> rows;
        for (const char* const* p = lists[l]; **p; p++) rows.push_back(*p);
        EXPECT_EQ(rows, want[l]) << "list " << l;
    }
}

// A stand-in page over records with a value, and its number label.
struct ENTRY {
    int32_t nValue = 0;
};
struct LABEL {
    std::string strText;
};
void SetEntryNoText(LABEL& label, int32_t n) { label.strText = "No." + std::to_string(n); }

struct cFakePage {
    cVector<ENTRY>* m_lpEntries = nullptr;
    ENTRY m_Entry;
    int32_t m_nEdited = 0;  // what the page's control holds
    std::vector<std::string> calls;
    void ReadControls()
    {
        calls.push_back("read");
        m_Entry.nValue = m_nEdited;
    }
    void SetEntry(ENTRY* lpEntry)
    {
        calls.push_back("set " + std::to_string(lpEntry->nValue));
        m_Entry = *lpEntry;
    }
    void UpdateControls()
    {
        calls.push_back("update");
        m_nEdited = m_Entry.nValue;
    }
    void Redraw() { calls.push_back("redraw"); }
};

TEST(StepEntry, StoresEditsAndWrapsBothWays)
{
    cVector<ENTRY> v(5);
    for (int32_t i = 0; i < 5; i++) v[i].nValue = 10 * i;
    cFakePage page;
    page.m_lpEntries = &v;
    ENTRY* lpCurrent = &v[1];
    int32_t nIndex = 1;
    page.SetEntry(lpCurrent);
    page.UpdateControls();
    page.calls.clear();
    LABEL label;

    page.m_nEdited = 11;  // the user edited entry 1
    StepEntry(lpCurrent, nIndex, -1, page, &label);
    EXPECT_EQ(nIndex, 4);
    EXPECT_EQ(lpCurrent, &v[4]);
    EXPECT_EQ(v[1].nValue, 11);
    EXPECT_EQ(page.m_nEdited, 40);
    EXPECT_EQ(label.strText, "No.4");
    EXPECT_EQ(page.calls, (std::vector<std::string>{"read", "set 40", "update", "redraw"}));

    page.m_nEdited = 44;
    StepEntry(lpCurrent, nIndex, +1, page, &label);
    EXPECT_EQ(nIndex, 1);
    EXPECT_EQ(v[4].nValue, 44);
    EXPECT_EQ(page.m_nEdited, 11);
    EXPECT_EQ(label.strText, "No.1");

    StepEntry(lpCurrent, nIndex, +1, page, static_cast<LABEL*>(nullptr));  // no label
    EXPECT_EQ(nIndex, 2);
    EXPECT_EQ(label.strText, "No.1");
    EXPECT_EQ(v[0].nValue, 0);  // entry 0 is never stepped to nor written
}

// Stand-in controls and a dialog for the binding templates.
struct IDDATA {
    uint16_t nId;
    int32_t* lpValue;
};
struct cFakeDlg;
struct cFakeCtrl {
    uint16_t m_nId = 0;
    int32_t* m_lpValue = nullptr;
    int32_t m_nAttached = 0;
    int32_t m_bEnabled = 1, m_bShown = 1;
    void Attach(cFakeDlg*, const IDDATA& data)
    {
        m_nId = data.nId;
        m_lpValue = data.lpValue;
        m_nAttached++;
    }
    void Enable(int32_t b) { m_bEnabled = b; }
    void Show(int32_t b) { m_bShown = b; }
};
struct cFakeDlg {
    std::vector<cFakeCtrl*> m_vCtrl;
};
using cFakeGroup = cCtrlGroup<cFakeCtrl, IDDATA>;

TEST(CtrlGroup, AttachRebindAndFind)
{
    cHookRecorder hooks;
    int32_t a = 0, b = 0, c = 0;
    cVector<cFakeGroup> vGroups;
    SizeCtrlGroups(vGroups, 3);
    vGroups[0].m_Data = {1010, &a};
    vGroups[1].m_Data = {1011, &b};
    vGroups[2].m_Data = {1012, &c};
    cFakeGroup list;
    list.m_Data = {1020, &a};

    cFakeDlg dlg;
    EXPECT_EQ(AttachCtrls(&dlg, vGroups), 3);
    AttachList(&dlg, list);
    ASSERT_EQ(dlg.m_vCtrl.size(), 4u);
    EXPECT_EQ(dlg.m_vCtrl[0], &vGroups[0].m_Ctrl);
    EXPECT_EQ(dlg.m_vCtrl[2], &vGroups[2].m_Ctrl);
    EXPECT_EQ(dlg.m_vCtrl[3], &list.m_Ctrl);

    // New data: the vector keeps its size and its groups, the descriptors take other variables
    // and the same controls bind again.
    const cFakeGroup* lpFirst = &vGroups[0];
    SizeCtrlGroups(vGroups, 3);
    EXPECT_EQ(&vGroups[0], lpFirst);
    EXPECT_EQ(vGroups[0].m_Ctrl.m_nAttached, 1);
    int32_t a2 = 0;
    vGroups[0].m_Data.lpValue = &a2;
    for (int n = 0; n < 2; n++) {
        EXPECT_EQ(RebindCtrls(&dlg, vGroups), 3);
        RebindList(&dlg, list);
    }
    EXPECT_EQ(dlg.m_vCtrl.size(), 4u);
    EXPECT_EQ(dlg.m_vCtrl[0], &vGroups[0].m_Ctrl);
    EXPECT_EQ(vGroups[0].m_Ctrl.m_lpValue, &a2);
    EXPECT_EQ(vGroups[0].m_Ctrl.m_nAttached, 3);

    EXPECT_EQ(FindCtrl(vGroups, 1011), &vGroups[1]);
    EnableCtrl(vGroups, 1012, 0);
    ShowCtrl(vGroups, 1010, 0);
    EXPECT_EQ(vGroups[2].m_Ctrl.m_bEnabled, 0);
    EXPECT_EQ(vGroups[0].m_Ctrl.m_bShown, 0);
    EXPECT_TRUE(hooks.closes.empty());
}

TEST(CtrlGroup, MissingIdEndsTheProgramInOrder)
{
    cHookRecorder hooks;
    cTempDir dir;
    const std::string strLog = dir / "EC_Test.txt";
    int hMain = 0;
    g_hMainWnd = &hMain;
    cVector<cFakeGroup> vGroups(2);
    vGroups[0].m_Data = {1010, nullptr};
    vGroups[1].m_Data = {1011, nullptr};
    cFakeDlg dlg;
    AttachCtrls(&dlg, vGroups);
    cVector<cFakeGroup> vOther(1);  // an id of another vector of the same dialog is not found
    vOther[0].m_Data = {1020, nullptr};
    AttachCtrls(&dlg, vOther);

    // With the error log disabled no box shows; the main window is destroyed all the same.
    InitErrorLog(0, strLog.c_str());
    EXPECT_EQ(FindCtrl(vGroups, 1020), nullptr);
    EnableCtrl(vGroups, 1020, 0);  // nothing is called on any control
    EXPECT_TRUE(hooks.boxes.empty());
    ASSERT_EQ(hooks.closes.size(), 2u);
    EXPECT_EQ(hooks.closes[0].hWnd, &hMain);
    EXPECT_EQ(hooks.closes[0].nAction, CLOSE_DESTROY);
    EXPECT_EQ(vGroups[0].m_Ctrl.m_bEnabled, 1);
    EXPECT_EQ(vGroups[1].m_Ctrl.m_bEnabled, 1);

    InitErrorLog(1, strLog.c_str());
    ShowCtrl(vGroups, 7, 0);
    ASSERT_EQ(hooks.boxes.size(), 1u);
    EXPECT_EQ(hooks.boxes[0].text, "コントロールID 【7】 が見つかりません！");
    EXPECT_EQ(hooks.closes.size(), 3u);
    InitErrorLog(0, strLog.c_str());
}

}  // namespace
