#include "tests/base/ui/ui_test_support.h"

namespace {

const char kFrameClass[] = "TsTestFrame";
cTestFrame* s_lpCreating = nullptr;  // the instance whose window is being created

// Several test frames live at once, so the instance is found from the window (the programs keep
// one live instance per class in a global instead).
LRESULT CALLBACK TestFrameProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    cTestFrame* lpWnd = reinterpret_cast<cTestFrame*>(GetWindowLongPtrA(hWnd, GWLP_USERDATA));
    if (!lpWnd) {
        lpWnd = s_lpCreating;
        if (lpWnd && nMsg == WM_NCCREATE) SetWindowLongPtrA(hWnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(lpWnd));
    }
    return cFrameWnd::Dispatch(lpWnd, hWnd, nMsg, wParam, lParam);
}

void RegisterFrameClass()
{
    static bool s_bDone = false;
    if (s_bDone) return;
    WNDCLASSA wc = {};
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = TestFrameProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    wc.lpszClassName = kFrameClass;
    s_bDone = RegisterClassA(&wc) != 0;
}

}  // namespace

namespace {

// Processes the queued messages for nMs as it is (the slice of a polling loop).
void PumpSliceOf(DWORD nMs, cWndList* lpList)
{
    DWORD nStart = GetTickCount();
    do {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (lpList && lpList->PreTranslateMessage(&msg)) continue;
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
        Sleep(1);
    } while (GetTickCount() - nStart < nMs);
}

}  // namespace

void Pump(int nMs, cWndList* lpList) { PumpSliceOf(ScaledMs(static_cast<DWORD>(nMs)), lpList); }

bool PumpUntil(const std::function<bool()>& cond, int nMs, const char* lpFile, int nLine)
{
    return WaitInSlices("the condition", cond, [] { PumpSliceOf(5, nullptr); }, static_cast<DWORD>(nMs), lpFile, nLine);
}

void SendKey(WORD nVirtKey, bool bUp)
{
    INPUT in = {};
    in.type = INPUT_KEYBOARD;
    in.ki.wVk = nVirtKey;
    in.ki.wScan = static_cast<WORD>(MapVirtualKeyA(nVirtKey, MAPVK_VK_TO_VSC));
    in.ki.dwFlags = bUp ? KEYEVENTF_KEYUP : 0;
    SendInput(1, &in, sizeof in);
}

void SendMouseButton(DWORD nFlag)
{
    INPUT in = {};
    in.type = INPUT_MOUSE;
    in.mi.dwFlags = nFlag;
    SendInput(1, &in, sizeof in);
}

LRESULT cTestFrame::OnMessage(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    LRESULT nResult = DefWndProc(hWnd, nMsg, wParam, lParam);
    // Tested on every message, as the windows that show context menus do: the release is seen by
    // the first mouse update after it, whichever message that is.
    if (IsRightClicked()) m_nRightClicks++;
    return nResult;
}

void cTestFrame::OnCommand(WPARAM wParam, LPARAM)
{
    m_vCommands.push_back(wParam);
    if (m_fnOnCommand) m_fnOnCommand(wParam);
}

HWND cTestFrame::CreateTestWindow(DWORD nStyle, int x, int y, HWND hParent)
{
    RegisterFrameClass();
    s_lpCreating = this;
    HWND hWnd = CreateWindowExA(0, kFrameClass, "test", nStyle, x, y, m_WindowSize.cx, m_WindowSize.cy, hParent,
                                nullptr, GetModuleHandleA(nullptr), nullptr);
    s_lpCreating = nullptr;
    return hWnd;
}

void cTestFrame::DestroyTestWindow()
{
    if (m_hWnd) DestroyWindow(m_hWnd);
}

std::vector<std::string> ToolTipsOf(HWND hOwner)
{
    struct ENUM {
        HWND hOwner;
        std::vector<std::string> tips;
    } e = {hOwner, {}};
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND h, LPARAM lp) -> BOOL {
            ENUM* e = reinterpret_cast<ENUM*>(lp);
            char cls[64] = {};
            GetClassNameA(h, cls, sizeof cls);
            if (lstrcmpiA(cls, TOOLTIPS_CLASSA) == 0 && GetWindow(h, GW_OWNER) == e->hOwner) {
                char text[80] = {};
                TOOLINFOA ti = {};
                ti.cbSize = sizeof ti;
                ti.lpszText = text;
                if (SendMessageA(h, TTM_ENUMTOOLSA, 0, reinterpret_cast<LPARAM>(&ti))) e->tips.push_back(text);
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&e));
    return e.tips;
}
