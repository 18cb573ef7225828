/*
 * Edits a cEdShot record, with a base class for what the shot and the summons share and a derived
 * dialog for the shot itself. Construction takes the command's record or makes a temporary one,
 * then binds controls to its fields. Once the controls are filled, and again when the pattern or
 * movement type changes, the rules decide the labels, ranges and values of three parameter boxes.
 * The palette and its entry list are edited in copies, since a changed palette can leave the entry
 * without a row. CheckBeforeOk attaches the record to the command and writes that pair back.
 */
#include "editor/commands/cmd_shot_dlg.h"

#include "base/name_list.h"
#include "editor/entries/graphic_chooser_dlg.h"
#include "editor/entries/look_rules.h"
#include "editor/shell/chip_surfaces.h"
#include "model/database/database.h"
#include "model/editor/stage_edit_state.h"
#include "model/flow/move.h"
#include "model/flow/param_layout.h"
#include "model/palette/inherit.h"
#include "model/palette/palette.h"
#include "model/stage/stage.h"

// ---- shared by the shot and the summons ----

cCmdShotBaseDlg* cCmdShotBaseDlg::s_lpOpen = nullptr;

cCmdShotBaseDlg::cCmdShotBaseDlg(uint16_t nResourceId, cWnd* lpOwner, const EDITDLGDATA* lpData,
                                 cWndList* lpWndList, HWND hOwnerCtrl)
    : cCmdDlg(nResourceId, lpOwner, 1, lpData, lpWndList, hOwnerCtrl, 1)
{
    // The dialog constructed last becomes the open one.
    s_lpOpen = this;
}

// Must succeed before BindLaunch, which dereferences the record. An existing record is shared with
// the command, not copied, so the bound fields are the command's own. A record made here stays
// with the dialog until CheckBeforeOk attaches it, so cancelling leaves the command without one.
bool cCmdShotBaseDlg::TakeRecord()
{
    cEdCommand* lpCmd = Command();
    if (!lpCmd) return false;
    // A command stored without its record is edited in one of the dialog's own until OK.
    m_spShot = lpCmd->m_spShot;
    if (!m_spShot) m_spShot.reset(new cEdShot);
    return true;
}

cCmdShotBaseDlg::~cCmdShotBaseDlg()
{
    // Another dialog may have registered itself since; clearing the pointer without this test
    // would lose that one.
    if (s_lpOpen == this) s_lpOpen = nullptr;
}

void cCmdShotBaseDlg::Bind8(uint16_t nId, int8_t* lpVar, int8_t nMin, int8_t nMax, uint16_t nSpinId)
{
    AddCtrlGroup(m_vEditVal8).Set(nId, lpVar, nMin, nMax, nSpinId, int8_t(1));
}

void cCmdShotBaseDlg::Bind16(uint16_t nId, int16_t* lpVar, int16_t nMin, int16_t nMax, uint16_t nSpinId)
{
    AddCtrlGroup(m_vEditVal16).Set(nId, lpVar, nMin, nMax, nSpinId, int16_t(1));
}

void cCmdShotBaseDlg::BindCheck(uint16_t nId, int8_t* lpVar)
{
    AddCtrlGroup(m_vCheck8).Set(nId, lpVar);
}

void cCmdShotBaseDlg::BindCombo(uint16_t nId, int8_t* lpVar, const char* const* lpTable, int32_t nOffset)
{
    AddCtrlGroup(m_vCombo8).Set(nId, lpVar, lpTable, nOffset);
}

// Binds the launch settings that the shot and the summons have in common. The controls receive
// addresses inside the record, so m_spShot must keep the same record for as long as they are in
// use.
void cCmdShotBaseDlg::BindLaunch()
{
    cEdShot& shot = *m_spShot;
    BindTime();
    BindTimePerClone();
    BindParallel();
    Bind8(IDC_SHOT_COUNT, &shot.m_nCount, 1, 127, IDC_SHOT_COUNT_SPIN);
    BindCombo(IDC_SHOT_PATTERN, &shot.m_nPattern, ShotPatternNames);
    for (int32_t i = 0; i < 3; i++) {
        // These are the widest bounds for any pattern. ApplyParamDecision sets the range of the
        // chosen pattern later, and the labels are bound here so that it can change their text.
        Bind16(ShotPatternParamIds[i], &shot.m_nPatternParam[i], SHOT_PARAM_BOUND_MIN, SHOT_PARAM_BOUND_MAX,
               ShotPatternSpinIds[i]);
        SetCtrlId(AddCtrlGroup(m_vStatic), ShotPatternLabelIds[i]);
    }
    BindCombo(IDC_SHOT_DIR, &shot.m_nDir, DirectionNames);
    Bind16(IDC_SHOT_SHIFT_X, &shot.m_nShiftX, -640, 640, IDC_SHOT_SHIFT_X_SPIN);
    BindCheck(IDC_SHOT_MIRROR_X, &shot.m_bMirrorX);
    Bind16(IDC_SHOT_SHIFT_Y, &shot.m_nShiftY, -640, 640, IDC_SHOT_SHIFT_Y_SPIN);
    BindCheck(IDC_SHOT_MIRROR_Y, &shot.m_bMirrorY);
    BindAnime();
    BindSound();
    BindSoundOnScreen();
}

