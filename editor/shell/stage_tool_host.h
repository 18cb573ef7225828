// What the stage tools (pens, fill, range tool, layers) need of the window they work in. The
// stage editor implements it over its window; tests implement it with recorders.
#pragma once
#include <cstdint>

class cStageToolHost {
public:
    virtual ~cStageToolHost() = default;
    // The stage editor's PushUndo: one undo step of the layers named (1 blocks, 2 characters,
    // 4 items), the redo steps dropped, the undo buttons refreshed.
    virtual void PushUndo(int32_t nFlags) = 0;
    // All-layers mode: the Shift key is held.
    virtual bool IsAllLayersKey() const = 0;
    // The palette windows of the current layer redraw.
    virtual void RedrawPalettes() {}
    // The wait cursor while a longer operation runs (false: the arrow again).
    virtual void SetWaitCursor(bool bWait) {}
    // A layer was applied: its menu item and toolbar button, its palette windows, the pen shown
    // in them.
    virtual void OnLayerApplied() {}
    // Opens the entry data window of the placed entry of that layer and cell.
    virtual void OpenEntryEditor(int32_t nLayer, int32_t nCell) {}
    // The keyboard focus to the stage editor.
    virtual void FocusStageEditor() {}
};
