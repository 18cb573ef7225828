#include "editor/entries/item_page1.h"

#include "base/ui/prop_sheet.h"
#include "editor/shell/chip_draw.h"
#include "editor/shell/stage_editor_services.h"
#include "model/editor/edit_config.h"

cItemDataPage1::cItemDataPage1(cWndList* lpWndList) : cLookPage<cEdItem>(IDD_ITEM_PAGE1, lpWndList)
{
    SetEntry(m_Edit.Edited());
}

void cItemDataPage1::BindOwn()
{
    cEdItem& e = m_Entry;
    m_vVal16.resize(5);
    m_vVal16[3].m_Data.Set(IDC_ITEM_OFFSET_X, &e.m_nOffsetX, int16_t(-640), int16_t(640), IDC_ITEM_OFFSET_X_SPIN, int16_t(1));
    m_vVal16[4].m_Data.Set(IDC_ITEM_OFFSET_Y, &e.m_nOffsetY, int16_t(-640), int16_t(640), IDC_ITEM_OFFSET_Y_SPIN, int16_t(1));
    m_vVal8.resize(1);
    m_vVal8[0].m_Data.Set(IDC_ITEM_Z, &e.m_nZ, int8_t(0), int8_t(7), IDC_ITEM_Z_SPIN, int8_t(1));
}

bool cItemDataPage1::GraphicRangesApply() const
{
    // Check box 1028 is the graphic's row.
    return IsDlgButtonChecked(m_hWnd, ItemPage1Rows[4].nCheckId) != BST_CHECKED;
}

void cItemDataPage1::DrawPreviewChip(cViewCanvas& canvas)
{
    cEdItem shown;
    ShownLook(shown);
    DrawItemChip(canvas, 0, 0, shown, false);
}

void cItemDataPage1::RememberPage()
{
    if (m_lpSheet) g_EditConfig.m_nItemPage = m_lpSheet->GetCurSel();
}

void cItemDataPage1::OnWindowClosed()
{
    if (cStageEditorServices* lpEditor = StageEditorServices()) lpEditor->OnItemDataEdited();
}
