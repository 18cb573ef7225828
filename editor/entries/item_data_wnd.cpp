#include "editor/entries/item_data_wnd.h"

#include "editor/entries/entry_data_wnd.h"
#include "editor/entries/item_page1.h"
#include "editor/entries/item_page2.h"
#include "model/editor/edit_config.h"
#include "model/editor/stage_edit_state.h"

cItemDataWnd::cItemDataWnd(int32_t nMode, cWnd* lpOwner, cWndList* lpWndList, cItemDataWnd** lplpSlot)
    : cPropSheet(nMode, lpOwner, lpWndList)
{
    m_lpRegistryKey = this;
    if (lpWndList && lplpSlot) lpWndList->AddSheet(this, lplpSlot);
    g_StageEditState.m_lpItemDataWnd = this;
    g_StageEditState.m_lpBlockDataWnd = nullptr;
    g_StageEditState.m_lpCharaDataWnd = nullptr;
}

cItemDataWnd::~cItemDataWnd()
{
    Destroy();
    delete m_lpPage1;
    delete m_lpPage2;
    if (g_StageEditState.m_lpItemDataWnd == this) {
        g_StageEditState.m_lpItemDataWnd = nullptr;
        g_StageEditState.m_lpEditItem = nullptr;
    }
}

bool cItemDataWnd::CreatePages()
{
    // Page 1 opens the edit, which page 2 starts from.
    m_lpPage1 = new (std::nothrow) cItemDataPage1(m_lpWndList);
    if (m_lpPage1) m_lpPage2 = new (std::nothrow) cItemDataPage2(m_lpWndList);
    if (!m_lpPage2) {
        OutOfMemory();
        return false;
    }
    m_vPages.push_back(m_lpPage1);
    m_vPages.push_back(m_lpPage2);
    Create();
    if (!m_hSheetWnd) return false;
    SetWindowTextA(m_hSheetWnd, "アイテムデータ");
    const int32_t nPage = g_EditConfig.m_nItemPage;
    SetCurSel(nPage >= 0 && nPage < ITEM_PAGE_COUNT ? nPage : 0);
    return true;
}

void cItemDataWnd::SyncEntry(const cEdItem& entry, int32_t nPage)
{
    if (nPage == ITEM_PAGE_1 && m_lpPage2) m_lpPage2->SetEntry(&entry);
    if (nPage == ITEM_PAGE_2 && m_lpPage1) m_lpPage1->SetEntry(&entry);
}

template <>
cEntryEdit<cEdItem>* ENTRYWINDOW<cEdItem>::OpenEdit()
{
    cItemDataWnd* lpWnd = g_StageEditState.m_lpItemDataWnd;
    return lpWnd && lpWnd->m_lpPage1 ? &lpWnd->m_lpPage1->m_Edit : nullptr;
}

template <>
void ENTRYWINDOW<cEdItem>::Sync(const cEdItem& entry, int32_t nPage)
{
    if (cItemDataWnd* lpWnd = g_StageEditState.m_lpItemDataWnd) lpWnd->SyncEntry(entry, nPage);
}

void OpenItemDataWnd(cWnd* lpOwner, cWndList* lpWndList, int32_t nMode, int32_t nIndex)
{
    OpenEntryDataWnd<cEdItem>(lpOwner, lpWndList, nMode, nIndex,
                              EntryWindowSlot(nMode, PALETTE_ITEM, &cPaletteWnd::m_lpItemDataWnd));
}
