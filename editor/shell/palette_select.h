// What a palette window shows and does with its entries, without the window: its caption, the
// list of its source and kind, the status text of the selection, the selection by a click and the
// brush made from the selected entry, and which items of its entry popup menu are enabled.
//
// Sources: 0 the common palette, 1 the open stage's stage palette. Kinds: PALETTE_BLOCK,
// PALETTE_CHARA, PALETTE_ITEM.
#pragma once
#include "editor/shell/palette_ids.h"
#include "model/palette/inherit.h"

#include <cstdint>
#include <string>

class cStageEditState;
class cEdPrjOption;

enum { PALETTE_SOURCE_COMMON = 0, PALETTE_SOURCE_STAGE = 1 };

// "[コモン]ブロックパレット" .. "[ステージ]アイテムパレット"; an empty text for other values.
const char* PaletteCaption(int32_t nSource, int32_t nKind);
// The lists of a source: the common palette's, or those of the open stage (g_EdStage).
PALETTELISTS PaletteListsOf(int32_t nSource);
// The size of the list of a kind (0 without one).
int32_t PaletteEntryCount(const PALETTELISTS& lists, int32_t nKind);
// The name of an entry; empty outside the list.
std::string PaletteEntryName(const PALETTELISTS& lists, int32_t nKind, int32_t nIndex);
// The status bar of the window of that source: "i : name" while its entry i is selected, else an
// empty text.
std::string PaletteStatusText(const cStageEditState& state, const PALETTELISTS& lists, int32_t nSource,
                              int32_t nKind);

// The selected entry into brush cell 0 of the kind, a 1 x 1 brush: nothing while no entry is
// selected (-1); a selection past the list's end selects entry 0 and copies it unchanged; else
// the copy inherits from the selected entry by the options' preset for entries placed from the
// selection's source.
void LoadPaletteBrush(cStageEditState& state, const PALETTELISTS& lists, int32_t nKind, const cEdPrjOption& options);
// A click on entry nIndex of the window of that source and kind: inside the list it becomes the
// selection and the brush (1); outside nothing changes (0).
int SelectPaletteEntry(cStageEditState& state, const PALETTELISTS& lists, int32_t nSource, int32_t nKind,
                       int32_t nIndex, const cEdPrjOption& options);

// The entry popup menu's items (menu 179) and whether each is enabled for an entry.
enum { PALETTE_POPUP_ITEMS = 9 };
struct PALETTEPOPUPITEM {
    int32_t nId;
    int32_t bEnabled;
};
// The items in menu order for the entry at nIndex (entry 0 offers only the two appends).
void PalettePopupStates(const cStageEditState& state, int32_t nIndex, PALETTEPOPUPITEM (&items)[PALETTE_POPUP_ITEMS]);

class cEditConfig;
// The Editor configuration's placement record of the window of that source and kind.
int32_t PalettePlaceIndex(int32_t nSource, int32_t nKind);
// Whether the window of that source and kind shows: a stage is open, its kind is the current
// layer and its view switch (the placement record's shown flag) is on.
bool PaletteWndVisible(const cStageEditState& state, const cEditConfig& config, int32_t nSource, int32_t nKind);
