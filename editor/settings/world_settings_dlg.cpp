/*
 * Edits the world map's size, start cell and background in a dialog. The start, colour and picture
 * fields are bound straight to the map, while the size passes through two members so that the map
 * can be resized in one call. Apply reads the controls, resizes the map, reloads the background
 * and makes the editor window recompute its layout, in that order. RunWorldMapSettingsDlg owns the
 * dialog object and turns its end code into 1 or 0.
 */
#include "editor/settings/world_settings_dlg.h"

#include "base/helpers.h"
#include "base/log/msgbox.h"
#include "editor/controls/color_sample.h"
#include "editor/shell/chip_surfaces.h"
#include "editor/shell/file_choice.h"
#include "model/worldmap/worldmap.h"

#include <new>
#include <string>

namespace {

// Indexes into m_vEditVal. VAL_COUNT sizes the vector, so a new field goes before it.
enum { VAL_WIDTH = 0, VAL_HEIGHT = 1, VAL_START_X = 2, VAL_START_Y = 3, VAL_BACK_COLOR = 4, VAL_COUNT = 5 };
enum { MIN_WIDTH = 20, MIN_HEIGHT = 15, COLOR_MIN = 16, COLOR_MAX = 207, PICTURE_BYTES = 260 };

const FILECHOICE kPictureChoice{"bmp\\", "背景画像の選択", "BitmapFile ( *.bmp )", "*.bmp", "bmp"};

}  // namespace

cWorldMapSettingsDlg::cWorldMapSettingsDlg(cWnd* lpOwner, cWndList* lpWndList, cEdWorldMap& map)
    : cDlgOf(IDD_WORLD_SETTINGS, lpOwner, WNDKIND_MODELESS, lpWndList), m_Map(map), m_lpEditor(lpOwner)
{
    // Copies, not bindings: a changed size must go through SetSize in Apply, while writing the
    // map's own fields would change the numbers without the cells.
    m_nWidth = map.m_nWidth;
    m_nHeight = map.m_nHeight;
    m_vEditVal.resize(VAL_COUNT);
    m_vEditVal[VAL_WIDTH].m_Data.Set(IDC_WSET_WIDTH, &m_nWidth, int32_t(MIN_WIDTH), int32_t(WORLDMAP_MAX_WIDTH),
                                     IDC_WSET_WIDTH_SPIN, int32_t(1));
    m_vEditVal[VAL_HEIGHT].m_Data.Set(IDC_WSET_HEIGHT, &m_nHeight, int32_t(MIN_HEIGHT), int32_t(WORLDMAP_MAX_HEIGHT),
                                      IDC_WSET_HEIGHT_SPIN, int32_t(1));
    // The start may lie beyond a smaller size; the world map editor's check brings it inside.
    m_vEditVal[VAL_START_X].m_Data.Set(IDC_WSET_START_X, &map.m_nStartX, int32_t(0), int32_t(WORLDMAP_MAX_WIDTH - 1),
                                       IDC_WSET_START_X_SPIN, int32_t(1));
    m_vEditVal[VAL_START_Y].m_Data.Set(IDC_WSET_START_Y, &map.m_nStartY, int32_t(0), int32_t(WORLDMAP_MAX_HEIGHT - 1),
                                       IDC_WSET_START_Y_SPIN, int32_t(1));
    m_vEditVal[VAL_BACK_COLOR].m_Data.Set(IDC_WSET_BACK_COLOR, &map.m_nBackColor, int32_t(COLOR_MIN),
                                          int32_t(COLOR_MAX), IDC_WSET_BACK_COLOR_SPIN, int32_t(1));
    m_vCheck.resize(1);
    m_vCheck[0].m_Data.Set(IDC_WSET_USE_PICTURE, &map.m_bBackPicture);
    m_vText.resize(1);
    m_vText[0].m_Data.Set(IDC_WSET_PICTURE, &map.m_strBackPicture, PICTURE_BYTES, 0);
    SetCtrlId(m_Browse.m_Data, IDC_WSET_BROWSE);
    m_Sample.m_Data.Set(IDC_WSET_SAMPLE, WORLD_SETTINGS_SAMPLE_SIZE, WORLD_SETTINGS_SAMPLE_SIZE);
}

