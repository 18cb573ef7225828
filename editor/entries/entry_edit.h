// The edit of one palette entry (block, character or item) by its data window, without a window:
// where the entry came from (g_StageEditState.m_nOpenFrom: placed cell, stage palette, common
// palette, default entry), the edited entry, page 1's working entry and its copy of the palette
// for stepping, and Apply by that mode. ENTRYKIND<T> names, for each kind, the edit state's index
// and pointer, the stage's and the palettes' lists, the default entry, the undo layer and the
// re-inheritance of the kind.
#pragma once
#include "editor/entries/entry_rules.h"
#include "model/editor/stage_edit_state.h"
#include "model/palette/block.h"
#include "model/palette/chara.h"
#include "model/palette/item.h"
#include "model/palette/palette.h"
#include "model/palette/prj_option.h"
#include "model/stage/stage.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The list takes the source's length (new elements start as default entries), then every element
// is copied.
template <class T>
void AssignEntries(cVector<T>& vList, const cVector<T>& vSource)
{
    vList.resize(vSource.size());
    for (int32_t i = 0; i < vSource.Count(); i++) vList[i] = vSource[i];
}

template <class T>
struct ENTRYKIND;

template <>
struct ENTRYKIND<cEdBlock> {
    enum { UNDO_LAYER = 1 };
    static int32_t& Index(cStageEditState& s) { return s.m_nEditBlock; }
    static cEdBlock*& Edited(cStageEditState& s) { return s.m_lpEditBlock; }
    static cEdBlockList& Placed(cEdStage& stage) { return stage.m_vBlock; }
    static cEdBlockList& StagePalette(cEdStage& stage) { return stage.m_vPalBlock; }
    static const cEdBlockList& StagePalette(const cEdStage& stage) { return stage.m_vPalBlock; }
    static cEdBlockList& CommonPalette() { return g_EdCommonPalette.m_vBlock; }
    static cEdBlock& Default() { return g_EdPrjOption.m_DefBlock; }
    static void ReinheritPlaced(cEdStage& stage) { stage.ReinheritPlacedBlocks(); }
    static void ReinheritAll(cEdStage& stage) { stage.ReinheritBlocks(); }
    static void Prepare(cEdBlock&) {}
};

template <>
struct ENTRYKIND<cEdChara> {
    enum { UNDO_LAYER = 2 };
    static int32_t& Index(cStageEditState& s) { return s.m_nEditChara; }
    static cEdChara*& Edited(cStageEditState& s) { return s.m_lpEditChara; }
    static cEdCharaList& Placed(cEdStage& stage) { return stage.m_vChara; }
    static cEdCharaList& StagePalette(cEdStage& stage) { return stage.m_vPalChara; }
    static const cEdCharaList& StagePalette(const cEdStage& stage) { return stage.m_vPalChara; }
    static cEdCharaList& CommonPalette() { return g_EdCommonPalette.m_vChara; }
    static cEdChara& Default() { return g_EdPrjOption.m_DefChara; }
    static void ReinheritPlaced(cEdStage& stage) { stage.ReinheritPlacedCharas(); }
    static void ReinheritAll(cEdStage& stage) { stage.ReinheritCharas(); }
    // The flow page always has a first flow to show: given on the entry itself, which keeps it
    // even when the edit is cancelled.
    static void Prepare(cEdChara& entry)
    {
        if (entry.m_FlowList.empty()) entry.m_FlowList.push_back(cEdFlow());
    }
};

template <>
struct ENTRYKIND<cEdItem> {
    enum { UNDO_LAYER = 4 };
    static int32_t& Index(cStageEditState& s) { return s.m_nEditItem; }
    static cEdItem*& Edited(cStageEditState& s) { return s.m_lpEditItem; }
    static cEdItemList& Placed(cEdStage& stage) { return stage.m_vItem; }
    static cEdItemList& StagePalette(cEdStage& stage) { return stage.m_vPalItem; }
    static const cEdItemList& StagePalette(const cEdStage& stage) { return stage.m_vPalItem; }
    static cEdItemList& CommonPalette() { return g_EdCommonPalette.m_vItem; }
    static cEdItem& Default() { return g_EdPrjOption.m_DefItem; }
    static void ReinheritPlaced(cEdStage& stage) { stage.ReinheritPlacedItems(); }
    static void ReinheritAll(cEdStage& stage) { stage.ReinheritItems(); }
    static void Prepare(cEdItem&) {}
};

