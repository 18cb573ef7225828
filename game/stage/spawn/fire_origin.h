// Where a formation starts: the placements put the first object of a row just outside the owner's
// picture on the side of the firing direction (or, for the lightning formation, at the edge of the
// view on the line to the owner's target), tell how the row goes on and, for the straight and
// lightning formations, with which velocity its objects leave. They read the owner's screen
// rectangle as CalcScreenRect last left it and the stage scene's scroll positions, and write the
// spawn record's base, steps and velocity; each ends by adding the clone's offsets to the base
// unless said otherwise. Every truncation happens where it is written below: the rows land on
// whole dots and another order of the same terms can move them by one.
#pragma once
#include "game/stage/spawn/spawn_params.h"

#include <cstdint>

class cCharaBase;
class cEdShot;

// "直進A": a row centred on the owner, across the direction, starting on the first dot outside the
// owner (one dot inside its left edge when firing left); diagonal rows use 1 / sqrt 2.
void PlaceStraightA(SPAWNPARAMS& spawn, const cEdShot& params, cCharaBase& owner);
// "直進A" with an angle offset or aiming: the row keeps its layout and only the velocity turns;
// with "角度に応じて発射位置を変更" the origin goes round the owner's outline (RotateOrigin) and the
// row lies across the turned direction, centred on the turned origin.
void PlaceStraightARotated(SPAWNPARAMS& spawn, const cEdShot& params, cCharaBase& owner);
// "直進B": a column standing on the owner's bottom line and growing upward, always beside the
// owner (up and down beside the side it faces).
void PlaceStraightB(SPAWNPARAMS& spawn, const cEdShot& params, cCharaBase& owner);
// "直進B" with the velocity turned by the angle offset or toward the target.
void PlaceStraightBRotated(SPAWNPARAMS& spawn, const cEdShot& params, cCharaBase& owner);
// "拡散": one origin for the whole fan (the formation sets the velocities).
void PlaceSpread(SPAWNPARAMS& spawn, const cEdShot& params, cCharaBase& owner);
// "拡散" with "角度に応じて発射位置を変更": the origin on the owner's outline in the turned direction.
void PlaceSpreadRotated(SPAWNPARAMS& spawn, const cEdShot& params, cCharaBase& owner);
// "落雷": objects enter from the edge of the view on the line through the centre of the owner's
// target, in columns across the direction. Nothing changes when the owner has no target.
void PlaceLightning(SPAWNPARAMS& spawn, const cEdShot& params, cCharaBase& owner);
// "落雷" with the velocity turned by the angle offset (aiming is not used).
void PlaceLightningRotated(SPAWNPARAMS& spawn, const cEdShot& params, cCharaBase& owner);
// "爆発" and "包囲": the object centred on the owner's picture.
void PlaceCentre(SPAWNPARAMS& spawn, const cEdShot& params, cCharaBase& owner);
// The origin on the owner's outline in direction nDegrees (0 left, 90 up); the offsets are not
// added here.
void RotateOrigin(SPAWNPARAMS& spawn, const cCharaBase& owner, int32_t nDegrees);

// The angle in whole degrees from the stage point (x, y) to the centre of the owner's target: 180
// facing right and 0 facing left without a target. While the auto-scroll moves, an unsynchronised
// shot aimed at a target that rides it leads the target, and the spawn speed becomes the speed of
// that lead; otherwise the angle is rounded to the nearest degree.
int32_t AngleToTarget(int32_t x, int32_t y, cCharaBase& owner, const cEdShot& params, SPAWNPARAMS& spawn);
