/*
 * Runs a palette window from construction to destruction, with helpers that act on the windows
 * together. The constructor registers the window in s_apInstance and chooses its size and place,
 * OnInit adds toolbar, drawing control and menu, and WM_DESTROY stores the placement for the next
 * window. OnMessage lets DlgProc handle a message first and then often ends in Redraw. Selection,
 * pen and right-click mode live in the shared g_StageEditState, so a pen or mode change is also
 * marked in the twin's toolbar. Entry operations leave through s_pfnEntryCommand, and other keys
 * and commands are sent to the stage editor.
 */
#include "editor/shell/palette_wnd.h"

#include "base/helpers.h"
#include "base/log/msgbox.h"
#include "base/wnd_layout.h"
#include "editor/controls/window_bars.h"
#include "editor/entries/chara_data_wnd.h"
#include "editor/entries/item_data_wnd.h"
#include "editor/shell/block_data_wnd.h"
#include "editor/shell/gdi_canvas.h"
#include "editor/shell/palette_draw.h"
#include "editor/shell/palette_layout.h"
#include "editor/shell/stage_editor_ids.h"
#include "editor/shell/stage_editor_services.h"
#include "model/editor/edit_config.h"
#include "model/editor/stage_edit_state.h"
#include "model/palette/prj_option.h"

#include <commctrl.h>

#include <new>

cPaletteWnd* cPaletteWnd::s_apInstance[2][3] = {};
void (*cPaletteWnd::s_pfnEntryCommand)(cPaletteWnd& wnd, int32_t nCommand, int32_t nIndex) = nullptr;

namespace {

constexpr uint32_t kPaletteStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_CLIPCHILDREN;

// The position in the array is the pen number: OnCommand passes the index found here to SetPen,
// and ShowPen compares it with the current pen. Reordering the ids changes which pen a button
// selects.
const int kPenButtons[5] = {IDM_PALETTE_PEN_NORMAL, IDM_PALETTE_PEN_LINE, IDM_PALETTE_PEN_RECT,
                            IDM_PALETTE_PEN_FILL, IDM_PALETTE_PEN_EDIT};
// As with the pens, the position is the mode: 0 edits on a right click, 1 opens the menu.
const int kModeButtons[2] = {IDM_PALETTE_RCLICK_EDIT, IDM_PALETTE_RCLICK_MENU};
// The entry operations of the window menu and the popup menu.
const int kEntryCommands[] = {IDM_PALETTE_COUNT,      IDM_PALETTE_MOVE,          IDM_PALETTE_EDIT,
                              IDM_PALETTE_CUT,        IDM_PALETTE_COPY,          IDM_PALETTE_PASTE,
                              IDM_PALETTE_DELETE,     IDM_PALETTE_INSERT_NEW,    IDM_PALETTE_INSERT_COPIED,
                              IDM_PALETTE_APPEND_COPIED, IDM_PALETTE_APPEND_NEW};

template <size_t N>
int IndexOf(const int (&ids)[N], int nId)
{
    for (size_t i = 0; i < N; i++)
        if (ids[i] == nId) return static_cast<int>(i);
    return -1;
}

HWND StageEditorWnd()
{
    const cStageEditorServices* lpStageEditor = StageEditorServices();
    return lpStageEditor ? lpStageEditor->StageEditorWindow().m_hWnd : nullptr;
}

int32_t StatusHeight() { return g_nStatusBarHeight; }

}  // namespace

