// What the stage runtime calls to drive the flows of its objects: firing a trigger and the first
// pass of a character's flow run.
#pragma once
#include <cstdint>

class cCharaBase;

// Trigger numbers fired by the stage runtime.
enum {
    TRIGGER_ALWAYS = 0,       // every logic step
    TRIGGER_DAMAGE = 1,
    TRIGGER_IMPACT = 2,
    TRIGGER_DEATH = 3,
    TRIGGER_CHARA_HIT = 4,    // "キャラに当たった時": the body of a character of another group
    TRIGGER_SHOT_HIT = 7,     // "ショットに当たった時": a shot or sword of another group
    // Block characters: touched, stood on; ridden by the player, by any character.
    TRIGGER_BLOCK_CHARA_HIT = 5,     // "ブロックキャラに当たった時"
    TRIGGER_ON_BLOCK_CHARA = 6,      // "ブロックキャラに乗っている時"
    TRIGGER_RIDDEN_BY_PLAYER = 16,   // "主人公に乗られている時"
    TRIGGER_RIDDEN = 17,             // "キャラに乗られている時"
    TRIGGER_ITEM_HIT = 8,     // "アイテムに当たった時": player 1 touches an item it can take
    // Block contact fires the general one, then the one of the axis, then the one of the side.
    TRIGGER_BLOCK_HIT = 9,               // "ブロックに当たった時"
    TRIGGER_BLOCK_LEFT_OR_RIGHT = 10,    // "自分の左右にブロックが当たった時"
    TRIGGER_BLOCK_LEFT = 11,             // "自分の左にブロックが当たった時"
    TRIGGER_BLOCK_RIGHT = 12,            // "自分の右にブロックが当たった時"
    TRIGGER_BLOCK_ABOVE_OR_BELOW = 13,   // "自分の上下にブロックが当たった時"
    TRIGGER_BLOCK_ABOVE = 14,            // "自分の上にブロックが当たった時"
    TRIGGER_BLOCK_BELOW = 15,            // "自分の下にブロックが当たった時"
    TRIGGER_STAGE_START = 18, // once at stage set-up; the flow runs at once
    TRIGGER_NEVER = 19,       // started only by the flow operation "開始"
};

// Starts every flow of the object whose trigger is nTrigger, in vector order, when it passes the
// gates: not active, paused, stopped or started this frame; for trigger 0 its group (if any) not
// running and not started this frame; its conditions; its key sequence. A starting flow keeps the
// direction held (the pressed-key snapshot). The object is the stage's current one meanwhile;
// afterwards no object, flow or command is current. Trigger 19 starts nothing. Returns the number
// of flows started (the stage runtime ignores it).
int32_t FireTrigger(cCharaBase* lpObject, int32_t nTrigger);
// Starts the animation cues whose step has come in the object's active, not paused flows.
int32_t RunFlowAnimCues(cCharaBase* lpObject);

// Told of every trigger fired, before any flow starts (null in the Game; the stage harness binds a
// recorder).
extern void (*g_pfnTriggerFired)(const cCharaBase* lpObject, int32_t nTrigger);
