/*
 * Runs the window in which the world map's chips and events are edited, and gives the stage editor
 * free functions to open, show, question and delete it. OnMessage passes mouse input to OnMouse,
 * which finds the cell and calls PaintWorldMap and RangeSelect; OnTick carries on a range drag
 * that has left the view. The map, the edit state with its history and clipboard, and the cursor
 * cell are globals, so the window object holds little beyond the scroll position, the popup's cell
 * and the event buffer. Painting, popup and clear commands push an undo step before they change
 * the map, while a settings change empties the history.
 */
#include "editor/settings/world_map_editor.h"

#include "base/helpers.h"
#include "base/log/msgbox.h"
#include "base/ui/wnd_list.h"
#include "editor/controls/window_bars.h"
#include "editor/settings/world_draw.h"
#include "editor/settings/world_event_dlg.h"
#include "editor/settings/world_palettes.h"
#include "editor/settings/world_settings_dlg.h"
#include "editor/shell/editor_globals.h"
#include "editor/shell/gdi_canvas.h"
#include "editor/shell/project_layout.h"
#include "editor/shell/stage_editor_ids.h"
#include "editor/shell/stage_editor_services.h"
#include "model/editor/edit_config.h"
#include "model/editor/stage_edit_state.h"
#include "model/record/newer_file.h"
#include "model/worldmap/worldmap.h"

#include <commctrl.h>

#include <algorithm>
#include <new>
#include <string>

namespace {

// Created by OpenWorldMapEditor and freed through SafeDelete. The object can outlive its window,
// so code that needs the window tests m_hWnd as well as this pointer.
cWorldMapEditor* s_lpWorldMapEditor = nullptr;

// WS_THICKFRAME allows resizing, within the limits the constructor gives to SetGeometry.
// WS_CLIPCHILDREN keeps the window's own painting off the view and the toolbar.
constexpr uint32_t kWorldMapStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_CLIPCHILDREN;

// The popup is shown once the message that saw the right click is done.
enum { WM_WORLD_POPUP = WM_APP + 52 };

const cEdWindowPlace& WorldMapPlace() { return g_EditConfig.m_Place[PLACE_WORLD_MAP]; }

// Where the window opens without a stored placement: at the stage editor.
POINT StartPoint(const cWnd* lpStageEditor)
{
    // A stored placement wins over the stage editor's position. The fixed point is the last
    // resort, when there is no stage editor window or its rectangle cannot be read.
    const cEdWindowPlace& place = WorldMapPlace();
    if (place.m_bStored) return POINT{place.m_nX, place.m_nY};
    RECT rc;
    if (lpStageEditor && lpStageEditor->m_hWnd && GetWindowRect(lpStageEditor->m_hWnd, &rc))
        return POINT{rc.left, rc.top};
    return POINT{50, 50};
}

// The messages that OnMessage turns into OnMouse calls. Wheel and middle button messages are not
// among them and take the default path there.
bool IsMouseMessage(UINT nMsg)
{
    switch (nMsg) {
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_RBUTTONDBLCLK:
        return true;
    }
    return false;
}

// A double click's second press is a press.
int32_t MouseEvent(UINT nMsg)
{
    // Windows sends the double-click message in place of the second button-down, so without this
    // mapping a quick second click would paint nothing. Other messages keep their number, which
    // requires the STAGE_ codes to equal the window message values.
    if (nMsg == WM_LBUTTONDBLCLK) return STAGE_LBUTTON_DOWN;
    if (nMsg == WM_RBUTTONDBLCLK) return STAGE_RBUTTON_DOWN;
    return static_cast<int32_t>(nMsg);
}

// Whether the event is on the map (placed, or the editor's buffer about to be placed) rather than
// a template of the event palette.
bool IsMapEvent(const cEdWorldEvent* lpEvent, const cWorldMapEditor& editor)
{
    // Events are told apart by address, not by content: a palette template with the same values as
    // a placed event is still not on the map. The buffer counts because the dialog's OK is
    // followed by PutEvent.
    if (lpEvent == &editor.m_Buffer) return true;
    const cVector<cEdWorldEvent>& events = g_EdWorldMap.m_EventList;
    return std::any_of(events.begin(), events.end(), [lpEvent](const cEdWorldEvent& e) { return &e == lpEvent; });
}

// The event dialog's OK, just before it writes: the map is modified, and an edit of an event on
// the map is one undo step (the paint routine pushes none when it opens the dialog).
void BeforeEventWrite()
{
    // Called through a plain function pointer, so the editor is found through the file's static
    // pointer. Editing a palette template sets the modified flag too but takes no undo step, since
    // a step holds the cells and the placed events, not the palette.
    cWorldMapEditor* lpEditor = s_lpWorldMapEditor;
    if (!lpEditor || !lpEditor->m_hWnd) return;
    g_StageEditState.m_bWorldMapModified = 1;
    const cWorldEventDlg* lpDlg = cWorldEventDlg::s_lpInstance;
    if (lpDlg && IsMapEvent(lpDlg->Target(), *lpEditor)) lpEditor->PushUndo();
}

void SetModified() { g_StageEditState.m_bWorldMapModified = 1; }

}  // namespace

