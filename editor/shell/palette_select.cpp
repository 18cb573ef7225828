/*
 * Works out what a palette window shows and turns a click into a selection and a brush, without
 * touching a window. SelectPaletteEntry checks the index, stores source and index in the edit
 * state and calls LoadPaletteBrush, which picks list and brush by kind for LoadBrushCell. The edit
 * state holds a single selection for both sources, so the status text compares the source before
 * it uses the index. An unknown kind counts as an empty list.
 */
#include "editor/shell/palette_select.h"

#include "model/editor/edit_config.h"
#include "model/editor/stage_edit_state.h"
#include "model/palette/palette.h"
#include "model/palette/prj_option.h"
#include "model/stage/stage.h"

#include <cstdio>

namespace {

const char* const kCaptions[2][3] = {
    {"[コモン]ブロックパレット", "[コモン]キャラパレット", "[コモン]アイテムパレット"},
    {"[ステージ]ブロックパレット", "[ステージ]キャラパレット", "[ステージ]アイテムパレット"},
};

template <class T>
int32_t CountOf(const cVector<T>* lpList)
{
    return lpList ? lpList->Count() : 0;
}

template <class T>
std::string NameIn(const cVector<T>* lpList, int32_t nIndex)
{
    if (!lpList || nIndex < 0 || nIndex >= lpList->Count()) return std::string();
    return (*lpList)[nIndex].m_strName;
}

template <class T>
void LoadBrushCell(cStageEditState& state, cVector<T>& brush, const cVector<T>* lpList, int32_t nKind,
                   const cEdPrjOption& options)
{
    // A missing or empty list leaves the brush and its size as they were.
    if (!lpList || lpList->empty()) return;
    if (brush.empty()) brush.resize(1);
    // A stale index, say 12 in a list of 10, falls back to entry 0, which is copied without
    // SetInherit. LoadPaletteBrush has already turned away -1.
    if (state.m_nSelIndex >= lpList->Count()) {
        state.m_nSelIndex = 0;
        brush[0] = (*lpList)[0];
    } else {
        brush[0] = (*lpList)[state.m_nSelIndex];
        // The preset follows the selection's source, not the list passed in, so the caller must
        // pass the lists of that same source.
        const int32_t nPreset = state.m_nSelSource == PALETTE_SOURCE_STAGE ? PRESET_STAGE_PUT : PRESET_COMMON_PUT;
        SetInherit(brush[0], nKind, options.PresetSource(nPreset, nKind), state.m_nSelIndex,
                   options.PresetFlags(nPreset, nKind));
    }
    // The vector is never shrunk here, so the width and height are what make this a 1 x 1 brush.
    state.m_nBrushWidth = 1;
    state.m_nBrushHeight = 1;
}

}  // namespace

const char* PaletteCaption(int32_t nSource, int32_t nKind)
{
    if (nSource < 0 || nSource > 1 || nKind < 0 || nKind > 2) return "";
    return kCaptions[nSource][nKind];
}

PALETTELISTS PaletteListsOf(int32_t nSource)
{
    return nSource == PALETTE_SOURCE_STAGE ? g_EdStage.PaletteLists() : CommonPaletteLists();
}

int32_t PaletteEntryCount(const PALETTELISTS& lists, int32_t nKind)
{
    switch (nKind) {
    case PALETTE_BLOCK: return CountOf(lists.lpBlocks);
    case PALETTE_CHARA: return CountOf(lists.lpCharas);
    case PALETTE_ITEM: return CountOf(lists.lpItems);
    default: return 0;
    }
}

std::string PaletteEntryName(const PALETTELISTS& lists, int32_t nKind, int32_t nIndex)
{
    switch (nKind) {
    case PALETTE_BLOCK: return NameIn(lists.lpBlocks, nIndex);
    case PALETTE_CHARA: return NameIn(lists.lpCharas, nIndex);
    case PALETTE_ITEM: return NameIn(lists.lpItems, nIndex);
    default: return std::string();
    }
}

