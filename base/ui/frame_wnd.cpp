/*
 * Passes a frame window's messages to the base class first and calls OnCreate after it for
 * WM_CREATE, still returning the base result.
 */
#include "base/ui/frame_wnd.h"

LRESULT cFrameWnd::DefWndProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    LRESULT nResult = cWnd::DefWndProc(hWnd, nMsg, wParam, lParam);
    if (nMsg == WM_CREATE) OnCreate(wParam, lParam);
    return nResult;
}

LRESULT cFrameWnd::Dispatch(cWnd* lpWnd, HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    // Without an instance the message goes straight to the default processing.
    if (lpWnd && lpWnd->OnMessage(hWnd, nMsg, wParam, lParam)) return 0;
    return DefWindowProcA(hWnd, nMsg, wParam, lParam);
}