cWorldMapEditor::cWorldMapEditor(cWnd* lpStageEditor, cWndList* lpWndList)
    : cDlg(StartPoint(lpStageEditor).x, StartPoint(lpStageEditor).y, IDD_WORLD_MAP_EDITOR, lpStageEditor,
           WNDKIND_MODELESS, lpWndList)
{
    const cEdWindowPlace& place = WorldMapPlace();
    int32_t nWidth = WORLD_VIEW_WIDTH, nHeight = WORLD_VIEW_HEIGHT;
    // A stored size is brought within the limits: 800 x 100 becomes 640 x 160. Without a usable
    // stored size the view opens at its maximum.
    if (place.m_bStored && place.m_nWidth > 0 && place.m_nHeight > 0) {
        nWidth = std::max<int32_t>(WORLD_VIEW_MIN_WIDTH, std::min<int32_t>(place.m_nWidth, WORLD_VIEW_WIDTH));
        nHeight = std::max<int32_t>(WORLD_VIEW_MIN_HEIGHT, std::min<int32_t>(place.m_nHeight, WORLD_VIEW_HEIGHT));
    }
    SetGeometry(nWidth, nHeight, WORLD_VIEW_MIN_WIDTH, WORLD_VIEW_MIN_HEIGHT, WORLD_VIEW_WIDTH, WORLD_VIEW_HEIGHT,
                kWorldMapStyle, 1, 1, 1, 0, OWNSCROLL_H | OWNSCROLL_V);
    m_DrawData.Set(IDC_WORLD_MAP_VIEW, nWidth, nHeight);
    g_StageEditState.m_bWorldMapModified = 0;
}

cWorldMapEditor::~cWorldMapEditor()
{
    // The window has to go while this is still a cWorldMapEditor. Left to the base destructor,
    // WM_DESTROY would no longer reach this class's OnMessage, which stores the placement and
    // clears the history.
    Destroy();
    CloseWorldPalettes();
    if (g_WorldMapEditState.m_lpHost == this) g_WorldMapEditState.m_lpHost = nullptr;
    if (m_hPopupMenu) DestroyMenu(m_hPopupMenu);
    if (s_lpWorldMapEditor == this) s_lpWorldMapEditor = nullptr;
}

void cWorldMapEditor::OnInit(WPARAM wParam, LPARAM lParam)
{
    cDlg::OnInit(wParam, lParam);
    MakeSimpleStatusBar(*this, IDC_WORLD_MAP_STATUS);
    // Fetched ahead of the menu updates below, which return at once while m_hMenu is null. The
    // toolbar is likewise made before the button updates.
    m_hMenu = GetMenu(m_hWnd);
    static const char kPalettes[] = "e_bmp\\ToolBar_WorldPalette.bmp";
    static const TOOLROW kButtons[] = {
        {nullptr, STD_FILESAVE, IDM_WORLD_SAVE, BTNS_BUTTON, "上書き保存"},
        kToolSeparator,
        {nullptr, STD_UNDO, IDM_WORLD_UNDO, BTNS_BUTTON, "元に戻す"},
        {nullptr, STD_REDOW, IDM_WORLD_REDO, BTNS_BUTTON, "やり直し"},
        kToolSeparator,
        {kPalettes, 0, IDM_WORLD_CHIP_BUTTON, BTNS_CHECKGROUP, "マップチップパレット"},
        {kPalettes, 1, IDM_WORLD_EVENT_BUTTON, BTNS_CHECKGROUP, "イベントパレット"},
    };
    MakeFlatToolbar(*this, IDC_WORLD_MAP_TOOLBAR, kButtons);
    UpdatePaletteModeButtons();
    UpdatePaletteModeMenu();
    UpdateUndoButtons();
    UpdateUndoMenu();
    m_DrawCtrl.Attach(this, m_DrawData);
    m_vCtrl.push_back(&m_DrawCtrl);
    Relayout();
    // The global edit state now points at this window. Both WM_DESTROY and the destructor take the
    // pointer back, so that the state does not keep a deleted host.
    g_WorldMapEditState.m_lpHost = this;
    cWorldEventDlg::s_pfnBeforeWrite = BeforeEventWrite;
    OpenWorldPalette(g_WorldMapEditState.m_nPaletteMode, this, m_lpWndList);
    AddAccelerator(m_hWnd, IDR_STAGE_KEYS);
    // Two handles are kept: the popup shown is the first sub-menu, while DestroyMenu in the
    // destructor needs the loaded menu that contains it.
    m_hPopupMenu = LoadMenuA(m_hInstance, MAKEINTRESOURCEA(IDR_WORLD_MAP_POPUP));
    m_hPopup = m_hPopupMenu ? GetSubMenu(m_hPopupMenu, 0) : nullptr;
    UpdateControls();
    m_bInitialized = 1;
    // Set last: Redraw, OnTick and CheckRightClick return early until then, so messages that
    // arrive during the set-up do not draw or open a popup in a half-built window.
    m_bInitDone = 1;
}

