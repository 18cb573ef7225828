/*
 * Runs a dialog object on its window, modal or modeless, and carries the window's messages to the
 * controls bound in m_vCtrl. DoModal and Create pass the object as the creation parameter;
 * WM_INITDIALOG picks it up and OnInit files it as a window property, through which later messages
 * find it. OnMessage leads to DefWndProc, which lets cWnd act first and then handles scrolling,
 * keys, notifications and sizing. Close empties m_vCtrl before the window goes, so the controls
 * are bound anew at the next opening. Windows set aside for the run are given back on WM_DESTROY.
 */
#include "base/ui/dlg.h"

#include "base/log/msgbox.h"
#include "base/ui/wnd_list.h"

#include <prsht.h>

#include <algorithm>

uint16_t g_nDlgHScrollId = 0, g_nDlgVScrollId = 0;
AUTOSCROLLTICKS g_AutoScrollTicks;

namespace {
const char kDlgProp[] = "DLG_CLASS";
}

// To be called before a dialog with own scroll bars opens: OnInit reads both ids at that moment,
// and they start as 0.
void SetDlgScrollBarIds(uint16_t nHorzId, uint16_t nVertId)
{
    g_nDlgHScrollId = nHorzId;
    g_nDlgVScrollId = nVertId;
}

cDlg::cDlg(uint16_t nResourceId, cWnd* lpOwner, int32_t nKind, cWndList* lpWndList)
{
    Setup(nKind);
    Init(nResourceId, lpOwner, lpWndList);
}

cDlg::cDlg(int32_t x, int32_t y, uint16_t nResourceId, cWnd* lpOwner, int32_t nKind, cWndList* lpWndList)
    : cWnd(x, y)
{
    Setup(nKind);
    Init(nResourceId, lpOwner, lpWndList);
}

cDlg::cDlg(cWnd* lpPlaceOwner, int32_t bCenter, uint16_t nResourceId, cWnd* lpOwner, int32_t nKind,
           cWndList* lpWndList)
    : cWnd(lpPlaceOwner, bCenter)
{
    Setup(nKind);
    Init(nResourceId, lpOwner, lpWndList);
}

cDlg::cDlg(HWND hOwnerCtrl, int32_t bCenter, uint16_t nResourceId, cWnd* lpOwner, int32_t nKind,
           cWndList* lpWndList)
    : cWnd(hOwnerCtrl, bCenter)
{
    Setup(nKind);
    Init(nResourceId, lpOwner, lpWndList);
}

cDlg::cDlg(cCtrl* lpOwnerCtrl, int32_t bCenter, uint16_t nResourceId, cWnd* lpOwner, int32_t nKind,
           cWndList* lpWndList)
    : cDlg(lpOwnerCtrl ? lpOwnerCtrl->m_hWnd : HWND(nullptr), bCenter, nResourceId, lpOwner, nKind, lpWndList)
{
}

cDlg::~cDlg()
{
    // A registry or a window that still names this object must not keep a dangling pointer.
    if (m_lpWndList) m_lpWndList->RemoveWnd(this);
    // The property may be gone or name another object by now; only a window still tied to this one
    // gets its procedure back.
    if (m_hWnd && FromWindow(m_hWnd) == this) {
        if (m_lpSavedProc) SetWindowLongPtrA(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_lpSavedProc));
        RemovePropA(m_hWnd, kDlgProp);
    }
    m_vCtrl.clear();
}

void cDlg::Setup(int32_t nKind)
{
    m_nKind = nKind;
    m_bInitialized = 0;
    m_bModeless = 0;
    m_nModalFlags = 0;
}

void cDlg::Init(uint16_t nResourceId, cWnd* lpOwner, cWndList* lpWndList)
{
    m_lpParentClass = lpOwner;
    m_lpSavedProc = nullptr;
    // The owner's window handle is read here, at construction, not when the dialog is opened.
    cWnd::Init(nResourceId, lpOwner ? lpOwner->m_hWnd : nullptr, lpWndList);
}

DLGPROC cDlg::GetDlgProc() const
{
    // Asked at each opening rather than in the constructor, because cDlgOf sets m_lpWndProc only
    // after the cDlg part has been built.
    if (m_lpWndProc) return reinterpret_cast<DLGPROC>(m_lpWndProc);
    return m_nKind == WNDKIND_PAGE ? StaticPageProc : StaticDlgProc;
}

cDlg* cDlg::FromWindow(HWND hWnd) { return hWnd ? static_cast<cDlg*>(GetPropA(hWnd, kDlgProp)) : nullptr; }

