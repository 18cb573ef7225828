/*
 * Builds the dialogs that edit screen commands directly in the command's parameter list. A
 * constructor binds controls to the parameters and gives a new command its defaults; without a
 * command it binds nothing. Where a dialog has enable rules, UpdateKindControls feeds them the
 * values on screen and passes the resulting states through ApplyScreenStates, which handles
 * sliders before the other controls. The colour dialog also paints a preview from its slider
 * positions. RegisterScreenCmdDlgs makes the classes available to the pickers under their template
 * ids.
 */
#include "editor/commands/cmd_screen_dlg.h"

#include "base/ctrl_group.h"
#include "editor/commands/cmd_picker.h"
#include "model/database/database.h"
#include "model/flow/command_kinds.h"
#include "model/flow/param_layout.h"

namespace {

// The template id goes unused because the constructor of DLG passes its own id to the base. One
// instance per class gives the registry a plain function pointer of type CMDDLGFACTORY.
template <class DLG>
cCmdDlg* MakeScreenDlg(uint16_t, cWnd* lpOwner, const EDITDLGDATA* lpData, cWndList* lpWndList, HWND hOwnerCtrl)
{
    return new DLG(lpOwner, lpData, lpWndList, hOwnerCtrl);
}

}  // namespace

// ---- shared ----

cCmdScreenDlg::cCmdScreenDlg(uint16_t nResourceId, cWnd* lpOwner, const EDITDLGDATA* lpData, cWndList* lpWndList,
                             HWND hOwnerCtrl)
    : cCmdGameDlg(nResourceId, lpOwner, lpData, lpWndList, hOwnerCtrl)
{
}

// CharaKindOf turns an item's kind into the matching character kind, so both owners get the same
// database list. The names are built before the combo receives the address of the member list.
// That list and parameter 0 must stay in place while the combo uses them; a command with no
// parameters gets no binding here.
void cCmdScreenDlg::BindEntry(uint16_t nId)
{
    cEdCommand* lpCmd = Command();
    if (!lpCmd || lpCmd->m_ParamList.Count() < 1) return;
    MakeScreenCmdEntryNames(m_vEntryNames, CharaKindOf(lpCmd->m_nOwner, lpCmd->m_nKind), g_EdDatabase);
    AddCtrlGroup(m_vCombo32).Set(nId, &lpCmd->m_ParamList[0], &m_vEntryNames, 0);
}

// The states arrive by value because entries are erased on the way. A rule naming a slider is used
// up here, and what remains goes to ApplyStates, which would otherwise be asked to handle slider
// ids too.
void cCmdScreenDlg::ApplyScreenStates(MOVECTRLSTATES s)
{
    // A slider takes its number box along.
    for (auto& group : m_vSlider) {
        const auto it = s.mEnabled.find(group.m_Ctrl.m_nId);
        // A slider the rules do not mention keeps its present state.
        if (it == s.mEnabled.end()) continue;
        group.m_Ctrl.Enable(it->second ? 1 : 0);
        s.mEnabled.erase(it);
    }
    ApplyStates(s);
}

// ---- エフェクトの実行 ----

cCmdEffectDlg::cCmdEffectDlg(cWnd* lpOwner, const EDITDLGDATA* lpData, cWndList* lpWndList, HWND hOwnerCtrl)
    : cDlgOf(IDD_CMD_EFFECT, lpOwner, lpData, lpWndList, hOwnerCtrl)
{
    cEdCommand* lpCmd = Command();
    if (!lpCmd) return;
    BindEntry(IDC_EFFECT_CMD_ENTRY);
    BindParams(EffectCmdCombos, EFFECT_CMD_COMBOS, EffectCmdEdits, EFFECT_CMD_EDITS, EffectCmdChecks,
               EFFECT_CMD_CHECKS);
    // Defaults are for new commands; running this on an existing one would replace the author's
    // stored values. It comes after the bindings, so it must leave the parameter list's storage
    // where it is.
    if (IsNew()) SetNewScreenCmdDefaults(*lpCmd);
}

void cCmdEffectDlg::UpdateKindControls()
{
    MOVECTRLSTATES s;
    // The rules see the rows now selected, not the stored parameters, so the controls follow the
    // author's choice before OK.
    EffectCmdRules(EntryShown(IDC_EFFECT_CMD_ENTRY), ComboRow(IDC_SCREEN_CMD_POSITION), s);
    ApplyScreenStates(s);
}

