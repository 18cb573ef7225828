// The commands that act on the game around the character, without a window: フローの操作 (the
// other flows), ステージクリア (the end of the stage), ゲームウエイト (a pause of the whole game),
// メッセージ (an on-screen message) and ワープ (a jump of the character to another place). Their
// templates and control ids, the value edits, combo boxes and check boxes with the field each
// binds, the enable rules as functions of what the controls show, the values a new command starts
// with and the message's parallel flag. ステージクリア to ワープ are item commands too; their
// dialogs behave alike for both owners.
#pragma once
#include "editor/commands/cmd_ctrl_ids.h"
#include "base/text_limit.h"
#include "editor/commands/move_rules.h"
#include "editor/shell/editor_ids.h"
#include "model/flow/move.h"

#include <cstdint>

class cEdCommand;

// The message text: at most 29 lines of 39 columns, a double-byte character taking two columns (the
// text edit counts bytes). The lines bind first: the default buffer holds 29 full lines with room
// to spare, so a change beyond them is taken back whole rather than cut at the buffer's end.
enum { MESSAGE_LINE_COLUMNS = 39, MESSAGE_LINES = 29 };
EDITLIMIT MessageTextLimit();

// A value edit over a parameter: the edit, its up-down, the parameter and the range.
struct PARAMEDITROW {
    uint16_t nEditId;
    uint16_t nSpinId;
    int32_t nParam;
    int32_t nMin, nMax;
};
// A combo box over a fixed table storing the row (row 0 is 0) into a parameter.
struct PARAMCOMBOROW {
    uint16_t nId;
    int32_t nParam;
    const char* const* lpRows;
};
// A check box over a parameter (0/1).
struct PARAMCHECKROW {
    uint16_t nId;
    int32_t nParam;
};

// A value edit over a signed 16-bit member of the movement record.
struct MOVEEDITROW {
    uint16_t nEditId;
    uint16_t nSpinId;
    int16_t cEdMove::*lpField;
    int16_t nMin, nMax;
};
// A combo box or check box over an 8-bit member of the movement record.
struct MOVECOMBOROW {
    uint16_t nId;
    int8_t cEdMove::*lpField;
    const char* const* lpRows;
};
struct MOVECHECKROW {
    uint16_t nId;
    int8_t cEdMove::*lpField;
};

enum { FLOWOP_COMBOS = 3 };
extern const PARAMCOMBOROW FlowOperationCombos[FLOWOP_COMBOS];

enum { CLEAR_COMBOS = 1, CLEAR_EDITS = 3, CLEAR_CHECKS = 1 };
extern const PARAMCOMBOROW StageClearCombos[CLEAR_COMBOS];
extern const PARAMEDITROW StageClearEdits[CLEAR_EDITS];
extern const PARAMCHECKROW StageClearChecks[CLEAR_CHECKS];

enum { GAME_WAIT_EDITS = 1 };
extern const PARAMEDITROW GameWaitEdits[GAME_WAIT_EDITS];

enum { MSG_COMBOS = 2, MSG_EDITS = 5, MSG_CHECKS = 3 };
extern const PARAMCOMBOROW MessageCombos[MSG_COMBOS];
extern const PARAMEDITROW MessageEdits[MSG_EDITS];
extern const PARAMCHECKROW MessageChecks[MSG_CHECKS];

enum { WARP_COMBOS = 3, WARP_EDITS = 6, WARP_CHECKS = 2 };
extern const MOVECOMBOROW WarpCombos[WARP_COMBOS];
extern const MOVEEDITROW WarpEdits[WARP_EDITS];
extern const MOVECHECKROW WarpChecks[WARP_CHECKS];

// The rows of the warp's setting type that place the character by direction and distance, and the
// one that names a target position.
enum { WARP_MODE_TO_POSITION = 2 };
// The warp's target type that is relative to the character (mirrored by the placement).
enum { WARP_TARGET_RELATIVE = 0 };

// The enable rules over the rows and marks the controls show (-1: no row chosen). Controls a rule
// does not name keep their state; a disabled control keeps its value, which OK stores.
// フローの操作: the ID (1096) only with "IDで指定".
void FlowOperationRules(int32_t nTarget, MOVECTRLSTATES& s);
// ステージクリア: the stage number only with "番号で指定"; the map position only with the warp ticked.
void StageClearRules(int32_t nMode, bool bWarp, MOVECTRLSTATES& s);
// メッセージ: the screen position (1206, 1210) only for rows 7 and 8 of the position; by the duration:
// until a key, 1113 and 1231 disabled and 1231 ticked; until the stage ends, both disabled and 1231
// cleared; by time, both enabled.
void MessageRules(int32_t nPosition, int32_t nShow, MOVECTRLSTATES& s);
// ワープ: direction and distance (1128, 1122, 11240) for setting types 0 and 1, the target position
// (1129, 1135, 1137, 1144, 1388, 1390, 1145) for type 2, where the target type decides the mirroring
// as in the movement dialogs (a fixed target clears and disables 1144 and 1145).
void WarpRules(int32_t nMode, int32_t nTargetType, MOVECTRLSTATES& s);

// The values a new command starts with, written when its dialog is made (the parameters already
// sized to the kind): none of these kinds uses the command's time, which is 0.
// フローの操作: parallel; "開始", "このフロー", "-".
void SetNewFlowOperationDefaults(cEdCommand& cmd);
// ステージクリア: not parallel, stage number 1.
void SetNewStageClearDefaults(cEdCommand& cmd);
// ゲームウエイト: not parallel, 20 (two seconds).
void SetNewGameWaitDefaults(cEdCommand& cmd);
// メッセージ: not parallel, empty text, "画面中央に表示", auto-adjust, "進行キーが押されるまで表示",
// time 30, "一時停止".
void SetNewMessageDefaults(cEdCommand& cmd);
// ワープ: parallel, with a fresh movement record set as SetNewWarpMove does.
void SetNewWarpDefaults(cEdCommand& cmd);
// The movement record a warp starts with: the record's defaults, distance 2, 1144 unticked.
void SetNewWarpMove(cEdMove& move);

// The message's parallel flag from its "一時停止" (parameter 8): a message that pauses the game
// runs alone (0), one that does not runs beside the next commands (1).
int8_t MessageParallelFlag(int32_t nPause);