STAGEVIEW cWorldMapEditor::View() const
{
    // Mixed units: the size is in pixels, the scroll position in cells. CellFromPoint relies on
    // this when it adds the two together.
    return STAGEVIEW{m_rcDraw.right - m_rcDraw.left, m_rcDraw.bottom - m_rcDraw.top, m_nScrollX, m_nScrollY};
}

void cWorldMapEditor::Relayout()
{
    // The 32 is the edge of a cell in pixels and has to agree with WORLD_CELL_DOTS in the painting
    // code, or a click would hit another cell than the one under the mouse.
    FitScrolledView(IDC_WORLD_MAP_VIEW, g_EdWorldMap.m_nWidth, g_EdWorldMap.m_nHeight, 32, m_nScrollX, m_nScrollY);
}

// ---- buttons and menu ----

void cWorldMapEditor::UpdateUndoButtons()
{
    if (!m_hToolbar) return;
    const cWorldMapEditState& state = g_WorldMapEditState;
    // The new state travels in the low word of lParam. An empty undo or redo side greys its
    // button.
    SendMessageA(m_hToolbar, TB_ENABLEBUTTON, IDM_WORLD_UNDO, MAKELPARAM(state.UndoCount() > 0 ? TRUE : FALSE, 0));
    SendMessageA(m_hToolbar, TB_ENABLEBUTTON, IDM_WORLD_REDO, MAKELPARAM(state.RedoCount() > 0 ? TRUE : FALSE, 0));
}

void cWorldMapEditor::UpdateUndoMenu()
{
    if (!m_hMenu) return;
    const cWorldMapEditState& state = g_WorldMapEditState;
    EnableMenuItem(m_hMenu, IDM_WORLD_UNDO, MF_BYCOMMAND | (state.UndoCount() > 0 ? MF_ENABLED : MF_GRAYED));
    EnableMenuItem(m_hMenu, IDM_WORLD_REDO, MF_BYCOMMAND | (state.RedoCount() > 0 ? MF_ENABLED : MF_GRAYED));
}

void cWorldMapEditor::UpdatePaletteModeButtons()
{
    if (!m_hToolbar) return;
    const int32_t nMode = g_WorldMapEditState.m_nPaletteMode;
    // Indexed by palette mode, so the order has to follow the WORLD_PALETTE_ values. TB_SETSTATE
    // replaces the whole state of a button, which is why TBSTATE_ENABLED is sent again each time;
    // without it the button would turn grey.
    const int anButtons[WORLD_PALETTE_COUNT] = {IDM_WORLD_CHIP_BUTTON, IDM_WORLD_EVENT_BUTTON};
    for (int32_t n = 0; n < WORLD_PALETTE_COUNT; n++)
        SendMessageA(m_hToolbar, TB_SETSTATE, static_cast<WPARAM>(anButtons[n]),
                     MAKELPARAM(TBSTATE_ENABLED | (n == nMode ? TBSTATE_CHECKED : 0), 0));
}

void cWorldMapEditor::UpdatePaletteModeMenu()
{
    if (!m_hMenu) return;
    const int32_t nMode = g_WorldMapEditState.m_nPaletteMode;
    // Indexed by palette mode like the toolbar's table. The menu ids differ from the button ids,
    // and OnCommand joins each pair again.
    const int anItems[WORLD_PALETTE_COUNT] = {IDM_WORLD_CHIP_PALETTE, IDM_WORLD_EVENT_PALETTE};
    for (int32_t n = 0; n < WORLD_PALETTE_COUNT; n++)
        CheckMenuItem(m_hMenu, static_cast<UINT>(anItems[n]), MF_BYCOMMAND | (n == nMode ? MF_CHECKED : MF_UNCHECKED));
}

// ---- hosts ----

void cWorldMapEditor::OnPaletteMode(int32_t nMode)
{
    // The two updates read the mode from the edit state and not from nMode, so the state must
    // already hold the new mode when this is called.
    UpdatePaletteModeButtons();
    UpdatePaletteModeMenu();
    OpenWorldPalette(nMode, this, m_lpWndList);
}

