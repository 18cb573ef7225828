// The key-condition dialog on its template of editor.rc, opened from a key-condition list of a
// hidden owner page through the list's element dialog sequences (the context form) and driven from
// a timer inside its modal loop: the key combos at their ids, the press-time rule, and what "OK",
// "ｷｬﾝｾﾙ" and closing leave in the list.
#include "base/ui/wnd_list.h"
#include "editor/controls/ctrl_groups.h"
#include "editor/controls/list_dlg_seq.h"
#include "editor/controls/list_wiring_data.h"
#include "editor/entries/key_cond_dlg.h"
#include "editor/entries/key_cond_text.h"
#include "model/flow/key_cond.h"
#include "tests/base/ui/ui_test_support.h"
#include "tests/editor/controls/list_host.h"
#include "tests/editor/shell/dlg_items.h"
#include "tests/editor/shell/dlg_template.h"
#include "tests/editor/shell/modal_driver.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <commctrl.h>
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Tests the key-condition dialog from its template to the values it stores. Each interactive test
// fills the host's working vector and creates the page through Open, sets up a cModalDriver with
// its steps, then calls Edit or Insert, which blocks in the modal loop while the steps run. The
// driver must therefore exist before that call, and the steps leave what they saw in captured
// locals that are checked after it returns. Results are read both from m_vWork and from the list's
// row texts.
enum { IDD_KEY_HOST = 3204, IDC_KEY_LIST = 1094 };

// The owner page: the key-condition list over a working vector.
class cKeyHost : public cListHost<cEdKeyCond> {
public:
    // Handed to the edit and insert sequences as the dialog's pointer; TearDown expects it to be
    // null again once they have returned.
    cKeyCondDlg* m_lpKeyDlg = nullptr;

    explicit cKeyHost(cWndList* lpList) : cListHost(IDD_KEY_HOST, lpList)
    {
        // Ties the list to m_vWork and has FormatKeyCondition make its row texts, so a changed
        // element can be checked through the rows as well.
        SetWiredListData(m_List.m_Data, ELIST_KEY_CONDS, nullptr, &m_vWork, nullptr, FormatKeyCondition);
    }
};

// Gives the driver the dialog's window only after its initialization is done, and null before that
// or when no dialog is open, so no step meets half-filled controls.
HWND KeyDlg()
{
    const cKeyCondDlg* d = cKeyCondDlg::s_lpInstance;
    return d && d->m_bInitialized ? d->m_hWnd : nullptr;
}

int ComboRow(HWND hDlg, int nId) { return static_cast<int>(SendDlgItemMessageA(hDlg, nId, CB_GETCURSEL, 0, 0)); }

// Makes a key condition with only the press times set; the other fields stay as the constructor
// leaves them. The casts narrow to the 16-bit fields, so pass small values.
cEdKeyCond Key(int nMin, int nMax)
{
    cEdKeyCond key;
    key.m_nPressMin = static_cast<int16_t>(nMin);
    key.m_nPressMax = static_cast<int16_t>(nMax);
    return key;
}

class KeyCondDlgTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The template holds two msctls_updown32 controls; their window class must be registered
        // before the dialog is created, or the creation fails.
        INITCOMMONCONTROLSEX icc = {sizeof icc, ICC_STANDARD_CLASSES | ICC_UPDOWN_CLASS};
        InitCommonControlsEx(&icc);
    }
    void SetUp() override { m_lpHost = std::make_unique<cKeyHost>(&m_WndList); }
    void TearDown() override
    {
        // Whichever way a dialog ended, neither the host's pointer nor the static instance may
        // still refer to it.
        EXPECT_EQ(m_lpHost->m_lpKeyDlg, nullptr);
        EXPECT_EQ(cKeyCondDlg::s_lpInstance, nullptr);
        m_lpHost->Destroy();
        m_lpHost.reset();
    }
    // Appends to the working vector without clearing it, so it expects a fresh host. The elements
    // go in before the page is created, and the row picked last is the one that Edit or Insert
    // works at.
    void Open(const std::vector<cEdKeyCond>& vKeys, int32_t nRow)
    {
        for (const cEdKeyCond& key : vKeys) m_lpHost->m_vWork.push_back(key);
        m_lpHost->Create(0, 0);
        Pump(10, &m_WndList);
        m_lpHost->List().ResetSel(nRow, false);
    }
    // Returns IDOK after OK and 0 after a cancel or close. It does not return until the dialog
    // ends, so a driver step has to end it.
    int32_t Edit()
    {
        return EditElementByDlg(m_lpHost->List(), m_lpHost->m_lpKeyDlg, *FindListWiring(ELIST_KEY_CONDS), &m_WndList,
                                0, nullptr);
    }
    int32_t Insert()
    {
        return InsertElementByDlg(m_lpHost->List(), m_lpHost->m_lpKeyDlg, *FindListWiring(ELIST_KEY_CONDS),
                                  &m_WndList, 0, nullptr);
    }
    std::vector<std::string> Rows() const { return ListRows(m_lpHost->m_hWnd, IDC_KEY_LIST); }

    cHookRecorder m_Hooks;
    // Declared before the host, which keeps a pointer to it, so that it outlives the host.
    cWndList m_WndList;
    std::unique_ptr<cKeyHost> m_lpHost;
};

