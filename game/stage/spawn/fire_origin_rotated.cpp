// The placements of rows fired with an angle offset or at the owner's target: the velocity turns
// by the angle and, with "角度に応じて発射位置を変更", the origin goes round the owner's outline and
// the row lies across the turned direction.
#include "game/stage/spawn/fire_origin.h"

#include "game/stage/object/angles.h"
#include "game/stage/spawn/fire_origin_terms.h"

namespace {

// Speed s toward angle c (0 left, 90 up).
void TurnVelocity(SPAWNPARAMS& spawn, int32_t c, double s)
{
    spawn.dVx = -CosDeg(c) * s;
    spawn.dVy = -SinDeg(c) * s;
}

// The angle of the rotated origin: toward the target from the owner's picture centre (moved by
// the offsets) when aiming, else the direction's, plus the angle offset.
int32_t OriginAngle(const ORIGINTERMS& o, SPAWNPARAMS& spawn, const cEdShot& params, cCharaBase& owner)
{
    if (ORIGINTERMS::Aims(params))
        return AngleToTarget(o.tSX + (o.OW >> 1) + o.ox + o.L, o.tSY + (o.OH >> 1) + o.oy + o.T, owner, params,
                             spawn) +
               o.a;
    return ORIGINTERMS::BaseAngle(o.d) + o.a;
}

}  // namespace

void PlaceStraightARotated(SPAWNPARAMS& spawn, const cEdShot& params, cCharaBase& owner)
{
    const ORIGINTERMS o(spawn, params, owner);
    if (!ORIGINTERMS::Rotates(params)) {
        PlaceStraightA(spawn, params, owner);
        const int32_t c = ORIGINTERMS::Aims(params)
                              ? AngleToTarget(spawn.nBaseX + o.hw, spawn.nBaseY + o.hh, owner, params, spawn)
                              : ORIGINTERMS::BaseAngle(o.d);
        // AngleToTarget may have replaced the speed.
        TurnVelocity(spawn, c + o.a, spawn.dSpeed);
        return;
    }

    int32_t c = OriginAngle(o, spawn, params, owner);
    RotateOrigin(spawn, owner, c);
    if (ORIGINTERMS::Aims(params))
        c = AngleToTarget(o.ox + o.hw + spawn.nBaseX, o.oy + o.hh + spawn.nBaseY, owner, params, spawn) + o.a;
    const double sigma = SinDeg(c);
    const double kappa = CosDeg(c);
    const int32_t n = o.n;
    if ((sigma >= 0 && kappa >= 0) || (sigma < 0 && kappa < 0)) {
        spawn.nBaseX = TruncToInt32(spawn.nBaseX - sigma * (o.hX + o.hw) * (n - 1));
        spawn.nStepX = TruncToInt32(sigma * (o.X + o.w));
        spawn.nBaseY = TruncToInt32(kappa * (o.hX + o.hh) * (n - 1) + spawn.nBaseY);
        spawn.nStepY = TruncToInt32(kappa * (-o.X - o.h));
    } else {
        spawn.nBaseX = TruncToInt32(sigma * (o.hX + o.hw) * (n - 1) + spawn.nBaseX);
        spawn.nStepX = TruncToInt32(sigma * (-o.X - o.w));
        spawn.nBaseY = TruncToInt32(spawn.nBaseY - kappa * (o.hX + o.hh) * (n - 1));
        spawn.nStepY = TruncToInt32(kappa * (o.X + o.h));
    }
    spawn.nBaseX += o.ox;
    spawn.nBaseY += o.oy;
    spawn.dVx = -kappa * spawn.dSpeed;
    spawn.dVy = -sigma * spawn.dSpeed;
}

void PlaceStraightBRotated(SPAWNPARAMS& spawn, const cEdShot& params, cCharaBase& owner)
{
    const ORIGINTERMS o(spawn, params, owner);
    PlaceStraightB(spawn, params, owner);
    const int32_t c = ORIGINTERMS::Aims(params)
                          ? AngleToTarget(spawn.nBaseX + o.hw, spawn.nBaseY + o.hh, owner, params, spawn)
                          : ORIGINTERMS::BaseAngle(o.d);
    TurnVelocity(spawn, c + o.a, spawn.dSpeed);
}

void PlaceSpreadRotated(SPAWNPARAMS& spawn, const cEdShot& params, cCharaBase& owner)
{
    if (!ORIGINTERMS::Rotates(params)) {
        PlaceSpread(spawn, params, owner);
        return;
    }
    const ORIGINTERMS o(spawn, params, owner);
    RotateOrigin(spawn, owner, OriginAngle(o, spawn, params, owner));
    spawn.nBaseX += o.ox;
    spawn.nBaseY += o.oy;
}
