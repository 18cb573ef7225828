// Vocabulary shared by flows, commands and conditions: whose status, the kinds of operands, the
// character statuses and system values with their ranges, the character states with their value
// lists, the scroll settings and the character-state tests. Text lists end with an empty text
// (choice_list.h); the status and state tables have fixed row counts.
#pragma once
#include <cstdint>
#include <vector>

// Owner lists: who a status belongs to (the hero lists serve the conditions of blocks).
extern const char* const SelfTargetNames[3];        // "自分", "ターゲット"
extern const char* const SelfTargetSystemNames[4];  // "自分", "ターゲット", "システム"
extern const char* const HeroTargetNames[3];        // "主人公", "ターゲット"
extern const char* const HeroTargetSystemNames[4];  // "主人公", "ターゲット", "システム"
enum { OWNER_SELF = 0, OWNER_TARGET = 1, OWNER_SYSTEM = 2 };

// Operand lists.
extern const char* const StatusOrVarNames[3];     // left side: "ステータス", "変数"
extern const char* const OperandKindNames[5];     // right side: "定数", "乱数", "ステータス", "変数"
extern const char* const VarSetNames[3];          // "コモン変数", "ステージ変数"
extern const char* const PercentModeNames[4];     // how the percentage of an operation is taken
extern const char* const SingleOnNames[2];        // the value list of "消滅"
extern const char* const CharaStateTestNames[5];  // the states of the state condition
enum { OPERAND_CONST = 0, OPERAND_RANDOM = 1, OPERAND_STATUS = 2, OPERAND_VAR = 3 };

// One status: its value range, the range of an operand that changes it, and whether "％で指定"
// is offered (bPercentOfMax: in conditions; bPercent: in the status operation).
struct STATUSITEM {
    const char* lpName;
    int32_t nValueMin, nValueMax;
    int32_t nOperandMin, nOperandMax;
    int32_t nReserved;
    int32_t bPercentOfMax;
    int32_t bPercent;
};

enum { CHARA_STATUS_COUNT = 15, SYSTEM_VALUE_COUNT = 5 };
extern const STATUSITEM CharaStatusTable[CHARA_STATUS_COUNT];
extern const STATUSITEM SystemValueTable[SYSTEM_VALUE_COUNT];
// The row of "キャラ変数" in the character statuses.
enum { CHARA_STATUS_VAR = 0 };

// One state: the values it takes (nFirst + the row of a value text), and its value texts.
struct STATEITEM {
    const char* lpName;
    int32_t nFirst, nLast, nThird;
    std::vector<const char*> vValueNames;
};

enum { CHARA_STATE_COUNT = 7, SCROLL_STATE_COUNT = 2 };
extern const STATEITEM CharaStateTable[CHARA_STATE_COUNT];
// Declared empty; the Editor fills it at start-up with InitScrollTable.
extern STATEITEM ScrollStateTable[SCROLL_STATE_COUNT];

// Fills a two-entry scroll table: "横スクロール" and "縦スクロール", values 0 to 1, each with a
// copy of the stage's scroll-mode texts (a text list) as its value texts.
void InitScrollTable(STATEITEM* lpTable, const char* const* lpScrollModeNames);

// The status row of an owner (OWNER_SYSTEM: the system values), or null when the row is not there.
const STATUSITEM* FindStatusItem(int32_t nOwner, int32_t nRow);
