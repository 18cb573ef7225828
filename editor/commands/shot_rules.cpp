/*
 * Decides what the shot and summon dialogs show and enable, and fills in new commands of both
 * sorts. A chosen pattern or movement type is checked against its table and then goes to
 * DecideShotParams, whose result carries the choice that the caller has to pass back next time.
 * The palette helpers turn a drop choice into a source and a source into entry rows. Nothing is
 * remembered here between calls.
 */
#include "editor/commands/shot_rules.h"

#include "base/name_list.h"
#include "model/flow/command.h"
#include "model/flow/command_kinds.h"
#include "model/palette/inherit.h"
#include "model/palette/palette.h"
#include "model/stage/stage.h"

#include <algorithm>

// Index i means the same parameter in the edit, spin and label arrays and in a table row, so their
// orders must agree.
const uint16_t ShotPatternParamIds[3] = {1041, 1042, 1043};
const uint16_t ShotPatternSpinIds[3] = {IDC_SHOT_PATTERN_SPIN_1, IDC_SHOT_PATTERN_SPIN_2, IDC_SHOT_PATTERN_SPIN_3};
const uint16_t ShotPatternLabelIds[3] = {1151, 1152, 1153};
const uint16_t ShotMoveParamIds[3] = {IDC_SHOT_MOVE_PARAM_1, IDC_SHOT_MOVE_PARAM_2, IDC_SHOT_MOVE_PARAM_3};
const uint16_t ShotMoveSpinIds[3] = {IDC_SHOT_MOVE_SPIN_1, IDC_SHOT_MOVE_SPIN_2, IDC_SHOT_MOVE_SPIN_3};
const uint16_t ShotMoveLabelIds[3] = {1154, 1155, 1156};

namespace {

const char* const kDropCommonOnlyRows[3] = {"なし", "コモンパレット", ""};

}  // namespace

SHOTPARAMDECISION DecideShotParams(const SHOTPARAMLABEL (&rows)[3], int32_t nRemembered, int32_t nChoice,
                                   const int32_t (&nShown)[3])
{
    SHOTPARAMDECISION d{};
    d.bValid = true;
    d.nRemembered = nChoice;
    // Defaults apply only when the choice really changes. On the first set-up or with the same
    // choice the shown values stay, clamped: with range 1 to 10 and default 5, a shown 50 becomes
    // 10, but after a change 5.
    const bool bReset = nRemembered != SHOT_PARAM_NOT_SET_UP && nRemembered != nChoice;
    for (int32_t i = 0; i < 3; i++) {
        const SHOTPARAMLABEL& row = rows[i];
        SHOTPARAMSHOWN& p = d.params[i];
        // A null label reads as an empty one; either way the edit is disabled but still gets a
        // range and a value.
        p.strLabel = row.lpLabel ? row.lpLabel : "";
        p.bEnabled = !p.strLabel.empty();
        p.nMin = row.nMin;
        p.nMax = row.nMax;
        p.nValue = bReset ? row.nDefault : std::clamp<int32_t>(nShown[i], row.nMin, row.nMax);
    }
    return d;
}

namespace {

template <size_t N>
SHOTPARAMDECISION DecideFromTable(const SHOTPARAMLABEL (&table)[N][3], int32_t nRemembered, int32_t nChoice,
                                  const int32_t (&nShown)[3])
{
    if (nChoice < 0 || nChoice >= static_cast<int32_t>(N)) {
        SHOTPARAMDECISION d{};
        d.bValid = false;
        // Keeping the old choice means that 2, then no selection, then 2 again does not count as a
        // change and resets nothing.
        d.nRemembered = nRemembered;
        return d;
    }
    return DecideShotParams(table[nChoice], nRemembered, nChoice, nShown);
}

}  // namespace

SHOTPARAMDECISION DecidePatternParams(int32_t nRemembered, int32_t nPattern, const int32_t (&nShown)[3])
{
    return DecideFromTable(ShotPatternParams, nRemembered, nPattern, nShown);
}

SHOTPARAMDECISION DecideMoveTypeParams(int32_t nRemembered, int32_t nMoveType, const int32_t (&nShown)[3])
{
    return DecideFromTable(ShotMoveParams, nRemembered, nMoveType, nShown);
}

SHOTAIMRULE ShotPatternAimRule(int32_t nPattern)
{
    switch (nPattern) {
    case 0: return {true, -1, true};   // 直進A
    case 1: return {true, -1, false};  // 直進B
    case 2: return {true, -1, true};   // 拡散
    case 3: return {false, 1, false};  // 落雷
    case 4: return {false, 0, false};  // 爆発
    case 5: return {false, 1, false};  // 包囲
    // A row outside the six, no selection included, gets both flags false and -1 between them.
    default: return {false, -1, false};
    }
}

