// The stage on which every command kind runs in one play, natively and in the real Game: each kind
// of the character command table at least once in the flows of its characters, and the item kinds
// through an item that the player gets (its "フローの変更" hands the player a flow). Each command
// leaves its mark in the state dump: a position, a velocity, a facing, an object made or gone, a
// status, a variable, the look of a character, a flow's state, a message, an effect, a picture,
// the screen effect or colour, a background layer; the sound effect and the music are requests of
// the play, the game wait and the pausing displays the frames of the nested loop. The play ends
// with the stage clear. Built with the data model only: the native build saves and plays it, and
// the test of the real Game plays that file with the same key script, seed and database entries.
#pragma once
#include "model/database/database.h"
#include "model/flow/command_kinds.h"
#include "model/flow/key_cond.h"
#include "model/flow/move.h"
#include "model/flow/param_layout.h"
#include "model/stage/stage.h"
#include "tests/support/stage_build.h"
#include "tools/factory/factory_palette.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>

namespace cmdkinds {

enum { SEED = 7331 };
// The stage file, relative to the project folder.
inline const char* StagePath() { return "data\\stg4\\CmdKinds.stg4_420"; }

// The keys of player 1 from the first frame of play (the Game's input script ranges): the player
// walks right, jumps, walks back, jumps again and walks right, all before the stage clear.
inline const char* Keys() { return "0-40:RIGHT;30-45:Z;90-130:LEFT;140-150:Z;160-175:RIGHT"; }

enum {
    FLOW_ID_MAIN = 1,    // "A"
    FLOW_ID_COUNTER = 2, // "B"
    FLOW_ID_LATER = 3,   // "C"
    TRIGGER_ALWAYS = 0,
    TRIGGER_NONE = 19,
};
// Flow operations and their targets.
enum { OP_START = 0, OP_END = 1, OP_PAUSE = 2, OP_RESUME = 3, OP_DELETE = 4, OP_STOP = 5 };
// The statuses and operand kinds of the status operation used here.
enum {
    STATUS_LEFT_STATUS = 0, STATUS_LEFT_VAR = 1, VAR_SET_COMMON = 0, VAR_SET_STAGE = 1, STATUS_OF_TARGET = 1,
    STATUS_ROW_HP = 1, STATUS_ROW_SP = 2, OPERATION_SET = 0, OPERATION_ADD = 1, OPERATION_SUBTRACT = 2,
    OPERAND_CONST = 0
};
// Whom the target command chooses, and the character ID that it finds the walker by.
enum { TARGET_SELF = 1, TARGET_BY_ID = 3, WALKER_ID = 5 };
// States of the second status operation.
enum { STATE_TRANSPARENT = 1, STATE_SCALE = 5 };

inline cEdCommand Cmd(int8_t nKind, std::initializer_list<int32_t> params = {}, int16_t nTime = 0,
                      int8_t bParallel = 0)
{
    cEdCommand cmd;
    cmd.m_nKind = nKind;
    cmd.m_nTime = nTime;
    cmd.m_bParallel = bParallel;
    for (int32_t p : params) cmd.m_ParamList.push_back(p);
    return cmd;
}

inline cEdCommand Wait(int16_t nTenths) { return Cmd(CMD_WAIT, {}, nTenths); }

inline cEdCommand Text(int8_t nKind, const char* lpText, std::initializer_list<int32_t> params = {})
{
    cEdCommand cmd = Cmd(nKind, params);
    cmd.m_strText = lpText;
    return cmd;
}

// A command with a movement record set up by fn (time and speed given: setting type 0).
inline cEdCommand Move(int8_t nKind, int16_t nTenths, const std::function<void(cEdMove&)>& fn, int8_t bParallel = 0)
{
    cEdCommand cmd = Cmd(nKind, {}, nTenths, bParallel);
    cmd.NewMove();
    fn(*cmd.m_spMove);
    return cmd;
}

// A command with a shot record set up by fn (one object, scale 1).
inline cEdCommand Fire(int8_t nKind, const std::function<void(cEdShot&)>& fn)
{
    cEdCommand cmd = Cmd(nKind);
    cmd.NewShot();
    cEdShot& shot = *cmd.m_spShot;
    shot.m_nCount = 1;
    shot.m_nScale = 1;
    fn(shot);
    return cmd;
}

// The flow operation on the running character's flows.
inline cEdCommand FlowOp(int32_t nOperation, int32_t nTarget, int32_t nId = 0)
{
    return Cmd(CMD_FLOW, {nOperation, nTarget, nId});
}
inline cEdCommand StopThisFlow() { return FlowOp(OP_STOP, FLOW_TARGET_THIS); }

inline cEdFlow Flow(int8_t nTrigger, int8_t nId, std::initializer_list<cEdCommand> commands)
{
    cEdFlow flow;
    flow.m_nTrigger = nTrigger;
    flow.m_nID = nId;
    for (const cEdCommand& c : commands) flow.m_CmdList.push_back(c);
    return flow;
}

inline cEdChara Actor(const char* lpName, int16_t x, int16_t y)
{
    cEdChara c = ComputerChara(x, y);
    c.m_strName = lpName;
    c.m_nForce = 1;
    c.m_bFixDir = 0;
    c.m_nHP = 1000;
    c.m_nActRange = 3;  // acts everywhere
    return c;
}

// ---- the database ----

// Entry 1 of the effect, picture, character effect and screen effect lists, which the commands
// name: an effect of three 16-dot cells of 2/10 s each and a small picture, both of bitmaps of the
// generated media, a blink and a sideways shake of a second each.
enum { DB_ENTRY = 1, CHARA_EFFECT_BLINK = 6, SCR_EFFECT_SHAKE_X = 2 };

// Puts those entries into the lists of the project's database under data\database\ of the current
// folder. 1 when the four lists were read and written.
inline int PrepareDatabase()
{
    cVector<cEdEffect> effects;
    cVector<cEdPicture> pictures;
    cVector<cEdCharaEffect> charaEffects;
    cVector<cEdScrEffect> scrEffects;
    if (!LoadListFile(effects, g_lpDatabasePath[DB_EFFECT]) || effects.Count() <= DB_ENTRY ||
        !LoadListFile(pictures, g_lpDatabasePath[DB_PICTURE]) ||
        !LoadListFile(charaEffects, g_lpDatabasePath[DB_CHARA_EFFECT]) ||
        !LoadListFile(scrEffects, g_lpDatabasePath[DB_SCR_EFFECT]) || pictures.Count() <= DB_ENTRY ||
        charaEffects.Count() <= DB_ENTRY || scrEffects.Count() <= DB_ENTRY)
        return 0;
    cEdEffect& effect = effects[DB_ENTRY];
    effect.m_strName = "cmdkinds";
    effect.m_strPath = "bmp\\Symbol.bmp";
    effect.m_nWidth = 16;
    effect.m_nHeight = 16;
    effect.m_vFrame.clear();
    for (int32_t nCell : {0, 1, 2}) {
        cEdEffectFrame frame;
        frame.m_nFrame = nCell;
        frame.m_nTime = 2;
        effect.m_vFrame.push_back(frame);
    }
    pictures[DB_ENTRY].m_strName = "cmdkinds";
    pictures[DB_ENTRY].m_strPath = "bmp\\WorldEvent.bmp";
    cEdCharaEffect& blink = charaEffects[DB_ENTRY];
    blink.m_nKind = CHARA_EFFECT_BLINK;
    blink.m_anParam[0] = 10;  // 1/10 s
    blink.m_anParam[1] = 3;   // frames between blinks
    cEdScrEffect& shake = scrEffects[DB_ENTRY];
    shake.m_nKind = SCR_EFFECT_SHAKE_X;
    shake.m_anParam[0] = 10;
    shake.m_anParam[1] = 6;   // dots
    shake.m_anParam[2] = 5;   // times
    return SaveListFile(effects, g_lpDatabasePath[DB_EFFECT]) && SaveListFile(pictures, g_lpDatabasePath[DB_PICTURE]) &&
           SaveListFile(charaEffects, g_lpDatabasePath[DB_CHARA_EFFECT]) &&
           SaveListFile(scrEffects, g_lpDatabasePath[DB_SCR_EFFECT]);
}

// ---- the characters ----

// A flow that runs while the key of the row is held (bRepeat) or once per press.
inline cEdFlow KeyFlow(int32_t nKeyRow, int8_t bRepeat, std::initializer_list<cEdCommand> commands)
{
    cEdFlow flow = Flow(TRIGGER_ALWAYS, 0, commands);
    HoldKey(flow, nKeyRow, bRepeat);
    return flow;
}

// Walks left and right by the direction keys and jumps with Z as high as the key is held.
inline void SetPlayerFlows(cEdChara& player)
{
    player.m_FlowList.push_back(KeyFlow(KEY_ROW_LEFT, 1, {Move(CMD_MOVE_LINE, 1, [](cEdMove& m) {
                                            m.m_nDir = DIR_LEFT;
                                            m.m_nSpeed = 25;
                                        })}));
    player.m_FlowList.push_back(KeyFlow(KEY_ROW_RIGHT, 1, {Move(CMD_MOVE_LINE, 1, [](cEdMove& m) {
                                            m.m_nDir = DIR_RIGHT;
                                            m.m_nSpeed = 25;
                                        })}));
    player.m_FlowList.push_back(KeyFlow(KEY_ROW_Z, 0, {Cmd(CMD_JUMP, {1, 0, 5, 0, 1})}));
}

// On the floor, facing fixed: it walks and turns, turns right by command, jumps, and stands held
// while a straight move runs beside the disabled movement. The director kills it at the end.
inline cEdChara Walker()
{
    cEdChara c = Actor("walker", 6, 13);
    c.m_bFixDir = 1;
    c.m_nCharaID = WALKER_ID;
    c.m_nScore = 100;  // for its death
    c.m_FlowList.push_back(Flow(TRIGGER_ALWAYS, FLOW_ID_MAIN,
        {Move(CMD_MOVE_TURN, 8, [](cEdMove& m) { m.m_nSpeed = 30; }),
         Cmd(CMD_DIRECTION, {1}),
         Cmd(CMD_JUMP, {0, 100, 7, 0, 4}, 1, 1),
         Wait(6),
         Move(CMD_MOVE_LINE, 10, [](cEdMove& m) { m.m_nDir = DIR_LEFT; m.m_nSpeed = 20; }, 1),
         Move(CMD_MOVE_STOP, 5, [](cEdMove&) {}),
         Wait(5),
         StopThisFlow()}));
    return c;
}

// Flying through blocks: a straight move, a circle, a charge and a homing move at the walker (its
// target, set by command), a warp past the right edge of the view and the move that brings it
// back on screen.
inline cEdChara Flyer()
{
    cEdChara c = Actor("flyer", 9, 4);
    c.m_nFlight = 1;
    c.m_FlowList.push_back(Flow(TRIGGER_ALWAYS, FLOW_ID_MAIN,
        {Move(CMD_MOVE_LINE, 5, [](cEdMove& m) { m.m_nDir = DIR_RIGHT; m.m_nSpeed = 20; }),
         Move(CMD_MOVE_CIRCLE, 10, [](cEdMove& m) { m.m_nDistance = 360; m.m_nExtra = 3; m.m_nSpeed = 10; }),
         Cmd(CMD_TARGET, {TARGET_BY_ID, 1, 0, 0, 0, 0, 0, 0, 1, WALKER_ID}),
         Move(CMD_MOVE_CHARGE, 5, [](cEdMove& m) { m.m_nSpeed = 20; }),
         Move(CMD_MOVE_HOMING, 5, [](cEdMove& m) { m.m_nSpeed = 15; }),
         Move(CMD_WARP, 0, [](cEdMove& m) {
             m.m_nDirMode = 2;  // to coordinates
             m.m_nTargetBase = 1;  // absolute
             m.m_nTargetX = 22;
             m.m_nTargetDotX = 12;
             m.m_nTargetY = 3;
         }),
         Move(CMD_MOVE_EVADE, 5, [](cEdMove& m) { m.m_nDir = DIR_LEFT; m.m_nSpeed = 20; }),
         StopThisFlow()}));
    return c;
}

// Standing on the floor at the right: a shot straight up, a sword, a block summoned in the shot's
// way, a character summoned beside it and an item on the floor where the player walks.
inline cEdChara Maker()
{
    cEdChara c = Actor("maker", 15, 13);
    c.m_FlowList.push_back(Flow(TRIGGER_ALWAYS, FLOW_ID_MAIN,
        {Wait(3),
         Fire(CMD_SHOT, [](cEdShot& s) { s.m_nDir = DIR_UP; s.m_nSpeed = 30; s.m_nGraphic = 1; s.m_nPower = 1; }),
         Fire(CMD_SWORD, [](cEdShot& s) { s.m_nPower = 1; }),
         Fire(CMD_SUMMON_BLOCK, [](cEdShot& s) { s.m_nSummonPalette = SUMMON_STAGE; s.m_nSummonEntry = 1;
                                                 s.m_nShiftX = 32; s.m_nShiftY = -128; }),
         Fire(CMD_SUMMON_CHARA, [](cEdShot& s) { s.m_nSummonPalette = SUMMON_STAGE; s.m_nSummonEntry = 1;
                                                 s.m_nShiftX = 64; s.m_nShiftY = -64; }),
         Fire(CMD_SUMMON_ITEM, [](cEdShot& s) { s.m_nSummonPalette = SUMMON_STAGE; s.m_nSummonEntry = 2;
                                                s.m_nShiftX = -320; }),
         StopThisFlow()}));
    return c;
}

// High up at the right, flying: the commands of the whole stage and of its own look, the status
// operations, the code, the waits that hold the game, the item get, its flows paused, resumed,
// started and deleted, the walker's death by its HP set to 0, and at last the stage clear.
inline cEdChara Director()
{
    cEdChara c = Actor("director", 17, 1);
    c.m_nFlight = 1;
    c.m_FlowList.push_back(Flow(TRIGGER_ALWAYS, FLOW_ID_MAIN,
        {Text(CMD_MESSAGE, "コマンド", {0, 0, 0, 0, 0, 0, SHOW_UNTIL_STAGE_END, 0, 0, 0}),
         Wait(1),
         Cmd(CMD_BGM, {5, 1}),
         Cmd(CMD_SOUND, {1}),
         Cmd(CMD_GRAPHIC, {1, 3, 0}),
         Cmd(CMD_ANIME_SET, {1}),
         Cmd(CMD_ANIME, {2}),
         Cmd(CMD_EFFECT, {DB_ENTRY, 1, 0, 0, 0, 0, 200, 0}),
         Cmd(CMD_CHARA_EFFECT, {DB_ENTRY, 0, 0}),
         Cmd(CMD_SCREEN_EFFECT, {DB_ENTRY, 0, 0}),
         Cmd(CMD_PICTURE, {DB_ENTRY, 0, 0, 0, 0, 0, 1, 50, SHOW_UNTIL_STAGE_END, 0, 0}),
         Cmd(CMD_SCREEN_COLOR, {255, 0, 0, 50, 0, 5, 0, 1}),
         Cmd(CMD_BACKGROUND, {1, 2}),
         Cmd(CMD_STATUS, {STATUS_LEFT_VAR, VAR_SET_STAGE, 1, 0, 0, OPERATION_ADD, OPERAND_CONST, 7}),
         Cmd(CMD_STATUS, {STATUS_LEFT_VAR, VAR_SET_COMMON, 3, 0, 0, OPERATION_SUBTRACT, OPERAND_CONST, 5}),
         // The variables written into the text as the builds format them.
         Text(CMD_MESSAGE, "S1=#S1_4z. C3=#C3_p. C4=#C4_3p.", {4, 0, 0, 0, -8, 1, SHOW_FOR_TIME, 20, 0, 1}),
         Cmd(CMD_STATUS2, {0, STATE_TRANSPARENT, 1}),
         Text(CMD_CODE, "v1 = rand(0,99) v2 = v2 + 3"),
         Wait(2),
         FlowOp(OP_PAUSE, FLOW_TARGET_ID, FLOW_ID_COUNTER),
         Cmd(CMD_GAME_WAIT, {5}),
         Text(CMD_MESSAGE, "待って", {0, 0, 0, 0, 0, 0, SHOW_FOR_TIME, 5, 1, 0}),
         Cmd(CMD_EFFECT, {DB_ENTRY, 3, 4, 2, -5, 6, 100, 1}),
         Cmd(CMD_PICTURE, {DB_ENTRY, 4, 2, 3, 5, 7, 0, 100, SHOW_FOR_TIME, 3, 1}),
         FlowOp(OP_RESUME, FLOW_TARGET_ID, FLOW_ID_COUNTER),
         Cmd(CMD_TARGET, {TARGET_SELF}),
         Cmd(CMD_GET_ITEM, {1, 1}),
         Wait(3),
         FlowOp(OP_START, FLOW_TARGET_ID, FLOW_ID_LATER),
         Cmd(CMD_STATUS2, {0, STATE_SCALE, 1}),
         Wait(3),
         FlowOp(OP_DELETE, FLOW_TARGET_ID, FLOW_ID_COUNTER),
         // Once the others have done their flows.
         Wait(20),
         Cmd(CMD_TARGET, {TARGET_BY_ID, 1, 0, 0, 0, 0, 0, 0, 1, WALKER_ID}),
         Cmd(CMD_STATUS, {STATUS_LEFT_STATUS, 0, 0, STATUS_OF_TARGET, STATUS_ROW_HP, OPERATION_SET, OPERAND_CONST, 0}),
         Wait(3),
         Cmd(CMD_STAGE_CLEAR, {2})}));
    // Counts the logic steps in which it runs.
    c.m_FlowList.push_back(Flow(TRIGGER_ALWAYS, FLOW_ID_COUNTER, {Text(CMD_CODE, "v4 = v4 + 1")}));
    // Started by the main flow only.
    c.m_FlowList.push_back(Flow(TRIGGER_NONE, FLOW_ID_LATER, {Text(CMD_CODE, "v5 = 9")}));
    return c;
}

// The stage palette: the commands name entry 1 of each list and item 2 (entry 0, which none names,
// is a copy of entry 1).
inline void AddPalette(cEdStage& stage)
{
    cEdBlock block;
    block.m_nGraphic = 5;
    block.m_nBlockType = 1;
    stage.m_vPalBlock.assign(2, block);
    cEdChara summoned = Actor("summoned", 0, 0);
    summoned.m_nFlight = 1;
    summoned.m_FlowList.push_back(
        Flow(TRIGGER_ALWAYS, 0, {Move(CMD_MOVE_LINE, 3, [](cEdMove& m) { m.m_nDir = DIR_UP; m.m_nSpeed = 10; })}));
    stage.m_vPalChara.assign(2, summoned);
    // Item 1: the player gets a flow that counts in its v1, and loses SP. Item 2, which the player
    // walks into: a sound, the item shown over the player, and HP lost.
    cEdItem item;
    item.m_nGraphic = 1;
    cEdCommand change = Cmd(ITEM_CMD_CHANGE_FLOW, {0, 0});
    change.m_nOwner = CMD_OWNER_ITEM;
    change.m_FlowList.push_back(Flow(TRIGGER_ALWAYS, 0, {Text(CMD_CODE, "v1 = v1 + 1")}));
    cEdItem given = item;
    given.m_CmdList.push_back(change);
    cEdCommand sp = Cmd(CMD_STATUS - ITEM_KIND_OFFSET,
                        {STATUS_LEFT_STATUS, 0, 0, 0, STATUS_ROW_SP, OPERATION_SUBTRACT, OPERAND_CONST, 30});
    sp.m_nOwner = CMD_OWNER_ITEM;
    given.m_CmdList.push_back(sp);
    stage.m_vPalItem.assign(2, given);
    cEdItem touched = item;
    touched.m_nSound = 2;
    touched.m_bShowOnTake = 1;
    cEdCommand hp = Cmd(CMD_STATUS - ITEM_KIND_OFFSET,
                        {STATUS_LEFT_STATUS, 0, 0, 0, STATUS_ROW_HP, OPERATION_SUBTRACT, OPERAND_CONST, 10});
    hp.m_nOwner = CMD_OWNER_ITEM;
    touched.m_CmdList.push_back(hp);
    stage.m_vPalItem.push_back(touched);
}

inline cEdStage Stage()
{
    cEdStage stage;
    stage.m_strName = "cmdkinds";
    stage.m_nWidth = 30;  // the view shows the left 20 columns while the player stays at the left
    stage.m_bShowStageNo = 0;
    stage.m_bShowReady = 0;
    stage.m_bStatusWindow = 0;
    stage.m_dGravity = 0.6;
    stage.m_nHitLevel = 1;
    ClearPlaced(stage);
    AddBlockRow(stage, static_cast<int16_t>(stage.m_nHeight - 1));
    cEdChara& player = AddPlayer(stage, 2, 12);
    player.m_nForce = 0;
    player.m_bFixDir = 0;
    player.m_nHP = 100;
    player.m_nSP = 100;
    SetPlayerFlows(player);
    stage.m_vChara.push_back(Walker());
    stage.m_vChara.push_back(Flyer());
    stage.m_vChara.push_back(Maker());
    stage.m_vChara.push_back(Director());
    AddPalette(stage);
    return stage;
}

}  // namespace cmdkinds
