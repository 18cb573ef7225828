/*
 * Two modeless palette windows feed the shared edit state that painting on the world map reads.
 * Messages go through the base DlgProc first, which runs the handlers; a handler then writes the
 * picked chip or a copy of the selected template into g_WorldMapEditState, and the window redraws
 * from the globals. The free functions at the end own both windows through two file-level pointers
 * and switch between them by deleting one before creating the other. Each window stores its
 * placement in g_EditConfig on WM_DESTROY, and its constructor reads it back the next time.
 */
#include "editor/settings/world_palettes.h"

#include "base/helpers.h"
#include "base/log/msgbox.h"
#include "base/ui/wnd_list.h"
#include "editor/controls/list_dlg_seq.h"
#include "editor/controls/val_text.h"
#include "editor/controls/window_bars.h"
#include "editor/entries/entry_page.h"
#include "editor/settings/world_draw.h"
#include "editor/settings/world_edit_state.h"
#include "editor/settings/world_event_dlg.h"
#include "editor/settings/world_palette_rules.h"
#include "editor/shell/editor_ids.h"
#include "editor/shell/gdi_canvas.h"
#include "editor/shell/input_value_dlg.h"
#include "editor/shell/stage_editor_services.h"
#include "model/editor/edit_config.h"
#include "model/editor/stage_edit_state.h"
#include "model/worldmap/worldmap.h"

#include <commctrl.h>

#include <new>

namespace {

// At most one of the two is set: OpenWorldPalette deletes the other palette before it creates one.
// If the allocation fails both are null, and the functions below then do nothing.
cMapChipPalette* s_lpChipPalette = nullptr;
cWorldEventPalette* s_lpEventPalette = nullptr;

constexpr uint32_t kChipPaletteStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_CLIPCHILDREN;
// The event palette's black picture, in dots.
constexpr int32_t kPictureSize = 32;
// Below the top of the window the palette stands beside.
constexpr int32_t kBelowTop = 10;

// The list's keys table and popup menu (their commands are IDM_WPAL_*).
enum { WPAL_LIST_ACCEL = 108, WPAL_LIST_MENU = 115 };

// A key and its popup menu entry have separate ids, so both pairs are tested.
bool IsCutOrCopy(uint16_t nId)
{
    return nId == IDM_WPAL_CUT_KEY || nId == IDM_WPAL_COPY_KEY || nId == IDM_WPAL_CUT || nId == IDM_WPAL_COPY;
}

// The template list's element dialog: the event dialog in its context form, centred on the list.
LISTWIRING TemplateWiring()
{
    LISTWIRING w = {};
    w.m_nCtrlId = IDC_WPAL_LIST;
    w.m_nDlgForm = LISTDLG_CONTEXT;
    w.m_nDlgTemplate = IDD_WORLD_EVENT;
    w.m_EditPlace = LISTDLGPLACE{1, 1};
    w.m_InsertPlace = LISTDLGPLACE{1, 1};
    return w;
}

// A stored flag alone is not enough: a zero or negative size also sends the constructors to their
// default position.
bool PlacementValid(const cEdWindowPlace& place) { return place.m_bStored && place.m_nWidth > 0 && place.m_nHeight > 0; }

// Right of the window and 10 dots below its top.
void PlaceBeside(cWnd& wnd, const cWnd* lpBeside)
{
    if (!lpBeside) return;
    RECT rc = {};
    // The live rectangle is preferred because the user may have moved the window. Without a
    // window, or when the call fails, the position and size recorded in the object stand in.
    if (lpBeside->m_hWnd && GetWindowRect(lpBeside->m_hWnd, &rc)) {
        wnd.m_nRequestX = rc.right;
        wnd.m_nRequestY = rc.top + kBelowTop;
    } else {
        wnd.m_nRequestX = lpBeside->m_nPosX + lpBeside->m_WindowSize.cx;
        wnd.m_nRequestY = lpBeside->m_nPosY + kBelowTop;
    }
}

// A negative width or height means the window's outer size. The chip palette passes its view size
// instead, because its constructor uses the stored height as the view height; storing the outer
// height would make the view grow by the frame at each reopening.
void StorePlacement(HWND hWnd, int32_t nPlace, int32_t nWidth, int32_t nHeight)
{
    RECT rc;
    if (GetWindowRect(hWnd, &rc)) {
        if (nWidth < 0) nWidth = rc.right - rc.left;
        if (nHeight < 0) nHeight = rc.bottom - rc.top;
        g_EditConfig.m_Place[nPlace].SetPlacement(rc.left, rc.top, nWidth, nHeight);
    }
    // Saves the whole configuration, so the event palette's three options reach the file here too.
    // It runs even when the rectangle could not be read; the old placement is then kept.
    g_EditConfig.Save(EDIT_CONFIG_PATH);
}

int32_t ViewHeight(const cWnd& wnd) { return wnd.m_rcDraw.bottom - wnd.m_rcDraw.top; }

}  // namespace

