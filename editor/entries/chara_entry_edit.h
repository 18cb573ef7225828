// The edit of one character entry by the character data window, without a window: where the entry
// came from (g_StageEditState.m_nOpenFrom: placed cell, stage palette, common palette, default
// entry), the edited entry, page 1's working entry and its copy of the palette for stepping, and
// Apply by that mode.
//
// The edited place is named by the edit state: m_nOpenFrom and m_nEditChara (the placed cell in
// mode 0, the palette index in modes 1 and 2, which stepping moves).
#pragma once
#include "editor/entries/entry_rules.h"
#include "model/editor/stage_edit_state.h"
#include "model/palette/chara.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class cEdStage;

// The list takes the source's length (new elements start as default entries), then every element
// is copied.
template <class T>
void AssignEntries(cVector<T>& vList, const cVector<T>& vSource)
{
    vList.resize(vSource.size());
    for (int32_t i = 0; i < vSource.Count(); i++) vList[i] = vSource[i];
}

// The parent names of combo 1269 from the source's palette (1 common, 2 the stage's palette),
// "%03d %s" from entry 1 on (row r names parent r + 1); source 0 leaves the names as they were.
// 1 when the names were made.
int MakeParentNames(std::vector<std::string>& vNames, int32_t nSource, const cEdStage& stage);
// Applies the entry's inheritance (cEdChara::Inherit) with source 2 naming the stage's palette:
// the live inheritance of the pages after a check box, the source or the parent changed.
void InheritFromPalettes(cEdChara& entry, const cEdStage& stage);

class cCharaEntryEdit {
public:
    cCharaEntryEdit(cStageEditState& state, cEdStage& stage) : m_state(state), m_stage(stage) {}
    cCharaEntryEdit(const cCharaEntryEdit&) = delete;
    cCharaEntryEdit& operator=(const cCharaEntryEdit&) = delete;

    // Opens the entry the edit state names: the placed cell m_nEditChara (mode 0), entry
    // m_nEditChara of the stage palette (1) or the common palette (2), the project options'
    // default character (3). An entry without flows first gets one default flow, on the entry
    // itself (it keeps it even when the edit is cancelled). Modes 1 and 2 copy the palette's
    // character list. The working entry becomes a copy of the entry. 0 (nothing opened) for a
    // mode outside 0 to 3, a cell outside the layer or an index outside 1 to count - 1.
    int Open();

    int32_t Mode() const { return m_nMode; }
    // The entry index of modes 1 and 2 (the cell in mode 0).
    int32_t Index() const { return m_state.m_nEditChara; }
    // The entry being edited: the placed cell, an element of the palette copy (modes 1 and 2) or
    // the default entry; null before Open.
    cEdChara* Edited() const { return m_lpEdited; }
    // Page 1's working entry.
    cEdChara& Working() { return m_Working; }
    const cEdChara& Working() const { return m_Working; }
    // The palette copy (modes 1 and 2; empty otherwise).
    cEdCharaList& PaletteCopy() { return m_vPalette; }
    // Stepping is possible in modes 1 and 2.
    bool CanStep() const { return m_nMode == CHARA_EDIT_STAGE || m_nMode == CHARA_EDIT_COMMON; }

    // A step: stores the given entry (page 1's working entry when null) into the palette copy at
    // the current index, moves the index by the delta within 1 to count - 1 with wrap-around,
    // makes that element the edited and working entry. The new index; -1 (nothing changed) when
    // stepping is not possible. The page then writes its controls and re-evaluates its rows
    // (LockInheritRows with Working().m_bbInherit, LockByControl) at once.
    int32_t Step(int32_t nDelta, const cEdChara* lpFrom = nullptr);

    // Apply of the working entry by the mode: 0 calls pushUndo (the character layer's undo step,
    // flag 2) first, copies into the placed cell and marks the stage modified; 1 stores into the
    // palette copy, assigns the copy to the stage palette, re-inherits the placed characters of
    // source 2 and marks the stage modified; 2 likewise into the common palette, then the open
    // stage's ReinheritCharas, and marks the palette modified; 3 copies into the project options'
    // default character. 0 when nothing is open.
    int Apply(const std::function<void(int32_t nFlags)>& pushUndo);

private:
    cStageEditState& m_state;
    cEdStage& m_stage;
    int32_t m_nMode = -1;
    cEdChara* m_lpEdited = nullptr;
    cEdChara m_Working;
    cEdCharaList m_vPalette;
};
