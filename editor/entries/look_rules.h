// The rules of the block page and the item pages as functions of control values: their inherit
// rows, the graphic kind's ranges, the block actions and their parameter X, the mark, the choices
// of the inheritance and item palette combos by mode, and the source change. The pages apply what
// these return; nothing here touches a window.
#pragma once
#include "editor/entries/entry_rules.h"
#include "editor/shell/editor_ids.h"

#include <cstdint>

enum { BLOCK_PAGE_ROWS = 11, ITEM_PAGE1_ROWS = 8, ITEM_PAGE2_ROWS = 5 };
extern const INHERITROW BlockPageRows[BLOCK_PAGE_ROWS];  // flags 0 to 10 on 1024 to 1034
extern const INHERITROW ItemPage1Rows[ITEM_PAGE1_ROWS];  // flags 0 to 7 on 1024 to 1031
extern const INHERITROW ItemPage2Rows[ITEM_PAGE2_ROWS];  // flags 8 to 12 on 1024 to 1028

// The combo texts of the two pages (each ended by an empty text).
extern const char* const BlockActionNames[7];
extern const char* const BlockTypeNames[4];
extern const char* const MarkShowNames[4];
extern const char* const OffOnNames[3];
extern const char* const IgnoreForceNames[10];  // row 0 "なし" is -1
extern const char* const ItemTakeModeNames[4];
extern const char* const ItemGiantNames[11];    // row r is size r + 1

// The graphic kind's ranges: the graphic number 1036, the frame 1038 and the chooser button 1446.
struct GRAPHICKINDRULE {
    int32_t nGraphicMin, nGraphicMax;
    bool bFrameEnabled;
    int32_t nFrameMin, nFrameMax;
    bool bChooserEnabled;
};
// The frame ranges of the character sheets and of the special bitmaps are the caller's (the
// entry pages 0..39 and 0..239); nSpecialCount is the number of the database's special bitmaps
// with entry 0. "キャラ": the character range, the chooser; "専用bmp": the special range, the
// graphic from 1 to the last special bitmap, no chooser; the other kinds: no frame, the chooser.
// The graphic range is 1..119 but for "専用bmp".
GRAPHICKINDRULE GraphicKindRule(int32_t nKind, int32_t nSpecialCount, int32_t nCharaFrameMin, int32_t nCharaFrameMax,
                                int32_t nSpecialFrameMin, int32_t nSpecialFrameMax);
enum { LOOK_CHARA_FRAME_MAX = 39, LOOK_SPECIAL_FRAME_MAX = 239, LOOK_GRAPHIC_MAX = 119 };

// A block action's parameter X: enabled unless its range is 0..0, its range and its default.
struct BLOCKACTIONRULE {
    bool bEnabled;
    int32_t nMin, nMax, nDefault;
};
enum { BLOCK_ACTION_COUNT = 6 };
BLOCKACTIONRULE BlockActionRule(int32_t nAction);
// The X a page shows after the action combo reads nAction, the previous action having been
// nPrevious (-1 after construction and after every step): a change made by the author resets X
// to the new action's default; loading and stepping keep the stored X (within the range).
int32_t BlockActionX(int32_t nPrevious, int32_t nAction, int32_t nX);

// The mark number 11040 and its chooser 1445 are enabled unless the mark is "表示しない" (0).
inline bool MarkNumberEnabled(int32_t nMarkShow) { return nMarkShow != 0; }

// The rows of the block's item palette combo 1270: modes 0 and 1 offer the stage palette too.
const char* const* ItemSourceNames(int32_t nMode);
// Whether a source value has a row in the mode's list of 1268 (InheritSourceNames) or 1270.
bool InheritSourceOffered(int32_t nMode, int32_t nSource);
bool ItemSourceOffered(int32_t nMode, int32_t nSource);

// The source combo of the block page or item page 1 changed to nSource by the author: the source
// set; the parent combo and the page's check boxes enabled for a palette; for "継承しない" every
// inheritance flag of the entry cleared (all of them, the item's page-2 flags included) and the
// page's rows unlocked.
void OnLookSourceChanged(CTRLSTATES& vStates, int8_t& nSource, cInheritFlags& flags, int32_t nNewSource,
                         const INHERITROW* lpRows, int32_t nRows);