void cWorldMapEditor::PushUndo()
{
    // Takes the lists as they are now, so it has to be called before the change. Cells and events
    // go into the same step, whichever of them is about to change.
    g_WorldMapEditState.PushUndo(g_EdWorldMap.m_CellList, g_EdWorldMap.m_EventList);
    UpdateUndoButtons();
    UpdateUndoMenu();
}

int cWorldMapEditor::RunEventDialog(cEdWorldEvent& event)
{
    // Both windows stay disabled while the dialog runs, which makes it modal over them. They are
    // enabled again before the focus is set, because a disabled window cannot take it. The handle
    // is tested as the window may be gone by then.
    EnableWindows(0);
    const int nResult = RunWorldEventDlg(this, event, m_lpWndList);
    EnableWindows(1);
    if (m_hWnd) {
        SetActiveWindow(m_hWnd);
        SetFocus(m_hWnd);
    }
    return nResult;
}

// The top bit of GetKeyState's 16-bit result is set while the button is down, so a held button
// reads as a negative number.
int cWorldMapEditor::IsLeftButtonHeld() { return GetKeyState(VK_LBUTTON) < 0 ? 1 : 0; }

void cWorldMapEditor::RedrawPalette() { RedrawWorldPalette(); }

void cWorldMapEditor::ShowWorldMapWindows(int32_t bShow)
{
    Show(bShow);
    if (HWND hPalette = WorldPaletteWindow()) ShowWindow(hPalette, bShow ? SW_SHOW : SW_HIDE);
}

void cWorldMapEditor::EnableWindows(int32_t bEnable)
{
    if (m_hWnd) Enable(bEnable);
    if (HWND hPalette = WorldPaletteWindow()) EnableWindow(hPalette, bEnable ? TRUE : FALSE);
}

WORLDPLACEFLAGS cWorldMapEditor::PlaceFlags()
{
    return WORLDPLACEFLAGS{g_EditConfig.m_bEditPlacedEvent, g_EditConfig.m_bEditBeforePlacing,
                           g_EditConfig.m_bAutoWorldNumber};
}

// ---- saving ----

int cWorldMapEditor::SaveWorldMap()
{
    // The record's save writes a temporary file and replaces the old one only when all of it was
    // written. Over a file of a newer data version only when the author says so: kept, the map
    // stays modified.
    const int nSaved = SaveProjectFile(g_EdWorldMap, WORLDMAP_DATA_PATH);
    if (nSaved == PROJECT_SAVE_FAILED) {
        ErrorBoxOwnerF(m_hWnd, "%s の保存に失敗しました！", WORLDMAP_DATA_PATH);
        return 0;
    }
    if (nSaved == PROJECT_SAVE_WRITTEN) g_StageEditState.m_bWorldMapModified = 0;
    return 1;
}

int cWorldMapEditor::ConfirmSaveWorldMap()
{
    if (!g_StageEditState.m_bWorldMapModified) return 1;
    const int nAnswer =
        MsgBox(m_hWnd, "ワールドマップが変更された可能性があります。\n保存しますか？", "保存確認", BOX_YESNOCANCEL);
    if (nAnswer == BOX_ANSWER_CANCEL) return 0;
    if (nAnswer == BOX_ANSWER_YES) return SaveWorldMap();
    // The answer No: the caller may go on closing, and the file stays as it is.
    return 1;
}

// ---- commands ----

void cWorldMapEditor::SetPalette(int32_t nMode)
{
    g_WorldMapEditState.SetPalette(nMode);
    // Takes the focus back from the palette window, so that the next space key reaches this
    // window's WM_KEYDOWN.
    if (m_hWnd) SetFocus(m_hWnd);
}

// Steps back when bUndo is true, forward when it is false. The map counts as modified either way,
// even when a step brings back the content last saved.
void cWorldMapEditor::Undo(bool bUndo)
{
    cWorldMapEditState& state = g_WorldMapEditState;
    // The placed events are replaced: no pointer into them stays.
    state.m_lpEventAtCursor = nullptr;
    if (bUndo)
        state.Undo(g_EdWorldMap.m_CellList, g_EdWorldMap.m_EventList);
    else
        state.Redo(g_EdWorldMap.m_CellList, g_EdWorldMap.m_EventList);
    UpdateUndoButtons();
    UpdateUndoMenu();
    SetModified();
}

void cWorldMapEditor::ClearChips()
{
    if (MsgBox(m_hWnd, "全てのマップチップをクリアしますか？", "データクリアの確認", BOX_YESNO) != BOX_ANSWER_YES) return;
    PushUndo();
    cVector<int32_t>& cells = g_EdWorldMap.m_CellList;
    // The cells are set to chip 0 and not removed, because the list's length has to go on covering
    // the map's width and height.
    std::fill(cells.begin(), cells.end(), 0);
    SetModified();
}

