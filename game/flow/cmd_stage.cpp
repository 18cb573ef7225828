// ステージクリア, ゲームウエイト, ターゲットの設定, ステータスの操作2 and アイテムの取得, and the flow
// executors of the commands that stop or move the play.
#include "game/flow/cmd_stage.h"

#include "base/containers.h"
#include "base/log/log.h"
#include "game/flow/flow_instance.h"
#include "game/flow/status_fields.h"
#include "game/flow/status_operand.h"
#include "game/play/chara_stock.h"
#include "game/play/play_data.h"
#include "game/stage/end/end_play_hooks.h"
#include "game/stage/item/give_item.h"
#include "game/stage/object/targets.h"
#include "game/stage/scene/stage_scene.h"
#include "game/stage/start/play_stage.h"
#include "model/flow/param_layout.h"
#include "model/worldmap/worldmap.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// Compared directly with the PARAM_CLEAR_MODE value in the command record, so renumbering these
// would change what existing commands do; the same holds for the two enums below.
enum { CLEAR_NEXT = 0, CLEAR_NUMBER = 1, CLEAR_WORLD = 2 };
enum { TARGET_PLAYER = 0, TARGET_SELF = 1, TARGET_NEAREST = 2, TARGET_BY_GROUP = 3 };
// These numbers serve twice: as the cases of SetCharaState and, through CharaStateValue, as
// indexes into CharaStateTable. The order here and the order of the table have to change together.
enum {
    STATE_VANISH = 0, STATE_TRANSPARENT = 1, STATE_FIXED_FACING = 2, STATE_FLYING = 3, STATE_INVINCIBLE = 4,
    STATE_SCALE = 5, STATE_SCROLL_SYNC = 6,
};

// Holds the value to the range of int8_t before narrowing, so that 200 is stored as 127 and does
// not wrap round to -56.
int8_t ToInt8(int32_t n) { return static_cast<int8_t>(std::max(-128, std::min(127, n))); }

// The character leaves its target's list of pursuers.
void LeaveTarget(cCharaBase& chara)
{
    if (cCharaBase* lpOld = chara.m_lpTarget) {
        cVector<cCharaBase*>& v = lpOld->m_vTargetedBy;
        // Removes each entry of this character, not just the first. An entry left behind would
        // keep the old target pointing at a character that no longer pursues it.
        v.erase(std::remove(v.begin(), v.end(), &chara), v.end());
    }
    chara.m_lpTarget = nullptr;
}

// The group lists that the target command searches: the one given, or all eight.
std::vector<const cList<cCharaBase*>*> TargetGroups(const cStageScene& scene, const cEdCommand& cmd)
{
    std::vector<const cList<cCharaBase*>*> v;
    // The loop is bounded by both STAGE_GROUPS and the real count, so a scene with fewer groups is
    // not read past its end.
    const int32_t nGroups = scene.m_vCharaGroups.Count();
    if (CommandParam(cmd, PARAM_TARGET_ALL_FACTIONS)) {
        for (int32_t g = 0; g < STAGE_GROUPS && g < nGroups; g++) v.push_back(&scene.m_vCharaGroups[g]);
    } else {
        const int32_t g = CommandParam(cmd, PARAM_TARGET_FACTION);
        // A group number out of range gives an empty result, which ChooseTarget turns into no
        // target.
        if (g >= 0 && g < nGroups) v.push_back(&scene.m_vCharaGroups[g]);
    }
    return v;
}

