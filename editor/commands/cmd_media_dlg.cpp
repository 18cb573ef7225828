#include "editor/commands/cmd_media_dlg.h"

#include "base/ctrl_group.h"
#include "editor/commands/cmd_picker.h"
#include "editor/commands/code_check.h"
#include "editor/controls/music_preview.h"
#include "editor/controls/sound_preview.h"
#include "editor/controls/var_rename.h"
#include "model/database/database.h"
#include "model/flow/param_layout.h"

namespace {

template <class DLG>
cCmdDlg* MakeMediaDlg(uint16_t, cWnd* lpOwner, const EDITDLGDATA* lpData, cWndList* lpWndList, HWND hOwnerCtrl)
{
    return new DLG(lpOwner, lpData, lpWndList, hOwnerCtrl);
}

bool HasParam(const cEdCommand& cmd, int32_t nParam) { return nParam >= 0 && nParam < cmd.m_ParamList.Count(); }

bool Clicked(WPARAM wParam, uint16_t nId) { return LOWORD(wParam) == nId && HIWORD(wParam) == BN_CLICKED; }

}  // namespace

// ---- 効果音の再生 ----

cCmdSoundDlg::cCmdSoundDlg(cWnd* lpOwner, const EDITDLGDATA* lpData, cWndList* lpWndList, HWND hOwnerCtrl)
    : cDlgOf(IDD_CMD_SOUND, lpOwner, 1, lpData, lpWndList, hOwnerCtrl, 1)
{
    cEdCommand* lpCmd = Command();
    if (!lpCmd) return;
    if (IsNew()) SetNewSoundCmdDefaults(*lpCmd);
    MakeSoundCmdNames(m_vEntryNames, g_EdDatabase.m_vSound);
    if (HasParam(*lpCmd, 0))
        AddCtrlGroup(m_vCombo32).Set(IDC_SOUND_CMD_ENTRY, &lpCmd->m_ParamList[0], &m_vEntryNames, SOUND_CMD_FIRST_VALUE);
    BindSoundOnScreen();
}

void cCmdSoundDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    cCmdDlg::OnCommand(wParam, lParam);
    // The entry chosen plays at once (the box holds parameter 0, not the command's own sound).
    if (LOWORD(wParam) == IDC_SOUND_CMD_ENTRY && HIWORD(wParam) == CBN_SELCHANGE && m_hWnd)
        PlaySoundPreview(m_hWnd, m_vCombo32, IDC_SOUND_CMD_ENTRY);
}

// ---- BGMの再生 ----

cCmdBgmDlg::cCmdBgmDlg(cWnd* lpOwner, const EDITDLGDATA* lpData, cWndList* lpWndList, HWND hOwnerCtrl)
    : cDlgOf(IDD_CMD_BGM, lpOwner, 1, lpData, lpWndList, hOwnerCtrl, 1)
{
    cEdCommand* lpCmd = Command();
    if (!lpCmd) return;
    if (IsNew()) SetNewBgmCmdDefaults(*lpCmd);
    MakeBgmCmdNames(m_vEntryNames, g_EdDatabase.m_vBgm);
    if (HasParam(*lpCmd, PARAM_BGM_ENTRY))
        AddCtrlGroup(m_vCombo32).Set(IDC_BGM_CMD_ENTRY, &lpCmd->m_ParamList[PARAM_BGM_ENTRY], &m_vEntryNames, 0);
    if (HasParam(*lpCmd, PARAM_BGM_LOOP))
        AddCtrlGroup(m_vCheck32).Set(IDC_BGM_CMD_LOOP, &lpCmd->m_ParamList[PARAM_BGM_LOOP]);
}

void cCmdBgmDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (Clicked(wParam, IDC_BGM_CMD_PLAY)) {
        // Looped and restarted whatever "ループ再生" says; the stop row plays nothing and leaves any
        // music playing.
        if (m_bInitialized && m_hWnd)
            if (auto* lpCombo = FindCtrlOrNull(m_vCombo32, IDC_BGM_CMD_ENTRY))
                PlayMusicEntry(m_hWnd, lpCombo->m_Ctrl.GetCurData());
        return;
    }
    // The preview lives only while the dialog is open.
    if (Clicked(wParam, IDC_CMD_OK) || Clicked(wParam, IDC_CMD_CANCEL)) StopMusicPreview();
    cCmdDlg::OnCommand(wParam, lParam);
}

LRESULT cCmdBgmDlg::OnMessage(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    if (nMsg == WM_CLOSE) StopMusicPreview();
    return cCmdDlg::OnMessage(hWnd, nMsg, wParam, lParam);
}

// ---- コードの実行 ----

cCmdCodeDlg::cCmdCodeDlg(cWnd* lpOwner, const EDITDLGDATA* lpData, cWndList* lpWndList, HWND hOwnerCtrl)
    : cDlgOf(IDD_CMD_CODE, lpOwner, 1, lpData, lpWndList, hOwnerCtrl, 1),
      m_Vars({IDC_CODE_COMMON_VAR, IDC_CODE_COMMON_RENAME, IDC_CODE_STAGE_VAR, IDC_CODE_STAGE_RENAME})
{
    cEdCommand* lpCmd = Command();
    if (!lpCmd) return;
    if (IsNew()) SetNewCodeCmdDefaults(*lpCmd);
    // The edit takes what the Game would read (one line); OK keeps the first 100 bytes of it.
    m_strCode = lpCmd->m_strText;
    AddCtrlGroup(m_vText).Set(IDC_CODE_TEXT, &m_strCode, CODE_MAX_BYTES, 0);
    m_Vars.Bind(*this);
}

void cCmdCodeDlg::OnControlsFilled()
{
    // The text edit is bound here, after the base's vectors: it shows its text as it attaches.
    AttachCtrls(this, m_vText);
}

void cCmdCodeDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (m_Vars.OnCommand(*this, wParam)) return;
    cCmdDlg::OnCommand(wParam, lParam);
}

bool cCmdCodeDlg::CheckBeforeOk()
{
    std::string strText;
    if (auto* lpText = FindCtrlOrNull(m_vText, IDC_CODE_TEXT)) lpText->m_Ctrl.GetText(strText);
    // The checker sees exactly what the command will hold; a refusal has shown its box.
    m_strChecked = CodeTextCut(strText);
    return CheckCode(m_strChecked.c_str());
}

void cCmdCodeDlg::AfterOkRead()
{
    if (cEdCommand* lpCmd = Command()) lpCmd->m_strText = m_strChecked;
}

// ---- registration ----

void RegisterMediaCmdDlgs()
{
    RegisterCmdDlgClass(IDD_CMD_SOUND, MakeMediaDlg<cCmdSoundDlg>);
    RegisterCmdDlgClass(IDD_CMD_BGM, MakeMediaDlg<cCmdBgmDlg>);
    RegisterCmdDlgClass(IDD_CMD_CODE, MakeMediaDlg<cCmdCodeDlg>);
}
