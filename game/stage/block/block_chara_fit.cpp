// Whether a walking object fits where a rising or sinking block character would put it: a copy of
// the object is put there (its far edge and the cells it covers following the new y, held in the
// area its own move holds it in) and must touch no block and, for a head bump, no other block
// character.
#include "game/stage/block/block_chara_pass.h"
#include "game/stage/player/player.h"
#include "game/stage/scene/stage_scene.h"

namespace {

// The clamp mode of the object's own vertical move (cPlayer::OnMovedY, cChara::OnMovedY); an
// object of neither kind is not held.
int32_t HoldModeY(const cCharaBase& obj)
{
    if (dynamic_cast<const cPlayer*>(&obj)) return obj.m_bNoGravity ? 0 : 1;
    if (dynamic_cast<const cChara*>(&obj)) return 2;
    return -1;
}

}  // namespace

bool FitsAtY(const cCharaBase& obj, double y, const cList<cChara>* lpList, int32_t nExcludedId)
{
    // The object part alone: moving it touches neither the camera nor the object.
    cObject copy(obj);
    copy.m_dY = y;
    copy.ClampY(HoldModeY(obj));
    if (copy.TouchesBlock()) return false;
    return !lpList || !cStageScene::HitsBlockCharaAtFeet(copy, *lpList, nExcludedId);
}
