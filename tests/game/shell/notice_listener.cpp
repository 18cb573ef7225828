// A stand-in for the Editor's frame in a process of its own, for the tests of the Game's notices:
// a hidden top-level window of the Editor's class and title that appends each WM_COPYDATA it takes
// to the file named on its command line, one line "kind bytes value sender" (the value only when
// the data holds 4 bytes, the sender window as a hexadecimal number). It ends on WM_CLOSE, and by
// itself after a minute (stretched by the machine's wait factor, as the test's own waits are) so
// that it never outlives a failed test for long.
#include "tests/support/test_waits.h"

#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {

const char* s_lpOutPath = nullptr;
constexpr UINT_PTR kLifeTimer = 1;
constexpr UINT kLifeMs = 60000;

LRESULT CALLBACK ListenerWndProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    switch (nMsg) {
    case WM_COPYDATA: {
        const COPYDATASTRUCT* cds = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
        int32_t nValue = 0;
        if (cds->lpData && cds->cbData == sizeof(nValue)) memcpy(&nValue, cds->lpData, sizeof(nValue));
        if (FILE* f = fopen(s_lpOutPath, "ab")) {
            fprintf(f, "%lu %lu %ld %llx\n", static_cast<unsigned long>(cds->dwData),
                    static_cast<unsigned long>(cds->cbData), static_cast<long>(nValue),
                    static_cast<unsigned long long>(wParam));
            fclose(f);
        }
        return TRUE;
    }
    case WM_TIMER:
    case WM_CLOSE:
        DestroyWindow(hWnd);
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcA(hWnd, nMsg, wParam, lParam);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) return 2;
    s_lpOutPath = argv[1];
    WNDCLASSA wc = {};
    wc.lpfnWndProc = ListenerWndProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "Tessaroy4";
    if (!RegisterClassA(&wc)) return 3;
    HWND hWnd = CreateWindowA("Tessaroy4", "テッサロイ4", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, nullptr, nullptr,
                              wc.hInstance, nullptr);
    if (!hWnd) return 4;
    SetTimer(hWnd, kLifeTimer, ScaledMs(kLifeMs), nullptr);
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) DispatchMessageA(&msg);
    return 0;
}