cPaletteWnd::cPaletteWnd(cWnd* lpStageEditor, cWndList* lpWndList, int32_t nSource, int32_t nKind)
    : cDlg(IDD_PALETTE, lpStageEditor, WNDKIND_MODELESS, lpWndList)
{
    // Source and kind are forced into range before anything else, because both index s_apInstance
    // here and in the destructor, and also select the placement record.
    m_nSource = nSource == PALETTE_SOURCE_STAGE ? PALETTE_SOURCE_STAGE : PALETTE_SOURCE_COMMON;
    m_nKind = nKind >= PALETTE_BLOCK && nKind <= PALETTE_ITEM ? nKind : PALETTE_BLOCK;
    s_apInstance[m_nSource][m_nKind] = this;
    const cEdWindowPlace& place = g_EditConfig.m_Place[PalettePlaceIndex(m_nSource, m_nKind)];
    int32_t nHeight = PALETTE_MAX_DRAW_HEIGHT;
    // The stored height is that of the drawing area, as WM_DESTROY saves it, so it can go straight
    // into SetGeometry as the drawing height.
    if (place.m_bStored && place.m_nHeight > 0) nHeight = place.m_nHeight;
    SetGeometry(PALETTE_DRAW_WIDTH, nHeight, PALETTE_DRAW_WIDTH, PALETTE_MIN_DRAW_HEIGHT, PALETTE_DRAW_WIDTH,
                PALETTE_MAX_DRAW_HEIGHT, kPaletteStyle, 1, 1, 1, 0, OWNSCROLL_V);
    // Never taller than its entries, from the start: it is placed inside the work area with the
    // size it opens with.
    FitHeightToEntries();
    if (place.m_bStored) {
        m_nRequestX = place.m_nX;
        m_nRequestY = place.m_nY;
    } else {
        // Right of the stage editor; a stage window below its common twin.
        const cStageEditorServices* lpServices = StageEditorServices();
        const cWnd* lpEditor = lpServices ? &lpServices->StageEditorWindow() : lpStageEditor;
        // Without an editor window the position is worked out from the screen origin.
        const int32_t nEditorX = lpEditor ? lpEditor->m_nPosX : 0, nEditorY = lpEditor ? lpEditor->m_nPosY : 0;
        m_nRequestX = nEditorX + (lpEditor ? lpEditor->m_Client.cx : 0) + 8;
        m_nRequestY = nEditorY + 8;
        if (m_nSource == PALETTE_SOURCE_STAGE) {
            const cPaletteWnd* lpCommon = s_apInstance[PALETTE_SOURCE_COMMON][m_nKind];
            // With the editor at y 50 and a common window 300 high, the common one defaults to y
            // 58 and ends at 358, which is where this one starts. The common window must exist
            // already; otherwise its height counts as 0 and both get the same default place.
            m_nRequestY = nEditorY + (lpCommon ? lpCommon->m_WindowSize.cy : 0) + 8;
        }
    }
    // Sized for the tallest window allowed, not for the current height, so the window can grow
    // within that limit.
    m_DrawData.Set(IDC_PALETTE_CHIPS, PALETTE_DRAW_WIDTH, PALETTE_MAX_DRAW_HEIGHT);
}

cPaletteWnd::~cPaletteWnd()
{
    SafeDelete(m_lpBlockDataWnd);
    SafeDelete(m_lpCharaDataWnd);
    SafeDelete(m_lpItemDataWnd);
    // While this body runs, virtual calls still reach cPaletteWnd::OnMessage, whose WM_DESTROY
    // branch stores the placement; from the base destructor they no longer would. The members that
    // branch reads are still alive here too.
    Destroy();
    // Destroying the loaded menu also frees its submenus, so m_hPopup needs no call of its own.
    if (m_hPopupMenu) DestroyMenu(m_hPopupMenu);
    // The slot is cleared only if it still points here, so a newer window of the same source and
    // kind stays registered.
    if (s_apInstance[m_nSource][m_nKind] == this) s_apInstance[m_nSource][m_nKind] = nullptr;
}

