/*
 * Creates a window's status bar and toolbar as child controls and stores their handles in the
 * window. Both start at zero size and wait for the window's layout to place them. Toolbar rows are
 * gathered into runs that share an image strip, and a run goes to the window in one call, because
 * a button's image index counts within its own strip.
 */
#include "editor/controls/window_bars.h"

#include "base/ui/dlg_helpers.h"

#include <cstring>
#include <vector>

namespace {

HWND MakeChild(cWnd& wnd, const char* lpClass, const char* lpText, DWORD nStyle, int32_t nId)
{
    return CreateWindowExA(0, lpClass, lpText, WS_CHILD | WS_VISIBLE | nStyle, 0, 0, 0, 0, wnd.m_hWnd,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(nId)), wnd.m_hInstance, nullptr);
}

bool SameStrip(const char* lpA, const char* lpB)
{
    // A null strip means the standard images, so two nulls match, a null and a file name do not,
    // and strcmp gets no null.
    if (!lpA || !lpB) return lpA == lpB;
    return std::strcmp(lpA, lpB) == 0;
}

}  // namespace

HWND MakeSimpleStatusBar(cWnd& wnd, int32_t nId, const char* lpText)
{
    wnd.m_hStatusBar = MakeChild(wnd, STATUSCLASSNAMEA, lpText, SBARS_SIZEGRIP | CCS_NOPARENTALIGN | CCS_NORESIZE, nId);
    if (wnd.m_hStatusBar) SendMessageA(wnd.m_hStatusBar, SB_SIMPLE, TRUE, 0);
    return wnd.m_hStatusBar;
}

void SetSimpleStatusText(const cWnd& wnd, const std::string& text)
{
    if (wnd.m_hStatusBar) SendMessageA(wnd.m_hStatusBar, SB_SETTEXTA, 255, reinterpret_cast<LPARAM>(text.c_str()));
}

HWND MakeFlatToolbar(cWnd& wnd, int32_t nId, const TOOLROW* lpRows, int32_t nCount)
{
    wnd.m_hToolbar = MakeChild(wnd, TOOLBARCLASSNAMEA, "", TBSTYLE_TOOLTIPS | TBSTYLE_FLAT, nId);
    if (!wnd.m_hToolbar) return nullptr;
    // The toolbar control must know the structure size before it is given buttons.
    SendMessageA(wnd.m_hToolbar, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
    std::vector<TOOLBUTTON> vRun;
    for (int32_t i = 0; i < nCount; i++) {
        const TOOLROW& row = lpRows[i];
        const bool bSeparator = (row.nStyle & BTNS_SEP) != 0;
        vRun.emplace_back();
        InitButton(vRun.back(), row.nImage, row.nCommand, bSeparator ? 0 : TBSTATE_ENABLED, row.nStyle,
                   row.lpToolTip);
        // A run ends where the next row takes its image from another strip.
        if (i + 1 < nCount && SameStrip(lpRows[i + 1].lpImageFile, row.lpImageFile)) continue;
        // Rows of a.bmp, a.bmp, kToolSeparator and a.bmp make runs of 2, 1 and 1, since the
        // separator's strip is null.
        const int32_t nRun = static_cast<int32_t>(vRun.size());
        if (row.lpImageFile)
            wnd.AddToolButtonsFromFile(vRun.data(), nRun, row.lpImageFile);
        else
            wnd.AddToolButtons(vRun.data(), nRun);
        vRun.clear();
    }
    SendMessageA(wnd.m_hToolbar, TB_AUTOSIZE, 0, 0);
    return wnd.m_hToolbar;
}
