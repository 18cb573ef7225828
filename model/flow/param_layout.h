// The parameters of each command kind: the position of every value in a command's parameter
// list and the choice lists those values index. The command editors fill the lists, the
// summaries print them and the Game's flow interpreter runs them. Choices are row numbers from 0.
#pragma once
#include <cstdint>

// 向き変更: p[0] a row of FacingNames (move.h).
enum { PARAM_DIRECTION_FACING = 0 };

// ジャンプ: the jump type (JumpTypeNames, move.h), the inertia speed of the highest jump and its
// height in hbl, the inertia speed of the lowest jump and its height.
enum { PARAM_JUMP_TYPE = 0, PARAM_JUMP_MAX_SPEED, PARAM_JUMP_MAX_HEIGHT, PARAM_JUMP_MIN_SPEED, PARAM_JUMP_MIN_HEIGHT };

// フローの操作: the operation, what it acts on, the flow ID (FlowIDNames, flow.h).
enum { PARAM_FLOW_OPERATION = 0, PARAM_FLOW_TARGET, PARAM_FLOW_ID };
extern const char* const FlowOperationNames[7];
extern const char* const FlowTargetNames[4];
enum { FLOW_TARGET_THIS = 0, FLOW_TARGET_OTHERS = 1, FLOW_TARGET_ID = 2 };

// ステージクリア: how the stage ends, the stage number, the world-map warp flag and position.
enum { PARAM_CLEAR_MODE = 0, PARAM_CLEAR_STAGE, PARAM_CLEAR_WARP, PARAM_CLEAR_WARP_X, PARAM_CLEAR_WARP_Y };
extern const char* const StageClearModeNames[4];

// ゲームウエイト: the duration in 1/10 s.
enum { PARAM_GAME_WAIT_TIME = 0 };

// メッセージ (the text is the command's text).
enum {
    PARAM_MESSAGE_POSITION = 0, PARAM_MESSAGE_X, PARAM_MESSAGE_Y, PARAM_MESSAGE_SHIFT_X, PARAM_MESSAGE_SHIFT_Y,
    PARAM_MESSAGE_FIT, PARAM_MESSAGE_SHOW, PARAM_MESSAGE_TIME, PARAM_MESSAGE_PAUSE, PARAM_MESSAGE_VARS
};
extern const char* const MessagePositionNames[10];
// How long a message or a picture shows.
extern const char* const ShowTimeNames[4];
enum { SHOW_UNTIL_KEY = 0, SHOW_UNTIL_STAGE_END = 1, SHOW_FOR_TIME = 2 };

// ターゲットの設定.
enum {
    PARAM_TARGET_WHO = 0, PARAM_TARGET_FACTION, PARAM_TARGET_ALL_FACTIONS, PARAM_TARGET_RANGE,
    PARAM_TARGET_NOT_SELF, PARAM_TARGET_NOT_INVINCIBLE_HIT, PARAM_TARGET_NOT_INVINCIBLE_PASS,
    PARAM_TARGET_NOT_BLOCK_CHARA, PARAM_TARGET_BY_ID, PARAM_TARGET_ID
};
extern const char* const TargetWhoNames[5];
extern const char* const TargetRangeNames[4];

// ステータスの操作: left side, operation, right side.
enum {
    PARAM_STATUS_LEFT_KIND = 0,   // StatusOrVarNames
    PARAM_STATUS_LEFT_SET,        // VarSetNames
    PARAM_STATUS_LEFT_VAR,        // variable number from 1
    PARAM_STATUS_LEFT_OWNER,      // SelfTargetSystemNames
    PARAM_STATUS_LEFT_ITEM,       // status row (system value row for the system)
    PARAM_STATUS_OPERATION,       // StatusOperationNames
    PARAM_STATUS_RIGHT_KIND,      // OperandKindNames
    PARAM_STATUS_CONST,
    PARAM_STATUS_RAND_MIN,
    PARAM_STATUS_RAND_MAX,
    PARAM_STATUS_RIGHT_SET,
    PARAM_STATUS_RIGHT_VAR,
    PARAM_STATUS_RIGHT_OWNER,
    PARAM_STATUS_RIGHT_ITEM,
    PARAM_STATUS_PERCENT,
    PARAM_STATUS_PERCENT_MODE,    // PercentModeNames
    PARAM_STATUS_BAR,
    PARAM_STATUS_INVINCIBLE_OFF
};
// The operations are the variable operations of the shared choice names.
extern const char* const (&StatusOperationNames)[8];

