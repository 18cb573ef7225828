// The heavy stage on which the play frame is timed: a 200 x 30 stage with a floor, 200 characters
// of two opposing groups firing three-shot spreads (about 500 shots alive), the 100 on the floor
// walking to and fro, 50 block characters flying to and fro with two of the others standing on
// each. Everything moves by its own flow, so the stage plays alike in the native timing program
// and in the real Game. Built with the data model only, so that the Windows tests can save it.
#pragma once
#include "model/flow/command_kinds.h"
#include "model/flow/move.h"
#include "model/stage/stage.h"
#include "tests/support/stage_build.h"

#include <cstdint>

namespace heavy {

enum {
    WIDTH = 200,
    HEIGHT = 30,
    FLOOR = 28,
    WALKERS = 100,
    PLATFORMS = 50,
    RIDERS_EACH = 2,
    ACT_EVERYWHERE = 3,
    FLY = 1,
    LEG_TIME = 12,   // 1.2 s each way, and between two spreads
    MOVE_SPEED = 3,  // 0.3 dots a frame
};

// A straight move for one leg, run beside the next command when bParallel.
inline cEdCommand MoveCommand(int8_t nDir, int8_t bParallel)
{
    cEdCommand cmd;
    cmd.m_nKind = CMD_MOVE_LINE;
    cmd.m_nTime = LEG_TIME;
    cmd.m_bParallel = bParallel;
    cmd.NewMove();
    cEdMove& move = *cmd.m_spMove;
    move.m_nDirMode = 0;  // by direction
    move.m_nDir = nDir;
    move.m_nTimeMode = 0; // time and speed
    move.m_nSpeed = MOVE_SPEED;
    move.m_bMirrorX = 0;
    move.m_bReverseOnTurn = 0;
    return cmd;
}

// Three shots spread at random by up to 20 degrees, living 1 s; the command lasts one leg.
inline cEdCommand SpreadCommand()
{
    cEdCommand cmd;
    cmd.m_nKind = CMD_SHOT;
    cmd.m_nTime = LEG_TIME;
    cmd.NewShot();
    cEdShot& shot = *cmd.m_spShot;
    shot.m_nCount = 3;
    shot.m_nDir = 0;  // forward
    shot.m_nSpread = 20;
    shot.m_nSpeed = 4;
    shot.m_nScale = 1;
    shot.m_nGraphic = 1;
    shot.m_nPower = 1;
    shot.m_bLifetime = 1;
    shot.m_nLifetime = 10;
    // They pass blocks and pierce characters (each character is hit once), so that they stay in the
    // air for their whole life and meet many characters.
    shot.m_bPassBlocks = 1;
    shot.m_bPassCharas = 1;
    shot.m_bMirrorRotation = 0;
    shot.m_bMirrorX = 0;
    return cmd;
}

// One leg to the first side and one back; a fighter fires a spread at the start of each leg.
inline cEdFlow ToAndFroFlow(int8_t nFirstDir, bool bFiring)
{
    const int8_t nBack = nFirstDir == DIR_LEFT ? DIR_RIGHT : DIR_LEFT;
    cEdFlow flow;
    flow.m_nTrigger = 0;  // always
    for (int8_t nDir : {nFirstDir, nBack}) {
        flow.m_CmdList.push_back(MoveCommand(nDir, bFiring ? 1 : 0));
        if (bFiring) flow.m_CmdList.push_back(SpreadCommand());
    }
    return flow;
}

// A spread at the start of every leg, standing.
inline cEdFlow FiringFlow()
{
    cEdFlow flow;
    flow.m_nTrigger = 0;  // always
    flow.m_CmdList.push_back(SpreadCommand());
    return flow;
}

// Half of the movers start to the left.
inline int8_t FirstDir(int32_t i) { return (i % 2) ? DIR_LEFT : DIR_RIGHT; }

// A fighter of the group (1 or 2) with its flow.
inline cEdChara Fighter(int16_t x, int16_t y, int8_t nGroup, const cEdFlow& flow)
{
    cEdChara c = ComputerChara(x, y);
    c.m_nForce = nGroup;
    c.m_nActRange = ACT_EVERYWHERE;
    c.m_nHP = 1000000;
    c.m_FlowList.push_back(flow);
    return c;
}

// Where copy k of the stage lies when several are played at once: two copies abreast (the widest
// stage has STAGE_MAX_WIDTH columns), further pairs below.
inline int16_t CopyColumn(int32_t k) { return static_cast<int16_t>((k % 2) * WIDTH); }
inline int16_t CopyRow(int32_t k) { return static_cast<int16_t>((k / 2) * HEIGHT); }

// The stage with the hit level nSteps (the logic steps of a frame), nCopies of it beside each
// other with one player. No start displays, so that a recorded play and its playback enter play
// alike.
inline cEdStage Stage(int32_t nSteps, int32_t nCopies = 1)
{
    cEdStage stage;
    stage.m_strName = "heavy";
    stage.SetSize(nCopies > 1 ? 2 * WIDTH : WIDTH, ((nCopies + 1) / 2) * HEIGHT, 0, 0);
    stage.m_nHitLevel = nSteps;
    stage.m_dGravity = 0.6;
    stage.m_bShowStageNo = 0;
    stage.m_bShowReady = 0;
    // Nothing vanishes off the screen: the whole stage plays.
    for (cEdDirSet& set : stage.m_DirSet) set.Set(0, 0, 0, 0, 0, 0, 0, 0);
    ClearPlaced(stage);
    for (int32_t k = 0; k < nCopies; k += 2) AddBlockRow(stage, static_cast<int16_t>(CopyRow(k) + FLOOR));
    AddPlayer(stage, 1, FLOOR - 1).m_nHP = 1000000;
    for (int32_t k = 0; k < nCopies; k++) {
        const int32_t dx = CopyColumn(k), dy = CopyRow(k);
        // Walkers on the floor, the two groups mixed.
        for (int32_t i = 0; i < WALKERS; i++)
            stage.m_vChara.push_back(Fighter(static_cast<int16_t>(dx + 8 + (i * 188) / WALKERS),
                                             static_cast<int16_t>(dy + FLOOR - 1), (i % 2) ? 1 : 2,
                                             ToAndFroFlow(FirstDir(i), true)));
        // Platforms three rows above each other, each with two fighters of one group standing on it.
        for (int32_t i = 0; i < PLATFORMS; i++) {
            const int16_t x = static_cast<int16_t>(dx + 6 + (i * 190) / PLATFORMS);
            const int16_t y = static_cast<int16_t>(dy + 10 + 5 * (i % 3));
            cEdChara platform = ComputerChara(x, y);
            platform.m_bBlock = 1;
            platform.m_nFlight = FLY;
            platform.m_nActRange = ACT_EVERYWHERE;
            platform.m_nHP = 1000000;
            platform.m_FlowList.push_back(ToAndFroFlow(FirstDir(i), false));
            stage.m_vChara.push_back(platform);
            for (int32_t r = 0; r < RIDERS_EACH; r++)
                stage.m_vChara.push_back(Fighter(x, static_cast<int16_t>(y - 1 - r), (i % 2) ? 1 : 2, FiringFlow()));
        }
    }
    return stage;
}

}  // namespace heavy
