// Drives a modal dialog from inside its own message loop: steps run one per tick of a thread timer
// (whose procedure the modal loop dispatches) once the dialog window exists and is shown, and a
// watchdog ends the dialog with -2 when it is still open after the time allowed, so that a test
// never hangs. Both times are a quiet machine's (test_waits.h stretches them).
#pragma once
#include "tests/support/process_support.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

class cModalDriver {
public:
    using STEP = std::function<void(HWND hDlg)>;

    // fnDialog gives the driven dialog's window once it is initialised (null before and after).
    cModalDriver(std::function<HWND()> fnDialog, std::vector<STEP> vSteps, int nStepMs = 100,
                 int nWatchdogMs = static_cast<int>(kTimeoutMs));
    ~cModalDriver();
    cModalDriver(const cModalDriver&) = delete;
    cModalDriver& operator=(const cModalDriver&) = delete;

    bool TimedOut() const { return m_bTimedOut; }
    // Steps not run (the dialog ended before them).
    size_t Left() const { return m_vSteps.size(); }

private:
    std::function<HWND()> m_fnDialog;
    std::vector<STEP> m_vSteps;
    UINT_PTR m_nStepTimer = 0, m_nWatchdogTimer = 0;
    DWORD m_nWatchdogMs = 0;  // on a quiet machine
    bool m_bTimedOut = false;

    static void CALLBACK OnTimer(HWND, UINT, UINT_PTR nId, DWORD);
};

// Makes the modal call (a function of no arguments) while a driver works through the steps on the
// dialog fnDialog gives, and expects the dialog to have ended in time with every step run; the
// call's result.
template <class RUN>
auto RunDriven(std::function<HWND()> fnDialog, std::vector<cModalDriver::STEP> vSteps, RUN&& run)
    -> decltype(run())
{
    cModalDriver drv(std::move(fnDialog), std::move(vSteps));
    if constexpr (std::is_void_v<decltype(run())>) {
        run();
        EXPECT_FALSE(drv.TimedOut());
        EXPECT_EQ(drv.Left(), 0u);
    } else {
        auto result = run();
        EXPECT_FALSE(drv.TimedOut());
        EXPECT_EQ(drv.Left(), 0u);
        return result;
    }
}

// Real key presses through the input queue (the dialog must be the foreground window).
void PressKeys(std::initializer_list<WORD> keys);
// Alt+F4.
void PressAltF4();
// The window text of a dialog item (WindowText of the support header for a window).
std::string ItemText(HWND hDlg, int nId);
// Puts the Shift-JIS text on the clipboard and pastes it into the item over its selection.
void PasteInto(HWND hDlg, int nId, const std::string& text);
