// The Game program: start-up, the screen window and its message loop.
#include "base/log/log.h"
#include "base/platform.h"
#include "base/ui/app_start.h"
#include "base/ui/win_platform.h"
#include "model/record/version.h"

#include <windows.h>
#include <mmsystem.h>

namespace {

const char kClassName[] = "Tessaroy4";
const int kScreenWidth = 640;
const int kScreenHeight = 480;

// Escape only posts WM_CLOSE, so it shares one path with the close button: DestroyWindow sends
// WM_DESTROY, whose PostQuitMessage ends the loop in WinMain.
LRESULT CALLBACK GameWndProcEntry(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    switch (nMsg) {
    case WM_KEYDOWN:
        if (wParam == VK_ESCAPE) PostMessageA(hWnd, WM_CLOSE, 0, 0);
        return 0;
    case WM_CLOSE:
        DestroyWindow(hWnd);
        return 0;
    case WM_DESTROY:
        g_hMainWnd = nullptr;
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcA(hWnd, nMsg, wParam, lParam);
}

}  // namespace

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE, LPSTR, int nCmdShow)
{
    BindWindowsPlatform();
    g_nModelSide = MODEL_GAME;
    g_nDataVersion = DATA_VERSION_CURRENT;
    g_bDeleteCR = 1;
    // SW_SHOW is 5; an ordinary start usually passes SW_SHOWNORMAL, 1, and so leaves the flag 0.
    g_bTestPlayStart = nCmdShow == SW_SHOW ? 1 : 0;

    if (!StartLogs("Report_Game.txt", "EC_Game.txt")) return 0;
    // The handle stays open for the whole run; each return after the null test closes it.
    HANDLE hMutex = TakeInstanceMutex("ゲーム");
    if (!hMutex) return 0;
    // Needs a matching timeEndPeriod with the same value, so both failure returns below and the
    // normal end call it.
    timeBeginPeriod(1);

    WNDCLASSA wc = {};
    wc.style = CS_OWNDC | CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = GameWndProcEntry;
    wc.hInstance = hInstance;
    wc.hIcon = LoadIconA(hInstance, MAKEINTRESOURCEA(101));
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH));
    wc.lpszClassName = kClassName;
    if (!RegisterClassA(&wc)) {
        timeEndPeriod(1);
        CloseHandle(hMutex);
        return 0;
    }
    const DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    RECT rc = {0, 0, kScreenWidth, kScreenHeight};
    // Grows the 640 by 480 client area by frame and caption; left and top can turn negative, hence
    // the size as right - left.
    AdjustWindowRect(&rc, style, FALSE);
    HWND hWnd = CreateWindowA(kClassName, "", style, 100, 100, rc.right - rc.left, rc.bottom - rc.top, nullptr,
                              nullptr, hInstance, nullptr);
    if (!hWnd) {
        MessageBoxA(nullptr, "ウインドウが生成出来ません！", "エラー", MB_OK);
        timeEndPeriod(1);
        CloseHandle(hMutex);
        return 0;
    }
    g_hMainWnd = hWnd;
    ShowWindow(hWnd, nCmdShow);
    UpdateWindow(hWnd);

    MSG msg;
    // GetMessageA gives 0 for WM_QUIT and -1 on an error; testing > 0 ends the loop on both.
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    timeEndPeriod(1);
    CloseHandle(hMutex);
    return 0;
}
