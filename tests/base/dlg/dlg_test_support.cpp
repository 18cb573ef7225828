/*
 * Runs a test's dialog from inside its own message loop. Initialisation binds the listed controls
 * in order and starts two timers; from then on OnMessage logs each message, hands it to DlgProc
 * and, on a timer tick, either runs the next step or gives up on the dialog. OK and Cancel reach
 * Close through OnCommand.
 */
#include "tests/base/dlg/dlg_test_support.h"
#include "tests/support/process_support.h"

#include <algorithm>
#include <cstring>

namespace {
enum { TIMER_STEP = 901, TIMER_WATCHDOG = 902 };
}

LRESULT cTestDlg::OnMessage(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    m_vMessages.push_back(nMsg);
    if (nMsg == WM_KEYDOWN) m_vKeys.push_back(wParam);
    LRESULT nResult = DlgProc(hWnd, nMsg, wParam, lParam);
    if (nMsg == WM_TIMER) {
        if (wParam == TIMER_WATCHDOG) {
            KillTimer(hWnd, TIMER_WATCHDOG);
            m_bTimedOut = true;
            ReportGaveUp("the dialog's steps to end it", static_cast<DWORD>(m_nWatchdogMs), __FILE__, __LINE__);
            // EndDialog fits only a modal run; a modeless window has to be destroyed. The result
            // -2 differs from the 1 and 0 that OnCommand gives to Close.
            if (m_bModeless)
                DestroyWindow(hWnd);
            else
                EndDialog(hWnd, -2);
            return 1;
        }
        if (wParam == TIMER_STEP) {
            if (m_vSteps.empty()) {
                KillTimer(hWnd, TIMER_STEP);
                return 1;
            }
            // The step leaves the queue before it runs, so a tick that arrives in a message loop
            // nested inside it takes the following step and not the same one again.
            auto fnStep = m_vSteps.front();
            m_vSteps.erase(m_vSteps.begin());
            fnStep(*this);
            return 1;
        }
    }
    // A right click that reached the dialog is recorded, never answered with a menu.
    if (nMsg == WM_CONTEXTMENU) return 1;
    return nResult;
}

void cTestDlg::OnInit(WPARAM wParam, LPARAM lParam)
{
    cDlg::OnInit(wParam, lParam);
    m_nInits++;
    for (auto& b : m_vBind) {
        b.first->Attach(this, b.second);
        m_vCtrl.push_back(b.first);
    }
    m_bInitialized = 1;
    // Both times are a quiet machine's, stretched by the machine's wait factor: a busy machine
    // takes longer to show the dialog and to answer each step.
    SetTimer(m_hWnd, TIMER_WATCHDOG, ScaledMs(static_cast<DWORD>(m_nWatchdogMs)), nullptr);
    // An empty queue gets no step timer, so steps must be queued before this point; m_fnInit runs
    // too late to add the first one.
    if (!m_vSteps.empty()) SetTimer(m_hWnd, TIMER_STEP, ScaledMs(static_cast<DWORD>(m_nStepMs)), nullptr);
    if (m_fnInit) m_fnInit(*this);
}

void cTestDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    cDlg::OnCommand(wParam, lParam);
    switch (LOWORD(wParam)) {
    case IDC_OK:
        Close(1);
        break;
    case IDC_CANCEL:
    case IDCANCEL:
        Close(0);
        break;
    }
}

size_t cTestDlg::Count(UINT nMsg) const
{
    return static_cast<size_t>(std::count(m_vMessages.begin(), m_vMessages.end(), nMsg));
}

int CountDialogWindows() { return CountThreadDialogs(); }
