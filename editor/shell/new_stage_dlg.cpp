/*
 * Asks for the template, palette choice and palette file of a new stage, then has CreateNewStage
 * build it. The controls are bound to fields of g_EditConfig, which CreateNewStage reads, so
 * ReadControls must run first. The result of CreateNewStage becomes the dialog's result, which
 * RunNewStageDlg reduces to 1 or 0.
 */
#include "editor/shell/new_stage_dlg.h"

#include "base/helpers.h"
#include "base/log/msgbox.h"
#include "base/paths.h"
#include "editor/shell/file_choice.h"
#include "editor/shell/new_stage.h"
#include "model/editor/edit_config.h"
#include "model/editor/stage_edit_state.h"

#include <new>
#include <string>

cNewStageDlg* g_lpNewStageDlg = nullptr;

namespace {

const FILECHOICE kTemplateChoice{"data\\stg4\\", "ステージの選択", "StageFile ( *.stg4_* )", "*.stg4_*", nullptr};
const FILECHOICE kPaletteChoice{"data\\plt4\\", "ステージパレットの選択", "PaletteFile ( *.plt4 )", "*.plt4", nullptr};

}  // namespace

cNewStageDlg::cNewStageDlg(cWnd* lpOwner, cWndList* lpWndList)
    : cDlgOf(IDD_NEW_STAGE, lpOwner, WNDKIND_MODELESS, lpWndList)
{
    // The positions matter: in both the edits and the buttons, 0 is the template and 1 the palette
    // file, and Browse and UpdateEnables index them that way.
    m_vEditText.resize(2);
    m_vEditText[0].m_Data.Set(IDC_NEW_STAGE_TEMPLATE, &g_EditConfig.m_strTemplateStage, PATH_FIELD_BYTES, 0);
    m_vEditText[1].m_Data.Set(IDC_NEW_STAGE_PALETTE_FILE, &g_EditConfig.m_strPaletteFile, PATH_FIELD_BYTES, 0);
    m_vCombo.resize(1);
    m_vCombo[0].m_Data.Set(IDC_NEW_STAGE_PALETTE, &g_EditConfig.m_nNewStagePalette, NewStagePaletteNames, 0);
    m_vButton.resize(2);
    SetCtrlId(m_vButton[0].m_Data, IDC_NEW_STAGE_TEMPLATE_BROWSE);
    SetCtrlId(m_vButton[1].m_Data, IDC_NEW_STAGE_PALETTE_BROWSE);
}

void cNewStageDlg::OnInit(WPARAM wParam, LPARAM lParam)
{
    cDlg::OnInit(wParam, lParam);
    AttachCtrls(this, m_vCombo);
    AttachCtrls(this, m_vEditText);
    AttachCtrls(this, m_vButton);
    UpdateControls();
    UpdateEnables();
    m_bInitialized = 1;
}

void cNewStageDlg::UpdateEnables()
{
    // The file edit and its browse button matter only for choice 3; the state follows the combo's
    // current row, not the stored configuration.
    const int32_t bFile = m_vCombo[0].m_Ctrl.GetCurData() == NEW_PALETTE_FILE ? 1 : 0;
    m_vEditText[1].m_Ctrl.Enable(bFile);
    m_vButton[1].m_Ctrl.Enable(bFile);
}

void cNewStageDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    cDlg::OnCommand(wParam, lParam);
    switch (LOWORD(wParam)) {
    case IDC_NEW_STAGE_TEMPLATE_BROWSE:
        if (HIWORD(wParam) == BN_CLICKED) Browse(1);
        break;
    case IDC_NEW_STAGE_PALETTE_BROWSE:
        if (HIWORD(wParam) == BN_CLICKED) Browse(0);
        break;
    case IDC_NEW_STAGE_OK:
        Create();
        // OK and cancel return at once, so the closing dialog's controls are not touched below.
        return;
    case IDC_NEW_STAGE_CANCEL:
        Close(0);
        return;
    }
    // Commands that arrive before OnInit has finished are kept from using controls that may not be
    // attached yet.
    if (m_bInitialized && m_hWnd) UpdateEnables();
}

LRESULT cNewStageDlg::OnMessage(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    const LRESULT nResult = DlgProc(hWnd, nMsg, wParam, lParam);
    if (nMsg == WM_CLOSE) {
        Close(0);
        return 1;
    }
    if (!nResult) return 0;
    Redraw();
    return 1;
}

void cNewStageDlg::Browse(int bTemplate)
{
    std::string path;
    if (!g_FileChoice.pfnOpen(m_hWnd, bTemplate ? kTemplateChoice : kPaletteChoice, path)) return;
    // The chosen path goes only into the edit; the configuration takes it when Create reads the
    // controls.
    MakeRelativePathStr(path);
    m_vEditText[bTemplate ? 0 : 1].m_Ctrl.SetText(path);
}

void cNewStageDlg::Create()
{
    // The question appears only if a stage is open, and any answer but yes closes the dialog with
    // 0 before the controls are read.
    if (g_StageEditState.m_bStageOpen &&
        MsgBox(m_hWnd, "現在のステージは破棄されます。\n新規作成しますか？\n", "新規作成の確認", BOX_YESNO) !=
            BOX_ANSWER_YES) {
        Close(0);
        return;
    }
    ReadControls();
    Close(CreateNewStage(m_hWnd));
}

int RunNewStageDlg(cWnd* lpOwner, cWndList* lpWndList)
{
    SafeDelete(g_lpNewStageDlg);
    g_lpNewStageDlg = new (std::nothrow) cNewStageDlg(lpOwner, lpWndList);
    if (!g_lpNewStageDlg) {
        OutOfMemory();
        return 0;
    }
    const INT_PTR nResult = g_lpNewStageDlg->DoModal(DLG_DISABLE_OTHERS);
    SafeDelete(g_lpNewStageDlg);
    // Any result other than 1 counts as no new stage, so a -1 is returned as 0.
    return nResult == 1 ? 1 : 0;
}
