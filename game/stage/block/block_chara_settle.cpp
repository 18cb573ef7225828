// What a walking object does with the block characters' proposals, in this order:
//  1. a head bump when it does not also land (a character rising into it only where it fits);
//  2. or, pushed from both sides without landing, it keeps its x and goes under the character
//     over its upper half, and the side pushes are dropped;
//  3. or it lands (on a sinking character only where it fits) unless pushed from both sides;
//  4. the side pushes, left then right; after a head bump pushes from both sides are undone as
//     in 2;
//  5. the triggers of meeting and of standing on a block character;
//  6. squeezed (2): contacts on opposite sides, or every corner shut in;
//  7. a tenth of a dot at a time out of the blocks the pushes put it into;
//  8. the ride goes on while a block character lies under the feet, or ends.
#include "game/flow/trigger.h"
#include "game/stage/block/block_chara_index.h"
#include "game/stage/block/block_chara_pass.h"
#include "game/stage/scene/stage_scene.h"

namespace {

enum { GO_ON = 0, SQUEEZED = 2 };

// At most this many steps of a tenth of a dot out of blocks for each contact side.
enum { SEPARATION_STEPS = 15 };

// The first block character (list order) over the upper half of the box at the start of the pass.
cChara* CharaOverUpperHalf(const cCharaBase& obj, cList<cChara>& list, const DRECT& rUpper)
{
    cChara* lpFound = nullptr;
    ForBlockEntriesNear(list, rUpper, [&](cChara& c) {
        if (!IsBlockCharaFor(c, obj) || !IsDRectOverlap(rUpper, BoxOf(c))) return false;
        lpFound = &c;
        return true;
    });
    return lpFound;
}

// Under the character: a dot below its bottom, rising or falling with it, and no jump from there.
void PutUnder(cCharaBase& obj, const cChara& c)
{
    obj.m_dInertiaY = 0;
    obj.m_bJumping = 1;
    obj.m_bJumpCut = 1;
    obj.m_nMoveState6 = 1;
    obj.m_dVy = c.m_dVy;
    obj.m_dY = c.m_dBottom + 1;
    obj.OnMovedY();
}

// 1: the head bump, unless the character rises into a place where the object does not fit.
void BumpHead(cStageScene& scene, cCharaBase& obj, cList<cChara>& list, const BLOCKCHARAPROPOSAL& head)
{
    if (head.dV < 0 && !FitsAtY(obj, head.dPos, &list, head.nId)) return;
    obj.m_dY = head.dPos;
    obj.m_bJumping = 1;
    obj.m_bJumpCut = 1;
    obj.m_nMoveState6 = 1;
    obj.m_dInertiaY = 0;
    obj.m_dVy = head.dV;
    obj.OnMovedY();
    scene.RecheckBlockY(obj);
}

// 3: the landing, unless the character sinks to where the object does not fit. 1 when landed.
bool Land(cStageScene& scene, cCharaBase& obj, BLOCKCHARAPROPOSAL& land)
{
    if (land.dV > 0 && !FitsAtY(obj, land.dPos, nullptr, 0)) {
        obj.m_bOnBlockChara = 0;
        land.Drop();
        return false;
    }
    obj.m_dInertiaY = 0;
    if (!obj.m_bOnBlockChara) {
        obj.m_bOnBlockChara = 1;
        if (land.lpChara) {
            if (IsPlayerKind(obj)) FireTrigger(land.lpChara, TRIGGER_RIDDEN_BY_PLAYER);
            FireTrigger(land.lpChara, TRIGGER_RIDDEN);
        }
    }
    obj.m_dY = land.dPos;
    obj.OnMovedY();
    obj.m_dVy = 0;
    obj.m_nMoveState7 = 0;
    obj.m_bJumping = 0;
    obj.m_bJumpCut = 0;
    obj.m_bAirborne = 0;
    obj.m_bKnockedBack = 0;
    if (IsPlayerKind(obj))
        scene.m_vPlayers[0].m_bNoJumpBlock = 0;
    else
        obj.m_nMoveState6 = 0;
    return true;
}

// 4: the push of one side; the character the object rides does not count as pushing it aside.
void TakeSide(cCharaBase& obj, const BLOCKCHARAPROPOSAL& side)
{
    obj.m_dInertiaX = 0;
    if (!(obj.m_bOnBlockChara && side.nId == obj.m_nMoveState20)) obj.m_nMoveState18 = 1;
    obj.m_dX = side.dPos;
    obj.OnMovedX();
}

// 7: a tenth of a dot at a time towards each contact side while the box touches a block.
void SeparateFromBlocks(cCharaBase& obj)
{
    const struct {
        int32_t bFlag;
        double dx;
        double dy;
    } sides[] = {
        {obj.m_bContactLeft, -0.1, 0},
        {obj.m_bContactRight, 0.1, 0},
        {obj.m_bContactUp, 0, -0.1},
        {obj.m_bContactDown, 0, 0.1},
    };
    for (const auto& s : sides) {
        if (!s.bFlag) continue;
        for (int32_t n = 0; n < SEPARATION_STEPS && obj.TouchesBlock(); n++) {
            if (s.dx != 0) {
                obj.m_dX += s.dx;
                obj.OnMovedX();
            } else {
                obj.m_dY += s.dy;
                obj.OnMovedY();
            }
        }
    }
}

// 8: a rider knocked upwards, or with no block character under its feet any more, leaves
// the ride; otherwise the ridden character's box is recorded for the next FollowRide.
void KeepRide(cCharaBase& obj, const cList<cChara>& list)
{
    if (obj.m_dKnockY < 0) {
        obj.LeaveCharaSupport(1);
        return;
    }
    // The ridden character by its id, block character or not: the first of the whole list.
    const cChara* lpRidden = FindCharaById(list, obj.m_nMoveState20);
    // Standing on the ridden character, or on any block character: the ridden one is looked at
    // first since it is the one under the feet as a rule (any block character under the feet
    // includes it, so the answer is the same).
    const bool bOnRidden = lpRidden && IsBlockCharaFor(*lpRidden, obj) &&
                           lpRidden->OverlapsRect(obj.m_dX, obj.m_dBottom, obj.m_dRight, obj.m_dBottom + 5);
    if (!bOnRidden && !cStageScene::StandsOnBlockChara(obj, list) &&
        !cStageScene::TouchesBlockCharaBelow(obj, list)) {
        obj.LeaveCharaSupport(1);
        return;
    }
    if (lpRidden) {
        obj.m_nMoveState7 = 0;
        obj.m_bKnockedBack = 0;
        obj.m_ContactRect = BoxOf(*lpRidden);
    }
}

// 6: the enclosure test, which looks at every block character: a box that no block character
// overlapped at the start of the pass and that has not moved has no corner in one.
bool Enclosed(const cCharaBase& obj, const cList<cChara>& list, const WALKINGCONTACTS& w)
{
    const DRECT r = BoxOf(obj);
    const bool bMoved = r.dLeft != w.rStart.dLeft || r.dTop != w.rStart.dTop || r.dRight != w.rStart.dRight ||
                        r.dBottom != w.rStart.dBottom;
    if (!w.bMet && !bMoved) return false;
    return cStageScene::IsEnclosed(obj, w.rStart, list) != 0;
}

}  // namespace

