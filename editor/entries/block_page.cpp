/*
 * Binds the block's own controls to the page's working entry and keeps dependent ones in step: the
 * action decides the range and enabling of X, the item source decides the rows of the item combo.
 * SetEntry prepares the item names before the base page takes the entry. OnOwnCommand runs the
 * matching handler when the user changes a combo, and RunOwnHandlers runs both.
 */
#include "editor/entries/block_page.h"

#include "base/ui/prop_sheet.h"
#include "editor/shell/chip_draw.h"
#include "editor/shell/stage_editor_services.h"
#include "model/editor/edit_config.h"
#include "model/editor/stage_edit_state.h"

cBlockDataPage::cBlockDataPage(cWndList* lpWndList) : cLookPage<cEdBlock>(IDD_BLOCK_PAGE, lpWndList)
{
    // Called in this constructor's body, because a virtual call from the base constructor would
    // not reach this class's override.
    SetEntry(m_Edit.Edited());
}

void cBlockDataPage::SetEntry(const cEdBlock* lpEntry)
{
    if (!lpEntry) return;
    const int32_t nMode = g_StageEditState.m_nOpenFrom;
    m_ItemSource.Remember(ItemSourceOffered(nMode, lpEntry->m_nItemSrc), lpEntry->m_nItemSrc, lpEntry->m_nItem);
    // The names are made before the base's SetEntry, since the item combo is bound to this vector
    // by address.
    MakeParentNames<cEdItem>(m_vItemNames, lpEntry->m_nItemSrc, g_EdStage);
    cLookPage<cEdBlock>::SetEntry(lpEntry);
}

void cBlockDataPage::BindOwn()
{
    cEdBlock& e = m_Entry;
    // The sizes count the slots before the ones set here: check 0, 8-bit combos 0 to 4 and 16-bit
    // combo 0 are left alone. The handlers rely on these positions, as with m_vCombo16[1] for the
    // item.
    m_vCheck.resize(3);
    m_vCheck[1].m_Data.Set(IDC_BLOCK_FRONT, &e.m_bFront);
    m_vCheck[2].m_Data.Set(IDC_BLOCK_NO_SUMMON, &e.m_bNoSummon);
    m_vCombo8.resize(9);
    m_vCombo8[5].m_Data.Set(IDC_BLOCK_TYPE, &e.m_nBlockType, BlockTypeNames, 0);
    m_vCombo8[6].m_Data.Set(IDC_BLOCK_IGNORE_FORCE, &e.m_nIgnoreForce, IgnoreForceNames, -1);
    m_vCombo8[7].m_Data.Set(IDC_BLOCK_ACTION, &e.m_nAction, BlockActionNames, 0);
    m_vCombo8[8].m_Data.Set(IDC_BLOCK_ITEM_SOURCE, &e.m_nItemSrc, ItemSourceNames(g_StageEditState.m_nOpenFrom), 0);
    m_vCombo16.resize(2);
    m_vCombo16[1].m_Data.Set(IDC_BLOCK_ITEM, &e.m_nItem, &m_vItemNames, 1);
    m_vVal32.resize(1);
    m_vVal32[0].m_Data.Set(IDC_BLOCK_ACTION_X, &e.m_nActionX, -999, 999, IDC_BLOCK_ACTION_X_SPIN, 1);
}

void cBlockDataPage::OnActionChanged()
{
    const int32_t nAction = ComboValue(IDC_BLOCK_ACTION);
    const BLOCKACTIONRULE rule = BlockActionRule(nAction);
    cCtrlEditVal<int32_t>& x = m_vVal32[0].m_Ctrl;
    // A disabled action combo closes its row, so X stays disabled even when the action's rule
    // would open it.
    const bool bRowOpen = IsWindowEnabled(GetDlgItem(m_hWnd, IDC_BLOCK_ACTION)) != FALSE;
    x.SetRange(rule.nMin, rule.nMax);
    // The value depends on both the old and the new action, so m_nPrevAction is updated last; the
    // range is set first, so that the value meets the new limits.
    x.SetVal(BlockActionX(m_nPrevAction, nAction, x.TextToVal()));
    x.Enable(bRowOpen && rule.bEnabled ? 1 : 0);
    m_nPrevAction = nAction;
}

void cBlockDataPage::OnItemSourceChanged()
{
    const int32_t nSource = ComboValue(IDC_BLOCK_ITEM_SOURCE);
    const bool bRowOpen = IsWindowEnabled(GetDlgItem(m_hWnd, IDC_BLOCK_ITEM_SOURCE)) != FALSE;
    if (MakeParentNames<cEdItem>(m_vItemNames, nSource, g_EdStage)) m_vCombo16[1].m_Ctrl.SetStrings(m_vItemNames);
    EnableCtrl(m_vCombo16, IDC_BLOCK_ITEM, bRowOpen && nSource != 0 ? 1 : 0);
}

void cBlockDataPage::RunOwnHandlers()
{
    OnActionChanged();
    OnItemSourceChanged();
}

bool cBlockDataPage::OnOwnCommand(uint16_t nId, uint16_t nCode)
{
    if (nCode != CBN_SELCHANGE || !IsWindowEnabled(GetDlgItem(m_hWnd, nId))) return false;
    if (nId == IDC_BLOCK_ACTION) {
        OnActionChanged();
        return true;
    }
    if (nId == IDC_BLOCK_ITEM_SOURCE) {
        m_ItemSource.bPicked = true;
        OnItemSourceChanged();
        return true;
    }
    if (nId == IDC_BLOCK_ITEM) {
        m_ItemSource.bPicked = true;
        return true;
    }
    return false;
}

void cBlockDataPage::KeepOwnChoices() { m_ItemSource.Keep(m_Entry.m_nItemSrc, m_Entry.m_nItem); }

void cBlockDataPage::OnStepped()
{
    // Reset before the base's step, so that the next OnActionChanged passes -1 and not the action
    // of the entry just left.
    m_nPrevAction = -1;
    cLookPage<cEdBlock>::OnStepped();
}

void cBlockDataPage::DrawPreviewChip(cViewCanvas& canvas)
{
    // ShownLook gets a copy, so the preview leaves m_Entry as it is.
    cEdBlock shown = m_Entry;
    ShownLook(shown);
    DrawBlockChip(canvas, 0, 0, shown, false);
}

void cBlockDataPage::RememberPage()
{
    if (m_lpSheet) g_EditConfig.m_nBlockPage = m_lpSheet->GetCurSel();
}

void cBlockDataPage::OnWindowClosed()
{
    if (cStageEditorServices* lpEditor = StageEditorServices()) lpEditor->OnBlockDataEdited();
}
