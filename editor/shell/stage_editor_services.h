// What the windows that the stage editor opens ask of it: an undo step for an entry applied in
// place, the hand-back when an entry data window, the database window, the system settings, the
// project options or the world map editor closes, and its window to place a palette beside. The
// stage editor implements it; those windows include this header rather than the stage editor's own.
#pragma once
#include <cstdint>

class cWnd;

class cStageEditorServices {
public:
    virtual ~cStageEditorServices() = default;
    // One undo step of the layers named (1 blocks, 2 characters, 4 items), the redo steps dropped,
    // the undo buttons refreshed.
    virtual void PushUndo(int32_t nFlags) = 0;
    // A block, character or item data window has closed (see cStageEditor::OnEntryDataEdited).
    virtual void OnBlockDataEdited() = 0;
    virtual void OnCharaDataEdited() = 0;
    virtual void OnItemDataEdited() = 0;
    // The database window, the system settings sheet, the project options window or the world map
    // editor has closed: the stage editor checks what they changed and takes over the screen again.
    virtual void OnDatabaseChanged() = 0;
    virtual void OnSystemChanged() = 0;
    virtual void OnProjectOptionChanged() = 0;
    virtual void OnWorldMapClosed() = 0;
    // The stage editor as a window of the framework (m_hWnd null until its window exists), for
    // placing windows beside it.
    virtual const cWnd& StageEditorWindow() const = 0;
};

// The current stage editor's services (null while there is no stage editor).
cStageEditorServices* StageEditorServices();
// The wheel's bar: 0 horizontal, 1 vertical (the stage options; 0 at every start).
extern int32_t s_nWheelDirection;
