// The character effect page ("キャラエフェクト") and the screen effect page ("画面エフェクト") of the
// database window: one design over two kind tables. A record is a name, a kind chosen in combo 1040
// and five parameters whose labels, ranges and defaults follow the kind (cEffectKindRule); the
// character effect page also shows the palette colour of "色変化" in a 32 x 32 swatch.
//
// A record whose kind has no row in the combo (kind 0, or a kind beyond the table read from a
// file) shows no row and five disabled boxes; reading the controls back (after an edit of its name)
// keeps its stored kind and parameters instead of what the empty row and the disabled boxes show.
#pragma once
#include "base/ui/ctrl_groups.h"
#include "editor/settings/db_effect_rules.h"
#include "editor/settings/db_record_page.h"
#include "editor/shell/editor_ids.h"
#include "model/database/effect.h"

enum { EFFECT_SWATCH_SIZE = 32 };
// The five parameter boxes in parameter order, their up-down partners and their labels.
extern const uint16_t g_anEffectParamBox[EFFECT_PARAM_COUNT];
extern const uint16_t g_anEffectParamSpin[EFFECT_PARAM_COUNT];
extern const uint16_t g_anEffectParamLabel[EFFECT_PARAM_COUNT];

// The kind combo (with no row selected it leaves the stored kind as every combo does), which the
// parameter boxes ask whether it shows a row.
class cEffectKindCombo : public cCtrlCombo<int32_t> {
public:
    bool HasRow() const;
};

// A parameter box: while its kind combo shows no row it leaves the stored parameter as it is.
class cEffectParamEdit : public cCtrlEditVal<int32_t> {
public:
    const cEffectKindCombo* m_lpKind = nullptr;
    void Read() override;
};

template <class T>
class cKindEffectPage : public cDbRecordPage<T> {
public:
    cKindEffectPage(int32_t nTab, cVector<T>& vDb, cWnd* lpOwner, cWndList* lpWndList, const EFFECTKINDTABLE& kinds);

    LRESULT OnMessage(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam) override;
    // The swatch in the palette colour of the colour parameter (when the page has a swatch).
    void Redraw() override;

    // The last kind the rule applied (EFFECT_NO_KIND_APPLIED before the first show).
    int32_t LastAppliedKind() const { return m_Rule.LastKind(); }
    // The swatch (null on a page without one).
    cCtrlBitmap* Swatch() { return m_vSwatch.empty() ? nullptr : &m_vSwatch[0].m_Ctrl; }

protected:
    void AttachPageCtrls() override;
    bool OnPageCommand(uint16_t nId, uint16_t nCode) override;
    void ApplyRules() override;
    void OnEditLoaded() override;

private:
    const EFFECTKINDTABLE& m_Kinds;
    cEffectKindRule m_Rule;
    cVector<cCtrlGroup<cEffectKindCombo, COMBODATA<int32_t>>> m_vKind;
    cVector<cCtrlGroup<cEffectParamEdit, EDITVALDATA<int32_t>>> m_vParam;
    cVector<cCtrlBitmapGroup> m_vSwatch;
    int32_t m_nRuleFlags = cEffectKindRule::SET_RANGES;  // the next rule's; defaults once per kind choice
    int32_t m_nSwatchColor = 0;

    void ReadBoxes(EFFECTBOX aBox[EFFECT_PARAM_COUNT]);
    // The rule's boxes and view into the controls; a box's text is rewritten when bForce is set or
    // its range changed, so that a value being typed is left alone.
    void ShowRule(const EFFECTBOX aBox[EFFECT_PARAM_COUNT], const EFFECTKINDVIEW& view, bool bForce);
};

class cCharaEffectPage : public cKindEffectPage<cEdCharaEffect> {
public:
    cCharaEffectPage(cWnd* lpOwner, cWndList* lpWndList);
};

class cScrEffectPage : public cKindEffectPage<cEdScrEffect> {
public:
    cScrEffectPage(cWnd* lpOwner, cWndList* lpWndList);
};
