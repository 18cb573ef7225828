// The stage settings page "高度な設定2" (dialog 242): the hit boxes of the player, the enemies,
// items and shots (width and height in dots, and where the walking and flying boxes sit in their
// cell), and how the player's four boxes are shown in test play, bound directly to the open stage
// (g_EdStage). Each row label gets the row's default values appended when the page opens. Like
// every page of the stage settings it writes the stage only when the sheet reads its controls.
#pragma once
#include "base/containers.h"
#include "base/ui/ctrl_groups.h"
#include "base/ui/dlg_of.h"
#include "editor/controls/ctrl_groups.h"
#include "editor/shell/editor_ids.h"

#include <cstdint>
#include <string>

enum { ADV2_HIT_ROWS = 16, ADV2_SHOW_ROWS = 4 };

// Which hit-box table of the stage a row belongs to.
enum { HITROW_PLAYER = 0, HITROW_ENEMY = 1, HITROW_OTHER = 2 };

// One hit-box row of the page: its label, the width and height edits with their spins, the
// position combo (0: the row has none), the stage field and the defaults the label shows.
struct STAGEHITROW {
    uint16_t nLabelId;
    uint16_t nWidthId, nWidthSpinId;
    uint16_t nHeightId, nHeightSpinId;
    int32_t nMax;          // the largest width and height; the smallest is 1
    uint16_t nPosId;       // 0: no position
    int32_t nTable;        // HITROW_...
    int32_t nIndex;        // the row of that table (PLAYER_HIT_..., ENEMY_HIT_..., OTHER_HIT_...)
    int32_t nDefWidth, nDefHeight, nDefPos;  // nDefPos -1 when the row has no position
};
extern const STAGEHITROW StageHitRows[ADV2_HIT_ROWS];

// The display of one of the player's boxes: its mode and colour combos and its HIT_SHOW_ row.
struct STAGEHITSHOW {
    uint16_t nModeId;
    uint16_t nColorId;
    int32_t nRow;
};
extern const STAGEHITSHOW StageHitShows[ADV2_SHOW_ROWS];

// The text a row label gets appended: " (w,h,pos)" with the short position name, or " (w,h)".
std::string HitRowDefaultSuffix(const STAGEHITROW& row);

class cStageAdvanced2Page : public cDlgOf<cStageAdvanced2Page> {
public:
    cVector<cCtrlEditVal32Group> m_vEditVal;  // width and height of every row, in row order
    cVector<cCtrlCombo32Group> m_vCombo;      // the position combos, then mode and colour per display
    cVector<cCtrlStaticGroup> m_vStatic;      // the 16 row labels
    int32_t m_nPosCombos = 0;                 // how many of m_vCombo are position combos

    cStageAdvanced2Page(cWnd* lpOwner, cWndList* lpWndList);

    void OnInit(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT OnMessage(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam) override;
    void Redraw() override {}

    // Each colour combo is enabled only while its display mode is not "表示しない".
    void UpdateEnables();
};
