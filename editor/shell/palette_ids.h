// The resource and command ids of the palette windows: dialog 103 with its chip area, toolbar 122,
// window menu 168 and entry popup menu 179.
#pragma once

enum { IDD_PALETTE = 103, IDC_PALETTE_CHIPS = 1006, IDC_PALETTE_TOOLBAR = 122, IDC_PALETTE_STATUS = 1,
       IDR_PALETTE_MENU = 168, IDR_PALETTE_POPUP = 179 };

enum {
    // toolbar: the stage editor's pens, then the right-click mode of every palette window
    IDM_PALETTE_PEN_NORMAL = 40044,
    IDM_PALETTE_PEN_LINE = 40045,
    IDM_PALETTE_PEN_RECT = 40046,
    IDM_PALETTE_PEN_FILL = 40047,
    IDM_PALETTE_PEN_EDIT = 40087,
    IDM_PALETTE_RCLICK_EDIT = 40139,
    IDM_PALETTE_RCLICK_MENU = 40140,
    // window menu 168
    IDM_PALETTE_COUNT = 40088,
    IDM_PALETTE_MOVE = 40089,
    // entry popup menu 179
    IDM_PALETTE_EDIT = 40141,
    IDM_PALETTE_CUT = 40142,
    IDM_PALETTE_COPY = 40143,
    IDM_PALETTE_PASTE = 40144,
    IDM_PALETTE_DELETE = 40145,
    IDM_PALETTE_INSERT_NEW = 40146,
    IDM_PALETTE_INSERT_COPIED = 40147,
    IDM_PALETTE_APPEND_COPIED = 40151,
    IDM_PALETTE_APPEND_NEW = 40152,
};
