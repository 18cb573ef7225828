/*
 * Runs the main stage window of the Editor: it shows the stage, turns menu, toolbar, key and mouse
 * input into edits, and keeps the palette and group windows in step. OnMessage lets the base class
 * work first, then sends each message to OnCommand's results, OnMouse, OnWheel or OnKeyDown's
 * handling and finally redraws. The edits themselves act on the shared g_EdStage and
 * g_StageEditState, which the other windows use as well, so changes to the layer, the undo history
 * or the open flag must be followed by the matching Update calls. The On...Changed, On...Applied
 * and On...Closed methods are how the settings windows hand control back: they recheck the data
 * where it may have changed, show the tool windows, enable the windows again and redraw.
 */
#include "editor/shell/stage_editor.h"

#include "base/log/log.h"
#include "base/log/msgbox.h"
#include "base/log/sysinfo.h"
#include "base/ui/wnd_list.h"
#include "base/wnd_layout.h"
#include "editor/controls/window_bars.h"
#include "editor/entries/chara_data_wnd.h"
#include "editor/entries/entry_data_wnd.h"
#include "editor/entries/item_data_wnd.h"
#include "editor/shell/block_data_wnd.h"
#include "editor/entries/entry_rules.h"
#include "editor/settings/database_wnd.h"
#include "editor/settings/system_sheet.h"
#include "editor/settings/prj_option_wnd.h"
#include "editor/settings/world_map_editor.h"
#include "model/palette/palette.h"
#include "editor/settings/edit_option_dlg.h"
#include "editor/settings/stage_option_dlg.h"
#include "editor/shell/bmp_convert_dlg.h"
#include "editor/shell/chara_group_wnd.h"
#include "editor/shell/editor_globals.h"
#include "editor/shell/gdi_canvas.h"
#include "editor/shell/main_frame.h"
#include "editor/shell/new_stage_dlg.h"
#include "editor/shell/palette_select.h"
#include "editor/shell/palette_wnd.h"
#include "editor/shell/stage_editor_ids.h"
#include "editor/shell/stage_files.h"
#include "editor/shell/stage_settings_wnd.h"
#include "editor/shell/stage_save.h"
#include "editor/shell/stage_tools.h"
#include "editor/shell/stage_undo.h"
#include "editor/shell/stage_view.h"
#include "editor/shell/test_play.h"
#include "model/editor/edit_config.h"
#include "model/editor/stage_edit_state.h"
#include "model/palette/prj_option.h"
#include "model/record/newer_file.h"
#include "model/stage/stage.h"

#include <commctrl.h>

#include <algorithm>
#include <string>

// Does not own the window; the destructor and WM_DESTROY clear it, so StageEditorServices can
// return null and callers must expect that.
cStageEditor* s_pStageEditor = nullptr;
// Which bar the wheel moves: 0 the horizontal one, 1 the vertical one.
int32_t s_nWheelDirection = 0;

cStageEditorServices* StageEditorServices() { return s_pStageEditor; }

namespace {

// In cells of 32 pixels the view is at least 12 x 5 and at most 20 x 15.
enum { VIEW_MIN_WIDTH = 384, VIEW_MIN_HEIGHT = 160, VIEW_MAX_WIDTH = 640, VIEW_MAX_HEIGHT = 480 };
constexpr uint32_t kStageEditorStyle =
    WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_CLIPCHILDREN;

const cEdWindowPlace& StageEditorPlace() { return g_EditConfig.m_Place[PLACE_STAGE_EDITOR]; }

bool StageOpen() { return g_StageEditState.m_bStageOpen != 0; }

// The commands of the menu that need no stage, and those that need one.
const int kAlwaysCommands[] = {IDM_NEW_STAGE, IDM_OPEN_STAGE, IDM_SAVE_PALETTE, IDM_DATABASE, IDM_WORLD_MAP,
                               IDM_SYSTEM, IDM_PROJECT_OPTIONS, IDM_TEST_GAME, IDM_BITMAP_TOOL};
// Greying these does not stop the keys, which arrive under ids of their own such as IDM_UNDO_KEY;
// OnCommand and its helpers therefore test for an open stage again.
const int kStageCommands[] = {IDM_CLOSE_STAGE, IDM_SAVE_AS, IDM_SAVE, IDM_UNDO, IDM_REDO, IDM_LAYER_BLOCK,
                              IDM_LAYER_CHARA, IDM_LAYER_ITEM, IDM_CLEAR_BLOCKS, IDM_CLEAR_CHARAS, IDM_CLEAR_ITEMS,
                              IDM_STAGE_SETTINGS, IDM_LOAD_STAGE_PALETTE, IDM_SAVE_STAGE_PALETTE, IDM_STAGE_OPTIONS,
                              IDM_TEST_PLAY};
// The toolbar's buttons of the same two kinds.
const int kAlwaysButtons[] = {IDM_NEW_STAGE, IDM_OPEN_STAGE, IDM_TEST_GAME_BUTTON};
const int kStageButtons[] = {IDM_SAVE, IDM_UNDO, IDM_REDO, IDM_LAYER_BLOCK_BUTTON, IDM_LAYER_CHARA_BUTTON,
                             IDM_LAYER_ITEM_BUTTON, IDM_TEST_PLAY_BUTTON};
// Indexed by the layer number: 0 blocks, 1 characters, 2 items. The menu items below follow the
// same order.
const int kLayerButtons[3] = {IDM_LAYER_BLOCK_BUTTON, IDM_LAYER_CHARA_BUTTON, IDM_LAYER_ITEM_BUTTON};
const int kLayerItems[3] = {IDM_LAYER_BLOCK, IDM_LAYER_CHARA, IDM_LAYER_ITEM};

// Resets every cell but keeps the number of cells, because the layer is addressed by cell and must
// go on matching the stage size.
template <class T>
void EmptyLayer(cVector<T>& layer)
{
    const size_t n = layer.size();
    layer.assign(n, T());
}

}  // namespace

