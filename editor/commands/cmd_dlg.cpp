#include "editor/commands/cmd_dlg.h"

#include "base/name_list.h"
#include "editor/controls/sound_preview.h"
#include "editor/entries/chara_data_wnd.h"
#include "editor/entries/flow_page.h"
#include "editor/entries/item_data_wnd.h"
#include "editor/entries/item_page2.h"
#include "model/database/database.h"
#include "model/editor/stage_edit_state.h"

bool CmdDlgFallbackPosition(int32_t& x, int32_t& y)
{
    // The page that holds the command list: the character window's flow page, else the item
    // window's command page.
    const cDlg* lpPage = nullptr;
    if (const cCharaDataWnd* lpChara = g_StageEditState.m_lpCharaDataWnd)
        lpPage = lpChara->m_lpFlowPage;
    else if (const cItemDataWnd* lpItem = g_StageEditState.m_lpItemDataWnd)
        lpPage = lpItem->m_lpPage2;
    if (!lpPage) return false;
    x = lpPage->m_nPosX;
    y = lpPage->m_nPosY;
    return true;
}

cCmdDlg::cCmdDlg(uint16_t nResourceId, cWnd* lpOwner, int32_t nKind, const EDITDLGDATA* lpData,
                 cWndList* lpWndList, HWND hOwnerCtrl, int32_t bCenter)
    : cDlg(hOwnerCtrl, bCenter, nResourceId, lpOwner, nKind, lpWndList)
{
    if (lpData) m_Data = *lpData;
    if (!hOwnerCtrl) {
        int32_t x = 0, y = 0;
        if (CmdDlgFallbackPosition(x, y)) {
            m_nRequestX = x;
            m_nRequestY = y;
        }
    }
    // The kind's controls bind to parameters 0 to count - 1: exactly that many, before any binding.
    if (cEdCommand* lpCmd = Command()) lpCmd->m_ParamList.resize(lpCmd->KindParamCount(), 0);
}

cCmdDlg::~cCmdDlg() = default;

void cCmdDlg::BindTime()
{
    cEdCommand* lpCmd = Command();
    if (!lpCmd) return;
    AddCtrlGroup(m_vEditVal16).Set(IDC_CMD_TIME, &lpCmd->m_nTime, int16_t(1), int16_t(9999), IDC_CMD_TIME_SPIN,
                               int16_t(1));
}

void cCmdDlg::BindTimePerClone()
{
    cEdCommand* lpCmd = Command();
    if (!lpCmd) return;
    AddCtrlGroup(m_vEditVal16).Set(IDC_CMD_TIME_PER_CLONE, &lpCmd->m_nTimePerClone, int16_t(-500), int16_t(500),
                               IDC_CMD_TIME_PER_CLONE_SPIN, int16_t(1));
}

void cCmdDlg::BindParallel()
{
    if (cEdCommand* lpCmd = Command()) AddCtrlGroup(m_vCheck8).Set(IDC_CMD_PARALLEL, &lpCmd->m_bParallel);
}

void cCmdDlg::BindSoundOnScreen()
{
    if (cEdCommand* lpCmd = Command()) AddCtrlGroup(m_vCheck8).Set(IDC_CMD_SOUND_ON_SCREEN, &lpCmd->m_bSoundOnScreenOnly);
}

void cCmdDlg::BindAnime()
{
    cEdCommand* lpCmd = Command();
    if (!lpCmd) return;
    MakeNameList(m_vAnimeNames, g_EdDatabase.m_vAnime, "なし", 0, 2, 0);
    AddCtrlGroup(m_vCombo16).Set(IDC_CMD_ANIME, &lpCmd->m_nAnime, &m_vAnimeNames, 0);
}

void cCmdDlg::BindSound()
{
    cEdCommand* lpCmd = Command();
    if (!lpCmd) return;
    MakeNameList(m_vSoundNames, g_EdDatabase.m_vSound, "なし", 0, 2, 0);
    AddCtrlGroup(m_vCombo16).Set(IDC_CMD_SOUND, &lpCmd->m_nSound, &m_vSoundNames, 0);
    m_bSoundCombo = 1;
}

void cCmdDlg::OnInit(WPARAM wParam, LPARAM lParam)
{
    cDlg::OnInit(wParam, lParam);
    if (!Command()) {
        // Nothing to edit: the dialog ends before it shows.
        Close(0);
        return;
    }
    AttachCtrls(this, m_vEditVal8);
    AttachCtrls(this, m_vEditVal16);
    AttachCtrls(this, m_vEditVal32);
    AttachCtrls(this, m_vEditReal);
    AttachCtrls(this, m_vCheck8);
    AttachCtrls(this, m_vCheck32);
    AttachCtrls(this, m_vCombo8);
    AttachCtrls(this, m_vCombo16);
    AttachCtrls(this, m_vCombo32);
    AttachCtrls(this, m_vStatic);
    AttachCtrls(this, m_vBitmap);
    AttachCtrls(this, m_vButton);
    AttachCtrls(this, m_vSlider);
    // The framework's: the bound values into their controls (their change notifications do not
    // run the rules yet).
    cDlg::UpdateControls();
    ApplyKindRules();
    OnControlsFilled();
    m_bInitialized = 1;
    // The first preview, which no later message need bring.
    Redraw();
}

void cCmdDlg::ApplyKindRules()
{
    m_nRuleRuns++;
    UpdateKindControls();
}

void cCmdDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    cDlg::OnCommand(wParam, lParam);
    const uint16_t nId = LOWORD(wParam);
    const uint16_t nCode = HIWORD(wParam);
    if (nId == IDC_CMD_OK && nCode == BN_CLICKED) {
        if (!Command() || !CheckBeforeOk()) return;
        // A combo box showing no row (a stored value its list does not offer) keeps the value.
        ReadControls();
        AfterOkRead();
        Close(1);
        return;
    }
    if (nId == IDC_CMD_CANCEL && nCode == BN_CLICKED) {
        Close(0);
        return;
    }
    if (nId == IDC_CMD_SOUND && nCode == CBN_SELCHANGE && m_bSoundCombo) PlaySoundPreview(m_hWnd, m_vCombo16, IDC_CMD_SOUND);
    if (!m_bInitialized || !m_hWnd) return;
    // A bound push button (looked up quietly: a check box's click comes with the same code, and a
    // reporting lookup would end the Editor for it).
    bool bButton = false;
    if (nCode == BN_CLICKED)
        for (const auto& group : m_vButton) bButton = bButton || group.m_Ctrl.m_nId == nId;
    if (bButton || FindControlNotify(wParam)) ApplyKindRules();
}

LRESULT CmdDialogMessage(cDlg& dlg, HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    const LRESULT nResult = dlg.DlgProc(hWnd, nMsg, wParam, lParam);
    if (nMsg == WM_CLOSE) {
        dlg.Close(0);
        dlg.Redraw();
        return 1;
    }
    if (!nResult) return 0;
    dlg.Redraw();
    return 1;
}

LRESULT cCmdDlg::OnMessage(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    return CmdDialogMessage(*this, hWnd, nMsg, wParam, lParam);
}
