/*
 * Searches the players first, then the characters, for an id; no match gives null.
 */
#include "game/stage/scene/stage_scene.h"

cCharaBase* cStageScene::FindObjectById(int32_t nId)
{
    for (cPlayer& player : m_vPlayers)
        if (player.m_nId == nId) return &player;
    for (cChara& chara : m_lCharas)
        if (chara.m_nId == nId) return &chara;
    return nullptr;
}