// Both pointers must stay valid until OK, when CheckBeforeOk writes through them. The current
// values are copied at once, so the record must already hold its defaults when this is called.
void cCmdShotBaseDlg::BindPalette(uint16_t nPaletteId, uint16_t nEntryId, int8_t* lpPalette, int16_t* lpEntry,
                                  const char* const* lpRows, int32_t nWhich, bool bDrop)
{
    m_nPaletteId = nPaletteId;
    m_nEntryId = nEntryId;
    m_lpPalette = lpPalette;
    m_lpEntry = lpEntry;
    m_nPaletteRead = *lpPalette;
    m_nEntryRead = *lpEntry;
    m_nEntryKept = *lpEntry;
    m_nWhich = nWhich;
    m_bDrop = bDrop;
    // A drop palette's number is converted to its source before the entry rows are looked up;
    // RefillEntries has to convert it the same way or the list would change meaning after the
    // first refill.
    const int32_t nSource = bDrop ? DropPaletteSource(*lpPalette) : *lpPalette;
    PaletteEntryRows(m_vEntryRows, nWhich, nSource, g_EdCommonPalette, g_EdStage);
    // The combos are bound to the copies, not to the record. If the entry combo shows no row,
    // reading it cannot overwrite the stored entry.
    BindCombo(nPaletteId, &m_nPaletteRead, lpRows);
    AddCtrlGroup(m_vCombo16).Set(nEntryId, &m_nEntryRead, &m_vEntryRows, 1);
}

// Reads the text now in the box, which may differ from the record. An id found in neither group
// gives 0, which callers cannot tell from a typed 0.
int32_t cCmdShotBaseDlg::EditValue(uint16_t nId)
{
    if (auto* lpGroup = FindCtrlOrNull(m_vEditVal16, nId)) return lpGroup->m_Ctrl.TextToVal();
    if (auto* lpGroup = FindCtrlOrNull(m_vEditVal8, nId)) return lpGroup->m_Ctrl.TextToVal();
    return 0;
}

int32_t cCmdShotBaseDlg::ComboValue(uint16_t nId)
{
    auto* lpGroup = FindCtrl(m_vCombo8, nId);
    if (!lpGroup || !lpGroup->m_Ctrl.m_hWnd) return -1;
    // CB_GETCURSEL is negative when no row is selected. Testing it first keeps GetCurData from
    // being asked for the data of a missing row.
    if (SendMessageA(lpGroup->m_Ctrl.m_hWnd, CB_GETCURSEL, 0, 0) < 0) return -1;
    return lpGroup->m_Ctrl.GetCurData();
}

bool cCmdShotBaseDlg::IsChecked(uint16_t nId)
{
    auto* lpGroup = FindCtrl(m_vCheck8, nId);
    return lpGroup && lpGroup->m_Ctrl.GetCheck() != 0;
}

// The shown palette wins, and the record's value stands in when no row is selected. With 2 in the
// record, an empty selection gives 2 and a selected 0 gives 0; -1 means that no palette was bound.
int32_t cCmdShotBaseDlg::PaletteInForce()
{
    if (!m_lpPalette) return -1;
    const int32_t nRow = ComboValue(m_nPaletteId);
    return nRow >= 0 ? nRow : *m_lpPalette;
}