INT_PTR cDlg::Dispatch(cDlg* lpDlg, HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    // FALSE tells the dialog manager that the message was not handled, so its default processing
    // goes on.
    return lpDlg ? static_cast<INT_PTR>(lpDlg->OnMessage(hWnd, nMsg, wParam, lParam)) : FALSE;
}

INT_PTR CALLBACK cDlg::StaticDlgProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    cDlg* lpDlg = FromWindow(hWnd);
    // Messages that arrive before WM_INITDIALOG find no object and get FALSE. From WM_INITDIALOG
    // on, lParam supplies the object until OnInit has set the property.
    if (!lpDlg && nMsg == WM_INITDIALOG) lpDlg = reinterpret_cast<cDlg*>(lParam);
    return Dispatch(lpDlg, hWnd, nMsg, wParam, lParam);
}

INT_PTR CALLBACK cDlg::StaticPageProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    cDlg* lpDlg = FromWindow(hWnd);
    // For a page, lParam points to the page's PROPSHEETPAGE record, and the object is in that
    // record's own lParam.
    if (!lpDlg && nMsg == WM_INITDIALOG && lParam)
        lpDlg = reinterpret_cast<cDlg*>(reinterpret_cast<const PROPSHEETPAGEA*>(lParam)->lParam);
    return Dispatch(lpDlg, hWnd, nMsg, wParam, lParam);
}

LRESULT CALLBACK DlgSubclassProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    cDlg* lpDlg = cDlg::FromWindow(hWnd);
    // Copied to a local because WM_NCDESTROY clears the member below, while the last call still
    // needs the procedure.
    WNDPROC lpSaved = lpDlg ? lpDlg->m_lpSavedProc : nullptr;
    if (!lpSaved) return DefDlgProcA(hWnd, nMsg, wParam, lParam);
    if (nMsg == WM_NCDESTROY) {
        // The last message: the window's own procedure goes back, so that the object's next
        // window is subclassed again.
        SetWindowLongPtrA(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(lpSaved));
        RemovePropA(hWnd, kDlgProp);
        lpDlg->m_lpSavedProc = nullptr;
    }
    return CallWindowProcA(lpSaved, hWnd, nMsg, wParam, lParam);
}

INT_PTR cDlg::DoModal(int32_t nModalFlags)
{
    if (m_hWnd) return 0;
    // With no window open this only resets the result to 0 and drops bindings left from an earlier
    // run.
    Close(0);
    m_bModeless = 0;
    SetOthersAside(nModalFlags);
    INT_PTR nResult = DialogBoxParamA(m_hInstance, MAKEINTRESOURCEA(m_nResourceId), m_hParentWnd, GetDlgProc(),
                                      reinterpret_cast<LPARAM>(this));
    // EndDialog does not clear m_hWnd, and a handle left here would make the next DoModal return 0
    // at once. RestoreWindows is repeated for the case that the dialog could not be created and no
    // WM_DESTROY came.
    m_hWnd = nullptr;
    RestoreWindows();
    return nResult;
}

void cDlg::Create(int32_t nModalFlags, int32_t bShow)
{
    // An open window stays as it is.
    if (m_hWnd) return;
    Close(0);
    m_bModeless = 1;
    SetOthersAside(nModalFlags);
    HWND hWnd = CreateDialogParamA(m_hInstance, MAKEINTRESOURCEA(m_nResourceId), m_hParentWnd, GetDlgProc(),
                                   reinterpret_cast<LPARAM>(this));
    if (!hWnd) {
        // No window was made, so no WM_DESTROY will bring the others back.
        RestoreWindows();
        SystemResourceError();
        return;
    }
    ShowWindow(hWnd, bShow ? SW_SHOW : SW_HIDE);
}

void cDlg::Close(INT_PTR nResult)
{
    m_nResult = nResult;
    // Emptied while the window still exists, so messages sent during its destruction reach no
    // bound control, and the loops over m_vCtrl end at their next size check.
    m_vCtrl.clear();
    if (!m_hWnd) return;
    // DestroyWindow sends WM_DESTROY before it returns, so the windows set aside are already
    // restored when m_hWnd is cleared. EndDialog only marks the modal run as ended: the window
    // goes after the current message is done, and DoModal then returns nResult.
    if (m_bModeless) {
        DestroyWindow(m_hWnd);
        m_hWnd = nullptr;
    } else
        EndDialog(m_hWnd, nResult);
}

