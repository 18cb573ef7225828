// The blits into the back buffer that the null backend recorded, as plain records that compare
// and print in test failures (the drawing tests of objects that draw one picture each).
#pragma once
#include "game/media/null/null_media.h"
#include "game/media/surface_ops.h"
#include "game/play/std_bitmaps.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

// Standard surface n, as a recorded blit names its source.
inline DDSURFACEDATA* Std(int32_t n) { return &g_StdSurfaces[n]; }

struct BLIT {
    std::string function;
    int32_t x, y, w, h;
    const DDSURFACEDATA* lpSrc;
    int32_t sx, sy, sw, sh, nFlags;
    bool operator==(const BLIT& o) const
    {
        return function == o.function && x == o.x && y == o.y && w == o.w && h == o.h && lpSrc == o.lpSrc &&
               sx == o.sx && sy == o.sy && sw == o.sw && sh == o.sh && nFlags == o.nFlags;
    }
};

inline void PrintTo(const BLIT& b, std::ostream* os)
{
    *os << b.function << " (" << b.x << ", " << b.y << ", " << b.w << " x " << b.h << ") from " << b.lpSrc << " ("
        << b.sx << ", " << b.sy << ", " << b.sw << " x " << b.sh << ") flags " << b.nFlags;
}

// The recorded calls since the last clear, each of which must have drawn into the back buffer.
inline std::vector<BLIT> BackBufferBlits()
{
    std::vector<BLIT> v;
    for (const DDNULLCALL& c : DDNullCalls()) {
        EXPECT_EQ(c.lpDest, &BackBuffer) << c.function;
        v.push_back({c.function, c.x, c.y, c.w, c.h, c.lpSrc, c.sx, c.sy, c.sw, c.sh, c.nFlags});
    }
    return v;
}
