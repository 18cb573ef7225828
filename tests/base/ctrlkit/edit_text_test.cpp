// The line-limited text edit in a real dialog, typed into by messages; the binding of control
// groups to a running dialog; stepping an open entry page; the helpers on real controls.
#include "base/ctrl_group.h"
#include "base/log/log.h"
#include "base/step_entry.h"
#include "base/ui/ctrl_groups.h"
#include "base/ui/dlg.h"
#include "base/ui/dlg_helpers.h"
#include "base/ui/win_platform.h"
#include "base/ui/wnd_list.h"
#include "tests/base/ctrlkit/ctrlkit_test_ids.h"
#include "tests/base/ui/ui_test_support.h"
#include "tests/support/test_support.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

std::vector<std::string> g_vLog;

// A control that logs what the dialog calls on it; its descriptor gives the id and the type code.
struct PROBEDATA {
    uint32_t nId;
    int32_t nType;
};
class cKitProbe : public cCtrl {
public:
    int32_t m_nAttaches = 0;
    void Attach(cDlg* lpOwner, const PROBEDATA& data)
    {
        cCtrl::Attach(lpOwner, CtrlIdOf(data.nId));
        m_nType = data.nType;
        m_nAttaches++;
    }
    void Update() override { g_vLog.push_back("Update " + std::to_string(m_nId)); }
    void Read() override { g_vLog.push_back("Read " + std::to_string(m_nId)); }
};
using cKitProbeGroup = cCtrlGroup<cKitProbe, PROBEDATA>;

// One entry of the page.
struct KITENTRY {
    std::string m_strName, m_strPath, m_strMemo;
};

// An entry page over a vector of entries, built the way the Editor's pages are.
class cKitPage : public cDlg {
public:
    cVector<KITENTRY>* m_lpEntries = nullptr;
    KITENTRY m_Entry;  // the working copy the controls are bound to
    cVector<cCtrlEditTextGroup> m_vEdit;
    cVector<cKitProbeGroup> m_vProbe;
    cKitProbeGroup m_List;
    cVector<cCtrlStaticGroup> m_vStatic;
    int m_nRedraws = 0;

    cKitPage(cWnd* lpOwner, cWndList* lpList) : cDlg(IDD_KIT, lpOwner, WNDKIND_MODELESS, lpList) { SetEntry(nullptr); }

    // Copies the entry into the working copy and refills the descriptors; rebinds while open.
    void SetEntry(KITENTRY* lpEntry)
    {
        if (lpEntry) m_Entry = *lpEntry;
        SizeCtrlGroups(m_vEdit, 3);
        m_vEdit[0].m_Data.Set(IDC_NAME, &m_Entry.m_strName, 12, 1);
        m_vEdit[1].m_Data.Set(IDC_PATH, &m_Entry.m_strPath, 260, 0);
        m_vEdit[2].m_Data = {IDC_MEMO, &m_Entry.m_strMemo, 0, 4, 2, 1};
        SizeCtrlGroups(m_vProbe, 3);
        for (int32_t i = 0; i < 3; i++) m_vProbe[i].m_Data = {uint32_t(IDC_PROBE1 + i), CTRL_BUTTON};
        m_List.m_Data = {IDC_PLIST, CTRL_LIST};
        SizeCtrlGroups(m_vStatic, 2);
        SetCtrlId(m_vStatic[0].m_Data, IDC_LABEL);
        SetCtrlId(m_vStatic[1].m_Data, IDC_CAPTION);
        if (m_bInitialized) {
            RebindCtrls(this, m_vEdit);
            RebindCtrls(this, m_vProbe);
            RebindList(this, m_List);
            RebindCtrls(this, m_vStatic);
        }
    }

