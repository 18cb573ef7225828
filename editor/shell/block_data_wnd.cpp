/*
 * Hosts a one-page property sheet for a block entry and routes the generic entry-window code to it
 * through g_StageEditState. Opening goes through OpenEntryDataWnd with a slot chosen from the
 * mode; the constructor makes the sheet current, and OpenEdit then finds the page's working entry
 * through that pointer.
 */
#include "editor/shell/block_data_wnd.h"

#include "editor/entries/block_page.h"
#include "editor/entries/entry_data_wnd.h"
#include "model/editor/edit_config.h"
#include "model/editor/stage_edit_state.h"

cBlockDataWnd::cBlockDataWnd(int32_t nMode, cWnd* lpOwner, cWndList* lpWndList, cBlockDataWnd** lplpSlot)
    : cPropSheet(nMode, lpOwner, lpWndList)
{
    m_lpRegistryKey = this;
    if (lpWndList && lplpSlot) lpWndList->AddSheet(this, lplpSlot);
    g_StageEditState.m_lpBlockDataWnd = this;
    g_StageEditState.m_lpCharaDataWnd = nullptr;
    g_StageEditState.m_lpItemDataWnd = nullptr;
}

cBlockDataWnd::~cBlockDataWnd()
{
    // The sheet goes before the page object it shows.
    Destroy();
    delete m_lpPage;
    // A newer block window may already be the current one; its pointers are left alone.
    if (g_StageEditState.m_lpBlockDataWnd == this) {
        g_StageEditState.m_lpBlockDataWnd = nullptr;
        g_StageEditState.m_lpEditBlock = nullptr;
    }
}

bool cBlockDataWnd::CreatePages()
{
    m_lpPage = new (std::nothrow) cBlockDataPage(m_lpWndList);
    if (!m_lpPage) {
        OutOfMemory();
        return false;
    }
    m_vPages.push_back(m_lpPage);
    Create();
    // The page stays allocated when the sheet fails; the destructor frees it.
    if (!m_hSheetWnd) return false;
    SetWindowTextA(m_hSheetWnd, "ブロックデータ");
    SetCurSel(0);
    return true;
}

cBlockEntryEdit* cBlockDataWnd::Edit() { return m_lpPage ? static_cast<cBlockEntryEdit*>(&m_lpPage->m_Edit) : nullptr; }

template <>
cEntryEdit<cEdBlock>* ENTRYWINDOW<cEdBlock>::OpenEdit()
{
    cBlockDataWnd* lpWnd = g_StageEditState.m_lpBlockDataWnd;
    return lpWnd && lpWnd->m_lpPage ? &lpWnd->m_lpPage->m_Edit : nullptr;
}

template <>
void ENTRYWINDOW<cEdBlock>::Sync(const cEdBlock&, int32_t)
{
}

void OpenBlockDataWnd(cWnd* lpOwner, cWndList* lpWndList, int32_t nMode, int32_t nIndex)
{
    OpenEntryDataWnd<cEdBlock>(lpOwner, lpWndList, nMode, nIndex,
                               EntryWindowSlot(nMode, PALETTE_BLOCK, &cPaletteWnd::m_lpBlockDataWnd));
}
