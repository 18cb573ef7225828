// An object against the blocks after it moved: a side of its box that went into a solid block is
// pushed back to the cell's edge, with the side's contact flag and triggers; the block under its
// feet becomes its ground. A result of 2 means the contact kills the object: a deadly block ("主人
// 公が当たると即死") under a player character, or any solid block under an object that flies and
// dies on blocks. An object that flies through blocks meets none of them.
#include "game/flow/trigger.h"
#include "game/stage/block/block_map.h"
#include "game/stage/object/int_clamp.h"
#include "game/stage/scene/stage_scene.h"
#include "game/stage/start/play_stage.h"

namespace {

enum {
    HIT_NONE = 0,  // as is any value other than the two below
    HIT_SOLID = 1,
    HIT_DEADLY = 2,  // solid, and deadly to a player character
};

enum { CONTACT_GO_ON = 0, CONTACT_DIES = 2 };

// A flying object that dies on any block it touches.
bool DiesOnBlocks(const cCharaBase& obj) { return obj.m_bNoGravity != 0 && obj.m_nContactMode == 2; }
bool FliesAndCollides(const cCharaBase& obj) { return obj.m_bNoGravity != 0 && obj.m_nContactMode == 1; }
// Anything but a computer character counts as a player character here.
bool IsPlayerChara(const cCharaBase& obj) { return obj.m_nKind != 1; }

int32_t HitOf(int32_t nCell, const cCharaBase& obj) { return g_vBlockMap[nCell].GetHitType(obj.m_nGroup); }

// What a solid or deadly block does to an object on a side: 2 when it dies, else the push.
template <class PUSH>
int32_t MeetSide(cCharaBase& obj, int32_t nHit, PUSH push)
{
    if (nHit != HIT_SOLID && nHit != HIT_DEADLY) return CONTACT_GO_ON;
    if (nHit == HIT_DEADLY && IsPlayerChara(obj)) return CONTACT_DIES;
    if (DiesOnBlocks(obj)) return CONTACT_DIES;
    push();
    return CONTACT_GO_ON;
}

}  // namespace

int32_t cStageScene::CheckBlockLeft(cCharaBase& obj)
{
    if (PassesBlocks(obj)) return CONTACT_GO_ON;
    const int32_t x = TruncToInt32(obj.m_dX);
    const int32_t nCell = ScanBlockLine(obj, x, TruncToInt32(obj.m_dY), x, TruncToInt32(obj.m_dBottom));
    return MeetSide(obj, HitOf(nCell, obj), [&obj, x] {
        obj.m_bContactLeft = 1;
        // To the start of the next cell: a whole cell when the edge lies on a cell boundary.
        obj.m_dX += 32 - (x & 31);
        obj.m_dInertiaX = 0;
        obj.OnMovedX();
        obj.m_nMoveState1 = 0;
        obj.m_nMoveState18 = 1;  // a walk that turns turns back here
        FireTrigger(&obj, TRIGGER_BLOCK_HIT);
        FireTrigger(&obj, TRIGGER_BLOCK_LEFT_OR_RIGHT);
        FireTrigger(&obj, TRIGGER_BLOCK_LEFT);
    });
}

int32_t cStageScene::CheckBlockRight(cCharaBase& obj)
{
    if (PassesBlocks(obj)) return CONTACT_GO_ON;
    const int32_t nRight = TruncToInt32(obj.m_dRight);
    const int32_t nCell = ScanBlockLine(obj, nRight, TruncToInt32(obj.m_dY), nRight, TruncToInt32(obj.m_dBottom));
    return MeetSide(obj, HitOf(nCell, obj), [&obj, nRight] {
        obj.m_bContactRight = 1;
        // The right edge to the last dot of the cell before.
        obj.m_dX -= (nRight & 31) + 1;
        obj.m_dInertiaX = 0;
        obj.OnMovedX();
        obj.m_nMoveState1 = 1;
        obj.m_nMoveState18 = 1;  // a walk that turns turns back here
        FireTrigger(&obj, TRIGGER_BLOCK_HIT);
        FireTrigger(&obj, TRIGGER_BLOCK_LEFT_OR_RIGHT);
        FireTrigger(&obj, TRIGGER_BLOCK_RIGHT);
    });
}

int32_t cStageScene::CheckBlockX(cCharaBase& obj)
{
    if (PassesBlocks(obj)) return CONTACT_GO_ON;
    // The side it moves to first; a flying object that collides always tries the right side first.
    const bool bRightFirst = FliesAndCollides(obj) || obj.m_dVx > 0;
    if (bRightFirst) {
        if (CheckBlockRight(obj) == CONTACT_DIES) return CONTACT_DIES;
        return CheckBlockLeft(obj);
    }
    if (CheckBlockLeft(obj) == CONTACT_DIES) return CONTACT_DIES;
    return CheckBlockRight(obj);
}