    void OnInit(WPARAM wParam, LPARAM lParam) override
    {
        cDlg::OnInit(wParam, lParam);
        AttachCtrls(this, m_vEdit);
        AttachCtrls(this, m_vProbe);
        AttachList(this, m_List);
        AttachCtrls(this, m_vStatic);
        m_bInitialized = 1;
    }
    void Redraw() override { m_nRedraws++; }
    // A choice in the list shows the entry again while the page handles it, as the Editor's
    // pages do.
    void OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        cDlg::OnCommand(wParam, lParam);
        if (LOWORD(wParam) == IDC_PLIST && HIWORD(wParam) == LBN_SELCHANGE) UpdateControls();
    }
    LRESULT OnMessage(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam) override
    {
        return DlgProc(hWnd, nMsg, wParam, lParam);
    }

    HWND Item(int nId) const { return GetDlgItem(m_hWnd, nId); }
    std::string Text(int nId) const
    {
        char buf[1024] = "";
        GetDlgItemTextA(m_hWnd, nId, buf, sizeof buf);
        return buf;
    }
    void Sel(int nId, DWORD& nStart, DWORD& nEnd) const
    {
        SendMessageA(Item(nId), EM_GETSEL, reinterpret_cast<WPARAM>(&nStart), reinterpret_cast<LPARAM>(&nEnd));
    }
    // The caret as a byte position in the text, and put at one.
    cCtrlEditText& Edit(int nId) { return FindCtrl(m_vEdit, static_cast<uint16_t>(nId))->m_Ctrl; }
    DWORD Caret(int nId)
    {
        DWORD s = 0, e = 0;
        Sel(nId, s, e);
        return static_cast<DWORD>(Edit(nId).ToBytePos(Text(nId), static_cast<int32_t>(e)));
    }
    void PutCaret(int nId, DWORD nPos)
    {
        const WPARAM nBox = static_cast<WPARAM>(Edit(nId).ToBoxPos(Text(nId), static_cast<int32_t>(nPos)));
        SendMessageA(Item(nId), EM_SETSEL, nBox, static_cast<LPARAM>(nBox));
    }
    // A typed character, or a text put in at the caret as an input method or a paste does.
    void Type(int nId, char c) { SendMessageA(Item(nId), WM_CHAR, static_cast<uint8_t>(c), 1); }
    void Paste(int nId, const std::string& str)
    {
        SendMessageA(Item(nId), EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(str.c_str()));
    }
    // Backspace with the key down as the edit box processes it.
    void Backspace(int nId)
    {
        BYTE keys[256];
        GetKeyboardState(keys);
        const BYTE nSaved = keys[VK_BACK];
        keys[VK_BACK] = 0x80;
        SetKeyboardState(keys);
        SendMessageA(Item(nId), WM_CHAR, VK_BACK, 1);
        keys[VK_BACK] = nSaved;
        SetKeyboardState(keys);
    }
};

std::string Rep(const char* lpText, int n)
{
    std::string s;
    for (int i = 0; i < n; i++) s += lpText;
    return s;
}

struct CtrlKitTest : ::testing::Test {
    cHookRecorder rec;
    cWndList list;
    cTestFrame frame;
    cVector<KITENTRY> entries;
    void SetUp() override
    {
        g_vLog.clear();
        frame.Init(0, nullptr, &list);
        frame.CreateTestWindow(WS_OVERLAPPEDWINDOW, 10, 10);
        entries.resize(5);
        for (int32_t i = 0; i < 5; i++) {
            entries[i].m_strName = "entry" + std::to_string(i);
            entries[i].m_strPath = "bmp\\e" + std::to_string(i) + ".bmp";
            entries[i].m_strMemo = "m" + std::to_string(i);
        }
    }
    void Open(cKitPage& page, int32_t nEntry)
    {
        page.m_lpEntries = &entries;
        page.SetEntry(&entries[nEntry]);
        // Hidden: the edit boxes work the same, and hidden windows close at once under Wine.
        page.Create(0, 0);
        Pump(30, &list);
        ASSERT_NE(page.m_hWnd, nullptr);
    }
};

TEST_F(CtrlKitTest, NameFieldCountsCharacters)
{
    cKitPage page(&frame, &list);
    entries[1].m_strName = "abcdefghijkl";
    Open(page, 1);
    EXPECT_EQ(page.Text(IDC_NAME), "abcdefghijkl");

    // A 13th character is refused; the caret stays after where it was typed.
    page.PutCaret(IDC_NAME, 5);
    page.Type(IDC_NAME, 'X');
    EXPECT_EQ(page.Text(IDC_NAME), "abcdefghijkl");
    EXPECT_EQ(page.Caret(IDC_NAME), 6u);

    // Twelve double-byte characters fit; one more put in the middle pushes the last one out.
    page.m_vEdit[0].m_Ctrl.SetText(Rep("あ", 12));
    EXPECT_EQ(page.Text(IDC_NAME), Rep("あ", 12));
    page.PutCaret(IDC_NAME, 10);
    page.Paste(IDC_NAME, "い");
    EXPECT_EQ(page.Text(IDC_NAME), Rep("あ", 5) + "い" + Rep("あ", 6));
    EXPECT_EQ(page.Caret(IDC_NAME), 12u);

    page.ReadControls();
    EXPECT_EQ(page.m_Entry.m_strName, Rep("あ", 5) + "い" + Rep("あ", 6));
    page.Destroy();
}

