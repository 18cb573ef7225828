/*
 * Binds the controls of one settings page to fields of g_EdStage through two constant tables. The
 * constructor walks the tables and gives each control group its ids and the address of its field;
 * OnInit then attaches the groups to the window, loads the values and appends the defaults to the
 * labels. After that a control's notification refreshes the colour combos and marks the page
 * changed. The table order, the layout of m_vCombo and m_nPosCombos belong together, since
 * UpdateEnables finds its combos by computed index.
 */
#include "editor/shell/stage_advanced2_page.h"

#include "base/ui/prop_sheet.h"
#include "model/stage/stage.h"

#include <commctrl.h>

#include <cstdio>

// Position 1 is "下" (the box stands on the cell's bottom), 0 "中央".
const STAGEHITROW StageHitRows[ADV2_HIT_ROWS] = {
    // The player: walking and flying against blocks and characters, against items and shots.
    {12862, 1312, 1313, 11232, 11177, 32, 1314, HITROW_PLAYER, PLAYER_HIT_WALK_BLOCK, 16, 24, 1},
    {12863, 1315, 1316, 11237, 11182, 32, 1317, HITROW_PLAYER, PLAYER_HIT_FLY_BLOCK, 16, 16, 0},
    {12860, 1270, 1271, 11224, 11169, 32, 1286, HITROW_PLAYER, PLAYER_HIT_WALK_CHARA, 16, 24, 1},
    {12861, 1304, 1305, 11230, 11175, 32, 1306, HITROW_PLAYER, PLAYER_HIT_FLY_CHARA, 16, 16, 0},
    {1287, 1272, 1273, 11225, 11170, 32, 0, HITROW_PLAYER, PLAYER_HIT_ITEM, 16, 16, -1},
    {1290, 1276, 1277, 11226, 11171, 32, 0, HITROW_PLAYER, PLAYER_HIT_SHOT, 12, 8, -1},
    // The enemies.
    {1326, 1320, 1321, 11238, 11183, 32, 1322, HITROW_ENEMY, ENEMY_HIT_WALK_BLOCK, 16, 24, 1},
    {1327, 1323, 1324, 11239, 11184, 32, 1325, HITROW_ENEMY, ENEMY_HIT_FLY_BLOCK, 16, 16, 0},
    {1291, 1280, 1281, 11227, 11172, 32, 1310, HITROW_ENEMY, ENEMY_HIT_WALK_CHARA, 12, 24, 1},
    {1308, 1307, 1309, 11231, 11176, 32, 1311, HITROW_ENEMY, ENEMY_HIT_FLY_CHARA, 12, 16, 0},
    {1292, 1288, 1289, 11229, 11174, 32, 0, HITROW_ENEMY, ENEMY_HIT_SHOT, 30, 30, -1},
    // Items, the player's shots and the enemies' shots.
    {1293, 1282, 1283, 11228, 11173, 32, 0, HITROW_OTHER, OTHER_HIT_ITEM_CHARA, 28, 28, -1},
    {1300, 1284, 1285, 11233, 11178, 16, 0, HITROW_OTHER, OTHER_HIT_PLAYER_SHOT_CHARA, 16, 16, -1},
    {1301, 1294, 1295, 11234, 11179, 16, 0, HITROW_OTHER, OTHER_HIT_PLAYER_SHOT_SHOT, 16, 16, -1},
    {1302, 1296, 1297, 11235, 11180, 16, 0, HITROW_OTHER, OTHER_HIT_ENEMY_SHOT_CHARA, 16, 16, -1},
    {1303, 1298, 1299, 11236, 11181, 16, 0, HITROW_OTHER, OTHER_HIT_ENEMY_SHOT_SHOT, 16, 16, -1},
};

const STAGEHITSHOW StageHitShows[ADV2_SHOW_ROWS] = {
    {1318, 1319, HIT_SHOW_BLOCK},
    {1268, 1269, HIT_SHOW_CHARA},
    {1274, 1275, HIT_SHOW_ITEM},
    {1278, 1279, HIT_SHOW_SHOT},
};

// The first row gives " (16,24,下)"; the item row, whose nDefPos is -1, gives " (16,16)". The range
// test also keeps -1 from indexing the short names.
std::string HitRowDefaultSuffix(const STAGEHITROW& row)
{
    char sz[64];
    if (row.nDefPos >= 0 && row.nDefPos <= 1)
        std::snprintf(sz, sizeof sz, " (%d,%d,%s)", static_cast<int>(row.nDefWidth), static_cast<int>(row.nDefHeight),
                      HitRangePosShortNames[row.nDefPos]);
    else
        std::snprintf(sz, sizeof sz, " (%d,%d)", static_cast<int>(row.nDefWidth), static_cast<int>(row.nDefHeight));
    return sz;
}

namespace {

// The width and height of a row's box in the stage (two ints in a row).
int32_t* HitSize(cEdStage& stage, const STAGEHITROW& row)
{
    switch (row.nTable) {
    case HITROW_PLAYER: return stage.m_anPlayerHit[row.nIndex];
    case HITROW_ENEMY: return stage.m_anEnemyHit[row.nIndex];
    // HITROW_OTHER and any unlisted table value end here, so a new table needs its own case.
    default: return stage.m_anOtherHit[row.nIndex];
    }
}

// The position of a row's box (only the walking and flying rows of the player and the enemies).
int32_t* HitPos(cEdStage& stage, const STAGEHITROW& row)
{
    // Whatever is not a player row is taken for an enemy row, so ask only for rows whose nPosId is
    // not 0.
    return row.nTable == HITROW_PLAYER ? &stage.m_anPlayerHitPos[row.nIndex] : &stage.m_anEnemyHitPos[row.nIndex];
}

}  // namespace

