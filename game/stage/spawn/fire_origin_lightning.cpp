// The lightning formation's placement: the row comes in from the edge of the view toward the
// centre of the owner's target (on a diagonal, from where the 45-degree line through that centre
// leaves the view), in columns across the direction. The view is 640 x 480 dots.
#include "game/stage/spawn/fire_origin.h"

#include "game/stage/object/angles.h"
#include "game/stage/spawn/fire_origin_terms.h"

// The first switch sets the base, steps and velocity, the second spreads diagonal columns, and the
// clone's offsets come last. A missing target returns before any of this, offsets included.
void PlaceLightning(SPAWNPARAMS& spawn, const cEdShot& params, cCharaBase& owner)
{
    const cCharaBase* lpTarget = owner.m_lpTarget;
    if (!lpTarget) return;
    const ORIGINTERMS o(spawn, params, owner);
    const double SX = o.SX;
    const double SY = o.SY;
    const double s = o.s;
    const double K = g_dK;
    const int32_t w = o.w;
    const int32_t h = o.h;
    const int32_t tL = lpTarget->m_nScreenLeft;
    const int32_t tT = lpTarget->m_nScreenTop;
    const int32_t tW = lpTarget->m_nDrawWidth;
    const int32_t tH = lpTarget->m_nDrawHeight;
    const int32_t Ci = params.m_nPatternParam[2] * 16;
    const int32_t m = params.m_nPatternParam[1];
    // Worked in 64 bits: damaged counts and intervals must not wrap.
    int64_t nSpread = static_cast<int64_t>((m - 1) >> 1) * Ci;
    // With an even count the middle falls between two columns, so half a column gap is added. For
    // m = 4 and a gap of 16: 16 + 8 = 24, half of the 48 dots from the first column to the last.
    if (m % 2 == 0) nSpread += params.m_nPatternParam[2] * 8;
    const int32_t E = ClampToInt32(nSpread);
    const int32_t F = E;
    const bool bColumns = m >= 2;

    switch (o.d) {
    case SPAWN_DIR_LEFT:
    case SPAWN_DIR_RIGHT: {
        const bool bLeft = o.d == SPAWN_DIR_LEFT;
        // Objects flying left start with their right edge on the view's right edge; those flying
        // right start at its left edge.
        spawn.nBaseX = bLeft ? TruncToInt32(SX + STAGE_VIEW_WIDTH - w) : o.tSX;
        spawn.nBaseY = o.tSY + (tH >> 1) + tT - o.hh;
        // The step has the sign of the velocity, so each further object lies one width farther
        // along the flight.
        spawn.nStepX = bLeft ? -w : w;
        spawn.nStepY = 0;
        spawn.dVx = bLeft ? -s : s;
        spawn.dVy = 0;
        // With a single column the column steps keep the values the record came with.
        if (bColumns) {
            spawn.nColumnStepX = 0;
            spawn.nColumnStepY = Ci;
            spawn.nBaseY -= E;
        }
        break;
    }
    case SPAWN_DIR_UP:
    case SPAWN_DIR_DOWN: {
        const bool bUp = o.d == SPAWN_DIR_UP;
        spawn.nBaseX = o.tSX + (tW >> 1) + tL - o.hw;
        spawn.nBaseY = bUp ? TruncToInt32(SY + STAGE_VIEW_HEIGHT - h) : o.tSY;
        spawn.nStepX = 0;
        spawn.nStepY = bUp ? -h : h;
        spawn.dVx = 0;
        spawn.dVy = bUp ? -s : s;
        if (bColumns) {
            spawn.nColumnStepX = Ci;
            spawn.nColumnStepY = 0;
            spawn.nBaseX -= E;
        }
        break;
    }
    case SPAWN_DIR_UP_LEFT: {
        // G and H are the distances from the target's centre to the right and bottom edges of the
        // view; the 45-degree line leaves through the nearer one. A centre at (500, 200) has G =
        // 140 and H = 280, so the line meets the right edge at height 340.
        const int32_t G = STAGE_VIEW_WIDTH - tL - (tW >> 1);
        const int32_t H = STAGE_VIEW_HEIGHT - (tH >> 1) - tT;
        // Equal distances mean the view's corner, where both branches give the same base.
        if (G < H) {
            spawn.nBaseX = TruncToInt32(SX + STAGE_VIEW_WIDTH - w);
            spawn.nBaseY = TruncToInt32(SY + tT + (tH >> 1) + G - h);
        } else {
            spawn.nBaseX = TruncToInt32(SX + tL + (tW >> 1) + H - w);
            spawn.nBaseY = TruncToInt32(SY + STAGE_VIEW_HEIGHT - h);
        }
        // Truncation goes toward zero, so opposite directions get steps of equal size: a width of
        // 16 gives 11 or -11.
        spawn.nStepX = TruncToInt32(-w * K);
        spawn.nStepY = TruncToInt32(-h * K);
        spawn.dVx = -s * K;
        spawn.dVy = -s * K;
        break;
    }
    case SPAWN_DIR_DOWN_LEFT: {
        const int32_t G = STAGE_VIEW_WIDTH - tL - (tW >> 1);
        const int32_t H = (tH >> 1) + tT;
        if (G < H) {
            spawn.nBaseX = TruncToInt32(SX + STAGE_VIEW_WIDTH - w);
            // The line comes from above here, so the object's top edge lies on the crossing point
            // and no height is taken off.
            spawn.nBaseY = TruncToInt32(SY + tT + (tH >> 1) - G);
        } else {
            spawn.nBaseX = TruncToInt32(SX + tL + (tW >> 1) + H - w);
            spawn.nBaseY = o.tSY;
        }
        spawn.nStepX = TruncToInt32(-w * K);
        spawn.nStepY = TruncToInt32(h * K);
        spawn.dVx = -s * K;
        spawn.dVy = s * K;
        break;
    }
    case SPAWN_DIR_UP_RIGHT: {
        // The shot comes from the lower left, so G is now the distance to the left edge. In the
        // other branch the crossing lies H dots left of the centre, at G - H.
        const int32_t G = tL + (tW >> 1);
        const int32_t H = STAGE_VIEW_HEIGHT - (tH >> 1) - tT;
        if (G < H) {
            spawn.nBaseX = o.tSX;
            spawn.nBaseY = TruncToInt32(SY + tT + (tH >> 1) + G - h);
        } else {
            spawn.nBaseX = TruncToInt32(SX + G - H);
            spawn.nBaseY = TruncToInt32(SY + STAGE_VIEW_HEIGHT - h);
        }
        spawn.nStepX = TruncToInt32(w * K);
        spawn.nStepY = TruncToInt32(-h * K);
        spawn.dVx = s * K;
        spawn.dVy = -s * K;
        break;
    }
    // From the upper left, a centre at (100, 300) has G = 100 below H = 300, so the base is the
    // left edge at height 200, before scroll, columns and offsets.
    case SPAWN_DIR_DOWN_RIGHT: {
        const int32_t G = tL + (tW >> 1);
        const int32_t H = (tH >> 1) + tT;
        if (G < H) {
            spawn.nBaseX = o.tSX;
            spawn.nBaseY = TruncToInt32(SY + tT + (tH >> 1) - G);
        } else {
            spawn.nBaseX = TruncToInt32(SX + G - H);
            spawn.nBaseY = o.tSY;
        }
        spawn.nStepX = TruncToInt32(w * K);
        spawn.nStepY = TruncToInt32(h * K);
        spawn.dVx = s * K;
        spawn.dVy = s * K;
        break;
    }
    default:
        break;
    }

    // The diagonal columns: up-left and down-right step up and to the right from one column to the
    // next, down-left and up-right down and to the right; the first column moves back by half the
    // columns' spread.
    if (bColumns) {
        // A gap of 16 gives 11 dots on each axis, and a half spread of 24 gives 16 dots back. The
        // straight directions have moved their base already and must not match a case here.
        const int32_t nColumn = TruncToInt32(Ci * K);
        const int32_t nBack = TruncToInt32(K * F);
        switch (o.d) {
        case SPAWN_DIR_UP_LEFT:
        case SPAWN_DIR_DOWN_RIGHT:
            spawn.nColumnStepX = nColumn;
            spawn.nColumnStepY = TruncToInt32(-Ci * K);
            spawn.nBaseX -= nBack;
            spawn.nBaseY += nBack;
            break;
        case SPAWN_DIR_DOWN_LEFT:
        case SPAWN_DIR_UP_RIGHT:
            spawn.nColumnStepX = nColumn;
            spawn.nColumnStepY = nColumn;
            spawn.nBaseX -= nBack;
            spawn.nBaseY -= nBack;
            break;
        default:
            break;
        }
    }
    spawn.nBaseX += o.ox;
    spawn.nBaseY += o.oy;
}

// The positions stay those of the unturned formation; only the velocity is replaced.
void PlaceLightningRotated(SPAWNPARAMS& spawn, const cEdShot& params, cCharaBase& owner)
{
    PlaceLightning(spawn, params, owner);
    // Without a target nothing was placed, so the velocity must stay untouched too.
    if (!owner.m_lpTarget) return;
    const int32_t c = spawn.nAngle + ORIGINTERMS::BaseAngle(spawn.nDirection);
    // Angle 0 points left and y grows downward, hence both minus signs: 0 gives -dSpeed on x, and
    // 90 gives -dSpeed on y, which is up.
    spawn.dVx = -CosDeg(c) * spawn.dSpeed;
    spawn.dVy = -SinDeg(c) * spawn.dSpeed;
}
