// The world map editor's two palette windows, one open at a time beside it: the map-chip palette
// (dialog 154 "マップチップパレット") and the event palette (dialog 158 "イベントパレット"). Both
// are modeless, owned by the world map editor, and ignore their close button.
#pragma once
#include <windows.h>

#include "base/containers.h"
#include "base/ui/ctrl_groups.h"
#include "base/ui/dlg_of.h"
#include "editor/controls/ctrl_groups.h"
#include "editor/shell/editor_ids.h"
#include "model/worldmap/worldmap_event.h"

#include <cstdint>
#include <string>

class cWnd;
class cWndList;
class cWorldEventDlg;

// The chip palette: the map's chips five to a row from the scroll row; a click picks the chip
// under it as a 1 x 1 brush.
class cMapChipPalette : public cDlgOf<cMapChipPalette> {
public:
    // Placed from the tenth placement of the Editor configuration, else right of the world map
    // editor and 10 dots below its top.
    cMapChipPalette(cWnd* lpWorldMapEditor, cWndList* lpWndList);
    ~cMapChipPalette() override;

    void OnInit(WPARAM wParam, LPARAM lParam) override;
    void OnLButtonDown(WPARAM wParam, LPARAM lParam) override;
    LRESULT OnMessage(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam) override;
    // The chips and the picked one's frame, and the status "%d : %s".
    void Redraw() override;
    // The scroll bar's range (every chip row) and page (the rows the view shows).
    void UpdateScrollBar();

    int32_t m_nScrollRow = 0;
    std::string m_strStatus;
};

// The event palette: the three placing options and the list of templates, the selected one
// being the brush of event mode.
class cWorldEventPalette : public cDlgOf<cWorldEventPalette> {
public:
    cVector<cCtrlListGroup<cEdWorldEvent>> m_vList;  // 1241 over the map's event palette
    cVector<cCtrlCheck32Group> m_vCheck;              // 1037, 1035, 1036 over the Editor configuration
    cCtrlButtonGroup m_CountButton;                   // 11071, beside which the count input opens
    cCtrlBitmapGroup m_Picture;                       // 1006
    cWorldEventDlg* m_lpEventDlg = nullptr;           // the event dialog while it runs

    // Placed from the eleventh placement of the Editor configuration, else right of the stage
    // editor (without one, of the owner) and 10 dots below its top.
    cWorldEventPalette(cWnd* lpWorldMapEditor, cWndList* lpWndList);
    ~cWorldEventPalette() override;

    void OnInit(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT OnMessage(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam) override;
    // The picture 1006 cleared to black.
    void Redraw() override;

    // The list's current row into the edit state (SelectWorldTemplate); the map becomes modified.
    void SelectTemplate();
    // A default template inserted at the selection and edited in the event dialog; cancelled, it
    // goes again. Refused with a beep at 99 templates.
    void InsertTemplate();
    // The selected template in the event dialog.
    void EditTemplate();
    // "ﾃﾞｰﾀ数": the number of templates, 1 to 99, asked beside the button.
    void AskCount();
    // The map's cut and copy put the event into the list's own clipboard.
    void SetClipboard(const cEdWorldEvent& event);

    cCtrlList<cEdWorldEvent>& List() { return m_vList[0].m_Ctrl; }

private:
    cWnd* m_lpEditor = nullptr;
    // Runs the event dialog on the palette's template at the index (the world map editor disabled
    // meanwhile, so that nothing switches the palette away under it); the dialog's end code.
    int32_t RunTemplateDlg(int32_t nIndex, int32_t bNew);
    // After the list's own cut or copy: its first clipboard entry goes to the editor's clipboard.
    void HandOverClipboard();
};

// Opens the palette of the mode (WORLD_PALETTE_CHIP or WORLD_PALETTE_EVENT) beside the world map
// editor; nothing when it is open already, else the other one is deleted first.
void OpenWorldPalette(int32_t nMode, cWnd* lpWorldMapEditor, cWndList* lpWndList);
// Deletes the open palette window (the editor's destructor).
void CloseWorldPalettes();
// Chip mode: redraws the chip palette; event mode: refills and redraws the event list.
void RedrawWorldPalette();
// The open palette's window, or null.
HWND WorldPaletteWindow();
class cEdWorldEvent;
// The event palette list's own clipboard gets the event (the map's cut and copy), so the list's
// paste inserts it; nothing while the event palette is closed.
void SetEventPaletteClipboard(const cEdWorldEvent& event);