void cPaletteWnd::OnInit(WPARAM wParam, LPARAM lParam)
{
    cDlg::OnInit(wParam, lParam);
    SetWindowTextA(m_hWnd, PaletteCaption(m_nSource, m_nKind));
    MakeSimpleStatusBar(*this, IDC_PALETTE_STATUS, "DLG_PLT");
    static const char kPens[] = "e_bmp\\ToolBar_Pen.bmp", kModes[] = "e_bmp\\ToolBar_PltEdit.bmp";
    static const TOOLROW kButtons[] = {
        {kPens, 0, IDM_PALETTE_PEN_NORMAL, BTNS_CHECKGROUP, "普通"},
        {kPens, 1, IDM_PALETTE_PEN_LINE, BTNS_CHECKGROUP, "直線"},
        {kPens, 2, IDM_PALETTE_PEN_RECT, BTNS_CHECKGROUP, "矩形"},
        {kPens, 3, IDM_PALETTE_PEN_FILL, BTNS_CHECKGROUP, "塗り潰し"},
        {kPens, 4, IDM_PALETTE_PEN_EDIT, BTNS_CHECKGROUP, "パラメーターの編集"},
        kToolSeparator,
        {kModes, 0, IDM_PALETTE_RCLICK_EDIT, BTNS_CHECKGROUP, "右クリックでパレットデータの編集"},
        {kModes, 1, IDM_PALETTE_RCLICK_MENU, BTNS_CHECKGROUP, "右クリックでメニュー"},
    };
    MakeFlatToolbar(*this, IDC_PALETTE_TOOLBAR, kButtons);
    // A new window takes over the pen and mode already in use, since both belong to the shared
    // edit state.
    ShowPen(g_StageEditState.m_nPen);
    ShowRightClickMode(g_StageEditState.m_nRightClickMode);
    m_DrawCtrl.Attach(this, m_DrawData);
    m_vCtrl.push_back(&m_DrawCtrl);
    // Has to come before the drawing control is moved, because fitting the height can change the
    // client size.
    Relayout();
    if (m_DrawCtrl.m_hWnd)
        MoveWindow(m_DrawCtrl.m_hWnd, m_rcDraw.left, m_rcDraw.top, m_rcDraw.right - m_rcDraw.left,
                   m_rcDraw.bottom - m_rcDraw.top, TRUE);
    AddAccelerator(m_hWnd, IDR_STAGE_KEYS);
    UpdateControls();
    m_hPopupMenu = LoadMenuA(m_hInstance, MAKEINTRESOURCEA(IDR_PALETTE_POPUP));
    // A popup can only be shown from a submenu handle, not from the menu bar that LoadMenu
    // returns.
    m_hPopup = m_hPopupMenu ? GetSubMenu(m_hPopupMenu, 0) : nullptr;
    // Set last: until then Redraw returns at once, so messages that arrive during creation do not
    // draw into a half-built window.
    m_bInitialized = 1;
}

void cPaletteWnd::FitHeightToEntries()
{
    const PALETTELAYOUT l =
        CalcPaletteLayout(EntryCount(), m_Client.cy, m_nFirstRow, m_rcDraw.top, StatusHeight());
    // The limit is recalculated on each call, so it rises again when entries are added, although
    // this function does not itself enlarge the limit for m_InitClient.
    m_MaxSize.cy = l.nMaxClientHeight;
    // The size the dialog takes when it initialises, too: it is placed with that size.
    if (m_InitClient.cy > l.nMaxClientHeight) m_InitClient.cy = l.nMaxClientHeight;
    if (m_Client.cy != l.nClientHeight) SetClientSize(m_Client.cx, l.nClientHeight);
}

void cPaletteWnd::Relayout()
{
    FitHeightToEntries();
    RECT rc;
    if (m_hWnd && GetWindowRect(m_hWnd, &rc)) Move(rc.left, rc.top);
    // Calculated again rather than taken from FitHeightToEntries, which may just have changed
    // m_Client.cy.
    const PALETTELAYOUT l =
        CalcPaletteLayout(EntryCount(), m_Client.cy, m_nFirstRow, m_rcDraw.top, StatusHeight());
    m_nFirstRow = l.nFirstRow;
    if (m_lpVScroll) {
        m_lpVScroll->SetRange(0, l.nScrollMax);
        m_lpVScroll->SetPage(l.nPage);
        m_lpVScroll->SetPos(m_nFirstRow);
        // The position is read back so that the first row drawn agrees with what the scroll bar
        // actually holds.
        m_nFirstRow = m_lpVScroll->GetPos();
    }
}

int32_t cPaletteWnd::EntryCount() const { return PaletteEntryCount(Lists(), m_nKind); }

int32_t cPaletteWnd::EntryFromPoint(int32_t x, int32_t y) const { return PaletteEntryFromPoint(x, y, m_nFirstRow); }

void cPaletteWnd::LoadBrush() { LoadPaletteBrush(g_StageEditState, Lists(), m_nKind, g_EdPrjOption); }

