/*
 * Lets the user choose a range, a destination and an operation for a palette's entry list and
 * applies them on OK. RunDataMoveDlg picks the list by source and kind; the constructor wraps it
 * in m_fnMove, so the rest of the dialog does not depend on the entry type. Setup binds the
 * controls to the members, and OnCommand reads them back before it calls m_fnMove.
 */
#include "editor/entries/data_move_dlg.h"

#include "base/helpers.h"
#include "base/log/msgbox.h"
#include "editor/entries/entry_edit.h"
#include "editor/shell/palette_select.h"

#include <algorithm>
#include <new>

cDataMoveDlg* g_lpDataMoveDlg = nullptr;

void cDataMoveDlg::Setup()
{
    // Entry 0 is never moved: the range starts at 1, the destination may be the end.
    const int32_t nLast = std::max(1, m_nCount - 1);
    // With 5 entries the range runs over 1 to 4 and the destination over 1 to 5, 5 being the end.
    // With 0 or 1 entries both limits become 1, and MoveData then changes nothing.
    const int32_t nEnd = std::max(1, m_nCount);
    m_vEditVal.resize(3);
    m_vEditVal[0].m_Data.Set(IDC_DATA_MOVE_FROM, &m_nFrom, 1, nLast, IDC_DATA_MOVE_FROM_SPIN, 1);
    m_vEditVal[1].m_Data.Set(IDC_DATA_MOVE_TO, &m_nTo, 1, nLast, IDC_DATA_MOVE_TO_SPIN, 1);
    m_vEditVal[2].m_Data.Set(IDC_DATA_MOVE_DEST, &m_nDest, 1, nEnd, IDC_DATA_MOVE_DEST_SPIN, 1);
    m_vCombo.resize(1);
    m_vCombo[0].m_Data.Set(IDC_DATA_MOVE_OP, &m_nOperation, DataMoveOpNames, 0);
}

void cDataMoveDlg::OnInit(WPARAM wParam, LPARAM lParam)
{
    cDlg::OnInit(wParam, lParam);
    AttachCtrls(this, m_vEditVal);
    AttachCtrls(this, m_vCombo);
    if (HWND hPicture = GetDlgItem(m_hWnd, IDC_DATA_MOVE_PICTURE)) ShowWindow(hPicture, SW_HIDE);
    // The combo must show its row first, because UpdateEnables reads the operation from it.
    UpdateControls();
    UpdateEnables();
    // Set last, so that OnCommand ignores notifications sent while the controls are being filled.
    m_bInitialized = 1;
}

void cDataMoveDlg::UpdateEnables()
{
    // Asks the combo and not m_nOperation, which OnCommand reads back only on OK.
    m_vEditVal[2].m_Ctrl.Enable(m_vCombo[0].m_Ctrl.GetCurData() != DATAMOVE_DELETE ? 1 : 0);
}

void cDataMoveDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    cDlg::OnCommand(wParam, lParam);
    const uint16_t nId = LOWORD(wParam);
    if (nId == IDC_DATA_MOVE_OK && HIWORD(wParam) == BN_CLICKED) {
        ReadControls();
        // m_fnMove is empty when the dialog was made without a list. Its result is not passed on:
        // 1 means that OK was pressed.
        if (m_fnMove) m_fnMove(m_nOperation, m_nFrom, m_nTo, m_nDest);
        Close(1);
        return;
    }
    if (nId == IDC_DATA_MOVE_CANCEL && HIWORD(wParam) == BN_CLICKED) {
        Close(0);
        return;
    }
    if (m_bInitialized && m_hWnd && FindControlNotify(wParam)) UpdateEnables();
}

LRESULT cDataMoveDlg::OnMessage(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    const LRESULT nResult = DlgProc(hWnd, nMsg, wParam, lParam);
    if (nMsg == WM_CLOSE) {
        Close(0);
        return 1;
    }
    return nResult ? 1 : 0;
}

namespace {

template <class T>
cDataMoveDlg* MakeDlg(cWnd* lpOwner, cWndList* lpWndList, int32_t nSource, int32_t nKind, int32_t x, int32_t y)
{
    // The dialog keeps a pointer to this list, so the list must stay in place until DoModal
    // returns.
    cVector<T>& list =
        nSource == PALETTE_SOURCE_STAGE ? ENTRYKIND<T>::StagePalette(g_EdStage) : ENTRYKIND<T>::CommonPalette();
    return new (std::nothrow) cDataMoveDlg(lpOwner, lpWndList, &list, nSource, nKind, x, y);
}

}  // namespace

int RunDataMoveDlg(cWnd* lpOwner, cWndList* lpWndList, int32_t nSource, int32_t nKind, int32_t x, int32_t y)
{
    SafeDelete(g_lpDataMoveDlg);
    switch (nKind) {
    case PALETTE_CHARA: g_lpDataMoveDlg = MakeDlg<cEdChara>(lpOwner, lpWndList, nSource, nKind, x, y); break;
    case PALETTE_ITEM: g_lpDataMoveDlg = MakeDlg<cEdItem>(lpOwner, lpWndList, nSource, nKind, x, y); break;
    // Every kind other than characters and items is taken as blocks.
    default: g_lpDataMoveDlg = MakeDlg<cEdBlock>(lpOwner, lpWndList, nSource, nKind, x, y); break;
    }
    if (!g_lpDataMoveDlg) {
        OutOfMemory();
        return 0;
    }
    const INT_PTR nResult = g_lpDataMoveDlg->DoModal(DLG_DISABLE_OTHERS);
    SafeDelete(g_lpDataMoveDlg);
    return nResult == 1 ? 1 : 0;
}
