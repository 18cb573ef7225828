// The rules of character pages 2 (look and states) and 3 (abilities, action condition, yield) as
// functions of what the controls show: their inherit rows, the player/computer enabling, the
// graphic kind, the mark, the sight and the action area with the group. The pages apply the
// control states these return, in order (a later state of a control wins); nothing here touches a
// window.
#pragma once
#include "editor/entries/entry_rules.h"
#include "editor/shell/editor_ids.h"

#include <cstdint>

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
