/*
 * Keeps the world map editor's live tool settings, one saved set of them for each palette mode,
 * and a bounded history of whole-map snapshots. SetPalette swaps the live fields through the saved
 * slots. Cells and placed events sit in parallel lists, one pair for undo and one for redo, whose
 * sizes have to stay equal because a step is taken from the back of both. PushUndo has to get the
 * map as it stands before an edit; Undo and Redo then carry steps from one pair to the other.
 */
#include "editor/settings/world_edit_state.h"

#include "editor/shell/stage_undo.h"

#include <new>
#include <utility>

cWorldMapEditState g_WorldMapEditState;

namespace {

// In field order: tool, range mode, selection and list row 0, then a 1 x 1 brush.
const WORLDTOOLSTATE kFreshTool = {0, 0, 0, 0, 1, 1};

}  // namespace

cWorldMapEditState::cWorldMapEditState() : m_nBrush()
{
    for (WORLDTOOLSTATE& slot : m_SavedTool) slot = kFreshTool;
}

void cWorldMapEditState::Reset(const cVector<cEdWorldEvent>& eventPalette)
{
    m_lpEventAtCursor = nullptr;
    m_nPaletteMode = WORLD_PALETTE_CHIP;
    m_nTool = 0;
    m_bRangeMode = 0;
    m_nSelected = 0;
    m_nListRow = 0;
    m_nBrushWidth = 1;
    m_nBrushHeight = 1;
    m_nRangeStartX = -1;
    m_nRangeStartY = -1;
    m_bRangeDragging = 0;
    m_bClipboardValid = 0;

    // Only the event slot is renewed: the live fields above belong to chip mode, and SetPalette
    // saves them to the chip slot before it loads that slot again.
    WORLDTOOLSTATE& events = m_SavedTool[WORLD_PALETTE_EVENT];
    events = kFreshTool;
    if (!eventPalette.empty()) {
        m_Template = eventPalette[events.nSelected];
    } else {
        events.nSelected = -1;
        events.nListRow = -1;
        events.nBrushWidth = 0;
        events.nBrushHeight = 0;
    }
    ClearHistory();
}

void cWorldMapEditState::SetPalette(int32_t nMode)
{
    if (nMode != WORLD_PALETTE_CHIP && nMode != WORLD_PALETTE_EVENT) return;
    // Choosing the active mode again must not load its slot, which holds the settings from when
    // the mode was last left and would replace newer ones.
    if (nMode != m_nPaletteMode) {
        SaveToolState(m_nPaletteMode);
        LoadToolState(nMode);
    }
    m_nPaletteMode = nMode;
    if (m_lpHost) m_lpHost->OnPaletteMode(nMode);
}

void cWorldMapEditState::NextPalette()
{
    SetPalette(m_nPaletteMode == WORLD_PALETTE_EVENT ? WORLD_PALETTE_CHIP : m_nPaletteMode + 1);
}

void cWorldMapEditState::SetDrag(int32_t nTool)
{
    m_nTool = nTool;
    if (nTool == 0) m_bRangeMode = 0;
}

void cWorldMapEditState::SaveToolState(int32_t nMode)
{
    if (nMode < 0 || nMode >= WORLD_PALETTE_COUNT) return;
    m_SavedTool[nMode] = {m_nTool, m_bRangeMode, m_nSelected, m_nListRow, m_nBrushWidth, m_nBrushHeight};
}

void cWorldMapEditState::LoadToolState(int32_t nMode)
{
    if (nMode < 0 || nMode >= WORLD_PALETTE_COUNT) return;
    const WORLDTOOLSTATE& slot = m_SavedTool[nMode];
    m_nTool = slot.nTool;
    m_bRangeMode = slot.bRangeMode;
    m_nSelected = slot.nSelected;
    m_nListRow = slot.nListRow;
    m_nBrushWidth = slot.nBrushWidth;
    m_nBrushHeight = slot.nBrushHeight;
}

// ---- history ----

uint64_t cWorldMapEditState::SnapshotSize(const cVector<int32_t>& cells, const cVector<cEdWorldEvent>& events)
{
    // For 100 cells and two events of 1 and 3 pages: 400 + 92 + 124 = 616 bytes.
    uint64_t nSize = 4 * static_cast<uint64_t>(cells.size());
    for (const cEdWorldEvent& event : events) nSize += 76 + 16 * static_cast<uint64_t>(event.m_PageList.size());
    return nSize;
}

int cWorldMapEditState::PushHistory(CELLHISTORY& cellList, EVENTHISTORY& eventList, const cVector<int32_t>& cells,
                                    const cVector<cEdWorldEvent>& events)
{
    // Without a memory function the free amount counts as 0, which no snapshot size is below, so
    // nothing is stored.
    const uint64_t nFree = g_pfnFreeMemory ? g_pfnFreeMemory() : 0;
    if (SnapshotSize(cells, events) >= nFree) {
        ClearHistory();
        return 0;
    }
    try {
        // Both copies first, so that a failed one leaves the lists in step.
        cVector<int32_t> cellCopy(cells);
        cVector<cEdWorldEvent> eventCopy(events);
        // Growing the lists can throw, so it comes before the oldest step is erased and the new
        // one moved in.
        cellList.reserve(cellList.size() + 1);
        eventList.reserve(eventList.size() + 1);
        if (cellList.size() >= WORLD_HISTORY_STEPS) {
            cellList.erase(cellList.begin());
            if (!eventList.empty()) eventList.erase(eventList.begin());
        }
        cellList.push_back(std::move(cellCopy));
        eventList.push_back(std::move(eventCopy));
    } catch (const std::bad_alloc&) {
        ClearHistory();
        return 0;
    }
    return 1;
}

int cWorldMapEditState::PushUndo(const cVector<int32_t>& cells, const cVector<cEdWorldEvent>& events)
{
    const int bStored = PushHistory(m_UndoCells, m_UndoEvents, cells, events);
    m_RedoCells.clear();
    m_RedoEvents.clear();
    return bStored;
}

int cWorldMapEditState::Restore(CELLHISTORY& fromCells, EVENTHISTORY& fromEvents, CELLHISTORY& toCells,
                                EVENTHISTORY& toEvents, cVector<int32_t>& cells, cVector<cEdWorldEvent>& events)
{
    if (fromCells.empty() || fromEvents.empty()) return 0;
    // A failed push has emptied every list, the step to restore with them: the map stays.
    if (!PushHistory(toCells, toEvents, cells, events) || fromCells.empty() || fromEvents.empty()) return 0;
    // The placed events are replaced: a pointer into them would be left dangling.
    m_lpEventAtCursor = nullptr;
    // The current map is already copied to the other history, so it can be replaced: with 3 undo
    // steps and no redo step, an undo leaves 2 and 1.
    cells = std::move(fromCells.back());
    fromCells.pop_back();
    events = std::move(fromEvents.back());
    fromEvents.pop_back();
    return 1;
}

int cWorldMapEditState::Undo(cVector<int32_t>& cells, cVector<cEdWorldEvent>& events)
{
    return Restore(m_UndoCells, m_UndoEvents, m_RedoCells, m_RedoEvents, cells, events);
}

int cWorldMapEditState::Redo(cVector<int32_t>& cells, cVector<cEdWorldEvent>& events)
{
    return Restore(m_RedoCells, m_RedoEvents, m_UndoCells, m_UndoEvents, cells, events);
}

void cWorldMapEditState::ClearHistory()
{
    m_UndoCells.clear();
    m_UndoEvents.clear();
    m_RedoCells.clear();
    m_RedoEvents.clear();
}