int32_t cStageScene::CheckBlockUp(cCharaBase& obj)
{
    if (PassesBlocks(obj)) return CONTACT_GO_ON;
    const int32_t y = TruncToInt32(obj.m_dY);
    const int32_t nCell = ScanBlockLine(obj, TruncToInt32(obj.m_dX), y, TruncToInt32(obj.m_dRight), y);
    return MeetSide(obj, HitOf(nCell, obj), [&obj] { obj.HitCeiling(); });
}

int32_t cStageScene::CheckBlockDown(cCharaBase& obj)
{
    if (PassesBlocks(obj)) return CONTACT_GO_ON;
    const int32_t nBottom = TruncToInt32(obj.m_dBottom);
    const int32_t nCell = ScanBlockLine(obj, TruncToInt32(obj.m_dX), nBottom, TruncToInt32(obj.m_dRight), nBottom);
    obj.m_lpGroundBlock = &g_vBlockMap[nCell];
    const int32_t nHit = obj.m_lpGroundBlock->GetHitType(obj.m_nGroup);
    if (nHit != HIT_SOLID && nHit != HIT_DEADLY) {
        obj.m_lpGroundBlock = nullptr;
        obj.m_nMoveState7 = ClampToInt32(static_cast<int64_t>(obj.m_nMoveState7) + 1);
        // Long enough without ground: the object is in the air. A player carried by a block
        // character is not, however long it stood on no block.
        if (obj.m_nMoveState7 >= g_PlayStage.m_nSubSteps8) {
            if (!IsPlayerChara(obj)) {
                obj.m_bAirborne = 1;
            } else if (!obj.m_bOnBlockChara) {
                obj.m_bAirborne = 1;
                m_vPlayers[0].m_bMayJump = 1;
            }
        }
        return CONTACT_GO_ON;
    }
    if (nHit == HIT_SOLID) {
        if (DiesOnBlocks(obj)) return CONTACT_DIES;
        // A player's ground is the block nearest the middle of its feet.
        if (IsPlayerChara(obj)) obj.m_lpGroundBlock = &g_vBlockMap[ScanFootRow(obj)];
        obj.m_lpMoveState9 = obj.m_lpGroundBlock;
        obj.LandOnBlock();
        return CONTACT_GO_ON;
    }
    // A deadly block: landed on, and fatal to a player character.
    obj.m_lpMoveState9 = &g_vBlockMap[nCell];
    if (IsPlayerChara(obj) || DiesOnBlocks(obj)) return CONTACT_DIES;
    obj.LandOnBlock();
    return CONTACT_GO_ON;
}

int32_t cStageScene::CheckBlockY(cCharaBase& obj)
{
    if (PassesBlocks(obj)) return CONTACT_GO_ON;
    obj.m_lpGroundBlock = nullptr;
    const bool bDownFirst = FliesAndCollides(obj) || obj.m_dVy > 0;
    if (bDownFirst) {
        if (CheckBlockDown(obj) == CONTACT_DIES) return CONTACT_DIES;
        return CheckBlockUp(obj);
    }
    if (CheckBlockUp(obj) == CONTACT_DIES) return CONTACT_DIES;
    return CheckBlockDown(obj);
}

int32_t cStageScene::RecheckBlockX(cCharaBase& obj)
{
    if (PassesBlocks(obj)) return CONTACT_GO_ON;
    // Both sides, whatever the speed: a block character may have pushed the object into a wall.
    const int32_t nRight = CheckBlockRight(obj);
    const int32_t nLeft = CheckBlockLeft(obj);
    return nRight == CONTACT_DIES || nLeft == CONTACT_DIES ? CONTACT_DIES : CONTACT_GO_ON;
}

int32_t cStageScene::RecheckBlockY(cCharaBase& obj)
{
    if (PassesBlocks(obj)) return CONTACT_GO_ON;
    int32_t nResult = CONTACT_GO_ON;
    // The feet as on landing, without counting steps in the air when there is no ground.
    const int32_t nBottom = TruncToInt32(obj.m_dBottom);
    const int32_t nCell = ScanBlockLine(obj, TruncToInt32(obj.m_dX), nBottom, TruncToInt32(obj.m_dRight), nBottom);
    const int32_t nHit = HitOf(nCell, obj);
    if (nHit == HIT_SOLID && DiesOnBlocks(obj)) {
        nResult = CONTACT_DIES;
    } else if (nHit == HIT_SOLID || nHit == HIT_DEADLY) {
        cEdBlock* lpGround = &g_vBlockMap[IsPlayerChara(obj) ? ScanFootRow(obj) : nCell];
        obj.m_lpGroundBlock = lpGround;
        obj.m_lpMoveState9 = lpGround;
        if (nHit == HIT_DEADLY && (IsPlayerChara(obj) || DiesOnBlocks(obj)))
            nResult = CONTACT_DIES;
        else
            obj.LandOnBlock();
    }
    // Then the head, as after a vertical step.
    if (CheckBlockUp(obj) == CONTACT_DIES) nResult = CONTACT_DIES;
    return nResult;
}
