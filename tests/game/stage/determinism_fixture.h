// The stage on which the builds are compared: what draws random numbers or turns angles in one
// play. The player and an enemy fire shots spread at random with hit effects that land at random
// offsets, one enemy fires homing shots, one wave shots, and one draws `rand` in its code every
// frame for the impact and power of its body, one takes random operands in status operations every
// few frames (its SP set, its HP lowered). Built with the data model only, so that the native stage harness
// and the tests of the real Game make the same stage; the input script is fixed too.
#pragma once
#include "model/flow/command_kinds.h"
#include "model/flow/param_layout.h"
#include "model/stage/stage.h"
#include "tests/support/stage_build.h"

#include <cstdint>
#include <vector>

namespace determinism {

enum { SHOT_HOMING_PLAYER = 4, SHOT_WAVE = 8, TRIGGER_ALWAYS = 0, SEED = 4242, FRAMES = 600 };
enum { DIR_FORWARD = 0, DIR_RIGHT = 3 };

inline cEdCommand ShotCommand(int8_t nFaction, int16_t nSpread, int16_t nTime, int8_t nMove, int8_t nDir = DIR_FORWARD)
{
    cEdCommand cmd;
    cmd.m_nKind = CMD_SHOT;
    cmd.m_nTime = nTime;
    cmd.NewShot();
    cEdShot& shot = *cmd.m_spShot;
    shot.m_nCount = 3;
    shot.m_nDir = nDir;
    shot.m_nSpread = nSpread;
    shot.m_nSpeed = 40;  // 4 dots a frame
    shot.m_nScale = 1;
    shot.m_nGraphic = 1;
    shot.m_bUserFaction = 1;
    shot.m_nFaction = nFaction;
    shot.m_nPower = 1;
    shot.m_nEffect = 1;
    shot.m_bMirrorRotation = 0;
    shot.m_bMirrorX = 0;
    shot.m_nMoveType = nMove;
    if (nMove == SHOT_HOMING_PLAYER) {
        shot.m_nMoveParam[0] = 0;
        shot.m_nMoveParam[1] = 999;
    } else if (nMove == SHOT_WAVE) {
        shot.m_nMoveParam[0] = 20;
        shot.m_nMoveParam[1] = 10;
        shot.m_nMoveParam[2] = 30;
    }
    return cmd;
}

inline cEdCommand CodeCommand(const char* lpText)
{
    cEdCommand cmd;
    cmd.m_nKind = CMD_CODE;
    cmd.m_strText = lpText;
    return cmd;
}

// The status operation's rows and operand kind used here (the HP and SP rows of the character
// statuses, set and subtract, the random operand).
enum { STATUS_ROW_HP = 1, STATUS_ROW_SP = 2, STATUS_SET = 0, STATUS_SUBTRACT = 2, OPERAND_KIND_RANDOM = 1 };
// The maximum SP of the character with the random status operations (no other has SP).
enum { RANDOM_STATUS_MAX_SP = 5000 };

// A status operation on the character's own status row with a random operand between the bounds.
inline cEdCommand RandomStatusCommand(int32_t nRow, int32_t nOperation, int32_t nMin, int32_t nMax, int16_t nTime)
{
    cEdCommand cmd;
    cmd.m_nKind = CMD_STATUS;
    cmd.m_nTime = nTime;
    cmd.m_ParamList.assign(PARAM_STATUS_INVINCIBLE_OFF + 1, 0);
    cmd.m_ParamList[PARAM_STATUS_LEFT_ITEM] = nRow;  // left side: a status of the character itself
    cmd.m_ParamList[PARAM_STATUS_OPERATION] = nOperation;
    cmd.m_ParamList[PARAM_STATUS_RIGHT_KIND] = OPERAND_KIND_RANDOM;
    cmd.m_ParamList[PARAM_STATUS_RAND_MIN] = nMin;
    cmd.m_ParamList[PARAM_STATUS_RAND_MAX] = nMax;
    return cmd;
}

inline cEdFlow AlwaysFlow(std::initializer_list<cEdCommand> commands)
{
    cEdFlow flow;
    flow.m_nTrigger = TRIGGER_ALWAYS;
    for (const cEdCommand& c : commands) flow.m_CmdList.push_back(c);
    return flow;
}

inline cEdChara Enemy(int16_t x, int16_t y, cEdFlow flow)
{
    cEdChara enemy = ComputerChara(x, y);
    enemy.m_nForce = 2;  // the player's shots hit them, theirs hit the player
    enemy.m_nHP = 100000;
    enemy.m_nActRange = 3;  // acts everywhere
    enemy.m_FlowList.push_back(flow);
    return enemy;
}

// A 40 x 15 stage with a floor, no start displays (the recording and its playback then enter play
// alike), the player at the left.
inline cEdStage Stage()
{
    cEdStage stage;
    stage.m_strName = "determinism";
    stage.m_nWidth = 40;
    stage.m_bShowStageNo = 0;
    stage.m_bShowReady = 0;
    stage.m_bStatusWindow = 0;
    stage.m_dGravity = 0.6;
    stage.m_nHitLevel = 4;
    stage.m_vBack.clear();
    ClearPlaced(stage);
    AddBlockRow(stage, static_cast<int16_t>(stage.m_nHeight - 1));
    cEdChara& player = AddPlayer(stage, 2, 12);
    player.m_nHP = 100000;
    player.m_FlowList.push_back(AlwaysFlow({ShotCommand(0, 30, 3, 0, DIR_RIGHT)}));
    const int16_t y = 12;
    stage.m_vChara.push_back(Enemy(6, y, AlwaysFlow({ShotCommand(1, 45, 4, 0)})));
    stage.m_vChara.push_back(Enemy(9, y, AlwaysFlow({ShotCommand(1, 10, 9, SHOT_HOMING_PLAYER)})));
    stage.m_vChara.push_back(Enemy(12, y, AlwaysFlow({ShotCommand(1, 0, 7, SHOT_WAVE)})));
    stage.m_vChara.push_back(Enemy(15, y, AlwaysFlow({CodeCommand("v1 = rand(0,99) imp = rand(-5,5) power = v1 % 4")})));
    cEdChara random = Enemy(18, y, AlwaysFlow({RandomStatusCommand(STATUS_ROW_SP, STATUS_SET, 0, RANDOM_STATUS_MAX_SP, 1),
                                                RandomStatusCommand(STATUS_ROW_HP, STATUS_SUBTRACT, 1, 9, 1)}));
    random.m_nSP = RANDOM_STATUS_MAX_SP;
    stage.m_vChara.push_back(random);
    return stage;
}

// Player 1's direction and button words of every frame: runs that change every few frames.
struct INPUTFRAME {
    uint16_t nDir;
    uint16_t nButtons;
};
inline std::vector<INPUTFRAME> Script(int32_t nFrames)
{
    std::vector<INPUTFRAME> frames;
    uint32_t n = 12345;
    INPUTFRAME cur{0, 0};
    for (int32_t i = 0; i < nFrames; i++) {
        n = n * 1103515245u + 12345u;
        if ((n >> 16) % 5 == 0) {
            const uint16_t dirs[] = {0, 1, 2, 2 | 4, 1 | 4};  // none, left, right, up-right, up-left
            cur.nDir = dirs[(n >> 8) % 5];
            cur.nButtons = static_cast<uint16_t>((n >> 20) % 4);
        }
        frames.push_back(cur);
    }
    return frames;
}

}  // namespace determinism