// ---- the chip palette ----

cMapChipPalette::cMapChipPalette(cWnd* lpWorldMapEditor, cWndList* lpWndList)
    : cDlgOf(IDD_MAP_CHIP_PALETTE, lpWorldMapEditor, WNDKIND_MODELESS, lpWndList)
{
    const cEdWindowPlace& place = g_EditConfig.m_Place[PLACE_MAP_CHIP];
    int32_t nHeight = CHIP_PALETTE_HEIGHT;
    // Just the height is taken from the stored size, held to one or two chip rows: 100 becomes 64
    // and 10 becomes 32. The width is fixed by the five columns.
    if (PlacementValid(place)) nHeight = ClampVal(place.m_nHeight, int32_t(CHIP_PALETTE_MIN_HEIGHT), int32_t(CHIP_PALETTE_HEIGHT));
    SetGeometry(CHIP_PALETTE_WIDTH, nHeight, CHIP_PALETTE_WIDTH, CHIP_PALETTE_MIN_HEIGHT, CHIP_PALETTE_WIDTH,
                CHIP_PALETTE_HEIGHT, kChipPaletteStyle, 0, 0, 1, 0, OWNSCROLL_V);
    if (PlacementValid(place)) {
        m_nRequestX = place.m_nX;
        m_nRequestY = place.m_nY;
    } else {
        PlaceBeside(*this, lpWorldMapEditor);
    }
    // The drawing surface has the full two rows whatever the view's height, so resizing the window
    // moves the control without needing a new surface.
    m_DrawData.Set(IDC_WPAL_VIEW, CHIP_PALETTE_WIDTH, CHIP_PALETTE_HEIGHT);
}

cMapChipPalette::~cMapChipPalette()
{
    // Destroyed here, while the object still has this class's type, so that WM_DESTROY reaches the
    // OnMessage override that stores the placement. In the base destructor the override would no
    // longer be called.
    Destroy();
}

void cMapChipPalette::OnInit(WPARAM wParam, LPARAM lParam)
{
    cDlg::OnInit(wParam, lParam);
    if (MakeSimpleStatusBar(*this, IDC_WPAL_STATUS))
        MoveWindow(m_hStatusBar, 0, m_Client.cy - g_nStatusBarHeight, m_Client.cx, g_nStatusBarHeight, TRUE);
    m_DrawCtrl.Attach(this, m_DrawData);
    m_vCtrl.push_back(&m_DrawCtrl);
    if (m_DrawCtrl.m_hWnd)
        MoveWindow(m_DrawCtrl.m_hWnd, m_rcDraw.left, m_rcDraw.top, m_rcDraw.right - m_rcDraw.left, ViewHeight(*this),
                   TRUE);
    // Until this is set, WM_SIZE leaves the scroll bar alone and Redraw returns at once, so
    // messages sent during creation do not touch half-built controls.
    m_bInitialized = 1;
    UpdateScrollBar();
}

// Run this after the chip count or the view height changes and before drawing, since it also pulls
// m_nScrollRow back into range. With 23 chips in a view of 64 dots there are 5 rows and a page of
// 2, so the range is 0 to 4 and the last top row is 3.
void cMapChipPalette::UpdateScrollBar()
{
    const int32_t nRows = ChipPaletteRows(g_EdWorldMap.m_ChipList.Count());
    const int32_t nPage = ChipPalettePageRows(ViewHeight(*this));
    const int32_t nLastTop = nRows > nPage ? nRows - nPage : 0;
    m_nScrollRow = ClampVal(m_nScrollRow, int32_t(0), nLastTop);
    if (!m_lpVScroll) return;
    m_lpVScroll->SetRange(0, nRows > 0 ? nRows - 1 : 0);
    m_lpVScroll->SetPage(nPage);
    m_lpVScroll->SetPos(m_nScrollRow);
    // Read back so that drawing and hit testing use the position the bar really took.
    m_nScrollRow = m_lpVScroll->GetPos();
}

