// The Editor program: start-up, the main frame and its message loop.
#include "base/log/log.h"
#include "base/platform.h"
#include "base/ui/app_start.h"
#include "base/ui/win_platform.h"
#include "editor/shell/mci_sound.h"
#include "model/record/version.h"

#include <windows.h>
#include <mmsystem.h>

namespace {

const char kClassName[] = "Tessaroy4";
const char kTitle[] = "テッサロイ4";

LRESULT CALLBACK MainFrameProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    switch (nMsg) {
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
    timeBeginPeriod(1);
    if (!StartLogs("Report_Editor.txt", "EC_Editor.txt")) {
        timeEndPeriod(1);
        return 0;
    }
    HANDLE hMutex = TakeInstanceMutex("エディター");
    if (!hMutex) {
        timeEndPeriod(1);
        return 0;
    }

    WNDCLASSA wc = {};
    wc.style = CS_OWNDC | CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = MainFrameProc;
    wc.hInstance = hInstance;
    wc.hIcon = LoadIconA(hInstance, MAKEINTRESOURCEA(103));
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH));
    wc.lpszClassName = kClassName;
    if (!RegisterClassA(&wc)) {
        CloseHandle(hMutex);
        timeEndPeriod(1);
        return 0;
    }
    g_nModelSide = MODEL_EDITOR;
    g_nDataVersion = DATA_VERSION_CURRENT;
    g_bDeleteCR = 0;
    // The sound preview device of the dialogs.
    if (!StartMciSound()) {
        CloseHandle(hMutex);
        timeEndPeriod(1);
        return 0;
    }

    HWND hWnd = CreateWindowA(kClassName, kTitle, WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT, 800, 600,
                              nullptr, nullptr, hInstance, nullptr);
    if (!hWnd) {
        StopMciSound();
        CloseHandle(hMutex);
        timeEndPeriod(1);
        return 0;
    }
    g_hMainWnd = hWnd;
    ShowWindow(hWnd, nCmdShow);
    UpdateWindow(hWnd);

    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    StopMciSound();
    CloseHandle(hMutex);
    timeEndPeriod(1);
    return 0;
}
