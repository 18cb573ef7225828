#include "editor/entries/key_cond_dlg.h"

#include "editor/entries/entry_rules.h"

const uint16_t KeyCondComboIds[KEY_COND_KEYS] = {1089, 1091, 1092, 1093, 1094, 1095, 1096, 1097, 1098, 1107,
                                                 1090, 1099, 1100, 1101, 1102, 1103, 1104, 1105, 1106};

cKeyCondDlg::cKeyCondDlg(uint16_t nResourceId, cWnd* lpOwner, int32_t nKind, EDITDLGDATA* lpData,
                         cWndList* lpWndList, cCtrl* lpOwnerCtrl, int32_t bCenter)
    : cDlgOf(lpOwnerCtrl, bCenter, nResourceId, lpOwner, nKind, lpWndList)
{
    if (lpData) m_Data = *lpData;
    cEdKeyCond* lpKey = KeyCond();
    if (!lpKey) return;
    if (lpKey->m_KeyList.Count() < KEY_COND_KEYS) lpKey->m_KeyList.resize(KEY_COND_KEYS, KEY_STATE_ANY);
    m_vCombo.resize(KEY_COND_KEYS + 1);
    for (int32_t i = 0; i < KEY_COND_KEYS; i++)
        m_vCombo[i].m_Data.Set(KeyCondComboIds[i], &lpKey->m_KeyList[i], KeyStateNames, 0);
    m_vCombo[KEY_COND_KEYS].m_Data.Set(IDC_KEY_COND_JUDGE, &lpKey->m_nJudgeType, KeyJudgeNames, 0);
    m_vCheck.resize(2);
    m_vCheck[0].m_Data.Set(IDC_KEY_COND_FACING, &lpKey->m_bFacingRelative);
    m_vCheck[1].m_Data.Set(IDC_KEY_COND_UNLIMITED, &lpKey->m_bPressUnlimited);
    m_vEditVal.resize(2);
    m_vEditVal[0].m_Data.Set(IDC_KEY_COND_FIRST, &lpKey->m_nPressMin, int16_t(KEY_TIME_MIN), int16_t(KEY_TIME_MAX),
                             IDC_KEY_COND_FIRST_SPIN, int16_t(1));
    m_vEditVal[1].m_Data.Set(IDC_KEY_COND_LAST, &lpKey->m_nPressMax, int16_t(KEY_TIME_MIN), int16_t(KEY_TIME_MAX),
                             IDC_KEY_COND_LAST_SPIN, int16_t(1));
}

void cKeyCondDlg::OnInit(WPARAM wParam, LPARAM lParam)
{
    cDlg::OnInit(wParam, lParam);
    if (!KeyCond()) {
        // Nothing to edit: the dialog ends before it shows, confirming nothing.
        Close(0);
        return;
    }
    AttachCtrls(this, m_vCombo);
    AttachCtrls(this, m_vCheck);
    AttachCtrls(this, m_vEditVal);
    UpdateControls();
    ApplyTimesRule();
    m_bInitialized = 1;
}

void cKeyCondDlg::ApplyTimesRule()
{
    if (m_vEditVal.size() < 2 || m_bInRule) return;
    m_bInRule = 1;
    cCtrlEditVal<int16_t>& first = m_vEditVal[0].m_Ctrl;
    cCtrlEditVal<int16_t>& last = m_vEditVal[1].m_Ctrl;
    const bool bUnlimited = m_vCheck[1].m_Ctrl.GetCheck() == BST_CHECKED;
    // The rule runs at every keystroke: the box being typed in keeps its text (its own range
    // brings it in when it is committed); the last box follows a new first value at once.
    const KEYTIMESRULE rule = KeyTimesRule(first.TextToVal(), last.TextToVal(), bUnlimited);
    last.SetRangeShown(static_cast<int16_t>(rule.nLastMin), static_cast<int16_t>(rule.nLastMax));
    first.Enable(rule.bEnabled);
    last.Enable(rule.bEnabled);
    m_bInRule = 0;
}

void cKeyCondDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    cDlg::OnCommand(wParam, lParam);
    switch (LOWORD(wParam)) {
    case IDC_KEY_COND_OK:
        if (KeyCond()) ReadControls();
        Close(IDOK);
        return;
    case IDC_KEY_COND_CANCEL:
        Close(0);
        return;
    }
    if (m_bInitialized && m_hWnd && FindControlNotify(wParam)) ApplyTimesRule();
}

LRESULT cKeyCondDlg::OnMessage(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    const LRESULT nResult = DlgProc(hWnd, nMsg, wParam, lParam);
    if (nMsg == WM_CLOSE) {
        Close(0);
        return 1;
    }
    return nResult ? 1 : 0;
}
