// The character special bitmap page without a window: the giant size rows and the page's rule
// (the name following the bitmap, the size choice enabled only for a giant character).
#pragma once
#include "editor/shell/editor_ids.h"
#include "model/database/chara_bitmap.h"

#include <cstdint>

// The size rows "×4" ... "×100" (n x n cells for n = 2..10), ended by an empty text; row 0 is
// cEdBmp_CharaExc::GIANT_SIZE_MIN.
extern const char* const g_lpGiantSizeName[cEdBmp_CharaExc::GIANT_SIZE_MAX - cEdBmp_CharaExc::GIANT_SIZE_MIN + 2];
// The row text of a size; empty for a size without a row.
const char* GiantSizeText(int32_t nSize);

// What the page's rule leaves enabled.
struct CHARASPENABLES {
    bool bNameEnabled;       // 1002: clear while "ファイル名と同じ" is set
    bool bGiantSizeEnabled;  // 1266: only while "巨大キャラ" is set
};
// The page's rule on its record: with "ファイル名と同じ" set the name follows the path; the giant
// size is never changed, also while its choice is disabled.
CHARASPENABLES ApplyCharaSpRule(cEdBmp_CharaExc& bmp);