// Returns null when nothing fits. CmdTarget has already dropped the old target by then, so a
// failed search leaves the character without one.
cCharaBase* ChooseTarget(cStageScene& scene, cCharaBase& chara, const cEdCommand& cmd)
{
    const int32_t bById = CommandParam(cmd, PARAM_TARGET_BY_ID);
    const int32_t nId = CommandParam(cmd, PARAM_TARGET_ID);
    const int32_t bNotSelf = CommandParam(cmd, PARAM_TARGET_NOT_SELF);
    const int32_t bNotInvHit = CommandParam(cmd, PARAM_TARGET_NOT_INVINCIBLE_HIT);
    const int32_t bNotInvPass = CommandParam(cmd, PARAM_TARGET_NOT_INVINCIBLE_PASS);
    const int32_t bNotBlock = CommandParam(cmd, PARAM_TARGET_NOT_BLOCK_CHARA);
    switch (CommandParam(cmd, PARAM_TARGET_WHO)) {
    case TARGET_PLAYER: return scene.m_vPlayers.empty() ? nullptr : &scene.m_vPlayers[0];
    case TARGET_SELF: return &chara;
    case TARGET_NEAREST: {
        // Distances are measured from the centre of the drawn picture, in screen dots: left 100
        // and width 33 give 100 + 16 = 116.
        const int32_t x = chara.m_nScreenLeft + (chara.m_nDrawWidth >> 1);
        const int32_t y = chara.m_nScreenTop + (chara.m_nDrawHeight >> 1);
        const int32_t nRange = CommandParam(cmd, PARAM_TARGET_RANGE);
        // The pick of each group, then the pick among those.
        cList<cCharaBase*> picks;
        for (const cList<cCharaBase*>* lpList : TargetGroups(scene, cmd))
            if (cCharaBase* c = FindTarget(x, y, *lpList, nRange, bById, nId, bNotSelf, bNotInvHit, bNotInvPass,
                                           bNotBlock, chara.m_nId))
                picks.push_back(c);
        // With one pick there is nothing to compare, so the second search runs only when two or
        // more groups gave a candidate.
        if (picks.size() <= 1) return picks.empty() ? nullptr : picks.front();
        // The ID, self, invincibility and block filters are passed as 0 because each pick already
        // met them in its own group; only the distance still has to decide.
        return FindTarget(x, y, picks, nRange, 0, 0, 0, 0, 0, 0, chara.m_nId);
    }
    case TARGET_BY_GROUP:
        // The first group with a match wins and distance plays no part, so with all groups
        // searched a match in group 0 comes before one in group 1.
        for (const cList<cCharaBase*>* lpList : TargetGroups(scene, cmd))
            if (cCharaBase* c = FindCharaByGroup(*lpList, bById, nId, bNotSelf, bNotInvHit, bNotInvPass, bNotBlock,
                                                 chara.m_nId))
                return c;
        return nullptr;
    default: return nullptr;
    }
}

// A state of a character: the stored value is the state's first value plus the row chosen, held to
// the state's values.
void SetCharaState(cStageScene& scene, cCharaBase& runner, cCharaBase& subject, int32_t nItem, int32_t nRow)
{
    // Row 5 of a state whose values run from 1 to 3 gives 1 + 5 = 6, held to 3. An item outside
    // the table gives 0 and then falls to the default case below.
    const int32_t nValue = CharaStateValue(nItem, nRow);
    const bool bPlayer = subject.m_nKind == 0;
    switch (nItem) {
    case STATE_VANISH:
        // A player vanishes by running out of HP, any other character by its quiet erase flag with
        // its HP untouched.
        if (bPlayer)
            subject.m_nHP = 0;
        else
            subject.m_bEraseQuietly = 1;
        // The scene is told to check only when the runner changed somebody else; a runner that
        // makes itself vanish does not raise the flag.
        if (&subject != &runner) scene.m_bHpCheckPending = 1;
        break;
    case STATE_TRANSPARENT: subject.m_Entry.m_bTransparent = ToInt8(nValue); break;
    case STATE_FIXED_FACING: subject.m_Entry.m_bFixDir = ToInt8(nValue); break;
    case STATE_FLYING:
        // Only players change their way of moving.
        if (bPlayer && !scene.m_vPlayers.empty()) scene.m_vPlayers[0].ChangeMoveType(nValue, 1);
        break;
    case STATE_INVINCIBLE: subject.m_Entry.m_nInvincible = ToInt8(nValue); break;
    case STATE_SCALE: {
        // The old scale is read first because SetScale needs both values and the entry is
        // overwritten right after it.
        const int32_t nOld = subject.m_Entry.m_nGiant;
        subject.SetScale(nValue, nOld);
        subject.m_Entry.m_nGiant = ToInt8(nValue);
        // The cast relies on m_nKind 0 meaning that the object is a cPlayer.
        if (bPlayer) static_cast<cPlayer&>(subject).RebuildHitBoxes();
        break;
    }
    case STATE_SCROLL_SYNC:
        // Kept in two places, the entry and the character itself, which have to be set together to
        // agree.
        subject.m_Entry.m_bScrollSync = ToInt8(nValue);
        subject.m_bScrollSync = nValue;
        break;
    default: break;
    }
}