void ShotEnableRules(const SHOTCTRLVALUES& v, MOVECTRLSTATES& s)
{
    s.Enable({IDC_SHOT_FACTION}, !v.bUserFaction);
    s.Enable({IDC_SHOT_ACCEL, IDC_SHOT_ACCEL_PER_CLONE}, v.bAccel);
    s.Enable({IDC_SHOT_RANGE, IDC_SHOT_RANGE_PER_CLONE, IDC_SHOT_NO_VANISH_AT_END}, v.bRange);
    s.Enable({IDC_SHOT_LIFETIME, IDC_SHOT_LIFETIME_PER_CLONE}, v.bLifetime);
    s.Enable({IDC_SHOT_VANISH_VALUE}, v.bVanishOnShot);
    // No drop gives -1; both real sources have to be 0 or above for this test.
    s.Enable({IDC_SHOT_DROP_ITEM}, DropPaletteSource(v.nDropPalette) >= 0);
}

void SummonEnableRules(int32_t nKind, const SUMMONCTRLVALUES& v, MOVECTRLSTATES& s)
{
    switch (nKind) {
    case CMD_SUMMON_BLOCK:
        // "ブロックを消す" needs no entry and cannot fail.
        s.Enable({IDC_SUMMON_PALETTE, IDC_SUMMON_ENTRY, IDC_SUMMON_FAIL_ON_PLAYER, IDC_SUMMON_FAIL_ON_ENEMY},
                 v.nBlockMode != 1);
        break;
    case CMD_SUMMON_CHARA:
        s.Enable({IDC_SUMMON_LIFETIME}, v.bLifetime);
        // The faction box has the same id as in ShotEnableRules, but here it depends on the source
        // row.
        s.Enable({IDC_SHOT_FACTION}, v.nFactionSource == 2);
        break;
    case CMD_SUMMON_ITEM: s.Enable({IDC_SUMMON_LIFETIME}, v.bLifetime); break;
    default: break;
    }
}

void SetNewShotDefaults(cEdCommand& cmd)
{
    // Has to come first, as the next line dereferences m_spShot.
    cmd.NewShot();
    cEdShot& shot = *cmd.m_spShot;
    cmd.m_nTime = 1;
    shot.m_nGraphic = 1;
    shot.m_nSpeed = 20;
    shot.m_nPower = 1;
    shot.m_bPassBlocks = 1;
    shot.m_nZ = 3;
    cmd.m_nAnime = 1;
    cmd.m_nSound = 1;
    shot.m_nEffect = 1;
}

void SetNewSummonDefaults(cEdCommand& cmd, int32_t nKind)
{
    cmd.NewShot();
    cEdShot& shot = *cmd.m_spShot;
    cmd.m_nTime = 1;
    cmd.m_nAnime = 1;
    cmd.m_nSound = 1;
    shot.m_nSummonEntry = 1;
    switch (nKind) {
    case CMD_SUMMON_BLOCK:
        shot.m_bFailOnPlayer = 0;
        shot.m_bFailOnEnemy = 1;
        shot.m_bMirrorX = 1;
        break;
    case CMD_SUMMON_CHARA:
        shot.m_bZeroScore = 1;
        shot.m_bRange = 1;
        shot.m_nRange = 100;
        break;
    case CMD_SUMMON_ITEM:
        shot.m_bZeroScore = 1;
        shot.m_bMirrorX = 1;
        shot.m_bRange = 1;
        shot.m_nRange = 100;
        break;
    default: break;
    }
}

SHOTCELL ShotPreviewCell(int32_t nGraphic)
{
    // Integer division comes before the multiplication: 31 gives 1 * 32 and 1 * 16, so {32, 16},
    // and the first value steps once every 30 numbers. A graphic of 0 is clamped to 1 and gives
    // {0, 16}.
    const int32_t n = std::clamp<int32_t>(nGraphic, 1, SHOT_GRAPHIC_MAX);
    return {n / 30 * 32, n % 30 * 16};
}

const char* const* DropPaletteRows(int32_t nOpenFrom)
{
    return nOpenFrom == OPEN_FROM_COMMON_PALETTE ? kDropCommonOnlyRows : DropPaletteNames;
}

const char* const* SummonPaletteRows(int32_t nOpenFrom)
{
    return nOpenFrom == OPEN_FROM_COMMON_PALETTE ? SummonCommonOnlyNames : SummonPaletteNames;
}

void PaletteEntryRows(std::vector<std::string>& vRows, int32_t nWhich, int32_t nSource, const cEdPalette& common,
                      const cEdStage& stage)
{
    vRows.clear();
    // A source of -1, as DropPaletteSource gives for no drop, ends with the list just emptied.
    if (nSource != SUMMON_COMMON && nSource != SUMMON_STAGE) return;
    const bool bCommon = nSource == SUMMON_COMMON;
    switch (nWhich) {
    case PALETTE_BLOCK: MakeNameList(vRows, bCommon ? common.m_vBlock : stage.m_vPalBlock); break;
    case PALETTE_CHARA: MakeNameList(vRows, bCommon ? common.m_vChara : stage.m_vPalChara); break;
    case PALETTE_ITEM: MakeNameList(vRows, bCommon ? common.m_vItem : stage.m_vPalItem); break;
    default: break;
    }
}

// Translates the drop rows to the summon numbering, so PaletteEntryRows can serve both choices.
int32_t DropPaletteSource(int32_t nDropPalette)
{
    switch (nDropPalette) {
    case DROP_COMMON: return SUMMON_COMMON;
    case DROP_STAGE: return SUMMON_STAGE;
    default: return -1;
    }
}