TEST_F(KeyCondDlgTest, TemplateIsAsDesigned)
{
    DLGINFO t = ReadDialogTemplate(IDD_KEY_COND);
    ASSERT_TRUE(t.bFound);
    EXPECT_TRUE(t.title == L"キー条件");
    EXPECT_EQ(t.cx, 271);
    EXPECT_EQ(t.cy, 271);
    std::vector<DLGITEMWANT> want = {
        {1108, L"Button", L"「→」を「前」、「←」を「後ろ」に置き換える"},
        {1038, L"Edit", L""},
        {1039, L"msctls_updown32", L""},
        {1109, L"Edit", L""},
        {1110, L"msctls_updown32", L""},
        {1111, L"Button", L"1～∞"},
        {1112, L"ComboBox", L""},
        {1075, L"Static", L""},
        {1000, L"Button", L"OK"},
        {1001, L"Button", L"ｷｬﾝｾﾙ"},
    };
    // The combo ids come from the same table the dialog's code uses, so the table and the template
    // are checked against each other.
    for (uint16_t nId : KeyCondComboIds) want.push_back({nId, L"ComboBox", L""});
    ExpectDialogItems(t, want);
    // Each key's label stands just left of its combo.
    const wchar_t* const labels[KEY_COND_KEYS] = {
        L"方向キーニュートラル", L"←", L"→", L"↑", L"↓", L"←↑", L"←↓", L"→↑", L"→↓", L"方向キーのいずれか",
        L"アクションキーニュートラル", L"Z", L"X", L"C", L"V", L"A", L"S", L"D", L"F"};
    for (int i = 0; i < KEY_COND_KEYS; i++) {
        const DLGITEMINFO* lpCombo = t.Item(KeyCondComboIds[i]);
        ASSERT_NE(lpCombo, nullptr);
        const DLGITEMINFO* lpLabel = nullptr;
        // Takes the rightmost static that lies left of the combo and about level with it, since
        // several columns may share a line. For a combo at y 50, a label with its top from 47 to
        // 57 counts.
        for (const DLGITEMINFO& item : t.items)
            if (_wcsicmp(item.cls.c_str(), L"Static") == 0 && item.x < lpCombo->x && item.y + 4 > lpCombo->y &&
                item.y < lpCombo->y + 8 && (!lpLabel || item.x > lpLabel->x))
                lpLabel = &item;
        ASSERT_NE(lpLabel, nullptr) << i;
        EXPECT_TRUE(lpLabel->title == labels[i]) << i;
    }
    for (uint32_t nId : {1108u, 1111u})
        EXPECT_EQ(t.Item(nId)->nStyle & BS_TYPEMASK, static_cast<uint32_t>(BS_AUTOCHECKBOX)) << nId;
    EXPECT_EQ(t.Item(1000)->nStyle & BS_TYPEMASK, static_cast<uint32_t>(BS_DEFPUSHBUTTON));
    bool bNote = false;
    for (const DLGITEMINFO& item : t.items) bNote = bNote || item.title == L"※「離」は「1～∞」で固定される";
    EXPECT_TRUE(bNote);
}

