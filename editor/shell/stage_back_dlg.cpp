/*
 * Edits one background layer, which the owner window supplies through cStageBackSource. The
 * constructor binds the controls to the layer's fields and OnInit attaches and fills them. The
 * fill check switches between two ways of working, a plain colour or a scrolling bitmap, and
 * UpdateEnables opens the controls of one and closes those of the other. OK reads the controls
 * into the layer before closing, while cancel and the close box leave without reading them.
 */
#include "editor/shell/stage_back_dlg.h"

#include "editor/controls/color_sample.h"
#include "editor/shell/file_choice.h"
#include "model/stage/stage_parts.h"

#include <string>

namespace {

const FILECHOICE kBitmapChoice{"bmp\\back\\", "ビットマップの選択", "BitmapFile ( *.bmp )", "*.bmp", nullptr};
const int32_t kColorMin = 16, kColorMax = 207;

cEdStageBack* LayerOfOwner(cWnd* lpOwner)
{
    // The cast gives null for a null owner as well as for one that is no cStageBackSource; both
    // mean there is no layer.
    cStageBackSource* lpSource = dynamic_cast<cStageBackSource*>(lpOwner);
    return lpSource ? lpSource->EditedStageBack() : nullptr;
}

}  // namespace

cStageBackDlg::cStageBackDlg(uint16_t nResourceId, cWnd* lpOwner, int32_t nKind, cWndList* lpWndList,
                             cCtrl* lpOwnerCtrl, int32_t bCenter)
    : cDlgOf(lpOwnerCtrl, bCenter, nResourceId, lpOwner, nKind, lpWndList), m_lpBack(LayerOfOwner(lpOwner))
{
    m_Preview.m_Data.Set(IDC_STAGE_BACK_PREVIEW, STAGE_BACK_PREVIEW_SIZE, STAGE_BACK_PREVIEW_SIZE);
    m_vButton.resize(1);
    SetCtrlId(m_vButton[0].m_Data, IDC_STAGE_BACK_BROWSE);
    // Without a layer the vectors below stay empty, which is what UpdateEnables and Redraw test
    // before they index them.
    if (!m_lpBack) return;
    cEdStageBack& back = *m_lpBack;
    m_vCheck.resize(5);
    // UpdateEnables uses these positions as plain numbers (1 fill, 3 and 4 automatic scrolling),
    // so keep the order.
    m_vCheck[0].m_Data.Set(IDC_STAGE_BACK_SHOW_FIRST, &back.m_bShowFirst);
    m_vCheck[1].m_Data.Set(IDC_STAGE_BACK_FILL, &back.m_bFillColor);
    m_vCheck[2].m_Data.Set(IDC_STAGE_BACK_FRONT, &back.m_bFront);
    m_vCheck[3].m_Data.Set(IDC_STAGE_BACK_AUTO_X, &back.m_bAutoScrollX);
    m_vCheck[4].m_Data.Set(IDC_STAGE_BACK_AUTO_Y, &back.m_bAutoScrollY);
    m_vEditVal.resize(1);
    m_vEditVal[0].m_Data.Set(IDC_STAGE_BACK_COLOR, &back.m_nColor, kColorMin, kColorMax, IDC_STAGE_BACK_COLOR_SPIN, 1);
    m_vEditReal.resize(2);
    m_vEditReal[0].m_Data.Set(IDC_STAGE_BACK_SPEED_X, &back.m_dSpeedX, -640.0, 640.0, IDC_STAGE_BACK_SPEED_X_SPIN, 0.01);
    m_vEditReal[1].m_Data.Set(IDC_STAGE_BACK_SPEED_Y, &back.m_dSpeedY, -480.0, 480.0, IDC_STAGE_BACK_SPEED_Y_SPIN, 0.01);
    m_vEditText.resize(1);
    m_vEditText[0].m_Data.Set(IDC_STAGE_BACK_FILE, &back.m_strFileName, PATH_FIELD_BYTES, 0);
}

void cStageBackDlg::OnInit(WPARAM wParam, LPARAM lParam)
{
    cDlg::OnInit(wParam, lParam);
    if (!m_lpBack) {
        // Nothing to edit: the dialog ends before it shows, confirming nothing.
        Close(0);
        return;
    }
    AttachCtrls(this, m_vCheck);
    AttachCtrls(this, m_vEditVal);
    AttachCtrls(this, m_vEditReal);
    AttachCtrls(this, m_vEditText);
    AttachCtrls(this, m_vButton);
    AttachCtrl(this, m_Preview);
    UpdateControls();
    UpdateEnables();
    m_bInitialized = 1;
}

void cStageBackDlg::UpdateEnables()
{
    if (m_vCheck.empty()) return;
    // With fill on, only the colour number stays open; the file, browse button, speeds and
    // automatic scrolling close. Checks 0 and 2 apply either way and are left alone.
    const int32_t bFill = m_vCheck[1].m_Ctrl.GetCheck() == BST_CHECKED ? 1 : 0;
    m_vEditVal[0].m_Ctrl.Enable(bFill);
    m_vEditText[0].m_Ctrl.Enable(!bFill);
    m_vButton[0].m_Ctrl.Enable(!bFill);
    for (auto& group : m_vEditReal) group.m_Ctrl.Enable(!bFill);
    m_vCheck[3].m_Ctrl.Enable(!bFill);
    m_vCheck[4].m_Ctrl.Enable(!bFill);
}

void cStageBackDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    cDlg::OnCommand(wParam, lParam);
    switch (LOWORD(wParam)) {
    case IDC_STAGE_BACK_BROWSE:
        if (HIWORD(wParam) == BN_CLICKED) Browse();
        return;
    case IDC_STAGE_BACK_OK:
        // Must come before Close, so that the layer holds the new values when the caller sees
        // IDOK.
        ReadControls();
        Close(IDOK);
        return;
    case IDC_STAGE_BACK_CANCEL:
        Close(0);
        return;
    }
    if (m_bInitialized && m_hWnd && FindControlNotify(wParam)) UpdateEnables();
}

LRESULT cStageBackDlg::OnMessage(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    const LRESULT nResult = DlgProc(hWnd, nMsg, wParam, lParam);
    if (nMsg == WM_CLOSE) {
        Close(0);
        return 1;
    }
    if (!nResult) return 0;
    if (m_bInitialized) Redraw();
    return 1;
}

void cStageBackDlg::Redraw()
{
    cCtrlBitmap& pic = m_Preview.m_Ctrl;
    // Messages can arrive before the controls are attached, so drawing waits for both device
    // contexts.
    if (!m_bInitialized || m_vEditVal.empty() || !pic.m_gsDraw.m_hDC || !pic.m_gsWindow.m_hDC) return;
    // The sample follows the number in the edit control, so it shows a colour not yet stored in
    // the layer.
    DrawColorNumberSample(pic, m_vEditVal[0].m_Ctrl);
}

void cStageBackDlg::Browse()
{
    std::string path;
    // When no file is chosen the old name stays in the edit. The limit is the one the edit was
    // bound with.
    if (!ChooseProjectFile(m_hWnd, kBitmapChoice, path, PATH_FIELD_BYTES)) return;
    // Only the edit changes here; the layer gets the name on OK.
    m_vEditText[0].m_Ctrl.SetText(path);
}
