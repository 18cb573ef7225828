/*
 * Ties a record list to its real list box window and turns keys, accelerator commands, menu
 * choices and right clicks into the list's editing operations. AttachBox puts the object into a
 * window property and swaps in ListProc, which finds the object again through that property. A key
 * becomes slot bits in OnKeyDown and leaves as WM_COMMAND to the owner; a command handed back
 * through OnAccelCmd or OnPopupCmd is matched against the accelerator or popup ids and runs its
 * slot. Those two id sets must therefore be filled, one by one or through SetWiredKeys, before a
 * key or menu choice has an effect.
 */
#include "editor/controls/ctrl_list.h"

#include "base/log/msgbox.h"
#include "base/ui/dlg.h"
#include "editor/controls/list_box_rows.h"
#include "editor/controls/list_wiring.h"

const char* const kCtrlListProp = "CTRL_LIST_CLASS";

// SendBox passes its message number to SendMessageA unconverted, so a LISTMSG_ value that differed
// from the platform's would send some other message; the build stops instead.
static_assert(LISTMSG_SETREDRAW == WM_SETREDRAW && LISTMSG_ADDSTRING == LB_ADDSTRING &&
                  LISTMSG_RESETCONTENT == LB_RESETCONTENT && LISTMSG_SETSEL == LB_SETSEL &&
                  LISTMSG_SETCURSEL == LB_SETCURSEL && LISTMSG_GETSEL == LB_GETSEL &&
                  LISTMSG_GETCURSEL == LB_GETCURSEL && LISTMSG_GETTEXT == LB_GETTEXT &&
                  LISTMSG_GETTEXTLEN == LB_GETTEXTLEN && LISTMSG_GETCOUNT == LB_GETCOUNT &&
                  LISTMSG_GETTOPINDEX == LB_GETTOPINDEX && LISTMSG_SETTOPINDEX == LB_SETTOPINDEX &&
                  LISTMSG_SETANCHORINDEX == LB_SETANCHORINDEX && LISTMSG_GETANCHORINDEX == LB_GETANCHORINDEX &&
                  LISTMSG_SETCARETINDEX == LB_SETCARETINDEX && LISTMSG_GETCARETINDEX == LB_GETCARETINDEX &&
                  LISTBOX_ERR == LB_ERR,
              "the list box messages carry the platform's values");

// Assigns the two base parts only: m_PopupMenu is left out, so the target keeps the menu it had.
cCtrlListBase& cCtrlListBase::operator=(const cCtrlListBase& src)
{
    cCtrl::operator=(src);
    cListSel::operator=(src);
    return *this;
}

cCtrlListBase::~cCtrlListBase()
{
    // A copy can refer to the same window, so only the object named by the property may restore
    // the procedure.
    if (m_hWnd && m_lpSavedProc && IsWindow(m_hWnd) && GetPropA(m_hWnd, kCtrlListProp) == this) {
        SetWindowLongPtrA(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_lpSavedProc));
        RemovePropA(m_hWnd, kCtrlListProp);
    }
}

intptr_t cCtrlListBase::SendBox(uint32_t nMsg, uintptr_t wParam, intptr_t lParam)
{
    // Without a window the answer equals the list box's own error value, so callers need no
    // separate case for an unattached list.
    if (!m_hWnd) return LISTBOX_ERR;
    return static_cast<intptr_t>(SendMessageA(m_hWnd, nMsg, static_cast<WPARAM>(wParam), static_cast<LPARAM>(lParam)));
}

void cCtrlListBase::AttachBox(cDlg* lpOwner, uint16_t nId)
{
    cCtrl::Attach(lpOwner, nId);
    RemoveStyle(LBS_SORT);
    // Attaching again to the same box without this check would save ListProc as the procedure to
    // forward to, and it would then call itself without end.
    if (m_hWnd && !m_lpSavedProc) {
        // The property and the saved procedure are in place before the swap, because ListProc
        // sends a message to DefWindowProcA when either is absent.
        SetPropA(m_hWnd, kCtrlListProp, this);
        m_lpSavedProc = reinterpret_cast<WNDPROC>(GetWindowLongPtrA(m_hWnd, GWLP_WNDPROC));
        SetWindowLongPtrA(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(ListProc));
    }
}

