/*
 * Runs the dialogs of three commands that change a character's graphic, its base animation set or
 * the animation it plays. Each constructor first checks that the parameter list is long enough,
 * then sets a new command's values and binds the controls to the parameters. The graphic dialog
 * also adapts its ranges to the chosen kind and draws a preview from what the controls show,
 * stored or not. The other two offer a list of names made from the database.
 */
#include "editor/commands/cmd_look_dlg.h"

#include "editor/commands/cmd_look_rules.h"
#include "editor/commands/cmd_picker.h"
#include "editor/entries/entry_page.h"
#include "editor/entries/graphic_chooser_dlg.h"
#include "editor/shell/chip_draw.h"
#include "model/database/database.h"
#include "model/flow/param_layout.h"
#include "model/palette/chara.h"

#include <algorithm>

// ---- グラフィックの変更 ----

cCmdGraphicDlg::cCmdGraphicDlg(cWnd* lpOwner, const EDITDLGDATA* lpData, cWndList* lpWndList, HWND hOwnerCtrl)
    : cDlgOf(IDD_CMD_GRAPHIC, lpOwner, 1, lpData, lpWndList, hOwnerCtrl, 1)
{
    cEdCommand* lpCmd = Command();
    // One test stands for all three parameters, so PARAM_GRAPHIC_SHIFT has to remain the highest
    // of their indexes. A shorter list leaves the dialog without bound controls.
    if (!lpCmd || lpCmd->m_ParamList.Count() <= PARAM_GRAPHIC_SHIFT) return;
    if (IsNew()) SetNewGraphicCmdDefaults(*lpCmd);
    cVector<int32_t>& p = lpCmd->m_ParamList;
    AddCtrlGroup(m_vCombo32).Set(IDC_GRAPHIC_CMD_KIND, &p[PARAM_GRAPHIC_SHEET], GraphicSheetNames, 0);
    AddCtrlGroup(m_vEditVal32).Set(IDC_GRAPHIC_CMD_NUMBER, &p[PARAM_GRAPHIC_NUMBER], 1, int32_t(LOOK_GRAPHIC_MAX),
                                   IDC_GRAPHIC_CMD_NUMBER_SPIN, 1);
    AddCtrlGroup(m_vEditVal32).Set(IDC_GRAPHIC_CMD_SHIFT, &p[PARAM_GRAPHIC_SHIFT], -int32_t(GRAPHIC_CMD_SHIFT_BOUND),
                                   int32_t(GRAPHIC_CMD_SHIFT_BOUND), IDC_GRAPHIC_CMD_SHIFT_SPIN, 1);
    SetCtrlId(AddCtrlGroup(m_vButton), IDC_GRAPHIC_CMD_LIST);
    AddCtrlGroup(m_vBitmap).Set(IDC_GRAPHIC_CMD_PREVIEW, GRAPHIC_CMD_PREVIEW_SIZE, GRAPHIC_CMD_PREVIEW_SIZE);
}

int32_t cCmdGraphicDlg::ShownKind()
{
    const auto* lpGroup = FindCtrlOrNull(m_vCombo32, IDC_GRAPHIC_CMD_KIND);
    return lpGroup ? lpGroup->m_Ctrl.GetCurData() : -1;
}

// Reads the text as typed and clamps only the result, leaving the edit alone: with a range of 1 to
// 50, a typed 0 gives 1 and 70 gives 50. An id that was never bound gives 0.
int32_t cCmdGraphicDlg::ShownValue(uint16_t nId)
{
    auto* lpGroup = FindCtrlOrNull(m_vEditVal32, nId);
    if (!lpGroup) return 0;
    cCtrlEditVal<int32_t>& edit = lpGroup->m_Ctrl;
    return std::min(std::max(edit.TextToVal(), edit.m_Min), edit.m_Max);
}

void cCmdGraphicDlg::UpdateKindControls()
{
    auto* lpNumber = FindCtrlOrNull(m_vEditVal32, IDC_GRAPHIC_CMD_NUMBER);
    auto* lpShift = FindCtrlOrNull(m_vEditVal32, IDC_GRAPHIC_CMD_SHIFT);
    if (!lpNumber || !lpShift) return;
    // The count of extra character bitmaps goes in as well, so the limits can depend on the
    // database and not only on the kind.
    const GRAPHICKINDRULE rule = GraphicCmdRule(ShownKind(), g_EdDatabase.m_vBmp_CharaExc.Count());
    // A range change shows the typed value brought into the new range at once (the rules run at
    // every keystroke too, which changes no range).
    cCtrlEditVal<int32_t>& number = lpNumber->m_Ctrl;
    number.SetRangeShown(rule.nGraphicMin, rule.nGraphicMax);
    cCtrlEditVal<int32_t>& shift = lpShift->m_Ctrl;
    // A kind without a frame shift leaves the old range in place and only disables the edit.
    if (rule.bFrameEnabled) shift.SetRangeShown(rule.nFrameMin, rule.nFrameMax);
    shift.Enable(rule.bFrameEnabled ? 1 : 0);
    EnableCtrl(m_vButton, IDC_GRAPHIC_CMD_LIST, rule.bChooserEnabled ? 1 : 0);
    // Last, because ShownValue clamps to the ranges set above; drawn earlier, the preview would
    // use the previous kind's limits.
    Redraw();
}