void cDlg::Destroy()
{
    if (!m_bModeless || !m_hWnd) return;
    Close(0);
    if (!m_lpWndList || !m_lpWndList->RemoveWnd(this)) ErrorBox("ウインドウの破棄に失敗！");
}

void cDlg::SetOthersAside(int32_t nModalFlags)
{
    m_nModalFlags = nModalFlags;
    // Both lists start empty, so without a registry or without flags RestoreWindows has nothing to
    // give back.
    m_vHiddenOthers.clear();
    m_vDisabledOthers.clear();
    if (!m_lpWndList) return;
    if (nModalFlags & DLG_HIDE_OTHERS) m_vHiddenOthers = m_lpWndList->HideShown();
    if (nModalFlags & DLG_DISABLE_OTHERS) m_vDisabledOthers = m_lpWndList->DisableEnabled();
}

void cDlg::RestoreWindows()
{
    // Given back once: a modal run comes here at WM_DESTROY and again when it returns.
    if (m_lpWndList) {
        m_lpWndList->ShowAgain(m_vHiddenOthers);
        m_lpWndList->EnableAgain(m_vDisabledOthers);
    }
    m_vHiddenOthers.clear();
    m_vDisabledOthers.clear();
}

// The loops below index the vector afresh on every step: a control's handler may close the
// dialog, which empties it.
void cDlg::UpdateControls()
{
    for (size_t i = 0; i < m_vCtrl.size(); i++) m_vCtrl[i]->Update();
}

void cDlg::UpdateControlsExcept(uint16_t nId)
{
    for (size_t i = 0; i < m_vCtrl.size(); i++)
        if (m_vCtrl[i]->m_nId != nId) m_vCtrl[i]->Update();
}

void cDlg::ReadControls()
{
    for (size_t i = 0; i < m_vCtrl.size(); i++) m_vCtrl[i]->Read();
}

uint16_t cDlg::FindControlNotify(WPARAM wParam) const
{
    uint16_t nId = LOWORD(wParam);
    uint32_t nCode = HIWORD(wParam);
    // Id and code must fit the same control: when several share an id, the search goes on past
    // those whose type does not count the code as a value change.
    for (const cCtrl* lpCtrl : m_vCtrl)
        if (lpCtrl->m_nId == nId && CtrlIsValueChange(lpCtrl->m_nType, nCode)) return nId;
    return 0;
}

void cDlg::RedrawList()
{
    for (size_t i = 0; i < m_vCtrl.size(); i++)
        if (m_vCtrl[i]->m_nType == CTRL_LIST) m_vCtrl[i]->Redraw();
}

void cDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    uint16_t nId = LOWORD(wParam);
    uint32_t nCode = HIWORD(wParam);
    for (size_t i = 0; i < m_vCtrl.size(); i++) {
        cCtrl* lpCtrl = m_vCtrl[i];
        if (lpCtrl->m_nId != nId) continue;
        CTRLCALL nCall = CtrlCommandCall(lpCtrl->m_nType, nCode);
        // Another control with the same id may still take the code; only a handler that was called
        // ends the search.
        if (nCall == CTRLCALL_NONE) continue;
        if (nCall == CTRLCALL_CHANGE)
            lpCtrl->OnChange();
        else
            lpCtrl->OnKillFocus();
        break;
    }
    // Done for every command, even one that no control took: each bound list stops painting before
    // its PreRedraw runs.
    for (size_t i = 0; i < m_vCtrl.size(); i++) {
        cCtrl* lpCtrl = m_vCtrl[i];
        if (lpCtrl->m_nType != CTRL_LIST) continue;
        if (lpCtrl->m_hWnd) SendMessageA(lpCtrl->m_hWnd, WM_SETREDRAW, FALSE, 0);
        lpCtrl->PreRedraw();
    }
}

void cDlg::PlaceScrollBars()
{
    // The bars lie just outside the drawing area. For an area from (10, 20) to (330, 260), w is
    // 320 and h is 240: the horizontal bar goes to (10, 260), 320 wide, and the vertical one to
    // (330, 20), 240 high.
    int32_t x = m_rcDraw.left, y = m_rcDraw.top;
    int32_t w = m_rcDraw.right - m_rcDraw.left, h = m_rcDraw.bottom - m_rcDraw.top;
    if (m_lpHScroll) {
        m_lpHScroll->SetPos(x, y + h);
        m_lpHScroll->Resize(w, GetSystemMetrics(SM_CYHSCROLL));
    }
    if (m_lpVScroll) {
        m_lpVScroll->SetPos(x + w, y);
        m_lpVScroll->Resize(GetSystemMetrics(SM_CXVSCROLL), h);
    }
}