// ステータスの操作2: whose, which state (CharaStateTable, or ScrollStateTable for the system),
// the new value (a row of that state's value texts).
enum { PARAM_STATUS2_OWNER = 0, PARAM_STATUS2_ITEM, PARAM_STATUS2_VALUE };

// アイテムの取得: the palette (SummonPaletteNames, shot.h), the item entry from 1.
enum { PARAM_GET_ITEM_PALETTE = 0, PARAM_GET_ITEM_ENTRY };

// グラフィックの変更: the graphic sheet, the graphic number 1 to 119, the shift.
enum { PARAM_GRAPHIC_SHEET = 0, PARAM_GRAPHIC_NUMBER, PARAM_GRAPHIC_SHIFT };
extern const char* const GraphicSheetNames[6];
enum { GRAPHIC_SHEET_SHOT = 3 };

// 基本アニメセットの変更, アニメの実行, 効果音の再生: p[0] the database entry.
enum { PARAM_DB_ENTRY = 0 };

// エフェクトの実行.
enum {
    PARAM_EFFECT_ENTRY = 0, PARAM_EFFECT_POSITION, PARAM_EFFECT_X, PARAM_EFFECT_Y, PARAM_EFFECT_SHIFT_X,
    PARAM_EFFECT_SHIFT_Y, PARAM_EFFECT_SCALE, PARAM_EFFECT_PAUSE
};
// Positions of effects and pictures.
extern const char* const EffectPositionNames[6];

// キャラエフェクトの実行, 画面エフェクトの実行: the effect, the run type, the loop flag.
enum { PARAM_CHARA_EFFECT_ENTRY = 0, PARAM_CHARA_EFFECT_RUN, PARAM_CHARA_EFFECT_LOOP };
extern const char* const EffectRunNames[4];

// ピクチャーの表示.
enum {
    PARAM_PICTURE_ENTRY = 0, PARAM_PICTURE_POSITION, PARAM_PICTURE_X, PARAM_PICTURE_Y, PARAM_PICTURE_SHIFT_X,
    PARAM_PICTURE_SHIFT_Y, PARAM_PICTURE_FRONT, PARAM_PICTURE_SCALE, PARAM_PICTURE_SHOW, PARAM_PICTURE_TIME,
    PARAM_PICTURE_PAUSE
};

// 画面の色を変更.
enum {
    PARAM_COLOR_R = 0, PARAM_COLOR_G, PARAM_COLOR_B, PARAM_COLOR_STRENGTH, PARAM_COLOR_RESTORE,
    PARAM_COLOR_TIME, PARAM_COLOR_FLASH, PARAM_COLOR_FLASHES
};

// 背景の変更: the background layer 1 to 8, what to do with it.
enum { PARAM_BACK_LAYER = 0, PARAM_BACK_ACTION };
extern const char* const BackActionNames[4];

// BGMの再生: the music, the loop flag.
enum { PARAM_BGM_ENTRY = 0, PARAM_BGM_LOOP };

// Item command フローの変更: the operation, the ID of the flows to delete (0 all, 1..26 A..Z).
enum { PARAM_CHANGE_FLOW_OPERATION = 0, PARAM_CHANGE_FLOW_DELETE_ID };
extern const char* const ChangeFlowOperationNames[4];
extern const char* const ChangeFlowDeleteNames[28];
