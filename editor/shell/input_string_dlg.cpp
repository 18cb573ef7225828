/*
 * Prompts for one line of text and works directly on the caller's string. InputString passes its
 * arguments to RunSmallDlg in the order a constructor takes them, with the global pointer to the
 * dialog object. Each constructor differs only in how it places the window; all of them share
 * Setup, which ties the edit group to the string before a window exists. OnInit later joins that
 * group to the real edit control and fills it.
 */
#include "editor/shell/input_string_dlg.h"

#include "editor/shell/input_dlg_ids.h"

cInputStringDlg* g_lpInputStringDlg = nullptr;

cInputStringDlg::cInputStringDlg(cWnd* lpOwner, cWndList* lpWndList, std::string* lpString, int32_t nMaxChars,
                                 int32_t bCountChars, const char* lpCaption)
    : cDlgOf(IDD_INPUT_STRING, lpOwner, WNDKIND_MODELESS, lpWndList)
{
    Setup(lpString, nMaxChars, bCountChars, lpCaption);
}

cInputStringDlg::cInputStringDlg(cWnd* lpOwner, cWndList* lpWndList, std::string* lpString, int32_t nMaxChars,
                                 int32_t bCountChars, const char* lpCaption, int32_t x, int32_t y)
    : cDlgOf(x, y, IDD_INPUT_STRING, lpOwner, WNDKIND_MODELESS, lpWndList)
{
    Setup(lpString, nMaxChars, bCountChars, lpCaption);
}

cInputStringDlg::cInputStringDlg(cWnd* lpOwner, cWndList* lpWndList, std::string* lpString, int32_t nMaxChars,
                                 int32_t bCountChars, const char* lpCaption, const cCtrl& ownerCtrl,
                                 int32_t bCenter)
    : cDlgOf(ownerCtrl.m_hWnd, bCenter, IDD_INPUT_STRING, lpOwner, WNDKIND_MODELESS, lpWndList)
{
    Setup(lpString, nMaxChars, bCountChars, lpCaption);
}

void cInputStringDlg::Setup(std::string* lpString, int32_t nMaxChars, int32_t bCountChars, const char* lpCaption)
{
    // The pointer is kept, not the text, so the string must outlive the dialog object.
    m_lpString = lpString;
    // The caption is copied, because it is not shown until OnInit runs.
    StrAssign(m_strCaption, lpCaption);
    // The group has to exist before element 0 can be given its id, string and limit.
    m_vEditText.resize(1);
    m_vEditText[0].m_Data.Set(IDC_INPUT_EDIT, lpString, nMaxChars, bCountChars);
}

void cInputStringDlg::OnInit(WPARAM wParam, LPARAM lParam)
{
    cDlg::OnInit(wParam, lParam);
    SetCaption(m_strCaption);
    // The group needs its control before UpdateControls can show the string in it, and the text
    // must be there before it can be selected.
    AttachCtrls(this, m_vEditText);
    UpdateControls();
    // The shown text is selected, so that typing replaces it.
    SendDlgItemMessageA(m_hWnd, IDC_INPUT_EDIT, EM_SETSEL, 0, 99);
    m_bInitialized = 1;
}

int InputString(cWnd* lpOwner, cWndList* lpWndList, std::string* lpString, int32_t nMaxChars, int32_t bCountChars,
                const char* lpCaption, int32_t x, int32_t y)
{
    return RunSmallDlg(g_lpInputStringDlg, lpOwner, lpWndList, lpString, nMaxChars, bCountChars, lpCaption, x, y);
}

int InputString(cWnd* lpOwner, cWndList* lpWndList, std::string* lpString, int32_t nMaxChars, int32_t bCountChars,
                const char* lpCaption, const cCtrl& ownerCtrl, int32_t bCenter)
{
    return RunSmallDlg(g_lpInputStringDlg, lpOwner, lpWndList, lpString, nMaxChars, bCountChars, lpCaption, ownerCtrl,
                       bCenter);
}