void cWorldMapEditor::ClearEvents()
{
    if (MsgBox(m_hWnd, "全てのイベントをクリアしますか？", "データクリアの確認", BOX_YESNO) != BOX_ANSWER_YES) return;
    PushUndo();
    // The pointer may refer to an event in the list, so it is dropped before the list is emptied.
    g_WorldMapEditState.m_lpEventAtCursor = nullptr;
    g_EdWorldMap.m_EventList.clear();
    SetModified();
}

void cWorldMapEditor::RunSettings()
{
    ShowWorldMapWindows(0);
    EnableWindows(0);
    if (RunWorldMapSettingsDlg(this, m_lpWndList)) {
        // Runs before the view or the palette is refreshed, so that they work from the checked
        // map. The event pointer goes too, as the placed events may have changed.
        g_EdWorldMap.CheckData();
        g_WorldMapEditState.m_lpEventAtCursor = nullptr;
        // The map's size may be different now. A WM_SIZE with the present client size runs the
        // base class's handling and Relayout again, which ranges the scroll bars anew without
        // resizing the window.
        if (m_hWnd) SendMessageA(m_hWnd, WM_SIZE, SIZE_RESTORED, MAKELPARAM(m_Client.cx, m_Client.cy));
        RedrawPalette();
        // Earlier steps hold the cells and events of the map before the new settings; taking one
        // back now would mix them with the new dimensions.
        g_WorldMapEditState.ClearHistory();
        UpdateUndoButtons();
        UpdateUndoMenu();
        SetModified();
    }
    ShowWorldMapWindows(1);
    EnableWindows(1);
    if (m_hWnd) SetFocus(m_hWnd);
}

void cWorldMapEditor::OnCommand(WPARAM wParam, LPARAM lParam)
{
    cDlg::OnCommand(wParam, lParam);
    const int nId = LOWORD(wParam);
    // The same command can come under different ids from the menu, the toolbar and the accelerator
    // keys; each group of cases ends in one handler.
    switch (nId) {
    case IDM_WORLD_SAVE:
    case IDM_WORLD_SAVE_KEY:
        SaveWorldMap();
        break;
    case IDM_WORLD_EXIT:
        // Sent as WM_CLOSE and not destroyed directly, so that leaving by the menu asks the same
        // save question as the title bar's close button.
        if (m_hWnd) SendMessageA(m_hWnd, WM_CLOSE, 0, 0);
        break;
    case IDM_WORLD_UNDO:
    case IDM_WORLD_UNDO_KEY:
        Undo(true);
        break;
    case IDM_WORLD_REDO:
    case IDM_WORLD_REDO_KEY:
        Undo(false);
        break;
    case IDM_WORLD_CHIP_PALETTE:
    case IDM_WORLD_CHIP_BUTTON:
        SetPalette(WORLD_PALETTE_CHIP);
        break;
    case IDM_WORLD_EVENT_PALETTE:
    case IDM_WORLD_EVENT_BUTTON:
        SetPalette(WORLD_PALETTE_EVENT);
        break;
    case IDM_WORLD_CLEAR_CHIPS:
        ClearChips();
        break;
    case IDM_WORLD_CLEAR_EVENTS:
        ClearEvents();
        break;
    case IDM_WORLD_SETTINGS:
        RunSettings();
        break;
    case IDM_WORLD_EVENT_EDIT:
    case IDM_WORLD_EVENT_CUT:
    case IDM_WORLD_EVENT_COPY:
    case IDM_WORLD_EVENT_PASTE:
    case IDM_WORLD_EVENT_NEW:
    case IDM_WORLD_EVENT_DELETE:
        OnPopupCommand(nId);
        break;
    default:
        // The other keys of table 105 mean nothing here.
        break;
    }
}

// ---- the popup of event mode ----

void cWorldMapEditor::CheckRightClick()
{
    if (!m_bInitDone || !m_hWnd || !IsRightClicked()) return;
    // In chip mode the right button belongs to RangeSelect, so no popup opens there.
    if (g_WorldMapEditState.m_nPaletteMode != WORLD_PALETTE_EVENT) return;
    const STAGEVIEW view = View();
    // The position comes from the mouse reading, not from a message, because this check also
    // follows messages that carry no position. Clicks outside the view are ignored.
    const int32_t x = m_Mouse.m_nX, y = m_Mouse.m_nY;
    if (x < 0 || y < 0 || x >= view.nWidth || y >= view.nHeight) return;
    // The commands act on this cell, wherever the mouse goes meanwhile.
    CellFromPoint(g_StageEditState, view, x, y);
    m_nPopupX = g_StageEditState.m_nCursorX;
    m_nPopupY = g_StageEditState.m_nCursorY;
    PostMessageA(m_hWnd, WM_WORLD_POPUP, 0, 0);
}

