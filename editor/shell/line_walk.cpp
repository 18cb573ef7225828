/*
 * Walks a line cell by cell, handing each one to a callback.
 */
#include "editor/shell/line_walk.h"

#include "base/history.h"

int32_t WalkLineCells(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t nMaxCells,
                      const std::function<void(int32_t, int32_t, int32_t)>& visit)
{
    double x = x0 + 0.5, y = y0 + 0.5;
    bool bArrived = x0 == x1 && y0 == y1;  // a line of one cell
    int32_t nStep = 0;
    while (nStep < nMaxCells) {
        visit(static_cast<int32_t>(x), static_cast<int32_t>(y), nStep);
        nStep++;
        // Arrival is tested after the visit, so the end cell is still visited; a one-cell line
        // returns 1.
        if (bArrived) break;
        bArrived = MoveToward(x, y, x1, y1, 1.0);
    }
    return nStep;
}
