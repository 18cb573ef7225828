/*
 * Shows how a character looks and which states it has: binds the fields to controls, limits the
 * graphic numbers and draws two previews. The base class drives it: binding calls BindOwn, an
 * evaluation calls EvaluateOwn and then Redraw, and commands that are not inherit boxes reach
 * OnOwnCommand. What is drawn comes from ShownEntry, a copy of the working entry overlaid with the
 * control values, so the previews follow the controls and not only the stored fields.
 */
#include "editor/entries/chara_pages.h"

#include "base/name_list.h"
#include "editor/entries/graphic_chooser_dlg.h"
#include "editor/entries/graphic_chooser_rules.h"
#include "editor/entries/look_rules.h"
#include "editor/shell/chip_draw.h"
#include "editor/shell/gdi_canvas.h"
#include "model/database/database.h"
#include "model/editor/stage_edit_state.h"
#include "model/flow/param_layout.h"
#include "model/palette/inherit.h"

namespace {

// Must equal the flag of the row that locks the graphic controls in CharaPage2Rows. With another
// number, EvaluateOwn would test the wrong box and could push an inherited graphic into the ranges
// of the page's own kind.
enum { FLAG_GRAPHIC = 9 };

}  // namespace

cCharaDataPage2::cCharaDataPage2(cWndList* lpWndList) : cCharaStatePage(IDD_CHARA_PAGE2, lpWndList, CHARA_PAGE_2)
{
    // The buttons stand for no field of the entry, so they are set up once here, while BindOwn
    // fills the other groups again for each new entry.
    m_vButton.resize(2);
    SetCtrlId(m_vButton[0].m_Data, IDC_CHARA2_GRAPHIC_LIST);
    SetCtrlId(m_vButton[1].m_Data, IDC_CHARA2_MARK_LIST);
    m_Preview.m_Data.Set(IDC_CHARA2_PREVIEW, 32, 32);
    m_Preview2.m_Data.Set(IDC_CHARA2_PREVIEW2, 32, 32);
    // Animation sets from entry 0 as "01 name"; character effects "なし", then "001 name".
    MakeNameList(m_vAnimeSetNames, g_EdDatabase.m_vAnimeSet, nullptr, 0, 2, 1);
    MakeNameList(m_vCharaEffectNames, g_EdDatabase.m_vCharaEffect, "なし", 0, 3, 0);
    // Comes last because BindOwn hands out the addresses of the two name lists. It also cannot
    // move into the base constructor, where Rows, RowCount and BindOwn are still pure virtual.
    SetEntry(ENTRYKIND<cEdChara>::Edited(g_StageEditState));
}