void cMapChipPalette::OnLButtonDown(WPARAM, LPARAM lParam)
{
    // The coordinates are signed 16-bit values; without the cast a negative one would turn into a
    // large positive one. Subtracting the view's corner makes them relative to the chips.
    const int32_t x = static_cast<short>(LOWORD(lParam)) - m_rcDraw.left;
    const int32_t y = static_cast<short>(HIWORD(lParam)) - m_rcDraw.top;
    if (x < 0 || y < 0 || x >= m_rcDraw.right - m_rcDraw.left || y >= ViewHeight(*this)) return;
    // ChipAtPoint does not know the chip count, so a click on an empty place after the last chip
    // selects that index as well; painting leaves the cell alone for such a value.
    const int32_t nChip = ChipAtPoint(x, y, m_nScrollRow);
    if (nChip < 0) return;
    PickWorldChip(g_WorldMapEditState, nChip);
}

LRESULT cMapChipPalette::OnMessage(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    // The base goes first because it updates m_rcDraw, the scroll bar and the pick, which the
    // cases below and the final Redraw rely on.
    const LRESULT nBase = DlgProc(hWnd, nMsg, wParam, lParam);
    switch (nMsg) {
    case WM_SIZE:
        if (m_DrawCtrl.m_hWnd)
            MoveWindow(m_DrawCtrl.m_hWnd, m_rcDraw.left, m_rcDraw.top, m_rcDraw.right - m_rcDraw.left,
                       ViewHeight(*this), TRUE);
        if (m_bInitialized) UpdateScrollBar();
        break;
    case WM_VSCROLL:
        if (m_lpVScroll) m_nScrollRow = m_lpVScroll->GetPos();
        break;
    case WM_CLOSE:
        // The palette stays while the world map editor is open.
        return 1;
    case WM_DESTROY:
        StorePlacement(hWnd, PLACE_MAP_CHIP, CHIP_PALETTE_WIDTH, ViewHeight(*this));
        return 1;
    case WM_COMMAND:
    // These two go on to the redraw even when the base returns 0, so a new pick shows at once;
    // other messages need a nonzero result.
    case WM_LBUTTONDOWN:
        break;
    default:
        if (!nBase) return 0;
        break;
    }
    if (hWnd == m_hWnd) Redraw();
    return 1;
}

void cMapChipPalette::Redraw()
{
    if (!m_bInitialized) return;
    const int32_t nSelected = g_WorldMapEditState.m_nSelected;
    cGdiSurface& surface = m_DrawCtrl.m_gsDraw;
    if (surface.m_hDC && m_DrawCtrl.m_gsWindow.m_hDC) {
        {
            cGdiCanvas canvas(surface);
            DrawChipPalette(canvas, g_EdWorldMap, m_nScrollRow, nSelected);
        }
        BitBlt(m_DrawCtrl.m_gsWindow.m_hDC, 0, 0, surface.m_nWidth, surface.m_nHeight, surface.m_hDC, 0, 0, SRCCOPY);
    }
    m_strStatus = ChipPaletteStatus(g_EdWorldMap, nSelected);
    SetSimpleStatusText(*this, m_strStatus);
}

// ---- the event palette ----

