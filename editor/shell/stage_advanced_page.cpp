/*
 * Binds the frame rate, two combos and the check and margin pairs of a settings page to g_EdStage.
 * The constructor lays the groups out in three vectors by the index constants below, and OnInit
 * attaches them to the window and loads them. Later notifications reach OnCommand, which brings
 * the margin edits in line with their checks and reports the change to the sheet.
 */
#include "editor/shell/stage_advanced_page.h"

#include "base/ui/prop_sheet.h"
#include "model/stage/stage.h"

#include <commctrl.h>

namespace {

// Where the groups stand in the page's vectors.
enum { EDIT_FRAME_RATE = 0, EDIT_VANISH = 1 };
enum { COMBO_HIT_LEVEL = 0, COMBO_PRECISION = 1, COMBO_COUNT = 2 };
// The last constant of the edits and of the checks starts a run of ADV_VANISH_ROWS entries, so a
// new single control must go before it.
enum { CHECK_USE_Z = 0, CHECK_NO_DAMAGE = 1, CHECK_VANISH = 2 };

}  // namespace

cStageAdvancedPage::cStageAdvancedPage(cWnd* lpOwner, cWndList* lpWndList)
    : cDlgOf(IDD_STAGE_ADVANCED, lpOwner, WNDKIND_PAGE, lpWndList)
{
    cEdStage& stage = g_EdStage;

    m_vEditVal.resize(EDIT_VANISH + ADV_VANISH_ROWS);
    m_vEditVal[EDIT_FRAME_RATE].m_Data.Set(IDC_ADV_FRAME_RATE, &stage.m_nFrameRate, STAGE_FPS_MIN, STAGE_FPS_MAX,
                                           IDC_ADV_FRAME_RATE_SPIN, 1);
    m_vCombo.resize(COMBO_COUNT);
    m_vCombo[COMBO_HIT_LEVEL].m_Data.Set(IDC_ADV_HIT_LEVEL, &stage.m_nHitLevel, HitLevelNames, STAGE_HIT_LEVEL_MIN);
    m_vCombo[COMBO_PRECISION].m_Data.Set(IDC_ADV_SHOT_PRECISION, &stage.m_nShotPrecision, ShotPrecisionNames, 0);
    m_vCheck.resize(CHECK_VANISH + ADV_VANISH_ROWS);
    m_vCheck[CHECK_USE_Z].m_Data.Set(IDC_ADV_USE_Z, &stage.m_bUseZ);
    m_vCheck[CHECK_NO_DAMAGE].m_Data.Set(IDC_ADV_NO_DAMAGE_OFF_SCREEN, &stage.m_bNoDamageOffScreen);
    // Four sides to a set: row 6 is side 2 of set 1, with check 2 + 6 = 8 and edit 1 + 6 = 7. The
    // ids are computed the same way, so each of the three id runs must stay consecutive and in
    // this order.
    for (int32_t i = 0; i < ADV_VANISH_ROWS; i++) {
        cEdDirSet& set = stage.m_DirSet[i / 4];
        const uint16_t nOff = static_cast<uint16_t>(i);
        m_vCheck[CHECK_VANISH + i].m_Data.Set(static_cast<uint16_t>(IDC_ADV_VANISH_CHECK + nOff), &set.m_abSide[i % 4]);
        m_vEditVal[EDIT_VANISH + i].m_Data.Set(static_cast<uint16_t>(IDC_ADV_VANISH_EDIT + nOff), &set.m_anDist[i % 4],
                                               0, ADV_VANISH_MAX, static_cast<uint16_t>(IDC_ADV_VANISH_SPIN + nOff),
                                               1);
    }
}

void cStageAdvancedPage::OnInit(WPARAM wParam, LPARAM lParam)
{
    cDlg::OnInit(wParam, lParam);
    AttachCtrls(this, m_vEditVal);
    AttachCtrls(this, m_vCombo);
    AttachCtrls(this, m_vCheck);
    UpdateEnables();
    UpdateControls();
    // Needed again after the load, which may have changed the checks that decide the enables.
    UpdateEnables();
    m_bInitialized = 1;
}

void cStageAdvancedPage::UpdateEnables()
{
    for (int32_t i = 0; i < ADV_VANISH_ROWS; i++) {
        const cCtrlCheck32Group& check = m_vCheck[CHECK_VANISH + i];
        if (!check.m_Ctrl.m_hWnd) continue;  // not attached: the page was never shown
        // Takes the state of the check box on screen, as the stage's flag does not change until
        // the controls are read.
        m_vEditVal[EDIT_VANISH + i].m_Ctrl.Enable(check.m_Ctrl.GetCheck() == BST_CHECKED ? 1 : 0);
    }
}

void cStageAdvancedPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    cDlg::OnCommand(wParam, lParam);
    // Only the author's changes count: the controls loading their values at initialisation
    // neither re-enable anything nor mark the sheet changed.
    if (!m_bInitialized || !m_hWnd || !FindControlNotify(wParam)) return;
    UpdateEnables();
    NotifyPageChanged(*this);
}

LRESULT cStageAdvancedPage::OnMessage(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    const LRESULT nResult = DlgProc(hWnd, nMsg, wParam, lParam);
    // Runs each time the tab is activated, even when DlgProc returns 0.
    if (nMsg == WM_NOTIFY && lParam && reinterpret_cast<const NMHDR*>(lParam)->code == static_cast<UINT>(PSN_SETACTIVE))
        UpdateEnables();
    if (!nResult) return 0;
    Redraw();
    return 1;
}
