// The nested list of a database page (a sword type's positions, an effect's frames): a list box
// bound in place to a vector inside the page's edit copy, with its own buttons "挿入", "編集" and
// "削除", its keys (table 108) and popup menu (115), and the element dialog that "挿入", "編集" and a
// double click open beside it. The page owns one and hands it its commands; whenever the list
// changed the vector, the page copies its edit copy into the current record.
#pragma once
#include "base/ui/wnd_list.h"
#include "editor/controls/ctrl_groups.h"
#include "editor/controls/list_dlg_ops.h"

#include <windows.h>

#include <cstdint>

struct DBSUBLISTIDS {
    uint16_t nInsert;    // "挿入": a default element before the current row, opened in the dialog
    uint16_t nEdit;      // "編集": the current element in the dialog
    uint16_t nDelete;    // "削除": the selected elements, one always left
    uint16_t nDialogId;  // the element dialog's template
};
// The keys and popup menu of a nested list.
enum { DB_SUBLIST_ACCEL = 108, DB_SUBLIST_MENU = 115 };

// What a command did to the nested list.
enum { DBSUB_NOT_MINE = 0, DBSUB_HANDLED = 1, DBSUB_CHANGED = 2 };

template <class E, class DLG>
class cDbSubList {
public:
    cVector<cCtrlListGroup<E>> m_vList;  // the one list box
    DBSUBLISTIDS m_Ids{};
    DLG* m_lpDlg = nullptr;              // the element dialog while it runs

    cDbSubList() { m_vList.resize(1); }

    LISTDATA<E>& Data() { return m_vList[0].m_Data; }
    cCtrlList<E>& List() { return m_vList[0].m_Ctrl; }
    uint16_t Id() const { return static_cast<uint16_t>(m_vList[0].m_Data.nId); }

    // OnInit of the page: the list box bound, its keys and popup menu.
    template <class PAGE>
    void Attach(PAGE* lpPage)
    {
        AttachList(lpPage, m_vList[0]);
        List().SetAccelMenu(DB_SUBLIST_ACCEL, DB_SUBLIST_MENU, LISTSTYLE_INSERT, 1);
    }

    // The vector was loaded anew with another record: rows refilled, nothing but the first row
    // selected.
    void Reload()
    {
        cCtrlList<E>& list = List();
        const size_t nRows = static_cast<size_t>(list.RowCount() > 0 ? list.RowCount() : 0);
        list.m_SelFlags.assign(nRows, 0);
        list.m_PrevSelFlags.assign(nRows, 0);
        list.m_nTopIndex = 0;
        list.FillList();
        list.ResetSel(0, false);
        list.Redraw();
    }

    // The element at the current row inside the vector, or null (the append row, no row).
    E* Current()
    {
        if (!List().m_lpWork) return nullptr;
        const int32_t nIndex = List().GetCurIndex();
        if (nIndex < 0 || nIndex >= List().m_lpWork->Count()) return nullptr;
        return &(*List().m_lpWork)[nIndex];
    }

    // A command of the page: the list's own notifications, its buttons, its keys and popup.
    int32_t OnCommand(uint16_t nId, uint16_t nCode, uint32_t nCommand, cWndList* lpWndList)
    {
        cCtrlList<E>& list = List();
        if (nId == Id()) {
            if (nCode == LBN_SELCHANGE) {
                list.ReadSel();
                return DBSUB_HANDLED;
            }
            if (nCode == LBN_DBLCLK) return Edit(lpWndList);
            return DBSUB_HANDLED;
        }
        if (nCode == BN_CLICKED && nId == m_Ids.nEdit) return Edit(lpWndList);
        if (nCode == BN_CLICKED && nId == m_Ids.nInsert) {
            list.template InsertByDlg<DLG>(m_lpDlg, m_Ids.nDialogId, lpWndList, LISTDLG_KEEP_WINDOWS, 1);
            return DBSUB_CHANGED;
        }
        if (nCode == BN_CLICKED && nId == m_Ids.nDelete) {
            list.Delete(-1, false);
            return DBSUB_CHANGED;
        }
        if (list.OnAccelCmd(nCommand) || list.OnPopupCmd(nCommand)) return DBSUB_CHANGED;
        return DBSUB_NOT_MINE;
    }

private:
    int32_t Edit(cWndList* lpWndList)
    {
        if (List().GetCurIndex() == -1) return DBSUB_HANDLED;
        if (!List().template EditByDlg<DLG>(m_lpDlg, m_Ids.nDialogId, lpWndList, LISTDLG_KEEP_WINDOWS, 1))
            return DBSUB_HANDLED;
        return DBSUB_CHANGED;
    }
};