void cCmdEffectDlg::AfterOkRead()
{
    // The flag is derived from the pause parameter, so it has to be set after OK has read the
    // controls; earlier it would reflect the old pause.
    if (cEdCommand* lpCmd = Command()) SetScreenCmdParallel(*lpCmd);
}

// ---- キャラエフェクトの実行 ----

cCmdCharaEffectDlg::cCmdCharaEffectDlg(cWnd* lpOwner, const EDITDLGDATA* lpData, cWndList* lpWndList,
                                       HWND hOwnerCtrl)
    : cDlgOf(IDD_CMD_CHARA_EFFECT, lpOwner, lpData, lpWndList, hOwnerCtrl)
{
    cEdCommand* lpCmd = Command();
    if (!lpCmd) return;
    BindEntry(IDC_CHARA_EFFECT_CMD_ENTRY);
    // This template has no number boxes to bind, hence the null table with count 0.
    BindParams(KindEffectCmdCombos, KIND_EFFECT_CMD_COMBOS, nullptr, 0, KindEffectCmdChecks, KIND_EFFECT_CMD_CHECKS);
    if (IsNew()) SetNewScreenCmdDefaults(*lpCmd);
}

// ---- 画面エフェクトの実行 ----

cCmdScreenEffectDlg::cCmdScreenEffectDlg(cWnd* lpOwner, const EDITDLGDATA* lpData, cWndList* lpWndList,
                                         HWND hOwnerCtrl)
    : cDlgOf(IDD_CMD_SCREEN_EFFECT, lpOwner, lpData, lpWndList, hOwnerCtrl)
{
    cEdCommand* lpCmd = Command();
    if (!lpCmd) return;
    BindEntry(IDC_SCREEN_EFFECT_CMD_ENTRY);
    BindParams(KindEffectCmdCombos, KIND_EFFECT_CMD_COMBOS, nullptr, 0, KindEffectCmdChecks, KIND_EFFECT_CMD_CHECKS);
    if (IsNew()) SetNewScreenCmdDefaults(*lpCmd);
}

// ---- ピクチャーの表示 ----

cCmdPictureDlg::cCmdPictureDlg(cWnd* lpOwner, const EDITDLGDATA* lpData, cWndList* lpWndList, HWND hOwnerCtrl)
    : cDlgOf(IDD_CMD_PICTURE, lpOwner, lpData, lpWndList, hOwnerCtrl)
{
    cEdCommand* lpCmd = Command();
    if (!lpCmd) return;
    BindEntry(IDC_PICTURE_CMD_ENTRY);
    BindParams(PictureCmdCombos, PICTURE_CMD_COMBOS, PictureCmdEdits, PICTURE_CMD_EDITS, PictureCmdChecks,
               PICTURE_CMD_CHECKS);
    if (IsNew()) SetNewScreenCmdDefaults(*lpCmd);
}

void cCmdPictureDlg::UpdateKindControls()
{
    MOVECTRLSTATES s;
    // The picture's rules also depend on the row of its show list, besides the entry and the
    // position.
    PictureCmdRules(EntryShown(IDC_PICTURE_CMD_ENTRY), ComboRow(IDC_SCREEN_CMD_POSITION), ComboRow(IDC_PICTURE_CMD_SHOW),
                    s);
    ApplyScreenStates(s);
}

void cCmdPictureDlg::AfterOkRead()
{
    if (cEdCommand* lpCmd = Command()) SetScreenCmdParallel(*lpCmd);
}

// ---- 画面の色を変更 ----

