/*
 * Checks that keys typed into a dialog's list box also reach the dialog as messages, using real
 * windows and synthesized input. Each dialog gets its DLGSTATE through the creation parameter;
 * ListDialogProc stores that pointer, lets Prepare fill the list and set the hook, and then
 * records the key messages it receives. Modal dialogs run on two timers, one to type and one to
 * read the selection and close. Modeless ones are driven by cModeless, which types and pumps
 * messages itself.
 */
#include "base/ui/hook.h"
#include "tests/base/ui/ui_test_support.h"

#include <cstring>

namespace {

const int kListId = 100;

// A dialog template in memory: one list box filling most of the dialog.
std::vector<DWORD> ListDialogTemplate()
{
    std::vector<uint8_t> b;
    auto put16 = [&](uint16_t v) { b.push_back(v & 0xFF), b.push_back(v >> 8); };
    auto put32 = [&](uint32_t v) { put16(v & 0xFFFF), put16(v >> 16); };
    // Without DS_SETFONT the header ends after the title, so no font size or name follows it.
    put32(WS_POPUP | WS_CAPTION | WS_VISIBLE | DS_MODALFRAME);
    put32(0);
    put16(1);  // items
    put16(10), put16(10), put16(150), put16(100);
    put16(0), put16(0), put16(0);  // no menu, default class, no title
    while (b.size() % 4) b.push_back(0);
    put32(WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER | LBS_NOTIFY);
    put32(0);
    put16(5), put16(5), put16(120), put16(80);
    put16(kListId);
    put16(0xFFFF), put16(0x0083);  // list box
    put16(0);                      // no text
    put16(0);                      // no creation data
    while (b.size() % 4) b.push_back(0);
    // DWORD elements give the alignment a dialog template needs. The header takes 24 bytes and the
    // item 26; padding brings 50 up to 52, so 13 DWORDs hold everything and the division cuts
    // nothing off.
    std::vector<DWORD> t(b.size() / 4);
    memcpy(t.data(), b.data(), b.size());
    return t;
}

struct KEYMSG {
    UINT nMsg;
    WPARAM wParam;
};

struct DLGSTATE {
    bool bSetHook = true;
    int nMode = 0;
    cHook hook;
    HWND hDlg = nullptr;
    std::vector<WORD> keys;  // pressed and released in order (high bit: release)
    std::vector<KEYMSG> received;
    LRESULT nSelection = -1;
};

void Type(const std::vector<WORD>& keys)
{
    // The high bit is only this test's release mark and is stripped before sending: VK_DOWN |
    // 0x8000 is 0x8028, sent as a release of key 0x28.
    for (WORD k : keys) SendKey(k & 0x7FFF, (k & 0x8000) != 0);
}

void Prepare(HWND hDlg, DLGSTATE* s)
{
    s->hDlg = hDlg;
    HWND hList = GetDlgItem(hDlg, kListId);
    for (const char* item : {"a", "b", "c", "d"}) SendMessageA(hList, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
    // Starting at index 0 lets a single Down show up as selection 1.
    SendMessageA(hList, LB_SETCURSEL, 0, 0);
    if (s->bSetHook) {
        EXPECT_TRUE(s->hook.Set(hDlg, s->nMode));
    }
    SetForegroundWindow(hDlg);
    SetFocus(hList);
}

INT_PTR CALLBACK ListDialogProc(HWND hDlg, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    // Null until WM_INITDIALOG has stored the pointer; a dialog receives some messages before
    // that.
    DLGSTATE* s = reinterpret_cast<DLGSTATE*>(GetWindowLongPtrA(hDlg, DWLP_USER));
    switch (nMsg) {
    case WM_INITDIALOG:
        SetWindowLongPtrA(hDlg, DWLP_USER, lParam);
        Prepare(hDlg, reinterpret_cast<DLGSTATE*>(lParam));
        SetTimer(hDlg, 1, ScaledMs(100), nullptr);
        // FALSE keeps the dialog manager from changing the focus that Prepare has set.
        return FALSE;
    case WM_TIMER:
        KillTimer(hDlg, wParam);
        if (wParam == 1) {
            Type(s->keys);
            // SendInput only queues the keys, so the dialog's loop needs time to deliver them
            // before the selection is read.
            SetTimer(hDlg, 2, ScaledMs(400), nullptr);
        } else {
            s->nSelection = SendDlgItemMessageA(hDlg, kListId, LB_GETCURSEL, 0, 0);
            EndDialog(hDlg, 1);
        }
        return TRUE;
    case WM_NAVKEY:
    case WM_KEYDOWN:
    case WM_KEYUP:
        if (s) s->received.push_back({nMsg, wParam});
        return TRUE;
    }
    return FALSE;
}

std::vector<KEYMSG> Only(const std::vector<KEYMSG>& v, UINT nMsg)
{
    std::vector<KEYMSG> r;
    for (const KEYMSG& k : v)
        if (k.nMsg == nMsg) r.push_back(k);
    return r;
}

struct HookTest : ::testing::Test {
    // The flag is global, so a value left by one test would otherwise carry over into the next.
    void SetUp() override { g_bHookControlHeld = 0; }
    static void TearDownTestSuite() { UnhookAll(); }
    std::vector<DWORD> tmpl = ListDialogTemplate();
};

TEST_F(HookTest, NavigationKeysInAModalDialogsListReachTheDialog)
{
    DLGSTATE s;
    s.keys = {VK_DOWN, VK_DOWN | 0x8000};
    // Blocks until the second timer calls EndDialog with 1; a failed creation returns another
    // value.
    INT_PTR r = DialogBoxIndirectParamA(GetModuleHandleA(nullptr), reinterpret_cast<DLGTEMPLATE*>(tmpl.data()),
                                        nullptr, ListDialogProc, reinterpret_cast<LPARAM>(&s));
    ASSERT_EQ(r, 1);
    EXPECT_EQ(GetPropA(s.hDlg, "cHook"), nullptr);  // the window is gone
    auto nav = Only(s.received, WM_NAVKEY);
    ASSERT_EQ(nav.size(), 1u) << "keys do not reach the dialog";
    EXPECT_EQ(nav[0].wParam, static_cast<WPARAM>(VK_DOWN));
    EXPECT_TRUE(Only(s.received, WM_KEYDOWN).empty());
    EXPECT_EQ(s.nSelection, 1);  // the key went on to the list as well
}

TEST_F(HookTest, WindowsWithoutTheHookPropertyAreUntouched)
{
    DLGSTATE s;
    s.bSetHook = false;
    // No item begins with X, so that key leaves the list at the index Down gave it.
    s.keys = {VK_DOWN, VK_DOWN | 0x8000, 'X', 'X' | 0x8000};
    ASSERT_EQ(DialogBoxIndirectParamA(GetModuleHandleA(nullptr), reinterpret_cast<DLGTEMPLATE*>(tmpl.data()), nullptr,
                                      ListDialogProc, reinterpret_cast<LPARAM>(&s)),
              1);
    EXPECT_TRUE(s.received.empty());
    EXPECT_EQ(s.nSelection, 1);
}

// A modeless dialog driven by a plain message loop.
struct cModeless {
    // The window keeps the address of this member, so a cModeless must not be copied or moved.
    DLGSTATE s;
    explicit cModeless(const std::vector<DWORD>& tmpl)
    {
        // Must precede creation, because Prepare passes the mode to the hook while
        // CreateDialogIndirectParamA is still running.
        s.nMode = 1;
        HWND h = CreateDialogIndirectParamA(GetModuleHandleA(nullptr), reinterpret_cast<const DLGTEMPLATE*>(tmpl.data()),
                                            nullptr, ListDialogProc, reinterpret_cast<LPARAM>(&s));
        EXPECT_NE(h, nullptr);
        // Stops the timer started in WM_INITDIALOG before any message is pumped; otherwise the
        // modal sequence would run and end in EndDialog.
        KillTimer(h, 1);
        Pump(50);
    }
    ~cModeless() { DestroyWindow(s.hDlg); }
    std::vector<KEYMSG> Press(const std::vector<WORD>& keys)
    {
        s.received.clear();
        Type(keys);
        // Pump gets no window list here, so there is no dialog navigation and Tab does not move
        // the focus.
        Pump(300);
        return s.received;
    }
};

TEST_F(HookTest, AModelessWindowGetsNoKeysWhileControlIsHeld)
{
    cModeless m(tmpl);
    auto r = m.Press({VK_CONTROL, 'S', 'S' | 0x8000, VK_CONTROL | 0x8000});
    // Of four key events only the release of Control arrives; its press and both S events are held
    // back.
    ASSERT_EQ(r.size(), 1u) << "keys do not reach the dialog";
    EXPECT_EQ(r[0].nMsg, static_cast<UINT>(WM_KEYUP));
    EXPECT_EQ(r[0].wParam, static_cast<WPARAM>(VK_CONTROL));
    EXPECT_EQ(g_bHookControlHeld, 0);

    r = m.Press({'S', 'S' | 0x8000});
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].nMsg, static_cast<UINT>(WM_KEYDOWN));
    EXPECT_EQ(r[0].wParam, static_cast<WPARAM>('S'));
    EXPECT_EQ(r[1].nMsg, static_cast<UINT>(WM_KEYUP));

