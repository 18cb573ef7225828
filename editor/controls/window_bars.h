// The bars the Editor's windows make for themselves: the one-part status bar and the flat toolbar
// filled from a table of buttons. Both become the window's own (m_hStatusBar, m_hToolbar) and are
// placed by the window's layout, not by the bar.
#pragma once
#include "base/ui/wnd.h"

#include <cstddef>
#include <cstdint>
#include <string>

// One toolbar button of a table. Neighbouring rows of the same image strip are added together: the
// strip is a bitmap file of 16x15 images, or (null) the common control's small standard images.
struct TOOLROW {
    const char* lpImageFile;
    int nImage;               // the image's index in its strip
    int nCommand;
    uint8_t nStyle;           // BTNS_BUTTON, BTNS_CHECKGROUP or BTNS_SEP
    const char* lpToolTip;    // null: no tip
};

// A separator between button groups (it counts as a row of the standard strip).
constexpr TOOLROW kToolSeparator = {nullptr, 0, 0, BTNS_SEP, nullptr};

// A status bar with a size grip showing its simple part (255) only, with the child id and window
// text given; the bar, null when it could not be made.
HWND MakeSimpleStatusBar(cWnd& wnd, int32_t nId, const char* lpText = "");
// Shows the text in the simple part of the window's status bar (none: nothing happens).
void SetSimpleStatusText(const cWnd& wnd, const std::string& text);

// A flat toolbar with tool tips holding the rows in order, every button but a separator enabled,
// sized to its buttons; the toolbar, null when it could not be made.
HWND MakeFlatToolbar(cWnd& wnd, int32_t nId, const TOOLROW* lpRows, int32_t nCount);
template <size_t N>
HWND MakeFlatToolbar(cWnd& wnd, int32_t nId, const TOOLROW (&rows)[N])
{
    return MakeFlatToolbar(wnd, nId, rows, static_cast<int32_t>(N));
}