// Takes the position from the stored place, or 50, 50 if none was stored, and prepares the view's
// geometry; the controls and the menu are set up in OnInit.
cStageEditor::cStageEditor(cWnd* lpOwner, cWndList* lpWndList)
    : cDlg(StageEditorPlace().m_bStored ? StageEditorPlace().m_nX : 50,
           StageEditorPlace().m_bStored ? StageEditorPlace().m_nY : 50, IDD_STAGE_EDITOR, lpOwner, WNDKIND_MODELESS,
           lpWndList)
{
    s_nFocusTarget = 0;
    const cEdWindowPlace& place = StageEditorPlace();
    int32_t nWidth = VIEW_MAX_WIDTH, nHeight = VIEW_MAX_HEIGHT;
    // A stored place without a usable size still gives the position; the view then opens at 640 x
    // 480.
    if (place.m_bStored && place.m_nWidth > 0 && place.m_nHeight > 0) {
        nWidth = place.m_nWidth;
        nHeight = place.m_nHeight;
    }
    SetGeometry(nWidth, nHeight, VIEW_MIN_WIDTH, VIEW_MIN_HEIGHT, VIEW_MAX_WIDTH, VIEW_MAX_HEIGHT, kStageEditorStyle,
                1, 1, 1, 0, OWNSCROLL_H | OWNSCROLL_V);
    m_DrawData.Set(IDC_STAGE_VIEW, nWidth, nHeight);
}

cStageEditor::~cStageEditor()
{
    // Only its own registration is cleared, so a newer editor window that has taken the pointer
    // keeps it.
    if (s_pStageEditor == this) s_pStageEditor = nullptr;
    // The world map editor's window is owned by this one.
    DeleteWorldMapEditor();
    // The windows that belong to this one go before its own window is destroyed at the end.
    delete m_lpGroupWnd;
    m_lpGroupWnd = nullptr;
    for (auto& row : m_lpPalette)
        for (cPaletteWnd*& lpWnd : row) SafeDelete(lpWnd);
    Destroy();
}

// Builds the bars, attaches the view, chooses the first scroll position and lays everything out.
// Redraw and OnIdle do nothing until m_bInitDone is set at the end, so messages that arrive during
// the setup cannot draw on a view that is half made.
void cStageEditor::OnInit(WPARAM wParam, LPARAM lParam)
{
    cDlg::OnInit(wParam, lParam);
    HICON hIcon = LoadIconA(m_hInstance, MAKEINTRESOURCEA(IDI_EDITOR));
    if (hIcon) SendMessageA(m_hWnd, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(hIcon));
    UpdateTitle();
    // One part: the cursor cell's coordinates (the simple part, 255).
    MakeSimpleStatusBar(*this, IDC_STAGE_STATUS);
    // Needed before the Update calls below, which do nothing while the menu handle is null.
    m_hMenu = GetMenu(m_hWnd);
    static const char kLayers[] = "e_bmp\\ToolBar_Palette.bmp", kPlays[] = "e_bmp\\ToolBar_TestPlay.bmp";
    static const TOOLROW kButtons[] = {
        {nullptr, STD_FILENEW, IDM_NEW_STAGE, BTNS_BUTTON, "新規作成"},
        {nullptr, STD_FILEOPEN, IDM_OPEN_STAGE, BTNS_BUTTON, "開く"},
        {nullptr, STD_FILESAVE, IDM_SAVE, BTNS_BUTTON, "上書き保存"},
        kToolSeparator,
        {nullptr, STD_UNDO, IDM_UNDO, BTNS_BUTTON, "元に戻す"},
        {nullptr, STD_REDOW, IDM_REDO, BTNS_BUTTON, "やり直し"},
        kToolSeparator,
        {kLayers, 0, IDM_LAYER_BLOCK_BUTTON, BTNS_CHECKGROUP, "ブロックパレット"},
        {kLayers, 1, IDM_LAYER_CHARA_BUTTON, BTNS_CHECKGROUP, "キャラパレット"},
        {kLayers, 2, IDM_LAYER_ITEM_BUTTON, BTNS_CHECKGROUP, "アイテムパレット"},
        kToolSeparator,
        {kPlays, 0, IDM_TEST_PLAY_BUTTON, BTNS_BUTTON, "テストプレイ"},
        {kPlays, 1, IDM_TEST_GAME_BUTTON, BTNS_BUTTON, "ゲーム全体のテストプレイ"},
    };
    MakeFlatToolbar(*this, IDC_STAGE_TOOLBAR, kButtons);
    // The general states go first: UpdateToolbarStates writes the whole state of a button, and
    // UpdateMenuStates enables undo and redo for any open stage. The layer and undo updates after
    // them put the check mark and the real availability back.
    UpdateMenuStates();
    UpdateToolbarStates();
    UpdateViewMenu();
    UpdateLayerMenu();
    UpdateLayerButtons();
    UpdateUndoMenu();
    UpdateUndoButtons();
    m_DrawCtrl.Attach(this, m_DrawData);
    m_vCtrl.push_back(&m_DrawCtrl);
    // Open on the player: ten cells to its left and seven above, inside the stage.
    const cEdStage& stage = g_EdStage;
    int32_t nPlayerX = -1, nPlayerY = -1;
    // Without blocks there is nothing to search, and the view stays at the scroll position it has.
    if (!stage.m_vBlock.empty()) stage.FindPlayer(nPlayerX, nPlayerY);
    if (nPlayerX >= 0) {
        // Example: with the player at column 50 of a stage 55 wide, 40 is cut to 35, and the 20
        // visible columns end exactly at the edge. A stage narrower than 20 gives a negative
        // number, which becomes 0.
        m_nScrollX = std::max(0, std::min(nPlayerX - 10, stage.m_nWidth - 20));
        m_nScrollY = std::max(0, std::min(nPlayerY - 7, stage.m_nHeight - 15));
    }
    Relayout();
    AddAccelerator(m_hWnd, IDR_STAGE_KEYS);
    RECT rc;
    // The bars are laid out by WM_SIZE, and the one of the window's creation came before they
    // existed: lay them out now, so that the heights stored below are theirs and not 0.
    if (::GetClientRect(m_hWnd, &rc)) SendMessageA(m_hWnd, WM_SIZE, SIZE_RESTORED, MAKELPARAM(rc.right, rc.bottom));
    // Measured from the real windows, so the configuration holds the heights as this system draws
    // them.
    if (m_hStatusBar && GetWindowRect(m_hStatusBar, &rc)) g_EditConfig.m_nStatusBarHeight = rc.bottom - rc.top;
    if (m_hToolbar && GetWindowRect(m_hToolbar, &rc)) g_EditConfig.m_nToolBarHeight = rc.bottom - rc.top;
    UpdateControls();
    m_bInitialized = 1;
    m_bInitDone = 1;
}