    // Navigation keys come as message 2024 in modeless windows too; Tab only on release.
    r = m.Press({VK_RIGHT, VK_RIGHT | 0x8000, VK_TAB, VK_TAB | 0x8000});
    // Four events give three messages, as the press of Tab produces none.
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0].nMsg, static_cast<UINT>(WM_NAVKEY));
    EXPECT_EQ(r[0].wParam, static_cast<WPARAM>(VK_RIGHT));
    EXPECT_EQ(r[1].nMsg, static_cast<UINT>(WM_KEYUP));
    EXPECT_EQ(r[2].nMsg, static_cast<UINT>(WM_KEYUP));
    EXPECT_EQ(r[2].wParam, static_cast<WPARAM>(VK_TAB));
}

TEST_F(HookTest, APropertyOfAnotherWindowDoesNotCount)
{
    cModeless m(tmpl);
    cHook other;
    other.m_hWnd = GetDesktopWindow();  // the property names an object that belongs elsewhere
    // Replaces the property under the name the hook uses, so the dialog's own hook object is no
    // longer the one found there.
    SetPropA(m.s.hDlg, "cHook", &other);
    auto r = m.Press({VK_DOWN, VK_DOWN | 0x8000});
    EXPECT_TRUE(r.empty());
    EXPECT_TRUE(m.s.hook.Set(m.s.hDlg, 1));  // set again: the hook is already there
    r = m.Press({VK_DOWN, VK_DOWN | 0x8000});
    EXPECT_EQ(r.size(), 2u);

    // Removed at shut-down: nothing is posted any more; the next dialog installs it again.
    UnhookAll();
    r = m.Press({VK_DOWN, VK_DOWN | 0x8000});
    EXPECT_TRUE(r.empty());
    EXPECT_TRUE(m.s.hook.Set(m.s.hDlg, 1));
    r = m.Press({VK_DOWN, VK_DOWN | 0x8000});
    EXPECT_EQ(r.size(), 2u);
}

}  // namespace
