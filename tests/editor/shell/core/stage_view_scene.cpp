/*
 * Builds a repeatable drawing load in which the contents follow from coordinates alone, so equal
 * sizes give equal scenes. FullViewStage fills the stage first, then DragOverView reads that
 * stage's size to place the scroll, the drag and the cursor. Both write their cells through
 * OccupyCell, so the brush preview carries marks just as the stage does.
 */
#include "tests/editor/shell/core/stage_view_scene.h"

#include "editor/shell/chip_sheets.h"

#include <algorithm>

const VIEWSCENESHEET kViewSceneSheets[] = {
    {CHIP_BLOCK, 256, 480},     {CHIP_CHARA, 640, 480},     {CHIP_CHARA + 1, 640, 480},  {CHIP_CHARA + 2, 640, 480},
    {CHIP_CHARA + 3, 640, 480}, {CHIP_CHARA + 4, 640, 480}, {CHIP_CHARA + 5, 640, 480},  {CHIP_CHARA + 6, 640, 480},
    {CHIP_CHARA + 7, 640, 480}, {CHIP_CHARA + 8, 640, 480}, {CHIP_CHARA + 9, 640, 480},  {CHIP_CHARA + 10, 640, 480},
    {CHIP_CHARA + 11, 640, 480}, {CHIP_CHARA + 12, 640, 480}, {CHIP_CHARA + 13, 640, 480}, {CHIP_CHARA + 14, 640, 480},
    {CHIP_CHARA + 15, 640, 480}, {CHIP_ITEM, 512, 480},     {CHIP_ITEM_MINI, 256, 240}, {CHIP_SHOT, 128, 480},
    {CHIP_MARK, 256, 480},
};
const int32_t kViewSceneSheetCount = static_cast<int32_t>(sizeof kViewSceneSheets / sizeof kViewSceneSheets[0]);

// The test is zero where x + y is a multiple of 4, giving diagonal transparent lines; other pixels
// get 1 to 200, which fits the byte and never hits index 0.
uint8_t ViewScenePixel(int32_t x, int32_t y)
{
    return static_cast<uint8_t>((x * 7 + y * 3) % 4 == 0 ? 0 : 1 + (x ^ y) % 200);
}

namespace {

template <class T>
void OccupyCell(T& entry, int32_t nKind, int32_t n)
{
    entry.m_nGraphicKind = static_cast<int8_t>(nKind);
    // The added 1 keeps the graphic in 1 to 110, since 0 means an empty cell.
    entry.m_nGraphic = static_cast<int16_t>(1 + n % 110);
    entry.m_nMarkShow = 1;
    entry.m_nMark = static_cast<int16_t>(n % 100);
}

}  // namespace

std::unique_ptr<cEdStage> FullViewStage(int32_t nWidth, int32_t nHeight)
{
    std::unique_ptr<cEdStage> stage(new cEdStage);
    stage->SetDefault();
    stage->SetSize(nWidth, nHeight, 0, 0);
    stage->m_bLimitLeft = stage->m_bLimitRight = stage->m_bLimitTop = stage->m_bLimitBottom = 1;
    for (int32_t y = 0; y < nHeight; y++)
        for (int32_t x = 0; x < nWidth; x++) {
            const int32_t n = stage->CellIndex(x, y);
            OccupyCell(stage->m_vBlock[n], 0, x + y);
            OccupyCell(stage->m_vChara[n], 1, x * 3 + y);
            stage->m_vChara[n].m_bFaceRight = static_cast<int8_t>(x % 2);
            OccupyCell(stage->m_vItem[n], 2, x + y * 5);
        }
    return stage;
}

void DragOverView(const cEdStage& stage, cStageEditState& state, STAGEVIEW& view)
{
    const int32_t nWidth = stage.m_nWidth, nHeight = stage.m_nHeight;
    state.Reset();
    state.m_bStageOpen = 1;
    state.m_nBrushWidth = state.m_nBrushHeight = 2;
    // Four cells match the 2 x 2 brush size set above; they get graphics 8 to 11.
    state.m_vBrushBlock.assign(4, cEdBlock());
    for (int32_t n = 0; n < 4; n++) OccupyCell(state.m_vBrushBlock[n], 0, 7 + n);
    state.m_nPenMode = PEN_RECT;
    state.m_bDragging = 1;
    const int32_t nScrollX = nWidth > 20 ? nWidth / 2 : 0, nScrollY = nHeight > 15 ? nHeight / 2 : 0;
    state.m_nRectX = nScrollX;
    state.m_nRectY = nScrollY;
    // For a 512-wide stage the scroll is 256 and the cursor 276, one column past the 20 visible; a
    // 20-wide stage clamps it to 19, its last column.
    state.m_nCursorX = std::min(nWidth - 1, nScrollX + 20);
    state.m_nCursorY = std::min(nHeight - 1, nScrollY + 15);
    view = STAGEVIEW{640, 480, nScrollX, nScrollY};
}
