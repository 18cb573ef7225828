// Editing a list's element in a modal dialog of its own: the plain form (the dialog finds its
// element through its host: the host's current row and edit buffer) and the context form (the
// dialog gets an EDITDLGDATA). The element dialog class is a parameter of each operation, so one
// list over commands serves both command pickers.
//
// What the forms need of a dialog class DLG (a cDlg run with DoModal, non-zero when confirmed):
// plain form   DLG(template id, owner dialog, 1, cWndList*, owner control or null, centre flag);
// context form DLG(template id, owner dialog, 1, EDITDLGDATA*, cWndList*, owner control or null,
//                  centre flag).
// The dialog object lives in the caller's holder only while the dialog runs.
#pragma once
#include "base/helpers.h"
#include "base/log/msgbox.h"
#include "base/ui/ctrl.h"
#include "base/ui/wnd_list.h"
#include "editor/controls/edit_dlg_data.h"
#include "editor/controls/list_ops.h"

#include <cstdint>
#include <new>
#include <vector>

// What happens to the registered windows of the cWndList while an element dialog runs.
enum { LISTDLG_KEEP_WINDOWS = 0, LISTDLG_HIDE_WINDOWS = 1, LISTDLG_DISABLE_WINDOWS = 2 };

template <class T, class BASE>
class cListDlgOps : public BASE {
public:
    // Plain form: the dialog on the current element row, centred on the list with bWithOwner, else
    // without an owner control. The dialog's end code; 0 without a current element row (nothing
    // opens) or when the object cannot be made (after the out-of-memory report). A confirmed
    // dialog refills and redraws the rows.
    template <class DLG>
    int32_t OpenEditDlg(DLG*& lpHolder, uint16_t nDlgId, cWndList* lpWndList, int32_t nModalMode, int32_t bWithOwner)
    {
        cCtrl* lpPlace = bWithOwner ? this : nullptr;
        return RunEditDlg(lpHolder, lpWndList, nModalMode, [&]() {
            return new (std::nothrow) DLG(nDlgId, this->m_lpOwner, 1, lpWndList, lpPlace, lpPlace ? 1 : 0);
        });
    }

    // Context form: the dialog gets the context; placed on the owner control when one is given,
    // else centred on the list when bCentre is set, else unplaced.
    template <class DLG>
    int32_t OpenEditDlg(DLG*& lpHolder, uint16_t nDlgId, EDITDLGDATA* lpData, cWndList* lpWndList, int32_t nHideMode,
                        int32_t bCentre, cCtrl* lpOwnerCtrl)
    {
        cCtrl* lpPlace = lpOwnerCtrl ? lpOwnerCtrl : (bCentre ? this : nullptr);
        const int32_t bPlaceCentre = lpPlace ? bCentre : 0;
        return RunEditDlg(lpHolder, lpWndList, nHideMode, [&]() {
            return new (std::nothrow) DLG(nDlgId, this->m_lpOwner, 1, lpData, lpWndList, lpPlace, bPlaceCentre);
        });
    }

    // Either form of OpenEditDlg, the last operation becoming an edit.
    template <class DLG>
    int32_t EditByDlg(DLG*& lpHolder, uint16_t nDlgId, cWndList* lpWndList, int32_t nModalMode, int32_t bWithOwner)
    {
        this->m_nLastOp = LISTOP_EDIT;
        return OpenEditDlg(lpHolder, nDlgId, lpWndList, nModalMode, bWithOwner);
    }
    template <class DLG>
    int32_t EditByDlg(DLG*& lpHolder, uint16_t nDlgId, EDITDLGDATA* lpData, cWndList* lpWndList, int32_t nHideMode,
                      int32_t bCentre, cCtrl* lpOwnerCtrl)
    {
        this->m_nLastOp = LISTOP_EDIT;
        return OpenEditDlg(lpHolder, nDlgId, lpData, lpWndList, nHideMode, bCentre, lpOwnerCtrl);
    }

    // Plain form: a default element inserted before the current row and opened in the dialog
    // (InsertForEdit). 0 when the dialog was cancelled (the element is gone again), else 1: also
    // when the insertion was refused (after the beep; no dialog). The last operation stays an
    // insertion.
    template <class DLG>
    int32_t InsertByDlg(DLG*& lpHolder, uint16_t nDlgId, cWndList* lpWndList, int32_t nModalMode, int32_t bWithOwner)
    {
        const int32_t nEnd = this->InsertForEdit(
            [&](int32_t) { return OpenEditDlg(lpHolder, nDlgId, lpWndList, nModalMode, bWithOwner); });
        this->m_nLastOp = LISTOP_INSERT;
        return nEnd == LISTINS_CANCELLED ? 0 : 1;
    }

private:
    template <class DLG, class MAKE>
    int32_t RunEditDlg(DLG*& lpHolder, cWndList* lpWndList, int32_t nMode, MAKE fnMake)
    {
        if (this->GetCurIndex() == -1) return 0;
        const std::vector<HWND> vAside = SetOtherWindowsAside(lpWndList, nMode);
        lpHolder = fnMake();
        if (!lpHolder) {
            OutOfMemory();
            GiveOtherWindowsBack(lpWndList, nMode, vAside);
            return 0;
        }
        // A dialog whose window could not be made (-1) confirmed nothing.
        INT_PTR nRun = lpHolder->DoModal(0);
        const int32_t nEnd = nRun == -1 ? 0 : static_cast<int32_t>(nRun);
        SafeDelete(lpHolder);
        if (nEnd != 0) {
            this->FillList();
            this->Redraw();
        }
        GiveOtherWindowsBack(lpWndList, nMode, vAside);
        return nEnd;
    }

    // The registered windows the mode hides or disables while the dialog runs (those shown or
    // enabled until then); only they are given back afterwards.
    static std::vector<HWND> SetOtherWindowsAside(cWndList* lpWndList, int32_t nMode)
    {
        if (!lpWndList) return {};
        if (nMode == LISTDLG_HIDE_WINDOWS) return lpWndList->HideShown();
        if (nMode == LISTDLG_DISABLE_WINDOWS) return lpWndList->DisableEnabled();
        return {};
    }
    static void GiveOtherWindowsBack(cWndList* lpWndList, int32_t nMode, const std::vector<HWND>& vAside)
    {
        if (!lpWndList) return;
        if (nMode == LISTDLG_HIDE_WINDOWS)
            lpWndList->ShowAgain(vAside);
        else if (nMode == LISTDLG_DISABLE_WINDOWS)
            lpWndList->EnableAgain(vAside);
    }
};
