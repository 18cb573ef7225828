#include "game/media/draw/blit_clip.h"

namespace {
// Sizes and positions come from project data: every sum is taken in 64 bits.
void Store(DDBLTRECTS* lpOut, int64_t x, int64_t y, int64_t w, int64_t h, int64_t sl, int64_t st, int64_t sr,
           int64_t sb)
{
    *lpOut = {static_cast<int>(x),  static_cast<int>(y),  static_cast<int>(w),  static_cast<int>(h),
              static_cast<int>(sl), static_cast<int>(st), static_cast<int>(sr), static_cast<int>(sb)};
}
}  // namespace

bool DDClipBltFast(int dstW, int dstH, int x, int y, int w, int h, int srcW, int srcH, int sx, int sy,
                   DDBLTRECTS* lpOut)
{
    int64_t l = sx, t = sy, r = int64_t{sx} + w, b = int64_t{sy} + h;
    int64_t dx = x, dy = y;
    if (l < 0) l = 0;
    if (t < 0) t = 0;
    if (r > srcW) r = srcW;
    if (b > srcH) b = srcH;
    // A left or top overhang moves the source edge in; whatever still passes the far edge is cut
    // there too (a copy wider than the destination on both sides keeps its middle).
    if (dx < 0) {
        l -= dx;
        dx = 0;
    }
    if (dx + (r - l) > dstW) r = dstW - dx + l;
    if (dy < 0) {
        t -= dy;
        dy = 0;
    }
    if (dy + (b - t) > dstH) b = dstH - dy + t;
    if (r <= l || b <= t) return false;
    Store(lpOut, dx, dy, r - l, b - t, l, t, r, b);
    return true;
}

bool DDClipBlt(int dstW, int dstH, int x, int y, int w, int h, int srcW, int srcH, int sx, int sy, int sw, int sh,
               DDBLTRECTS* lpOut)
{
    if (w <= 0 || h <= 0) return false;
    const double hs = static_cast<double>(sw) / w;
    const double vs = static_cast<double>(sh) / h;
    int64_t dl = x, dt = y, dr = int64_t{x} + w, db = int64_t{y} + h;
    int64_t sl = sx, st = sy, sr = int64_t{sx} + sw, sb = int64_t{sy} + sh;
    if (sl < 0) sl = 0;
    if (st < 0) st = 0;
    if (sr > srcW) sr = srcW;
    if (sb > srcH) sb = srcH;
    if (dl < 0) {
        sl += static_cast<int64_t>(static_cast<double>(-dl) * hs);
        dl = 0;
    }
    if (dr > dstW) {
        sr -= static_cast<int64_t>(static_cast<double>(dr - dstW) * hs);
        dr = dstW;
    }
    if (dt < 0) {
        st += static_cast<int64_t>(static_cast<double>(-dt) * vs);
        dt = 0;
    }
    if (db > dstH) {
        sb -= static_cast<int64_t>(static_cast<double>(db - dstH) * vs);
        db = dstH;
    }
    if (dr <= dl || db <= dt || sr <= sl || sb <= st) return false;
    // The moved source edges may have left the source surface (a scale above 1 with a large
    // overhang): keep them inside it.
    if (sl < 0 || st < 0 || sr > srcW || sb > srcH) return false;
    Store(lpOut, dl, dt, dr - dl, db - dt, sl, st, sr, sb);
    return true;
}

bool DDClipFill(int dstW, int dstH, int x, int y, int w, int h, DDBLTRECTS* lpOut)
{
    int64_t l = x, t = y, r = int64_t{x} + w, b = int64_t{y} + h;
    if (l < 0) l = 0;
    if (t < 0) t = 0;
    if (r > dstW) r = dstW;
    if (b > dstH) b = dstH;
    if (r <= l || b <= t) return false;
    Store(lpOut, l, t, r - l, b - t, 0, 0, 0, 0);
    return true;
}
