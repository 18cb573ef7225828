// The bookkeeping of the run-time surface containers, shared by the screen layer and the null
// backend: each surface has its descriptor row at the same position.
#include "game/media/surface_ops.h"

#include <iterator>

BMPLOADDATA DDBlankRow(int bColorKey, int nMemType)
{
    BMPLOADDATA row = {};
    row.bColorKey = bColorKey;
    row.nMemType = nMemType;
    return row;
}

int DDRemoveSurface(cList<DDSURFACEDATA>& lSurfaces, cList<BMPLOADDATA>& lRows, DDSURFACEDATA* lpSD)
{
    int nPos = 0;
    auto it = lSurfaces.begin();
    for (; it != lSurfaces.end(); ++it, ++nPos)
        if (&*it == lpSD) break;
    if (it == lSurfaces.end()) return 0;
    DDReleaseSurface(&*it);
    lSurfaces.erase(it);
    if (nPos < lRows.Count()) {
        auto row = lRows.begin();
        std::advance(row, nPos);
        lRows.erase(row);
    }
    return 1;
}
