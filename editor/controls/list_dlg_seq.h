// What the entry editors' pages do with the lists whose elements open a dialog with an edit context
// (conditions, key conditions, commands): edit the current element, or insert one and edit it at
// once, with the placements and the template of the list's wiring row (list_wiring.h). Lists that
// work inside another list's edit buffer (the flow page's lists inside the flow buffer) name that
// list as the write-back list: its BufferToSel stores the buffer into its current element (and
// refreshes its row) after the dialog.
#pragma once
#include "editor/controls/ctrl_list.h"
#include "editor/controls/list_wiring.h"

#include <cstdint>

// Edits the current element in DLG: the dialog's end code; 0 without a current element row. A
// confirmed dialog is followed by the write-back.
template <class DLG, class T>
int32_t EditElementByDlg(cCtrlList<T>& list, DLG*& lpHolder, const LISTWIRING& wiring, cWndList* lpWndList,
                         int32_t bFlowCond, cListSel* lpWriteBack)
{
    const int32_t nIndex = list.GetCurIndex();
    if (nIndex == -1 || !list.m_lpWork) return 0;
    EDITDLGDATA data;
    data.m_lpElement = &(*list.m_lpWork)[nIndex];
    data.m_bNew = 0;
    data.m_bFlowCond = bFlowCond;
    const LISTDLGPLACE& place = wiring.m_EditPlace;
    const int32_t nEnd = list.EditByDlg(lpHolder, wiring.m_nDlgTemplate, &data, lpWndList, LISTDLG_KEEP_WINDOWS,
                                        place.m_bCentre, place.m_bOnList ? &list : nullptr);
    if (nEnd != 0 && lpWriteBack) lpWriteBack->BufferToSel();
    return nEnd;
}

// Inserts a default element before the current row and edits it in DLG (cListOps::InsertForEdit):
// 1 when the dialog was confirmed (the row current before is current again, so that the next
// insertion stands before it too), else 0. Nothing happens when the list refuses the insertion (a
// beep) or, for a list whose wiring asks for it, when no row is current. A cancelled dialog takes
// back exactly the inserted element; the last operation is then a deletion. The write-back
// follows a confirmed and a cancelled dialog alike.
template <class DLG, class T>
int32_t InsertElementByDlg(cCtrlList<T>& list, DLG*& lpHolder, const LISTWIRING& wiring, cWndList* lpWndList,
                           int32_t bFlowCond, cListSel* lpWriteBack)
{
    if (wiring.m_bInsertNeedsRow && list.GetCurSel() == -1) return 0;
    EDITDLGDATA data;
    data.m_bNew = 1;
    data.m_bFlowCond = bFlowCond;
    const LISTDLGPLACE& place = wiring.m_InsertPlace;
    const int32_t nOutcome = list.InsertForEdit([&](int32_t nIndex) {
        data.m_lpElement = &(*list.m_lpWork)[nIndex];
        return list.EditByDlg(lpHolder, wiring.m_nDlgTemplate, &data, lpWndList, LISTDLG_KEEP_WINDOWS,
                              place.m_bCentre, place.m_bOnList ? &list : nullptr);
    });
    if (nOutcome == LISTINS_REFUSED) return 0;
    if (nOutcome == LISTINS_CANCELLED) list.m_nLastOp = LISTOP_DELETE;
    if (lpWriteBack) lpWriteBack->BufferToSel();
    return nOutcome == LISTINS_CONFIRMED ? 1 : 0;
}