void cPaletteWnd::CheckButton(int nId, bool bChecked)
{
    if (!m_hToolbar) return;
    // TB_SETSTATE replaces the whole state of the button, so TBSTATE_ENABLED has to be sent each
    // time; without it the button would be disabled.
    SendMessageA(m_hToolbar, TB_SETSTATE, static_cast<WPARAM>(nId),
                 MAKELPARAM(TBSTATE_ENABLED | (bChecked ? TBSTATE_CHECKED : 0), 0));
}

void cPaletteWnd::ShowPen(int32_t nPen)
{
    // Each button is written, not just the new one, so the old check mark goes away. A pen outside
    // 0 to 4 leaves none checked.
    for (int i = 0; i < 5; i++) CheckButton(kPenButtons[i], i == nPen);
}

void cPaletteWnd::ShowRightClickMode(int32_t nMode)
{
    for (int i = 0; i < 2; i++) CheckButton(kModeButtons[i], i == nMode);
}

cPaletteWnd* cPaletteWnd::Twin() const { return s_apInstance[1 - m_nSource][m_nKind]; }

// Only the twin needs this after a click: the toolbar that was clicked moves the check mark
// itself, as its buttons form a check group.
void cPaletteWnd::ShowPenInTwin(int32_t nPen)
{
    if (cPaletteWnd* lpTwin = Twin()) lpTwin->ShowPen(nPen);
}

void cPaletteWnd::ShowRightClickModeInTwin(int32_t nMode)
{
    if (cPaletteWnd* lpTwin = Twin()) lpTwin->ShowRightClickMode(nMode);
}

void cPaletteWnd::UpdateVisibility()
{
    if (m_hWnd)
        ShowWindow(m_hWnd, PaletteWndVisible(g_StageEditState, g_EditConfig, m_nSource, m_nKind) ? SW_SHOW : SW_HIDE);
}

void cPaletteWnd::OnLButtonDown(WPARAM, LPARAM lParam)
{
    // The cast to short keeps the sign: a word of 0xFFFF is -1, not 65535. Subtracting the corner
    // of m_rcDraw gives coordinates within the drawing area, so a click on the toolbar above it
    // ends up negative and is dropped below.
    const int32_t x = static_cast<short>(LOWORD(lParam)) - m_rcDraw.left;
    const int32_t y = static_cast<short>(HIWORD(lParam)) - m_rcDraw.top;
    if (x < 0 || y < 0 || x >= m_rcDraw.right - m_rcDraw.left || y >= m_rcDraw.bottom - m_rcDraw.top) return;
    // A point past the last entry is refused by SelectPaletteEntry, so the old selection and brush
    // stay.
    SelectPaletteEntry(g_StageEditState, Lists(), m_nSource, m_nKind, EntryFromPoint(x, y), g_EdPrjOption);
    Redraw();
}

void cPaletteWnd::OnRButtonDown(WPARAM, LPARAM lParam)
{
    const int32_t x = static_cast<short>(LOWORD(lParam)) - m_rcDraw.left;
    const int32_t y = static_cast<short>(HIWORD(lParam)) - m_rcDraw.top;
    if (x < 0 || y < 0 || x >= m_rcDraw.right - m_rcDraw.left || y >= m_rcDraw.bottom - m_rcDraw.top) return;
    cStageEditState& state = g_StageEditState;
    if (state.m_nRightClickMode == 0) {
        // Entry 0 is never edited this way.
        const int32_t nIndex = EntryFromPoint(x, y);
        if (nIndex != 0 && s_pfnEntryCommand) s_pfnEntryCommand(*this, IDM_PALETTE_EDIT, nIndex);
    } else if (m_nSource == PALETTE_SOURCE_COMMON) {
        state.m_bPaletteModified = 1;
    } else {
        state.m_bStageModified = 1;
    }
    Redraw();
}

void cPaletteWnd::ShowPopup(int32_t nIndex)
{
    if (!m_hPopup) return;
    PALETTEPOPUPITEM items[PALETTE_POPUP_ITEMS];
    // The menu object is kept between uses, so each item is enabled or greyed again every time
    // before it is shown.
    PalettePopupStates(g_StageEditState, nIndex, items);
    for (const PALETTEPOPUPITEM& item : items)
        EnableMenuItem(m_hPopup, static_cast<UINT>(item.nId), MF_BYCOMMAND | (item.bEnabled ? MF_ENABLED : MF_GRAYED));
    TrackPopupMenu(m_hPopup);
}