TEST_F(CtrlKitTest, PathFieldCountsBytesAndNeverSplitsACharacter)
{
    cKitPage page(&frame, &list);
    Open(page, 1);
    SendMessageA(page.Item(IDC_PATH), EM_SETSEL, 0, -1);
    page.Paste(IDC_PATH, Rep("a", 300));
    EXPECT_EQ(page.Text(IDC_PATH), Rep("a", 260));
    SendMessageA(page.Item(IDC_PATH), EM_SETSEL, 0, -1);
    page.Paste(IDC_PATH, "a" + Rep("ソ", 150));  // a lead byte would stand at byte 259
    EXPECT_EQ(page.Text(IDC_PATH), "a" + Rep("ソ", 129));
    page.ReadControls();
    EXPECT_EQ(page.m_Entry.m_strPath, "a" + Rep("ソ", 129));
    page.Destroy();
}

TEST_F(CtrlKitTest, MemoFlowsLinesAndJoinsOnBackspace)
{
    cKitPage page(&frame, &list);
    entries[1].m_strMemo = "abcd\r\nefgh";
    Open(page, 1);
    cCtrlEditText& memo = page.m_vEdit[2].m_Ctrl;

    // Two full lines: a character in the first would need a third line.
    page.PutCaret(IDC_MEMO, 2);
    page.Type(IDC_MEMO, 'X');
    EXPECT_EQ(page.Text(IDC_MEMO), "abcd\r\nefgh");
    EXPECT_EQ(page.Caret(IDC_MEMO), 3u);

    // Backspace at the start of a line below a short line joins them; the rest flows on.
    memo.SetText("ab\r\ncdef");
    page.PutCaret(IDC_MEMO, 4);
    page.Backspace(IDC_MEMO);
    EXPECT_EQ(page.Text(IDC_MEMO), "abcd\r\nef");
    EXPECT_EQ(page.Caret(IDC_MEMO), 2u);

    // Below a full line it only moves the caret to the end of the line above.
    page.PutCaret(IDC_MEMO, 6);
    page.Backspace(IDC_MEMO);
    EXPECT_EQ(page.Text(IDC_MEMO), "abcd\r\nef");
    EXPECT_EQ(page.Caret(IDC_MEMO), 4u);

    // Typing at the end of the first line moves the caret into the second.
    memo.SetText("abcd");
    page.PutCaret(IDC_MEMO, 4);
    page.Type(IDC_MEMO, 'X');
    EXPECT_EQ(page.Text(IDC_MEMO), "abcd\r\nX");
    EXPECT_EQ(page.Caret(IDC_MEMO), 7u);
    page.Destroy();
}

TEST_F(CtrlKitTest, GivenTextsAndUpdates)
{
    cKitPage page(&frame, &list);
    entries[1].m_strName = "ab\r\ncd";  // more lines than the field's one
    entries[2].m_strName = Rep("x", 10) + "\r\n" + Rep("y", 10);
    Open(page, 1);
    EXPECT_EQ(page.Text(IDC_NAME), "ab\r\ncd");  // kept: its whole length fits one line

    // A name that does not fit is shortened at its end when the program gives it.
    page.SetEntry(&entries[2]);
    EXPECT_EQ(page.Text(IDC_NAME), Rep("x", 10) + "\r\ny");

    // Writing the bound string checks it as a user's edit: too long is refused.
    page.m_Entry.m_strName = "short";
    page.UpdateControls();
    EXPECT_EQ(page.Text(IDC_NAME), "short");
    page.m_Entry.m_strName = Rep("z", 13);
    page.UpdateControls();
    EXPECT_EQ(page.Text(IDC_NAME), "short");
    page.ReadControls();
    EXPECT_EQ(page.m_Entry.m_strName, "short");
    page.Destroy();
}

