/*
 * Shows a small notice while the caller does long work, with at most one kept in g_lpBusyWnd. Each
 * ShowBusyWindow overload forwards its arguments to ShowBusy, which deletes an earlier notice,
 * constructs and creates the new one and paints it at once. CloseBusyWindow must follow when the
 * work ends, since nothing here closes the notice by itself.
 */
#include "editor/shell/busy_wnd.h"

#include "base/log/sysinfo.h"
#include "editor/shell/input_dlg_ids.h"

cBusyWnd* g_lpBusyWnd = nullptr;

// The four constructors differ only in the placement arguments handed to the base: none, a point,
// a window, or a control's window.
cBusyWnd::cBusyWnd(cWnd* lpOwner, cWndList* lpWndList, const char* lpMessage, const char* lpCaption,
                   int32_t bWaitCursor)
    : cDlgOf(IDD_BUSY, lpOwner, WNDKIND_MODELESS, lpWndList)
{
    Setup(lpMessage, lpCaption, bWaitCursor);
}

cBusyWnd::cBusyWnd(cWnd* lpOwner, cWndList* lpWndList, const char* lpMessage, const char* lpCaption, int32_t x,
                   int32_t y, int32_t bWaitCursor)
    : cDlgOf(x, y, IDD_BUSY, lpOwner, WNDKIND_MODELESS, lpWndList)
{
    Setup(lpMessage, lpCaption, bWaitCursor);
}

cBusyWnd::cBusyWnd(cWnd* lpOwner, cWndList* lpWndList, const char* lpMessage, const char* lpCaption,
                   cWnd* lpPlaceOwner, int32_t bCenter, int32_t bWaitCursor)
    : cDlgOf(lpPlaceOwner, bCenter, IDD_BUSY, lpOwner, WNDKIND_MODELESS, lpWndList)
{
    Setup(lpMessage, lpCaption, bWaitCursor);
}

cBusyWnd::cBusyWnd(cWnd* lpOwner, cWndList* lpWndList, const char* lpMessage, const char* lpCaption,
                   const cCtrl& ownerCtrl, int32_t bCenter, int32_t bWaitCursor)
    : cDlgOf(ownerCtrl.m_hWnd, bCenter, IDD_BUSY, lpOwner, WNDKIND_MODELESS, lpWndList)
{
    Setup(lpMessage, lpCaption, bWaitCursor);
}

cBusyWnd::~cBusyWnd()
{
    Destroy();
}

void cBusyWnd::Setup(const char* lpMessage, const char* lpCaption, int32_t bWaitCursor)
{
    StrAssign(m_strMessage, lpMessage);
    StrAssign(m_strCaption, lpCaption);
    m_vStatic.resize(1);
    // The identifier is set before the window exists, so that OnInit can attach the control and
    // ShowMessage can find it.
    SetCtrlId(m_vStatic[0].m_Data, IDC_BUSY_TEXT);
    // The cursor changes at construction, even if creating the window fails later; CloseBusyWindow
    // sets the arrow back.
    if (bWaitCursor) SetWaitCursor();
}

void cBusyWnd::OnInit(WPARAM wParam, LPARAM lParam)
{
    cDlg::OnInit(wParam, lParam);
    SetCaption(m_strCaption);
    AttachCtrls(this, m_vStatic);
    UpdateControls();
    ShowMessage();
    m_bInitialized = 1;
}

void cBusyWnd::ShowMessage()
{
    if (auto* lpGroup = FindCtrl(m_vStatic, IDC_BUSY_TEXT)) lpGroup->m_Ctrl.SetText(m_strMessage.c_str());
}

namespace {

template <class... ARGS>
void ShowBusy(ARGS&&... args)
{
    SafeDelete(g_lpBusyWnd);
    // Forwarding lets the argument types pick the constructor, and passes ownerCtrl by reference
    // without copying it.
    g_lpBusyWnd = new (std::nothrow) cBusyWnd(std::forward<ARGS>(args)...);
    if (!g_lpBusyWnd) {
        OutOfMemory();
        return;
    }
    // A window that cannot be created was reported by Create, which enabled the windows again.
    g_lpBusyWnd->Create(DLG_DISABLE_OTHERS, 1);
    // The object stays in g_lpBusyWnd after a failed creation; the next ShowBusy or
    // CloseBusyWindow deletes it.
    if (!g_lpBusyWnd->m_hWnd) return;
    g_lpBusyWnd->ShowMessage();
    // The caller works on without pumping messages: the notice is painted now.
    RedrawWindow(g_lpBusyWnd->m_hWnd, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
}

}  // namespace

void ShowBusyWindow(cWnd* lpOwner, cWndList* lpWndList, const char* lpMessage, const char* lpCaption, int32_t x,
                    int32_t y, int32_t bWaitCursor)
{
    ShowBusy(lpOwner, lpWndList, lpMessage, lpCaption, x, y, bWaitCursor);
}

void ShowBusyWindow(cWnd* lpOwner, cWndList* lpWndList, const char* lpMessage, const char* lpCaption,
                    cWnd* lpPlaceOwner, int32_t bCenter, int32_t bWaitCursor)
{
    ShowBusy(lpOwner, lpWndList, lpMessage, lpCaption, lpPlaceOwner, bCenter, bWaitCursor);
}

void ShowBusyWindow(cWnd* lpOwner, cWndList* lpWndList, const char* lpMessage, const char* lpCaption,
                    const cCtrl& ownerCtrl, int32_t bCenter, int32_t bWaitCursor)
{
    ShowBusy(lpOwner, lpWndList, lpMessage, lpCaption, ownerCtrl, bCenter, bWaitCursor);
}

void CloseBusyWindow()
{
    SafeDelete(g_lpBusyWnd);
    // Done without regard to bWaitCursor, so the arrow is set after a notice shown without the
    // wait cursor too.
    SetArrowCursor();
}