void cWorldMapEditor::ShowPopup()
{
    if (!m_hPopup) return;
    cWorldMapEditState& state = g_WorldMapEditState;
    cEdWorldEvent* lpEvent = g_EdWorldMap.GetEventAt(m_nPopupX, m_nPopupY);
    state.m_lpEventAtCursor = lpEvent;
    struct ITEM {
        int nId;
        bool bEnabled;
    };
    // Without an event on the cell, New stays available, and Paste does so once the clipboard has
    // been filled. The other commands need an event to act on.
    const ITEM items[] = {
        {IDM_WORLD_EVENT_EDIT, lpEvent != nullptr},  {IDM_WORLD_EVENT_CUT, lpEvent != nullptr},
        {IDM_WORLD_EVENT_COPY, lpEvent != nullptr},  {IDM_WORLD_EVENT_PASTE, state.m_bClipboardValid != 0},
        {IDM_WORLD_EVENT_NEW, true},                 {IDM_WORLD_EVENT_DELETE, lpEvent != nullptr},
    };
    for (const ITEM& item : items)
        EnableMenuItem(m_hPopup, static_cast<UINT>(item.nId), MF_BYCOMMAND | (item.bEnabled ? MF_ENABLED : MF_GRAYED));
    TrackPopupMenu(m_hPopup);
}

void cWorldMapEditor::OnPopupCommand(int nId)
{
    cWorldMapEditState& state = g_WorldMapEditState;
    cEdWorldMap& map = g_EdWorldMap;
    const int32_t x = m_nPopupX, y = m_nPopupY;
    // Looked up afresh: the placed events may have changed since the popup opened.
    cEdWorldEvent* lpEvent = map.GetEventAt(x, y);
    state.m_lpEventAtCursor = nullptr;
    switch (nId) {
    case IDM_WORLD_EVENT_EDIT:
        if (lpEvent) RunEventDialog(*lpEvent);
        break;
    case IDM_WORLD_EVENT_CUT:
    case IDM_WORLD_EVENT_COPY:
        if (!lpEvent) break;
        // The order matters for a cut: the undo step is taken while the event is still on the map,
        // and the event is copied to the clipboard before DeleteEvent, after which lpEvent must
        // not be used.
        if (nId == IDM_WORLD_EVENT_CUT) PushUndo();
        state.m_Clipboard = *lpEvent;
        state.m_bClipboardValid = 1;
        SetEventPaletteClipboard(state.m_Clipboard);
        if (nId == IDM_WORLD_EVENT_CUT) {
            map.DeleteEvent(lpEvent);
            SetModified();
        }
        break;
    case IDM_WORLD_EVENT_PASTE: {
        if (!state.m_bClipboardValid) break;
        PushUndo();
        // A copy, so that the world number assigned below leaves the clipboard unchanged for the
        // next paste.
        cEdWorldEvent event = state.m_Clipboard;
        if (g_EditConfig.m_bAutoWorldNumber) AssignWorldNumbersAt(map, event, x, y);
        map.PutEvent(event, x, y);
        SetModified();
        break;
    }
    case IDM_WORLD_EVENT_NEW:
        // Built in the member and not in a local variable: IsMapEvent knows m_Buffer by its
        // address, and that is how BeforeEventWrite comes to push the undo step before PutEvent.
        m_Buffer = cEdWorldEvent();
        m_Buffer.m_nX = x;
        m_Buffer.m_nY = y;
        if (g_EditConfig.m_bAutoWorldNumber) AssignWorldNumbersAt(map, m_Buffer, x, y);
        // Its OK takes the undo step.
        if (RunEventDialog(m_Buffer)) map.PutEvent(m_Buffer, x, y);
        SetModified();
        break;
    case IDM_WORLD_EVENT_DELETE:
        if (!lpEvent) break;
        PushUndo();
        map.DeleteEventAt(x, y);
        SetModified();
        break;
    }
    RedrawPalette();
}

// ---- mouse and ticks ----