// The bound string written while the box reports no change (a multi-line box never reports a text
// the program sets; the page drops a report that comes while it handles a list's choice): the box
// still checks the author's next change against what it shows, so a refused change keeps that
// text and reading the page stores it (never the text shown before the update).
TEST_F(CtrlKitTest, UpdatesTheBoxDoesNotReportAreCheckedAgainstWhatItShows)
{
    struct {
        const char* lpName;
        int nId;
        std::string KITENTRY::*lpField;
        std::string strNew;  // fills the box: one more character is refused
        bool bInCommand;
        DWORD nCaret;
    } cases[] = {
        {"multi-line box", IDC_MEMO, &KITENTRY::m_strMemo, "abcd\r\nefgh", false, 2},
        {"multi-line box during a choice", IDC_MEMO, &KITENTRY::m_strMemo, "wxyz\r\nefgh", true, 7},
        {"one-line box during a choice", IDC_NAME, &KITENTRY::m_strName, "abcdefghijkl", true, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lpName);
        cKitPage page(&frame, &list);
        Open(page, 1);
        page.m_Entry.*c.lpField = c.strNew;
        if (c.bInCommand)
            SendMessageA(page.m_hWnd, WM_COMMAND, MAKEWPARAM(IDC_PLIST, LBN_SELCHANGE),
                         reinterpret_cast<LPARAM>(page.Item(IDC_PLIST)));
        else
            page.UpdateControls();
        EXPECT_EQ(page.Text(c.nId), c.strNew);
        page.PutCaret(c.nId, c.nCaret);
        page.Type(c.nId, 'X');
        EXPECT_EQ(page.Text(c.nId), c.strNew);
        page.m_Entry.*c.lpField = "";
        page.ReadControls();
        EXPECT_EQ(page.m_Entry.*c.lpField, c.strNew);
        page.Destroy();
    }
}

TEST_F(CtrlKitTest, RebindShowsTheNewRecordEvenWhenItBreaksTheLimits)
{
    cKitPage page(&frame, &list);
    entries[2].m_strName = Rep("b", 13);
    Open(page, 1);
    EXPECT_EQ(page.Text(IDC_NAME), "entry1");
    page.SetEntry(&entries[2]);
    EXPECT_EQ(page.Text(IDC_NAME), Rep("b", 12));  // never the name of the entry shown before
    page.ReadControls();
    EXPECT_EQ(page.m_Entry.m_strName, Rep("b", 12));
    page.Destroy();
}

TEST_F(CtrlKitTest, BindingOrderAndRebinding)
{
    cKitPage page(&frame, &list);
    Open(page, 1);
    const size_t nBound = page.m_vCtrl.size();
    ASSERT_EQ(nBound, 3u + 3u + 1u + 2u);

    g_vLog.clear();
    page.UpdateControls();
    EXPECT_EQ(g_vLog, (std::vector<std::string>{"Update 1210", "Update 1211", "Update 1212", "Update 1213"}));

    // New data twice: the same control objects bind again, nothing is appended.
    const std::vector<cCtrl*> before = page.m_vCtrl;
    page.SetEntry(&entries[3]);
    page.SetEntry(&entries[4]);
    EXPECT_EQ(page.m_vCtrl, before);
    EXPECT_EQ(page.m_vProbe[0].m_Ctrl.m_nAttaches, 3);
    EXPECT_EQ(page.m_List.m_Ctrl.m_nAttaches, 3);
    EXPECT_EQ(page.Text(IDC_NAME), "entry4");
    EXPECT_EQ(page.Text(IDC_PATH), "bmp\\e4.bmp");

    // Reached by id.
    EnableCtrl(page.m_vEdit, IDC_PATH, 0);
    EXPECT_FALSE(IsWindowEnabled(page.Item(IDC_PATH)));
    ShowCtrl(page.m_vStatic, IDC_CAPTION, 0);
    EXPECT_EQ(GetWindowLongPtrA(page.Item(IDC_CAPTION), GWL_STYLE) & WS_VISIBLE, 0);
    EXPECT_EQ(FindCtrl(page.m_vEdit, IDC_MEMO), &page.m_vEdit[2]);
    EXPECT_TRUE(rec.closes.empty());

    // Closed and opened again: bound once more, from an empty list.
    page.Destroy();
    page.Create(0, 0);
    Pump(30, &list);
    EXPECT_EQ(page.m_vCtrl.size(), nBound);
    page.Destroy();
}

