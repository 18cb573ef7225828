/*
 * Edits one entry on copies and writes it back on request. Open finds the live entry from the mode
 * and index in the shared edit state and copies it to m_Working, in the palette modes with the
 * whole list. Step moves through that list copy, and Apply writes to the live data by the mode
 * Open kept. Until an Open succeeds, Step returns -1 and Apply 0.
 */
#include "editor/entries/entry_edit.h"

#include "base/name_list.h"

namespace {

// Entry 0 is not editable: of 5 entries 1 to 4 pass, and a palette of one entry has none.
bool EditableIndex(int32_t nIndex, int32_t nCount) { return nIndex >= 1 && nIndex < nCount; }

}  // namespace

template <class T>
int MakeParentNames(std::vector<std::string>& vNames, int32_t nSource, const cEdStage& stage)
{
    if (nSource == INHERIT_COMMON)
        MakeNameList(vNames, ENTRYKIND<T>::CommonPalette());
    else if (nSource == INHERIT_STAGE)
        MakeNameList(vNames, ENTRYKIND<T>::StagePalette(stage));
    else
        return 0;
    return 1;
}

template <class T>
void InheritFromPalettes(T& entry, const cEdStage& stage)
{
    // Inherit is given no stage, so the scope must be alive during the call for source 2 to find
    // this palette.
    cStagePaletteScope scope(stage.PaletteLists());
    entry.Inherit();
}

template <class T>
int cEntryEdit<T>::Open()
{
    using KIND = ENTRYKIND<T>;
    // Cleared before any check, so a failed Open leaves nothing to step or apply from an earlier
    // one.
    m_nMode = -1;
    m_lpEdited = nullptr;
    m_vPalette.clear();
    const int32_t nMode = m_state.m_nOpenFrom;
    const int32_t nIndex = KIND::Index(m_state);
    T* lpEntry = nullptr;
    cVector<T>* lpPalette = nullptr;
    switch (nMode) {
    case CHARA_EDIT_PLACED: {
        cVector<T>& vPlaced = KIND::Placed(m_stage);
        if (nIndex >= 0 && nIndex < vPlaced.Count()) lpEntry = &vPlaced[nIndex];
        break;
    }
    case CHARA_EDIT_STAGE: lpPalette = &KIND::StagePalette(m_stage); break;
    case CHARA_EDIT_COMMON: lpPalette = &KIND::CommonPalette(); break;
    case CHARA_EDIT_DEFAULT: lpEntry = &KIND::Default(); break;
    default: return 0;
    }
    if (lpPalette) {
        if (!EditableIndex(nIndex, lpPalette->Count())) return 0;
        lpEntry = &(*lpPalette)[nIndex];
    }
    if (!lpEntry) return 0;
    // Runs on the live entry before the copies are made, so that they also hold what it adds.
    KIND::Prepare(*lpEntry);
    m_nMode = nMode;
    if (lpPalette) {
        m_vPalette = *lpPalette;
        lpEntry = &m_vPalette[nIndex];
    }
    m_lpEdited = lpEntry;
    m_Working = *lpEntry;
    return 1;
}

template <class T>
int32_t cEntryEdit<T>::Step(int32_t nDelta, const T* lpFrom)
{
    if (!CanStep() || m_vPalette.Count() < 2) return -1;
    int32_t& nIndex = ENTRYKIND<T>::Index(m_state);
    // Stored before the index moves, or the changes to the entry being left would be lost.
    m_vPalette[nIndex] = lpFrom ? *lpFrom : m_Working;
    // nIndex refers into the edit state, so the page's number follows. With 5 entries, 1 from 4
    // goes to 1 and -1 from 1 goes to 4.
    AddWrap(nIndex, nDelta, int32_t(1), m_vPalette.Count() - 1);
    m_lpEdited = &m_vPalette[nIndex];
    m_Working = *m_lpEdited;
    return nIndex;
}

template <class T>
int cEntryEdit<T>::Apply(const std::function<void(int32_t nFlags)>& pushUndo)
{
    using KIND = ENTRYKIND<T>;
    if (!m_lpEdited) return 0;
    const int32_t nIndex = KIND::Index(m_state);
    switch (m_nMode) {
    case CHARA_EDIT_PLACED:
        // Called before the write, while the cell still has its old value.
        if (pushUndo) pushUndo(KIND::UNDO_LAYER);
        *m_lpEdited = m_Working;
        m_state.m_bStageModified = 1;
        break;
    case CHARA_EDIT_STAGE: {
        // Entries left by Step are already in the copy; only the current one is still in
        // m_Working, so one Apply saves them all.
        m_vPalette[nIndex] = m_Working;
        AssignEntries(KIND::StagePalette(m_stage), m_vPalette);
        // Source 2 names this stage's palette while its placed entries re-inherit.
        cStagePaletteScope scope(m_stage.PaletteLists());
        KIND::ReinheritPlaced(m_stage);
        m_state.m_bStageModified = 1;
        break;
    }
    case CHARA_EDIT_COMMON: {
        m_vPalette[nIndex] = m_Working;
        AssignEntries(KIND::CommonPalette(), m_vPalette);
        cStagePaletteScope scope(m_stage.PaletteLists());
        KIND::ReinheritAll(m_stage);
        m_state.MarkCommonPaletteChanged();
        break;
    }
    case CHARA_EDIT_DEFAULT: *m_lpEdited = m_Working; break;
    default: return 0;
    }
    return 1;
}

// The template bodies are visible only here, so a further kind needs its own lines to link.
template class cEntryEdit<cEdBlock>;
template class cEntryEdit<cEdChara>;
template class cEntryEdit<cEdItem>;
template int MakeParentNames<cEdBlock>(std::vector<std::string>&, int32_t, const cEdStage&);
template int MakeParentNames<cEdChara>(std::vector<std::string>&, int32_t, const cEdStage&);
template int MakeParentNames<cEdItem>(std::vector<std::string>&, int32_t, const cEdStage&);
template void InheritFromPalettes<cEdBlock>(cEdBlock&, const cEdStage&);
template void InheritFromPalettes<cEdChara>(cEdChara&, const cEdStage&);
template void InheritFromPalettes<cEdItem>(cEdItem&, const cEdStage&);
