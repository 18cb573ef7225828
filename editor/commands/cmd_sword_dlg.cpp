/*
 * Edits a sword command through its shot record, with the sword type, faction, power, effect and
 * obtained item bound to that record. A command without a record is edited in one owned by the
 * dialog, which is attached after OK has read the controls. Choosing a sword type sets the
 * command's time, and choosing a palette rebuilds the item list. The palette and item stored at
 * opening are kept aside, so that choices the lists cannot show can survive.
 */
#include "editor/commands/cmd_sword_dlg.h"

#include "editor/commands/cmd_picker.h"
#include "editor/commands/shot_rules.h"
#include "editor/entries/entry_edit.h"
#include "editor/entries/look_rules.h"
#include "model/database/database.h"
#include "model/editor/stage_edit_state.h"
#include "model/stage/stage.h"

cCmdSwordDlg::cCmdSwordDlg(cWnd* lpOwner, const EDITDLGDATA* lpData, cWndList* lpWndList, HWND hOwnerCtrl)
    : cDlgOf(IDD_CMD_SWORD, lpOwner, 1, lpData, lpWndList, hOwnerCtrl, 1)
{
    cEdCommand* lpCmd = Command();
    if (!lpCmd) return;
    if (IsNew()) SetNewSwordDefaults(*lpCmd);
    if (!lpCmd->m_spShot) m_spOwnShot.reset(new cEdShot());
    m_lpShot = m_spOwnShot ? m_spOwnShot.get() : lpCmd->m_spShot.get();
    cEdShot& s = *m_lpShot;

    BindTime();
    BindParallel();
    BindAnime();
    BindSound();
    BindSoundOnScreen();
    AddCtrlGroup(m_vEditVal8).Set(IDC_SWORD_FACTION, &s.m_nFaction, int8_t(0), int8_t(7), IDC_SWORD_FACTION_SPIN,
                                  int8_t(1));
    AddCtrlGroup(m_vCheck8).Set(IDC_SWORD_USER_FACTION, &s.m_bUserFaction);
    MakeSwordTypeNames(m_vSwordTypeNames, g_EdDatabase);
    AddCtrlGroup(m_vCombo8).Set(IDC_SWORD_TYPE, &s.m_nMoveType, &m_vSwordTypeNames, 0);
    AddCtrlGroup(m_vCombo8).Set(IDC_SWORD_SCALE, &s.m_nScale, ItemGiantNames, 1);
    AddCtrlGroup(m_vEditVal32).Set(IDC_SWORD_POWER, &s.m_nPower, -999999, 999999, IDC_SWORD_POWER_SPIN, 1);
    AddCtrlGroup(m_vEditVal8).Set(IDC_SWORD_IMPACT, &s.m_nImpact, int8_t(-20), int8_t(20), IDC_SWORD_IMPACT_SPIN,
                                  int8_t(1));
    MakeEffectNames(m_vEffectNames, g_EdDatabase);
    AddCtrlGroup(m_vCombo16).Set(IDC_SWORD_EFFECT, &s.m_nEffect, &m_vEffectNames, 0);
    // The palette rows of the shot's obtained item by the data window's open-from mode (no stage
    // palette from the common palette window); the entry list follows the stored palette even
    // where it has no row.
    AddCtrlGroup(m_vCombo8).Set(IDC_SWORD_DROP_PALETTE, &s.m_nDropPalette, DropPaletteRows(g_StageEditState.m_nOpenFrom),
                                0);
    m_StoredDrop = {s.m_nDropPalette, s.m_nDropItem};
    m_nListedPalette = s.m_nDropPalette;
    // Without names for the palette the list must be empty, which RefillDropItems takes as the
    // sign to restore the stored item.
    if (!MakeParentNames<cEdItem>(m_vItemNames, m_nListedPalette, g_EdStage)) m_vItemNames.clear();
    AddCtrlGroup(m_vCombo16).Set(IDC_SWORD_DROP_ITEM, &s.m_nDropItem, &m_vItemNames, 1);
    AddCtrlGroup(m_vCheck8).Set(IDC_SWORD_TRANSPARENT, &s.m_bTransparent);
    AddCtrlGroup(m_vEditVal8).Set(IDC_SWORD_Z, &s.m_nZ, int8_t(0), int8_t(7), IDC_SWORD_Z_SPIN, int8_t(1));
}

