// One drawn frame of play: the input of the frame, the time, then the logic steps in which every
// object moves, runs its flows and meets blocks, other objects and items in a fixed order, and the
// drawing. The order is what lets a replay repeat a play exactly: block characters move before
// player 1, and player 1 before the other characters, so that a rider is carried in the same step.
// A death of the player or the end of the stage ends the frame at once, undrawn.
#include "base/log/log.h"
#include "base/platform.h"
#include "game/flow/trigger.h"
#include "game/play/chara_stock.h"
#include "game/play/player_input.h"
#include "game/play/scene.h"
#include "game/play/start_flags.h"
#include "game/stage/block/block_chara_index.h"
#include "game/stage/chara/chara.h"
#include "game/stage/replay/replay.h"
#include "game/stage/replay/replay_keys.h"
#include "game/stage/replay/timedemo.h"
#include "game/stage/scene/chara_pass.h"
#include "game/stage/scene/stage_hooks.h"
#include "game/stage/scene/stage_scene.h"
#include "game/stage/start/play_stage.h"
#include "model/stage/stage_tables.h"
#include "model/system/system.h"

#include <chrono>

namespace {

bool Squeezed(const cCharaBase& obj)
{
    return (obj.m_bContactLeft && obj.m_bContactRight) || (obj.m_bContactUp && obj.m_bContactDown);
}

bool TakesPart(const cChara& chara) { return !chara.m_bDead && chara.m_bActive && chara.m_bActing; }

// Player 1's input of the frame. Replay playback takes the recorded words (false when the
// recording has ended); live play applies the latch after the pause menu and records the frame
// when the project records replays. Then the frame's key history and key events.
bool ReadInput(cStageScene& s)
{
    cPlayerInput& input = g_vPlayerInput[0];
    if (g_SceneManager.m_nStartType == START_REPLAY) {
        input.m_nDir = 0;
        input.m_nButton = 0;
        if (g_aReplay[0].replay.PlayFrame(input.m_nDir, input.m_nButton) == 1) return false;
        input.m_nDirNum = DirectionNumber(input.m_nDir);
        input.RecordHistory();
        input.RecordKeyEvents();
        return true;
    }
    if (input.m_nButton == 0)
        s.m_bInputLatch = 0;
    else if (s.m_bInputLatch)
        input.m_nButton = 0;
    input.RecordHistory();
    input.RecordKeyEvents();
    if (g_EdSystem.m_bReplaySave) g_aReplay[0].replay.RecordFrame(input.m_nDir, input.m_nButton);
    return true;
}

// Characters and items whose life runs out leave without a death.
void CountLives(cStageScene& s)
{
    for (cList<cChara>::iterator it = s.m_lCharas.begin(); it != s.m_lCharas.end();) {
        cChara& chara = *it;
        if (!chara.m_bDead && chara.m_nLifeSteps != LIFE_FOREVER && --chara.m_nLifeSteps < 0) {
            it = EraseChara(s.m_lCharas, it);
            continue;
        }
        ++it;
    }
    for (cList<cItem>::iterator it = s.m_lItems.begin(); it != s.m_lItems.end();) {
        if (it->m_nLifeSteps != LIFE_FOREVER && --it->m_nLifeSteps < 0) {
            it = s.m_lItems.erase(it);
            continue;
        }
        ++it;
    }
}

// One character of pass A (bBlockPass, the block characters) or pass B. 1 when the frame ends.
int32_t StepChara(cStageScene& s, cCharaPass& pass, cChara& chara, bool bBlockPass)
{
    FireTrigger(&chara, TRIGGER_ALWAYS);
    if (!pass.Current()) return 0;
    if (chara.RunFlows(0) == 1) {
        if (!bBlockPass && chara.m_bEraseQuietly) {
            s.RemoveChara(chara);
            return 0;
        }
        return s.KillByFlows(chara);
    }
    if (s.m_bHpCheckPending) {
        if (s.CheckPendingHp()) return 1;
        // The check may have taken this character off the list or killed it.
        if (!pass.Current() || chara.m_bDead) return 0;
    }
    if (!bBlockPass && chara.m_bOnBlockChara) s.FollowRide(chara, s.m_lCharas);
    bool bDead = false;
    bool bOut = false;
    if (chara.StepX() == 4) bOut = true;
    if (s.CheckBlockX(chara) == 2) bDead = true;
    chara.ApplyGravity();
    const int32_t nStepY = chara.StepY();
    if (nStepY == 7) bDead = true;
    if (nStepY == 8) bOut = true;
    if (s.CheckBlockY(chara) == 2) bDead = true;
    if (!bBlockPass) {
        if (s.BlockCharaCollisions(chara, s.m_lCharas) == 2) bDead = true;
        s.RecheckBlockX(chara);
        s.RecheckBlockY(chara);
        if (Squeezed(chara)) bDead = true;
    }
    if (bDead) return s.KillByMovement(chara);
    if (bOut) {
        s.RemoveChara(chara);
        return 0;
    }
    chara.DecayKnockX();
    chara.DecayKnockY();
    return 0;
}

int32_t RunCharaPass(cStageScene& s, bool bBlockPass)
{
    cCharaPass pass(s.m_lCharas);
    while (cChara* lpChara = pass.Next()) {
        if ((lpChara->m_Entry.m_bBlock != 0) != bBlockPass || !TakesPart(*lpChara)) continue;
        if (StepChara(s, pass, *lpChara, bBlockPass)) return 1;
        // A block character moves in its own step, whichever way: its box is pictured anew.
        if (bBlockPass) cBlockCharaIndex::BoxesMoved();
    }
    return 0;
}

// Player 1 dies of a cause of its movement: the cause goes to the error log; squeezed, the
// contact flags go first and the player is put back where the step began.
void PlayerDiesOf(cStageScene& s, const char* lpCause, bool bSqueezed)
{
    cPlayer& player = s.m_vPlayers[0];
    if (bSqueezed) {
        ErrorLogF("Player[P1].LRUD = %d,%d,%d,%d", player.m_bContactLeft, player.m_bContactRight, player.m_bContactUp,
                  player.m_bContactDown);
        player.RestorePrevPosition();
    }
    ErrorLog(lpCause);
    s.PlayerDies();
}

// Player 1's step. 1 when the frame ends.
int32_t StepPlayer(cStageScene& s)
{
    cPlayer& player = s.m_vPlayers[0];
    FireTrigger(&player, TRIGGER_ALWAYS);
    if (player.RunFlows(0) == 1) return s.StopsFrame(2);
    if (s.m_nEndRequest == 1 || s.m_nEndRequest == 2) return s.StopsFrame(s.m_nEndRequest);
    if (s.m_bHpCheckPending && s.CheckPendingHp()) return 1;
    s.ApplyBlockAction(player);
    if (player.m_bOnBlockChara) s.FollowRide(player, s.m_lCharas);
    player.StepX();
    s.KeepInViewX(player);
    if (s.CheckBlockX(player) == 2) return PlayerDiesOf(s, "Dead 1", false), 1;
    s.KeepInViewX(player);
    player.ApplyGravity();
    if (player.StepY() == 7) return PlayerDiesOf(s, "Dead 2", false), 1;
    if (s.KeepInViewY(player) == 2) return PlayerDiesOf(s, "Dead 3", false), 1;
    if (s.CheckBlockY(player) == 2) return PlayerDiesOf(s, "Dead 4", false), 1;
    if (s.KeepInViewY(player) == 2) return PlayerDiesOf(s, "Dead 5", false), 1;
    const bool bGuarded = player.m_nSqueezeGuard != 0;
    if (Squeezed(player) && !bGuarded) return PlayerDiesOf(s, "Dead SP", true), 1;
    if (s.BlockCharaCollisions(player, s.m_lCharas) == 2 && !player.m_bDead && !bGuarded)
        return PlayerDiesOf(s, "Dead 6", false), 1;
    if ((player.m_bContactLeft || player.m_bContactRight) && s.RecheckBlockX(player) == 2 && !player.m_bDead &&
        !bGuarded)
        return PlayerDiesOf(s, "Dead 7", false), 1;
    if ((player.m_bContactUp || player.m_bContactDown) && s.RecheckBlockY(player) == 2 && !player.m_bDead &&
        !bGuarded)
        return PlayerDiesOf(s, "Dead 8", false), 1;
    if (Squeezed(player) && !bGuarded) return PlayerDiesOf(s, "Dead 9", true), 1;
    player.DecayKnockX();
    player.DecayKnockY();
    return 0;
}

// In the first step of a frame: characters and items beyond their erase areas leave.
void EraseOutsideAreas(cStageScene& s)
{
    const cEdStage& stage = g_PlayStage;
    for (cList<cChara>::iterator it = s.m_lCharas.begin(); it != s.m_lCharas.end();) {
        cChara& chara = *it;
        const bool bBlock = chara.m_Entry.m_bBlock != 0;
        const bool bSweep = bBlock ? s.m_bEraseBlockCharas : s.m_bEraseCharas;
        if (bSweep && !chara.m_bDead && chara.m_bActive &&
            chara.IsOutsideArea(stage.m_DirSet[bBlock ? DIRSET_BLOCK_ENEMY : DIRSET_ENEMY])) {
            it = EraseChara(s.m_lCharas, it);
            continue;
        }
        ++it;
    }
    if (!s.m_bEraseItems) return;
    for (cList<cItem>::iterator it = s.m_lItems.begin(); it != s.m_lItems.end();) {
        if (it->IsOutsideArea(stage.m_DirSet[DIRSET_ITEM])) {
            it = s.m_lItems.erase(it);
            continue;
        }
        ++it;
    }
}

// One logic step. 1 when the frame ends.
int32_t LogicStep(cStageScene& s, int32_t nStep)
{
    cPlayer& player = s.m_vPlayers[0];
    s.m_nSubStepIndex = nStep;
    s.m_nLogicStepCount++;
    player.CountInvincibility();
    for (cChara& chara : s.m_lCharas) chara.CountInvincibility();
    s.UpdateActivity();
    if (!player.m_bDead) CountLives(s);
    player.ClearContactFlags();
    for (cChara& chara : s.m_lCharas) chara.ClearContactFlags();
    player.SavePrevPosition();
    player.RememberFacing();
    player.RememberBlock();
    for (cChara& chara : s.m_lCharas) chara.SavePrevPosition();
    s.m_ScrollX.Update();
    s.m_ScrollY.Update();
    // The block-character pass of every object looks at the block characters alone.
    cBlockCharaIndex blockCharas(s.m_lCharas);
    if (!player.m_bDead && RunCharaPass(s, true)) return 1;
    if (!player.m_bDead && StepPlayer(s)) return 1;
    if (!player.m_bDead && RunCharaPass(s, false)) return 1;
    // The shots move on while the player is dead too.
    StepShots();
    if (nStep == 1 && !player.m_bDead) EraseOutsideAreas(s);
    if (!player.m_bDead) {
        if (s.StopsFrame(s.CheckItemBlock(player))) return 1;
        if (s.StopsFrame(s.GroupCollisions())) return 1;
    }
    if (!player.m_bDead && s.StopsFrame(s.PickUpItems(player))) return 1;
    return 0;
}

}  // namespace

