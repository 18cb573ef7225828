// A rider moves with the block character it rides: before its own moves its horizontal speed
// gains the character's horizontal movement since the block-character pass last recorded the
// character's box, and its vertical speed becomes the vertical movement. The ridden character
// hears that it is ridden, by the player and by a character.
#include "game/flow/trigger.h"
#include "game/stage/block/block_chara_geometry.h"
#include "game/stage/block/block_chara_index.h"
#include "game/stage/scene/stage_scene.h"

int32_t cStageScene::FollowRide(cCharaBase& obj, cList<cChara>& list)
{
    if (!obj.m_bOnBlockChara || obj.m_bNoGravity) return 0;
    cChara* lpRidden = FindCharaById(list, obj.m_nMoveState20);
    if (!lpRidden) return 0;
    cChara& c = *lpRidden;
    obj.m_dVx += c.m_dX - obj.m_ContactRect.dLeft;
    obj.m_dVy = c.m_dY - obj.m_ContactRect.dTop;
    if (IsPlayerKind(obj)) FireTrigger(&c, TRIGGER_RIDDEN_BY_PLAYER);
    FireTrigger(&c, TRIGGER_RIDDEN);
    return 0;
}