void cCmdShotBaseDlg::RefillEntries()
{
    if (!m_lpEntry) return;
    auto* lpGroup = FindCtrl(m_vCombo16, m_nEntryId);
    if (!lpGroup || !lpGroup->m_Ctrl.m_hWnd) return;
    cCtrlCombo<int16_t>& combo = lpGroup->m_Ctrl;
    // The selection is saved before the rows are replaced, and just when there is one. If entry 12
    // is chosen and two palettes without it follow, the second refill finds no row and leaves 12
    // in place, so a later palette that has it shows it again.
    if (SendMessageA(combo.m_hWnd, CB_GETCURSEL, 0, 0) >= 0) m_nEntryKept = combo.GetCurData();
    const int32_t nPalette = PaletteInForce();
    PaletteEntryRows(m_vEntryRows, m_nWhich, m_bDrop ? DropPaletteSource(nPalette) : nPalette, g_EdCommonPalette,
                     g_EdStage);
    combo.SetStrings(m_vEntryRows);
    // The number stays selected where the new list has it; beyond it no row is shown and the
    // number is kept for a list that has it again.
    combo.SetCurData(m_nEntryKept);
}

void cCmdShotBaseDlg::ApplyStates(const MOVECTRLSTATES& s)
{
    for (const auto& e : s.mEnabled) {
        const uint16_t nId = e.first;
        // The chain stops at the first group that takes the id, so the order of the groups matters
        // only if an id were bound in two of them.
        if (EnableCtrlIn(m_vEditVal8, nId, e.second) || EnableCtrlIn(m_vEditVal16, nId, e.second) ||
            EnableCtrlIn(m_vEditVal32, nId, e.second) || EnableCtrlIn(m_vCheck8, nId, e.second) ||
            EnableCtrlIn(m_vCombo8, nId, e.second) || EnableCtrlIn(m_vCombo16, nId, e.second))
            continue;
        // A rule names a control the kind never bound: reported as every unbound id is.
        EnableCtrl(m_vStatic, nId, e.second);
    }
}

void cCmdShotBaseDlg::ApplyParamDecision(const SHOTPARAMDECISION& d, const uint16_t (&editIds)[3],
                                         const uint16_t (&labelIds)[3])
{
    // An invalid decision leaves labels, ranges and values as they are.
    if (!d.bValid) return;
    for (int32_t i = 0; i < 3; i++) {
        const SHOTPARAMSHOWN& p = d.params[i];
        if (auto* lpLabel = FindCtrl(m_vStatic, labelIds[i])) lpLabel->m_Ctrl.SetText(p.strLabel.c_str());
        auto* lpEdit = FindCtrl(m_vEditVal16, editIds[i]);
        if (!lpEdit) continue;
        // The range is set before the value because the new value belongs to the new range and may
        // lie outside the old one.
        lpEdit->m_Ctrl.SetRange(static_cast<int16_t>(p.nMin), static_cast<int16_t>(p.nMax));
        lpEdit->m_Ctrl.SetVal(static_cast<int16_t>(p.nValue));
        lpEdit->m_Ctrl.Enable(p.bEnabled ? 1 : 0);
    }
}

// Passes the previous pattern, the new one and the three numbers on screen to the rules, then
// shows their decision. The numbers must be read before ApplyParamDecision replaces them. The
// decision also says which pattern to remember for the next change.
void cCmdShotBaseDlg::UpdatePatternParams()
{
    const int32_t nPattern = ComboValue(IDC_SHOT_PATTERN);
    ApplyPatternChecks(nPattern);
    int32_t nShown[3];
    for (int32_t i = 0; i < 3; i++) nShown[i] = EditValue(ShotPatternParamIds[i]);
    const SHOTPARAMDECISION d = DecidePatternParams(m_nLastPattern, nPattern, nShown);
    ApplyParamDecision(d, ShotPatternParamIds, ShotPatternLabelIds);
    m_nLastPattern = d.nRemembered;
}

void cCmdShotBaseDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    cCmdDlg::OnCommand(wParam, lParam);
    // The base call comes first and may end the dialog, so the window is tested again afterwards.
    // The other test drops notifications sent while the controls are still being set up.
    if (!m_bInitialized || !m_hWnd) return;
    // Windows sends CBN_SELCHANGE for the author's choice, not for a selection set by the program,
    // so the first decision has to come from OnControlsFilled.
    if (LOWORD(wParam) == IDC_SHOT_PATTERN && HIWORD(wParam) == CBN_SELCHANGE) UpdatePatternParams();
}