// Fits the view and its scroll bars to the stage in cells of 32 pixels. It has to run after the
// window or the stage changes size; WM_SIZE does that, and OnStageSettingsApplied sends one for
// this purpose.
void cStageEditor::Relayout()
{
    FitScrolledView(IDC_STAGE_VIEW, g_EdStage.m_nWidth, g_EdStage.m_nHeight, 32, m_nScrollX, m_nScrollY);
}

// ---- titles, menus and buttons ----

void cStageEditor::UpdateTitle()
{
    if (!m_hWnd) return;
    const std::string& path = g_StageEditState.m_strStagePath;
    std::string title = EDITOR_TITLE;
    if (!path.empty()) title += "  " + path;
    SetWindowTextA(m_hWnd, title.c_str());
}

// Does nothing without a menu, so the callers need no test of their own.
void cStageEditor::EnableCommand(int nId, bool bEnable)
{
    if (m_hMenu) EnableMenuItem(m_hMenu, static_cast<UINT>(nId), MF_BYCOMMAND | (bEnable ? MF_ENABLED : MF_GRAYED));
}

void cStageEditor::UpdateMenuStates()
{
    for (int nId : kAlwaysCommands) EnableCommand(nId, true);
    for (int nId : kStageCommands) EnableCommand(nId, StageOpen());
}

// TB_SETSTATE replaces the whole state, so this also clears a layer button's check mark and
// enables undo and redo whatever their step counts. Follow it with UpdateLayerButtons and
// UpdateUndoButtons, as OnInit does.
void cStageEditor::UpdateToolbarStates()
{
    if (!m_hToolbar) return;
    for (int nId : kAlwaysButtons) SendMessageA(m_hToolbar, TB_SETSTATE, nId, TBSTATE_ENABLED);
    for (int nId : kStageButtons) SendMessageA(m_hToolbar, TB_SETSTATE, nId, StageOpen() ? TBSTATE_ENABLED : 0);
}

void cStageEditor::UpdateLayerButtons()
{
    if (!m_hToolbar) return;
    for (int n = 0; n < 3; n++) {
        // Without a stage the state stays 0: disabled and not checked. Otherwise the button whose
        // index equals the current layer gets the check mark.
        LPARAM nState = 0;
        if (StageOpen()) nState = TBSTATE_ENABLED | (n == g_StageEditState.m_nLayer ? TBSTATE_CHECKED : 0);
        SendMessageA(m_hToolbar, TB_SETSTATE, kLayerButtons[n], nState);
    }
}

void cStageEditor::UpdateLayerMenu()
{
    if (!m_hMenu) return;
    for (int n = 0; n < 3; n++)
        CheckMenuItem(m_hMenu, kLayerItems[n],
                      MF_BYCOMMAND | (n == g_StageEditState.m_nLayer ? MF_CHECKED : MF_UNCHECKED));
}

void cStageEditor::UpdateViewMenu()
{
    if (!m_hMenu) return;
    // The block window's flag stands for all three windows of its source, since ToggleView writes
    // the same value to the three.
    const cEdWindowPlace* place = g_EditConfig.m_Place;
    CheckMenuItem(m_hMenu, IDM_VIEW_COMMON,
                  MF_BYCOMMAND | (place[PLACE_COMMON_BLOCK].m_bShown ? MF_CHECKED : MF_UNCHECKED));
    CheckMenuItem(m_hMenu, IDM_VIEW_STAGE,
                  MF_BYCOMMAND | (place[PLACE_STAGE_BLOCK].m_bShown ? MF_CHECKED : MF_UNCHECKED));
    CheckMenuItem(m_hMenu, IDM_VIEW_GROUP,
                  MF_BYCOMMAND | (place[PLACE_CHARA_GROUP].m_bShown ? MF_CHECKED : MF_UNCHECKED));
}

void cStageEditor::UpdateUndoButtons()
{
    if (!m_hToolbar) return;
    const bool bOpen = StageOpen();
    // TB_ENABLEBUTTON touches only the enabled bit, unlike TB_SETSTATE above.
    SendMessageA(m_hToolbar, TB_ENABLEBUTTON, IDM_UNDO, bOpen && g_StageEditState.m_nUndoSteps > 0);
    SendMessageA(m_hToolbar, TB_ENABLEBUTTON, IDM_REDO, bOpen && g_StageEditState.m_nRedoSteps > 0);
}

void cStageEditor::UpdateUndoMenu()
{
    EnableCommand(IDM_UNDO, StageOpen() && g_StageEditState.m_nUndoSteps > 0);
    EnableCommand(IDM_REDO, StageOpen() && g_StageEditState.m_nRedoSteps > 0);
}

// ---- tool windows ----

