/*
 * Builds the property sheet that edits one character and owns its four pages. The constructor
 * publishes the window in the shared edit state, CreatePages makes the pages and the sheet, and
 * the destructor takes both down again. Page 1 holds the edit that the other pages reach through
 * Edit, so it is made first. SyncEntry carries a change made on one page into the other three.
 */
#include "editor/entries/chara_data_wnd.h"

#include "base/helpers.h"
#include "base/log/msgbox.h"
#include "base/ui/wnd_list.h"
#include "editor/entries/entry_edit.h"
#include "editor/entries/chara_page1.h"
#include "editor/entries/chara_pages.h"
#include "editor/entries/entry_data_wnd.h"
#include "editor/entries/flow_page.h"
#include "editor/shell/palette_ids.h"
#include "editor/shell/palette_select.h"
#include "editor/shell/palette_wnd.h"
#include "model/editor/edit_config.h"
#include "model/editor/stage_edit_state.h"

#include <new>


cCharaDataWnd::cCharaDataWnd(int32_t nMode, cWnd* lpOwner, cWndList* lpWndList, cCharaDataWnd** lplpSlot)
    : cPropSheet(nMode, lpOwner, lpWndList)
{
    m_lpRegistryKey = this;
    if (lpWndList && lplpSlot) lpWndList->AddSheet(this, lplpSlot);
    g_StageEditState.m_lpCharaDataWnd = this;
    // The three data windows share one edit state, and only the newest of them is the current one.
    g_StageEditState.m_lpBlockDataWnd = nullptr;
    g_StageEditState.m_lpItemDataWnd = nullptr;
}

cCharaDataWnd::~cCharaDataWnd()
{
    // The sheet goes before the pages, because page 1 still answers WM_DESTROY by saving its
    // condition clipboard.
    Destroy();
    delete m_lpPage1;
    delete m_lpPage2;
    delete m_lpPage3;
    delete m_lpFlowPage;
    // Cleared only while this window is still the current one; a newer window may have put itself
    // there. m_lpEditChara goes too, since in the palette modes it points into the palette copy
    // deleted with page 1.
    if (g_StageEditState.m_lpCharaDataWnd == this) {
        g_StageEditState.m_lpCharaDataWnd = nullptr;
        g_StageEditState.m_lpEditChara = nullptr;
    }
}

bool cCharaDataWnd::CreatePages()
{
    // In page order: the later pages find page 1's palette copy through this window.
    m_lpPage1 = new (std::nothrow) cCharaDataPage1(m_lpWndList);
    // A page is made only when the one before it exists, so testing the last pointer covers all
    // four. After a failure the destructor deletes the pages already made.
    if (m_lpPage1) m_lpPage2 = new (std::nothrow) cCharaDataPage2(m_lpWndList);
    if (m_lpPage2) m_lpPage3 = new (std::nothrow) cCharaDataPage3(m_lpWndList);
    if (m_lpPage3) m_lpFlowPage = new (std::nothrow) cFlowPage(m_lpWndList);
    if (!m_lpFlowPage) {
        OutOfMemory();
        return false;
    }
    m_vPages.push_back(m_lpPage1);
    m_vPages.push_back(m_lpPage2);
    m_vPages.push_back(m_lpPage3);
    m_vPages.push_back(m_lpFlowPage);
    Create();
    if (!m_hSheetWnd) return false;
    SetWindowTextA(m_hSheetWnd, "キャラデータ");
    const int32_t nPage = g_EditConfig.m_nCharaPage;
    // A remembered page outside 0 to 3 falls back to the first, so 4 or -1 selects 0.
    SetCurSel(nPage >= 0 && nPage < CHARA_PAGE_COUNT ? nPage : 0);
    return true;
}

cCharaPage* cCharaDataWnd::Page(int32_t nPage)
{
    switch (nPage) {
    case CHARA_PAGE_1: return m_lpPage1;
    case CHARA_PAGE_2: return m_lpPage2;
    case CHARA_PAGE_3: return m_lpPage3;
    case CHARA_PAGE_FLOWS: return m_lpFlowPage;
    default: return nullptr;
    }
}

void cCharaDataWnd::SyncEntry(const cEdChara& entry, int32_t nPage)
{
    // With nPage 1 the entry goes to pages 0, 2 and 3; a page not made yet is skipped.
    for (int32_t n = 0; n < CHARA_PAGE_COUNT; n++)
        if (n != nPage)
            if (cCharaPage* lpPage = Page(n)) lpPage->SetEntry(&entry);
}

cCharaEntryEdit* cCharaDataWnd::Edit() { return m_lpPage1 ? &m_lpPage1->m_Edit : nullptr; }

cCharaDataWnd** CharaWindowSlot(int32_t nMode)
{
    return EntryWindowSlot(nMode, PALETTE_CHARA, &cPaletteWnd::m_lpCharaDataWnd);
}

void OpenCharaDataWnd(cWnd* lpOwner, cWndList* lpWndList, int32_t nMode, int32_t nIndex)
{
    OpenEntryDataWnd<cEdChara>(lpOwner, lpWndList, nMode, nIndex, CharaWindowSlot(nMode));
}