// The item gets under way, innermost last: (palette, entry).
std::vector<std::pair<int32_t, int32_t>> s_vItemChain;

}  // namespace

void CmdStageClear(cCharaBase*, const cEdCommand& cmd)
{
    cStageScene* lpScene = StageScene();
    if (!lpScene) return;
    switch (CommandParam(cmd, PARAM_CLEAR_MODE)) {
    // While part 3 is played, this makes part 4 the next stage.
    case CLEAR_NEXT: lpScene->m_nNextStage = g_PlayData.m_nPart + 1; break;
    case CLEAR_NUMBER: lpScene->m_nNextStage = CommandParam(cmd, PARAM_CLEAR_STAGE); break;
    // CLEAR_WORLD and any unknown mode both end here, with 0 standing for the world clear.
    default: lpScene->m_nNextStage = 0; break;
    }
    if (CommandParam(cmd, PARAM_CLEAR_WARP)) {
        // The upper limit is applied before the lower one: on a map 20 wide, 25 becomes 19, and a
        // width of 0 gives -1, which the outer max lifts to 0.
        g_PlayData.m_nMapX = std::max(0, std::min(g_EdWorldMap.m_nWidth - 1, CommandParam(cmd, PARAM_CLEAR_WARP_X)));
        g_PlayData.m_nMapY = std::max(0, std::min(g_EdWorldMap.m_nHeight - 1, CommandParam(cmd, PARAM_CLEAR_WARP_Y)));
    }
}

void CmdGameWait(cCharaBase*, const cEdCommand& cmd)
{
    cStageScene* lpScene = StageScene();
    if (!lpScene) return;
    // Multiplied in 64 bits because a large time overflows 32: 400,000,000 x 6 is 2,400,000,000,
    // above INT32_MAX. The next line brings it back into range.
    const int64_t n = static_cast<int64_t>(CommandParam(cmd, PARAM_GAME_WAIT_TIME)) * FRAMES_PER_TENTH;
    const int32_t nFrames = static_cast<int32_t>(HoldToRange(n, 0, INT32_MAX));
    lpScene->m_lMessages.emplace_back();
    cMessage& timer = lpScene->m_lMessages.back();
    timer.Create(MESSAGE_TIMER, nullptr, 0, 0, 0, MESSAGE_AT_SCREEN_CENTRE, 0, 0, 0, 0, 0, MESSAGE_FOR_FRAMES, nFrames,
                 1, 0, 0, 0);
    // Starts from a fresh record so that nothing of an earlier wait carries over into this one.
    lpScene->m_Wait = cWaitRecord();
    lpScene->m_Wait.Set(WAIT_GAME, 0, nFrames, 0);
    // The call returns when the wait is over, and only then may the timer go. With no hook set
    // there is no wait and the message is removed at once.
    if (g_EndPlayHooks.pfnPauseLoop) g_EndPlayHooks.pfnPauseLoop(lpScene);
    lpScene->RemoveMessage(&timer);
}

void CmdTarget(cCharaBase* lpChara, const cEdCommand& cmd)
{
    cStageScene* lpScene = StageScene();
    if (!lpChara || !lpScene) return;
    // Has to come before m_lpTarget is overwritten, since the old target's list is found through
    // that pointer.
    LeaveTarget(*lpChara);
    cCharaBase* lpTarget = ChooseTarget(*lpScene, *lpChara, cmd);
    if (!lpTarget) return;
    lpChara->m_lpTarget = lpTarget;
    cVector<cCharaBase*>& v = lpTarget->m_vTargetedBy;
    // Keeps each pursuer in the list once, so that m_lpTarget and m_vTargetedBy mirror each other.
    if (std::find(v.begin(), v.end(), lpChara) == v.end()) v.push_back(lpChara);
}