void cStageEditor::ShowToolWindows()
{
    // The editor window is always shown, but the palette and group windows decide for themselves
    // whether they should be visible. HideToolWindows hides them regardless.
    if (m_hWnd) ShowWindow(m_hWnd, SW_SHOW);
    UpdatePaletteWndVisibility();
    if (m_lpGroupWnd) m_lpGroupWnd->UpdateVisibility();
}

void cStageEditor::HideToolWindows()
{
    if (m_hWnd) ShowWindow(m_hWnd, SW_HIDE);
    HidePaletteWnds();
    if (m_lpGroupWnd && m_lpGroupWnd->m_hWnd) ShowWindow(m_lpGroupWnd->m_hWnd, SW_HIDE);
}

void cStageEditor::CreatePaletteWindows()
{
    // Common before stage: a stage window without a stored place opens below its common twin.
    for (int32_t nKind = 0; nKind < 3; nKind++) {
        for (int32_t nSource = 0; nSource < 2; nSource++)
            ReplacePaletteWnd(m_lpPalette[nSource][nKind], this, &g_WndList, nSource, nKind);
        if (nKind == PALETTE_CHARA) ReplaceCharaGroupWnd(m_lpGroupWnd, this, &g_WndList);
    }
}

// Only the palettes of the current layer are redrawn, and the group window only for layer 1, the
// characters it belongs to.
void cStageEditor::RedrawPalettes()
{
    RedrawPaletteWnds(g_StageEditState.m_nLayer);
    if (m_lpGroupWnd && g_StageEditState.m_nLayer == 1) m_lpGroupWnd->Redraw();
}

// The tool windows are hidden, not minimised; the main frame alone goes to the taskbar.
// m_bMinimized records that they were hidden for this reason.
void cStageEditor::MinimizeAll()
{
    m_bMinimized = 1;
    HideToolWindows();
    if (g_MainFrame.m_hWnd) ShowWindow(g_MainFrame.m_hWnd, SW_MINIMIZE);
}

// ---- the tools' host ----

void cStageEditor::PushUndo(int32_t nFlags)
{
    ::PushUndo(g_StageEditState, nFlags, g_EdStage);
    // Menu and toolbar show the step counts separately, so each change of the history has to
    // refresh both.
    UpdateUndoButtons();
    UpdateUndoMenu();
}

// Use this rather than the state's own ClearUndo when the window is up, as that one leaves the
// menu and the buttons as they were.
void cStageEditor::ClearUndo()
{
    g_StageEditState.ClearUndo();
    UpdateUndoButtons();
    UpdateUndoMenu();
}

// GetKeyState is negative while the key is held down.
bool cStageEditor::IsAllLayersKey() const { return GetKeyState(VK_SHIFT) < 0; }

void cStageEditor::SetWaitCursor(bool bWait)
{
    if (bWait)
        ::SetWaitCursor();
    else
        ::SetArrowCursor();
}

// Brings everything that shows the current layer in line after a change: menu, toolbar, the marked
// pen and the visible palettes. It reads the layer and pen from g_StageEditState, so they must be
// set before it is called.
void cStageEditor::OnLayerApplied()
{
    UpdateLayerMenu();
    UpdateLayerButtons();
    // The palette windows of the layer with the pen marked, and the group window of the character layer.
    ShowPenOnLayer(g_StageEditState.m_nLayer, g_StageEditState.m_nPen);
    UpdatePaletteWndVisibility();
    if (m_lpGroupWnd) m_lpGroupWnd->UpdateVisibility();
}

// CheckData comes first, since everything after it draws or measures the stage. The undo buffers
// are armed again because they depend on the stage's dimensions and the settings may have changed
// them; the history does not carry over a resize.
void cStageEditor::OnStageSettingsApplied()
{
    g_EdStage.CheckData();
    // The client size is unchanged; the message is sent only so that the bars and the view are
    // laid out for the new stage size.
    if (m_hWnd) SendMessageA(m_hWnd, WM_SIZE, SIZE_RESTORED, MAKELPARAM(m_Client.cx, m_Client.cy));
    RelayoutPaletteWnds();
    RedrawPalettes();
    RearmUndo();
    UpdateUndoButtons();
    UpdateUndoMenu();
    s_nFocusTarget = 0;
    ShowToolWindows();
    g_WndList.EnableAll(1);
    Redraw();
}

void cStageEditor::OnDatabaseChanged()
{
    // Entries may name records that the lists no longer hold.
    g_EdCommonPalette.CheckData();
    // The common palette exists without a stage, so it is checked in any case and the stage only
    // when one is open.
    if (StageOpen()) g_EdStage.CheckData();
    ShowToolWindows();
    g_WndList.EnableAll(1);
    RedrawPalettes();
    Redraw();
}

void cStageEditor::OnSystemChanged()
{
    // The settings reach the palettes and the stage the same way the database lists do.
    OnDatabaseChanged();
}
void cStageEditor::OnProjectOptionChanged()
{
    // The stage palette's entry 1 follows the default entries.
    if (StageOpen()) g_EdStage.CheckData();
    ShowToolWindows();
    g_WndList.EnableAll(1);
    RedrawPalettes();
    Redraw();
}

// Nothing of the stage is rechecked here; only the windows and the focus come back.
void cStageEditor::OnWorldMapClosed()
{
    s_nFocusTarget = 0;
    ShowToolWindows();
    g_WndList.EnableAll(1);
    if (m_hWnd) SetActiveWindow(m_hWnd);
    Redraw();
}

// nCell is the placed entry's cell. The layer matches at most one of the three kinds, so at most
// one window opens, and another value opens none.
void cStageEditor::OpenEntryEditor(int32_t nLayer, int32_t nCell)
{
    if (nLayer == PALETTE_BLOCK) OpenBlockDataWnd(this, &g_WndList, CHARA_EDIT_PLACED, nCell);
    if (nLayer == PALETTE_CHARA) OpenCharaDataWnd(this, &g_WndList, CHARA_EDIT_PLACED, nCell);
    if (nLayer == PALETTE_ITEM) OpenItemDataWnd(this, &g_WndList, CHARA_EDIT_PLACED, nCell);
}