// Runs for every SetEntry and again from ApplyInherit, so it must give the same layout each time:
// resize keeps the count and Set overwrites the descriptor. The descriptors point into m_Entry,
// which is assigned to and never replaced. Other methods find a control by its ID, so the indices
// matter only in here.
void cCharaDataPage2::BindOwn()
{
    cEdChara& e = m_Entry;
    m_vCombo8.resize(11);
    m_vCombo8[0].m_Data.Set(IDC_CHARA2_GRAPHIC_KIND, &e.m_nGraphicKind, GraphicSheetNames, 0);
    m_vCombo8[1].m_Data.Set(IDC_CHARA2_TRANSPARENT, &e.m_bTransparent, OffOnNames, 0);
    m_vCombo8[2].m_Data.Set(IDC_CHARA2_START_RUN, &e.m_nStartEffectRun, EffectRunNames, 0);
    m_vCombo8[3].m_Data.Set(IDC_CHARA2_DEATH_RUN, &e.m_nDeathEffectRun, EffectRunNames, 0);
    m_vCombo8[4].m_Data.Set(IDC_CHARA2_MARK_SHOW, &e.m_nMarkShow, MarkShowNames, 0);
    m_vCombo8[5].m_Data.Set(IDC_CHARA2_FLIGHT, &e.m_nFlight, CharaFlightNames, 0);
    m_vCombo8[6].m_Data.Set(IDC_CHARA2_INVINCIBLE, &e.m_nInvincible, CharaInvincibleNames, 0);
    m_vCombo8[7].m_Data.Set(IDC_CHARA2_INVINCIBLE_FX, &e.m_nInvincibleFx, CharaInvincibleFxNames, 0);
    m_vCombo8[8].m_Data.Set(IDC_CHARA2_BLOCK, &e.m_bBlock, OffOnNames, 0);
    // Row r is the size r + 1: "しない" stores 1.
    m_vCombo8[9].m_Data.Set(IDC_CHARA2_GIANT, &e.m_nGiant, ItemGiantNames, 1);
    m_vCombo8[10].m_Data.Set(IDC_CHARA2_SIGHT, &e.m_nSight, CharaSightNames, 0);
    m_vCombo16.resize(3);
    m_vCombo16[0].m_Data.Set(IDC_CHARA2_ANIME_SET, &e.m_nAnimeSet, &m_vAnimeSetNames, 0);
    m_vCombo16[1].m_Data.Set(IDC_CHARA2_START_EFFECT, &e.m_nStartEffect, &m_vCharaEffectNames, 0);
    m_vCombo16[2].m_Data.Set(IDC_CHARA2_DEATH_EFFECT, &e.m_nDeathEffect, &m_vCharaEffectNames, 0);
    m_vCheck.resize(3);
    m_vCheck[0].m_Data.Set(IDC_CHARA2_START_LOOP, &e.m_bStartEffectLoop);
    m_vCheck[1].m_Data.Set(IDC_CHARA2_FIX_DIR, &e.m_bFixDir);
    m_vCheck[2].m_Data.Set(IDC_CHARA2_SCROLL_SYNC, &e.m_bScrollSync);
    m_vVal8.resize(2);
    m_vVal8[0].m_Data.Set(IDC_CHARA2_Z, &e.m_nZ, int8_t(0), int8_t(7), IDC_CHARA2_Z_SPIN, int8_t(1));
    m_vVal8[1].m_Data.Set(IDC_CHARA2_SIGHT_RANGE, &e.m_nSightRange, int8_t(0), int8_t(40), IDC_CHARA2_SIGHT_RANGE_SPIN,
                          int8_t(1));
    m_vVal16.resize(3);
    // These bounds last until ApplyGraphicRanges sets those of the graphic kind. An inherited
    // graphic keeps them, since EvaluateOwn then skips that call.
    m_vVal16[0].m_Data.Set(IDC_CHARA2_GRAPHIC, &e.m_nGraphic, int16_t(1), int16_t(LOOK_GRAPHIC_MAX),
                           IDC_CHARA2_GRAPHIC_SPIN, int16_t(1));
    m_vVal16[1].m_Data.Set(IDC_CHARA2_SHIFT, &e.m_nGraphicShift, int16_t(-999), int16_t(999), IDC_CHARA2_SHIFT_SPIN,
                           int16_t(1));
    m_vVal16[2].m_Data.Set(IDC_CHARA2_MARK, &e.m_nMark, int16_t(0), int16_t(LOOK_GRAPHIC_MAX), IDC_CHARA2_MARK_SPIN,
                           int16_t(1));
    // This page has no 32-bit numbers, so ValueOf finds nothing in this group.
    m_vVal32.clear();
}

// The base method already ends in an evaluation with a redraw, but the two previews are attached
// only after it, so they are drawn once more here.
void cCharaDataPage2::OnInit(WPARAM wParam, LPARAM lParam)
{
    cCharaStatePage::OnInit(wParam, lParam);
    AttachCtrl(this, m_Preview);
    AttachCtrl(this, m_Preview2);
    Redraw();
}

// Takes the rule from the same arguments as EvaluateCharaPage2, so the ranges set here and the
// enabling decided there cannot disagree about a kind. Needs the controls attached, as it reads
// the combo and writes both edits.
void cCharaDataPage2::ApplyGraphicRanges()
{
    const GRAPHICKINDRULE rule =
        GraphicKindRule(ComboValue(IDC_CHARA2_GRAPHIC_KIND), g_EdDatabase.m_vBmp_CharaExc.Count(), -CHARA_SHIFT_MAX,
                        CHARA_SHIFT_MAX, -CHARA_SPECIAL_SHIFT_MAX, CHARA_SPECIAL_SHIFT_MAX);
    cCtrlEditVal<int16_t>& graphic = FindCtrl(m_vVal16, IDC_CHARA2_GRAPHIC)->m_Ctrl;
    cCtrlEditVal<int16_t>& shift = FindCtrl(m_vVal16, IDC_CHARA2_SHIFT)->m_Ctrl;
    graphic.SetRange(static_cast<int16_t>(rule.nGraphicMin), static_cast<int16_t>(rule.nGraphicMax));
    // Once the range is set, the shown number is read and written back, so that it goes through
    // the control again under the new bounds.
    graphic.SetVal(graphic.TextToVal());
    // A kind without a frame leaves the offset's text and range alone; EvaluateCharaPage2 disables
    // the edit by the same flag.
    if (rule.bFrameEnabled) {
        shift.SetRange(static_cast<int16_t>(rule.nFrameMin), static_cast<int16_t>(rule.nFrameMax));
        shift.SetVal(shift.TextToVal());
    }
}

