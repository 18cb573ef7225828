// The command kinds of characters and of items: their names and the number of integer parameters
// that each kind keeps. Item kinds 2 to 21 are the character kinds 17 to 36.
#pragma once
#include <cstdint>

struct CMDKINDNAME {
    const char* lpName;
    int32_t nParams;
};

enum { CMD_OWNER_CHARA = 0, CMD_OWNER_ITEM = 1 };
enum { CHARA_CMD_KINDS = 37, ITEM_CMD_KINDS = 22, ITEM_KIND_OFFSET = 15 };

// Character command kinds.
enum {
    CMD_NONE = 0, CMD_WAIT, CMD_MOVE_LINE, CMD_MOVE_TURN, CMD_MOVE_CIRCLE, CMD_MOVE_CHARGE, CMD_MOVE_HOMING,
    CMD_MOVE_EVADE, CMD_MOVE_STOP, CMD_DIRECTION, CMD_JUMP, CMD_SHOT, CMD_SWORD, CMD_SUMMON_BLOCK,
    CMD_SUMMON_CHARA, CMD_SUMMON_ITEM, CMD_FLOW, CMD_STAGE_CLEAR, CMD_GAME_WAIT, CMD_MESSAGE, CMD_WARP,
    CMD_TARGET, CMD_STATUS, CMD_STATUS2, CMD_GET_ITEM, CMD_GRAPHIC, CMD_ANIME_SET, CMD_ANIME, CMD_EFFECT,
    CMD_CHARA_EFFECT, CMD_SCREEN_EFFECT, CMD_PICTURE, CMD_SCREEN_COLOR, CMD_BACKGROUND, CMD_SOUND, CMD_BGM,
    CMD_CODE
};
// Item command kinds of their own (the others are character kind - ITEM_KIND_OFFSET).
enum { ITEM_CMD_NONE = 0, ITEM_CMD_CHANGE_FLOW = 1 };

extern const CMDKINDNAME CharaCmdKindTable[CHARA_CMD_KINDS];
extern const CMDKINDNAME ItemCmdKindTable[ITEM_CMD_KINDS];

// The row of a kind in the table of its owner (0 characters, any other value items), or null
// when the table has no such kind.
const CMDKINDNAME* FindCmdKind(int32_t nOwner, int32_t nKind);
// The character kind that a command runs as: the kind itself for character commands, kind + 15
// for item kinds 2 to 21; -1 for the item kinds of their own (0, 1) and kinds outside the tables.
int32_t CharaKindOf(int32_t nOwner, int32_t nKind);
