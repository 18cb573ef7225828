// An object that flies and meets blocks against the block characters. Each character that
// overlaps it pushes on one axis, chosen by the overlap measures: the vertical one when the
// overlap is wider than high. An object that dies on blocks dies on any push (2). One that
// collides takes the pushes left, right, up, down; a push from a character that moves away from
// it while it does not follow is refused, and the other axis is settled instead.
#include "game/flow/trigger.h"
#include "game/stage/block/block_chara_index.h"
#include "game/stage/block/block_chara_pass.h"
#include "game/stage/scene/stage_scene.h"

#include <initializer_list>

namespace {

struct FLYINGCONTACTS {
    BLOCKCHARAPROPOSAL up;     // y under a character above
    BLOCKCHARAPROPOSAL down;   // y on a character below
    BLOCKCHARAPROPOSAL left;   // x right of a character on the left
    BLOCKCHARAPROPOSAL right;  // x left of a character on the right
    bool bMet = false;
};

FLYINGCONTACTS ScanFlyingContacts(cCharaBase& obj, cList<cChara>& list)
{
    FLYINGCONTACTS f;
    const DRECT rBox = BoxOf(obj);
    ForBlockEntries(list, [&](cChara& c) {
        if (!IsBlockCharaFor(c, obj) || !IsDRectOverlap(rBox, BoxOf(c))) return false;
        f.bMet = true;
        const OVERLAPMEASURES m = OverlapMeasures(rBox, BoxOf(c));
        if (m.dWidth > m.dHeight) {
            if (SegmentMeets(c, obj.m_dX + 1, obj.m_dY, obj.m_dRight - 1, obj.m_dY)) {
                obj.m_bContactUp = 1;
                f.up.Offer(c.m_dBottom + 1, c.m_dVy, c, true);
            }
            if (SegmentMeets(c, obj.m_dX + 1, obj.m_dBottom, obj.m_dRight - 1, obj.m_dBottom)) {
                obj.m_bContactDown = 1;
                f.down.Offer(c.m_dY - obj.m_nHeight, c.m_dVy, c, false);
            }
        } else {
            if (SegmentMeets(c, obj.m_dX, obj.m_dY + 1, obj.m_dX, obj.m_dBottom - 1)) {
                obj.m_bContactLeft = 1;
                f.left.Offer(c.m_dRight + 1, c.m_dVx, c, true);
            }
            if (SegmentMeets(c, obj.m_dRight, obj.m_dY + 1, obj.m_dRight, obj.m_dBottom - 1)) {
                obj.m_bContactRight = 1;
                f.right.Offer(c.m_dX - obj.m_nWidth, c.m_dVx, c, false);
            }
        }
        return false;
    });
    return f;
}

void TakeX(cCharaBase& obj, double x)
{
    obj.m_dX = x;
    obj.m_nMoveState18 = 1;
    obj.OnMovedX();
}

void TakeY(cCharaBase& obj, double y)
{
    obj.m_dY = y;
    obj.OnMovedY();
}

}  // namespace

int32_t BlockCharaFlying(cStageScene& scene, cCharaBase& obj, cList<cChara>& list)
{
    FLYINGCONTACTS f = ScanFlyingContacts(obj, list);
    if (f.bMet) FireTrigger(&obj, TRIGGER_BLOCK_CHARA_HIT);
    if (obj.m_nContactMode == 2) return f.up.Has() || f.down.Has() || f.left.Has() || f.right.Has() ? 2 : 0;

    enum { HORIZONTAL = 0, VERTICAL = 1 };
    if (f.left.Has()) {
        obj.m_dInertiaX = 0;
        if (f.left.dV >= 0 || obj.m_dVx < 0) {
            TakeX(obj, f.left.dPos);
        } else {
            obj.m_bContactLeft = 0;
            scene.ResolveBlockCharaAxis(obj, list, VERTICAL);
        }
    }
    if (f.right.Has()) {
        obj.m_dInertiaX = 0;
        if (f.right.dV > 0 && !(obj.m_dVx > 0)) {
            obj.m_bContactRight = 0;
            scene.ResolveBlockCharaAxis(obj, list, VERTICAL);
        } else {
            TakeX(obj, f.right.dPos);
        }
    }
    if (f.up.Has()) {
        obj.m_dInertiaY = 0;
        if (f.up.dV >= 0 || obj.m_dVy < 0) {
            TakeY(obj, f.up.dPos);
        } else {
            obj.m_bContactUp = 0;
            scene.ResolveBlockCharaAxis(obj, list, HORIZONTAL);
        }
    }
    if (f.down.Has()) {
        obj.m_dInertiaY = 0;
        if (f.down.dV > 0 && !(obj.m_dVy > 0)) {
            obj.m_bContactDown = 0;
            scene.ResolveBlockCharaAxis(obj, list, HORIZONTAL);
        } else {
            TakeY(obj, f.down.dPos);
        }
    }
    return 0;
}

void cStageScene::ResolveBlockCharaAxis(cCharaBase& obj, cList<cChara>& list, int32_t bVertical)
{
    BLOCKCHARAPROPOSAL first;   // up, or left
    BLOCKCHARAPROPOSAL second;  // down, or right
    const DRECT rBox = BoxOf(obj);
    ForBlockEntries(list, [&](cChara& c) {
        if (!IsBlockCharaFor(c, obj) || !IsDRectOverlap(rBox, BoxOf(c))) return false;
        if (bVertical) {
            if (SegmentMeets(c, obj.m_dX + 1, obj.m_dY, obj.m_dRight - 1, obj.m_dY)) {
                obj.m_bContactUp = 1;
                first.Offer(c.m_dBottom + 1, c.m_dVy, c, true);
            }
            if (SegmentMeets(c, obj.m_dX, obj.m_dBottom, obj.m_dRight, obj.m_dBottom)) {
                obj.m_bContactDown = 1;
                second.Offer(c.m_dY - obj.m_nHeight, c.m_dVy, c, false);
            }
        } else {
            if (SegmentMeets(c, obj.m_dX, obj.m_dY + 1, obj.m_dX, obj.m_dBottom - 1)) {
                obj.m_bContactLeft = 1;
                first.Offer(c.m_dRight + 1, c.m_dVx, c, true);
            }
            if (SegmentMeets(c, obj.m_dRight, obj.m_dY, obj.m_dRight, obj.m_dBottom)) {
                obj.m_bContactRight = 1;
                second.Offer(c.m_dX - obj.m_nWidth, c.m_dVx, c, false);
            }
        }
        return false;
    });
    for (const BLOCKCHARAPROPOSAL* p : {&first, &second}) {
        if (!p->Has()) continue;
        if (bVertical) {
            TakeY(obj, p->dPos);
            continue;
        }
        // A push by the character the object rides does not count as being pushed aside.
        if (!(obj.m_bOnBlockChara && p->nId == obj.m_nMoveState20)) obj.m_nMoveState18 = 1;
        obj.m_dX = p->dPos;
        obj.OnMovedX();
    }
}
