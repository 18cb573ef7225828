// Fixed tables that the system settings refer to by row: the font faces of the game's texts, the
// bitmap colour formats, and the row labels of the stock flags and of the system sound effects.
// Each table ends with an empty text.
#pragma once
#include <cstdint>

enum {
    FONT_FACE_COUNT = 122,    // rows of FontFaceNames before its closing empty text
    FONT_FACE_DEFAULT = 60,   // "ＭＳ Ｐゴシック"
    COLOR_FORMAT_COUNT = 2,   // rows of ColorFormatNames
    STOCK_COUNT = 25,         // stock flags (rows of StockNames)
    SYSTEM_SOUND_COUNT = 17,  // system sound effects (rows of SystemSoundNames)
};

// The font faces offered for the game's texts; the system settings keep a row number.
extern const char* const FontFaceNames[FONT_FACE_COUNT + 1];
// 0 "256色(8bit) カラーパレットあり", 1 "1677万色(24bit) カラーパレットなし".
extern const char* const ColorFormatNames[COLOR_FORMAT_COUNT + 1];
// The statuses the stock carries between stages, in the order of the stock flags.
extern const char* const StockNames[STOCK_COUNT + 1];
// The system sound effects, in the order of the system sound list.
extern const char* const SystemSoundNames[SYSTEM_SOUND_COUNT + 1];

// The face name of a font row; "" for a row outside the table.
const char* FontFaceName(int32_t nRow);