TEST_F(CtrlKitTest, StepEntryStoresAndWraps)
{
    cKitPage page(&frame, &list);
    Open(page, 1);
    KITENTRY* lpCurrent = &entries[1];
    int32_t nIndex = 1;
    page.PutCaret(IDC_NAME, 6);
    page.Type(IDC_NAME, '!');

    StepEntry(lpCurrent, nIndex, -1, page, &page.m_vStatic[0].m_Ctrl);
    EXPECT_EQ(nIndex, 4);
    EXPECT_EQ(lpCurrent, &entries[4]);
    EXPECT_EQ(entries[1].m_strName, "entry1!");
    EXPECT_EQ(page.Text(IDC_NAME), "entry4");
    EXPECT_EQ(page.Text(IDC_LABEL), "No.4");
    EXPECT_EQ(page.m_nRedraws, 1);

    StepEntry(lpCurrent, nIndex, +1, page, &page.m_vStatic[0].m_Ctrl);
    EXPECT_EQ(nIndex, 1);
    EXPECT_EQ(page.Text(IDC_NAME), "entry1!");
    EXPECT_EQ(page.Text(IDC_LABEL), "No.1");
    page.Destroy();
}

// The main window of the program for a missing-id test: the platform's own close.
struct MissingIdCase {
    bool bErrorLog;
    size_t nBoxes;
};

TEST_F(CtrlKitTest, MissingIdClosesTheProgramInOrder)
{
    cTempDir dir;
    const std::string strLog = dir / "EC_Test.txt";
    const MissingIdCase cases[] = {{false, 0}, {true, 1}};
    for (const MissingIdCase& c : cases) {
        SCOPED_TRACE(c.bErrorLog);
        auto pfnBox = g_Platform.pfnMessageBox;
        BindWindowsPlatform();
        g_Platform.pfnMessageBox = pfnBox;  // boxes stay recorded
        InitErrorLog(c.bErrorLog ? 1 : 0, strLog.c_str());
        rec.boxes.clear();

        cTestFrame main;
        main.Init(0, nullptr, &list);
        HWND hMain = main.CreateTestWindow(WS_OVERLAPPEDWINDOW, 20, 20);
        g_hMainWnd = hMain;
        cKitPage page(&main, &list);
        Open(page, 1);
        HWND hPage = page.m_hWnd;

        // The caption is in another group vector of the same dialog.
        EnableCtrl(page.m_vEdit, IDC_CAPTION, 0);
        EXPECT_EQ(rec.boxes.size(), c.nBoxes);
        if (c.nBoxes) {
            EXPECT_EQ(rec.boxes[0].text, "コントロールID 【1221】 が見つかりません！");
        }
        Pump(30, &list);
        EXPECT_FALSE(IsWindow(hMain));
        EXPECT_FALSE(IsWindow(hPage));  // the page went with its owner
        list.RemoveWnd(&page);
        g_hMainWnd = nullptr;
        InitErrorLog(0, strLog.c_str());
    }
}

TEST(CtrlKitHelpers, InitButtonClearsTheRest)
{
    TOOLBUTTON b;
    std::memset(&b, 0xCD, sizeof b);
    InitButton(b, 3, 305, TBSTATE_ENABLED, BTNS_BUTTON, "ペン");
    EXPECT_EQ(b.tb.iBitmap, 3);
    EXPECT_EQ(b.tb.idCommand, 305);
    EXPECT_EQ(b.tb.fsState, TBSTATE_ENABLED);
    EXPECT_EQ(b.tb.fsStyle, BTNS_BUTTON);
    EXPECT_STREQ(b.lpToolTip, "ペン");
    for (BYTE r : b.tb.bReserved) EXPECT_EQ(r, 0);
    EXPECT_EQ(b.tb.dwData, 0u);
    EXPECT_EQ(b.tb.iString, 0);
}

}  // namespace