LRESULT cPaletteWnd::OnMessage(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    // Runs first so that the code below works with the client size and scroll position as DlgProc
    // leaves them.
    const LRESULT nBase = DlgProc(hWnd, nMsg, wParam, lParam);
    if (IsRightClicked() && g_StageEditState.m_nRightClickMode == 1) {
        // The popup selects the entry under the mouse first, as a left click does.
        const int32_t nIndex = EntryFromPoint(m_Mouse.m_nX, m_Mouse.m_nY);
        SelectPaletteEntry(g_StageEditState, Lists(), m_nSource, m_nKind, nIndex, g_EdPrjOption);
        Redraw();
        // SelectPaletteEntry ignores a point outside the list, so the range is tested again here
        // to keep the menu from opening for no entry.
        if (nIndex >= 0 && nIndex < EntryCount()) ShowPopup(nIndex);
    }
    switch (nMsg) {
    case WM_KEYDOWN:
        // Space goes on as a key press, while F5 and F7 are turned into the editor's test
        // commands. Without an editor window the keys do nothing more here.
        if (HWND hEditor = StageEditorWnd()) {
            if (wParam == VK_SPACE)
                SendMessageA(hEditor, WM_KEYDOWN, VK_SPACE, 0);
            else if (wParam == VK_F5)
                SendMessageA(hEditor, WM_COMMAND, IDM_TEST_PLAY_KEY, 0);
            else if (wParam == VK_F7)
                SendMessageA(hEditor, WM_COMMAND, IDM_TEST_GAME_KEY, 0);
        }
        break;
    case WM_SIZE: {
        if (m_DrawCtrl.m_hWnd)
            MoveWindow(m_DrawCtrl.m_hWnd, m_rcDraw.left, m_rcDraw.top, m_rcDraw.right - m_rcDraw.left,
                       m_rcDraw.bottom - m_rcDraw.top, TRUE);
        const PALETTELAYOUT l =
            CalcPaletteLayout(EntryCount(), m_Client.cy, m_nFirstRow, m_rcDraw.top, StatusHeight());
        // A new height can change the number of visible rows, so the first row is taken from the
        // new layout before the scroll bar is set.
        m_nFirstRow = l.nFirstRow;
        if (m_lpVScroll) {
            m_lpVScroll->SetPage(l.nPage);
            m_lpVScroll->SetPos(m_nFirstRow);
        }
        break;
    }
    case WM_VSCROLL:
        if (m_lpVScroll) m_nFirstRow = m_lpVScroll->GetPos();
        break;
    case WM_CLOSE:
        // The view menu's switches hide it; the close box leaves it open.
        return 1;
    // Stores the window's top left corner but the drawing area's height, which is the pair the
    // constructor reads back. Returning here skips the Redraw at the end for a window that is
    // going away.
    case WM_DESTROY: {
        RECT rc;
        if (GetWindowRect(hWnd, &rc))
            g_EditConfig.m_Place[PalettePlaceIndex(m_nSource, m_nKind)].SetPlacement(
                rc.left, rc.top, PALETTE_DRAW_WIDTH, m_rcDraw.bottom - m_rcDraw.top);
        g_EditConfig.Save(EDIT_CONFIG_PATH);
        return 1;
    }
    // Leaves the switch whatever DlgProc returned, so a command is followed by a redraw that shows
    // its effect on the selection or the entries.
    case WM_COMMAND:
        break;
    default:
        if (!nBase) return 0;
        break;
    }
    if (hWnd == m_hWnd) Redraw();
    return 1;
}

void cPaletteWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    cDlg::OnCommand(wParam, lParam);
    const int nId = LOWORD(wParam);
    cStageEditState& state = g_StageEditState;
    // The id lists are tried in turn and the first three return on a match, so an id present in
    // two of them is handled by the earlier one. IDM_PALETTE_PEN_RECT is found at 2 and becomes
    // pen 2.
    const int nPen = IndexOf(kPenButtons, nId);
    if (nPen >= 0) {
        state.SetPen(nPen);
        ShowPenInTwin(nPen);
        return;
    }
    const int nMode = IndexOf(kModeButtons, nId);
    if (nMode >= 0) {
        state.SetRightClickMode(nMode);
        ShowRightClickModeInTwin(nMode);
        if (cPaletteWnd* lpTwin = Twin()) lpTwin->Redraw();  // the clipboard's frame is gone
        return;
    }
    if (IndexOf(kStageEditorCommands, nId) >= 0) {
        if (HWND hEditor = StageEditorWnd()) SendMessageA(hEditor, WM_COMMAND, static_cast<WPARAM>(nId), 0);
        return;
    }
    // The index is that of the shared selection: it can be -1, and it can belong to the other
    // source's window.
    if (IndexOf(kEntryCommands, nId) >= 0 && s_pfnEntryCommand) s_pfnEntryCommand(*this, nId, state.m_nSelIndex);
}

void cPaletteWnd::Redraw()
{
    if (!m_bInitialized) return;
    cGdiSurface& surface = m_DrawCtrl.m_gsDraw;
    // Both device contexts are needed: the palette is drawn off screen and then copied in one
    // step, which avoids flicker. The status text is updated even without them.
    if (surface.m_hDC && m_DrawCtrl.m_gsWindow.m_hDC) {
        {
            // The inner block ends the canvas's life before BitBlt reads the surface.
            cGdiCanvas canvas(surface);
            DrawPalette(canvas, PALETTEDRAW{Lists(), m_nSource, m_nKind, m_nFirstRow, &g_StageEditState});
        }
        BitBlt(m_DrawCtrl.m_gsWindow.m_hDC, 0, 0, surface.m_nWidth, surface.m_nHeight, surface.m_hDC, 0, 0, SRCCOPY);
    }
    m_strStatus = PaletteStatusText(g_StageEditState, Lists(), m_nSource, m_nKind);
    SetSimpleStatusText(*this, m_strStatus);
}

// ---- the stage editor's use ----

void ReplacePaletteWnd(cPaletteWnd*& lpHolder, cWnd* lpStageEditor, cWndList* lpWndList, int32_t nSource,
                       int32_t nKind)
{
    // The old window has to go first: its destruction stores the placement that the new
    // constructor reads, and clears the slot that the new one fills.
    SafeDelete(lpHolder);
    lpHolder = new (std::nothrow) cPaletteWnd(lpStageEditor, lpWndList, nSource, nKind);
    if (!lpHolder) {
        OutOfMemory();
        return;
    }
    lpHolder->Create(0, 0);
    // Drawn before UpdateVisibility, so the window already has its contents when it appears.
    lpHolder->Redraw();
    lpHolder->UpdateVisibility();
}

void RedrawPaletteWnds(int32_t nKind)
{
    // Keeps the kind within the second dimension of s_apInstance; other values are ignored.
    if (nKind < 0 || nKind > 2) return;
    for (int32_t s = 0; s < 2; s++)
        if (cPaletteWnd* lpWnd = cPaletteWnd::s_apInstance[s][nKind]) lpWnd->Redraw();
}

void ShowPenOnLayer(int32_t nKind, int32_t nPen)
{
    if (nKind < 0 || nKind > 2) return;
    for (int32_t s = 0; s < 2; s++)
        if (cPaletteWnd* lpWnd = cPaletteWnd::s_apInstance[s][nKind]) lpWnd->ShowPen(nPen);
}

void UpdatePaletteWndVisibility()
{
    for (auto& row : cPaletteWnd::s_apInstance)
        for (cPaletteWnd* lpWnd : row)
            if (lpWnd) lpWnd->UpdateVisibility();
}

void HidePaletteWnds()
{
    for (auto& row : cPaletteWnd::s_apInstance)
        for (cPaletteWnd* lpWnd : row)
            if (lpWnd && lpWnd->m_hWnd) ShowWindow(lpWnd->m_hWnd, SW_HIDE);
}

void RelayoutPaletteWnds()
{
    for (auto& row : cPaletteWnd::s_apInstance)
        for (cPaletteWnd* lpWnd : row)
            if (lpWnd) {
                // Relayout can change the first row and the height, so the drawing follows it.
                lpWnd->Relayout();
                lpWnd->Redraw();
            }
}