void cStageEditor::OnBlockDataEdited() { OnEntryDataEdited(PALETTE_BLOCK, g_StageEditState.m_nEditBlock); }
void cStageEditor::OnCharaDataEdited() { OnEntryDataEdited(PALETTE_CHARA, g_StageEditState.m_nEditChara); }
void cStageEditor::OnItemDataEdited() { OnEntryDataEdited(PALETTE_ITEM, g_StageEditState.m_nEditItem); }

const cWnd& cStageEditor::StageEditorWindow() const { return *this; }

// Common end of the three entry editors. The mode in m_nOpenFrom decides how far it goes: for
// default entries it only enables windows again, for a placed entry it returns to the stage
// window, and for a palette entry it also selects the edited entry and makes it the brush.
void cStageEditor::OnEntryDataEdited(int32_t nKind, int32_t nEditIndex)
{
    cStageEditState& state = g_StageEditState;
    // The layer is put back before the palettes are shown and redrawn below, since both depend on
    // it.
    if (state.m_nPrevLayer != state.m_nLayer) SelectLayer(state.m_nPrevLayer);
    const int32_t nMode = state.m_nOpenFrom;
    // Over the project options only what the opening disabled comes back.
    if (nMode == CHARA_EDIT_DEFAULT)
        g_WndList.EnableAgain(EntryDataWndDisabled());
    else
        g_WndList.EnableAll(1);
    // Cleared before the early return, so no mode leaves old windows in the list for the next
    // opening.
    EntryDataWndDisabled().clear();
    if (nMode == CHARA_EDIT_DEFAULT) return;
    ShowToolWindows();
    RedrawPalettes();
    if (nMode == CHARA_EDIT_PLACED) {
        if (m_hWnd) SetActiveWindow(m_hWnd);
        return;
    }
    // Only the two palette modes are left at this point, so whatever is not common is the stage's
    // palette.
    const int32_t nSource = nMode == CHARA_EDIT_COMMON ? PALETTE_SOURCE_COMMON : PALETTE_SOURCE_STAGE;
    cPaletteWnd* lpWnd = cPaletteWnd::s_apInstance[nSource][nKind];
    if (lpWnd && lpWnd->m_hWnd) SetActiveWindow(lpWnd->m_hWnd);
    // The selection is set before the brush is loaded from the state, and the redraw after it
    // shows the new mark.
    state.m_nSelSource = nSource;
    state.m_nSelIndex = nEditIndex;
    LoadPaletteBrush(state, PaletteListsOf(nSource), nKind, g_EdPrjOption);
    RedrawPalettes();
}

void cStageEditor::FocusStageEditor()
{
    if (m_hWnd) SetFocus(m_hWnd);
}

// ---- commands ----

void cStageEditor::ClearLayers(int32_t nFlags, const char* lpQuestion)
{
    // Any answer but yes leaves the stage, the history and the modified flag alone.
    if (MsgBox(m_hWnd, lpQuestion, "データクリアの確認", BOX_YESNO) != BOX_ANSWER_YES) return;
    // The snapshot has to be taken before the layers are emptied, or undo would bring back empty
    // ones.
    PushUndo(nFlags);
    // The bits are 1 for blocks, 2 for characters and 4 for items, the same value PushUndo
    // receives; 7 clears all three in one undo step.
    if (nFlags & 1) EmptyLayer(g_EdStage.m_vBlock);
    if (nFlags & 2) EmptyLayer(g_EdStage.m_vChara);
    if (nFlags & 4) EmptyLayer(g_EdStage.m_vItem);
    g_StageEditState.m_bStageModified = 1;
}

// Without a stage the layer does not change. The focus goes back to this window so that its keys
// work after a click on the toolbar or a palette.
void cStageEditor::SelectLayer(int32_t nLayer)
{
    if (!StageOpen()) return;
    g_StageEditState.SetLayer(nLayer, *this);
    FocusStageEditor();
}

void cStageEditor::CloseStage()
{
    // The stage's own question first: closing never drops unsaved work silently.
    if (!ConfirmStageSave(m_hWnd)) return;
    ::SetWaitCursor();
    cStageEditState& state = g_StageEditState;
    // From here on StageOpen is false, so the updates below grey undo and redo.
    state.m_bStageOpen = 0;
    state.m_strStagePath.clear();
    g_EdStage.SetDefault();
    s_nUndoLimit = g_EdStage.m_nUndoCount;
    // Has to follow SetDefault: the buffers are sized by the default stage's pitch and height, and
    // the step limit was just taken from it.
    state.SetupUndo(s_nUndoLimit, g_EdStage.m_nPitch, g_EdStage.m_nHeight);
    UpdateUndoButtons();
    UpdateUndoMenu();
    // Posted, not sent, so the frame deals with it after this method has finished.
    if (g_MainFrame.m_hWnd) PostMessageA(g_MainFrame.m_hWnd, WM_USER, 1, 0);
    // Cleared last, so nothing done while closing leaves the empty stage marked as modified.
    state.m_bStageModified = 0;
    ::SetArrowCursor();
}

void cStageEditor::SaveInPlace()
{
    if (!StageOpen()) return;
    SaveCommonPalette();
    // The 1 saves in place, where the save-as command passes 0. The title is set again afterwards
    // because saving can change the stage's path.
    SaveStage(1, m_hWnd);
    UpdateTitle();
}

void cStageEditor::OpenStageFile() { AfterStageReplaced(OpenStage(m_hWnd) != 0); }

void cStageEditor::NewStage() { AfterStageReplaced(RunNewStageDlg(this, &g_WndList) != 0); }