LRESULT CALLBACK cCtrlListBase::ListProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    // The property must hold a cCtrlListBase pointer, as AttachBox stores it: the cast from void*
    // does not adjust an address.
    auto* lpList = static_cast<cCtrlListBase*>(GetPropA(hWnd, kCtrlListProp));
    if (!lpList || !lpList->m_lpSavedProc) return DefWindowProcA(hWnd, nMsg, wParam, lParam);
    const WNDPROC lpSaved = lpList->m_lpSavedProc;
    if (nMsg == WM_DESTROY) {
        // Later messages, such as WM_NCDESTROY, go straight to the saved procedure; this one still
        // reaches it through the call below.
        SetWindowLongPtrA(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(lpSaved));
        RemovePropA(hWnd, kCtrlListProp);
    } else if (nMsg == WM_VSCROLL) {
        lpList->m_nTopIndex = static_cast<int32_t>(SendMessageA(hWnd, LB_GETTOPINDEX, 0, 0));
    }
    return CallWindowProcA(lpSaved, hWnd, nMsg, wParam, lParam);
}

namespace {

// The argument order is the slot order: index 0 is cut, index 6 is delete.
LISTCMDIDS MakeIds(uint16_t nCut, uint16_t nCopy, uint16_t nPaste, uint16_t nNew, uint16_t nInsert, uint16_t nClear,
                   uint16_t nDelete)
{
    return LISTCMDIDS{{nCut, nCopy, nPaste, nNew, nInsert, nClear, nDelete}};
}

}  // namespace

void cCtrlListBase::RegisterAccel(uint16_t nTableId)
{
    if (m_lpOwner) m_lpOwner->AddAccelerator(m_hWnd, nTableId);
}

void cCtrlListBase::LoadPopup(uint16_t nMenuId)
{
    // With no owner or a failed load the list ends up without a menu, not with the earlier one.
    if (!m_lpOwner || !m_PopupMenu.Load(m_lpOwner->m_hInstance, nMenuId)) m_PopupMenu.Destroy();
}

bool cCtrlListBase::SetAccel(uint16_t nTableId, int32_t nStyle, int32_t nKind)
{
    RegisterAccel(nTableId);
    const LISTIDSET* lpSet = FindListIdSet(nStyle, nKind);
    if (!lpSet) {
        DebugBoxF("アクセラレータのIDが用意されていません！");
        return false;
    }
    m_AccelId = lpSet->accel;
    return true;
}

bool cCtrlListBase::SetPopupMenu(uint16_t nMenuId, int32_t nStyle, int32_t nKind)
{
    LoadPopup(nMenuId);
    const LISTIDSET* lpSet = FindListIdSet(nStyle, nKind);
    if (!lpSet) {
        DebugBoxF("ポップアップメニューのIDが用意されていません！");
        return false;
    }
    m_PopupId = lpSet->popup;
    return true;
}

bool cCtrlListBase::SetAccelMenu(uint16_t nTableId, uint16_t nMenuId, int32_t nStyle, int32_t nKind)
{
    // Two separate calls, since joining them directly with && would skip the menu whenever the
    // accelerator ids are not found.
    const bool bAccel = SetAccel(nTableId, nStyle, nKind);
    const bool bPopup = SetPopupMenu(nMenuId, nStyle, nKind);
    return bAccel && bPopup;
}

void cCtrlListBase::SetAccelIds(uint16_t nCut, uint16_t nCopy, uint16_t nPaste, uint16_t nNew, uint16_t nInsert,
                                uint16_t nClear, uint16_t nDelete)
{
    m_AccelId = MakeIds(nCut, nCopy, nPaste, nNew, nInsert, nClear, nDelete);
}

void cCtrlListBase::SetPopupCmd(uint16_t nCut, uint16_t nCopy, uint16_t nPaste, uint16_t nNew, uint16_t nInsert,
                                uint16_t nClear, uint16_t nDelete)
{
    m_PopupId = MakeIds(nCut, nCopy, nPaste, nNew, nInsert, nClear, nDelete);
}

void cCtrlListBase::SetAccelCmd(uint16_t nTableId, uint16_t nCut, uint16_t nCopy, uint16_t nPaste, uint16_t nNew,
                                uint16_t nInsert, uint16_t nClear, uint16_t nDelete)
{
    RegisterAccel(nTableId);
    SetAccelIds(nCut, nCopy, nPaste, nNew, nInsert, nClear, nDelete);
}

