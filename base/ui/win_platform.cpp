/*
 * Implements the hooks in g_Platform with Win32 calls, passing window handles as void pointers so
 * that portable code needs no Win32 types. BindWindowsPlatform has to run before these hooks are
 * used.
 */
#include "base/ui/win_platform.h"

#include "base/platform.h"

#include <mmsystem.h>

namespace {

void WinCloseWindow(void* hWnd, int nAction)
{
    // A posted WM_CLOSE is only queued, so the window can still exist when this returns.
    HWND h = static_cast<HWND>(hWnd);
    // Only the owning thread may destroy a window; every other thread asks it to close.
    if (nAction == CLOSE_DESTROY && GetWindowThreadProcessId(h, nullptr) == GetCurrentThreadId())
        DestroyWindow(h);
    else
        PostMessageA(h, WM_CLOSE, 0, 0);
}

int WinMessageBox(void* hOwner, const char* lpText, const char* lpCaption, unsigned uType)
{
    return MessageBoxA(static_cast<HWND>(hOwner), lpText, lpCaption, uType);
}

void* WinGetActiveWindow() { return GetActiveWindow(); }
void WinBeep() { MessageBeep(MB_OK); }

void WinGetScreenSize(int* pnWidth, int* pnHeight)
{
    if (pnWidth) *pnWidth = GetSystemMetrics(SM_CXSCREEN);
    if (pnHeight) *pnHeight = GetSystemMetrics(SM_CYSCREEN);
}

// Milliseconds that wrap to 0 after about 49.7 days; an unsigned difference of two readings stays
// right across the wrap.
uint32_t WinGetTime() { return timeGetTime(); }

}  // namespace

void BindWindowsPlatform()
{
    g_Platform.pfnCloseWindow = WinCloseWindow;
    g_Platform.pfnMessageBox = WinMessageBox;
    g_Platform.pfnGetActiveWindow = WinGetActiveWindow;
    g_Platform.pfnBeep = WinBeep;
    g_Platform.pfnGetScreenSize = WinGetScreenSize;
    g_Platform.pfnGetTime = WinGetTime;
}

HWND GetMainWnd() { return static_cast<HWND>(g_hMainWnd.load()); }
