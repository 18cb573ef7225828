/*
 * Links the shared entry page to the character window: the window is looked up in the edit state
 * at each call, and without one the edit is null and Sync does nothing.
 */
#include "editor/entries/chara_page.h"

#include "editor/entries/chara_data_wnd.h"
#include "model/editor/stage_edit_state.h"

cCharaEntryEdit* OpenCharaEdit()
{
    cCharaDataWnd* lpWnd = g_StageEditState.m_lpCharaDataWnd;
    return lpWnd ? lpWnd->Edit() : nullptr;
}

template <>
cEntryEdit<cEdChara>* ENTRYWINDOW<cEdChara>::OpenEdit()
{
    return OpenCharaEdit();
}

template <>
void ENTRYWINDOW<cEdChara>::Sync(const cEdChara& entry, int32_t nPage)
{
    if (cCharaDataWnd* lpWnd = g_StageEditState.m_lpCharaDataWnd) lpWnd->SyncEntry(entry, nPage);
}
