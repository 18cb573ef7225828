// The value tables of the stage settings (each closed by an empty text; a stored value is the row
// unless said otherwise) and the fixed numbers of stage files.
#pragma once
#include "model/system/system_items.h"  // RANKING_ITEM_COUNT: the ranking items of a stage too

#include <cstdint>

// Stage files: data\stg4\<name>.stg4_<data version>; stage palette files data\plt4\<name>.plt4.
extern const char* const STAGE_FOLDER;          // "data\stg4"
extern const char* const STAGE_EXT;             // "stg4"
extern const char* const STAGE_PALETTE_FOLDER;  // "data\plt4"
extern const char* const STAGE_PALETTE_EXT;     // "plt4"
// Where the Editor keeps the previous stage file while it writes the new one ("data\work\").
extern const char* const STAGE_BACKUP_FOLDER;

// The last four bytes of a stage file written by version 173 or later.
constexpr int32_t STAGE_END_MARKER = 0x075BCD15;
enum {
    STAGE_MARKER_VERSION = 173,  // first version that writes the end marker
    STAGE_TESTED_VERSION = 174,  // first version whose marker the repair tests
};

// Cells are 32 x 32 dots. The stage settings make stages of 1 to 512 cells each way; a file
// with a size outside that is unusable.
enum { STAGE_CELL_DOTS = 32, STAGE_MAX_WIDTH = 512, STAGE_MAX_HEIGHT = 512 };
// Hit-judgement levels 1 to 19 (HitLevelNames row + 1) and frame rates 30 to 120.
enum { STAGE_HIT_LEVEL_MIN = 1, STAGE_HIT_LEVEL_MAX = 19, STAGE_FPS_MIN = 30, STAGE_FPS_MAX = 120 };
// Stage variables of one stage.
enum { STAGE_VARIABLE_COUNT = 255 };
// The auto-vanish sets, in file order.
enum {
    DIRSET_ENEMY = 0,        // enemies that are not blocks
    DIRSET_BLOCK_ENEMY = 1,  // enemies that are blocks
    DIRSET_ITEM = 2,
    DIRSET_PLAYER_SHOT = 3,
    DIRSET_ENEMY_SHOT = 4,
    DIRSET_COUNT = 5,
};

extern const char* const ScrollModeNames[3];
extern const char* const ExtendDirXNames[3];   // the horizontal direction of SetSize
extern const char* const ExtendDirYNames[3];   // the vertical direction of SetSize
extern const char* const HitLevelNames[20];    // stored level = row + 1
extern const char* const ShotPrecisionNames[7];
extern const char* const HitRangePosNames[3];
extern const char* const HitRangePosShortNames[3];
extern const char* const HitRangeShowNames[4];
extern const char* const HitRangeColorNames[9];
extern const char* const WheelDirNames[3];
