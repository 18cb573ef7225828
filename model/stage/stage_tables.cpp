/*
 * Holds the fixed paths of stage files and the choice texts of the stage settings as plain data; a
 * stored setting is a position in its table, so reordering rows changes what existing stages mean.
 */
#include "model/stage/stage_tables.h"

const char* const STAGE_FOLDER = "data\\stg4";
const char* const STAGE_EXT = "stg4";
const char* const STAGE_PALETTE_FOLDER = "data\\plt4";
const char* const STAGE_PALETTE_EXT = "plt4";
// Unlike the two folders above it ends in a backslash, so a file name can follow it directly.
const char* const STAGE_BACKUP_FOLDER = "data\\work\\";

const char* const ScrollModeNames[3] = {"主人公の位置に合わせてスクロール", "オートスクロール", ""};
const char* const ExtendDirXNames[3] = {"右方向へ拡張（または右を削除）", "左方向へ拡張（または左を削除）", ""};
const char* const ExtendDirYNames[3] = {"下方向へ拡張（または下を削除）", "上方向へ拡張（または上を削除）", ""};
// Rows 0 to 9 raise the limit by 60 per level up to 600. Rows 10 to 18 repeat levels 1 to 9 at
// 600, so stored level 11 reads as level 1.
const char* const HitLevelNames[20] = {
    "レベル1 (速度制限=60)",  "レベル2 (速度制限=120)", "レベル3 (速度制限=180)", "レベル4 (速度制限=240)",
    "レベル5 (速度制限=300)", "レベル6 (速度制限=360)", "レベル7 (速度制限=420)", "レベル8 (速度制限=480)",
    "レベル9 (速度制限=540)", "レベル10 (速度制限=600)", "レベル1 (速度制限=600)", "レベル2 (速度制限=600)",
    "レベル3 (速度制限=600)", "レベル4 (速度制限=600)", "レベル5 (速度制限=600)", "レベル6 (速度制限=600)",
    "レベル7 (速度制限=600)", "レベル8 (速度制限=600)", "レベル9 (速度制限=600)", "",
};
const char* const ShotPrecisionNames[7] = {
    "最大 (当たり判定レベルと同じ)", "1 (対応速度=60)",      "2 (対応速度=最大120)", "3 (対応速度=最大180)",
    "4 (対応速度=最大240)",         "5 (対応速度=最大300)", "",
};
const char* const HitRangePosNames[3] = {"中央", "下", ""};
const char* const HitRangePosShortNames[3] = {"中", "下", ""};
const char* const HitRangeShowNames[4] = {"表示しない", "表示する", "枠のみ表示", ""};
const char* const HitRangeColorNames[9] = {"赤", "緑", "青", "黄", "赤紫", "青紫", "黒", "虹", ""};
const char* const WheelDirNames[3] = {"水平方向", "垂直方向", ""};
