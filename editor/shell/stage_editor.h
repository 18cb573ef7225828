// The stage editor window (dialog 104): the window the author works in. It shows the open stage
// in its view with a menu, a toolbar and a status bar, routes the commands, keys, wheel and mouse
// to the stage tools, owns the tool windows of the Editor and closes the program after its save
// prompt.
#pragma once
#include "base/ui/dlg.h"
#include "editor/shell/stage_editor_services.h"
#include "editor/shell/stage_tool_host.h"
#include "editor/shell/stage_tools.h"

class cCharaGroupWnd;
class cPaletteWnd;

class cStageEditor : public cDlg, public cStageToolHost, public cStageEditorServices {
public:
    cStageEditor(cWnd* lpOwner, cWndList* lpWndList);
    ~cStageEditor() override;

    void OnIdle() override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT OnMessage(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam) override;
    void Redraw() override;
    void OnInit(WPARAM wParam, LPARAM lParam) override;

    // ---- the tools' host (PushUndo also for the entry windows) ----
    void PushUndo(int32_t nFlags) override;
    bool IsAllLayersKey() const override;
    void RedrawPalettes() override;
    void SetWaitCursor(bool bWait) override;
    void OnLayerApplied() override;
    void FocusStageEditor() override;

    // The stage settings sheet has closed: the stage checked, view and palettes fitted to it, undo
    // armed again for its size, the tool windows shown and every window enabled.
    void OnStageSettingsApplied();
    // The database window has closed: the common palette and the open stage checked against the
    // new lists, the tool windows shown, every window enabled, the palettes redrawn.
    void OnDatabaseChanged() override;
    // The system settings sheet has closed: the same checks and hand-back as OnDatabaseChanged.
    void OnSystemChanged() override;
    // The project options window has closed: the open stage checked against the (possibly new)
    // default entries, the tool windows shown, every window enabled, the palettes redrawn.
    void OnProjectOptionChanged() override;
    // The world map editor has closed: the stage editor owns the screen again, its tool windows
    // shown and every window enabled.
    void OnWorldMapClosed() override;
    // An entry data window has closed: the layer before it opened selected again, every window
    // enabled, the tool windows shown and redrawn (unless it edited the project's default entry),
    // the window it came from activated, and for a palette entry the brush of the kind made a copy
    // of the entry inheriting from it.
    void OnBlockDataEdited() override;
    void OnCharaDataEdited() override;
    void OnItemDataEdited() override;
    const cWnd& StageEditorWindow() const override;
    void OnEntryDataEdited(int32_t nKind, int32_t nEditIndex);
    void OpenEntryEditor(int32_t nLayer, int32_t nCell) override;
    // Empties the undo storage and refreshes the buttons and menu.
    void ClearUndo();
    // "テッサロイ4" and, with a stage path, two blanks and the path.
    void UpdateTitle();
    void UpdateMenuStates();
    void UpdateToolbarStates();
    void UpdateLayerButtons();
    void UpdateLayerMenu();
    void UpdateViewMenu();
    void UpdateUndoButtons();
    void UpdateUndoMenu();
    // Shows the stage editor and the tool windows of the current layer.
    void ShowToolWindows();
    // Hides the stage editor and every tool window.
    void HideToolWindows();
    // The stage editor's minimise: every tool window hidden, the frame minimised.
    void MinimizeAll();
    // The tool windows of the stage: the six palette windows and the character group window, each
    // replacing the one before.
    void CreatePaletteWindows();

    int32_t m_bMinimized = 0;
    int32_t m_nScrollX = 0;     // the view's scroll position in cells
    int32_t m_nScrollY = 0;
    int32_t m_bInitDone = 0;
    HMENU m_hMenu = nullptr;
    int32_t m_nTickButtons = 0;  // the buttons held at the last mouse message or tick
    cCharaGroupWnd* m_lpGroupWnd = nullptr;  // the character group window
    cPaletteWnd* m_lpPalette[2][3] = {};     // the palette windows by source and kind

private:
    // Fits the view to the client area and ranges the scroll bars to the stage.
    void Relayout();
    void OnKeyDown(WPARAM nKey);
    // A mouse message of the view to the stage tools (view coordinates, buttons held).
    void OnMouse(UINT nMsg, WPARAM wParam, LPARAM lParam);
    // The view's size and scroll position.
    STAGEVIEW View() const;
    void OnWheel(int nDelta);
    // The clear commands: the question, one undo step, the layers emptied.
    void ClearLayers(int32_t nFlags, const char* lpQuestion);
    void SelectLayer(int32_t nLayer);
    void CloseStage();
    void SaveInPlace();
    // Open (the stage files' OpenStage and what follows it in the window).
    void OpenStageFile();
    // A test play of that kind; its Game watched when it started.
    void RunTestPlay(int32_t nKind);
    // New stage (the dialog and what follows it in the window).
    void NewStage();
    // After open or new: a replaced stage gets its undo and a new stage editor (WM_USER 1); the
    // window's undo state and title are refreshed in any case.
    void AfterStageReplaced(bool bReplaced);
    void ToggleView(int32_t nCommand);
    void EnableCommand(int nId, bool bEnable);
};

// The current stage editor (null while there is none).
extern cStageEditor* s_pStageEditor;
