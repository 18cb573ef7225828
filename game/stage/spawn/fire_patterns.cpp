// The six formations: each has its first object placed beside the owner (or around its target),
// then spawns its objects along the row, the fan, the columns or the circle.
#include "game/stage/chara/chara_base.h"
#include "game/stage/object/angles.h"
#include "game/stage/object/int_clamp.h"
#include "game/stage/scene/stage_scene.h"
#include "game/stage/spawn/fire_origin.h"
#include "game/stage/spawn/fire_pattern.h"

#include <cmath>

namespace {

enum { DOTS_PER_HBL = 16 };

// A code outside the table gives 0, the angle for left, instead of reading past the array.
double BaseAngle(const SPAWNPARAMS& spawn)
{
    if (spawn.nDirection < 0 || spawn.nDirection >= SPAWN_DIR_CODES) return 0;
    return DIRECTION_ANGLES_REAL[spawn.nDirection];
}

// The velocity of the spawn speed at angle a: (-|speed| cos a, -|speed| sin a).
void SetVelocityAtAngle(SPAWNPARAMS& spawn, double dAngle)
{
    // Taking |speed| keeps a negative speed, which negative per-clone shares can produce, from
    // reversing the direction. At angle 90 and speed 2 the velocity is (0, -2), straight up.
    spawn.dVx = -std::fabs(spawn.dSpeed) * CosDeg(dAngle);
    spawn.dVy = -std::fabs(spawn.dSpeed) * SinDeg(dAngle);
}

// The row from base: count objects, each step further.
void SpawnRow(cList<cShot>* lpShotList, cCharaBase& owner, cCommandInstance& command, cEdShot& params,
              SPAWNPARAMS& spawn)
{
    spawn.nX = spawn.nBaseX;
    spawn.nY = spawn.nBaseY;
    // The position advances after each spawn, so the first object stands exactly on the base. A
    // count of 0 or less spawns nothing.
    for (int32_t i = 0; i < params.m_nCount; i++) {
        SpawnObject(lpShotList, spawn, owner, command, params);
        spawn.nX += spawn.nStepX;
        spawn.nY += spawn.nStepY;
    }
}

// Chooses between the plain and the rotated placement. Aiming counts as turned even at angle 0,
// since the target may lie in any direction. An angle of 360 counts too, because the test is for a
// plain 0.
bool Turned(const cEdShot& params, const SPAWNPARAMS& spawn) { return spawn.nAngle != 0 || params.m_bAimAtTarget; }

}  // namespace

void FireStraightA(cList<cShot>* lpShotList, cCharaBase& owner, cCommandInstance& command, cEdShot& params,
                   SPAWNPARAMS& spawn)
{
    // Placement must come first: SpawnRow takes the base and the step from the record.
    if (Turned(params, spawn))
        PlaceStraightARotated(spawn, params, owner);
    else
        PlaceStraightA(spawn, params, owner);
    SpawnRow(lpShotList, owner, command, params, spawn);
}

void FireStraightB(cList<cShot>* lpShotList, cCharaBase& owner, cCommandInstance& command, cEdShot& params,
                   SPAWNPARAMS& spawn)
{
    if (Turned(params, spawn))
        PlaceStraightBRotated(spawn, params, owner);
    else
        PlaceStraightB(spawn, params, owner);
    SpawnRow(lpShotList, owner, command, params, spawn);
}

void FireSpread(cList<cShot>* lpShotList, cCharaBase& owner, cCommandInstance& command, cEdShot& params,
                SPAWNPARAMS& spawn)
{
    if (Turned(params, spawn))
        PlaceSpreadRotated(spawn, params, owner);
    else
        PlaceSpread(spawn, params, owner);
    double dCentre = BaseAngle(spawn);
    if (params.m_bAimAtTarget) {
        // The base is the top left of the object's box, so half its size is added to aim from the
        // box's centre.
        const int32_t cx = spawn.nBaseX + spawn.nWidth / 2;
        const int32_t cy = spawn.nBaseY + spawn.nHeight / 2;
        dCentre = AngleToTarget(cx, cy, owner, params, spawn);
    }
    // Added after aiming, so the clone's angle turns an aimed fan as well as a fixed one.
    dCentre += spawn.nAngle;

    const int32_t n = params.m_nCount;
    const double g = params.m_nPatternParam[0];
    // k is the number of gaps from the first object to the centre. With g = 10 and centre 90, five
    // objects give k = 2 and angles 70, 80, 90, 100, 110; four give k = 1.5 and 75, 85, 95, 105,
    // with none on the centre line.
    const double k = n % 2 != 0 ? n / 2 : n / 2 - 0.5;
    double dAngle = dCentre - g * k;
    spawn.nX = spawn.nBaseX;
    spawn.nY = spawn.nBaseY;
    for (int32_t i = 0; i < n; i++) {
        SetVelocityAtAngle(spawn, dAngle);
        SpawnObject(lpShotList, spawn, owner, command, params);
        dAngle += g;
    }
}

