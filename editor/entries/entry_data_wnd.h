// Opening an entry data window (block, character or item): the open-from mode and the edited
// index set, every registered window disabled, and the window in the mode's slot replaced by a
// new one with its pages. The slot is the stage palette window's for a placed entry and a stage
// palette entry, the common palette window's for a common palette entry, and one of its own for
// the project's default entry (mode 3) or when the palette window is not open.
#pragma once
#include "base/helpers.h"
#include "base/log/msgbox.h"
#include "base/ui/wnd_list.h"
#include "editor/entries/entry_edit.h"
#include "editor/shell/palette_ids.h"
#include "editor/shell/palette_wnd.h"

#include <new>
#include <vector>

template <class W>
W** EntryWindowSlot(int32_t nMode, int32_t nPaletteKind, W* cPaletteWnd::*lpMember)
{
    static W* s_lpDefaultEntryWnd = nullptr;
    static W* s_lpSpareWnd = nullptr;
    if (nMode == CHARA_EDIT_DEFAULT) return &s_lpDefaultEntryWnd;
    const int32_t nSource = nMode == CHARA_EDIT_COMMON ? PALETTE_SOURCE_COMMON : PALETTE_SOURCE_STAGE;
    if (cPaletteWnd* lpWnd = cPaletteWnd::s_apInstance[nSource][nPaletteKind]) return &(lpWnd->*lpMember);
    return &s_lpSpareWnd;
}

// The registered windows that opening entry data windows disabled since one last ended. A window
// opened over the project options (mode 3) enables only these again when it ends: the stage
// editor's windows stay hidden and disabled under the options window.
inline std::vector<HWND>& EntryDataWndDisabled()
{
    static std::vector<HWND> s_vDisabled;
    return s_vDisabled;
}

// W is constructed as W(modeless flag, owner, window list, slot) and has CreatePages.
template <class T, class W>
void OpenEntryDataWnd(cWnd* lpOwner, cWndList* lpWndList, int32_t nMode, int32_t nIndex, W** lplpSlot)
{
    cStageEditState& state = g_StageEditState;
    state.m_nOpenFrom = nMode;
    ENTRYKIND<T>::Index(state) = nIndex;
    // Page 1 names the edited entry when it opens the edit.
    ENTRYKIND<T>::Edited(state) = nullptr;
    const std::vector<HWND> vDisabled = lpWndList->DisableEnabled();
    EntryDataWndDisabled().insert(EntryDataWndDisabled().end(), vDisabled.begin(), vDisabled.end());
    // The window leaves the list as it is deleted.
    SafeDelete(*lplpSlot);
    *lplpSlot = new (std::nothrow) W(1, lpOwner, lpWndList, lplpSlot);
    if (!*lplpSlot) {
        OutOfMemory();
        return;
    }
    (*lplpSlot)->CreatePages();
}
