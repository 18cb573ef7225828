// The dialog framework: cDlg is the base of every dialog of the Editor (modal dialogs, modeless
// tool windows built from dialog templates, and the pages of property sheets). It runs the dialog
// modally or modeless, keeps the list of bound controls through which record fields are shown and
// read back, routes control notifications to them, offers scroll bars of its own that scroll the
// drawing area, forwards keys through the keyboard hook, and hides or disables the registered
// windows while it runs. The object attaches itself to its window under "DLG_CLASS".
//
// Derived dialogs override OnMessage (slot 10) and call DlgProc (slot 11) first, OnCommand
// (slot 2) calling cDlg::OnCommand first, and OnInit (slot 14) calling cDlg::OnInit first, then
// attaching their controls (AttachGroups for the groups registered in m_Groups) and finally
// setting m_bInitialized.
// A dialog class that runs under a procedure of its own derives through cDlgOf (base/ui/dlg_of.h).
#pragma once
#include "base/ctrl_group.h"
#include "base/ui/ctrl.h"
#include "base/ui/hook.h"
#include "base/ui/scroll_bar.h"
#include "base/ui/wnd.h"

#include <memory>
#include <vector>

class cPropSheet;

// Modal flags: hide (2) or disable (4) the registered windows while the dialog runs.
enum { DLG_HIDE_OTHERS = 2, DLG_DISABLE_OTHERS = 4 };

class cDlg : public cWnd {
public:
    cHook m_Hook;
    // The drawing control: a picture the dialog draws into; it receives the focus back from the
    // dialog's own scroll bars.
    cCtrlBitmap m_DrawCtrl;
    BITMAPDATA m_DrawData = {};
    // The dialog's own scroll bars, made when the geometry asks for them.
    std::unique_ptr<cScrollBar> m_lpHScroll, m_lpVScroll;
    SCROLLBARDATA m_HScrollData = {}, m_VScrollData = {};
    // The bound controls in attachment order; the objects belong to the derived dialog.
    std::vector<cCtrl*> m_vCtrl;
    // The derived dialog's control groups, registered by its constructor in binding order.
    cCtrlGroupSet<cDlg> m_Groups;
    int32_t m_bModeless = 0;      // 1 while running modeless (and for every page)
    int32_t m_nModalFlags = 0;    // DLG_HIDE_OTHERS | DLG_DISABLE_OTHERS
    // The registered windows the run of the dialog hid and disabled, which it gives back.
    std::vector<HWND> m_vHiddenOthers, m_vDisabledOthers;
    INT_PTR m_nResult = 0;        // the value given to Close
    cWnd* m_lpParentClass = nullptr;  // the owner window object
    WNDPROC m_lpSavedProc = nullptr;  // the window's own procedure once subclassed
    cPropSheet* m_lpSheet = nullptr;  // the sheet of a property-sheet page

    // The constructors of cWnd followed by the dialog arguments: template id, owner window object,
    // kind (WNDKIND_PAGE for pages, WNDKIND_MODELESS for independent modeless windows) and the
    // registry.
    cDlg(uint16_t nResourceId, cWnd* lpOwner, int32_t nKind, cWndList* lpWndList);
    cDlg(int32_t x, int32_t y, uint16_t nResourceId, cWnd* lpOwner, int32_t nKind, cWndList* lpWndList);
    cDlg(cWnd* lpPlaceOwner, int32_t bCenter, uint16_t nResourceId, cWnd* lpOwner, int32_t nKind,
         cWndList* lpWndList);
    cDlg(HWND hOwnerCtrl, int32_t bCenter, uint16_t nResourceId, cWnd* lpOwner, int32_t nKind,
         cWndList* lpWndList);
    // On a bound control of the owner (its window; null: unplaced), centred on it or at its
    // top-left corner.
    cDlg(cCtrl* lpOwnerCtrl, int32_t bCenter, uint16_t nResourceId, cWnd* lpOwner, int32_t nKind,
         cWndList* lpWndList);
    ~cDlg() override;

