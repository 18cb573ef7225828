// The data move dialog (dialog 138, "データの移動") of a palette window: moves, copies and
// inserts, or deletes a range of consecutive entries of the window's entry list (MoveData).
// "OK" applies the operation to the list and closes with 1; what follows from the change (the
// clipboard, selection, re-inheritance, modified flag, redraws) is the caller's. "ｷｬﾝｾﾙ" and the
// close box close with 0 and change nothing.
#pragma once
#include "base/containers.h"
#include "base/ui/dlg_of.h"
#include "editor/controls/ctrl_groups.h"
#include "editor/entries/data_move.h"
#include "editor/shell/editor_ids.h"

#include <cstdint>
#include <functional>

class cDataMoveDlg : public cDlgOf<cDataMoveDlg> {
public:
    // The dialog's values: the range, the destination and the operation.
    int32_t m_nFrom = 1;
    int32_t m_nTo = 1;
    int32_t m_nDest = 1;
    int32_t m_nOperation = DATAMOVE_MOVE;
    int32_t m_nCount = 0;   // the list's entries when the dialog was made
    int32_t m_nSource = 0;  // 0 the common palette, 1 the stage palette
    int32_t m_nKind = 0;    // 0 blocks, 1 characters, 2 items
    cVector<cCtrlEditVal32Group> m_vEditVal;  // 1038, 1004, 1005 with their up-downs
    cVector<cCtrlCombo32Group> m_vCombo;      // 1040

    // Over the entry list of the palette (source) and kind, its top-left corner at the screen
    // point (kept inside the work area). The range edits go from 1 to n - 1, the destination from
    // 1 to n, n the list's count now.
    template <class T>
    cDataMoveDlg(cWnd* lpOwner, cWndList* lpWndList, cVector<T>* lpList, int32_t nSource, int32_t nKind, int32_t x,
                 int32_t y)
        : cDlgOf(x, y, IDD_DATA_MOVE, lpOwner, WNDKIND_MODELESS, lpWndList),
          m_nCount(lpList ? lpList->Count() : 0),
          m_nSource(nSource),
          m_nKind(nKind)
    {
        if (lpList)
            m_fnMove = [lpList](int32_t nOp, int32_t nFrom, int32_t nTo, int32_t nDest) {
                return MoveData(*lpList, nOp, nFrom, nTo, nDest);
            };
        Setup();
    }

    void OnInit(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT OnMessage(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam) override;
    void Redraw() override {}

    // The destination is enabled for a move and a copy, greyed for a deletion.
    void UpdateEnables();

private:
    void Setup();

    std::function<int(int32_t, int32_t, int32_t, int32_t)> m_fnMove;
};

// The dialog's object while it runs.
extern cDataMoveDlg* g_lpDataMoveDlg;

// Command 40089 of a palette window: runs the data move dialog over the window's list (the common
// palette's or the open stage's of the kind) modally with every registered window disabled, at the
// screen point. 1 when "OK" applied the operation, 0 when nothing changed (cancelled, or the object
// could not be made after the out-of-memory report).
int RunDataMoveDlg(cWnd* lpOwner, cWndList* lpWndList, int32_t nSource, int32_t nKind, int32_t x, int32_t y);
