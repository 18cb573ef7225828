/*
 * Binds the controls to the dialog's own record by address and lets tests read or set the boxes
 * through window messages. The constructor fills the descriptors through SetRecord before OnInit
 * attaches them. The accessors look up their box by id on each call, so the window must exist by
 * then.
 */
#include "tests/editor/controls/ctrl_test_dlg.h"

const char* const kRowsABC[4] = {"A", "B", "C", ""};

cChoiceDlg::cChoiceDlg(cWnd* lpOwner, cWndList* lpList) : cDlg(IDD_CHOICES, lpOwner, WNDKIND_MODELESS, lpList)
{
    m_vNames16 = {"a0", "a1", "a2", "a3"};
    m_vNames32 = {"b0", "b1", "b2"};
    // A null record leaves m_Rec at its defaults and only fills the descriptors.
    SetRecord(nullptr);
}

void cChoiceDlg::SetRecord(const CHOICEREC* lpRec)
{
    if (lpRec) m_Rec = *lpRec;
    SizeCtrlGroups(m_vCombo8, 1);
    m_vCombo8[0].m_Data.Set(IDC_COMBO8, &m_Rec.nKind, kRowsABC, 1);
    SizeCtrlGroups(m_vCombo16, 1);
    m_vCombo16[0].m_Data.Set(IDC_COMBO16, &m_Rec.nBlock, &m_vNames16, 0);
    SizeCtrlGroups(m_vCombo32, 1);
    m_vCombo32[0].m_Data.Set(IDC_COMBO32, &m_Rec.nItem, &m_vNames32, 0);
    SizeCtrlGroups(m_vCheck8, 1);
    m_vCheck8[0].m_Data.Set(IDC_CHECK8, &m_Rec.bFlag);
    SizeCtrlGroups(m_vCheckU8, 1);
    m_vCheckU8[0].m_Data.Set(IDC_CHECKU8, &m_Rec.bOn);
    SizeCtrlGroups(m_vCheck32, 1);
    m_vCheck32[0].m_Data.Set(IDC_CHECK32, &m_Rec.nState);
    SizeCtrlGroups(m_vButton, 1);
    SetCtrlId(m_vButton[0].m_Data, IDC_PLAIN);
    // Before OnInit no control is attached, so the constructor's call stops at the descriptors.
    if (m_bInitialized) {
        RebindCtrls(this, m_vCombo8);
        RebindCtrls(this, m_vCombo16);
        RebindCtrls(this, m_vCombo32);
        RebindCtrls(this, m_vCheck8);
        RebindCtrls(this, m_vCheckU8);
        RebindCtrls(this, m_vCheck32);
        RebindCtrls(this, m_vButton);
    }
}

void cChoiceDlg::OnInit(WPARAM wParam, LPARAM lParam)
{
    cDlg::OnInit(wParam, lParam);
    AttachCtrls(this, m_vCombo8);
    AttachCtrls(this, m_vCombo16);
    AttachCtrls(this, m_vCombo32);
    AttachCtrls(this, m_vCheck8);
    AttachCtrls(this, m_vCheckU8);
    AttachCtrls(this, m_vCheck32);
    AttachCtrls(this, m_vButton);
    // Set last, so that SetRecord rebinds only once all groups are attached.
    m_bInitialized = 1;
}

bool cChoiceDlg::Open(cWndList& list)
{
    Create(0, 0);
    Pump(30, &list);
    return m_hWnd != nullptr;
}

int cChoiceDlg::Row(int nId) const { return static_cast<int>(SendMessageA(Item(nId), CB_GETCURSEL, 0, 0)); }

std::vector<std::string> cChoiceDlg::Rows(int nId) const
{
    std::vector<std::string> v;
    const int n = static_cast<int>(SendMessageA(Item(nId), CB_GETCOUNT, 0, 0));
    for (int i = 0; i < n; i++) {
        char buf[256] = "";
        // CB_GETLBTEXT takes no buffer size, so the length is checked first. It excludes the
        // terminator: 255 characters fit, while a row of 256 comes back as an empty string and
        // keeps its index.
        if (SendMessageA(Item(nId), CB_GETLBTEXTLEN, i, 0) < static_cast<LRESULT>(sizeof buf))
            SendMessageA(Item(nId), CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(buf));
        v.push_back(buf);
    }
    return v;
}

// A row of -1 clears the selection.
void cChoiceDlg::Choose(int nId, int nRow) const { SendMessageA(Item(nId), CB_SETCURSEL, nRow, 0); }

int cChoiceDlg::State(int nId) const { return static_cast<int>(SendMessageA(Item(nId), BM_GETCHECK, 0, 0)); }

// BM_SETCHECK sends no BN_CLICKED, so the dialog gets no click notification.
void cChoiceDlg::Click(int nId, int nState) const { SendMessageA(Item(nId), BM_SETCHECK, nState, 0); }