cCmdScreenColorDlg::cCmdScreenColorDlg(cWnd* lpOwner, const EDITDLGDATA* lpData, cWndList* lpWndList,
                                       HWND hOwnerCtrl)
    : cDlgOf(IDD_CMD_SCREEN_COLOR, lpOwner, lpData, lpWndList, hOwnerCtrl)
{
    cEdCommand* lpCmd = Command();
    if (!lpCmd) return;
    cVector<int32_t>& params = lpCmd->m_ParamList;
    for (const PARAMSLIDERROW& row : ColorCmdSliders)
        if (row.nParam < params.Count())
            AddCtrlGroup(m_vSlider).Set(row.nId, &params[row.nParam], row.nMin, row.nMax, row.nPage, row.nLine,
                                        row.nNumberId);
    BindParams(nullptr, 0, ColorCmdEdits, COLOR_CMD_EDITS, ColorCmdChecks, COLOR_CMD_CHECKS);
    AddCtrlGroup(m_vBitmap).Set(IDC_COLOR_CMD_PREVIEW, COLOR_CMD_PREVIEW_SIZE, COLOR_CMD_PREVIEW_SIZE);
    if (IsNew()) SetNewScreenCmdDefaults(*lpCmd);
}

void cCmdScreenColorDlg::UpdateKindControls()
{
    MOVECTRLSTATES s;
    ScreenColorRules(IsChecked(IDC_COLOR_CMD_RESTORE), IsChecked(IDC_COLOR_CMD_FLASH), s);
    ApplyScreenStates(s);
}

int32_t cCmdScreenColorDlg::SliderPos(uint16_t nId)
{
    // An unbound slider counts as 0, so Redraw needs no check per colour.
    const auto* lpGroup = FindCtrlOrNull(m_vSlider, nId);
    return lpGroup ? lpGroup->m_Ctrl.GetPos() : 0;
}

void cCmdScreenColorDlg::Redraw()
{
    if (!m_bInitialized || !m_hWnd) return;
    auto* lpPic = FindCtrlOrNull(m_vBitmap, IDC_COLOR_CMD_PREVIEW);
    if (!lpPic) return;
    cCtrlBitmap& pic = lpPic->m_Ctrl;
    if (!pic.m_gsDraw.m_hDC || !pic.m_gsWindow.m_hDC) return;
    // The sliders keep their positions within 0 to 255.
    const auto Level = [this](uint16_t nId) { return static_cast<BYTE>(SliderPos(nId)); };
    // The colour is drawn on the off-screen surface first and then copied to the window in one
    // step. Positions 255, 128 and 0 fill it with RGB(255, 128, 0).
    pic.m_gsDraw.Fill(RGB(Level(IDC_COLOR_CMD_R), Level(IDC_COLOR_CMD_G), Level(IDC_COLOR_CMD_B)));
    BitBlt(pic.m_gsWindow.m_hDC, 0, 0, pic.m_gsDraw.m_nWidth, pic.m_gsDraw.m_nHeight, pic.m_gsDraw.m_hDC, 0, 0, SRCCOPY);
}

// ---- 背景の変更 ----

cCmdBackgroundDlg::cCmdBackgroundDlg(cWnd* lpOwner, const EDITDLGDATA* lpData, cWndList* lpWndList, HWND hOwnerCtrl)
    : cDlgOf(IDD_CMD_BACKGROUND, lpOwner, lpData, lpWndList, hOwnerCtrl)
{
    cEdCommand* lpCmd = Command();
    if (!lpCmd) return;
    // This kind has neither a database list nor check boxes, so BindEntry is not called and the
    // check table is null.
    BindParams(BackCmdCombos, BACK_CMD_COMBOS, BackCmdEdits, BACK_CMD_EDITS, nullptr, 0);
    if (IsNew()) SetNewScreenCmdDefaults(*lpCmd);
}

// ---- registration ----

void RegisterScreenCmdDlgs()
{
    // The id given here must be the one the class passes to its base, since OpenCmdDlg finds the
    // class by template.
    RegisterCmdDlgClass(IDD_CMD_EFFECT, MakeScreenDlg<cCmdEffectDlg>);
    RegisterCmdDlgClass(IDD_CMD_CHARA_EFFECT, MakeScreenDlg<cCmdCharaEffectDlg>);
    RegisterCmdDlgClass(IDD_CMD_SCREEN_EFFECT, MakeScreenDlg<cCmdScreenEffectDlg>);
    RegisterCmdDlgClass(IDD_CMD_PICTURE, MakeScreenDlg<cCmdPictureDlg>);
    RegisterCmdDlgClass(IDD_CMD_SCREEN_COLOR, MakeScreenDlg<cCmdScreenColorDlg>);
    RegisterCmdDlgClass(IDD_CMD_BACKGROUND, MakeScreenDlg<cCmdBackgroundDlg>);
}
