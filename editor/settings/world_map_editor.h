// The world map editor (dialog 152 "ワールドマップ"): the story mode's map of chips and events,
// opened by the stage editor's command over the other windows, which it hides and disables.
#pragma once
#include "base/ui/dlg.h"
#include "editor/settings/world_edit_state.h"
#include "editor/settings/world_paint.h"
#include "editor/shell/editor_ids.h"

#include <cstdint>

class cWnd;
class cWndList;

// The view's client size: 640 x 480 by default, within 192 x 160 .. 640 x 480.
enum {
    WORLD_VIEW_WIDTH = 640,
    WORLD_VIEW_HEIGHT = 480,
    WORLD_VIEW_MIN_WIDTH = 192,
    WORLD_VIEW_MIN_HEIGHT = 160,
};

class cWorldMapEditor : public cDlg, public cWorldMapEditHost, public cWorldPaintHost {
public:
    // On dialog 152 beside the stage editor, at the stored placement when there is one; the map
    // starts unmodified.
    cWorldMapEditor(cWnd* lpStageEditor, cWndList* lpWndList);
    // The window and the palette windows go.
    ~cWorldMapEditor() override;

    void OnInit(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT OnMessage(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam) override;
    // The view drawn over its off-screen surface and copied to the window; the cursor cell in the
    // status bar.
    void Redraw() override;
    // The Editor's idle tick.
    void OnIdle() override { OnTick(); }
    // The mouse read even outside the view: a right click in event mode opens the popup; a range
    // drag outside the view follows the clamped point, ends or is cancelled by the right button
    // and scrolls the view while the button is held.
    void OnTick();
    // Whether the idle tick should come without waiting for a message (a range drag).
    bool WantsTicks() const;

    // ---- cWorldMapEditHost ----
    // The palette-mode checks and buttons, and the palette window of the mode.
    void OnPaletteMode(int32_t nMode) override;
    // ---- cWorldPaintHost ----
    void PushUndo() override;
    int RunEventDialog(cEdWorldEvent& event) override;
    int IsLeftButtonHeld() override;
    void RedrawPalette() override;

    void UpdateUndoButtons();
    void UpdateUndoMenu();
    void UpdatePaletteModeButtons();
    void UpdatePaletteModeMenu();
    // Writes data\WorldMap.dat. A failed write shows an "エラー" box naming the file, leaves the
    // previous file and keeps the map modified: 0. 1 when written (the map no longer modified),
    // or when the author kept a file of a newer data version in its place (SaveProjectFile: the
    // map stays modified).
    int SaveWorldMap();
    // The save question of a modified map: 0 (keep the window) on Cancel or when the save failed,
    // else 1.
    int ConfirmSaveWorldMap();
    // This window and its open palette window.
    void ShowWorldMapWindows(int32_t bShow);
    void EnableWindows(int32_t bEnable);

    int32_t m_bMinimized = 0;  // stays 0: minimising is refused
    int32_t m_nScrollX = 0;    // the map cell at the view's top left
    int32_t m_nScrollY = 0;
    int32_t m_bInitDone = 0;
    HMENU m_hMenu = nullptr;
    HMENU m_hPopupMenu = nullptr;
    HMENU m_hPopup = nullptr;  // the first sub-menu of menu 163
    cEdWorldEvent m_Buffer;    // a new event before it is placed
    int32_t m_nPopupX = 0;     // the cell the popup's commands act on
    int32_t m_nPopupY = 0;

private:
    // The view's size and scroll position.
    STAGEVIEW View() const;
    // Fits the view to the client area and ranges the scroll bars to the map.
    void Relayout();
    void OnMouse(UINT nMsg, WPARAM wParam, LPARAM lParam);
    // Opens the popup after a right click in event mode.
    void CheckRightClick();
    void ShowPopup();
    void OnPopupCommand(int nId);
    void Undo(bool bUndo);
    // The question, one undo step, the chips (or the events) emptied.
    void ClearChips();
    void ClearEvents();
    void RunSettings();
    void SetPalette(int32_t nMode);
    // The options of the event palette for placing.
    static WORLDPLACEFLAGS PlaceFlags();
};

// The stage editor's command: resets the edit state, deletes a previous editor and opens a new one
// with the registered windows hidden and disabled, focused. When it closes, the stage editor's
// OnWorldMapClosed runs.
void OpenWorldMapEditor(cWnd* lpStageEditor, cWndList* lpWndList);
// The main frame's minimise and restore while the world map editor owns the screen.
void ShowWorldMapWindows(int32_t bShow);
// The world map editor (its window may be closed already), or null.
cWorldMapEditor* CurrentWorldMapEditor();
// The open world map editor's window, or null.
HWND WorldMapEditorWindow();
// Deletes the world map editor (the stage editor's destructor).
void DeleteWorldMapEditor();
// The Editor's close: the world map's save question while its editor is open; 0 keeps the Editor.
int ConfirmSaveOpenWorldMap();