void cWorldMapEditor::OnMouse(UINT nMsg, WPARAM, LPARAM lParam)
{
    // The coordinates are signed 16-bit values: a low word of 0xFFFB means -5, and without the
    // cast it would read as 65531. Subtracting the corner of m_rcDraw makes the point relative to
    // the view.
    const int32_t x = static_cast<short>(LOWORD(lParam)) - m_rcDraw.left;
    const int32_t y = static_cast<short>(HIWORD(lParam)) - m_rcDraw.top;
    cStageEditState& cursor = g_StageEditState;
    cWorldMapEditState& state = g_WorldMapEditState;
    const int32_t nEvent = MouseEvent(nMsg);
    const bool bPress = nEvent == STAGE_LBUTTON_DOWN || nEvent == STAGE_RBUTTON_DOWN;
    // Has to come before the two calls below, which take their cell from the cursor it sets.
    CellFromPoint(cursor, View(), x, y);
    // A right press that merely starts a selection sets the flag too. The save question
    // accordingly says that the map may have been changed.
    if (bPress) SetModified();
    if (PaintWorldMap(*this, state, g_EdWorldMap, PlaceFlags(), m_Buffer, cursor.m_nCursorX, cursor.m_nCursorY, nEvent))
        SetModified();
    if (state.m_nPaletteMode == WORLD_PALETTE_CHIP)
        RangeSelect(state, g_EdWorldMap, cursor.m_nCursorX, cursor.m_nCursorY, nEvent);
    if (bPress && m_hWnd) SetFocus(m_hWnd);
}

bool cWorldMapEditor::WantsTicks() const { return m_hWnd && g_WorldMapEditState.m_bRangeDragging; }

void cWorldMapEditor::OnTick()
{
    if (!m_bInitDone || !m_hWnd) return;
    UpdateMouse(1, MOUSE_ALL);
    CheckRightClick();
    cWorldMapEditState& state = g_WorldMapEditState;
    if (!state.m_bRangeDragging) return;
    const STAGEVIEW view = View();
    const int32_t x = m_Mouse.m_nX, y = m_Mouse.m_nY;
    // Inside the view the mouse messages drive the drag through OnMouse, so the tick leaves it
    // alone.
    if (x >= 0 && y >= 0 && x < view.nWidth && y < view.nHeight) return;
    cStageEditState& cursor = g_StageEditState;
    CellFromPoint(cursor, view, x, y);
    if (state.m_bRangeMode) {
        // A new right press while a drag still counts as running cancels it and keeps the old
        // brush. A release finishes the selection at the clamped cell, just as a release inside
        // the view would.
        if (m_Mouse.m_bRightPush)
            state.m_bRangeDragging = 0;
        else if (m_Mouse.m_bRightRelease)
            RangeSelect(state, g_EdWorldMap, cursor.m_nCursorX, cursor.m_nCursorY, STAGE_RBUTTON_UP);
    }
    // The drag flag is read again because either branch above may have ended the drag, and a
    // finished drag must not scroll. AutoScroll works on the scroll members, so the view taken
    // earlier is out of date after it.
    if (m_Mouse.m_bRight && state.m_bRangeDragging) {
        AutoScroll(m_nScrollX, m_nScrollY);
        // The cell under the clamped point after the scroll.
        CellFromPoint(cursor, View(), x, y);
    }
    Redraw();
}

void cWorldMapEditor::Redraw()
{
    if (!m_bInitDone) return;
    cGdiSurface& view = m_DrawCtrl.m_gsDraw;
    if (!view.m_hDC || !m_DrawCtrl.m_gsWindow.m_hDC) return;
    const cStageEditState& cursor = g_StageEditState;
    {
        // The inner block ends the canvas's life before BitBlt reads the same surface.
        cGdiCanvas canvas(view);
        WORLDVIEWDRAW area;
        area.nViewWidth = view.m_nWidth;
        area.nViewHeight = view.m_nHeight;
        area.nScrollX = m_nScrollX;
        area.nScrollY = m_nScrollY;
        area.nCursorX = cursor.m_nCursorX;
        area.nCursorY = cursor.m_nCursorY;
        DrawWorldMapView(canvas, g_EdWorldMap, g_WorldMapEditState, area);
    }
    BitBlt(m_DrawCtrl.m_gsWindow.m_hDC, 0, 0, view.m_nWidth, view.m_nHeight, view.m_hDC, 0, 0, SRCCOPY);
    SetSimpleStatusText(*this, WorldCursorStatus(cursor.m_nCursorX, cursor.m_nCursorY));
}