// The parent names of combo 1269 from the source's palette (1 common, 2 the stage's palette),
// "%03d %s" from entry 1 on (row r names parent r + 1); source 0 leaves the names as they were.
// 1 when the names were made.
template <class T>
int MakeParentNames(std::vector<std::string>& vNames, int32_t nSource, const cEdStage& stage);
// Applies the entry's inheritance (Inherit of the entry) with source 2 naming the stage's palette:
// the live inheritance of the pages after a check box, the source or the parent changed.
template <class T>
void InheritFromPalettes(T& entry, const cEdStage& stage);

template <class T>
class cEntryEdit {
public:
    cEntryEdit(cStageEditState& state, cEdStage& stage) : m_state(state), m_stage(stage) {}
    cEntryEdit(const cEntryEdit&) = delete;
    cEntryEdit& operator=(const cEntryEdit&) = delete;

    // Opens the entry the edit state names: the placed cell of the kind's index (mode 0), that
    // entry of the stage palette (1) or the common palette (2), the project options' default entry
    // (3). Modes 1 and 2 copy the palette's list of the kind. The working entry becomes a copy of
    // the entry. 0 (nothing opened) for a mode outside 0 to 3, a cell outside the layer or an
    // index outside 1 to count - 1.
    int Open();

    int32_t Mode() const { return m_nMode; }
    // The entry index of modes 1 and 2 (the cell in mode 0).
    int32_t Index() const { return ENTRYKIND<T>::Index(m_state); }
    // The entry being edited: the placed cell, an element of the palette copy (modes 1 and 2) or
    // the default entry; null before Open.
    T* Edited() const { return m_lpEdited; }
    // Page 1's working entry.
    T& Working() { return m_Working; }
    const T& Working() const { return m_Working; }
    // The palette copy (modes 1 and 2; empty otherwise).
    cVector<T>& PaletteCopy() { return m_vPalette; }
    // Stepping is possible in modes 1 and 2.
    bool CanStep() const { return m_nMode == CHARA_EDIT_STAGE || m_nMode == CHARA_EDIT_COMMON; }

    // A step: stores the given entry (page 1's working entry when null) into the palette copy at
    // the current index, moves the index by the delta within 1 to count - 1 with wrap-around,
    // makes that element the edited and working entry. The new index; -1 (nothing changed) when
    // stepping is not possible. The page then writes its controls and re-evaluates its rows at
    // once.
    int32_t Step(int32_t nDelta, const T* lpFrom = nullptr);

    // Apply of the working entry by the mode: 0 calls pushUndo (the kind's layer flag: blocks 1,
    // characters 2, items 4) first, copies into the placed cell and marks the stage modified; 1
    // stores into the palette copy, assigns the copy to the stage palette, re-inherits the placed
    // entries of source 2 and marks the stage modified; 2 likewise into the common palette, then
    // the open stage's full re-inheritance of the kind, and marks the palette and the open stage
    // modified (MarkCommonPaletteChanged); 3 copies
    // into the project options' default entry. 0 when nothing is open.
    int Apply(const std::function<void(int32_t nFlags)>& pushUndo);

private:
    cStageEditState& m_state;
    cEdStage& m_stage;
    int32_t m_nMode = -1;
    T* m_lpEdited = nullptr;
    T m_Working;
    cVector<T> m_vPalette;
};

class cBlockEntryEdit : public cEntryEdit<cEdBlock> {
public:
    using cEntryEdit<cEdBlock>::cEntryEdit;
};
class cCharaEntryEdit : public cEntryEdit<cEdChara> {
public:
    using cEntryEdit<cEdChara>::cEntryEdit;
};
class cItemEntryEdit : public cEntryEdit<cEdItem> {
public:
    using cEntryEdit<cEdItem>::cEntryEdit;
};

extern template class cEntryEdit<cEdBlock>;
extern template class cEntryEdit<cEdChara>;
extern template class cEntryEdit<cEdItem>;
