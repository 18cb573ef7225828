/*
 * Decides from a kind table and a kind number what the effect pages show, with no window involved.
 * The lookups give an empty result for kinds outside the table, and Apply builds on them to fill
 * the view and adjust the caller's boxes. ShowRecord runs Apply on a newly loaded record. Both set
 * m_nLastKind, which tells a real change of kind from a repeated choice.
 */
#include "editor/settings/db_effect_rules.h"

#include "base/strings.h"
#include "editor/controls/val_text.h"

const EFFECTKINDTABLE g_CharaEffectKinds = {g_lpCharaEffectName, g_lpCharaEffectNote, g_CharaEffectParam,
                                            CHARA_EFFECT_KIND_COUNT, 13};
const EFFECTKINDTABLE g_ScrEffectKinds = {g_lpScrEffectName, g_lpScrEffectNote, g_ScrEffectParam,
                                          SCR_EFFECT_KIND_COUNT, 0};

namespace {

bool InTable(const EFFECTKINDTABLE& table, int32_t nKind) { return nKind >= 1 && nKind <= table.nKindCount; }

}  // namespace

const EFFECTPARAM* EffectKindParams(const EFFECTKINDTABLE& table, int32_t nKind)
{
    return table.lpParams[InTable(table, nKind) ? nKind : EFFECT_KIND_NONE];
}

const char* EffectKindNote(const EFFECTKINDTABLE& table, int32_t nKind)
{
    return InTable(table, nKind) ? table.lpNotes[nKind - 1] : "";
}

int32_t EffectKindRow(const EFFECTKINDTABLE& table, int32_t nKind) { return InTable(table, nKind) ? nKind - 1 : -1; }

int32_t EffectRowKind(const EFFECTKINDTABLE& table, int32_t nRow)
{
    // No selection is row -1, which becomes kind 0 and fails the test just like a row past the
    // end.
    return InTable(table, nRow + 1) ? nRow + 1 : EFFECT_KIND_NONE;
}

void cEffectKindRule::Apply(const EFFECTKINDTABLE& table, int32_t nKind, EFFECTBOX aBox[EFFECT_PARAM_COUNT],
                            int32_t nFlags, EFFECTKINDVIEW& view)
{
    const EFFECTPARAM* lpParams = EffectKindParams(table, nKind);
    view.lpNote = EffectKindNote(table, nKind);
    for (int i = 0; i < EFFECT_PARAM_COUNT; i++) {
        const EFFECTPARAM& param = lpParams[i];
        view.lpLabel[i] = param.lpCaption;
        view.bEnabled[i] = param.lpCaption[0] != '\0' ? 1 : 0;
        if (nFlags & SET_RANGES) {
            aBox[i].nMin = param.nMin;
            aBox[i].nMax = param.nMax;
            // A value of 500 under a range of 0 to 100 becomes 100.
            aBox[i].nValue = ClampVal<int32_t>(aBox[i].nValue, param.nMin, param.nMax);
        }
    }
    if (nFlags & SET_DEFAULTS) {
        // Defaults need an earlier, different kind: going from kind 2 to 5 writes them, while the
        // first run (-1) or choosing 5 again keeps the values.
        if (m_nLastKind != EFFECT_NO_KIND_APPLIED && m_nLastKind != nKind)
            for (int i = 0; i < EFFECT_PARAM_COUNT; i++) aBox[i].nValue = lpParams[i].nDefault;
        m_nLastKind = nKind;
    }
    // The test for 0 matters: without it a table with no swatch kind would show a swatch for kind
    // 0.
    view.bShowSwatch = (table.nSwatchKind != 0 && nKind == table.nSwatchKind) ? 1 : 0;
    // Read last, so that the colour is the one left after clamping and defaults.
    view.nSwatchColor = view.bShowSwatch ? aBox[EFFECT_SWATCH_PARAM].nValue : 0;
}

void cEffectKindRule::ShowRecord(const EFFECTKINDTABLE& table, const cEdKindEffect& effect,
                                 EFFECTBOX aBox[EFFECT_PARAM_COUNT], EFFECTKINDVIEW& view)
{
    for (int i = 0; i < EFFECT_PARAM_COUNT; i++)
        aBox[i] = {EFFECT_WIDE_MIN, EFFECT_WIDE_MAX,
                   ClampVal<int32_t>(effect.m_anParam[i], EFFECT_WIDE_MIN, EFFECT_WIDE_MAX)};
    // The kind as the combo reads it back: a kind without a row is kind 0.
    const int32_t nKind = EffectRowKind(table, EffectKindRow(table, effect.m_nKind));
    // Without SET_DEFAULTS the record's own parameters stay, as far as the kind's ranges allow.
    Apply(table, nKind, aBox, SET_RANGES, view);
    m_nLastKind = nKind;
}

void FormatEffectFrameRow(std::string& strText, int32_t /*nIndex*/, const cEdEffectFrame& frame)
{
    StrFormat(strText, "%d-%d", static_cast<int>(frame.m_nFrame), static_cast<int>(frame.m_nTime));
}

void SetEffectFrameListData(LISTDATA<cEdEffectFrame>& data, cVector<cEdEffectFrame>* lpFrames)
{
    data.Set(IDC_EFFECT_FRAME_LIST, nullptr, lpFrames, nullptr, 1, FormatEffectFrameRow, 0, EFFECT_FRAME_MIN,
             EFFECT_FRAME_MAX, 0, 1, 0);
}
