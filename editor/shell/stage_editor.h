// The stage editor window (dialog 104): the window the author works in. It shows the open stage
// in its view, owns the tool windows of the Editor and closes the program after its save prompt.
#pragma once
#include "base/ui/dlg.h"

class cStageEditor : public cDlg {
public:
    cStageEditor(cWnd* lpOwner, cWndList* lpWndList);
    ~cStageEditor() override;

    void OnIdle() override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT OnMessage(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam) override;
    void Redraw() override;
    void OnInit(WPARAM wParam, LPARAM lParam) override;

    // "テッサロイ4" and, with a stage path, two blanks and the path.
    void UpdateTitle();
    // Shows the stage editor and the tool windows of the current layer.
    void ShowToolWindows();
    // Hides the stage editor and every tool window.
    void HideToolWindows();
    // The stage editor's minimise: every tool window hidden, the frame minimised.
    void MinimizeAll();
    // The tool windows of the stage (none yet besides the stage editor itself).
    void CreatePaletteWindows() {}

    int32_t m_bMinimized = 0;
    int32_t m_nScrollX = 0;     // the view's scroll position in cells
    int32_t m_nScrollY = 0;
    int32_t m_bInitDone = 0;

private:
    // Fits the view to the client area and ranges the scroll bars to the stage.
    void Relayout();
};

// The current stage editor (null while there is none).
extern cStageEditor* s_pStageEditor;
