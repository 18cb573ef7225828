// The commands that make objects: shots, the sword and the three summons. Each acts on the first
// step of its command only, however long the command lasts.
#include "game/flow/cmd_fire.h"

#include "game/flow/flow_instance.h"
#include "game/stage/chara/chara_base.h"
#include "game/stage/scene/sound_requests.h"
#include "game/stage/scene/stage_scene.h"
#include "game/stage/shot/shot.h"
#include "game/stage/spawn/fire_pattern.h"
#include "model/database/database.h"
#include "model/flow/command.h"

namespace {

// The sword made of the command's shot record: a kind-12 shot of the character, sized by the first
// frame of its sword type, appended to the stage's shot list.
void MakeSword(cCharaBase& chara, cEdShot& params)
{
    cStageScene* lpScene = StageScene();
    const cVector<cEdSwordType>& types = g_EdDatabase.m_vSwordType;
    if (!lpScene || types.empty()) return;
    // A type outside the database goes to Init's checked access, which reports it and takes type
    // 0; a type without frames makes no sword.
    const int32_t nType = params.m_nMoveType;
    const cEdSwordType& type = types[nType >= 0 && nType < types.Count() ? nType : 0];
    if (type.m_vPos.empty()) return;
    const cEdSwordPos& frame = type.m_vPos[0];

    SPAWNPARAMS spawn;
    spawn.nWidth = frame.m_nWidth;
    spawn.nHeight = frame.m_nHeight;
    cShot sword;
    sword.Init(lpScene->m_nNextShotId, chara, SPAWN_SWORD, params, spawn);
    AddShot(sword);
    lpScene->m_nNextShotId++;
}

// The shot and summon commands: the sound and the body on the first step.
template <class BODY>
void OnFirstStep(cCharaBase* lpChara, cCommandInstance& cmd, BODY body)
{
    if (!lpChara || !cmd.m_lpDef) return;
    if (cmd.m_nStepCount == 0) {
        PlayCommandSound(*lpChara, cmd);
        if (cEdShot* lpParams = cmd.m_lpDef->m_spShot.get()) body(*lpChara, *lpParams);
    }
    cmd.m_nStepCount++;
}

}  // namespace

void PlayCommandSound(const cCharaBase& chara, const cCommandInstance& cmd)
{
    if (!cmd.m_lpDef) return;
    if (cmd.m_lpDef->m_bSoundOnScreenOnly && !chara.m_bOnScreen) return;
    PlaySE(cmd.m_lpDef->m_nSound);
}

void CmdShot(cCharaBase* lpChara, cCommandInstance& cmd)
{
    OnFirstStep(lpChara, cmd, [&cmd](cCharaBase& chara, cEdShot& params) {
        if (cStageScene* lpScene = StageScene()) FirePattern(lpScene->m_lShots, chara, cmd, params);
    });
}

void CmdSword(cCharaBase* lpChara, cCommandInstance& cmd)
{
    OnFirstStep(lpChara, cmd, [](cCharaBase& chara, cEdShot& params) { MakeSword(chara, params); });
}

void CmdSummonBlock(cCharaBase* lpChara, cCommandInstance& cmd)
{
    OnFirstStep(lpChara, cmd, [&cmd](cCharaBase& chara, cEdShot& params) { SummonBlockCmd(chara, cmd, params); });
}

void CmdSummonChara(cCharaBase* lpChara, cCommandInstance& cmd)
{
    OnFirstStep(lpChara, cmd, [&cmd](cCharaBase& chara, cEdShot& params) { SummonCharaCmd(chara, cmd, params); });
}

void CmdSummonItem(cCharaBase* lpChara, cCommandInstance& cmd)
{
    OnFirstStep(lpChara, cmd, [&cmd](cCharaBase& chara, cEdShot& params) { SummonItemCmd(chara, cmd, params); });
}
