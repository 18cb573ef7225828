// A palette window (dialog 103): one of six modeless windows beside the stage editor, one per
// source (common palette, stage palette) and kind (blocks, characters, items). It shows its
// palette list as a grid of chips, eight to a row, under a toolbar with the stage editor's pens
// and the right-click mode; a left click makes an entry the selection and the brush, a right click
// opens the entry for editing (mode 0) or the entry popup menu (mode 1). Keys and file commands go
// on to the stage editor; the close box leaves it open; its placement is kept in the Editor
// configuration when it is destroyed and used by the next one.
#pragma once
#include "base/ui/dlg.h"
#include "editor/shell/palette_select.h"

#include <string>

class cBlockDataWnd;
class cCharaDataWnd;
class cItemDataWnd;

class cPaletteWnd : public cDlg {
public:
    // Owned by the stage editor, whose window becomes the parent; registered in the window list.
    cPaletteWnd(cWnd* lpStageEditor, cWndList* lpWndList, int32_t nSource, int32_t nKind);
    ~cPaletteWnd() override;

    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnLButtonDown(WPARAM wParam, LPARAM lParam) override;
    void OnRButtonDown(WPARAM wParam, LPARAM lParam) override;
    LRESULT OnMessage(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam) override;
    void Redraw() override;
    void OnInit(WPARAM wParam, LPARAM lParam) override;

    // Fits the window's height limit and scroll bar to the number of entries.
    void Relayout();
    // The maximum client height becomes that of the entries' rows plus toolbar and status bar;
    // a taller client is cut down to it.
    void FitHeightToEntries();
    int32_t EntryCount() const;
    // The entry index at a point of the drawing area (possibly past the last entry).
    int32_t EntryFromPoint(int32_t x, int32_t y) const;
    // The selected entry into the brush (LoadPaletteBrush with this window's list and kind).
    void LoadBrush();
    // The pen's (right-click mode's) button checked in this window's toolbar and in its twin's.
    void ShowPen(int32_t nPen);
    void ShowRightClickMode(int32_t nMode);
    void ShowPenInTwin(int32_t nPen);
    void ShowRightClickModeInTwin(int32_t nMode);
    // The other window of the same kind, or null.
    cPaletteWnd* Twin() const;
    // Shown or hidden by PaletteWndVisible.
    void UpdateVisibility();
    PALETTELISTS Lists() const { return PaletteListsOf(m_nSource); }

    int32_t m_nFirstRow = 0;
    int32_t m_nSource = 0;
    int32_t m_nKind = 0;
    HMENU m_hPopupMenu = nullptr;  // menu 179
    HMENU m_hPopup = nullptr;      // its submenu 0
    std::string m_strStatus;       // the status bar's text
    // The data windows this window owns.
    cBlockDataWnd* m_lpBlockDataWnd = nullptr;
    cCharaDataWnd* m_lpCharaDataWnd = nullptr;
    cItemDataWnd* m_lpItemDataWnd = nullptr;

    // The six live windows by source and kind (null where none is).
    static cPaletteWnd* s_apInstance[2][3];
    // The entry operations of the window menu and the popup menu, and the data window of a mode-0
    // right click (IDM_PALETTE_EDIT with the entry's index); the commands are ignored while null.
    static void (*s_pfnEntryCommand)(cPaletteWnd& wnd, int32_t nCommand, int32_t nIndex);

private:
    // Sets the popup's items for the entry and shows it at the mouse.
    void ShowPopup(int32_t nIndex);
    void CheckButton(int nId, bool bChecked);
};

// ---- the stage editor's use of the six windows ----
// Replaces the window in the holder (the old one deleted) by a new one created hidden, drawn and
// then shown by PaletteWndVisible. The holder stays null when the object cannot be made.
void ReplacePaletteWnd(cPaletteWnd*& lpHolder, cWnd* lpStageEditor, cWndList* lpWndList, int32_t nSource,
                       int32_t nKind);
// The two windows of a kind redrawn (PALETTE_BLOCK, PALETTE_CHARA, PALETTE_ITEM).
void RedrawPaletteWnds(int32_t nKind);
// The pen marked on the toolbars of the two windows of a kind (the pen is shared by the layers).
void ShowPenOnLayer(int32_t nKind, int32_t nPen);
// Every window shown or hidden by PaletteWndVisible; HidePaletteWnds hides all six.
void UpdatePaletteWndVisibility();
void HidePaletteWnds();
// Relayout of all six (after the stage settings or the entry lists changed).
void RelayoutPaletteWnds();