cWorldEventPalette::cWorldEventPalette(cWnd* lpWorldMapEditor, cWndList* lpWndList)
    : cDlgOf(IDD_WORLD_EVENT_PALETTE, lpWorldMapEditor, WNDKIND_MODELESS, lpWndList), m_lpEditor(lpWorldMapEditor)
{
    const cEdWindowPlace& place = g_EditConfig.m_Place[PLACE_MAP_EVENT];
    if (PlacementValid(place)) {
        m_nRequestX = place.m_nX;
        m_nRequestY = place.m_nY;
    } else {
        const cStageEditorServices* lpStageEditor = StageEditorServices();
        const cWnd* lpEditorWnd = lpStageEditor ? &lpStageEditor->StageEditorWindow() : nullptr;
        // The stage editor is chosen only while its window exists; otherwise the palette stands
        // beside the world map editor.
        PlaceBeside(*this, lpEditorWnd && lpEditorWnd->m_hWnd ? lpEditorWnd : lpWorldMapEditor);
    }
    // The list edits the map's templates in place: every change counts at once.
    m_vList.resize(1);
    m_vList[0].m_Data.Set(IDC_WPAL_LIST, nullptr, &g_EdWorldMap.m_EventPalette, nullptr, 1, WorldTemplateRowText, 0,
                          WORLD_TEMPLATES_MIN, WORLD_TEMPLATES_MAX, 0, 1, 0);
    m_vCheck.resize(3);
    // The boxes are bound to the configuration itself, so an option read on a click holds for the
    // next paint without an apply step.
    m_vCheck[0].m_Data.Set(IDC_WPAL_EDIT_IF_PLACED, &g_EditConfig.m_bEditPlacedEvent);
    m_vCheck[1].m_Data.Set(IDC_WPAL_EDIT_BEFORE_PLACING, &g_EditConfig.m_bEditBeforePlacing);
    m_vCheck[2].m_Data.Set(IDC_WPAL_AUTO_WORLD_NO, &g_EditConfig.m_bAutoWorldNumber);
    m_CountButton.m_Data = IDC_WPAL_COUNT;
    m_Picture.m_Data.Set(IDC_WPAL_VIEW, kPictureSize, kPictureSize);
}

cWorldEventPalette::~cWorldEventPalette()
{
    Destroy();
}

void cWorldEventPalette::OnInit(WPARAM wParam, LPARAM lParam)
{
    cDlg::OnInit(wParam, lParam);
    AttachList(this, m_vList[0]);
    AttachCtrls(this, m_vCheck);
    AttachCtrl(this, m_CountButton);
    AttachCtrl(this, m_Picture);
    // The zeros fill command slots this list does not use. Insert has ids of its own, which
    // OnCommand handles because it must open the dialog.
    List().SetAccelCmd(WPAL_LIST_ACCEL, IDM_WPAL_CUT_KEY, IDM_WPAL_COPY_KEY, IDM_WPAL_PASTE_KEY, 0, 0, 0,
                       IDM_WPAL_DELETE_KEY);
    List().SetPopupMenuCmd(WPAL_LIST_MENU, IDM_WPAL_CUT, IDM_WPAL_COPY, IDM_WPAL_PASTE, 0, 0, 0, IDM_WPAL_DELETE);
    // The row the palette had when it was last open (a row the list no longer has: the first).
    const int32_t nRow = g_WorldMapEditState.m_nListRow;
    List().ResetSel(nRow >= 0 && nRow < List().RowCount() ? nRow : 0, false);
    UpdateControls();
    m_bInitialized = 1;
    // Even with an unchanged row this is needed: the edit state may still hold a chip index and
    // chip brush from the other palette.
    SelectTemplate();
    Redraw();
}

// Call this after each change to the list or its selection. The edit state holds a copy of the
// template, not a reference, so without the call painting would go on placing the old contents.
void cWorldEventPalette::SelectTemplate()
{
    if (m_vList.empty()) return;
    SelectWorldTemplate(g_WorldMapEditState, g_EdWorldMap.m_EventPalette, List().GetCurSel(), List().GetCurIndex(),
                        g_StageEditState.m_bWorldMapModified);
}

// The index only decides whether there is something to edit; the dialog itself works on the list's
// current selection. With bNew set the index is ignored, and with bNew 0 and a negative index no
// dialog opens and the result is 0.
int32_t cWorldEventPalette::RunTemplateDlg(int32_t nIndex, int32_t bNew)
{
    // The world map editor waits: a palette switch would delete this window under the dialog.
    HWND hEditor = m_lpEditor ? m_lpEditor->m_hWnd : nullptr;
    // Remembered so that an editor window already disabled by something else is not enabled when
    // this dialog ends.
    const bool bEditorWasEnabled = hEditor && IsWindowEnabled(hEditor);
    if (bEditorWasEnabled) EnableWindow(hEditor, FALSE);
    const LISTWIRING wiring = TemplateWiring();
    int32_t nEnd = 0;
    if (bNew) {
        nEnd = InsertElementByDlg(List(), m_lpEventDlg, wiring, m_lpWndList, 0, nullptr);
    } else if (nIndex >= 0) {
        nEnd = EditElementByDlg(List(), m_lpEventDlg, wiring, m_lpWndList, 0, nullptr);
    }
    if (bEditorWasEnabled) EnableWindow(hEditor, TRUE);
    return nEnd;
}

