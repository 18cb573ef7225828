// The record list control: a dialog's list box bound to a vector of records of type T, with the
// selection, edit buffer and editing operations of cListOps (list_ops.h) working on the real list
// box. cCtrlListBase holds everything that does not depend on T: the list box window, the window
// procedure installed on it and the row and selection part, whose operations are virtual so that
// key, accelerator and popup-menu handling can be written once on the base.
#pragma once
#include "base/ui/ctrl.h"
#include "editor/controls/list_dlg_ops.h"
#include "editor/controls/list_ops.h"
#include "editor/controls/list_popup_menu.h"

#include <windows.h>

#include <cstdint>

class cCtrlListBase : public cCtrl, public cListSel {
public:
    cCtrlListBase() { m_nType = CTRL_LIST; }
    cCtrlListBase(const cCtrlListBase&) = default;
    cCtrlListBase& operator=(const cCtrlListBase& src);
    // A list box that still runs this object's procedure gets its own back.
    ~cCtrlListBase() override;

    intptr_t SendBox(uint32_t nMsg, uintptr_t wParam, intptr_t lParam) override;

    void Redraw() override { cListSel::Redraw(); }
    void OnKillFocus() override { cListSel::OnKillFocus(); }

    // The procedure of every list box of a list: on WM_DESTROY it puts the saved procedure back and
    // removes the window property, on WM_VSCROLL it notes the top row before the box scrolls; every
    // message then goes to the saved procedure.
    static LRESULT CALLBACK ListProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam);

    // Keys and popup menu. The owner dialog binds a table and a menu in its initialisation, hands
    // every command to OnAccelCmd and OnPopupCmd of its lists, and after a right click offers its
    // last mouse position to SelectAtPoint and opens GetPopupMenu of the list that took it.
    //
    // Registers the owner's accelerator table for this list box (always, first), then takes the
    // accelerator ids of the style and kind; false, ids kept, for another style or kind.
    bool SetAccel(uint16_t nTableId, int32_t nStyle, int32_t nKind);
    // Loads the first popup of the owner's menu (always, first; the menu loaded before goes), then
    // takes the popup ids of the style and kind; false, ids kept, for another style or kind.
    bool SetPopupMenu(uint16_t nMenuId, int32_t nStyle, int32_t nKind);
    // Both of the above, both always; true when both succeeded.
    bool SetAccelMenu(uint16_t nTableId, uint16_t nMenuId, int32_t nStyle, int32_t nKind);
    // The ids of cut, copy, paste, new, insert, clear and delete; 0 leaves a slot without command.
    void SetAccelIds(uint16_t nCut, uint16_t nCopy, uint16_t nPaste, uint16_t nNew, uint16_t nInsert,
                     uint16_t nClear, uint16_t nDelete);
    void SetPopupCmd(uint16_t nCut, uint16_t nCopy, uint16_t nPaste, uint16_t nNew, uint16_t nInsert,
                     uint16_t nClear, uint16_t nDelete);
    // Registers the table as SetAccel does and takes the ids given.
    void SetAccelCmd(uint16_t nTableId, uint16_t nCut, uint16_t nCopy, uint16_t nPaste, uint16_t nNew,
                     uint16_t nInsert, uint16_t nClear, uint16_t nDelete);
    // Loads the menu as SetPopupMenu does and takes the ids given.
    void SetPopupMenuCmd(uint16_t nMenuId, uint16_t nCut, uint16_t nCopy, uint16_t nPaste, uint16_t nNew,
                         uint16_t nInsert, uint16_t nClear, uint16_t nDelete);
    // A key-down of a modal dialog: every slot the key fires (ListKeySlots) sends WM_COMMAND with
    // its accelerator id to the owner dialog, in slot order, whatever has the focus.
    void OnKeyDown(uint32_t nVirtKey, LPARAM lKeyData, int32_t bControlHeld) override;
    // The command word's low word as an accelerator (popup) id: only while this list box has the
    // focus, id 0 never; runs the slot's operation. True when it ran and succeeded.
    bool OnAccelCmd(uint32_t nCommand);
    bool OnPopupCmd(uint32_t nCommand);
    // A right click at the screen point: inside the window rectangle, the row under it from the
    // list box's own geometry becomes current (PickRow), the list box takes the focus and the row's
    // element goes into the buffer. False outside the window or below the last row.
    bool SelectAtPoint(POINT ptScreen);
    // The popup the right button opens; null while no menu is loaded.
    HMENU GetPopupMenu() const { return m_PopupMenu.GetPopup(); }

protected:
    // Binds to the owner's list box, takes the sort style away so that rows keep element order,
    // and installs ListProc once per object.
    void AttachBox(cDlg* lpOwner, uint16_t nId);

private:
    cListPopupMenu m_PopupMenu;

    bool RunCommand(uint32_t nCommand, const LISTCMDIDS& ids);
    void RegisterAccel(uint16_t nTableId);
    void LoadPopup(uint16_t nMenuId);
};

// The keys and popup menu of a list from its wiring row (list_wiring.h): the id set of the row's
// style and kind, or the row's own ids. False for a list outside the table.
bool SetWiredKeys(cCtrlListBase& list, int32_t nList);

// The window property under which a list box keeps its list.
extern const char* const kCtrlListProp;

template <class T>
class cCtrlList : public cListDlgOps<T, cListOps<T, cCtrlListBase>> {
public:
    // Binds the list box of the descriptor and the vectors, makes row 0 current when the working
    // vector has an element, fills the rows and redraws.
    void Attach(cDlg* lpOwner, const LISTDATA<T>& data)
    {
        this->AttachBox(lpOwner, CtrlIdOf(data.nId));
        this->BindRows(data);
    }
};
