// What the block under a walking player does to it: a jump block throws it up, a no-jump block
// forbids jumping, a speed block changes its speed and a conveyor carries it left or right; an item
// block gives its item. A speed block or conveyor acts for one drawn frame (N logic steps) per
// contact; at the end of that frame the player is pressed onto the block by one dot, so that the
// next contact test finds the block again and re-arms it as long as the player stands there. An
// item block gives its item once a second while the player stands on it, and again at once on a
// new landing.
#include "game/stage/item/give_item.h"
#include "game/stage/scene/sound_requests.h"
#include "game/stage/scene/stage_scene.h"
#include "game/stage/start/play_stage.h"

namespace {

// The block entry's action ("ブロックアクション") and the actions in force under the player.
enum {
    ACTION_JUMP = 1,        // "ジャンプ X=高さ(hbl)"
    ACTION_NO_JUMP = 2,     // "ジャンプ禁止"
    ACTION_SPEED = 3,       // "移動速度変更 X=％"
    ACTION_MOVE_LEFT = 4,   // "左移動 X=移動速度"
    ACTION_MOVE_RIGHT = 5,  // "右移動 X=移動速度"
};

enum { STEPS_PER_SECOND = 60 };

// The block under the player's feet, when it stops the player now.
const cEdBlock* SolidGround(const cPlayer& player)
{
    const cEdBlock* lpBlock = player.m_lpGroundBlock;
    if (!lpBlock || lpBlock->GetHitType(player.m_nGroup) == 0) return nullptr;
    return lpBlock;
}

// One dot more downwards, unless the player moves up.
void PressOntoBlock(cPlayer& player)
{
    if (player.m_dVy >= 0) player.m_dVy += 1;
}

}  // namespace

int32_t cStageScene::ApplyBlockAction(cPlayer& player)
{
    if (player.m_bNoGravity) return 0;
    const cEdBlock* lpBlock = SolidGround(player);
    if (lpBlock && player.m_nBlockActionSteps == 0) {
        const int32_t nX = lpBlock->m_nActionX;
        switch (lpBlock->m_nAction) {
        case ACTION_JUMP:
            PlaySystemSE(SE_JUMP_BLOCK);
            // The height in half blocks is the low byte of X.
            player.m_dVy = player.JumpSpeedForHbl(static_cast<int8_t>(static_cast<uint8_t>(nX & 0xFF)));
            player.m_bJumping = 1;
            break;
        case ACTION_NO_JUMP:
            player.m_bNoJumpBlock = 1;
            break;
        case ACTION_SPEED:
            player.m_nBlockAction = ACTION_SPEED;
            player.m_dBlockActionAmount = nX * 0.01;
            player.m_nBlockActionSteps = g_PlayStage.m_nSubSteps;
            break;
        case ACTION_MOVE_LEFT:
        case ACTION_MOVE_RIGHT:
            player.m_nBlockAction = lpBlock->m_nAction;
            player.m_dBlockActionAmount = nX * 0.1 / g_PlayStage.m_dSubSteps;
            player.m_nBlockActionSteps = g_PlayStage.m_nSubSteps;
            break;
        default:
            break;
        }
        if (lpBlock->m_nAction != ACTION_NO_JUMP) player.m_bNoJumpBlock = 0;
    }

    if (player.m_nBlockActionSteps != 0) {
        switch (player.m_nBlockAction) {
        case ACTION_SPEED:
            player.m_dVx *= player.m_dBlockActionAmount;
            break;
        case ACTION_MOVE_LEFT:
            player.m_dVx -= player.m_dBlockActionAmount;
            if (player.m_dInertiaX > 0) player.m_dInertiaX = 0;
            break;
        case ACTION_MOVE_RIGHT:
            player.m_dVx += player.m_dBlockActionAmount;
            if (player.m_dInertiaX < 0) player.m_dInertiaX = 0;
            break;
        default:
            break;
        }
        player.m_nBlockActionSteps--;
        if (player.m_nBlockActionSteps == 0) PressOntoBlock(player);
    }
    return 0;
}

int32_t cStageScene::CheckItemBlock(cPlayer& player)
{
    if (player.m_bNoGravity) return 0;
    bool bGiven = false;
    const cEdBlock* lpBlock = SolidGround(player);
    if (lpBlock && player.m_nBlockActionWord == 0 && lpBlock->m_nItemSrc != 0) {
        if (cEdItem* lpEntry = FindPaletteItem(lpBlock->m_nItemSrc, lpBlock->m_nItem)) {
            bGiven = true;
            const int32_t nResult = GiveTemporaryItem(*lpEntry, &m_vPlayers[0]);
            if (nResult != 0) return nResult;
            player.m_nBlockActionWord = g_PlayStage.m_nSubSteps * STEPS_PER_SECOND;
        }
    }

    if (player.m_nBlockActionWord != 0) {
        if (player.m_bAirborne) {
            // Off the block: the next landing gives the item at once.
            player.m_nBlockActionWord = 0;
        } else {
            if (player.m_nBlockActionWord > 0) player.m_nBlockActionWord--;
            // Landed on another block in this step: the timer starts over there.
            if (player.m_lpMoveState9 != player.m_lpMoveState10 && !bGiven) {
                player.m_nBlockActionWord = 0;
                PressOntoBlock(player);
            }
        }
    }
    return 0;
}
