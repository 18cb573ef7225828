// The scene that the stage view's timings draw, on the memory canvas (bench_stage_view) and
// through the Editor's GDI canvas (bench_stage_view_gdi): sheets of the Editor's sizes, a stage
// with every cell of its three layers occupied and a mark shown, and the rectangle pen dragged
// over the whole view with a 2 x 2 brush of marked blocks.
#pragma once
#include "editor/shell/stage_view.h"
#include "model/editor/stage_edit_state.h"
#include "model/stage/stage.h"

#include <cstdint>
#include <memory>

// The sheets the view draws from and their sizes.
struct VIEWSCENESHEET {
    int32_t nSheet, nWidth, nHeight;
};
extern const VIEWSCENESHEET kViewSceneSheets[];
extern const int32_t kViewSceneSheetCount;
// The colour index of a sheet pixel: a quarter of the pixels transparent (index 0).
uint8_t ViewScenePixel(int32_t x, int32_t y);

// A stage of the size with every cell occupied, its scroll limits on.
std::unique_ptr<cEdStage> FullViewStage(int32_t nWidth, int32_t nHeight);
// An open stage with the rectangle pen dragged from the middle of the stage over the whole
// 640 x 480 view; the view scrolled there.
void DragOverView(const cEdStage& stage, cStageEditState& state, STAGEVIEW& view);
