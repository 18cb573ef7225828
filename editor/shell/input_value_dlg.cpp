/*
 * Prompts for one integer and works directly on the caller's int. InputValue passes its arguments
 * to RunSmallDlg with the global pointer to the dialog object, and the trailing ones, a point or a
 * control, match the constructor that places the window that way. Setup ties the edit and its
 * up-down control to the int and its range before a window exists; OnInit joins them to the real
 * controls.
 */
#include "editor/shell/input_value_dlg.h"

#include "editor/shell/input_dlg_ids.h"

cInputValueDlg* g_lpInputValueDlg = nullptr;

cInputValueDlg::cInputValueDlg(cWnd* lpOwner, cWndList* lpWndList, int32_t* lpValue, int32_t nMin, int32_t nMax,
                               const char* lpCaption)
    : cDlgOf(IDD_INPUT_VALUE, lpOwner, WNDKIND_MODELESS, lpWndList)
{
    Setup(lpValue, nMin, nMax, lpCaption);
}

cInputValueDlg::cInputValueDlg(cWnd* lpOwner, cWndList* lpWndList, int32_t* lpValue, int32_t nMin, int32_t nMax,
                               const char* lpCaption, int32_t x, int32_t y)
    : cDlgOf(x, y, IDD_INPUT_VALUE, lpOwner, WNDKIND_MODELESS, lpWndList)
{
    Setup(lpValue, nMin, nMax, lpCaption);
}

cInputValueDlg::cInputValueDlg(cWnd* lpOwner, cWndList* lpWndList, int32_t* lpValue, int32_t nMin, int32_t nMax,
                               const char* lpCaption, const cCtrl& ownerCtrl, int32_t bCenter)
    : cDlgOf(ownerCtrl.m_hWnd, bCenter, IDD_INPUT_VALUE, lpOwner, WNDKIND_MODELESS, lpWndList)
{
    Setup(lpValue, nMin, nMax, lpCaption);
}

void cInputValueDlg::Setup(int32_t* lpValue, int32_t nMin, int32_t nMax, const char* lpCaption)
{
    // Only the address is stored, so the caller's int must stay alive as long as the dialog
    // object.
    m_lpValue = lpValue;
    StrAssign(m_strCaption, lpCaption);
    m_vEditVal.resize(1);
    // The edit and the up-down form one group, so both work on the same value and limits.
    m_vEditVal[0].m_Data.Set(IDC_INPUT_EDIT, lpValue, nMin, nMax, IDC_INPUT_SPIN, 1);
}

void cInputValueDlg::OnInit(WPARAM wParam, LPARAM lParam)
{
    cDlg::OnInit(wParam, lParam);
    SetCaption(m_strCaption);
    // Attaching comes before UpdateControls, which fills the edit, and the selection below needs
    // the filled edit.
    AttachCtrls(this, m_vEditVal);
    UpdateControls();
    // The shown value is selected, so that typing replaces it.
    SendDlgItemMessageA(m_hWnd, IDC_INPUT_EDIT, EM_SETSEL, 0, 99);
    m_bInitialized = 1;
}

int InputValue(cWnd* lpOwner, cWndList* lpWndList, int32_t* lpValue, int32_t nMin, int32_t nMax,
               const char* lpCaption, int32_t x, int32_t y)
{
    return RunSmallDlg(g_lpInputValueDlg, lpOwner, lpWndList, lpValue, nMin, nMax, lpCaption, x, y);
}

int InputValue(cWnd* lpOwner, cWndList* lpWndList, int32_t* lpValue, int32_t nMin, int32_t nMax,
               const char* lpCaption, const cCtrl& ownerCtrl, int32_t bCenter)
{
    return RunSmallDlg(g_lpInputValueDlg, lpOwner, lpWndList, lpValue, nMin, nMax, lpCaption, ownerCtrl, bCenter);
}