// Shared end of opening and creating a stage. The steps for a new stage run only if one was really
// loaded or made; a cancelled dialog keeps the modified flag as it was.
void cStageEditor::AfterStageReplaced(bool bReplaced)
{
    if (bReplaced) {
        // A stage record of its own: its undo count, no history, not modified.
        ArmUndoForStage();
        if (g_MainFrame.m_hWnd) PostMessageA(g_MainFrame.m_hWnd, WM_USER, 1, 0);
        g_StageEditState.m_bStageModified = 0;
    }
    // Undo was emptied or re-armed also when nothing was replaced (a load that failed).
    UpdateUndoButtons();
    UpdateUndoMenu();
    UpdateTitle();
    Redraw();
}

// The frame watches the game only if it really started. Undo, title and menus are refreshed for
// every result.
void cStageEditor::RunTestPlay(int32_t nKind)
{
    if (TestPlay(nKind, m_hWnd, g_MainFrame.m_hWnd) == TESTPLAY_STARTED) g_MainFrame.WatchGame();
    UpdateUndoButtons();
    UpdateUndoMenu();
    UpdateTitle();
    // The Editor idles until it is activated again.
    s_bAppActive = 0;
}

void cStageEditor::ToggleView(int32_t nCommand)
{
    if (!StageOpen()) return;
    cEdWindowPlace* place = g_EditConfig.m_Place;
    if (nCommand == IDM_VIEW_GROUP) {
        place[PLACE_CHARA_GROUP].m_bShown = !place[PLACE_CHARA_GROUP].m_bShown;
    } else {
        // The places of common and stage windows alternate, so the three windows of one source lie
        // two apart: first, first + 2 and first + 4.
        const int32_t nFirst = nCommand == IDM_VIEW_COMMON ? PLACE_COMMON_BLOCK : PLACE_STAGE_BLOCK;
        // The new value comes from the block window and goes to all three, so windows that
        // differed before agree after one toggle.
        const int32_t bShown = !place[nFirst].m_bShown;
        for (int32_t n = 0; n < 3; n++) place[nFirst + 2 * n].m_bShown = bShown;
    }
    g_EditConfig.Save(EDIT_CONFIG_PATH);
    UpdateViewMenu();
}

// Maps each command id to its action. Menu items, toolbar buttons and keys have different ids for
// the same action and share a case. Commands that need a stage test for it here or in the method
// they call, and the redraw comes from OnMessage after the command.
void cStageEditor::OnCommand(WPARAM wParam, LPARAM lParam)
{
    cDlg::OnCommand(wParam, lParam);
    const int nId = LOWORD(wParam);
    cStageEditState& state = g_StageEditState;
    switch (nId) {
    case IDM_CLOSE_STAGE:
        CloseStage();
        break;
    case IDM_SAVE_KEY:
    case IDM_SAVE:
        SaveInPlace();
        break;
    case IDM_SAVE_PALETTE:
        SaveCommonPalette();
        break;
    case IDM_UNDO_KEY:
    case IDM_UNDO:
    case IDM_REDO_KEY:
    case IDM_REDO: {
        const bool bUndo = nId == IDM_UNDO_KEY || nId == IDM_UNDO;
        if (bUndo) ErrorLogF("Undo !!! LOWORD(wParam) = %d", nId);
        // Keys reach this point even while the menu items are greyed.
        if (!StageOpen()) break;
        if (bUndo)
            state.Undo(g_EdStage);
        else
            state.Redo(g_EdStage);
        UpdateUndoButtons();
        UpdateUndoMenu();
        RedrawPalettes();
        // Undoing counts as a change too: the stage may now differ from the file it was saved to.
        state.m_bStageModified = 1;
        break;
    }
    case IDM_LAYER_BLOCK_BUTTON:
    case IDM_LAYER_BLOCK:
        SelectLayer(0);
        break;
    case IDM_LAYER_CHARA_BUTTON:
    case IDM_LAYER_CHARA:
        SelectLayer(1);
        break;
    case IDM_LAYER_ITEM_BUTTON:
    case IDM_LAYER_ITEM:
        SelectLayer(2);
        break;
    case IDM_CLEAR_ALL:
        ClearLayers(7, "全ての配置データ（ブロック・キャラ・アイテム）をクリアしますか？");
        break;
    case IDM_CLEAR_BLOCKS:
        ClearLayers(1, "全てのブロックをクリアしますか？");
        break;
    case IDM_CLEAR_CHARAS:
        ClearLayers(2, "全てのキャラをクリアしますか？");
        break;
    case IDM_CLEAR_ITEMS:
        ClearLayers(4, "全てのアイテムをクリアしますか？");
        break;
    case IDM_DATABASE:
        OpenDatabaseWnd(this, &g_WndList);
        break;
    case IDM_SYSTEM:
        OpenSystemSheet(this, &g_WndList);
        break;
    case IDM_PROJECT_OPTIONS:
        OpenPrjOptionWnd(this, &g_WndList);
        break;
    case IDM_WORLD_MAP:
        OpenWorldMapEditor(this, &g_WndList);
        break;
    case IDM_STAGE_SETTINGS:
        if (StageOpen()) OpenStageSettings(this, &g_WndList);
        break;
    case IDM_BITMAP_TOOL:
        RunBmpConvertDlg(this, &g_WndList);
        break;
    case IDM_STAGE_OPTIONS:
        if (!StageOpen()) break;
        // OK may have rebuilt the undo buffers (the history gone).
        if (RunStageOptionDlg(this, &g_WndList)) {
            UpdateUndoButtons();
            UpdateUndoMenu();
        }
        break;
    case IDM_EDIT_OPTIONS:
        RunEditOptionDlg(this, &g_WndList);
        break;
    case IDM_VIEW_COMMON:
    case IDM_VIEW_STAGE:
    case IDM_VIEW_GROUP:
        ToggleView(nId);
        UpdatePaletteWndVisibility();
        if (m_lpGroupWnd) m_lpGroupWnd->UpdateVisibility();
        break;
    case IDM_NEW_STAGE_KEY:
    case IDM_NEW_STAGE:
        NewStage();
        break;
    case IDM_OPEN_STAGE_KEY:
    case IDM_OPEN_STAGE:
        OpenStageFile();
        break;
    case IDM_SAVE_AS:
        if (!StageOpen()) break;
        SaveCommonPalette();
        SaveStage(0, m_hWnd);
        UpdateTitle();
        break;
    case IDM_LOAD_STAGE_PALETTE:
        // A cancelled or failed load leaves the history and the modified flag untouched.
        if (!StageOpen() || !LoadStagePalette(m_hWnd)) break;
        // The history is dropped together with the old palette, as its steps belong to the stage
        // before the load.
        RearmUndo();
        UpdateUndoButtons();
        UpdateUndoMenu();
        if (g_MainFrame.m_hWnd) PostMessageA(g_MainFrame.m_hWnd, WM_USER, 1, 0);
        state.m_bStageModified = 1;
        break;
    case IDM_SAVE_STAGE_PALETTE:
        if (StageOpen()) SaveStagePalette(m_hWnd);
        break;
    case IDM_TEST_PLAY_KEY:
    case IDM_TEST_PLAY:
    case IDM_TEST_PLAY_BUTTON:
        if (StageOpen()) RunTestPlay(TESTPLAY_STAGE);
        break;
    case IDM_TEST_PLAY_F5:
        // The keys table's F5. The same press reaches the window as its key too (the keyboard
        // hook), which starts the test play: one press, one test play.
        break;
    case IDM_TEST_GAME:
    case IDM_TEST_GAME_KEY:
    case IDM_TEST_GAME_BUTTON:
        RunTestPlay(TESTPLAY_GAME);
        break;
    default:
        // New, the settings, option and database windows, the world map, the system and project
        // settings and the bitmap tool arrive here by their ids and have windows of their own.
        break;
    }
}

