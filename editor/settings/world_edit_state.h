// The world map editor's tool state: the active palette, the chip brush or the event template,
// the range being picked, the event clipboard, and a short undo and redo history of the map's
// cells and placed events. One global object, g_WorldMapEditState, read and changed by the
// world map editor, its two palettes and the event dialog; the stage editor resets it each time
// it opens the world map editor. Nothing of it is saved.
#pragma once
#include "model/worldmap/worldmap.h"

#include <cstdint>
#include <vector>

// Palette modes.
enum { WORLD_PALETTE_CHIP = 0, WORLD_PALETTE_EVENT = 1, WORLD_PALETTE_COUNT = 2 };
// Steps each history keeps.
enum { WORLD_HISTORY_STEPS = 3 };

// What the window does when the palette mode is set: refresh its palette-mode menu checks and
// toolbar, and open the palette window of the mode (which closes the other one). The window
// sets itself as the host while it is open; without a host only the state changes.
class cWorldMapEditHost {
public:
    virtual ~cWorldMapEditHost() = default;
    virtual void OnPaletteMode(int32_t nMode) = 0;
};

// The tool state each palette mode keeps while the other one is active.
struct WORLDTOOLSTATE {
    int32_t nTool;
    int32_t bRangeMode;
    int32_t nSelected;
    int32_t nListRow;
    int32_t nBrushWidth;
    int32_t nBrushHeight;
};

class cWorldMapEditState {
public:
    typedef std::vector<cVector<int32_t>> CELLHISTORY;           // oldest first
    typedef std::vector<cVector<cEdWorldEvent>> EVENTHISTORY;    // in step with the cells

    cWorldMapEditState();

    // A fresh start of the editor over this event palette: chip mode, chip 0 picked with a 1 x 1
    // brush, no range, no clipboard; the event mode's slot picks template 0 (a copy becomes the
    // template), or nothing with a 0 x 0 brush when the palette is empty. The history is
    // emptied; the brush cells stay.
    void Reset(const cVector<cEdWorldEvent>& eventPalette);
    // Mode 0 or 1 (other values do nothing): a change stores the tool state in the old mode's
    // slot and loads the new mode's; then the host hears of the mode.
    void SetPalette(int32_t nMode);
    // The other palette.
    void NextPalette();
    // The tool; tool 0 also ends range mode.
    void SetDrag(int32_t nTool);
    void SaveToolState(int32_t nMode);
    void LoadToolState(int32_t nMode);

    // Estimated bytes of one snapshot: 4 a cell, and 76 + 16 a page for each placed event.
    static uint64_t SnapshotSize(const cVector<int32_t>& cells, const cVector<cEdWorldEvent>& events);
    // Appends a snapshot of the cells and events to the history lists, the oldest step dropped
    // beyond WORLD_HISTORY_STEPS. When the free memory (g_pfnFreeMemory) is not above one
    // snapshot, or the copies cannot be made, the whole history (undo and redo) is emptied and
    // nothing stored: 0. 1 when stored.
    int PushHistory(CELLHISTORY& cellList, EVENTHISTORY& eventList, const cVector<int32_t>& cells,
                    const cVector<cEdWorldEvent>& events);
    // A new edit: the map before it becomes the newest undo step and the redo history is emptied.
    // 1 when the step was stored.
    int PushUndo(const cVector<int32_t>& cells, const cVector<cEdWorldEvent>& events);
    // The newest undo (redo) step replaces the cells and events, the map before it becoming the
    // newest redo (undo) step. When that step cannot be stored the history has been emptied and
    // the map stays as it is. 1 when the map was restored.
    int Undo(cVector<int32_t>& cells, cVector<cEdWorldEvent>& events);
    int Redo(cVector<int32_t>& cells, cVector<cEdWorldEvent>& events);
    // Empties all four lists.
    void ClearHistory();
    int32_t UndoCount() const { return static_cast<int32_t>(m_UndoCells.size()); }
    int32_t RedoCount() const { return static_cast<int32_t>(m_RedoCells.size()); }

    int32_t m_nPaletteMode = WORLD_PALETTE_CHIP;
    int32_t m_nTool = 0;       // the paint routine; only 0 exists
    int32_t m_bRangeMode = 0;  // a range was started with the right button
    // Chip numbers of the chip brush; [0][0] is the chip picked in the palette, a picked range
    // fills the top-left width x height block. A value outside the chip list leaves its cell.
    int32_t m_nBrush[WORLDMAP_MAX_HEIGHT][WORLDMAP_MAX_WIDTH];
    cEdWorldEvent m_Template;                   // copy of the selected event-palette entry
    cEdWorldEvent* m_lpEventAtCursor = nullptr;  // placed event under the last right click
    int32_t m_bClipboardValid = 0;
    cEdWorldEvent m_Clipboard;
    int32_t m_nSelected = 0;   // chip or template index; -1 none
    int32_t m_nListRow = 0;    // row of the event palette list
    int32_t m_nRangeStartX = -1;
    int32_t m_nRangeStartY = -1;
    int32_t m_nBrushWidth = 1;
    int32_t m_nBrushHeight = 1;
    int32_t m_bRangeDragging = 0;
    // The left button has been held on the map since a press there or since a held move came onto
    // it from another window; a move without it ends the stroke.
    int32_t m_bLeftStroke = 0;
    WORLDTOOLSTATE m_SavedTool[WORLD_PALETTE_COUNT];

    CELLHISTORY m_UndoCells;
    EVENTHISTORY m_UndoEvents;
    CELLHISTORY m_RedoCells;
    EVENTHISTORY m_RedoEvents;

    cWorldMapEditHost* m_lpHost = nullptr;

private:
    int Restore(CELLHISTORY& fromCells, EVENTHISTORY& fromEvents, CELLHISTORY& toCells, EVENTHISTORY& toEvents,
                cVector<int32_t>& cells, cVector<cEdWorldEvent>& events);
};

extern cWorldMapEditState g_WorldMapEditState;