// The chooser works on a local 16-bit copy, and only the result 1 brings it back into the edit.
// The narrowing relies on the number's range staying within 32767.
void cCmdGraphicDlg::ChooseGraphic()
{
    auto* lpNumber = FindCtrlOrNull(m_vEditVal32, IDC_GRAPHIC_CMD_NUMBER);
    auto* lpButton = FindCtrlOrNull(m_vButton, IDC_GRAPHIC_CMD_LIST);
    if (!lpNumber || !lpButton) return;
    int16_t nChosen = static_cast<int16_t>(ShownValue(IDC_GRAPHIC_CMD_NUMBER));
    if (SelectGraphic(&nChosen, ShownKind(), this, lpButton->m_Ctrl.m_hWnd) == 1) lpNumber->m_Ctrl.SetVal(nChosen);
}

void cCmdGraphicDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // The base goes first, so m_hWnd is tested after it and covers a window that this handling has
    // closed.
    cCmdDlg::OnCommand(wParam, lParam);
    if (LOWORD(wParam) == IDC_GRAPHIC_CMD_LIST && HIWORD(wParam) == BN_CLICKED && m_bInitialized && m_hWnd)
        ChooseGraphic();
}

void cCmdGraphicDlg::Redraw()
{
    // UpdateKindControls can get here before the controls are ready; then nothing is drawn.
    if (!m_bInitialized || !m_hWnd) return;
    auto* lpPic = FindCtrlOrNull(m_vBitmap, IDC_GRAPHIC_CMD_PREVIEW);
    if (!lpPic) return;
    const cEdChara shown = GraphicCmdPreviewChara(ShownKind(), ShownValue(IDC_GRAPHIC_CMD_NUMBER),
                                                  ShownValue(IDC_GRAPHIC_CMD_SHIFT));
    // The lambda holds shown by reference, so the drawing has to take place within this call.
    DrawChipPreview(lpPic->m_Ctrl, [&](cViewCanvas& canvas) { DrawCharaChip(canvas, 0, 0, shown, false); });
}

// ---- 基本アニメセットの変更 ----

cCmdBaseAnimSetDlg::cCmdBaseAnimSetDlg(cWnd* lpOwner, const EDITDLGDATA* lpData, cWndList* lpWndList,
                                       HWND hOwnerCtrl)
    : cDlgOf(IDD_CMD_ANIME_SET, lpOwner, 1, lpData, lpWndList, hOwnerCtrl, 1)
{
    cEdCommand* lpCmd = Command();
    if (!lpCmd || lpCmd->m_ParamList.Count() <= PARAM_DB_ENTRY) return;
    if (IsNew()) SetNewAnimeSetCmdDefaults(*lpCmd);
    // Fills the names before the combo box is given the vector's address. The vector belongs to
    // the dialog because a local one would be gone when the constructor returns.
    MakeAnimeSetCmdNames(m_vSetNames, g_EdDatabase);
    AddCtrlGroup(m_vCombo32).Set(IDC_ANIME_SET_CMD_SET, &lpCmd->m_ParamList[PARAM_DB_ENTRY], &m_vSetNames, 0);
}

// ---- アニメの実行 ----

cCmdAnimeDlg::cCmdAnimeDlg(cWnd* lpOwner, const EDITDLGDATA* lpData, cWndList* lpWndList, HWND hOwnerCtrl)
    : cDlgOf(IDD_CMD_ANIME_RUN, lpOwner, 1, lpData, lpWndList, hOwnerCtrl, 1)
{
    cEdCommand* lpCmd = Command();
    if (!lpCmd || lpCmd->m_ParamList.Count() <= PARAM_DB_ENTRY) return;
    if (IsNew()) SetNewAnimeRunCmdDefaults(*lpCmd);
    // Here "アニメ" is the animation the command runs, not the command's own animation.
    MakeAnimeRunNames(m_vRunNames, g_EdDatabase);
    AddCtrlGroup(m_vCombo32).Set(IDC_CMD_ANIME, &lpCmd->m_ParamList[PARAM_DB_ENTRY], &m_vRunNames, 1);
}

// ---- registration ----

namespace {

// Lets the three classes share one factory body; the class, not the id passed in, decides the
// template.
template <class DLG>
cCmdDlg* MakeLookDlg(uint16_t, cWnd* lpOwner, const EDITDLGDATA* lpData, cWndList* lpWndList, HWND hOwnerCtrl)
{
    return new DLG(lpOwner, lpData, lpWndList, hOwnerCtrl);
}

}  // namespace

void RegisterLookCmdDlgs()
{
    // The id must be the one the class's own constructor uses, since nothing here compares them.
    RegisterCmdDlgClass(IDD_CMD_GRAPHIC, MakeLookDlg<cCmdGraphicDlg>);
    RegisterCmdDlgClass(IDD_CMD_ANIME_SET, MakeLookDlg<cCmdBaseAnimSetDlg>);
    RegisterCmdDlgClass(IDD_CMD_ANIME_RUN, MakeLookDlg<cCmdAnimeDlg>);
}