int32_t cCmdSwordDlg::ComboValue8(uint16_t nId)
{
    const auto* lpGroup = FindCtrlOrNull(m_vCombo8, nId);
    return lpGroup ? lpGroup->m_Ctrl.GetCurData() : -1;
}

// Overwrites the time control from the database and the selected type; it runs on opening too, so
// a stored time that differs is replaced there.
void cCmdSwordDlg::SyncSwordTime()
{
    if (auto* lpTime = FindCtrlOrNull(m_vEditVal16, IDC_CMD_TIME))
        lpTime->m_Ctrl.SetVal(SwordCommandTime(g_EdDatabase, ComboValue8(IDC_SWORD_TYPE)));
}

void cCmdSwordDlg::RefillDropItems(int32_t nPalette)
{
    auto* lpGroup = FindCtrlOrNull(m_vCombo16, IDC_SWORD_DROP_ITEM);
    // Returning on the palette already listed keeps the selection from being disturbed by a
    // needless refill.
    if (!lpGroup || nPalette == m_nListedPalette) return;
    cCtrlCombo<int16_t>& item = lpGroup->m_Ctrl;
    // Out of an empty list ("なし") the stored entry comes back; otherwise the entry shown stays.
    const bool bShown = !m_vItemNames.empty() && SendMessageA(item.m_hWnd, CB_GETCURSEL, 0, 0) >= 0;
    // With item 3 stored and 5 selected, moving to another palette keeps 5; if the list was empty
    // or had no selection, 3 is used.
    const int16_t nKeep = bShown ? item.GetCurData() : static_cast<int16_t>(m_StoredDrop.nItem);
    if (!MakeParentNames<cEdItem>(m_vItemNames, nPalette, g_EdStage)) m_vItemNames.clear();
    item.SetStrings(m_vItemNames);
    item.SetCurData(nKeep);
    m_nListedPalette = nPalette;
}

void cCmdSwordDlg::UpdateKindControls()
{
    const bool bUser = IsDlgButtonChecked(m_hWnd, IDC_SWORD_USER_FACTION) == BST_CHECKED;
    // DropListPalette gets the stored palette as well, for when no row is selected (-1), and its
    // one result drives both the list and the item's enable state.
    const int32_t nPalette = DropListPalette(ComboValue8(IDC_SWORD_DROP_PALETTE), m_StoredDrop.nPalette);
    RefillDropItems(nPalette);
    const SWORDCTRLSTATES s = SwordCtrlStates(bUser, nPalette);
    EnableCtrl(m_vEditVal8, IDC_SWORD_FACTION, s.bFaction ? 1 : 0);
    EnableCtrl(m_vCombo16, IDC_SWORD_DROP_ITEM, s.bDropItem ? 1 : 0);
}

void cCmdSwordDlg::OnControlsFilled() { SyncSwordTime(); }

// At this point the record holds what the combo boxes read back. DropChoiceOnOk weighs that
// against the stored pair before the dialog's own record joins the command.
void cCmdSwordDlg::AfterOkRead()
{
    cEdCommand* lpCmd = Command();
    if (!lpCmd || !m_lpShot) return;
    const DROPCHOICE drop = DropChoiceOnOk({m_lpShot->m_nDropPalette, m_lpShot->m_nDropItem}, m_StoredDrop);
    m_lpShot->m_nDropPalette = static_cast<int8_t>(drop.nPalette);
    m_lpShot->m_nDropItem = static_cast<int16_t>(drop.nItem);
    if (m_spOwnShot) lpCmd->m_spShot = m_spOwnShot;
}

void cCmdSwordDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const uint16_t nId = LOWORD(wParam);
    cCmdDlg::OnCommand(wParam, lParam);
    // Any notification of the type combo box syncs the time, but not before the dialog is set up
    // or after its window is gone.
    if (nId == IDC_SWORD_TYPE && m_bInitialized && m_hWnd) SyncSwordTime();
}

namespace {

cCmdDlg* MakeSwordDlg(uint16_t, cWnd* lpOwner, const EDITDLGDATA* lpData, cWndList* lpWndList, HWND hOwnerCtrl)
{
    return new cCmdSwordDlg(lpOwner, lpData, lpWndList, hOwnerCtrl);
}

}  // namespace

void RegisterSwordCmdDlg() { RegisterCmdDlgClass(IDD_CMD_SWORD, MakeSwordDlg); }