void CmdStatus2(cCharaBase* lpChara, const cEdCommand& cmd)
{
    cStageScene* lpScene = StageScene();
    if (!lpChara || !lpScene) return;
    const int32_t nOwner = CommandParam(cmd, PARAM_STATUS2_OWNER);
    const int32_t nItem = CommandParam(cmd, PARAM_STATUS2_ITEM);
    const int32_t nRow = CommandParam(cmd, PARAM_STATUS2_VALUE);
    if (nOwner == STATUS_SYSTEM) {
        // The scroll mode of an axis: 0 with the player, 1 by itself at the axis's auto-scroll speed.
        const int32_t nMode = std::max(0, std::min(1, nRow));
        if (nItem == 0) {
            // The mode is stored before the follow-up, which is given only the axis and not the
            // new value.
            g_PlayStage.m_nScrollModeX = nMode;
            AfterSystemStatusChange(SYSTEM_SCROLL_X);
        } else if (nItem == 1) {
            g_PlayStage.m_nScrollModeY = nMode;
            AfterSystemStatusChange(SYSTEM_SCROLL_Y);
        }
        return;
    }
    // The subject may be the runner or another character, and null means there is nobody to
    // change.
    cCharaBase* lpSubject = StatusSubject(lpChara, nOwner);
    if (lpSubject) SetCharaState(*lpScene, *lpChara, *lpSubject, nItem, nRow);
}

int32_t CmdGetItem(cCharaBase*, const cEdCommand& cmd)
{
    cStageScene* lpScene = StageScene();
    if (!lpScene || lpScene->m_vPlayers.empty()) return 0;
    const int32_t nPalette = CommandParam(cmd, PARAM_GET_ITEM_PALETTE);
    const int32_t nEntry = CommandParam(cmd, PARAM_GET_ITEM_ENTRY);
    // The parameter counts palettes from 0 while the lookup counts from 1, so a stored 0 asks for
    // palette 1.
    cEdItem* lpItem = FindPaletteItem(nPalette + 1, nEntry);
    if (!lpItem) return 0;
    const std::pair<int32_t, int32_t> key(nPalette, nEntry);
    // An item that gets itself, directly or through others, runs once in the chain.
    if (std::find(s_vItemChain.begin(), s_vItemChain.end(), key) != s_vItemChain.end()) {
        ErrorLogF("アイテムの取得: item %d of palette %d is already running", nEntry, nPalette);
        return 0;
    }
    // Pushed before the run so that nested gets find it. If (0, 3) gets (0, 5) and that gets (0,
    // 3) again, the last call returns 0. Any exit added before the pop below must pop too, or the
    // item stays blocked.
    s_vItemChain.push_back(key);
    // The list runs on a copy: a command of it may change the palette.
    cEdCommandList commands = lpItem->m_CmdList;
    const int32_t r = RunItemCommands(&lpScene->m_vPlayers[0], commands);
    s_vItemChain.pop_back();
    return r;
}

// ---- executors of the flows ----

void FlowStageClear(cCharaBase* lpChara, cCommandInstance& cmd)
{
    CmdStageClear(lpChara, *cmd.m_lpDef);
    // Requested after the body has set m_nNextStage. The body leaves this to its caller.
    if (cStageScene* lpScene = StageScene()) lpScene->m_nEndRequest = 1;
}

void FlowGameWait(cCharaBase* lpChara, cCommandInstance& cmd) { CmdGameWait(lpChara, *cmd.m_lpDef); }

void FlowMessage(cCharaBase* lpChara, cCommandInstance& cmd)
{
    cStageScene* lpScene = StageScene();
    // Without a scene or a flow context the message counts as a new window, not a continued one.
    const int32_t bContinue = lpScene && lpScene->m_lpFlowContext ? lpScene->m_lpFlowContext->m_bMessageHold : 0;
    CmdMessage(lpChara, *cmd.m_lpDef, bContinue);
}

void FlowWarp(cCharaBase* lpChara, cCommandInstance& cmd) { CmdWarp(lpChara, *cmd.m_lpDef); }
void FlowTarget(cCharaBase* lpChara, cCommandInstance& cmd) { CmdTarget(lpChara, *cmd.m_lpDef); }
void FlowStatus2(cCharaBase* lpChara, cCommandInstance& cmd) { CmdStatus2(lpChara, *cmd.m_lpDef); }

void FlowGetItem(cCharaBase* lpChara, cCommandInstance& cmd)
{
    // 0 also comes back for a missing item or one already running, so those cases leave the end
    // request alone.
    const int32_t r = CmdGetItem(lpChara, *cmd.m_lpDef);
    // A clear or a death asked for earlier in the step stays.
    if (r != 0)
        if (cStageScene* lpScene = StageScene()) lpScene->m_nEndRequest = r;
}
