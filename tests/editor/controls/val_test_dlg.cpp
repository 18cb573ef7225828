/*
 * Edits the fields of a VALREC through bound controls and plays the user by messages. The
 * constructor ties each field to its control ids and range, OnInit attaches those groups to the
 * dialog, and OnCommand counts value changes and reads the controls when OK is clicked. Open has
 * to succeed before the text and typing helpers have controls to work on.
 */
#include "tests/editor/controls/val_test_dlg.h"

cValueDlg::cValueDlg(cWnd* lpOwner, cWndList* lpList) : cDlg(IDD_VALUES, lpOwner, WNDKIND_MODELESS, lpList)
{
    // Each vector is sized before its elements are indexed; Set then stores the address of a field
    // of m_Rec, so the record has to stay in place while the groups use it.
    SizeCtrlGroups(m_vEdit8, 1);
    m_vEdit8[0].m_Data.Set(IDC_EV8, &m_Rec.n8, -100, 127, IDC_SP8, 1);
    SizeCtrlGroups(m_vEditU8, 1);
    m_vEditU8[0].m_Data.Set(IDC_EVU8, &m_Rec.nU8, 0, 255, IDC_SPU8, 1);
    SizeCtrlGroups(m_vEdit16, 1);
    m_vEdit16[0].m_Data.Set(IDC_EV16, &m_Rec.n16, -1000, 1000, 0, 1);
    SizeCtrlGroups(m_vEditU16, 1);
    m_vEditU16[0].m_Data.Set(IDC_EVU16, &m_Rec.nU16, 0, 65535, IDC_SPU16, 100);
    SizeCtrlGroups(m_vEdit32, 2);
    m_vEdit32[0].m_Data.Set(IDC_EV32, &m_Rec.n32, 0, 100, 0, 1);
    m_vEdit32[1].m_Data.Set(IDC_EV32S, &m_Rec.n32S, 0, 100, IDC_SP32, 1);
    SizeCtrlGroups(m_vEditU32, 1);
    m_vEditU32[0].m_Data.Set(IDC_EVU32, &m_Rec.nU32, 0, 4294967295u, 0, 1);
    SizeCtrlGroups(m_vEditD, 2);
    m_vEditD[0].m_Data.Set(IDC_EVD, &m_Rec.d, 0.0, 10.0, IDC_SPD, 0.1);
    m_vEditD[1].m_Data.Set(IDC_EVDN, &m_Rec.dN, -640.0, 640.0, 0, 0.01);
    SizeCtrlGroups(m_vSlider, 2);
    m_vSlider[0].m_Data.Set(IDC_SLIDER, &m_Rec.nSlider, 0, 100, 10, 1, IDC_SLIDEREDIT);
    m_vSlider[1].m_Data.Set(IDC_SLIDER2, &m_Rec.nSlider2, 0, 100, 10, 1, 0);
}

void cValueDlg::OnInit(WPARAM wParam, LPARAM lParam)
{
    cDlg::OnInit(wParam, lParam);
    AttachCtrls(this, m_vEdit8);
    AttachCtrls(this, m_vEditU8);
    AttachCtrls(this, m_vEdit16);
    AttachCtrls(this, m_vEditU16);
    AttachCtrls(this, m_vEdit32);
    AttachCtrls(this, m_vEditU32);
    AttachCtrls(this, m_vEditD);
    AttachCtrls(this, m_vSlider);
    m_bInitialized = 1;
}

void cValueDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    cDlg::OnCommand(wParam, lParam);
    if (FindControlNotify(wParam)) m_nChanges++;
    if (LOWORD(wParam) == IDC_OK && HIWORD(wParam) == BN_CLICKED) {
        char buf[1024] = "";
        // The focused text is taken before ReadControls, so it shows what the user had typed at
        // the click. With no focused window buf stays empty and an empty string is recorded.
        GetWindowTextA(GetFocus(), buf, sizeof buf);
        m_vFocusTextsAtOk.push_back(buf);
        ReadControls();
    }
}

bool cValueDlg::Open(cWndList& list)
{
    Create(0, 1);
    Pump(30, &list);
    return m_hWnd != nullptr;
}

std::string cValueDlg::Text(int nId) const
{
    char buf[1024] = "";
    GetWindowTextA(Item(nId), buf, sizeof buf);
    return buf;
}

void cValueDlg::Type(int nId, const std::string& str) const
{
    // The cast through unsigned char stops sign extension: byte 0x82 goes out as 0x82, where a
    // signed char would widen to a huge WPARAM.
    for (char c : str) PostMessageA(Item(nId), WM_CHAR, static_cast<WPARAM>(static_cast<unsigned char>(c)), 1);
    Pump(20);
}

void cValueDlg::SelectAll(int nId) const { SendMessageA(Item(nId), EM_SETSEL, 0, -1); }

void cValueDlg::Retype(int nId, const std::string& str) const
{
    SelectAll(nId);
    // The selection was sent, so it is in place before this posted character is handled. With an
    // empty str the edit is left empty.
    PostMessageA(Item(nId), WM_CHAR, 8, 1);  // backspace clears the selection
    Pump(10);
    Type(nId, str);
}
