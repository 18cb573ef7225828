// The rules of character pages 2 (look and states) and 3 (abilities, action condition, yield) as
// functions of what the controls show: their inherit rows, the player/computer enabling, the
// graphic kind, the mark, the sight and the action area with the group. The pages apply the
// control states these return, in order (a later state of a control wins); nothing here touches a
// window.
#pragma once
#include "editor/entries/entry_rules.h"

#include <cstdint>

// Page 2's controls.
enum {
    IDD_CHARA_PAGE2 = 200,
    IDC_CHARA2_GRAPHIC_KIND = 1254,
    IDC_CHARA2_GRAPHIC = 1036,
    IDC_CHARA2_GRAPHIC_SPIN = 1037,
    IDC_CHARA2_GRAPHIC_LIST = 1446,  // "一覧"
    IDC_CHARA2_SHIFT = 1038,
    IDC_CHARA2_SHIFT_SPIN = 1039,
    IDC_CHARA2_ANIME_SET = 1263,
    IDC_CHARA2_Z = 1256,
    IDC_CHARA2_Z_SPIN = 1257,
    IDC_CHARA2_TRANSPARENT = 1258,
    IDC_CHARA2_START_EFFECT = 1270,
    IDC_CHARA2_START_RUN = 1452,
    IDC_CHARA2_START_LOOP = 1186,
    IDC_CHARA2_DEATH_EFFECT = 1264,
    IDC_CHARA2_DEATH_RUN = 1179,
    IDC_CHARA2_MARK_SHOW = 1260,
    IDC_CHARA2_MARK = 11040,
    IDC_CHARA2_MARK_SPIN = 1047,
    IDC_CHARA2_MARK_LIST = 1445,     // "一覧"
    IDC_CHARA2_FIX_DIR = 1059,
    IDC_CHARA2_FLIGHT = 1265,
    IDC_CHARA2_INVINCIBLE = 1261,
    IDC_CHARA2_INVINCIBLE_FX = 1271,
    IDC_CHARA2_BLOCK = 1262,
    IDC_CHARA2_GIANT = 1266,
    IDC_CHARA2_SCROLL_SYNC = 1061,
    IDC_CHARA2_SIGHT = 1267,
    IDC_CHARA2_SIGHT_RANGE = 1268,
    IDC_CHARA2_SIGHT_RANGE_SPIN = 1269,
    IDC_CHARA2_PREVIEW = 1060,
    IDC_CHARA2_PREVIEW2 = 1070,
};
// Page 3's controls.
enum {
    IDD_CHARA_PAGE3 = 143,
    IDC_CHARA3_HP = 1061,
    IDC_CHARA3_HP_SPIN = 1062,
    IDC_CHARA3_SP = 1063,
    IDC_CHARA3_SP_SPIN = 1064,
    IDC_CHARA3_BODY_RANGE = 1231,
    IDC_CHARA3_BODY_POWER = 1065,
    IDC_CHARA3_BODY_POWER_SPIN = 1066,
    IDC_CHARA3_BODY_IMPACT = 1067,
    IDC_CHARA3_BODY_IMPACT_SPIN = 1068,
    IDC_CHARA3_BODY_EFFECT = 1230,
    IDC_CHARA3_DEFENCE = 1081,
    IDC_CHARA3_DEFENCE_SPIN = 1082,
    IDC_CHARA3_RESIST = 1069,
    IDC_CHARA3_RESIST_SPIN = 1070,
    IDC_CHARA3_STOP_EASE = 1259,
    IDC_CHARA3_STOP_EASE_SPIN = 1260,
    IDC_CHARA3_AREA = 1257,
    IDC_CHARA3_ACT_MODE = 1078,
    IDC_CHARA3_HAS_GROUP = 1180,
    IDC_CHARA3_GROUP = 1079,
    IDC_CHARA3_GROUP_SPIN = 1080,
    IDC_CHARA3_SCORE = 1071,
    IDC_CHARA3_SCORE_SPIN = 1072,
    IDC_CHARA3_HOLD_ITEM = 1077,
    IDC_CHARA3_PREVIEW = 1060,
    IDC_CHARA3_HIDDEN_FIRST = 1073,  // "EX" (1073, 1074) and "お金" (1075, 1076): on the form,
    IDC_CHARA3_HIDDEN_LAST = 1076,   // hidden, not bound
};

enum { CHARA_PAGE2_ROWS = 14, CHARA_PAGE3_ROWS = 13 };
// Page 2: flags 9 to 22 on 1024 to 1035, 11036, 1041. Page 3: flags 23 to 35 on 1024 to 1035, 11036.
extern const INHERITROW CharaPage2Rows[CHARA_PAGE2_ROWS];
extern const INHERITROW CharaPage3Rows[CHARA_PAGE3_ROWS];

// The combo texts of the two pages (each ended by an empty text).
extern const char* const CharaFlightNames[5];
extern const char* const CharaInvincibleNames[4];
extern const char* const CharaInvincibleFxNames[11];
extern const char* const CharaSightNames[6];
extern const char* const CharaBodyRangeNames[5];
extern const char* const CharaAreaNames[5];
extern const char* const CharaActModeNames[4];

// The graphic offset's ranges of the character pages.
enum { CHARA_SHIFT_MAX = 19, CHARA_SPECIAL_SHIFT_MAX = 239, CHARA_AREA_ALL = 3, CHARA_SIGHT_ALL = 0 };

// What page 2 shows now.
struct CHARAPAGE2VIEW {
    cInheritFlags flags;      // the page's check boxes as checked (by flag number)
    bool bPalette = false;    // the entry inherits from a palette: the check boxes enabled
    int32_t nControl = 0;     // the entry's control (page 1): 0 the player, 1 the computer
    int32_t nGraphicKind = 1;
    int32_t nSpecialCount = 0;  // special bitmaps of the database, entry 0 included
    int32_t nMarkShow = 0;
    int32_t nSight = 0;
};
// Every state of page 2 in the order the page evaluates them: the check boxes, the fourteen rows,
// the block combo of a computer, then the handlers of the graphic kind, the mark and the sight,
// each only while its own row is open.
void EvaluateCharaPage2(CTRLSTATES& vStates, const CHARAPAGE2VIEW& view);

// What page 3 shows now.
struct CHARAPAGE3VIEW {
    cInheritFlags flags;
    bool bPalette = false;
    int32_t nControl = 0;
    int32_t nArea = 0;
    bool bHasGroup = false;   // 1180 checked
};
// Every state of page 3 in order: the check boxes, the thirteen rows, the computer's four groups
// (action area, group, score, carried item; each while its flag is clear), then the area and the
// group handlers while their own control is enabled. "全範囲" unchecks the group check box
// (*lpClearGroup true) unless the group is inherited: an inherited group keeps what its row set.
void EvaluateCharaPage3(CTRLSTATES& vStates, const CHARAPAGE3VIEW& view, bool* lpClearGroup);

// The state a list gives a control at its end (true when the list does not name it).
bool CtrlStateOf(const CTRLSTATES& vStates, uint16_t nId);