bool cCmdShotBaseDlg::CheckBeforeOk()
{
    cEdCommand* lpCmd = Command();
    if (!lpCmd || !m_spShot) return false;
    // This is where a record made by TakeRecord reaches the command; for an existing record it
    // assigns the same pointer again.
    lpCmd->m_spShot = m_spShot;
    // The palette pair is bound to copies, so it is written back by hand. When the entry combo
    // shows no row, the number kept by RefillEntries is stored: an entry 12 missing from the
    // present list is still saved as 12.
    if (m_lpPalette && m_lpEntry) {
        *m_lpPalette = static_cast<int8_t>(PaletteInForce());
        if (auto* lpGroup = FindCtrl(m_vCombo16, m_nEntryId))
            if (lpGroup->m_Ctrl.m_hWnd && SendMessageA(lpGroup->m_Ctrl.m_hWnd, CB_GETCURSEL, 0, 0) >= 0)
                m_nEntryKept = lpGroup->m_Ctrl.GetCurData();
        *m_lpEntry = m_nEntryKept;
    }
    return true;
}

// ---- ショット ----

cCmdShotDlg::cCmdShotDlg(cWnd* lpOwner, const EDITDLGDATA* lpData, cWndList* lpWndList, HWND hOwnerCtrl)
    : cDlgOf(IDD_CMD_SHOT, lpOwner, lpData, lpWndList, hOwnerCtrl)
{
    cEdCommand* lpCmd = Command();
    if (!lpCmd) return;
    // Defaults go in before TakeRecord and the bindings, because BindPalette copies the drop
    // palette and item at that moment and would otherwise keep the values from before.
    if (IsNew()) SetNewShotDefaults(*lpCmd);
    if (!TakeRecord()) return;
    cEdShot& shot = *Shot();
    BindLaunch();
    Bind16(IDC_SHOT_GRAPHIC, &shot.m_nGraphic, 1, SHOT_GRAPHIC_MAX, IDC_SHOT_GRAPHIC_SPIN);
    SetCtrlId(AddCtrlGroup(m_vButton), IDC_SHOT_CHOOSE);
    AddCtrlGroup(m_vBitmap).Set(IDC_SHOT_PREVIEW, 16, 16);
    BindCheck(IDC_SHOT_TRANSPARENT, &shot.m_bTransparent);
    Bind8(IDC_SHOT_Z, &shot.m_nZ, 0, 7, IDC_SHOT_Z_SPIN);
    Bind8(IDC_SHOT_CLONES, &shot.m_nClones, 0, 20, IDC_SHOT_CLONES_SPIN);
    BindCheck(IDC_SHOT_AIM, &shot.m_bAimAtTarget);
    Bind16(IDC_SHOT_ANGLE, &shot.m_nAngleShift, -7200, 7200, IDC_SHOT_ANGLE_SPIN);
    Bind16(IDC_SHOT_ANGLE_PER_CLONE, &shot.m_nAngleShiftPerClone, -7200, 7200, IDC_SHOT_ANGLE_PER_CLONE_SPIN);
    BindCheck(IDC_SHOT_MIRROR_ROTATION, &shot.m_bMirrorRotation);
    Bind16(IDC_SHOT_SPREAD, &shot.m_nSpread, 0, 180, IDC_SHOT_SPREAD_SPIN);
    BindCheck(IDC_SHOT_SHIFT_BY_ANGLE, &shot.m_bShiftByAngle);
    Bind16(IDC_SHOT_SHIFT_X_PER_CLONE, &shot.m_nShiftXPerClone, -640, 640, IDC_SHOT_SHIFT_X_PER_CLONE_SPIN);
    Bind16(IDC_SHOT_SHIFT_Y_PER_CLONE, &shot.m_nShiftYPerClone, -640, 640, IDC_SHOT_SHIFT_Y_PER_CLONE_SPIN);
    Bind8(IDC_SHOT_FACTION, &shot.m_nFaction, 0, 7, IDC_SHOT_FACTION_SPIN);
    BindCheck(IDC_SHOT_USER_FACTION, &shot.m_bUserFaction);
    BindCombo(IDC_SHOT_SCALE, &shot.m_nScale, ItemGiantNames, 1);
    BindCombo(IDC_SHOT_MOVE_TYPE, &shot.m_nMoveType, ShotMoveNames);
    for (int32_t i = 0; i < 3; i++) {
        // As with the pattern parameters, the bounds are provisional until UpdateMoveTypeParams
        // applies those of the movement type.
        Bind16(ShotMoveParamIds[i], &shot.m_nMoveParam[i], SHOT_PARAM_BOUND_MIN, SHOT_PARAM_BOUND_MAX,
               ShotMoveSpinIds[i]);
        SetCtrlId(AddCtrlGroup(m_vStatic), ShotMoveLabelIds[i]);
    }
    BindCheck(IDC_SHOT_SCROLL_SYNC, &shot.m_bScrollSync);
    Bind16(IDC_SHOT_SPEED, &shot.m_nSpeed, -200, 200, IDC_SHOT_SPEED_SPIN);
    Bind16(IDC_SHOT_SPEED_PER_CLONE, &shot.m_nSpeedPerClone, -200, 200, IDC_SHOT_SPEED_PER_CLONE_SPIN);
    BindCheck(IDC_SHOT_ACCEL_ON, &shot.m_bAccel);
    Bind16(IDC_SHOT_ACCEL, &shot.m_nAccel, -200, 200, IDC_SHOT_ACCEL_SPIN);
    Bind16(IDC_SHOT_ACCEL_PER_CLONE, &shot.m_nAccelPerClone, -200, 200, IDC_SHOT_ACCEL_PER_CLONE_SPIN);
    BindCheck(IDC_SHOT_RANGE_ON, &shot.m_bRange);
    Bind16(IDC_SHOT_RANGE, &shot.m_nRange, 0, 64, IDC_SHOT_RANGE_SPIN);
    Bind16(IDC_SHOT_RANGE_PER_CLONE, &shot.m_nRangePerClone, -40, 40, IDC_SHOT_RANGE_PER_CLONE_SPIN);
    BindCheck(IDC_SHOT_NO_VANISH_AT_END, &shot.m_bNoVanishAtEnd);
    BindCheck(IDC_SHOT_LIFETIME_ON, &shot.m_bLifetime);
    Bind16(IDC_SHOT_LIFETIME, &shot.m_nLifetime, 1, 999, IDC_SHOT_LIFETIME_SPIN);
    Bind16(IDC_SHOT_LIFETIME_PER_CLONE, &shot.m_nLifetimePerClone, -99, 99, IDC_SHOT_LIFETIME_PER_CLONE_SPIN);
    BindCheck(IDC_SHOT_VANISH_ON_SHOT, &shot.m_bVanishOnShot);
    Bind8(IDC_SHOT_VANISH_VALUE, &shot.m_nVanishValue, 1, 9, IDC_SHOT_VANISH_VALUE_SPIN);
    BindCheck(IDC_SHOT_PASS_BLOCKS, &shot.m_bPassBlocks);
    BindCheck(IDC_SHOT_PASS_CHARAS, &shot.m_bPassCharas);
    // Power needs the 32-bit group, since 999999 is far beyond the 32767 an int16_t can hold.
    AddCtrlGroup(m_vEditVal32).Set(IDC_SHOT_POWER, &shot.m_nPower, -999999, 999999, IDC_SHOT_POWER_SPIN, 1);
    Bind8(IDC_SHOT_IMPACT, &shot.m_nImpact, -20, 20, IDC_SHOT_IMPACT_SPIN);
    // The list is filled before its address goes to the combo, and it is a member so that it lives
    // as long as the dialog.
    MakeNameList(m_vEffectNames, g_EdDatabase.m_vEffect, "なし", 0, 2, 0);
    AddCtrlGroup(m_vCombo16).Set(IDC_SHOT_EFFECT, &shot.m_nEffect, &m_vEffectNames, 0);
    // The palette rows depend on where the stage editor was opened from. The final true selects
    // the drop palette conversion, here and in later refills.
    BindPalette(IDC_SHOT_DROP_PALETTE, IDC_SHOT_DROP_ITEM, &shot.m_nDropPalette, &shot.m_nDropItem,
                DropPaletteRows(g_StageEditState.m_nOpenFrom), PALETTE_ITEM, true);
}