// ---- keys, wheel, messages ----

void cStageEditor::OnKeyDown(WPARAM nKey)
{
    // D, Q and R (and their alternatives) cut, empty or turn a range while the right button holds
    // one; they mark the stage modified themselves.
    if (StageOpen() && OnStageRangeKey(*this, g_StageEditState, g_EdStage, static_cast<int32_t>(nKey))) return;
    // The range keys come first; a key they use never gets here.
    switch (nKey) {
    case VK_SPACE:
        if (StageOpen()) g_StageEditState.NextLayer(*this);
        FocusStageEditor();
        break;
    case VK_F5:
        // Sent as a command, so the key takes the same path as the menu, including the test for an
        // open stage.
        SendMessageA(m_hWnd, WM_COMMAND, IDM_TEST_PLAY_KEY, 0);
        break;
    case VK_F7:
        SendMessageA(m_hWnd, WM_COMMAND, IDM_TEST_GAME_KEY, 0);
        break;
    }
}

// Built anew on each call, because the scroll position moves during a drag and a kept copy would
// be out of date.
STAGEVIEW cStageEditor::View() const
{
    return STAGEVIEW{m_rcDraw.right - m_rcDraw.left, m_rcDraw.bottom - m_rcDraw.top, m_nScrollX, m_nScrollY};
}

void cStageEditor::OnMouse(UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    // The cast to short keeps the sign: with the mouse captured, a point 10 pixels left of the
    // window arrives as 0xFFF6 and must be read as -10, not 65526.
    const int32_t x = static_cast<short>(LOWORD(lParam)) - m_rcDraw.left;
    const int32_t y = static_cast<short>(HIWORD(lParam)) - m_rcDraw.top;
    int32_t nButtons = 0;
    if (wParam & MK_LBUTTON) nButtons |= STAGE_BUTTON_LEFT;
    if (wParam & MK_RBUTTON) nButtons |= STAGE_BUTTON_RIGHT;
    // A drag that leaves the view keeps its button: the view keeps the mouse until the release.
    if (nMsg == WM_LBUTTONDOWN || nMsg == WM_RBUTTONDOWN) SetCapture(m_hWnd);
    OnStageMouse(*this, g_StageEditState, g_EdStage, static_cast<int32_t>(nMsg), View(), x, y, nButtons);
    // The buttons as this message leaves them: a drag's ticks see presses and releases after it.
    m_nTickButtons = nButtons;
    // The capture is given up only when neither button is held, so letting go of one button during
    // a drag with both does not end it.
    if ((nMsg == WM_LBUTTONUP || nMsg == WM_RBUTTONUP) && !(nButtons & (STAGE_BUTTON_LEFT | STAGE_BUTTON_RIGHT)))
        ReleaseCapture();
}

void cStageEditor::OnWheel(int nDelta)
{
    // A notch away from the author scrolls toward the start, toward the author one cell on.
    const int32_t nCells = nDelta > 0 ? -(nDelta / 120) : (nDelta < 0 ? 1 : 0);
    // A delta of 240 gives -2 and -240 gives 1; a positive delta below 120 gives 0 and ends here.
    if (nCells == 0) return;
    if (s_nWheelDirection == 0 && m_lpHScroll) {
        m_lpHScroll->AddPos(nCells);
        // Read back from the bar instead of adding the cells, so the view shows the position the
        // bar really took.
        m_nScrollX = m_lpHScroll->GetPos();
    } else if (s_nWheelDirection == 1 && m_lpVScroll) {
        m_lpVScroll->AddPos(nCells);
        m_nScrollY = m_lpVScroll->GetPos();
    }
}

