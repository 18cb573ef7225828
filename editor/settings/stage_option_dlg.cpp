#include "editor/settings/stage_option_dlg.h"

#include "base/helpers.h"
#include "base/log/msgbox.h"
#include "editor/settings/undo_limit_change.h"
#include "editor/shell/stage_editor_services.h"
#include "editor/shell/stage_undo.h"
#include "model/editor/stage_edit_state.h"
#include "model/stage/stage.h"

#include <new>

cStageOptionDlg* g_lpStageOptionDlg = nullptr;

namespace {

const char* const kWheelDirections[] = {"水平方向", "垂直方向", ""};
enum { UNDO_LIMIT_MAX = 9 };

}  // namespace

cStageOptionDlg::cStageOptionDlg(cWnd* lpOwner, cWndList* lpWndList)
    : cDlgOf(IDD_STAGE_OPTION, lpOwner, WNDKIND_MODELESS, lpWndList)
{
    // The controls edit copies: only OK lets them out.
    m_nUndoLimit = s_nUndoLimit;
    m_nWheelDirection = s_nWheelDirection;
    m_vEditVal.resize(1);
    m_vEditVal[0].m_Data.Set(IDC_STAGE_OPTION_UNDO, &m_nUndoLimit, 0, UNDO_LIMIT_MAX, IDC_STAGE_OPTION_UNDO_SPIN, 1);
    m_vCombo.resize(1);
    m_vCombo[0].m_Data.Set(IDC_STAGE_OPTION_WHEEL, &m_nWheelDirection, kWheelDirections, 0);
}

void cStageOptionDlg::OnInit(WPARAM wParam, LPARAM lParam)
{
    cDlg::OnInit(wParam, lParam);
    AttachCtrls(this, m_vEditVal);
    AttachCtrls(this, m_vCombo);
    UpdateControls();
    m_bInitialized = 1;
}

void cStageOptionDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    cDlg::OnCommand(wParam, lParam);
    switch (LOWORD(wParam)) {
    case IDC_STAGE_OPTION_OK:
        if (HIWORD(wParam) == BN_CLICKED) Apply();
        break;
    case IDC_STAGE_OPTION_CANCEL:
        if (HIWORD(wParam) == BN_CLICKED) Close(0);
        break;
    }
}

LRESULT cStageOptionDlg::OnMessage(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    const LRESULT nResult = DlgProc(hWnd, nMsg, wParam, lParam);
    if (nMsg == WM_CLOSE) {
        Close(0);
        return 1;
    }
    return nResult ? 1 : 0;
}

void cStageOptionDlg::Apply()
{
    const int32_t nOld = s_nUndoLimit;
    ReadControls();
    cEdStage& stage = g_EdStage;
    g_StageEditState.m_bStageModified = 1;
    s_nWheelDirection = m_nWheelDirection;
    const uint64_t nSnapshot = UndoSnapshotSize(stage.m_nWidth, stage.m_nHeight);
    // Judged by the set-up's own rule on the memory it will find.
    switch (DecideUndoLimitChange(nOld, m_nUndoLimit, nSnapshot, UndoMemoryForSetup(g_StageEditState))) {
    case UNDOLIMIT_KEEP:
        break;
    case UNDOLIMIT_REFUSE:
        s_nUndoLimit = nOld;
        TellUndoLimitRefused();
        break;
    case UNDOLIMIT_REBUILD:
        s_nUndoLimit = m_nUndoLimit;
        g_StageEditState.SetupUndo(s_nUndoLimit, stage.m_nPitch, stage.m_nHeight);
        // The storage itself could still not be had (the set-up then arms fewer steps): the author
        // is told here too, never only through the set-up's debug box.
        if (s_nUndoLimit < m_nUndoLimit) TellUndoLimitRefused();
        break;
    }
    // The count the stage editor ends with is the stage's own, saved with it.
    stage.m_nUndoCount = s_nUndoLimit;
    Close(1);
}

void cStageOptionDlg::TellUndoLimitRefused()
{
    MsgBox(m_hWnd, "メモリ不足により、「元に戻せる回数」が変更できませんでした！", "エラー", BOX_OK | BOX_ICONERROR);
}

int RunStageOptionDlg(cWnd* lpOwner, cWndList* lpWndList)
{
    SafeDelete(g_lpStageOptionDlg);
    g_lpStageOptionDlg = new (std::nothrow) cStageOptionDlg(lpOwner, lpWndList);
    if (!g_lpStageOptionDlg) {
        OutOfMemory();
        return 0;
    }
    const INT_PTR nResult = g_lpStageOptionDlg->DoModal(DLG_DISABLE_OTHERS);
    SafeDelete(g_lpStageOptionDlg);
    return nResult == 1 ? 1 : 0;
}