// Collects the check boxes as they stand on screen, so ticking one changes the dependent controls
// before anything is stored. The drop palette falls back to the record when no row is selected.
void cCmdShotDlg::UpdateKindControls()
{
    SHOTCTRLVALUES v;
    v.bUserFaction = IsChecked(IDC_SHOT_USER_FACTION);
    v.bAccel = IsChecked(IDC_SHOT_ACCEL_ON);
    v.bRange = IsChecked(IDC_SHOT_RANGE_ON);
    v.bLifetime = IsChecked(IDC_SHOT_LIFETIME_ON);
    v.bVanishOnShot = IsChecked(IDC_SHOT_VANISH_ON_SHOT);
    v.nDropPalette = PaletteInForce();
    MOVECTRLSTATES s;
    ShotEnableRules(v, s);
    ApplyStates(s);
    // Runs on every pass, even if the palette did not change; the author's entry survives because
    // RefillEntries saves and restores it.
    RefillEntries();
}

// Both updates read the number boxes and combos, so they have to wait until these show the
// record's values. Before that they would decide on empty controls.
void cCmdShotDlg::OnControlsFilled()
{
    UpdatePatternParams();
    UpdateMoveTypeParams();
}

void cCmdShotDlg::ApplyPatternChecks(int32_t nPattern)
{
    const SHOTAIMRULE rule = ShotPatternAimRule(nPattern);
    if (auto* lpAim = FindCtrl(m_vCheck8, IDC_SHOT_AIM)) {
        lpAim->m_Ctrl.Enable(rule.bAimEnabled ? 1 : 0);
        // A negative mark leaves the box as the author set it; otherwise the pattern dictates the
        // tick, even while the box is disabled.
        if (rule.nAimMark >= 0) lpAim->m_Ctrl.SetCheck(rule.nAimMark);
    }
    EnableCtrl(m_vCheck8, IDC_SHOT_SHIFT_BY_ANGLE, rule.bShiftByAngleEnabled ? 1 : 0);
}

