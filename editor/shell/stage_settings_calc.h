// The figures of the stage settings' basic page without its window: the cells hidden beyond each
// scroll limit, the memory estimate of a new stage size with the undo steps it leaves room for,
// and the size change that the page's apply makes.
#pragma once
#include <cstdint>
#include <string>

class cEdStage;
class cEdStageBack;

// The cells hidden beyond the left, right, top and bottom scroll limits of a stage of that width
// and height (limits past the stage count as far as they can go).
struct HIDDENWIDTHS {
    int32_t nLeft, nRight, nTop, nBottom;
};
HIDDENWIDTHS CalcHiddenWidths(int32_t nWidth, int32_t nHeight, int32_t nLimitLeft, int32_t nLimitRight,
                              int32_t nLimitTop, int32_t nLimitBottom);

// The memory figures of a new size: what the stage at that size will take, the free memory with
// the current size's snapshot, and the undo steps that fit. It takes the most of the old and the
// new layers side by side (while the size change copies the cells) and of the new layers with
// their undo storage full, an undo and a redo slot for each step kept (the undo count, or the
// steps that fit when fewer do; the slots fill as steps are recorded), counted in the bytes the
// layers take (LayerSetBytes). The steps
// that fit are those of the undo rule's snapshots (UndoSnapshotSize) beyond two of the new size.
// A new size with a side of 0 or less (while the author types) needs nothing and names no step
// count.
struct MEMORYESTIMATE {
    uint64_t nConsumption;  // bytes
    uint64_t nLimit;        // bytes: the free memory and the current size's snapshot
    int64_t nPossible;      // undo steps that fit; -1 without a usable size
    std::string strFigures;  // "%9d KB\r\n%9d KB\r\n"
    std::string strNote;     // "※元に戻せる回数 %d → %d" when fewer steps fit than the setting, else empty
};
MEMORYESTIMATE CalcMemoryEstimate(int32_t nNewWidth, int32_t nNewHeight, int32_t nWidth, int32_t nHeight,
                                  uint64_t nFree, int32_t nUndoLimit);

// What the apply may do with the size.
enum {
    STAGESIZE_UNCHANGED = 0,  // the stage has that size already
    STAGESIZE_CHANGE = 1,     // the size may be set
    STAGESIZE_NO_MEMORY = 2,  // growing would leave no room for two undo snapshots: size kept
};
// The apply's size check: the working size is raised to at least 20 x 15 (written back); growing
// (wider or taller) needs two undo snapshots of the new size in free memory.
int CheckStageSize(const cEdStage& stage, int32_t& nWidth, int32_t& nHeight, uint64_t nFree);

// The background list's row of a layer: "○" shown from the start, else "‐"; then " 色番号%d" with
// the colour number of a plain colour layer, else " %s" with its bitmap file.
void StageBackRowText(std::string& strText, int32_t nIndex, const cEdStageBack& back);
