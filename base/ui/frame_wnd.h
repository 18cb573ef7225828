// Base of the top-level windows created from a window class.
#pragma once
#include "base/ui/wnd.h"

class cFrameWnd : public cWnd {
public:
    using cWnd::cWnd;

    // Slot 11: the framework routing, then OnCreate for WM_CREATE.
    LRESULT DefWndProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam) override;
    // Slot 14.
    virtual void OnCreate(WPARAM wParam, LPARAM lParam) {}

    void Init(uint16_t nResourceId, HWND hParent, cWndList* lpWndList) { cWnd::Init(nResourceId, hParent, lpWndList); }

    // What a frame class's static window procedure does with its live instance: OnMessage (slot
    // 10), and the platform's default processing for the messages it left unhandled (result 0).
    static LRESULT Dispatch(cWnd* lpWnd, HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam);
};
