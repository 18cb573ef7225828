// What the project options' page "継承のデフォルト" binds, without a window: the nine source combos
// and the 183 check boxes of the inheritance presets. The check boxes are kept in one table of
// control ids, in the order of the nine flag vectors (block "ステージ", "コモン→配置",
// "ステージ→配置", then the character and the item vectors the same way) and ended by -1; the page
// walks the vectors in that order and binds each flag to the next id.
#pragma once
#include "model/palette/prj_option.h"

#include <cstdint>
#include <vector>

enum { PRJ_INHERIT_CHECK_COUNT = 183, PRJ_INHERIT_COMBO_COUNT = 9 };

// The check box ids, ended by -1.
extern const int32_t PrjInheritCheckIds[PRJ_INHERIT_CHECK_COUNT + 1];

// The flag vector of a preset (PRESET_...) and kind (PALETTE_...); null for neither.
cInheritFlags* PresetFlagsOf(cEdPrjOption& option, int32_t nPreset, int32_t nKind);
// The source member of a preset and kind; null for neither.
int32_t* PresetSourceOf(cEdPrjOption& option, int32_t nPreset, int32_t nKind);

// One check box bound to a flag.
struct PRJINHERITCHECK {
    uint16_t nId;
    int32_t nKind;    // PALETTE_...
    int32_t nPreset;  // PRESET_...
    int32_t nFlag;
    uint8_t* lpFlag;
};
// The table walked over the vectors in table order: kind by kind, preset by preset, flag by flag
// up to the kind's group count. The vectors must hold their groups (the record's load sees to
// it); the walk stops early when the table ends before the vectors.
std::vector<PRJINHERITCHECK> BindPrjInheritChecks(cEdPrjOption& option);

// One source combo: its id, preset and kind, and the values of its two rows ("継承しない" and the
// palette: 1 for the first two presets, 2 for "ステージ→配置").
struct PRJINHERITCOMBO {
    uint16_t nId;
    int32_t nKind;
    int32_t nPreset;
};
extern const PRJINHERITCOMBO PrjInheritCombos[PRJ_INHERIT_COMBO_COUNT];
// The row texts of a preset's combo (closed by an empty text) and the value its second row stands for.
const char* const* PrjInheritSourceNames(int32_t nPreset);
int32_t PrjInheritPaletteSource(int32_t nPreset);
