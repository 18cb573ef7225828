/*
 * Connects the kind rule to real controls for two record types. AttachPageCtrls links the boxes to
 * the kind combo and arms the defaults; a new choice in the combo arms them again. ApplyRules then
 * reads the boxes, runs the rule and writes the result back through ShowRule, while OnEditLoaded
 * skips the reading and takes the values from m_Edit. The swatch colour is kept in m_nSwatchColor
 * so that Redraw can repaint it without running the rule.
 */
#include "editor/settings/db_kind_effect_pages.h"

#include "base/draw_colors.h"
#include "model/database/database.h"

// Entry i of these three arrays belongs to parameter i. The numbers have gaps (1162, then 1169),
// so they cannot be computed from the first one.
const uint16_t g_anEffectParamBox[EFFECT_PARAM_COUNT] = {1160, 1161, 1162, 1169, 1171};
const uint16_t g_anEffectParamSpin[EFFECT_PARAM_COUNT] = {1163, 1164, 1057, 1058, 1059};
const uint16_t g_anEffectParamLabel[EFFECT_PARAM_COUNT] = {1165, 1166, 1167, 1168, 1170};

bool cEffectKindCombo::HasRow() const
{
    // CB_GETCURSEL gives CB_ERR (-1) when nothing is selected.
    return m_hWnd && SendMessageA(m_hWnd, CB_GETCURSEL, 0, 0) >= 0;
}

void cEffectParamEdit::Read()
{
    // Returning early leaves the bound parameter untouched; a box with no combo linked reads as
    // usual.
    if (m_lpKind && !m_lpKind->HasRow()) return;
    cCtrlEditVal<int32_t>::Read();
}

// The kind table is held by reference and must outlive the page; both pages below pass a global
// one.
template <class T>
cKindEffectPage<T>::cKindEffectPage(int32_t nTab, cVector<T>& vDb, cWnd* lpOwner, cWndList* lpWndList,
                                    const EFFECTKINDTABLE& kinds)
    : cDbRecordPage<T>(nTab, vDb, lpOwner, lpWndList), m_Kinds(kinds)
{
    AddCtrlGroup(this->m_vEditText).Set(IDC_DB_NAME, &this->m_Edit.m_strName, 12, 0);
    AddCtrlGroup(m_vKind).Set(IDC_EFFECT_KIND, &this->m_Edit.m_nKind, kinds.lpNames, 1);
    // Until a record is shown the boxes take any value; the rule gives them their kind's ranges.
    for (int i = 0; i < EFFECT_PARAM_COUNT; i++)
        AddCtrlGroup(m_vParam).Set(g_anEffectParamBox[i], &this->m_Edit.m_anParam[i], EFFECT_WIDE_MIN, EFFECT_WIDE_MAX,
                                   g_anEffectParamSpin[i], 1);
    if (kinds.nSwatchKind) AddCtrlGroup(m_vSwatch).Set(IDC_EFFECT_SWATCH, EFFECT_SWATCH_SIZE, EFFECT_SWATCH_SIZE);
}

template <class T>
void cKindEffectPage<T>::AttachPageCtrls()
{
    AttachCtrls(this, m_vKind);
    AttachCtrls(this, m_vParam);
    AttachCtrls(this, m_vSwatch);
    // The boxes keep a pointer into m_vKind, so that vector must not grow after this point.
    for (auto& param : m_vParam) param.m_Ctrl.m_lpKind = &m_vKind[0].m_Ctrl;
    // The first show: the rule runs with defaults, which it writes only once a kind was applied.
    m_Rule.Reset();
    m_nRuleFlags = cEffectKindRule::SET_RANGES | cEffectKindRule::SET_DEFAULTS;
}

template <class T>
bool cKindEffectPage<T>::OnPageCommand(uint16_t nId, uint16_t nCode)
{
    if (nId == IDC_EFFECT_KIND && nCode == CBN_SELCHANGE)
        m_nRuleFlags = cEffectKindRule::SET_RANGES | cEffectKindRule::SET_DEFAULTS;
    return true;
}

template <class T>
void cKindEffectPage<T>::ApplyRules()
{
    if (m_vKind.empty() || m_vParam.size() != EFFECT_PARAM_COUNT) return;
    const int32_t nFlags = m_nRuleFlags;
    // The flags are used up here, so a later run, such as one after typing in a box, does not
    // write the defaults again.
    m_nRuleFlags = cEffectKindRule::SET_RANGES;
    const int32_t nKind = m_vKind[0].m_Ctrl.HasRow() ? m_vKind[0].m_Ctrl.GetCurData() : EFFECT_KIND_NONE;
    EFFECTBOX aBox[EFFECT_PARAM_COUNT];
    ReadBoxes(aBox);
    EFFECTKINDVIEW view;
    m_Rule.Apply(m_Kinds, nKind, aBox, nFlags, view);
    ShowRule(aBox, view, (nFlags & cEffectKindRule::SET_DEFAULTS) != 0);
}