    // Slots.
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    // Slot 11, the dialog routing (DlgProc calls it through the slot).
    LRESULT DefWndProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam) override;
    LRESULT DlgProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam) { return DefWndProc(hWnd, nMsg, wParam, lParam); }
    void RedrawList() override;
    virtual void OnInit(WPARAM wParam, LPARAM lParam);

    // Stores the kind and clears the flags, then Init.
    void Setup(int32_t nKind);
    // Parent window = the owner's window, m_lpParentClass = owner, no saved procedure, cWnd::Init.
    void Init(uint16_t nResourceId, cWnd* lpOwner, cWndList* lpWndList);

    // 0 at once when the window exists; else runs the dialog modally and returns its result.
    INT_PTR DoModal(int32_t nModalFlags);
    // Creates the dialog modeless and shows (1) or hides (0) it; nothing when the window exists.
    void Create(int32_t nModalFlags, int32_t bShow);
    // Stores the result, empties the bound controls, then destroys the window (modeless) or ends
    // the modal run.
    void Close(INT_PTR nResult);
    // A modeless dialog with a window: Close with 0 and removal from the registry.
    void Destroy();
    // Hides (flag 2) and disables (flag 4) the registered windows that are shown and enabled, for
    // a run of the dialog; RestoreWindows shows and enables again those, and only those.
    void SetOthersAside(int32_t nModalFlags);
    void RestoreWindows();
    // Binds every group of m_Groups in order, appending the controls to the bound ones (OnInit).
    void AttachGroups() { m_Groups.Attach(this); }
    // Binds the groups of m_Groups over the shown record again with their refilled descriptors,
    // when the open dialog shows another record.
    void RebindGroups() { m_Groups.Rebind(this); }
    void UpdateControls();
    // UpdateControls skipping every control with the id.
    void UpdateControlsExcept(uint16_t nId);
    void OnControlChanged(uint32_t nCode = 0) { UpdateControls(); }
    void OnControlChangedExcept(uint16_t nId, uint32_t nCode = 0) { UpdateControlsExcept(nId); }
    void ReadControls();
    // The control id when the WM_COMMAND is a value change of a bound control, else 0.
    uint16_t FindControlNotify(WPARAM wParam) const;
    // Scrolls the own bars while the mouse record lies outside the drawing area (the caller keeps
    // the record up to date during the drag); a scrolled bar's new position goes to the out value.
    void AutoScroll(int32_t& nHorzPos, int32_t& nVertPos);
    // The drawing control (nViewId) fitted to the drawing area, its surface made at that size, and
    // the own bars set to scroll over nColumns x nRows cells of nCell dots, a page being the whole
    // cells the area shows; the positions, kept inside the new ranges, are read back.
    void FitScrolledView(uint16_t nViewId, int32_t nColumns, int32_t nRows, int32_t nCell, int32_t& nScrollX,
                         int32_t& nScrollY);

    // The platform procedures used when a derived class sets no m_lpWndProc of its own: the object
    // comes with WM_INITDIALOG and is found under "DLG_CLASS" afterwards.
    static INT_PTR CALLBACK StaticDlgProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam);
    static INT_PTR CALLBACK StaticPageProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam);
    // What a dialog class's static procedure does with its live instance: OnMessage (slot 10).
    static INT_PTR Dispatch(cDlg* lpDlg, HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam);
    // The object attached to a dialog window, or null.
    static cDlg* FromWindow(HWND hWnd);

    DLGPROC GetDlgProc() const;

private:
    HWND m_hDestroyedWnd = nullptr;  // the window after its WM_DESTROY, until the next one initialises
    // Moves and sizes the own bars to the edges of the drawing area.
    void PlaceScrollBars();
};

// The ids of the dialogs' own scroll bars (1008 and 1009 in both programs).
void SetDlgScrollBarIds(uint16_t nHorzId, uint16_t nVertId);
extern uint16_t g_nDlgHScrollId, g_nDlgVScrollId;
// The auto-scroll tick counters, process-wide.
extern AUTOSCROLLTICKS g_AutoScrollTicks;

// Forwards every message unchanged to the saved procedure of the object under "DLG_CLASS".
LRESULT CALLBACK DlgSubclassProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam);
