// Helpers of the dialog framework tests: a dialog class that binds the controls a test gives it,
// records what the framework calls and runs a script of steps on a timer (so that a modal run,
// which blocks the test thread, is driven from inside its own message loop and always ends), and
// a probe control of any type code that logs the operations the dialog routes to it.
#pragma once
#include "base/ui/dlg.h"
#include "base/ui/wnd_list.h"
#include "tests/base/dlg/dlg_test_ids.h"
#include "tests/base/ui/ui_test_support.h"

#include <functional>
#include <string>
#include <vector>

// A control of the given type bound to an item; every routed operation appends a line to the log.
class cProbeCtrl : public cCtrl {
public:
    std::vector<std::string>* m_lpLog;
    LRESULT m_nNotifyResult = 0;  // what OnNotify answers
    // Runs when OnKeyDown arrives (after the line is logged).
    std::function<void(uint32_t)> m_fnOnKey;

    cProbeCtrl(int32_t nType, std::vector<std::string>* lpLog) : m_lpLog(lpLog) { m_nType = nType; }
    void Update() override { Log("Update"); }
    void Read() override { Log("Read"); }
    void OnChange() override { Log("OnChange"); }
    LRESULT OnNotify(WPARAM, LPARAM) override
    {
        Log("OnNotify");
        return m_nNotifyResult;
    }
    LRESULT OnScroll(WPARAM wParam, LPARAM) override
    {
        Log("OnScroll " + std::to_string(LOWORD(wParam)));
        return 0;
    }
    void Redraw() override { Log("Redraw"); }
    void OnKillFocus() override { Log("OnKillFocus"); }
    void PreRedraw() override { Log("PreRedraw"); }
    void OnKeyDown(uint32_t nKey, LPARAM, int32_t) override
    {
        Log("OnKeyDown " + std::to_string(nKey));
        if (m_fnOnKey) m_fnOnKey(nKey);
    }

private:
    void Log(const std::string& what)
    {
        if (m_lpLog) m_lpLog->push_back(what + " t" + std::to_string(m_nType) + " " + std::to_string(m_nId));
    }
};

class cTestDlg : public cDlg {
public:
    using cDlg::cDlg;
    // The controls to bind at initialisation, in order, with their item ids.
    std::vector<std::pair<cCtrl*, uint16_t>> m_vBind;
    // Runs at the end of the initialisation.
    std::function<void(cTestDlg&)> m_fnInit;
    // Steps run one per timer tick while the window is open; the last step normally ends it.
    std::vector<std::function<void(cTestDlg&)>> m_vSteps;
    // The step interval and the watchdog that ends a dialog whose steps did not, on a quiet machine
    // (stretched as tests/support/test_waits.h says).
    int m_nStepMs = 100;
    int m_nWatchdogMs = 8000;
    bool m_bTimedOut = false;
    int m_nRedraws = 0;
    int m_nInits = 0;
    std::vector<UINT> m_vMessages;  // every message the dialog received, in order
    std::vector<WPARAM> m_vKeys;    // wParam of every WM_KEYDOWN

    LRESULT OnMessage(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam) override;
    void OnInit(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    void Redraw() override { m_nRedraws++; }

    size_t Count(UINT nMsg) const;
};

// Visible top-level dialog windows (class "#32770") of this thread.
int CountDialogWindows();