template <class T>
void cKindEffectPage<T>::OnEditLoaded()
{
    if (m_vKind.empty() || m_vParam.size() != EFFECT_PARAM_COUNT) return;
    EFFECTBOX aBox[EFFECT_PARAM_COUNT];
    EFFECTKINDVIEW view;
    m_Rule.ShowRecord(m_Kinds, this->m_Edit, aBox, view);
    ShowRule(aBox, view, true);
}

template <class T>
void cKindEffectPage<T>::ReadBoxes(EFFECTBOX aBox[EFFECT_PARAM_COUNT])
{
    for (int i = 0; i < EFFECT_PARAM_COUNT; i++) {
        cEffectParamEdit& edit = m_vParam[i].m_Ctrl;
        // Typed text can lie outside the range, so it is clamped before the rule sees it.
        aBox[i] = {edit.m_Min, edit.m_Max, ClampVal(edit.TextToVal(), edit.m_Min, edit.m_Max)};
    }
}

template <class T>
void cKindEffectPage<T>::ShowRule(const EFFECTBOX aBox[EFFECT_PARAM_COUNT], const EFFECTKINDVIEW& view, bool bForce)
{
    for (int i = 0; i < EFFECT_PARAM_COUNT; i++) {
        cEffectParamEdit& edit = m_vParam[i].m_Ctrl;
        const bool bNewRange = edit.m_Min != aBox[i].nMin || edit.m_Max != aBox[i].nMax;
        // The range goes in before the value, so that SetVal works under the new limits.
        if (bNewRange) edit.SetRange(aBox[i].nMin, aBox[i].nMax);
        if (bForce || bNewRange) edit.SetVal(aBox[i].nValue);
        edit.Enable(view.bEnabled[i]);
        SetDlgItemTextA(this->m_hWnd, g_anEffectParamLabel[i], view.lpLabel[i]);
    }
    SetDlgItemTextA(this->m_hWnd, IDC_EFFECT_NOTE, view.lpNote);
    m_nSwatchColor = view.nSwatchColor;
    if (cCtrlBitmap* lpSwatch = Swatch()) lpSwatch->Show(view.bShowSwatch);
    Redraw();
}

template <class T>
LRESULT cKindEffectPage<T>::OnMessage(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    const LRESULT nResult = cDbRecordPage<T>::OnMessage(hWnd, nMsg, wParam, lParam);
    // The swatch is painted straight to a window DC, so it is painted again after each message for
    // which the base class returns nonzero, except while the window is being destroyed.
    if (nResult && this->m_bInitialized && nMsg != WM_DESTROY) Redraw();
    return nResult;
}

template <class T>
void cKindEffectPage<T>::Redraw()
{
    cCtrlBitmap* lpSwatch = Swatch();
    if (!lpSwatch || !lpSwatch->m_gsDraw.m_hDC || !lpSwatch->m_gsWindow.m_hDC) return;
    // The mask keeps the index within 0 to 255; 300 would read entry 44.
    const BMPCOLOR& c = g_ProjectPalette[m_nSwatchColor & 0xFF];
    lpSwatch->m_gsDraw.FillRGB(c.b, c.g, c.r);
    BitBlt(lpSwatch->m_gsWindow.m_hDC, 0, 0, lpSwatch->m_gsDraw.m_nWidth, lpSwatch->m_gsDraw.m_nHeight,
           lpSwatch->m_gsDraw.m_hDC, 0, 0, SRCCOPY);
}

// The template's bodies are in this .cpp, so a further record type needs its own instantiation
// here to link.
template class cKindEffectPage<cEdCharaEffect>;
template class cKindEffectPage<cEdScrEffect>;

cCharaEffectPage::cCharaEffectPage(cWnd* lpOwner, cWndList* lpWndList)
    : cKindEffectPage<cEdCharaEffect>(DB_CHARA_EFFECT, g_EdDatabase.m_vCharaEffect, lpOwner, lpWndList,
                                      g_CharaEffectKinds)
{
}

cScrEffectPage::cScrEffectPage(cWnd* lpOwner, cWndList* lpWndList)
    : cKindEffectPage<cEdScrEffect>(DB_SCR_EFFECT, g_EdDatabase.m_vScrEffect, lpOwner, lpWndList, g_ScrEffectKinds)
{
}
