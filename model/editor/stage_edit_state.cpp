/*
 * Holds the one global editing state and brings it back to the state of no open stage. The
 * constructor fills the per-layer pen records itself, because Reset leaves them alone, and then
 * hands over to Reset.
 */
#include "model/editor/stage_edit_state.h"

cStageEditState g_StageEditState;

cStageEditState::cStageEditState()
{
    for (LayerPenRecord& pen : m_LayerPen) pen = LayerPenRecord{0, 0, 1, 1};
    Reset();
}

cStageEditState::~cStageEditState() = default;

void cStageEditState::Reset()
{
    m_bStageOpen = 0;
    m_bStageModified = 0;
    m_bPaletteModified = 0;
    m_bWorldMapModified = 0;
    m_nLayer = 0;
    m_nPrevLayer = 0;
    m_nPen = 0;
    m_nPenMode = 0;
    m_nRightClickMode = 0;

    m_nEditBlock = 0;
    m_nEditChara = 0;
    m_nEditItem = 0;
    m_lpBlockDataWnd = nullptr;
    m_lpCharaDataWnd = nullptr;
    m_lpItemDataWnd = nullptr;
    m_lpEditBlock = nullptr;
    m_lpEditChara = nullptr;
    m_lpEditItem = nullptr;

    m_nSelSource = 0;
    m_nSelIndex = 0;
    m_nEntryEditMode = 0;

    m_nRangeStartX = -1;
    m_nRangeStartY = -1;
    m_bDragging = 0;
    m_bLeftStroke = 0;
    m_nBrushWidth = 1;
    m_nBrushHeight = 1;

    m_spClipBlock.reset();
    m_spClipChara.reset();
    m_spClipItem.reset();
    m_bClipValid = 0;
    m_nClipIndex = 0;
    m_nClipSource = 0;
    m_bClipCut = 0;

    // One default entry per kind keeps each list as long as the 1 x 1 brush size set above.
    m_vBrushBlock.assign(1, cEdBlock());
    m_vBrushChara.assign(1, cEdChara());
    m_vBrushItem.assign(1, cEdItem());

    m_strStagePath.clear();
}

void cStageEditState::MarkCommonPaletteChanged()
{
    m_bPaletteModified = 1;
    // With no stage open only the palette flag rises, so m_bStageModified does not report a change
    // to a stage that is not there.
    if (m_bStageOpen) m_bStageModified = 1;
}
