// The placements beside the owner: the straight rows, the fan's origin, the centre and the origin
// on the owner's outline. Each expression runs left to right in the types written (integers until
// a real enters), truncating only where a TruncToInt32 stands.
#include "game/stage/spawn/fire_origin.h"

#include "game/stage/object/angles.h"
#include "game/stage/spawn/fire_origin_terms.h"

namespace {

// The diagonal corner points just outside the owner on the left, right, upper and lower side.
int32_t DiagonalLeft(const ORIGINTERMS& o)
{
    // Moves the object's centre from the owner's centre by both halves less one dot, times 1 /
    // sqrt 2, then goes back to its left edge. With no scroll, L = 100, OW = 64 and hw = 8: 132 -
    // 39 * 0.707 - 8 = 96.4, so 96.
    return TruncToInt32((o.OW >> 1) + o.tSX + o.L + (1 - (o.OW >> 1) - o.hw) * g_dK - o.hw);
}
int32_t DiagonalRight(const ORIGINTERMS& o)
{
    // R is inclusive, so R - L + 1 is the full width and the reach is 40 where the left side has
    // 39. With R = 163 and the other numbers as on the left: 132 + 28.3 - 8 gives 152.
    return TruncToInt32((o.OW >> 1) + o.tSX + o.L + g_dK * (o.R + o.hw - (o.OW >> 1) - o.L + 1) - o.hw);
}
int32_t DiagonalUp(const ORIGINTERMS& o)
{
    return TruncToInt32(o.tSY + o.T + (o.OH >> 1) - g_dK * ((o.OH >> 1) + o.hh) - o.hh);
}
int32_t DiagonalDown(const ORIGINTERMS& o)
{
    return TruncToInt32(o.tSY + o.T + (o.OH >> 1) + g_dK * (o.B + o.hh - o.T - (o.OH >> 1) + 1) - o.hh);
}

// The first dot left of the owner for an object of width w (one dot inside its left edge), and
// the first dot right of it.
int32_t BesideLeft(const ORIGINTERMS& o) { return TruncToInt32(o.L + o.SX + 1 - o.w); }
int32_t BesideRight(const ORIGINTERMS& o) { return TruncToInt32(o.SX + o.R + 1); }

void SetVelocity(SPAWNPARAMS& spawn, double vx, double vy)
{
    spawn.dVx = vx;
    spawn.dVy = vy;
}

void AddOffsets(SPAWNPARAMS& spawn, const ORIGINTERMS& o)
{
    spawn.nBaseX += o.ox;
    spawn.nBaseY += o.oy;
}

}  // namespace

