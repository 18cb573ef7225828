/*
 * Opens, steps through and applies the edit of one character. Open finds the entry by the edit
 * state's mode and index; for a palette it copies the whole list, so that Step can move between
 * entries without touching the real palette. Apply writes the working entry or the whole copy
 * back, lets the stage's characters inherit again where a palette changed, and sets the matching
 * modified flag.
 */
#include "editor/entries/chara_entry_edit.h"

#include "base/name_list.h"
#include "model/editor/stage_edit_state.h"
#include "model/palette/palette.h"
#include "model/palette/prj_option.h"
#include "model/stage/stage.h"

namespace {

enum { UNDO_CHARA_LAYER = 2 };

// Entry 0 is not editable: a list of 4 allows 1 to 3, and a list of 1 allows none.
bool EditableIndex(int32_t nIndex, int32_t nCount) { return nIndex >= 1 && nIndex < nCount; }

}  // namespace

int MakeParentNames(std::vector<std::string>& vNames, int32_t nSource, const cEdStage& stage)
{
    if (nSource == INHERIT_COMMON)
        MakeNameList(vNames, g_EdCommonPalette.m_vChara);
    else if (nSource == INHERIT_STAGE)
        MakeNameList(vNames, stage.m_vPalChara);
    else
        return 0;
    return 1;
}

void InheritFromPalettes(cEdChara& entry, const cEdStage& stage)
{
    // The scope has to live until Inherit returns, since it is what makes the stage's lists the
    // stage source.
    cStagePaletteScope scope(stage.PaletteLists());
    entry.Inherit();
}

int cCharaEntryEdit::Open()
{
    // Reset first, so that an early return leaves no earlier entry open for Apply or Step.
    m_nMode = -1;
    m_lpEdited = nullptr;
    m_vPalette.clear();
    const int32_t nMode = m_state.m_nOpenFrom;
    const int32_t nIndex = m_state.m_nEditChara;
    cEdChara* lpEntry = nullptr;
    cEdCharaList* lpPalette = nullptr;
    switch (nMode) {
    case CHARA_EDIT_PLACED:
        if (nIndex >= 0 && nIndex < m_stage.m_vChara.Count()) lpEntry = &m_stage.m_vChara[nIndex];
        break;
    case CHARA_EDIT_STAGE: lpPalette = &m_stage.m_vPalChara; break;
    case CHARA_EDIT_COMMON: lpPalette = &g_EdCommonPalette.m_vChara; break;
    case CHARA_EDIT_DEFAULT: lpEntry = &g_EdPrjOption.m_DefChara; break;
    default: return 0;
    }
    if (lpPalette) {
        if (!EditableIndex(nIndex, lpPalette->Count())) return 0;
        lpEntry = &(*lpPalette)[nIndex];
    }
    if (!lpEntry) return 0;
    // The flow page always has a first flow to show.
    if (lpEntry->m_FlowList.empty()) lpEntry->m_FlowList.push_back(cEdFlow());
    m_nMode = nMode;
    if (lpPalette) {
        // Copied after the first flow was added, so the copy has it too. The edited pointer then
        // moves from the real palette to the copy.
        m_vPalette = *lpPalette;
        lpEntry = &m_vPalette[nIndex];
    }
    m_lpEdited = lpEntry;
    m_Working = *lpEntry;
    return 1;
}

int32_t cCharaEntryEdit::Step(int32_t nDelta, const cEdChara* lpFrom)
{
    if (!CanStep() || m_vPalette.Count() < 2) return -1;
    int32_t& nIndex = m_state.m_nEditChara;
    // Stored before the index moves, so an entry that was changed and stepped away from keeps its
    // changes in the copy until Apply.
    m_vPalette[nIndex] = lpFrom ? *lpFrom : m_Working;
    // The index is a reference into the edit state, so the step is seen there as well. With 4
    // entries the range is 1 to 3: a step of 1 from 3 gives 1, a step of -1 from 1 gives 3.
    AddWrap(nIndex, nDelta, int32_t(1), m_vPalette.Count() - 1);
    m_lpEdited = &m_vPalette[nIndex];
    m_Working = *m_lpEdited;
    return nIndex;
}

int cCharaEntryEdit::Apply(const std::function<void(int32_t nFlags)>& pushUndo)
{
    if (!m_lpEdited) return 0;
    const int32_t nIndex = m_state.m_nEditChara;
    switch (m_nMode) {
    case CHARA_EDIT_PLACED:
        // The undo step comes before the assignment, while the cell still holds its old content.
        if (pushUndo) pushUndo(UNDO_CHARA_LAYER);
        *m_lpEdited = m_Working;
        m_state.m_bStageModified = 1;
        break;
    case CHARA_EDIT_STAGE: {
        m_vPalette[nIndex] = m_Working;
        // The whole copy is written, which brings in the entries changed before a step. m_lpEdited
        // points into the copy, so resizing the stage's list does not disturb it.
        AssignEntries(m_stage.m_vPalChara, m_vPalette);
        // Source 2 names this stage's palette while its placed characters re-inherit.
        cStagePaletteScope scope(m_stage.PaletteLists());
        m_stage.ReinheritPlacedCharas();
        m_state.m_bStageModified = 1;
        break;
    }
    case CHARA_EDIT_COMMON: {
        m_vPalette[nIndex] = m_Working;
        AssignEntries(g_EdCommonPalette.m_vChara, m_vPalette);
        // A common entry may itself name a stage parent, so the stage's lists must be in scope
        // here too.
        cStagePaletteScope scope(m_stage.PaletteLists());
        m_stage.ReinheritCharas();
        m_state.m_bPaletteModified = 1;
        break;
    }
    case CHARA_EDIT_DEFAULT: *m_lpEdited = m_Working; break;
    default: return 0;
    }
    return 1;
}