void FireLightning(cList<cShot>* lpShotList, cCharaBase& owner, cCommandInstance& command, cEdShot& params,
                   SPAWNPARAMS& spawn)
{
    if (!owner.m_lpTarget) return;
    // The aim flag is not asked here, unlike in Turned(): this formation requires a target in
    // either case.
    if (spawn.nAngle != 0)
        PlaceLightningRotated(spawn, params, owner);
    else
        PlaceLightning(spawn, params, owner);
    const int32_t nColumns = params.m_nPatternParam[1];
    spawn.nX = spawn.nBaseX;
    spawn.nY = spawn.nBaseY;
    for (int32_t i = 0; i < params.m_nCount; i++) {
        // The columns move a copy, so the row's start in spawn stays put until the row step below.
        // Three rows of two columns make six objects.
        SPAWNPARAMS column = spawn;
        for (int32_t c = 0; c < nColumns; c++) {
            SpawnObject(lpShotList, column, owner, command, params);
            column.nX += column.nColumnStepX;
            column.nY += column.nColumnStepY;
        }
        spawn.nX += spawn.nStepX;
        spawn.nY += spawn.nStepY;
    }
}

void FireBurst(cList<cShot>* lpShotList, cCharaBase& owner, cCommandInstance& command, cEdShot& params,
               SPAWNPARAMS& spawn)
{
    PlaceCentre(spawn, params, owner);
    const int32_t n = params.m_nCount;
    // The first object leaves along the direction plus the clone's angle; the others follow round
    // the circle from there.
    double dAngle = BaseAngle(spawn) + spawn.nAngle;
    spawn.nX = spawn.nBaseX;
    spawn.nY = spawn.nBaseY;
    for (int32_t i = 0; i < n; i++) {
        SetVelocityAtAngle(spawn, dAngle);
        SpawnObject(lpShotList, spawn, owner, command, params);
        // The real 360.0 keeps the fraction, so seven objects still close the circle. The division
        // is reached only with n of at least 1.
        dAngle += 360.0 / n;
    }
}

void FireSurround(cList<cShot>* lpShotList, cCharaBase& owner, cCommandInstance& command, cEdShot& params,
                  SPAWNPARAMS& spawn)
{
    const cCharaBase* lpTarget = owner.m_lpTarget;
    if (!lpTarget) return;
    PlaceCentre(spawn, params, owner);
    const cStageScene& scene = *StageScene();
    // Replaces the base left by PlaceCentre, so it must follow that call. Adding the scroll
    // position turns the target's screen position into a stage position. The half sizes line up
    // the centres: a target 32 wide and an object 16 wide give left + 16 - 8.
    spawn.nBaseX = TruncToInt32(lpTarget->m_nScreenLeft + lpTarget->m_nDrawWidth / 2 + scene.m_ScrollX.m_dPos -
                                spawn.nWidth / 2 + spawn.nOffsetX);
    spawn.nBaseY = TruncToInt32(lpTarget->m_nScreenTop + lpTarget->m_nDrawHeight / 2 + scene.m_ScrollY.m_dPos -
                                spawn.nHeight / 2 + spawn.nOffsetY);
    const double R = params.m_nPatternParam[0] * DOTS_PER_HBL;
    const int32_t n = params.m_nCount;
    double dAngle = BaseAngle(spawn) + spawn.nAngle;
    for (int32_t i = 0; i < n; i++) {
        // The object stands at +R along the angle while its velocity is negated, so it flies
        // inward: at angle 0 it starts right of the centre and moves left. The distance parameter
        // is scaled by 16, so 2 gives R = 32.
        spawn.nX = TruncToInt32(R * CosDeg(dAngle) + 0.5) + spawn.nBaseX;
        spawn.nY = TruncToInt32(R * SinDeg(dAngle) + 0.5) + spawn.nBaseY;
        SetVelocityAtAngle(spawn, dAngle);
        SpawnObject(lpShotList, spawn, owner, command, params);
        dAngle += 360.0 / n;
    }
}