// Carries a drag on between mouse messages. It works only while a drag runs with the pointer
// outside the view; inside the view OnMouse does the work, and doing it here as well would apply
// each step twice.
void cStageEditor::OnIdle()
{
    if (!m_bInitDone || !StageOpen()) return;
    cStageEditState& state = g_StageEditState;
    if (!state.m_bDragging) return;
    // The drag goes on while the mouse rests outside the view: the tools follow the clamped
    // point, the view scrolls toward it.
    POINT pt;
    if (!GetCursorPos(&pt) || !ScreenToClient(m_hWnd, &pt)) return;
    const int32_t x = pt.x - m_rcDraw.left, y = pt.y - m_rcDraw.top;
    int32_t nButtons = 0;
    if (GetKeyState(VK_LBUTTON) < 0) nButtons |= STAGE_BUTTON_LEFT;
    if (GetKeyState(VK_RBUTTON) < 0) nButtons |= STAGE_BUTTON_RIGHT;
    // The differences to the last seen buttons. If left and right were held and only right is now,
    // left appears in nReleased and nPressed is empty.
    const int32_t nPressed = nButtons & ~m_nTickButtons, nReleased = m_nTickButtons & ~nButtons;
    // Stored before the test for the view below, so a press or release inside the view is not
    // reported again later.
    m_nTickButtons = nButtons;
    const STAGEVIEW view = View();
    if (x >= 0 && y >= 0 && x < view.nWidth && y < view.nHeight) return;
    ContinueStageDrag(*this, state, g_EdStage, view, x, y, nButtons, nPressed, nReleased);
    // Scrolling stops as soon as no button is held, even though this last tick still passes the
    // release on to the tools.
    if (nButtons) {
        UpdateMouse(1, MOUSE_ALL);
        AutoScroll(m_nScrollX, m_nScrollY);
    }
    // The release may have happened without a mouse message reaching the window, so the capture is
    // given up here too.
    if (!(nButtons & (STAGE_BUTTON_LEFT | STAGE_BUTTON_RIGHT))) ReleaseCapture();
    Redraw();
}

void cStageEditor::Redraw()
{
    if (!m_bInitDone) return;
    cGdiSurface& view = m_DrawCtrl.m_gsDraw;
    // Either surface may still lack its device context, in which case there is nothing to draw on.
    if (!view.m_hDC || !m_DrawCtrl.m_gsWindow.m_hDC) return;
    {
        // Everything is painted on the off-screen surface first and copied in one go, which avoids
        // flicker; the inner block ends the canvas before the copy.
        cGdiCanvas canvas(view);
        const STAGEVIEW area{view.m_nWidth, view.m_nHeight, m_nScrollX, m_nScrollY};
        DrawStageView(canvas, STAGEVIEWDRAW{&g_EdStage, &g_StageEditState, area, IsAllLayersKey()});
    }
    BitBlt(m_DrawCtrl.m_gsWindow.m_hDC, 0, 0, view.m_nWidth, view.m_nHeight, view.m_hDC, 0, 0, SRCCOPY);
    SetSimpleStatusText(*this, StageStatusText(g_StageEditState));
}

// The base procedure always runs first. Messages that break out of the switch redraw the view and
// return 1, those the window does not handle return the base's result, and a few return at once
// because the window is closing, hiding or leaves the message to the system.
LRESULT cStageEditor::OnMessage(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    const LRESULT nBase = DlgProc(hWnd, nMsg, wParam, lParam);
    switch (nMsg) {
    case WM_DESTROY: {
        RECT rcWindow, rcClient;
        // The position is that of the window with its frame, but the size is that of the client
        // area, which is what the constructor passes on as the view size.
        if (GetWindowRect(hWnd, &rcWindow) && ::GetClientRect(hWnd, &rcClient))
            g_EditConfig.m_Place[PLACE_STAGE_EDITOR].SetPlacement(rcWindow.left, rcWindow.top, rcClient.right,
                                                                   rcClient.bottom);
        SaveProjectFile(g_EdPrjOption, PRJ_OPTION_PATH);
        if (s_pStageEditor == this) s_pStageEditor = nullptr;
        return 1;
    }
    case WM_SIZE:
        Relayout();
        break;
    case WM_CLOSE:
        // If the question is not confirmed, nothing is closed, and the 1 keeps the system from
        // closing the window by itself. Otherwise this window closes before the main frame is
        // destroyed.
        if (ConfirmSave(hWnd)) {
            Close(0);
            if (g_MainFrame.m_hWnd) DestroyWindow(g_MainFrame.m_hWnd);
        }
        return 1;
    case WM_KEYDOWN:
        OnKeyDown(wParam);
        break;
    case WM_SYSCOMMAND:
        // Windows uses the low four bits of wParam itself, so they are masked off before the
        // comparison.
        if ((wParam & 0xFFF0) == SC_MINIMIZE) {
            MinimizeAll();
            return 1;
        }
        // Moving, sizing and the other system commands are left to the default handling.
        return 0;
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_RBUTTONDBLCLK:
        // Without a stage the mouse starts no drag and takes no capture.
        if (!StageOpen()) return nBase;
        OnMouse(nMsg, wParam, lParam);
        break;
    case WM_MOUSEWHEEL:
        // The delta is signed; without the cast a turn toward the user would be read as a large
        // positive number.
        OnWheel(static_cast<short>(HIWORD(wParam)));
        break;
    case WM_HSCROLL:
        // The bar already has its new position when this runs; the view only copies it before the
        // redraw below.
        if (m_lpHScroll) m_nScrollX = m_lpHScroll->GetPos();
        break;
    case WM_VSCROLL:
        if (m_lpVScroll) m_nScrollY = m_lpVScroll->GetPos();
        break;
    case WM_COMMAND:
        // Handled by OnCommand; the view shows what the command did (undo, redo, a clear, a layer).
        break;
    default:
        return nBase;
    }
    // Only messages for this window itself repaint the view.
    if (hWnd == m_hWnd) Redraw();
    return 1;
}
