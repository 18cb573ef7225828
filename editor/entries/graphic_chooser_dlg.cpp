/*
 * Shows one graphic sheet in a popup and returns the number of the cell that is clicked.
 * SelectGraphic turns a graphic kind into a sheet, RunGraphicChooser runs the dialog, and the
 * dialog writes through the caller's pointer before it closes with 1. Pointer moves update
 * m_nCell, and Redraw paints sheet and cell off screen and copies them to the window. The result
 * pointer has to stay valid for the whole run.
 */
#include "editor/entries/graphic_chooser_dlg.h"

#include "editor/entries/graphic_chooser_rules.h"
#include "editor/shell/editor_globals.h"
#include "editor/shell/gdi_canvas.h"
#include "editor/shell/small_dlg.h"

#include <windowsx.h>

namespace {

constexpr uint32_t kGraphicDlgStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;

}  // namespace

cGraphicDlg::cGraphicDlg(int16_t* lpResult, int32_t nSheet, cWnd* lpParent, int32_t nKind, cWndList* lpWndList,
                         HWND hOwnerCtrl)
    : cDlgOf(hOwnerCtrl, 0, IDD_GRAPHIC, lpParent, nKind, lpWndList),
      m_lpResult(lpResult),
      m_nSheet(nSheet),
      m_nCell(GRAPHIC_NO_CELL)
{
    // The client is the sheet and nothing more, so that every click in it lands on a cell.
    SetGeometry(CHIP_SHEET_WIDTH, CHIP_SHEET_HEIGHT, CHIP_SHEET_WIDTH, CHIP_SHEET_HEIGHT, CHIP_SHEET_WIDTH,
                CHIP_SHEET_HEIGHT, kGraphicDlgStyle, 0, 0, 0, 0, 0);
    m_DrawData.Set(IDC_GRAPHIC_PICTURE, CHIP_SHEET_WIDTH, CHIP_SHEET_HEIGHT);
}

void cGraphicDlg::OnInit(WPARAM wParam, LPARAM lParam)
{
    cDlg::OnInit(wParam, lParam);
    m_DrawCtrl.Attach(this, m_DrawData);
    // With the picture at the client origin, mouse coordinates go to GraphicCellAt without an
    // offset.
    m_DrawCtrl.SetPos(0, 0);
    m_vCtrl.push_back(&m_DrawCtrl);
    UpdateControls();
    m_bInitialized = 1;
}

LRESULT cGraphicDlg::OnMessage(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    const LRESULT nResult = DlgProc(hWnd, nMsg, wParam, lParam);
    switch (nMsg) {
    case WM_MOUSEMOVE:
        m_nCell = GraphicCellAt(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
        if (!m_bTrackingLeave) {
            // The frame goes when the pointer leaves the window.
            TRACKMOUSEEVENT tme = {sizeof tme, TME_LEAVE, hWnd, 0};
            // One request yields a single WM_MOUSELEAVE, so the flag is cleared there and the next
            // move asks again. A failed request leaves it 0 and is repeated on the next move.
            m_bTrackingLeave = TrackMouseEvent(&tme) ? 1 : 0;
        }
        break;
    case WM_MOUSELEAVE:
        m_bTrackingLeave = 0;
        m_nCell = GRAPHIC_NO_CELL;
        break;
    case WM_LBUTTONDOWN: {
        // A click off the sheet chooses nothing.
        const int32_t nCell = GraphicCellAt(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
        if (nCell == GRAPHIC_NO_CELL) break;
        // Without a result pointer the click still closes the dialog with 1.
        if (m_lpResult) *m_lpResult = static_cast<int16_t>(nCell);
        Close(1);
        return 1;
    }
    case WM_CLOSE:
        Close(0);
        return 1;
    case WM_DESTROY:
        // The picture's device context goes back while its window still exists.
        m_bInitialized = 0;
        m_bTrackingLeave = 0;
        m_DrawCtrl.ReleaseWindowSurface();
        // Returns directly, so the Redraw below is not run on the released surface.
        return nResult ? 1 : 0;
    }
    Redraw();
    return nResult ? 1 : 0;
}

void cGraphicDlg::Redraw()
{
    if (!m_bInitialized || !m_hWnd) return;
    cGdiSurface& surface = m_DrawCtrl.m_gsDraw;
    if (!surface.m_hDC || !m_DrawCtrl.m_gsWindow.m_hDC) return;
    bool bDrawn;
    {
        // The inner scope ends the canvas before BitBlt reads from the same device context.
        cGdiCanvas canvas(surface);
        bDrawn = DrawGraphicSheet(canvas, m_nSheet, m_nCell);
    }
    if (bDrawn)
        BitBlt(m_DrawCtrl.m_gsWindow.m_hDC, 0, 0, surface.m_nWidth, surface.m_nHeight, surface.m_hDC, 0, 0, SRCCOPY);
}

int RunGraphicChooser(int16_t* lpResult, int32_t nSheet, cWnd* lpParent, HWND hOwnerCtrl)
{
    cGraphicDlg* lpDlg = nullptr;
    // Only a chosen cell counts as 1: a window the system could not make is no choice.
    return RunSmallDlg(lpDlg, lpResult, nSheet, lpParent, 1, &g_WndList, hOwnerCtrl) == 1 ? 1 : 0;
}

int SelectGraphic(int16_t* lpResult, int32_t nGraphicKind, cWnd* lpParent, HWND hOwnerCtrl)
{
    const int32_t nSheet = GraphicKindSheet(nGraphicKind);
    // A kind without a sheet opens no window and gives the same 0 as a cancelled choice, with the
    // result unwritten.
    if (nSheet == GRAPHIC_NO_SHEET) return 0;
    return RunGraphicChooser(lpResult, nSheet, lpParent, hOwnerCtrl);
}