void cWorldEventPalette::InsertTemplate()
{
    RunTemplateDlg(-1, 1);
    // Runs after a cancel too, because inserting and removing the row may have moved the
    // selection.
    SelectTemplate();
}

void cWorldEventPalette::EditTemplate()
{
    const int32_t nIndex = List().GetCurIndex();
    if (nIndex == -1) return;
    RunTemplateDlg(nIndex, 0);
    SelectTemplate();
}

void cWorldEventPalette::AskCount()
{
    // The input works on a local count, so a cancelled box leaves the list's size alone. Lowering
    // the count can remove the selected template, hence the new selection afterwards.
    int32_t nCount = List().ElementRows();
    if (InputValue(this, m_lpWndList, &nCount, WORLD_TEMPLATES_MIN, WORLD_TEMPLATES_MAX, "データ数",
                   m_CountButton.m_Ctrl, 0) == 1)
        List().SetCount(nCount);
    SelectTemplate();
}

void cWorldEventPalette::SetClipboard(const cEdWorldEvent& event)
{
    // Replaces the whole clipboard with this one entry, so a later paste does not bring back rows
    // copied before.
    if (!m_vList.empty()) List().m_Clipboard.assign(1, event);
}

void cWorldEventPalette::HandOverClipboard()
{
    // A copy of no flagged row leaves the list's clipboard empty: nothing to hand over then.
    const cVector<cEdWorldEvent>& clip = List().m_Clipboard;
    if (clip.empty()) return;
    // The editor's clipboard holds a single event, so of several copied rows only the first is
    // handed over.
    g_WorldMapEditState.m_Clipboard = clip[0];
    g_WorldMapEditState.m_bClipboardValid = 1;
}

// Works in two steps: the switch serves the palette's own controls and the insert commands, then
// the command is offered to the list for cut, copy, paste and delete. Commands arriving before
// OnInit has finished stop after the base call, as the list is not attached yet.
void cWorldEventPalette::OnCommand(WPARAM wParam, LPARAM lParam)
{
    cDlg::OnCommand(wParam, lParam);
    if (!m_bInitialized || m_vList.empty()) return;
    const uint16_t nId = LOWORD(wParam);
    const uint16_t nCode = HIWORD(wParam);
    const bool bClick = nCode == BN_CLICKED;
    switch (nId) {
    case IDC_WPAL_INSERT:
        if (bClick) InsertTemplate();
        break;
    case IDC_WPAL_EDIT:
        if (bClick) EditTemplate();
        break;
    case IDC_WPAL_DELETE:
        if (bClick) {
            List().Delete(-1, false);
            SelectTemplate();
        }
        break;
    case IDC_WPAL_COUNT:
        if (bClick) AskCount();
        break;
    case IDC_WPAL_LIST:
        if (nCode == LBN_SELCHANGE) {
            // The list object must take over the control's new row first, because SelectTemplate
            // asks the object and not the control.
            List().ReadSel();
            SelectTemplate();
        } else if (nCode == LBN_DBLCLK) {
            EditTemplate();
        }
        break;
    case IDC_WPAL_EDIT_IF_PLACED:
    case IDC_WPAL_EDIT_BEFORE_PLACING:
    case IDC_WPAL_AUTO_WORLD_NO:
        if (bClick)
            for (auto& group : m_vCheck)
                if (group.m_Ctrl.m_nId == nId) group.m_Ctrl.Read();
        break;
    case IDM_WPAL_INSERT_KEY:
    case IDM_WPAL_INSERT:
        // The list's keys and popup: only while the list has the focus, as its other keys.
        if (List().m_hWnd && GetFocus() == List().m_hWnd) InsertTemplate();
        break;
    default:
        break;
    }
    // The list's own cut, copy, paste and delete. Only a cut or copy the list carried out hands
    // its clipboard to the world map editor, so a key pressed with the focus elsewhere hands over
    // nothing (and never an entry the clipboard does not hold).
    const uint32_t nCommand = static_cast<uint32_t>(wParam);
    // The popup test runs only when the key test did not take the command, so one command is not
    // carried out twice.
    if (List().OnAccelCmd(nCommand) || List().OnPopupCmd(nCommand)) {
        if (IsCutOrCopy(nId)) HandOverClipboard();
        SelectTemplate();
    }
    RedrawList();
}