// Mixes two sources: boxes and combos are read as they stand on the form, while the inherit source
// and the control come from m_Entry, because this page has no controls for them.
void cCharaDataPage2::EvaluateOwn(CTRLSTATES& vStates)
{
    CHARAPAGE2VIEW view;
    view.flags = CheckedFlags();
    view.bPalette = m_Entry.m_nInheritSrc != INHERIT_NONE;
    view.nControl = m_Entry.m_nControl;
    view.nGraphicKind = ComboValue(IDC_CHARA2_GRAPHIC_KIND);
    view.nSpecialCount = g_EdDatabase.m_vBmp_CharaExc.Count();
    view.nMarkShow = ComboValue(IDC_CHARA2_MARK_SHOW);
    view.nSight = ComboValue(IDC_CHARA2_SIGHT);
    if (!view.flags[FLAG_GRAPHIC]) ApplyGraphicRanges();
    EvaluateCharaPage2(vStates, view);
}

// True makes the base report a change of the page; false passes the command on to
// FindControlNotify. Only the first three combos decide what is enabled, so only they need an
// evaluation, which redraws as well. The next four change no state and just redraw.
bool cCharaDataPage2::OnOwnCommand(uint16_t nId, uint16_t nCode)
{
    if (nCode == CBN_SELCHANGE) {
        switch (nId) {
        case IDC_CHARA2_GRAPHIC_KIND:
        case IDC_CHARA2_MARK_SHOW:
        case IDC_CHARA2_SIGHT:
            // A change reported by a locked combo counts as handled but evaluates nothing.
            if (IsEnabled(nId)) Evaluate();
            return true;
        case IDC_CHARA2_ANIME_SET:
        case IDC_CHARA2_FLIGHT:
        case IDC_CHARA2_INVINCIBLE:
        case IDC_CHARA2_BLOCK:
            Redraw();
            return true;
        default:
            return false;
        }
    }
    // No enable rule uses these three numbers, so a redraw is enough.
    if (nCode == EN_CHANGE && (nId == IDC_CHARA2_GRAPHIC || nId == IDC_CHARA2_SHIFT || nId == IDC_CHARA2_MARK)) {
        Redraw();
        return true;
    }
    if (nCode == BN_CLICKED && (nId == IDC_CHARA2_GRAPHIC_LIST || nId == IDC_CHARA2_MARK_LIST)) {
        ChooseGraphic(nId == IDC_CHARA2_MARK_LIST);
        return true;
    }
    return false;
}

// The mark has a fixed sheet, while the graphic's chooser depends on the kind the combo shows now.
// The chooser starts from the number in the edit, and only the result 1 writes the choice back.
void cCharaDataPage2::ChooseGraphic(bool bMark)
{
    cCtrlEditVal<int16_t>& edit = FindCtrl(m_vVal16, bMark ? IDC_CHARA2_MARK : IDC_CHARA2_GRAPHIC)->m_Ctrl;
    int16_t nChosen = edit.TextToVal();
    const int nResult = bMark ? RunGraphicChooser(&nChosen, GRAPHIC_SHEET_MARK, this, edit.m_hWnd)
                              : SelectGraphic(&nChosen, ComboValue(IDC_CHARA2_GRAPHIC_KIND), this, edit.m_hWnd);
    if (nResult == 1) edit.SetVal(nChosen);
    Redraw();
}

// Fields not overwritten here, such as m_bTransparent, keep the value of m_Entry. The casts narrow
// the 32-bit control values to the field types.
cEdChara cCharaDataPage2::ShownEntry()
{
    cEdChara shown = m_Entry;
    shown.m_nGraphicKind = static_cast<int8_t>(ComboValue(IDC_CHARA2_GRAPHIC_KIND));
    shown.m_nGraphic = static_cast<int16_t>(ValueOf(IDC_CHARA2_GRAPHIC));
    shown.m_nGraphicShift = static_cast<int16_t>(ValueOf(IDC_CHARA2_SHIFT));
    shown.m_nAnimeSet = static_cast<int16_t>(ComboValue(IDC_CHARA2_ANIME_SET));
    shown.m_nFlight = static_cast<int8_t>(ComboValue(IDC_CHARA2_FLIGHT));
    shown.m_nInvincible = static_cast<int8_t>(ComboValue(IDC_CHARA2_INVINCIBLE));
    shown.m_bBlock = static_cast<int8_t>(ComboValue(IDC_CHARA2_BLOCK));
    shown.m_nMarkShow = static_cast<int8_t>(ComboValue(IDC_CHARA2_MARK_SHOW));
    shown.m_nMark = static_cast<int16_t>(ValueOf(IDC_CHARA2_MARK));
    return shown;
}

void cCharaDataPage2::Redraw()
{
    // Before the controls are attached and filled, ShownEntry would have nothing valid to read.
    if (!m_bInitialized) return;
    const cEdChara shown = ShownEntry();
    for (cCtrlBitmap* lpPic : {&m_Preview.m_Ctrl, &m_Preview2.m_Ctrl})
        DrawChipPreview(*lpPic, [&](cViewCanvas& canvas) { DrawCharaChip(canvas, 0, 0, shown, false); });
}
