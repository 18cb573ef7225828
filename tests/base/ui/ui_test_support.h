// Helpers of the window framework tests: a frame window class whose instance records its calls,
// message pumping and synthesized input.
#pragma once
#include "base/ui/frame_wnd.h"
#include "base/ui/wnd_list.h"
#include "tests/support/test_waits.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

// Processes the queued messages for about nMs milliseconds (through the registry's
// pre-translation when one is given). nMs is a quiet machine's: the pause is stretched by the
// machine's wait factor (tests/support/test_waits.h).
void Pump(int nMs, cWndList* lpList = nullptr);
// Pumps until the condition holds or about nMs milliseconds (a quiet machine's, stretched the same
// way) have passed; the condition's value. A give-up is reported from the caller's line.
bool PumpUntil(const std::function<bool()>& cond, int nMs = 2000, const char* lpFile = __builtin_FILE(),
               int nLine = __builtin_LINE());

// Synthesized input through the platform's input queue.
void SendKey(WORD nVirtKey, bool bUp);
void SendMouseButton(DWORD nFlag);
// The tool-tip windows owned by a window, with the text of their one tool.
std::vector<std::string> ToolTipsOf(HWND hOwner);

// A frame window that records what the framework calls.
class cTestFrame : public cFrameWnd {
public:
    using cFrameWnd::cFrameWnd;
    std::vector<WPARAM> m_vCommands;
    std::vector<UINT> m_vMouse;
    int m_nRedraws = 0;
    int m_nCreates = 0;
    int m_nRightClicks = 0;
    // Runs inside OnCommand (before the command is recorded as done).
    std::function<void(WPARAM)> m_fnOnCommand;

    LRESULT OnMessage(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnCreate(WPARAM, LPARAM) override { m_nCreates++; }
    void Redraw() override { m_nRedraws++; }
    void OnLButtonDown(WPARAM, LPARAM) override { m_vMouse.push_back(WM_LBUTTONDOWN); }
    void OnRButtonUp(WPARAM, LPARAM) override { m_vMouse.push_back(WM_RBUTTONUP); }

    // Creates the platform window of the registered test class; the window size is the computed one.
    HWND CreateTestWindow(DWORD nStyle, int x, int y, HWND hParent = nullptr);
    void DestroyTestWindow();
    ~cTestFrame() override { DestroyTestWindow(); }
};