int32_t SettleWalkingContacts(cStageScene& scene, cCharaBase& obj, cList<cChara>& list, WALKINGCONTACTS& w)
{
    const double dStartX = w.rStart.dLeft;
    const bool bBothSides = w.left.Has() && w.right.Has();
    bool bLanded = false;
    bool bSides = true;  // 4 runs
    if (w.head.Has() && !w.land.Has()) {  // 1
        BumpHead(scene, obj, list, w.head);
    } else if (bBothSides && !w.land.Has()) {  // 2
        // x stays, and the character over the upper half (if any) has the object under it.
        if (const cChara* lpOver = CharaOverUpperHalf(obj, list, w.rUpper)) PutUnder(obj, *lpOver);
        obj.m_bContactLeft = 0;
        obj.m_bContactRight = 0;
        w.left.Drop();
        w.right.Drop();
        bSides = false;
    } else if (w.land.Has() && !bBothSides) {  // 3
        bLanded = Land(scene, obj, w.land);
    }

    if (bSides) {  // 4
        if (w.left.Has()) TakeSide(obj, w.left);
        if (w.right.Has()) TakeSide(obj, w.right);
        // Only after a head bump: pushes from both sides are undone.
        if (w.left.Has() && w.right.Has() && !w.land.Has()) {
            obj.m_dX = dStartX;
            obj.OnMovedX();
            if (const cChara* lpOver = CharaOverUpperHalf(obj, list, w.rUpper)) {
                PutUnder(obj, *lpOver);
                if (lpOver->m_dVy > 0) obj.m_bContactUp = 1;
                obj.m_bContactLeft = 0;
                obj.m_bContactRight = 0;
            }
        }
    }

    // 5
    if (w.bMet || obj.m_bOnBlockChara) FireTrigger(&obj, TRIGGER_BLOCK_CHARA_HIT);
    if (obj.m_bOnBlockChara) FireTrigger(&obj, TRIGGER_ON_BLOCK_CHARA);

    // 6
    if ((obj.m_bContactLeft && obj.m_bContactRight) || (obj.m_bContactUp && obj.m_bContactDown) ||
        Enclosed(obj, list, w))
        return SQUEEZED;

    SeparateFromBlocks(obj);                                   // 7
    if (obj.m_bOnBlockChara && !bLanded) KeepRide(obj, list);  // 8
    return GO_ON;
}