void PlaceStraightA(SPAWNPARAMS& spawn, const cEdShot& params, cCharaBase& owner)
{
    const ORIGINTERMS o(spawn, params, owner);
    const double s = o.s;
    const double K = g_dK;
    // The row's shift from the corner point on the diagonals.
    const double RX = K * (o.n - 1) * (o.hX + o.hw);
    const double RY = K * (o.n - 1) * (o.hX + o.hh);
    // Half the row's length goes back from the owner's centre. For n = 3, h = 16 and an interval
    // of 16 the row is 3 * 16 + 2 * 16 = 80 long, and 2 * 8 + 3 * 8 = 40 is taken off.
    const int32_t nAcrossY = o.tSY + o.T + (o.OH >> 1) - (o.n - 1) * o.hX - o.n * o.hh;
    const int32_t nAcrossX = o.tSX + o.L + (o.OW >> 1) - (o.n - 1) * o.hX - o.n * o.hw;
    switch (o.d) {
    case SPAWN_DIR_LEFT:
    case SPAWN_DIR_RIGHT:
        // Both helpers add the real scroll position and truncate the whole sum, unlike the terms
        // using tSX. With L = -20, SX = 10.5 and w = 8 the left side gives -16, while the
        // truncated scroll would give -17.
        spawn.nBaseX = o.d == SPAWN_DIR_LEFT ? BesideLeft(o) : BesideRight(o);
        spawn.nBaseY = nAcrossY;
        spawn.nStepX = 0;
        spawn.nStepY = o.X + o.h;
        SetVelocity(spawn, o.d == SPAWN_DIR_LEFT ? -s : s, 0);
        break;
    case SPAWN_DIR_UP:
    case SPAWN_DIR_DOWN:
        spawn.nBaseX = nAcrossX;
        // Upward the object's last line is T - 1, and downward its first is B + 1, so neither
        // touches the owner's picture.
        spawn.nBaseY = o.d == SPAWN_DIR_UP ? o.tSY + o.T - o.h : o.tSY + o.B + 1;
        spawn.nStepX = o.X + o.w;
        spawn.nStepY = 0;
        SetVelocity(spawn, 0, o.d == SPAWN_DIR_UP ? -s : s);
        break;
    // Y grows downward, so this row starts at its lower left end and climbs to the right, across
    // the flight. Down-right has the same slant; down-left and up-right start at the upper left
    // and descend.
    case SPAWN_DIR_UP_LEFT:
        spawn.nBaseX = TruncToInt32(DiagonalLeft(o) - RX);
        spawn.nBaseY = TruncToInt32(DiagonalUp(o) + RY);
        spawn.nStepX = o.X + o.w;
        spawn.nStepY = -(o.X + o.h);
        SetVelocity(spawn, -s * K, -s * K);
        break;
    case SPAWN_DIR_DOWN_LEFT:
        spawn.nBaseX = TruncToInt32(DiagonalLeft(o) - RX);
        spawn.nBaseY = TruncToInt32(DiagonalDown(o) - RY);
        spawn.nStepX = o.X + o.w;
        spawn.nStepY = o.X + o.h;
        SetVelocity(spawn, -s * K, s * K);
        break;
    case SPAWN_DIR_UP_RIGHT:
        spawn.nBaseX = TruncToInt32(DiagonalRight(o) - RX);
        spawn.nBaseY = TruncToInt32(DiagonalUp(o) - RY);
        spawn.nStepX = o.X + o.w;
        spawn.nStepY = o.X + o.h;
        SetVelocity(spawn, s * K, -s * K);
        break;
    case SPAWN_DIR_DOWN_RIGHT:
        spawn.nBaseX = TruncToInt32(DiagonalRight(o) - RX);
        spawn.nBaseY = TruncToInt32(DiagonalDown(o) + RY);
        spawn.nStepX = o.X + o.w;
        spawn.nStepY = -(o.X + o.h);
        SetVelocity(spawn, s * K, s * K);
        break;
    default:
        break;
    }
    // The offsets are added, not assigned, so this must follow the switch. An unknown direction
    // keeps the base, steps and velocity the record came with and still gets the offsets.
    AddOffsets(spawn, o);
}

// The direction picks only the side of the owner and the velocity; the column itself stays
// vertical, even for diagonal shots.
void PlaceStraightB(SPAWNPARAMS& spawn, const cEdShot& params, cCharaBase& owner)
{
    const ORIGINTERMS o(spawn, params, owner);
    const double s = o.s;
    const double K = g_dK;
    bool bLeftSide = true;
    double vx = 0;
    double vy = 0;
    switch (o.d) {
    case SPAWN_DIR_LEFT: bLeftSide = true; vx = -s; break;
    case SPAWN_DIR_RIGHT: bLeftSide = false; vx = s; break;
    // Up and down name no side, so the facing decides: 1 puts the column on the right, any other
    // value on the left.
    case SPAWN_DIR_UP: bLeftSide = owner.m_nFacing != 1; vy = -s; break;
    case SPAWN_DIR_DOWN: bLeftSide = owner.m_nFacing != 1; vy = s; break;
    case SPAWN_DIR_UP_LEFT: bLeftSide = true; vx = -s * K; vy = -s * K; break;
    case SPAWN_DIR_DOWN_LEFT: bLeftSide = true; vx = -s * K; vy = s * K; break;
    case SPAWN_DIR_UP_RIGHT: bLeftSide = false; vx = s * K; vy = -s * K; break;
    case SPAWN_DIR_DOWN_RIGHT: bLeftSide = false; vx = s * K; vy = s * K; break;
    default: AddOffsets(spawn, o); return;
    }
    spawn.nBaseX = bLeftSide ? BesideLeft(o) : BesideRight(o);
    // B is inclusive, so the + 1 sets the object's last line on it: B = 199 and h = 16 give 184,
    // covering 184 to 199. The negative step then stacks the next objects upward.
    spawn.nBaseY = o.tSY + o.B - o.h + 1;
    spawn.nStepX = 0;
    spawn.nStepY = -(o.X + o.h);
    SetVelocity(spawn, vx, vy);
    AddOffsets(spawn, o);
}