int32_t cStageScene::PlayFrameLogic()
{
    // A set-up that ran out of memory has asked for the close: nothing is played meanwhile.
    if (m_bSetupFailed) return 0;
    if (g_bStageQuitRequest.exchange(0)) m_bQuitRequested = 1;
    if (m_bQuitRequested) {
        m_bQuitRequested = 0;
        CloseMainWindow(CLOSE_POST);
        return 0;
    }
    if (CheckPauseKey()) {
        m_nSubState = 0;
        m_nState = STAGE_PAUSE;
        return 0;
    }
    if (SaveReplayByKey()) return 0;
    if (!ReadInput(*this)) {
        // The replay has ended: it plays again from its start (a timedemo ends instead).
        if (g_lpTimedemo && g_pfnTimedemoEnd) {
            g_pfnTimedemoEnd();
            return 0;
        }
        g_PlayData.RestoreStageStart(1, g_SceneManager.m_nGameMode, g_bTestPlay);
        SetStage(1, 1);
        m_nState = STAGE_READY;
        return 0;
    }
    CountPlayTime();
    cPlayer& player = m_vPlayers[0];
    if (CountTimeLimit(-1) == 1 && !player.m_bDead) {
        PlayerDies();
        return 0;
    }
    player.ClearFrameFlowFlags();
    for (cChara& chara : m_lCharas)
        if (!chara.m_bDead) chara.ClearFrameFlowFlags();
    for (int32_t i = 1; i <= g_PlayStage.m_nSubSteps; i++)
        if (LogicStep(*this, i)) return 0;
    return 1;
}

void cStageScene::StatePlay()
{
    if (!g_lpTimedemo) {
        if (PlayFrameLogic()) Draw(1, 0, 1, 1);
        return;
    }
    // The timedemo measures the frames that play its recording.
    using clock = std::chrono::steady_clock;
    const clock::time_point t0 = clock::now();
    const int32_t nFrames = m_nPlayFrames;
    const bool bDrawn = PlayFrameLogic() != 0;
    const clock::time_point t1 = clock::now();
    if (bDrawn) Draw(1, 0, 1, 1);
    const clock::time_point t2 = clock::now();
    if (m_nPlayFrames != nFrames) {  // else no input was played (a pause, the end)
        const double dLogic = std::chrono::duration<double, std::milli>(t1 - t0).count();
        const double dDraw = std::chrono::duration<double, std::milli>(t2 - t1).count();
        g_lpTimedemo->AddFrame(dLogic, bDrawn, dDraw);
    }
    // A recording that ends in the stage's clear ends there: the result waits for a key that no
    // one presses in a timedemo.
    if (m_nState == STAGE_RESULT && g_pfnTimedemoEnd) g_pfnTimedemoEnd();
}