void cCtrlListBase::SetPopupMenuCmd(uint16_t nMenuId, uint16_t nCut, uint16_t nCopy, uint16_t nPaste, uint16_t nNew,
                                    uint16_t nInsert, uint16_t nClear, uint16_t nDelete)
{
    LoadPopup(nMenuId);
    SetPopupCmd(nCut, nCopy, nPaste, nNew, nInsert, nClear, nDelete);
}

void cCtrlListBase::OnKeyDown(uint32_t nVirtKey, LPARAM, int32_t bControlHeld)
{
    const uint32_t nSlots = ListKeySlots(nVirtKey, bControlHeld != 0, m_AccelId);
    if (!nSlots) return;
    const HWND hOwner = m_lpOwner && m_lpOwner->m_hWnd ? m_lpOwner->m_hWnd : m_hOwnerWnd;
    if (!hOwner) return;
    // Bit i stands for slot i: a mask of 0x21 sends the cut id (slot 0), then the clear id (slot
    // 5). SendMessageA returns only after the owner has handled the first.
    for (int32_t i = 0; i < LISTSLOT_COUNT; i++)
        if (nSlots & (1u << i)) SendMessageA(hOwner, WM_COMMAND, m_AccelId.nId[i], 0);
}

bool cCtrlListBase::RunCommand(uint32_t nCommand, const LISTCMDIDS& ids)
{
    if (!m_hWnd || GetFocus() != m_hWnd) return false;
    // An accelerator's WM_COMMAND carries 1 in the high word and a menu's carries 0; the mask
    // makes both match, so 0x00010064 is looked up as 0x0064.
    const int32_t nSlot = ListSlotOfId(static_cast<uint16_t>(nCommand & 0xFFFF), ids);
    if (nSlot < 0) return false;
    return RunSlot(nSlot) != 0;
}

bool cCtrlListBase::OnAccelCmd(uint32_t nCommand) { return RunCommand(nCommand, m_AccelId); }

bool cCtrlListBase::OnPopupCmd(uint32_t nCommand) { return RunCommand(nCommand, m_PopupId); }

bool cCtrlListBase::SelectAtPoint(POINT ptScreen)
{
    // A locked (disabled) list offers no menu: its commands would change what the lock keeps.
    if (!IsWindowEnabled(m_hWnd) || !HitTest(ptScreen)) return false;
    m_nTopIndex = static_cast<int32_t>(SendMessageA(m_hWnd, LB_GETTOPINDEX, 0, 0));
    const int32_t nRow = ListBoxRowAt(m_hWnd, ptScreen);
    // Returning here leaves the selection and the focus as they were.
    if (nRow < 0) return false;
    PickRow(nRow);
    // RunCommand refuses commands while the list box lacks the focus, so without this the menu's
    // choices would do nothing.
    SetFocus(m_hWnd);
    SelToBuffer();
    return true;
}

// The result speaks of the wiring row and its ids only; a menu that fails to load does not make it
// false.
bool SetWiredKeys(cCtrlListBase& list, int32_t nList)
{
    const LISTWIRING* lpRow = FindListWiring(nList);
    if (!lpRow) return false;
    // A kind from LISTKIND_FIRST up selects a shared id set; a lower one means the row brings its
    // own ids, passed on below in slot order.
    if (lpRow->m_nKind >= LISTKIND_FIRST) return list.SetAccelMenu(lpRow->m_nAccelTable, lpRow->m_nPopupMenu, lpRow->m_nStyle, lpRow->m_nKind);
    const LISTCMDIDS& a = lpRow->m_Accel;
    const LISTCMDIDS& p = lpRow->m_Popup;
    list.SetAccelCmd(lpRow->m_nAccelTable, a.nId[0], a.nId[1], a.nId[2], a.nId[3], a.nId[4], a.nId[5], a.nId[6]);
    list.SetPopupMenuCmd(lpRow->m_nPopupMenu, p.nId[0], p.nId[1], p.nId[2], p.nId[3], p.nId[4], p.nId[5], p.nId[6]);
    return true;
}
