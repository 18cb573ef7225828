// The Editor program: WinMain and its message loop.
#include "base/platform.h"
#include "base/timer.h"
#include "base/ui/app_start.h"
#include "base/ui/dlg.h"
#include "base/ui/win_platform.h"
#include "base/ui/wnd_list.h"
#include "editor/shell/editor_globals.h"
#include "editor/shell/editor_ids.h"
#include "editor/shell/editor_start.h"
#include "editor/shell/main_frame.h"

#include <windows.h>
#include <mmsystem.h>

namespace {

// Registers the frame window class, then brings the Editor up in stages and runs it until it ends.
// The timer, logs and instance mutex come before the class and StartEditor, and a failed stage
// undoes what was taken so far and returns 0. The loop empties the message queue before anything
// else, and only then removes an ended sheet, sleeps or runs an idle tick.
bool RegisterFrameClass(HINSTANCE hInstance)
{
    WNDCLASSA wc = {};
    wc.style = CS_OWNDC | CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = &cMainFrame::StaticWndProc;
    wc.hInstance = hInstance;
    wc.hIcon = LoadIconA(hInstance, MAKEINTRESOURCEA(IDI_EDITOR));
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH));
    wc.lpszClassName = EDITOR_CLASS_NAME;
    return RegisterClassA(&wc) != 0;
}

}  // namespace

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE, LPSTR, int)
{
    BindWindowsPlatform();
    timeBeginPeriod(1);
    InitTimer();
    SetDlgScrollBarIds(IDC_DLG_HSCROLL, IDC_DLG_VSCROLL);
    if (!StartLogs("Report_Editor.txt", "EC_Editor.txt")) {
        timeEndPeriod(1);
        return 0;
    }
    HANDLE hMutex = TakeInstanceMutex("エディター");
    if (!hMutex) {
        timeEndPeriod(1);
        return 0;
    }
    // The || skips StartEditor when the class could not be registered.
    if (!RegisterFrameClass(hInstance) || !StartEditor(hInstance)) {
        CloseHandle(hMutex);
        timeEndPeriod(1);
        return 0;
    }
    for (;;) {
        MSG msg;
        // PeekMessageA returns at once on an empty queue, which is what lets the branches below
        // run.
        if (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT) {
                ShutdownEditor();
                CloseHandle(hMutex);
                return static_cast<int>(msg.wParam);
            }
            // A message taken by the window list must not be dispatched a second time.
            if (!g_WndList.PreTranslateMessage(&msg)) {
                TranslateMessage(&msg);
                DispatchMessageA(&msg);
            }
        } else if (g_WndList.DestroyEndedSheet()) {
            continue;
        } else if (!s_bAppActive) {
            // An inactive Editor blocks here until a message arrives instead of spinning.
            WaitMessage();
        } else if (!IdleTick()) {
            ShutdownEditor();
            CloseHandle(hMutex);
            return 0;
        }
    }
}