// The key states, the judge type and the checks show the element; each key's combo is its own.
TEST_F(KeyCondDlgTest, ShowsTheKeyConditionAndOkWritesTheChosenRows)
{
    // Two keys in different states, a judge type other than 0 and the facing flag give each
    // control something to show that a blank dialog would not.
    cEdKeyCond key = Key(2, 6);
    key.m_KeyList[11] = KEY_STATE_PRESSED;   // Z
    key.m_KeyList[9] = KEY_STATE_RELEASED;   // any direction
    key.m_nJudgeType = 2;
    key.m_bFacingRelative = 1;
    // The element under test is the second one, so an edit that read or wrote row 0 by mistake
    // would be noticed.
    Open({Key(1, 1), key}, 1);
    std::vector<int> rows;
    std::vector<std::string> names;
    // Three steps: record what the dialog shows before anything is touched, change some controls,
    // then confirm.
    cModalDriver drv(KeyDlg, {[&](HWND h) {
                                  for (uint16_t nId : KeyCondComboIds) rows.push_back(ComboRow(h, nId));
                                  rows.push_back(ComboRow(h, IDC_KEY_COND_JUDGE));
                                  rows.push_back(IsDlgButtonChecked(h, IDC_KEY_COND_FACING));
                                  rows.push_back(IsDlgButtonChecked(h, IDC_KEY_COND_UNLIMITED));
                                  char sz[64] = {};
                                  for (int i = 0; i < 3; i++) {
                                      SendDlgItemMessageA(h, 1106, CB_GETLBTEXT, static_cast<WPARAM>(i),
                                                          reinterpret_cast<LPARAM>(sz));
                                      names.push_back(sz);
                                  }
                              },
                              [](HWND h) {
                                  ChooseRow(h, 1100, KEY_STATE_PRESSED);  // X
                                  ChooseRow(h, 1089, KEY_STATE_RELEASED); // direction neutral
                                  ChooseRow(h, IDC_KEY_COND_JUDGE, 1);
                                  // The box was checked from the element, so one click clears it,
                                  // and 0 is expected in the field afterwards.
                                  Click(h, IDC_KEY_COND_FACING);
                              },
                              [](HWND h) { Click(h, IDC_KEY_COND_OK); }});
    EXPECT_EQ(Edit(), IDOK);
    EXPECT_FALSE(drv.TimedOut());
    // The combo rows follow the key states: 0 for no interest, 1 for pressed, 2 for released. The
    // three values appended after the keys are the judge type 2, the facing box 1 and the
    // unlimited box 0, in the order the first step recorded them.
    std::vector<int> want(KEY_COND_KEYS, 0);
    want[11] = 1;
    want[9] = 2;
    want.insert(want.end(), {2, 1, 0});
    EXPECT_EQ(rows, want);
    EXPECT_EQ(names, (std::vector<std::string>{"--", "押", "離"}));
    const cEdKeyCond& out = m_lpHost->m_vWork[1];
    // Entries 12 and 0 were chosen in the dialog, while entry 11 was only loaded and must survive
    // the write.
    EXPECT_EQ(out.m_KeyList[12], KEY_STATE_PRESSED);
    EXPECT_EQ(out.m_KeyList[0], KEY_STATE_RELEASED);
    EXPECT_EQ(out.m_KeyList[11], KEY_STATE_PRESSED);
    EXPECT_EQ(out.m_nJudgeType, 1);
    EXPECT_EQ(out.m_bFacingRelative, 0);
    // Judge type 1 joins the pressed keys with the half-width dot; the released keys, entries 0
    // and 9, do not appear in the row.
    EXPECT_EQ(Rows()[1], "2～6 ： Z ･ X");
}

// "1～∞" greys both press times and keeps what they show; clearing it enables them again.
TEST_F(KeyCondDlgTest, UnlimitedDisablesThePressTimesKeepingTheirValues)
{
    Open({Key(3, 7)}, 0);
    std::vector<std::string> seen;
    // Sums up both fields in one string, the enabled states first and then the texts, such as "off
    // off 3 7".
    auto fnLook = [&](HWND h) {
        seen.push_back(std::string(Enabled(h, IDC_KEY_COND_FIRST) ? "on " : "off ") +
                       (Enabled(h, IDC_KEY_COND_LAST) ? "on " : "off ") + ItemText(h, IDC_KEY_COND_FIRST) + " " +
                       ItemText(h, IDC_KEY_COND_LAST));
    };
    // The box starts clear and is clicked three times: on, off, on. The dialog is thus confirmed
    // with it checked, which is why 1 is stored although the last look saw both fields enabled.
    cModalDriver drv(KeyDlg, {fnLook, [&](HWND h) { Click(h, IDC_KEY_COND_UNLIMITED); fnLook(h); },
                              [&](HWND h) { Click(h, IDC_KEY_COND_UNLIMITED); fnLook(h); },
                              [&](HWND h) { Click(h, IDC_KEY_COND_UNLIMITED); },
                              [](HWND h) { Click(h, IDC_KEY_COND_OK); }});
    EXPECT_EQ(Edit(), IDOK);
    EXPECT_FALSE(drv.TimedOut());
    EXPECT_EQ(seen, (std::vector<std::string>{"on on 3 7", "off off 3 7", "on on 3 7"}));
    EXPECT_EQ(m_lpHost->m_vWork[0].m_bPressUnlimited, 1);
    // The greyed times are stored as they were, though the row text shows only 1～∞.
    EXPECT_EQ(m_lpHost->m_vWork[0].m_nPressMin, 3);
    EXPECT_EQ(m_lpHost->m_vWork[0].m_nPressMax, 7);
    EXPECT_EQ(Rows()[0], "1～∞ ： ");
}

