// The three passes of the group hits, each over the stage scene's group lists in a fixed order, and
// the removal of a shot that a pass has used up or cancelled. GroupCollisions runs them.
#pragma once
#include "base/containers.h"
#include "game/stage/object/geometry.h"

#include <cstdint>

class cCharaBase;
class cStageScene;
class cShot;

// Two rectangles meet (inclusive edges), as IsDRectOverlap, here where every pair of a crowded
// stage passes through it.
inline bool RectsMeet(const DRECT& a, const DRECT& b)
{
    return a.dLeft <= b.dRight && a.dRight >= b.dLeft && a.dTop <= b.dBottom && a.dBottom >= b.dTop;
}

// Shots against the characters of the other groups: shot group by shot group, then character
// group by character group, every shot against every character. 0, or 1 (the play ends) and 2
// (player 1 dies) at once. The play's pass finds the characters that a shot touches through an
// index of each group (shot_chara_indexed.cpp); the plain pass tests every pair and is its
// reference: both meet the same pairs in the same order with the same results.
int32_t ShotsAgainstCharas(cStageScene& scene);
int32_t ShotsAgainstCharasPlain(cStageScene& scene);
// The character takes part against that shot (its area aside): active, not dead, shots do not pass
// through it, on screen when only characters on screen are hurt, not yet hit by that shot.
bool ShotMeetsChara(const cShot& shot, const cCharaBase& chara, bool bOnScreenOnly);
// The shot hits the character whose area it touches. bUsedUp is set when the shot leaves after the
// character group; 1 or 2 when the play ends or player 1 dies.
int32_t HitCharaByShot(cStageScene& scene, cShot& shot, cCharaBase& chara, bool& bUsedUp);
// Characters against characters by their bodies, for every pair of groups i < j. 0, 1 or 2 as
// above. The play's pass finds the characters that a character touches through an index of each
// group; the plain pass tests every pair and is its reference.
int32_t CharasAgainstCharas(cStageScene& scene);
int32_t CharasAgainstCharasPlain(cStageScene& scene);
// Shots that vanish on contact against the shots of the higher groups.
void ShotsAgainstShots(cStageScene& scene);

// Takes the shot at it out of its group list (the list it is iterated in) and erases it from the
// scene's shot list; the position after it in the group list.
cList<cShot*>::iterator RemoveShot(cStageScene& scene, cList<cShot*>& group, cList<cShot*>::iterator it);
