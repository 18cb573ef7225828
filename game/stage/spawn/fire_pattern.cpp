// The shot command's body and what it shares with the summons: the direction, the angle and the
// offsets of each clone, and the table of formations.
#include "game/stage/spawn/fire_pattern.h"

#include "base/random.h"
#include "game/play/player_input.h"
#include "game/stage/chara/chara_base.h"
#include "game/stage/object/key_conditions.h"

namespace {

enum { SIZE_PER_SCALE = 16, FACING_RIGHT = 1 };

// Resolved codes of player 1's direction lists 1..8.
const int32_t HELD_DIRECTIONS[9] = {
    0,
    SPAWN_DIR_LEFT,
    SPAWN_DIR_RIGHT,
    SPAWN_DIR_UP,
    SPAWN_DIR_DOWN,
    SPAWN_DIR_UP_LEFT,
    SPAWN_DIR_DOWN_LEFT,
    SPAWN_DIR_UP_RIGHT,
    SPAWN_DIR_DOWN_RIGHT,
};

int32_t Forward(int32_t nFacing) { return nFacing == FACING_RIGHT ? SPAWN_DIR_RIGHT : SPAWN_DIR_LEFT; }

}  // namespace

const FIREPATTERN FIRE_PATTERNS[SHOT_PATTERN_COUNT] = {
    {ShotPatternNames[0], ShotPatternParams[0], FireStraightA},
    {ShotPatternNames[1], ShotPatternParams[1], FireStraightB},
    {ShotPatternNames[2], ShotPatternParams[2], FireSpread},
    {ShotPatternNames[3], ShotPatternParams[3], FireLightning},
    {ShotPatternNames[4], ShotPatternParams[4], FireBurst},
    {ShotPatternNames[5], ShotPatternParams[5], FireSurround},
};

// Codes with no case here pass through unchanged, so an already resolved direction can be resolved
// again without harm. The Y pair turns the owner's facing into a vertical direction: facing right,
// SPAWN_DIR_FORWARD_Y gives down, and facing left it gives up.
int32_t ResolveDirection(int32_t nDir, int32_t nFacing, int32_t nHeldIndex)
{
    const bool bRight = nFacing == FACING_RIGHT;
    switch (nDir) {
    case SPAWN_DIR_FORWARD: return Forward(nFacing);
    case SPAWN_DIR_BACKWARD: return bRight ? SPAWN_DIR_LEFT : SPAWN_DIR_RIGHT;
    case SPAWN_DIR_FORWARD_Y: return bRight ? SPAWN_DIR_DOWN : SPAWN_DIR_UP;
    case SPAWN_DIR_BACKWARD_Y: return bRight ? SPAWN_DIR_UP : SPAWN_DIR_DOWN;
    case SPAWN_DIR_INPUT:
        if (nHeldIndex >= 1 && nHeldIndex <= 8) return HELD_DIRECTIONS[nHeldIndex];
        return Forward(nFacing);
    default: return nDir;
    }
}

int32_t ResolveSpawnDirection(int32_t nDir, const cCharaBase& owner)
{
    int32_t nHeld = 0;
    // The keys are read for SPAWN_DIR_INPUT alone. With no player input present nHeld stays 0,
    // which ResolveDirection turns into forward.
    if (nDir == SPAWN_DIR_INPUT && !g_vPlayerInput.empty()) nHeld = GetPressedKeyIndex(g_vPlayerInput[0]);
    return ResolveDirection(nDir, owner.m_nFacing, nHeld);
}

int32_t SpawnAngle(const cEdShot& params, int32_t nFacing, int32_t nClone)
{
    int32_t nAngle = params.m_nAngleShift + params.m_nAngleShiftPerClone * nClone;
    // Mirroring comes before the spread, so the random part is not mirrored. A shift of 30 with 10
    // per clone gives clone 2 an angle of 50, or 310 when mirrored.
    if (params.m_bMirrorRotation && nFacing == FACING_RIGHT) nAngle = 360 - nAngle;
    const int32_t s = params.m_nSpread;
    // With s = 5 a non-negative draw mod 11 gives 0..10, and subtracting 5 moves the angle by
    // -5..5. A spread of 0 draws nothing, so the random sequence does not advance.
    if (s != 0) nAngle += NextRandom() % (2 * s + 1) - s;
    return nAngle;
}

void SetCloneOffsets(SPAWNPARAMS& spawn, const cEdShot& params, int32_t nFacing, int32_t nClone)
{
    spawn.nOffsetX = params.m_nShiftX + nClone * params.m_nShiftXPerClone;
    // The flip follows the sum, so the base shift and the clone's share turn together: 8 + 2 * 4 =
    // 16 becomes -16.
    if (params.m_bMirrorX && nFacing == FACING_RIGHT) spawn.nOffsetX = -spawn.nOffsetX;
    spawn.nOffsetY = params.m_nShiftY + nClone * params.m_nShiftYPerClone;
    if (params.m_bMirrorY && nFacing == FACING_RIGHT) spawn.nOffsetY = -spawn.nOffsetY;
}

void RunFirePattern(cList<cShot>* lpShotList, cCharaBase& owner, cCommandInstance& command, cEdShot& params,
                    SPAWNPARAMS& spawn)
{
    // The pattern number indexes the table directly, so it must be checked first.
    if (params.m_nPattern < 0 || params.m_nPattern >= SHOT_PATTERN_COUNT) return;
    FIRE_PATTERNS[params.m_nPattern].lpFire(lpShotList, owner, command, params, spawn);
}

void FirePattern(cList<cShot>& shotList, cCharaBase& owner, cCommandInstance& command, cEdShot& params)
{
    SPAWNPARAMS spawn;
    // A scale of 0 counts as 1, as the shot itself takes it.
    const int32_t nScale = params.m_nScale < 1 ? 1 : params.m_nScale;
    spawn.nWidth = spawn.nHeight = nScale * SIZE_PER_SCALE;
    spawn.nDirection = ResolveSpawnDirection(params.m_nDir, owner);

    // The screen rectangles are brought up to date before any round runs, because the formations
    // place objects from them; FireSurround reads the target's.
    if (owner.m_nKind == COMPUTER_OPERATED) owner.CalcScreenRect();
    if (owner.m_lpTarget && owner.m_lpTarget->m_nKind == COMPUTER_OPERATED) owner.m_lpTarget->CalcScreenRect();

    // The record holds speed in tenths: 15 becomes 1.5 dots per frame.
    spawn.dSpeed = params.m_nSpeed * 0.1;
    spawn.nRange = params.m_nRange;
    spawn.nLifetime = params.m_nLifetime;
    // The bound is inclusive: 0 clones still fires one round, a negative number none.
    for (int32_t i = 0; i <= params.m_nClones; i++) {
        // One random number of the spread per clone, drawn as the clone's round begins.
        spawn.nAngle = SpawnAngle(params, owner.m_nFacing, i);
        spawn.nCloneIndex = static_cast<int16_t>(i);
        SetCloneOffsets(spawn, params, owner.m_nFacing, i);
        RunFirePattern(&shotList, owner, command, params, spawn);
        // The shares are added after the round, so clone 0 keeps the base values. They accumulate
        // in the one record: speed 20 with 5 per clone gives 2.0, 2.5, 3.0.
        spawn.dSpeed += params.m_nSpeedPerClone * 0.1;
        spawn.nRange += params.m_nRangePerClone;
        spawn.nLifetime += params.m_nLifetimePerClone;
    }
}