// Writes only the base; the steps and the velocity in the record stay as they were.
void PlaceSpread(SPAWNPARAMS& spawn, const cEdShot& params, cCharaBase& owner)
{
    const ORIGINTERMS o(spawn, params, owner);
    const int32_t nMiddleY = o.tSY + (o.OH >> 1) + o.T - o.hh;
    const int32_t nMiddleX = o.tSX + (o.OW >> 1) + o.L - o.hw;
    switch (o.d) {
    case SPAWN_DIR_LEFT:
        spawn.nBaseX = o.tSX + o.L - o.w + 1;
        spawn.nBaseY = nMiddleY;
        break;
    case SPAWN_DIR_RIGHT:
        spawn.nBaseX = o.tSX + o.R + 1;
        spawn.nBaseY = nMiddleY;
        break;
    case SPAWN_DIR_UP:
        spawn.nBaseX = nMiddleX;
        spawn.nBaseY = o.tSY + o.T - o.h;
        break;
    case SPAWN_DIR_DOWN:
        spawn.nBaseX = nMiddleX;
        spawn.nBaseY = o.tSY + o.B + 1;
        break;
    case SPAWN_DIR_UP_LEFT:
        // The corner points are the ones the straight rows use, without a row shift, so this
        // origin equals that of a diagonal row of one object.
        spawn.nBaseX = DiagonalLeft(o);
        spawn.nBaseY = DiagonalUp(o);
        break;
    case SPAWN_DIR_DOWN_LEFT:
        spawn.nBaseX = DiagonalLeft(o);
        spawn.nBaseY = DiagonalDown(o);
        break;
    case SPAWN_DIR_UP_RIGHT:
        spawn.nBaseX = DiagonalRight(o);
        spawn.nBaseY = DiagonalUp(o);
        break;
    case SPAWN_DIR_DOWN_RIGHT:
        spawn.nBaseX = DiagonalRight(o);
        spawn.nBaseY = DiagonalDown(o);
        break;
    default:
        break;
    }
    AddOffsets(spawn, o);
}

void PlaceCentre(SPAWNPARAMS& spawn, const cEdShot& params, cCharaBase& owner)
{
    const ORIGINTERMS o(spawn, params, owner);
    // The sum is truncated before the offset is added. A sum of -0.5 with an offset of 3 gives 3;
    // truncating afterwards would give 2.
    spawn.nBaseX = TruncToInt32(o.L + (o.OW >> 1) + o.SX - o.hw) + o.ox;
    spawn.nBaseY = TruncToInt32(o.T + (o.OH >> 1) + o.SY - o.hh) + o.oy;
}

// Takes the vector (t, -r) from the owner's centre, turns it by A and goes back by the object's
// halves to its top left corner. The vector's length does not depend on the angle.
void RotateOrigin(SPAWNPARAMS& spawn, const cCharaBase& owner, int32_t nDegrees)
{
    const cStageScene* lpScene = StageScene();
    const double SX = lpScene->m_ScrollX.m_dPos;
    const double SY = lpScene->m_ScrollY.m_dPos;
    const int32_t L = owner.m_nScreenLeft;
    const int32_t T = owner.m_nScreenTop;
    const int32_t R = owner.m_nScreenRight;
    const int32_t B = owner.m_nScreenBottom;
    const int32_t hOW = owner.m_nDrawWidth >> 1;
    const int32_t hOH = owner.m_nDrawHeight >> 1;
    const int32_t hw = spawn.nWidth >> 1;
    const int32_t hh = spawn.nHeight >> 1;
    // The unturned vector points up and to the right, so 225 more degrees bring it to the left for
    // angle 0 when t and r are equal.
    const int32_t A = nDegrees + 225;
    const double sinA = SinDeg(A);
    const double cosA = CosDeg(A);
    // For a 32 x 32 owner and a 16 x 16 object both reaches are 24, so t and r are about 17. Angle
    // 0 then moves the centre by about (-24, 0), and angle 90 by about (0, -24).
    const double t = g_dK * (hw + R - L - hOW + 1);
    const double r = g_dK * (B - T - hOH + hh + 1);
    spawn.nBaseX = TruncToInt32(L + hOW + SX + r * sinA + t * cosA - hw);
    spawn.nBaseY = TruncToInt32(T + hOH + SY + t * sinA - r * cosA - hh);
}