void cWorldMapSettingsDlg::OnInit(WPARAM wParam, LPARAM lParam)
{
    cDlg::OnInit(wParam, lParam);
    AttachCtrls(this, m_vEditVal);
    AttachCtrls(this, m_vCheck);
    AttachCtrls(this, m_vText);
    AttachCtrl(this, m_Browse);
    AttachCtrl(this, m_Sample);
    UpdateControls();
    // Set before the first sample is drawn, because DrawColorSample returns while it is 0. For the
    // same reason change notices sent while UpdateControls fills the fields draw nothing.
    m_bInitialized = 1;
    DrawColorSample();
}

void cWorldMapSettingsDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    cDlg::OnCommand(wParam, lParam);
    const uint16_t nCode = HIWORD(wParam);
    switch (LOWORD(wParam)) {
    case IDC_WSET_OK:
        if (nCode == BN_CLICKED) Apply();
        return;
    case IDC_WSET_CANCEL:
        if (nCode == BN_CLICKED) Close(0);
        return;
    case IDC_WSET_BROWSE:
        if (nCode == BN_CLICKED && m_bInitialized) ChooseBackPicture();
        return;
    case IDC_WSET_BACK_COLOR:
        // Redraws on each edit of the number, whether typed or set by the spin button, so the
        // sample follows before OK is pressed.
        if (nCode == EN_CHANGE) DrawColorSample();
        return;
    }
}

LRESULT cWorldMapSettingsDlg::OnMessage(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    const LRESULT nResult = DlgProc(hWnd, nMsg, wParam, lParam);
    if (nMsg == WM_CLOSE) {
        Close(0);
        return 1;
    }
    if (!nResult) return 0;
    // Handled messages may have repainted the window over the sample, so it is drawn again after
    // them.
    DrawColorSample();
    return 1;
}

void cWorldMapSettingsDlg::DrawColorSample()
{
    cCtrlBitmap& pic = m_Sample.m_Ctrl;
    if (!m_bInitialized || m_vEditVal.size() < VAL_COUNT || !pic.m_gsDraw.m_hDC || !pic.m_gsWindow.m_hDC) return;
    DrawColorNumberSample(pic, m_vEditVal[VAL_BACK_COLOR].m_Ctrl);
}

void cWorldMapSettingsDlg::ChooseBackPicture()
{
    std::string strPath;
    // Inside the project folder, relative to it, within the field's 260 bytes; otherwise a box,
    // and the field stays as it is.
    if (!ChooseProjectFile(m_hWnd, kPictureChoice, strPath, PICTURE_BYTES)) return;
    // Only the text field changes here. The map gets the path when Apply reads the controls, so
    // choosing a picture and then cancelling loads nothing.
    m_vText[0].m_Ctrl.SetText(strPath);
}

void cWorldMapSettingsDlg::Apply()
{
    // Must come first: it fills m_nWidth, m_nHeight and the bound map fields that the steps below
    // use.
    ReadControls();
    m_Map.SetSize(m_nWidth, m_nHeight);
    // An empty path keeps the background loaded now.
    if (!m_Map.m_strBackPicture.empty()) {
        // The path is set before the reload, which takes no argument and so depends on this
        // global.
        g_strWorldBackPath = m_Map.m_strBackPicture;
        ReloadWorldBackSheet();
    }
    // The editor's scroll ranges follow the new size.
    if (m_lpEditor && m_lpEditor->m_hWnd) {
        RECT rc = {};
        ::GetClientRect(m_lpEditor->m_hWnd, &rc);
        // A client rectangle starts at 0, 0, so right and bottom are the width and height that
        // WM_SIZE carries. SendMessage returns after the editor has handled it, so its layout is
        // up to date before the dialog closes.
        SendMessageA(m_lpEditor->m_hWnd, WM_SIZE, SIZE_RESTORED, MAKELPARAM(rc.right, rc.bottom));
    }
    Close(IDOK);
}

int32_t RunWorldMapSettingsDlg(cWnd* lpEditor, cWndList* lpWndList)
{
    cWorldMapSettingsDlg* lpDlg = new (std::nothrow) cWorldMapSettingsDlg(lpEditor, lpWndList, g_EdWorldMap);
    if (!lpDlg) {
        OutOfMemory();
        return 0;
    }
    const INT_PTR nEnd = lpDlg->DoModal(0);
    SafeDelete(lpDlg);
    // Cancel, the close button and a failed allocation all give 0, so a caller sees 1 only after
    // Apply has run.
    return nEnd == IDOK ? 1 : 0;
}
