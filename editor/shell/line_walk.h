// The cells of the line pen: a point from the middle of the start cell heads for the end cell in
// steps of one cell along the longer axis; the cell under the point is visited after each step,
// the start cell first and the end cell last, at most nMaxCells cells. The line pen and its
// preview in the stage view walk the same cells and take brush column (step mod brush width).
#pragma once
#include <cstdint>
#include <functional>

// Calls visit (cell x, cell y, step from 0) for each cell; returns the number of cells visited.
// Cells are not limited to a stage: the caller skips those outside it.
int32_t WalkLineCells(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t nMaxCells,
                      const std::function<void(int32_t, int32_t, int32_t)>& visit);