LRESULT cWorldMapEditor::OnMessage(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    // The base class handles each message first. The cases below depend on it: WM_SIZE lays out
    // the view and the scroll cases read the bars' positions afterwards.
    const LRESULT nBase = DlgProc(hWnd, nMsg, wParam, lParam);
    switch (nMsg) {
    case WM_DESTROY: {
        // The view's size: the window reopens with the same view.
        RECT rc;
        if (GetWindowRect(hWnd, &rc))
            g_EditConfig.m_Place[PLACE_WORLD_MAP].SetPlacement(rc.left, rc.top, m_rcDraw.right - m_rcDraw.left,
                                                               m_rcDraw.bottom - m_rcDraw.top);
        CloseWorldPalettes();
        // Written after SetPlacement, or the file would keep the previous placement.
        g_EditConfig.Save(EDIT_CONFIG_PATH);
        cWorldMapEditState& state = g_WorldMapEditState;
        state.ClearHistory();
        state.m_lpEventAtCursor = nullptr;
        if (state.m_lpHost == this) state.m_lpHost = nullptr;
        // Removed only while it is still this file's function, so that a hook set by someone else
        // survives.
        if (cWorldEventDlg::s_pfnBeforeWrite == BeforeEventWrite) cWorldEventDlg::s_pfnBeforeWrite = nullptr;
        // Cleared before the stage editor is told, so that a tick or redraw from here on returns
        // at once. The object is not deleted here, because one of its own methods is still
        // running.
        m_bInitDone = 0;
        if (cStageEditorServices* lpEditor = StageEditorServices()) lpEditor->OnWorldMapClosed();
        return 1;
    }
    case WM_SIZE:
        Relayout();
        break;
    case WM_CLOSE:
        if (ConfirmSaveWorldMap()) Destroy();
        return 1;
    case WM_KEYDOWN:
        if (wParam == VK_SPACE) {
            g_WorldMapEditState.NextPalette();
            if (m_hWnd) SetFocus(m_hWnd);
        }
        break;
    // Windows uses the low four bits of the command internally, so they are masked off before the
    // comparison.
    case WM_SYSCOMMAND:
        // The world map editor cannot be minimised.
        if ((wParam & 0xFFF0) == SC_MINIMIZE) return 1;
        return 0;
    case WM_HSCROLL:
        if (m_lpHScroll) m_nScrollX = m_lpHScroll->GetPos();
        break;
    case WM_VSCROLL:
        if (m_lpVScroll) m_nScrollY = m_lpVScroll->GetPos();
        break;
    case WM_WORLD_POPUP:
        ShowPopup();
        break;
    // Listed so that a command leaves through the redraw after the switch; the default case would
    // return without one.
    case WM_COMMAND:
        break;
    default:
        if (IsMouseMessage(nMsg)) {
            OnMouse(nMsg, wParam, lParam);
            break;
        }
        // Other messages get the right-click check as well, but keep the base class's result and
        // cause no redraw.
        CheckRightClick();
        return nBase;
    }
    CheckRightClick();
    if (hWnd == m_hWnd) Redraw();
    return 1;
}

// ---- the stage editor's side ----

cWorldMapEditor* CurrentWorldMapEditor() { return s_lpWorldMapEditor; }

HWND WorldMapEditorWindow() { return s_lpWorldMapEditor ? s_lpWorldMapEditor->m_hWnd : nullptr; }

void OpenWorldMapEditor(cWnd* lpStageEditor, cWndList* lpWndList)
{
    // Comes before the window is created, because OnInit reads the palette mode and the undo
    // counts from this state.
    g_WorldMapEditState.Reset(g_EdWorldMap.m_EventPalette);
    // Done before the new editor is constructed with the same list, so that its window is not
    // hidden and disabled along with the others.
    lpWndList->ShowAll(0);
    lpWndList->EnableAll(0);
    // An editor whose window was closed earlier still exists as an object until this point.
    SafeDelete(s_lpWorldMapEditor);
    s_lpWorldMapEditor = new (std::nothrow) cWorldMapEditor(lpStageEditor, lpWndList);
    if (!s_lpWorldMapEditor) {
        OutOfMemory();
        return;
    }
    // Success is judged by the window handle. Without a window no WM_DESTROY will ever come to
    // call OnWorldMapClosed, so the branch below calls it directly.
    s_lpWorldMapEditor->Create(0, 1);
    if (HWND hWnd = s_lpWorldMapEditor->m_hWnd) {
        SetFocus(hWnd);
        s_nFocusTarget = 1;
    } else if (cStageEditorServices* lpEditor = StageEditorServices()) {
        // No window: the stage editor takes over again.
        lpEditor->OnWorldMapClosed();
    }
}

void DeleteWorldMapEditor() { SafeDelete(s_lpWorldMapEditor); }

void ShowWorldMapWindows(int32_t bShow)
{
    if (s_lpWorldMapEditor && s_lpWorldMapEditor->m_hWnd) s_lpWorldMapEditor->ShowWorldMapWindows(bShow);
}

int ConfirmSaveOpenWorldMap()
{
    cWorldMapEditor* lpEditor = s_lpWorldMapEditor;
    // Without an open window there is nothing to ask, and 1 lets the Editor go on closing.
    if (!lpEditor || !lpEditor->m_hWnd) return 1;
    return lpEditor->ConfirmSaveWorldMap();
}
