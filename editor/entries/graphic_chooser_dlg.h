// The graphic chooser (dialog 276, "グラフィック"): one of the five picture sheets at the top-left
// of a client area of exactly the sheet's size, a white frame around the cell under the pointer,
// and one left click on a cell writes its number (0 to 119) into the caller's 16-bit value and ends
// the dialog with 1; closing the window ends it with 0 and leaves the value alone.
#pragma once
#include "base/ui/dlg_of.h"
#include "editor/shell/editor_ids.h"

#include <cstdint>

class cGraphicDlg : public cDlgOf<cGraphicDlg> {
public:
    // The caller's value and the sheet (GRAPHIC_SHEET_...), then the common dialog arguments: the
    // parent window object, the kind of run, the registry and the control beside which it opens.
    cGraphicDlg(int16_t* lpResult, int32_t nSheet, cWnd* lpParent, int32_t nKind, cWndList* lpWndList,
                HWND hOwnerCtrl);

    void OnInit(WPARAM wParam, LPARAM lParam) override;
    LRESULT OnMessage(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam) override;
    void Redraw() override;

    int32_t Sheet() const { return m_nSheet; }
    // The cell under the pointer (GRAPHIC_NO_CELL while the pointer is off the sheet).
    int32_t Cell() const { return m_nCell; }

private:
    int16_t* m_lpResult;
    int32_t m_nSheet;
    int32_t m_nCell;
    int32_t m_bTrackingLeave = 0;  // a WM_MOUSELEAVE is asked for
};

// Runs the chooser of the sheet modally beside the owner control and deletes it again: 1 when a
// cell was chosen (its number is then in *lpResult), 0 when the window was closed (the value stays)
// or the object could not be made (after OutOfMemory).
int RunGraphicChooser(int16_t* lpResult, int32_t nSheet, cWnd* lpParent, HWND hOwnerCtrl);

// The chooser for an entry's graphic kind (CHIP_KIND_... of chip_draw.h): characters, items and
// shots their sheets, any other kind the blocks; the special bitmap opens nothing and gives 0.
int SelectGraphic(int16_t* lpResult, int32_t nGraphicKind, cWnd* lpParent, HWND hOwnerCtrl);
