#include "editor/shell/input_value_dlg.h"

#include "editor/shell/input_dlg_ids.h"

cInputValueDlg* cInputValueDlg::s_lpInstance = nullptr;
cInputValueDlg* g_lpInputValueDlg = nullptr;

cInputValueDlg::cInputValueDlg(cWnd* lpOwner, cWndList* lpWndList, int32_t* lpValue, int32_t nMin, int32_t nMax,
                               const char* lpCaption)
    : cSmallDlg(IDD_INPUT_VALUE, lpOwner, WNDKIND_MODELESS, lpWndList)
{
    Setup(lpValue, nMin, nMax, lpCaption);
}

cInputValueDlg::cInputValueDlg(cWnd* lpOwner, cWndList* lpWndList, int32_t* lpValue, int32_t nMin, int32_t nMax,
                               const char* lpCaption, int32_t x, int32_t y)
    : cSmallDlg(x, y, IDD_INPUT_VALUE, lpOwner, WNDKIND_MODELESS, lpWndList)
{
    Setup(lpValue, nMin, nMax, lpCaption);
}

cInputValueDlg::cInputValueDlg(cWnd* lpOwner, cWndList* lpWndList, int32_t* lpValue, int32_t nMin, int32_t nMax,
                               const char* lpCaption, const cCtrl& ownerCtrl, int32_t bCenter)
    : cSmallDlg(ownerCtrl.m_hWnd, bCenter, IDD_INPUT_VALUE, lpOwner, WNDKIND_MODELESS, lpWndList)
{
    Setup(lpValue, nMin, nMax, lpCaption);
}

cInputValueDlg::~cInputValueDlg()
{
    if (s_lpInstance == this) s_lpInstance = nullptr;
}

void cInputValueDlg::Setup(int32_t* lpValue, int32_t nMin, int32_t nMax, const char* lpCaption)
{
    s_lpInstance = this;
    m_lpWndProc = reinterpret_cast<void*>(&cInputValueDlg::StaticDlgProc);
    m_lpValue = lpValue;
    StrAssign(m_strCaption, lpCaption);
    m_vEditVal.resize(1);
    m_vEditVal[0].m_Data.Set(IDC_INPUT_EDIT, lpValue, nMin, nMax, IDC_INPUT_SPIN, 1);
}

INT_PTR CALLBACK cInputValueDlg::StaticDlgProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    return Dispatch(s_lpInstance, hWnd, nMsg, wParam, lParam);
}

void cInputValueDlg::OnInit(WPARAM wParam, LPARAM lParam)
{
    cDlg::OnInit(wParam, lParam);
    SetCaption(m_strCaption);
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