void cDlg::OnInit(WPARAM wParam, LPARAM lParam)
{
    m_vCtrl.clear();
    // Registered once, however often the window opens.
    if (m_bModeless && m_lpWndList && !m_lpWndList->HasWnd(this)) m_lpWndList->AddWnd(this);
    // Subclassing twice would save DlgSubclassProc as its own predecessor, and it would then call
    // itself without end.
    if (!m_lpSavedProc) {
        SetPropA(m_hWnd, kDlgProp, this);
        m_lpSavedProc = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrA(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(DlgSubclassProc)));
    }
    UpdateStyle();
    // A width of 0 means that no client size was asked for.
    if (m_InitClient.cx != 0) SetClientSize(m_InitClient.cx, m_InitClient.cy);
    struct OWNBAR {
        int32_t nFlag;
        std::unique_ptr<cScrollBar>& lpBar;
        SCROLLBARDATA& data;
        uint16_t nId;
    };
    // The entries hold references, so a bar made through the copy b lands in m_lpHScroll or
    // m_lpVScroll. A bar object is kept for later openings and only attached again.
    for (OWNBAR b : {OWNBAR{OWNSCROLL_H, m_lpHScroll, m_HScrollData, g_nDlgHScrollId},
                     OWNBAR{OWNSCROLL_V, m_lpVScroll, m_VScrollData, g_nDlgVScrollId}}) {
        if (!(m_Geometry.nScrollFlags & b.nFlag)) continue;
        if (!b.lpBar) b.lpBar.reset(new cScrollBar);
        b.data.SetId(b.nId);
        b.lpBar->Attach(this, b.data);
        m_vCtrl.push_back(b.lpBar.get());
    }
    PlaceScrollBars();
    if (m_lpHScroll && (m_Geometry.nScrollFlags & OWNSCROLL_H)) m_lpHScroll->SetPos(0);
    if (m_lpVScroll && (m_Geometry.nScrollFlags & OWNSCROLL_V)) m_lpVScroll->SetPos(0);
    PlaceWindow();
    if (!m_Hook.Set(m_hWnd, m_bModeless)) ErrorBox("KeyboardHookに失敗!");
    InitMouse();
}

LRESULT cDlg::DefWndProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    // This result is what the method returns, whatever the cases below do.
    LRESULT nResult = cWnd::DefWndProc(hWnd, nMsg, wParam, lParam);
    // The children's last notifications come after WM_DESTROY: they must not bring back the
    // handle of a window that is going.
    if (nMsg == WM_INITDIALOG)
        m_hDestroyedWnd = nullptr;
    else if (nMsg == WM_DESTROY)
        m_hDestroyedWnd = hWnd;
    else if (hWnd == m_hDestroyedWnd)
        m_hWnd = nullptr;
    // Runs after every message once the dialog is initialised: a bar that was clicked would
    // otherwise keep the focus and the keys.
    if (m_bInitialized && m_DrawCtrl.m_hWnd) {
        HWND hFocus = GetFocus();
        if (hFocus && ((m_lpHScroll && hFocus == m_lpHScroll->m_hWnd) || (m_lpVScroll && hFocus == m_lpVScroll->m_hWnd)))
            SetFocus(m_DrawCtrl.m_hWnd);
    }
    switch (nMsg) {
    case WM_DESTROY:
        RestoreWindows();
        break;
    case WM_SIZE:
        PlaceScrollBars();
        break;
    case WM_NOTIFY:
        for (size_t i = 0; i < m_vCtrl.size(); i++)
            if (m_vCtrl[i]->OnNotify(wParam, lParam)) break;
        break;
    case WM_KEYDOWN: {
        NAVSCROLL nav = NavKeyScroll(static_cast<uint32_t>(wParam));
        if (nav.nMsg) {
            const std::unique_ptr<cScrollBar>& lpBar = nav.nMsg == SCROLLMSG_H ? m_lpHScroll : m_lpVScroll;
            // The bar's handle goes along as lParam, as a real bar would send it, so the scroll
            // case below recognises its own bar. Without a bar it is null, and only the controls'
            // OnScroll sees the request.
            PostMessageA(hWnd, nav.nMsg, nav.nRequest, reinterpret_cast<LPARAM>(lpBar ? lpBar->m_hWnd : nullptr));
        }
        if (!m_bModeless)
            for (size_t i = 0; i < m_vCtrl.size(); i++)
                m_vCtrl[i]->OnKeyDown(static_cast<uint32_t>(wParam), lParam, g_bHookControlHeld);
        break;
    }
    case WM_INITDIALOG:
        OnInit(wParam, lParam);
        break;
    case WM_HSCROLL:
    case WM_VSCROLL: {
        const std::unique_ptr<cScrollBar>& lpBar = nMsg == WM_HSCROLL ? m_lpHScroll : m_lpVScroll;
        HWND hBar = lpBar ? lpBar->m_hWnd : nullptr;
        if (hBar && reinterpret_cast<HWND>(lParam) == hBar) {
            SCROLLINFO si = {};
            si.cbSize = sizeof si;
            si.fMask = SIF_ALL;
            GetScrollInfo(hBar, SB_CTL, &si);
            SCROLLSTATE s = {si.nMin, si.nMax, static_cast<int32_t>(si.nPage), si.nPos, si.nTrackPos};
            SetScrollPos(hBar, SB_CTL, ScrollRequestPos(LOWORD(wParam), s), TRUE);
            // Read back because SetScrollPos keeps the position within the range: a step down at
            // the end changes nothing and needs no redraw.
            if (GetScrollPos(hBar, SB_CTL) != si.nPos) Redraw();
        }
        for (size_t i = 0; i < m_vCtrl.size(); i++) m_vCtrl[i]->OnScroll(wParam, lParam);
        break;
    }
    case WM_NAVKEY:
        // Sent to the window itself, so the key takes the whole path of an ordinary WM_KEYDOWN,
        // derived OnMessage included.
        SendMessageA(hWnd, WM_KEYDOWN, wParam, lParam);
        break;
    }
    return nResult;
}