cStageAdvanced2Page::cStageAdvanced2Page(cWnd* lpOwner, cWndList* lpWndList)
    : cDlgOf(IDD_STAGE_ADVANCED2, lpOwner, WNDKIND_PAGE, lpWndList)
{
    cEdStage& stage = g_EdStage;

    m_vEditVal.resize(2 * ADV2_HIT_ROWS);
    m_vStatic.resize(ADV2_HIT_ROWS);
    m_nPosCombos = 0;
    // Counted from the table, so adding a position to a row moves the display combos along: now 8
    // position combos, then 4 pairs, 16 in all.
    for (const STAGEHITROW& row : StageHitRows)
        if (row.nPosId) m_nPosCombos++;
    m_vCombo.resize(static_cast<size_t>(m_nPosCombos + 2 * ADV2_SHOW_ROWS));

    int32_t nPos = 0;
    for (int32_t r = 0; r < ADV2_HIT_ROWS; r++) {
        const STAGEHITROW& row = StageHitRows[r];
        int32_t* lpSize = HitSize(stage, row);
        // Row r owns edits 2r and 2r + 1: row 3 has its width in edit 6 and its height in edit 7.
        m_vEditVal[2 * r].m_Data.Set(row.nWidthId, &lpSize[0], 1, row.nMax, row.nWidthSpinId, 1);
        m_vEditVal[2 * r + 1].m_Data.Set(row.nHeightId, &lpSize[1], 1, row.nMax, row.nHeightSpinId, 1);
        SetCtrlId(m_vStatic[r].m_Data, row.nLabelId);
        // nPos moves on only for rows with a position, which packs the combos: rows 4 and 5 have
        // none, so row 6 takes combo 4.
        if (row.nPosId) m_vCombo[nPos++].m_Data.Set(row.nPosId, HitPos(stage, row), HitRangePosNames, 0);
    }
    for (int32_t i = 0; i < ADV2_SHOW_ROWS; i++) {
        const STAGEHITSHOW& show = StageHitShows[i];
        // Mode and colour stand side by side after the position combos: display 1 has its mode at
        // 8 + 2 = 10 and its colour at 11.
        m_vCombo[m_nPosCombos + 2 * i].m_Data.Set(show.nModeId, &stage.m_anPlayerHitShow[show.nRow], HitRangeShowNames,
                                                  0);
        m_vCombo[m_nPosCombos + 2 * i + 1].m_Data.Set(show.nColorId, &stage.m_anPlayerHitColor[show.nRow],
                                                      HitRangeColorNames, 0);
    }
}

void cStageAdvanced2Page::OnInit(WPARAM wParam, LPARAM lParam)
{
    cDlg::OnInit(wParam, lParam);
    AttachCtrls(this, m_vEditVal);
    AttachCtrls(this, m_vCombo);
    AttachCtrls(this, m_vStatic);
    UpdateEnables();
    UpdateControls();
    // Repeated because the enables follow what the mode combos show, and UpdateControls has just
    // changed that.
    UpdateEnables();
    // The labels keep their own text: a window made afresh starts from the template again.
    for (int32_t r = 0; r < ADV2_HIT_ROWS; r++)
        m_vStatic[r].m_Ctrl.AppendText(HitRowDefaultSuffix(StageHitRows[r]).c_str());
    // Set last, so that notifications sent while the controls are filled do not mark the page
    // changed.
    m_bInitialized = 1;
}

void cStageAdvanced2Page::UpdateEnables()
{
    for (int32_t i = 0; i < ADV2_SHOW_ROWS; i++) {
        const cCtrlCombo32Group& mode = m_vCombo[m_nPosCombos + 2 * i];
        if (!mode.m_Ctrl.m_hWnd) continue;  // not attached: the page was never shown
        // The choice comes from the control and not from the stage, which still holds the old mode
        // until the controls are read.
        m_vCombo[m_nPosCombos + 2 * i + 1].m_Ctrl.Enable(mode.m_Ctrl.GetCurData() != 0 ? 1 : 0);
    }
}

void cStageAdvanced2Page::OnCommand(WPARAM wParam, LPARAM lParam)
{
    cDlg::OnCommand(wParam, lParam);
    if (!m_bInitialized || !m_hWnd || !FindControlNotify(wParam)) return;
    UpdateEnables();
    NotifyPageChanged(*this);
}

LRESULT cStageAdvanced2Page::OnMessage(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    const LRESULT nResult = DlgProc(hWnd, nMsg, wParam, lParam);
    // Coming to the front refreshes the enables whatever DlgProc returned, hence the test before
    // the early return.
    if (nMsg == WM_NOTIFY && lParam && reinterpret_cast<const NMHDR*>(lParam)->code == static_cast<UINT>(PSN_SETACTIVE))
        UpdateEnables();
    if (!nResult) return 0;
    Redraw();
    return 1;
}