// The first press time bounds the last one from below and stays within 1 to 999.
TEST_F(KeyCondDlgTest, PressTimesFollowTheRule)
{
    // Each case starts from 1～5. Typing 10 lifts the last time from 5 to 10, 0 becomes 1 and
    // leaves the 5, 1000 becomes 999 and pulls the last time up with it, and 4 is below 5, so
    // nothing else moves.
    struct {
        const char* lpFirst;
        int nFirst, nLast;
        const char* lpShownLast;
    } cases[] = {
        {"10", 10, 10, "10"},
        {"0", 1, 5, "5"},
        {"1000", 999, 999, "999"},
        {"4", 4, 5, "5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lpFirst);
        // SetUp's host, or that of the case before, is replaced, because Open would otherwise
        // append a second element and create the page again.
        m_lpHost->Destroy();
        m_lpHost = std::make_unique<cKeyHost>(&m_WndList);
        Open({Key(1, 5)}, 0);
        std::string shown;
        cModalDriver drv(KeyDlg, {[&](HWND h) { Type(h, IDC_KEY_COND_FIRST, c.lpFirst); },
                                  [&](HWND h) {
                                      shown = ItemText(h, IDC_KEY_COND_LAST);
                                      Click(h, IDC_KEY_COND_OK);
                                  }});
        EXPECT_EQ(Edit(), IDOK);
        EXPECT_FALSE(drv.TimedOut());
        EXPECT_EQ(shown, c.lpShownLast);
        EXPECT_EQ(m_lpHost->m_vWork[0].m_nPressMin, c.nFirst);
        EXPECT_EQ(m_lpHost->m_vWork[0].m_nPressMax, c.nLast);
    }
}

// The rule runs at every keystroke, but the last press time being typed keeps its text until it is
// left: only then is it brought up to the first time (10).
TEST_F(KeyCondDlgTest, TheLastPressTimeBeingTypedKeepsItsText)
{
    // Each case starts from 10～20. A typed 5 lies below the first time and becomes 10 on leaving,
    // 25 is within bounds and stays, and 2000 is cut to 999.
    struct {
        const char* lpTyped;
        const char* lpLeft;
        int nStored;
    } cases[] = {
        {"5", "10", 10},
        {"25", "25", 25},
        {"2000", "999", 999},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lpTyped);
        m_lpHost->Destroy();
        m_lpHost = std::make_unique<cKeyHost>(&m_WndList);
        Open({Key(10, 20)}, 0);
        std::string typed, left, first;
        cModalDriver drv(KeyDlg, {[&](HWND h) {
                                      // The field must hold the focus while it is typed into, as
                                      // the rule treats the field being edited differently from
                                      // one already left.
                                      SetFocus(GetDlgItem(h, IDC_KEY_COND_LAST));
                                      Type(h, IDC_KEY_COND_LAST, c.lpTyped);
                                      typed = ItemText(h, IDC_KEY_COND_LAST);
                                      // SetFocus sends the focus change at once, before it
                                      // returns, so the corrected text can be read on the next
                                      // line.
                                      SetFocus(GetDlgItem(h, IDC_KEY_COND_OK));  // leaving it
                                      left = ItemText(h, IDC_KEY_COND_LAST);
                                      // The correction must go to the last time alone; the first
                                      // one may not be pulled down to meet a typed 5.
                                      first = ItemText(h, IDC_KEY_COND_FIRST);
                                      Click(h, IDC_KEY_COND_OK);
                                  }});
        EXPECT_EQ(Edit(), IDOK);
        EXPECT_FALSE(drv.TimedOut());
        EXPECT_EQ(typed, c.lpTyped);
        EXPECT_EQ(left, c.lpLeft);
        EXPECT_EQ(first, "10");
        EXPECT_EQ(m_lpHost->m_vWork[0].m_nPressMin, 10);
        EXPECT_EQ(m_lpHost->m_vWork[0].m_nPressMax, c.nStored);
    }
}

