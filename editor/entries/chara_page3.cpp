/*
 * Binds what a character can do and yields: strength, body hits, area, group, score and item. The
 * base class calls BindOwn, EvaluateOwn and OnOwnCommand at the right moments, and this page adds
 * the clearing of the group box when the chosen area leaves no use for it. The preview is drawn
 * straight from the working entry, without the overlay of control values that page 2 makes.
 */
#include "editor/entries/chara_pages.h"

#include "base/name_list.h"
#include "editor/shell/chip_draw.h"
#include "editor/shell/gdi_canvas.h"
#include "model/database/database.h"
#include "model/editor/stage_edit_state.h"
#include "model/palette/inherit.h"

cCharaDataPage3::cCharaDataPage3(cWndList* lpWndList) : cCharaStatePage(IDD_CHARA_PAGE3, lpWndList, CHARA_PAGE_3)
{
    m_Preview.m_Data.Set(IDC_CHARA3_PREVIEW, 32, 32);
    // "なし", then the effects from entry 1 as "01 name".
    MakeNameList(m_vEffectNames, g_EdDatabase.m_vEffect, "なし", 0, 2, 0);
    // Must follow the name list, whose address BindOwn passes to the effect combo.
    SetEntry(ENTRYKIND<cEdChara>::Edited(g_StageEditState));
}

// As on page 2, the descriptors point into m_Entry and are set again at every binding. The number
// of each group's elements follows the width of the fields, not their place on the form.
void cCharaDataPage3::BindOwn()
{
    cEdChara& e = m_Entry;
    m_vCombo8.resize(3);
    m_vCombo8[0].m_Data.Set(IDC_CHARA3_BODY_RANGE, &e.m_nBodyRange, CharaBodyRangeNames, 0);
    m_vCombo8[1].m_Data.Set(IDC_CHARA3_AREA, &e.m_nActRange, CharaAreaNames, 0);
    m_vCombo8[2].m_Data.Set(IDC_CHARA3_ACT_MODE, &e.m_nActMode, CharaActModeNames, 0);
    m_vCombo16.resize(1);
    m_vCombo16[0].m_Data.Set(IDC_CHARA3_BODY_EFFECT, &e.m_nBodyEffect, &m_vEffectNames, 0);
    m_vCheck.resize(2);
    m_vCheck[0].m_Data.Set(IDC_CHARA3_HAS_GROUP, &e.m_bHasGroup);
    m_vCheck[1].m_Data.Set(IDC_CHARA3_HOLD_ITEM, &e.m_bHoldItem);
    m_vVal8.resize(2);
    // The impact may be negative, down to -20, while the resistance below starts at 0.
    m_vVal8[0].m_Data.Set(IDC_CHARA3_BODY_IMPACT, &e.m_nBodyImpact, int8_t(-20), int8_t(20), IDC_CHARA3_BODY_IMPACT_SPIN,
                          int8_t(1));
    m_vVal8[1].m_Data.Set(IDC_CHARA3_RESIST, &e.m_nImpactResist, int8_t(0), int8_t(20), IDC_CHARA3_RESIST_SPIN, int8_t(1));
    m_vVal16.resize(2);
    m_vVal16[0].m_Data.Set(IDC_CHARA3_STOP_EASE, &e.m_nStopEase, int16_t(0), int16_t(200), IDC_CHARA3_STOP_EASE_SPIN,
                           int16_t(1));
    // Group numbers run from 0 to 59, so 0 is a real group; having none is told by m_bHasGroup
    // alone.
    m_vVal16[1].m_Data.Set(IDC_CHARA3_GROUP, &e.m_nGroup, int16_t(0), int16_t(59), IDC_CHARA3_GROUP_SPIN, int16_t(1));
    // Limits of 999999 do not fit 16 bits, whose signed maximum is 32767, hence the 32-bit group.
    // Body power and score may go below zero, the others may not.
    m_vVal32.resize(5);
    m_vVal32[0].m_Data.Set(IDC_CHARA3_HP, &e.m_nHP, 1, 999999, IDC_CHARA3_HP_SPIN, 1);
    m_vVal32[1].m_Data.Set(IDC_CHARA3_SP, &e.m_nSP, 0, 999999, IDC_CHARA3_SP_SPIN, 1);
    m_vVal32[2].m_Data.Set(IDC_CHARA3_BODY_POWER, &e.m_nBodyPower, -999999, 999999, IDC_CHARA3_BODY_POWER_SPIN, 1);
    m_vVal32[3].m_Data.Set(IDC_CHARA3_DEFENCE, &e.m_nDefence, 0, 999999, IDC_CHARA3_DEFENCE_SPIN, 1);
    m_vVal32[4].m_Data.Set(IDC_CHARA3_SCORE, &e.m_nScore, -999999, 999999, IDC_CHARA3_SCORE_SPIN, 1);
}

void cCharaDataPage3::OnInit(WPARAM wParam, LPARAM lParam)
{
    cCharaStatePage::OnInit(wParam, lParam);
    // "EX" and "お金" stay on the form unused.
    for (int nId = IDC_CHARA3_HIDDEN_FIRST; nId <= IDC_CHARA3_HIDDEN_LAST; nId++)
        if (HWND hCtrl = GetDlgItem(m_hWnd, nId)) ShowWindow(hCtrl, SW_HIDE);
    // Attached after the base method, whose own redraw comes too early for the preview, so another
    // one follows.
    AttachCtrl(this, m_Preview);
    Redraw();
}

void cCharaDataPage3::EvaluateOwn(CTRLSTATES& vStates)
{
    CHARAPAGE3VIEW view;
    view.flags = CheckedFlags();
    view.bPalette = m_Entry.m_nInheritSrc != INHERIT_NONE;
    view.nControl = m_Entry.m_nControl;
    view.nArea = ComboValue(IDC_CHARA3_AREA);
    // Read from the box itself, so that a click counts at once, whatever m_bHasGroup still holds.
    view.bHasGroup = IsDlgButtonChecked(m_hWnd, IDC_CHARA3_HAS_GROUP) == BST_CHECKED;
    bool bClearGroup = false;
    EvaluateCharaPage3(vStates, view, &bClearGroup);
    // The rules touch no window and only report that the box has to be cleared. They have already
    // treated it as unchecked in vStates, so no second evaluation is needed, and CheckDlgButton
    // sends no BN_CLICKED that would start one.
    if (bClearGroup) CheckDlgButton(m_hWnd, IDC_CHARA3_HAS_GROUP, BST_UNCHECKED);
}

// The area and the group box decide states, so they evaluate. The item box affects no other
// control and is only marked as handled, which lets the base report the change.
bool cCharaDataPage3::OnOwnCommand(uint16_t nId, uint16_t nCode)
{
    if ((nId == IDC_CHARA3_AREA && nCode == CBN_SELCHANGE) || (nId == IDC_CHARA3_HAS_GROUP && nCode == BN_CLICKED)) {
        if (IsEnabled(nId)) Evaluate();
        return true;
    }
    return nId == IDC_CHARA3_HOLD_ITEM && nCode == BN_CLICKED;
}

void cCharaDataPage3::Redraw()
{
    if (!m_bInitialized) return;
    DrawChipPreview(m_Preview.m_Ctrl, [this](cViewCanvas& canvas) { DrawCharaChip(canvas, 0, 0, m_Entry, false); });
}