std::string PaletteStatusText(const cStageEditState& state, const PALETTELISTS& lists, int32_t nSource, int32_t nKind)
{
    if (state.m_nSelSource != nSource) return std::string();
    if (state.m_nSelIndex < 0 || state.m_nSelIndex >= PaletteEntryCount(lists, nKind)) return std::string();
    // The longest int takes 11 characters, so with " : " and the terminator at most 15 bytes are
    // used.
    char text[32];
    std::snprintf(text, sizeof text, "%d : ", static_cast<int>(state.m_nSelIndex));
    return text + PaletteEntryName(lists, nKind, state.m_nSelIndex);
}

void LoadPaletteBrush(cStageEditState& state, const PALETTELISTS& lists, int32_t nKind, const cEdPrjOption& options)
{
    if (state.m_nSelIndex == -1) return;
    switch (nKind) {
    case PALETTE_BLOCK: LoadBrushCell(state, state.m_vBrushBlock, lists.lpBlocks, nKind, options); break;
    case PALETTE_CHARA: LoadBrushCell(state, state.m_vBrushChara, lists.lpCharas, nKind, options); break;
    case PALETTE_ITEM: LoadBrushCell(state, state.m_vBrushItem, lists.lpItems, nKind, options); break;
    default: break;
    }
}

int SelectPaletteEntry(cStageEditState& state, const PALETTELISTS& lists, int32_t nSource, int32_t nKind,
                       int32_t nIndex, const cEdPrjOption& options)
{
    if (nIndex < 0 || nIndex >= PaletteEntryCount(lists, nKind)) return 0;
    // Both fields must be set before LoadPaletteBrush, which reads them from the state.
    state.m_nSelSource = nSource;
    state.m_nSelIndex = nIndex;
    LoadPaletteBrush(state, lists, nKind, options);
    return 1;
}

void PalettePopupStates(const cStageEditState& state, int32_t nIndex, PALETTEPOPUPITEM (&items)[PALETTE_POPUP_ITEMS])
{
    const bool bEntry = nIndex > 0;
    const bool bClip = state.m_bClipValid != 0;
    // Paste needs a copied entry, while the two "copied" commands also take a cut one: for entry 3
    // with a cut clip, paste is off but insert and append are on.
    const PALETTEPOPUPITEM list[PALETTE_POPUP_ITEMS] = {
        {IDM_PALETTE_EDIT, bEntry},
        {IDM_PALETTE_CUT, bEntry},
        {IDM_PALETTE_COPY, bEntry},
        {IDM_PALETTE_PASTE, bEntry && bClip && !state.m_bClipCut},
        {IDM_PALETTE_INSERT_COPIED, bEntry && bClip},
        {IDM_PALETTE_INSERT_NEW, bEntry},
        {IDM_PALETTE_DELETE, bEntry},
        {IDM_PALETTE_APPEND_COPIED, bClip},
        {IDM_PALETTE_APPEND_NEW, 1},
    };
    for (int i = 0; i < PALETTE_POPUP_ITEMS; i++) items[i] = list[i];
}

int32_t PalettePlaceIndex(int32_t nSource, int32_t nKind)
{
    // Records are interleaved, common before stage within a kind: kind 2 of the stage source gives
    // 2 * 2 + 1, the sixth record.
    return PLACE_COMMON_BLOCK + nKind * 2 + (nSource == PALETTE_SOURCE_STAGE ? 1 : 0);
}

bool PaletteWndVisible(const cStageEditState& state, const cEditConfig& config, int32_t nSource, int32_t nKind)
{
    // Checked first because the kind goes into the index of m_Place.
    if (nKind < 0 || nKind > 2) return false;
    return state.m_bStageOpen && state.m_nLayer == nKind && config.m_Place[PalettePlaceIndex(nSource, nKind)].m_bShown;
}
