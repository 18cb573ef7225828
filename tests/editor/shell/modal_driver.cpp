/*
 * Two repeating thread timers, dispatched by the modal loop while the test's own call is blocked
 * in it, run queued steps and a watchdog. The constructor registers the driver in a file-wide
 * pointer and starts both timers; one callback serves both and tells them apart by id. The free
 * functions send keys through the system input queue, or read and paste into a dialog item by its
 * id.
 */
#include "tests/editor/shell/modal_driver.h"

#include <cstring>
#include <string>

namespace {
cModalDriver* s_lpDriver = nullptr;  // one modal run at a time
}

cModalDriver::cModalDriver(std::function<HWND()> fnDialog, std::vector<STEP> vSteps, int nStepMs, int nWatchdogMs)
    : m_fnDialog(std::move(fnDialog)), m_vSteps(std::move(vSteps))
{
    s_lpDriver = this;
    m_nWatchdogMs = static_cast<DWORD>(nWatchdogMs);
    m_nStepTimer = SetTimer(nullptr, 0, ScaledMs(static_cast<DWORD>(nStepMs)), &cModalDriver::OnTimer);
    m_nWatchdogTimer = SetTimer(nullptr, 0, ScaledMs(static_cast<DWORD>(nWatchdogMs)), &cModalDriver::OnTimer);
}

cModalDriver::~cModalDriver()
{
    KillTimer(nullptr, m_nStepTimer);
    KillTimer(nullptr, m_nWatchdogTimer);
    if (s_lpDriver == this) s_lpDriver = nullptr;
}

void CALLBACK cModalDriver::OnTimer(HWND, UINT, UINT_PTR nId, DWORD)
{
    // A thread timer's callback gets no user pointer, so the driver is found through the file-wide
    // one.
    cModalDriver* d = s_lpDriver;
    if (!d) return;
    HWND hDlg = d->m_fnDialog();
    // Without a dialog the tick is dropped; the timers repeat, so the queued steps wait for a
    // later one.
    if (!hDlg) return;
    if (nId == d->m_nWatchdogTimer) {
        d->m_bTimedOut = true;
        ReportGaveUp("the driven dialog to end", d->m_nWatchdogMs, __FILE__, __LINE__);
        EndDialog(hDlg, -2);
        return;
    }
    // A modal dialog is shown once its loop first finds no message waiting: on a busy machine the
    // first tick can come before that, and a step must find the dialog as the author sees it.
    if (nId != d->m_nStepTimer || d->m_vSteps.empty() || !IsWindowVisible(hDlg)) return;
    // The step leaves the queue before it runs: if it opens a nested message loop, the next tick
    // arrives inside this call and must take the following step, not this one again.
    STEP step = d->m_vSteps.front();
    d->m_vSteps.erase(d->m_vSteps.begin());
    step(hDlg);
}

void PressKeys(std::initializer_list<WORD> keys)
{
    for (WORD k : keys) {
        INPUT in[2] = {};
        for (int i = 0; i < 2; i++) {
            in[i].type = INPUT_KEYBOARD;
            in[i].ki.wVk = k;
            in[i].ki.wScan = static_cast<WORD>(MapVirtualKeyA(k, MAPVK_VK_TO_VSC));
            in[i].ki.dwFlags = i ? KEYEVENTF_KEYUP : 0;
        }
        SendInput(2, in, sizeof(INPUT));
    }
}

void PressAltF4()
{
    // Alt is held around the whole F4 press, which makes it a chord.
    const WORD seq[4][2] = {{VK_MENU, 0}, {VK_F4, 0}, {VK_F4, KEYEVENTF_KEYUP}, {VK_MENU, KEYEVENTF_KEYUP}};
    for (const auto& s : seq) {
        INPUT in = {};
        in.type = INPUT_KEYBOARD;
        in.ki.wVk = s[0];
        in.ki.wScan = static_cast<WORD>(MapVirtualKeyA(s[0], MAPVK_VK_TO_VSC));
        in.ki.dwFlags = s[1];
        SendInput(1, &in, sizeof in);
    }
}

std::string ItemText(HWND hDlg, int nId) { return WindowText(GetDlgItem(hDlg, nId)); }

void PasteInto(HWND hDlg, int nId, const std::string& text)
{
    if (!OpenClipboard(hDlg)) return;
    EmptyClipboard();
    HGLOBAL hMem = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
    if (hMem) {
        std::memcpy(GlobalLock(hMem), text.c_str(), text.size() + 1);
        GlobalUnlock(hMem);
        // On success the system owns the block; only a refused one is freed here.
        if (!SetClipboardData(CF_TEXT, hMem)) GlobalFree(hMem);
    }
    CloseClipboard();
    // Pasting waits for the close because an edit control opens the clipboard itself.
    SendDlgItemMessageA(hDlg, nId, WM_PASTE, 0, 0);
}
