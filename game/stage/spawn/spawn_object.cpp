// The spawn step of the formations: one shot, block, character or item at the spawn position, by
// the code of the command that is running.
#include "game/flow/flow_instance.h"
#include "game/stage/scene/stage_scene.h"
#include "game/stage/spawn/fire_pattern.h"
#include "game/stage/start/play_stage.h"
#include "model/flow/command.h"
#include "model/palette/palette.h"
#include "model/stage/stage.h"

#include <algorithm>

namespace {

// "勢力" of a summoned character ("召喚キャラの勢力").
enum { GROUP_OF_ENTRY = 0, GROUP_OF_OWNER = 1, GROUP_OF_RECORD = 2 };
// Shot movements whose shot stays aimed at the owner's target ("ターゲットを狙う",
// "ターゲットへ誘導").
enum { MOVE_AIM_AT_TARGET = 3, MOVE_HOME_ON_TARGET = 6 };

// One choice shared by the three list getters, so they agree on the palette. A value other than
// SUMMON_STAGE selects the common one.
template <class LIST>
LIST& PaletteList(const cEdShot& params, LIST& common, LIST& stage)
{
    return params.m_nSummonPalette == SUMMON_STAGE ? stage : common;
}

void SpawnShot(SPAWNPARAMS& spawn, cCharaBase& owner, cEdShot& params)
{
    cStageScene& scene = *StageScene();
    cShot shot;
    shot.Init(scene.m_nNextShotId, owner, SPAWN_SHOT, params, spawn);
    // The links below must use the pointer AddShot returns, since the local shot ends with this
    // function.
    cShot* lpAdded = AddShot(shot);
    // Advanced after each shot, so the next object of the formation gets an id of its own.
    scene.m_nNextShotId++;
    const int32_t nMove = lpAdded->m_Params.m_nMoveType;
    if (nMove == MOVE_AIM_AT_TARGET || nMove == MOVE_HOME_ON_TARGET) {
        if (lpAdded->m_lpTarget) {
            cVector<cShot*>& owned = lpAdded->m_lpTarget->m_vOwnedObjects;
            // The search keeps a shot from being listed twice with the same target.
            if (std::find(owned.begin(), owned.end(), lpAdded) == owned.end()) owned.push_back(lpAdded);
        }
    } else {
        // Other movements drop the target, so the shot keeps no link to a character that does not
        // list it.
        lpAdded->m_lpTarget = nullptr;
    }
}

void SpawnChara(const SPAWNPARAMS& spawn, const cCharaBase& owner, const cEdShot& params)
{
    cStageScene& scene = *StageScene();
    int32_t nFacing = owner.m_nFacing;
    // Facing is 0 or 1; the flip is relative to the owner, so an owner facing right summons a
    // character facing left.
    if (params.m_bReverseFacing) nFacing = nFacing ? 0 : 1;
    const cEdChara& entry = SummonCharaList(params)[params.m_nSummonEntry];
    // The entry's own group stands unless the source names the owner or the record; an unknown
    // source therefore keeps it.
    int32_t nGroup = entry.m_nForce;
    if (params.m_nFactionSource == GROUP_OF_OWNER) nGroup = owner.m_nGroup;
    if (params.m_nFactionSource == GROUP_OF_RECORD) nGroup = params.m_nFaction;
    // The id counter goes by address because SummonChara may create several characters and
    // advances it for each one that stays.
    scene.SummonChara(scene.m_lCharas, spawn.nX, spawn.nY, nGroup, nFacing, params, entry, &scene.m_nNextCharaId);
}

}  // namespace

cEdBlockList& SummonBlockList(const cEdShot& params)
{
    return PaletteList(params, g_EdCommonPalette.m_vBlock, g_PlayStage.m_vPalBlock);
}

cEdCharaList& SummonCharaList(const cEdShot& params)
{
    return PaletteList(params, g_EdCommonPalette.m_vChara, g_PlayStage.m_vPalChara);
}

cEdItemList& SummonItemList(const cEdShot& params)
{
    return PaletteList(params, g_EdCommonPalette.m_vItem, g_PlayStage.m_vPalItem);
}

void SpawnObject(cList<cShot>* lpShotList, SPAWNPARAMS& spawn, cCharaBase& owner, cCommandInstance& command,
                 cEdShot& params)
{
    // Without a definition there is no command code to choose by, so nothing is created.
    if (!command.m_lpDef) return;
    cStageScene& scene = *StageScene();
    switch (command.m_lpDef->m_nKind) {
    case SPAWN_SHOT:
        // A shot needs the list it is fired into; the summons pass none.
        if (lpShotList) SpawnShot(spawn, owner, params);
        break;
    case SPAWN_BLOCK:
        // The summon bodies check the entry number against this same list before they run the
        // formation, so the lookup here relies on that check.
        scene.SummonBlock(spawn.nX, spawn.nY, params, SummonBlockList(params)[params.m_nSummonEntry]);
        break;
    case SPAWN_CHARA: SpawnChara(spawn, owner, params); break;
    case SPAWN_ITEM:
        scene.SummonItem(scene.m_lItems, spawn.nX, spawn.nY, params, SummonItemList(params)[params.m_nSummonEntry],
                         &scene.m_nNextItemId);
        break;
    // Other codes, SPAWN_SWORD among them, create nothing here.
    default: break;
    }
}