void cDlg::FitScrolledView(uint16_t nViewId, int32_t nColumns, int32_t nRows, int32_t nCell, int32_t& nScrollX,
                           int32_t& nScrollY)
{
    const int32_t nViewWidth = m_rcDraw.right - m_rcDraw.left, nViewHeight = m_rcDraw.bottom - m_rcDraw.top;
    // An empty area or a missing control skips only the picture; the bars are still set.
    if (m_DrawCtrl.m_hWnd && nViewWidth > 0 && nViewHeight > 0) {
        MoveWindow(m_DrawCtrl.m_hWnd, m_rcDraw.left, m_rcDraw.top, nViewWidth, nViewHeight, TRUE);
        BITMAPDATA data;
        data.Set(nViewId, nViewWidth, nViewHeight);
        m_DrawCtrl.Attach(this, data);
    }
    if (m_lpHScroll) {
        // Range and page come before the position, which they limit. With 100 columns, cells of 16
        // and a width of 320, the range is 0 to 99 and the page 20, so a standard bar stops at 99
        // - 20 + 1 = 80. nCell must not be 0.
        m_lpHScroll->SetRange(0, std::max(0, nColumns - 1));
        m_lpHScroll->SetPage(nViewWidth / nCell);
        m_lpHScroll->SetPos(nScrollX);
        nScrollX = m_lpHScroll->GetPos();
    }
    if (m_lpVScroll) {
        m_lpVScroll->SetRange(0, std::max(0, nRows - 1));
        m_lpVScroll->SetPage(nViewHeight / nCell);
        m_lpVScroll->SetPos(nScrollY);
        nScrollY = m_lpVScroll->GetPos();
    }
}

void cDlg::AutoScroll(int32_t& nHorzPos, int32_t& nVertPos)
{
    int32_t w = m_rcDraw.right - m_rcDraw.left, h = m_rcDraw.bottom - m_rcDraw.top;
    // Only the width is passed, not the left edge, so the mouse record has to be measured from the
    // area's corner. The counters are shared by all dialogs; without a step or a bar the caller's
    // position stays untouched.
    int32_t dx = AutoScrollTick(m_Mouse.m_nX, w, g_AutoScrollTicks.nLeft, g_AutoScrollTicks.nRight);
    if (dx && m_lpHScroll) nHorzPos = m_lpHScroll->ScrollBy(dx);
    int32_t dy = AutoScrollTick(m_Mouse.m_nY, h, g_AutoScrollTicks.nUp, g_AutoScrollTicks.nDown);
    if (dy && m_lpVScroll) nVertPos = m_lpVScroll->ScrollBy(dy);
}