// Works like UpdatePatternParams for the movement's three parameters. It remembers its own last
// type, so changing the pattern does not disturb the movement values, nor the other way round.
void cCmdShotDlg::UpdateMoveTypeParams()
{
    int32_t nShown[3];
    for (int32_t i = 0; i < 3; i++) nShown[i] = EditValue(ShotMoveParamIds[i]);
    const SHOTPARAMDECISION d = DecideMoveTypeParams(m_nLastMoveType, ComboValue(IDC_SHOT_MOVE_TYPE), nShown);
    ApplyParamDecision(d, ShotMoveParamIds, ShotMoveLabelIds);
    m_nLastMoveType = d.nRemembered;
}

void cCmdShotDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    cCmdShotBaseDlg::OnCommand(wParam, lParam);
    // The base handler may have closed the dialog, so its window must be checked again before the
    // controls are used.
    if (!m_bInitialized || !m_hWnd) return;
    const uint16_t nId = LOWORD(wParam);
    const uint16_t nCode = HIWORD(wParam);
    if (nId == IDC_SHOT_MOVE_TYPE && nCode == CBN_SELCHANGE) UpdateMoveTypeParams();
    if (nId == IDC_SHOT_CHOOSE && nCode == BN_CLICKED) {
        auto* lpEdit = FindCtrl(m_vEditVal16, IDC_SHOT_GRAPHIC);
        if (!lpEdit) return;
        // The chooser works on a local copy that starts from the number in the box. The box
        // changes only when the chooser returns nonzero, so leaving it otherwise keeps the old
        // number.
        int16_t nCell = lpEdit->m_Ctrl.TextToVal();
        if (RunGraphicChooser(&nCell, GRAPHIC_SHEET_SHOT, this, lpEdit->m_Ctrl.m_hWnd)) lpEdit->m_Ctrl.SetVal(nCell);
    }
}

void cCmdShotDlg::Redraw()
{
    if (!m_bInitialized || !m_hWnd) return;
    auto* lpPic = FindCtrlOrNull(m_vBitmap, IDC_SHOT_PREVIEW);
    auto* lpEdit = FindCtrlOrNull(m_vEditVal16, IDC_SHOT_GRAPHIC);
    if (!lpPic || !lpEdit) return;
    cCtrlBitmap& pic = lpPic->m_Ctrl;
    if (!pic.m_gsDraw.m_hDC || !pic.m_gsWindow.m_hDC) return;
    // Black goes down first, so the preview shows a plain black cell, not the previous shot, when
    // the sheet has no surface.
    pic.m_gsDraw.FillRGB(0, 0, 0);
    // The cell follows the number in the box, so the preview shows a typed graphic before OK
    // stores it.
    const SHOTCELL cell = ShotPreviewCell(lpEdit->m_Ctrl.TextToVal());
    const cGdiSurface& sheet = g_ChipSurface[CHIP_SHOT];
    if (sheet.m_hDC) pic.m_gsDraw.Blt(0, 0, 16, 16, sheet, cell.x, cell.y, 1);
    // The finished picture is copied to the window in one step, so the black fill is not seen on
    // its own.
    BitBlt(pic.m_gsWindow.m_hDC, 0, 0, pic.m_gsDraw.m_nWidth, pic.m_gsDraw.m_nHeight, pic.m_gsDraw.m_hDC, 0, 0,
           SRCCOPY);
}