LRESULT cWorldEventPalette::OnMessage(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    const LRESULT nBase = DlgProc(hWnd, nMsg, wParam, lParam);
    switch (nMsg) {
    case WM_CLOSE:
        // The palette stays while the world map editor is open.
        return 1;
    case WM_DESTROY:
        // The -1 values store the outer size. The constructor uses only the position, but
        // PlacementValid needs a positive size to accept the entry.
        StorePlacement(hWnd, PLACE_MAP_EVENT, -1, -1);
        return 1;
    default:
        break;
    }
    // The row under the pointer is selected before the menu opens, so the menu's commands act on
    // the row that was clicked. A right click that hits no row opens no menu.
    if (m_bInitialized && !m_vList.empty() && IsRightClicked() && List().SelectAtPoint(m_ptPopup)) {
        SelectTemplate();
        TrackPopupMenu(List().GetPopupMenu());
    }
    if (!nBase) return 0;
    if (nMsg == WM_PAINT) Redraw();
    return 1;
}

void cWorldEventPalette::Redraw()
{
    if (!m_bInitialized) return;
    // The painter draws nothing, so the picture shows just its cleared background.
    DrawChipPreview(m_Picture.m_Ctrl, [](cViewCanvas&) {});
}

// ---- the world map editor's use ----

void OpenWorldPalette(int32_t nMode, cWnd* lpWorldMapEditor, cWndList* lpWndList)
{
    if (nMode == WORLD_PALETTE_CHIP) {
        if (s_lpChipPalette) return;
        // Deleting the other palette first also stores its placement, by way of its WM_DESTROY.
        SafeDelete(s_lpEventPalette);
        s_lpChipPalette = new (std::nothrow) cMapChipPalette(lpWorldMapEditor, lpWndList);
        if (!s_lpChipPalette) {
            OutOfMemory();
            return;
        }
        s_lpChipPalette->Create(0, 1);
        // The chip palette's OnInit does not draw, so the first picture is made here. The event
        // palette draws at the end of its own OnInit.
        s_lpChipPalette->Redraw();
    } else if (nMode == WORLD_PALETTE_EVENT) {
        if (s_lpEventPalette) return;
        SafeDelete(s_lpChipPalette);
        s_lpEventPalette = new (std::nothrow) cWorldEventPalette(lpWorldMapEditor, lpWndList);
        if (!s_lpEventPalette) {
            OutOfMemory();
            return;
        }
        s_lpEventPalette->Create(0, 1);
    }
}

void CloseWorldPalettes()
{
    SafeDelete(s_lpChipPalette);
    SafeDelete(s_lpEventPalette);
}

void RedrawWorldPalette()
{
    if (s_lpChipPalette) {
        // The map's chip count may have changed since the last call, so the scroll row is brought
        // into range before the chips are drawn from it.
        s_lpChipPalette->UpdateScrollBar();
        s_lpChipPalette->Redraw();
    }
    // The pointer is set before Create runs, so the palette can be found here before its OnInit
    // has attached the list; m_bInitialized rules that out.
    if (s_lpEventPalette && s_lpEventPalette->m_bInitialized && !s_lpEventPalette->m_vList.empty()) {
        s_lpEventPalette->List().FillList();
        s_lpEventPalette->List().Redraw();
    }
}

HWND WorldPaletteWindow()
{
    // The window handle is tested as well as the pointer, since the object exists before its
    // window is created.
    if (s_lpChipPalette && s_lpChipPalette->m_hWnd) return s_lpChipPalette->m_hWnd;
    if (s_lpEventPalette && s_lpEventPalette->m_hWnd) return s_lpEventPalette->m_hWnd;
    return nullptr;
}

void SetEventPaletteClipboard(const cEdWorldEvent& event)
{
    if (s_lpEventPalette) s_lpEventPalette->SetClipboard(event);
}
