// The three summons: the shared launch controls, the palette and its entry list, and each kind's
// own controls (ブロック召喚 the summon type and failure checks, キャラ召喚 lifetime, faction,
// facing and score, アイテム召喚 lifetime).
#include "editor/commands/cmd_picker.h"
#include "editor/commands/cmd_shot_dlg.h"
#include "model/editor/stage_edit_state.h"
#include "model/flow/command_kinds.h"
#include "model/palette/inherit.h"

namespace {

// Anything that is not a block or character summon counts as an item, matching the default case of
// the constructor's own switch.
int32_t PaletteKindOf(int32_t nKind)
{
    switch (nKind) {
    case CMD_SUMMON_BLOCK: return PALETTE_BLOCK;
    case CMD_SUMMON_CHARA: return PALETTE_CHARA;
    default: return PALETTE_ITEM;
    }
}

}  // namespace

// The order matters: a new command gets its defaults first, TakeRecord then settles which record
// is edited, and after that the controls are bound to fields of that record. Without a command or
// record nothing is bound.
cCmdSummonDlg::cCmdSummonDlg(int32_t nKind, uint16_t nResourceId, cWnd* lpOwner, const EDITDLGDATA* lpData,
                             cWndList* lpWndList, HWND hOwnerCtrl)
    : cCmdShotBaseDlg(nResourceId, lpOwner, lpData, lpWndList, hOwnerCtrl), m_nKind(nKind)
{
    cEdCommand* lpCmd = Command();
    if (!lpCmd) return;
    if (IsNew()) SetNewSummonDefaults(*lpCmd, nKind);
    if (!TakeRecord()) return;
    cEdShot& shot = *Shot();
    BindLaunch();
    BindPalette(IDC_SUMMON_PALETTE, IDC_SUMMON_ENTRY, &shot.m_nSummonPalette, &shot.m_nSummonEntry,
                SummonPaletteRows(g_StageEditState.m_nOpenFrom), PaletteKindOf(nKind), false);
    switch (nKind) {
    case CMD_SUMMON_BLOCK:
        BindCombo(IDC_SUMMON_MODE, &shot.m_nSummonBlockMode, SummonBlockModeNames);
        BindCheck(IDC_SUMMON_FAIL_ON_PLAYER, &shot.m_bFailOnPlayer);
        BindCheck(IDC_SUMMON_FAIL_ON_ENEMY, &shot.m_bFailOnEnemy);
        break;
    case CMD_SUMMON_CHARA:
        // The summons keep their lifetime in the record's range fields, m_bRange as the switch and
        // m_nRange as the length from 1 to 9999.
        BindCheck(IDC_SUMMON_LIFETIME_ON, &shot.m_bRange);
        Bind16(IDC_SUMMON_LIFETIME, &shot.m_nRange, 1, 9999, IDC_SUMMON_LIFETIME_SPIN);
        BindCombo(IDC_SUMMON_FACTION_SOURCE, &shot.m_nFactionSource, FactionSourceNames);
        Bind8(IDC_SHOT_FACTION, &shot.m_nFaction, 0, 8, IDC_SHOT_FACTION_SPIN);
        BindCheck(IDC_SUMMON_REVERSE_FACING, &shot.m_bReverseFacing);
        BindCheck(IDC_SUMMON_ZERO_SCORE, &shot.m_bZeroScore);
        break;
    default:
        BindCheck(IDC_SUMMON_LIFETIME_ON, &shot.m_bRange);
        Bind16(IDC_SUMMON_LIFETIME, &shot.m_nRange, 1, 9999, IDC_SUMMON_LIFETIME_SPIN);
        break;
    }
}

// Reads just the controls this kind has bound; the other members of v keep their initial values.
// RefillEntries runs here too, because the palette may be what changed.
void cCmdSummonDlg::UpdateKindControls()
{
    SUMMONCTRLVALUES v;
    if (m_nKind == CMD_SUMMON_BLOCK) v.nBlockMode = ComboValue(IDC_SUMMON_MODE);
    if (m_nKind == CMD_SUMMON_CHARA) v.nFactionSource = ComboValue(IDC_SUMMON_FACTION_SOURCE);
    if (m_nKind != CMD_SUMMON_BLOCK) v.bLifetime = IsChecked(IDC_SUMMON_LIFETIME_ON);
    MOVECTRLSTATES s;
    SummonEnableRules(m_nKind, v, s);
    ApplyStates(s);
    RefillEntries();
}

// Brings the pattern parameters in line with the stored pattern once the combo box shows it;
// UpdateKindControls leaves them alone.
void cCmdSummonDlg::OnControlsFilled()
{
    UpdatePatternParams();
}

// ---- the three classes ----

#define SUMMON_CLASS(CLASS, KIND, DLGID)                                                                        \
    CLASS::CLASS(cWnd* lpOwner, const EDITDLGDATA* lpData, cWndList* lpWndList, HWND hOwnerCtrl)                \
        : cDlgOf(KIND, DLGID, lpOwner, lpData, lpWndList, hOwnerCtrl)                                           \
    {                                                                                                           \
    }

// KIND travels through cDlgOf to cCmdSummonDlg as m_nKind and picks the bindings and rules, so it
// must belong to the same summon as the resource id beside it.
SUMMON_CLASS(cCmdSummonBlockDlg, CMD_SUMMON_BLOCK, IDD_CMD_SUMMON_BLOCK)
SUMMON_CLASS(cCmdSummonCharaDlg, CMD_SUMMON_CHARA, IDD_CMD_SUMMON_CHARA)
SUMMON_CLASS(cCmdSummonItemDlg, CMD_SUMMON_ITEM, IDD_CMD_SUMMON_ITEM)

#undef SUMMON_CLASS

// ---- registration ----

namespace {

// The id argument is ignored because the class supplies its own.
template <class DLG>
cCmdDlg* MakeShotDlg(uint16_t, cWnd* lpOwner, const EDITDLGDATA* lpData, cWndList* lpWndList, HWND hOwnerCtrl)
{
    return new DLG(lpOwner, lpData, lpWndList, hOwnerCtrl);
}

}  // namespace

// The id in each line must be the one the class builds itself with, as the factory drops the id it
// is given.
void RegisterShotCmdDlgs()
{
    RegisterCmdDlgClass(IDD_CMD_SHOT, MakeShotDlg<cCmdShotDlg>);
    RegisterCmdDlgClass(IDD_CMD_SUMMON_BLOCK, MakeShotDlg<cCmdSummonBlockDlg>);
    RegisterCmdDlgClass(IDD_CMD_SUMMON_CHARA, MakeShotDlg<cCmdSummonCharaDlg>);
    RegisterCmdDlgClass(IDD_CMD_SUMMON_ITEM, MakeShotDlg<cCmdSummonItemDlg>);
}
