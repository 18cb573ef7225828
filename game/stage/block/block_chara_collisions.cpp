// The block characters of the list against one object: they are solid to it, it stands on them
// and rides them, bumps its head on them, is pushed aside by them and can be squeezed between
// them. An object that flies through blocks meets none; one that flies and meets blocks is
// pushed out on one axis per character (block_chara_flying.cpp); a walking one is scanned against
// every character first and put where the proposals say afterwards (block_chara_walking.cpp,
// block_chara_settle.cpp).
#include "game/stage/block/block_chara_pass.h"
#include "game/stage/scene/stage_scene.h"

int32_t cStageScene::BlockCharaCollisions(cCharaBase& obj, cList<cChara>& list)
{
    if (obj.m_bNoGravity) {
        if (obj.m_nContactMode == 0) return 0;
        return BlockCharaFlying(*this, obj, list);
    }
    WALKINGCONTACTS w = ScanWalkingContacts(obj, list);
    return SettleWalkingContacts(*this, obj, list, w);
}
