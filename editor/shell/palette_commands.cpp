// The palette windows' entry commands: the entry operations over the open stage, the count
// change through the value input, and the finishing steps reaching the windows.
#include "base/ui/wnd_list.h"
#include "editor/entries/chara_data_wnd.h"
#include "editor/entries/data_move_dlg.h"
#include "editor/entries/item_data_wnd.h"
#include "editor/shell/block_data_wnd.h"
#include "editor/entries/entry_rules.h"
#include "editor/shell/editor_globals.h"
#include "editor/shell/input_value_dlg.h"
#include "editor/shell/palette_commands.h"
#include "editor/shell/palette_ids.h"
#include "editor/shell/palette_ops.h"
#include "editor/shell/palette_wnd.h"
#include "editor/shell/stage_editor.h"
#include "model/editor/stage_edit_state.h"
#include "model/stage/stage.h"

namespace {

class cPaletteWndHost : public cPaletteOpsHost {
public:
    void RelayoutPalette(int32_t nSource, int32_t nKind) override
    {
        if (nSource < 0 || nSource > 1 || nKind < 0 || nKind > 2) return;
        if (cPaletteWnd* lpWnd = cPaletteWnd::s_apInstance[nSource][nKind]) {
            lpWnd->Relayout();
            lpWnd->Redraw();
        }
    }
    void RedrawStage() override
    {
        if (s_pStageEditor) s_pStageEditor->Redraw();
    }
    void OpenEntryDataWindow(int32_t nSource, int32_t nKind, int32_t nIndex) override
    {
        const int32_t nMode = nSource == PALETTE_SOURCE_COMMON ? CHARA_EDIT_COMMON : CHARA_EDIT_STAGE;
        if (nKind == PALETTE_BLOCK) OpenBlockDataWnd(s_pStageEditor, &g_WndList, nMode, nIndex);
        if (nKind == PALETTE_CHARA) OpenCharaDataWnd(s_pStageEditor, &g_WndList, nMode, nIndex);
        if (nKind == PALETTE_ITEM) OpenItemDataWnd(s_pStageEditor, &g_WndList, nMode, nIndex);
    }
};

void RunEntryCommand(cPaletteWnd& wnd, int32_t nCommand, int32_t nIndex)
{
    cPaletteOps ops(g_StageEditState, g_EdStage, wnd.m_nSource, wnd.m_nKind);
    cPaletteWndHost host;
    switch (nCommand) {
    case IDM_PALETTE_COUNT: {
        int32_t nValue = ops.CountValue();
        RECT rc = {};
        GetWindowRect(wnd.m_hWnd, &rc);
        const std::vector<HWND> vDisabled = g_WndList.DisableEnabled();
        const int nAnswer = InputValue(&wnd, &g_WndList, &nValue, 1, 999, "データ数", rc.left, rc.top);
        g_WndList.EnableAgain(vDisabled);
        if (nAnswer == 1) ops.ChangeCount(nValue, host);
        break;
    }
    case IDM_PALETTE_MOVE: {
        // The dialog changes the list on "OK"; what follows from the change comes after it.
        RECT rc = {};
        GetWindowRect(wnd.m_hWnd, &rc);
        if (RunDataMoveDlg(&wnd, &g_WndList, wnd.m_nSource, wnd.m_nKind, rc.left, rc.top) == 1)
            ops.FinishDataMove(host);
        break;
    }
    case IDM_PALETTE_EDIT:
        // The popup's entry or the one right-clicked: made the selection, then the edit command
        // with its steps, which open the entry's data window.
        if (ops.PrepareEntryEdit(nIndex)) ops.RunCommand(IDM_PALETTE_EDIT, host);
        break;
    default:
        ops.RunCommand(nCommand, host);
        break;
    }
    RedrawPaletteWnds(wnd.m_nKind);
}

}  // namespace

void BindPaletteCommands() { cPaletteWnd::s_pfnEntryCommand = RunEntryCommand; }
