// The commands that choose a target or change values: ターゲットの設定 (265), ステータスの操作 (215),
// ステータスの操作2 (266) and アイテムの取得 (268), each also an item command. Their templates and control
// ids, the values a new command starts with, and their rules as functions of what the controls
// show (-1: no row chosen); the dialogs only apply the decisions.
//
// ステータスの操作 builds "left side, operator, right side". Its rules run at four different moments
// and are kept apart: the two variable refreshes (which list a side's variable combo shows), the
// status change (run only for 1401 and 1176: the operand ranges and the percentage controls) and
// the enable rules that run after every other change.
#pragma once
#include "editor/commands/cmd_ctrl_ids.h"
#include "editor/commands/move_rules.h"
#include "editor/shell/editor_ids.h"

#include <cstdint>
#include <string>
#include <vector>

class cEdCommand;
class cEdPalette;
class cEdStage;

// The widest operand range of a status operation's value edits, before a status narrows it.
enum { STATUS_OPERAND_MIN = -999999, STATUS_OPERAND_MAX = 999999 };

// ---- ターゲットの設定 ----

// "主人公" and "自分" disable everything else; "最も近いキャラ" enables the search range, which
// "キャラ(キャラIDで指定)" disables; for both the checks are enabled, the faction only while "全勢力"
// is clear and the ID only while "対象キャラID" is ticked.
void TargetRules(int32_t nWho, bool bAllFactions, bool bById, MOVECTRLSTATES& s);

// ---- ステータスの操作 ----

// The left side's kinds (PARAM_STATUS_LEFT_KIND, the rows of StatusOrVarNames).
enum { STATUS_LEFT_KIND_STATUS = 0, STATUS_LEFT_KIND_VAR = 1 };

// What the choice controls show (rows; -1 none).
struct STATUSOPVALUES {
    int32_t nLeftKind = 0, nLeftOwner = 0, nLeftStatus = 0, nLeftScope = 0;
    int32_t nRightKind = 0, nRightOwner = 0, nRightStatus = 0, nRightScope = 0;
};

// The rows a variable combo is given: kept as they are, the character variables, or the common or
// stage variable names.
enum { STATUS_VARS_KEEP = 0, STATUS_VARS_CHARA = 1, STATUS_VARS_COMMON = 2, STATUS_VARS_STAGE = 3 };

// A side's variable refresh: its variable combo and rename button, their enable states and rows.
struct VARREFRESH {
    uint16_t nComboId, nRenameId;
    bool bCombo, bRename;
    int32_t nRows;  // STATUS_VARS_*
};
// The left side: a status "キャラ変数" of "自分" or "ターゲット" lists the character variables (the
// rename disabled); a variable lists its scope's names with the rename enabled; anything else
// disables both and keeps the rows.
VARREFRESH LeftVarRefresh(const STATUSOPVALUES& v);
// The right side alike, with its kinds "ステータス" and "変数".
VARREFRESH RightVarRefresh(const STATUSOPVALUES& v);

// The rows of a status combo for an owner: the character statuses, or the system values for
// "システム" (a string table ending in an empty text); -1 shows the character statuses.
const char* const* StatusNameRows(int32_t nOwner);

// The enable rules (every change but the two status combos'): the left kind's controls, the left
// variable refresh, the rows of the status combos by their owners (only for a side that is a
// status), 1399, the right kind's controls and the right variable refresh. 1175, 1398 and 11180
// are not named: only the status change sets them.
struct STATUSOPVIEW {
    MOVECTRLSTATES s;
    VARREFRESH left, right;
    const char* const* lpLeftNames = nullptr;   // new rows of 1401, null: kept
    const char* const* lpRightNames = nullptr;  // new rows of 1176, null: kept
};
STATUSOPVIEW StatusOpView(const STATUSOPVALUES& v);

// The status change of the left status combo (1401) or the right one (1176). The row remembered
// from the last change of the left status lives with the caller (-1: none); bSetUp says the
// dialog has finished its set-up, before which nothing is compared or remembered.
enum { STATUS_ROW_NONE = -1 };
struct STATUSCHANGE {
    MOVECTRLSTATES s;                // 1175, 1398, 11180
    bool bLeftRefresh = false;       // the left variable refresh runs
    bool bRightRefresh = false;      // the right variable refresh runs
    std::vector<uint16_t> vRanged;   // the value edits that take the range
    int32_t nMin = STATUS_OPERAND_MIN, nMax = STATUS_OPERAND_MAX;
    bool bRevalidate = false;        // the three value edits bring their text into their ranges
};
// 1401: with a variable on the left only 1398 and 11180 are disabled. Otherwise the left variable
// refresh runs, the constant (or the random bounds) take the operand range of the character
// status of the row (also for "システム", by the same index), "HP" and "SP" of a character enable
// the bar and the percent mode and disable "％で指定", other rows enable "％で指定" as their status
// allows it and disable the other two; after the set-up a row that differs from the remembered one
// makes the edits re-validate, and the row is remembered.
STATUSCHANGE LeftStatusChange(const STATUSOPVALUES& v, bool bSetUp, int32_t& nRemembered);
// 1176: only with a right status, and then only the right variable refresh.
STATUSCHANGE RightStatusChange(const STATUSOPVALUES& v);

// ---- ステータスの操作2 ----

// The rows of the state combo for an owner: the character states, or the system ones for
// "システム".
std::vector<std::string> Status2StateRows(int32_t nOwner);
// The state refresh: the value rows of the chosen state, the value of row 0 (the state's first
// value) and the stored value raised to it when below. A state without a row gives no rows and
// first value 0.
struct STATUS2REFRESH {
    std::vector<std::string> vRows;
    int32_t nFirst = 0;
    int32_t nValue = 0;
};
STATUS2REFRESH Status2Refresh(int32_t nOwner, int32_t nState, int32_t nValue);

// ---- アイテムの取得 ----

// The rows of the source combo: an entry opened from the common palette window (open-from mode 2)
// may only take items of the common palette.
const char* const* ItemGetSourceRows(int32_t nOpenFrom);
// The rows of the entry combo: the items of the common palette (0) or of the open stage's palette
// (1), from entry 1; no rows for any other source.
void ItemGetEntryRows(std::vector<std::string>& vRows, int32_t nSource, const cEdPalette& common,
                      const cEdStage& stage);
// Whether the note on flow-change items shows: for commands of flows, i.e. with a character data
// window open, or with an item data window open while a flow-change command's flow page edits its
// flows; never for commands edited on the item itself.
bool ItemGetNoteShown(bool bCharaDataWnd, bool bItemDataWnd, bool bItemFlowPage);

// ---- new commands ----

// Every one of the four: time 0, parallel. ターゲットの設定 also excludes itself and the invincible
// characters that shots pass through; ステータスの操作 starts on "1 キャラ変数-1" / variable 1 with
// the bar; ステータスの操作2 leaves its parameters 0; アイテムの取得 names entry 1.
void SetNewTargetDefaults(cEdCommand& cmd);
void SetNewStatusDefaults(cEdCommand& cmd);
void SetNewStatus2Defaults(cEdCommand& cmd);
void SetNewItemGetDefaults(cEdCommand& cmd);