// A changed dialog ended by "ｷｬﾝｾﾙ" or the window's close leaves the element; an inserted element
// is taken back; an insertion confirmed without a change adds a new key condition's row.
TEST_F(KeyCondDlgTest, CancelCloseAndInsert)
{
    Open({Key(2, 3), Key(4, 5)}, 1);
    const std::vector<std::string> before = Rows();
    // Changes a press time, a key and a check box, so each kind of control has something to lose
    // when the dialog is abandoned.
    auto fnChange = [](HWND h) {
        Type(h, IDC_KEY_COND_FIRST, "9");
        ChooseRow(h, 1099, KEY_STATE_PRESSED);
        Click(h, IDC_KEY_COND_UNLIMITED);
    };
    {
        cModalDriver drv(KeyDlg, {fnChange, [](HWND h) { Click(h, IDC_KEY_COND_CANCEL); }});
        EXPECT_EQ(Edit(), 0);
        EXPECT_FALSE(drv.TimedOut());
    }
    {
        cModalDriver drv(KeyDlg, {fnChange, [](HWND h) { SendMessageA(h, WM_CLOSE, 0, 0); }});
        EXPECT_EQ(Edit(), 0);
        EXPECT_FALSE(drv.TimedOut());
    }
    EXPECT_EQ(Rows(), before);
    // The row text leaves out released keys and the facing flag, so equal rows do not prove an
    // equal element; the element itself is compared as well.
    EXPECT_TRUE(m_lpHost->m_vWork[1] == Key(4, 5));
    {
        cModalDriver drv(KeyDlg, {fnChange, [](HWND h) { Click(h, IDC_KEY_COND_CANCEL); }});
        EXPECT_EQ(Insert(), 0);
        EXPECT_FALSE(drv.TimedOut());
    }
    EXPECT_EQ(Rows(), before);
    // The vector must be back at two elements too, not just the rows the list shows.
    EXPECT_EQ(m_lpHost->m_vWork.size(), 2u);
    bool bNew = false;
    {
        cModalDriver drv(KeyDlg, {[&](HWND h) {
                                      // Read while the dialog is open, because the instance is
                                      // gone once Insert has returned.
                                      bNew = cKeyCondDlg::s_lpInstance->Context().m_bNew == 1;
                                      Click(h, IDC_KEY_COND_OK);
                                  }});
        EXPECT_EQ(Insert(), 1);
        EXPECT_FALSE(drv.TimedOut());
    }
    EXPECT_TRUE(bNew);
    ASSERT_EQ(m_lpHost->m_vWork.size(), 3u);
    std::vector<std::string> after = before;
    // The new row goes in at the selected row 1, before 4～5, giving 2～3, 1～1, 4～5. It reads 1～1
    // and not the 0～0 of a default-constructed cEdKeyCond, in keeping with the lower bound of 1.
    after.insert(after.begin() + 1, "1～1 ： ");
    EXPECT_EQ(Rows(), after);
}

// A context without an element: the dialog ends with 0 before it shows and nothing is written.
TEST_F(KeyCondDlgTest, WithoutAnElementItEndsAtOnce)
{
    Open({Key(2, 3)}, 0);
    // Only these two flags are set and no element is supplied, which is the case under test.
    EDITDLGDATA data;
    data.m_bNew = 0;
    data.m_bFlowCond = 0;
    bool bShown = false;
    // This step is not expected to run. If the dialog did show, it would note that and click OK,
    // so the test would fail instead of waiting in the modal loop.
    cModalDriver drv(KeyDlg, {[&](HWND h) {
                                  bShown = true;
                                  Click(h, IDC_KEY_COND_OK);
                              }},
                     50, 3000);
    // Built and deleted by hand, without the list's sequence, since that would supply an element.
    // The host's m_lpKeyDlg is not used here.
    cKeyCondDlg* lpDlg = new cKeyCondDlg(IDD_KEY_COND, m_lpHost.get(), 1, &data, &m_WndList, nullptr, 0);
    EXPECT_EQ(lpDlg->DoModal(0), 0);
    delete lpDlg;
    EXPECT_FALSE(bShown);
    EXPECT_TRUE(m_lpHost->m_vWork[0] == Key(2, 3));
}

}  // namespace
