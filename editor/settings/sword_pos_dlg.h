// The sword position dialog (dialog 223, "ソードの位置"): one position of a sword type, the sword's
// offset from the character (each mirrored for a character facing right when its box is checked),
// the attack direction, the rectangle of the sword bitmap that shows and for how long. The sword
// type page's position list opens it for an insertion or an edit; the position is written only by
// "OK", so cancelling leaves every field, the mirror flags included, as stored.
#pragma once
#include "base/containers.h"
#include "editor/controls/ctrl_groups.h"
#include "editor/settings/element_dlg.h"

class cEdSwordPos;

enum {
    IDD_SWORD_POS = 223,
    IDC_SWORD_POS_X = 1040,            // "位置のズレX(dot)" -320..320
    IDC_SWORD_POS_X_SPIN = 1045,
    IDC_SWORD_POS_Y = 1048,            // "位置のズレY(dot)" -240..240
    IDC_SWORD_POS_Y_SPIN = 1049,
    IDC_SWORD_POS_MIRROR_X = 1053,     // "右向きなら反転" of the X offset
    IDC_SWORD_POS_MIRROR_Y = 1055,     // "右向きなら反転" of the Y offset
    IDC_SWORD_POS_DIRECTION = 1128,    // "方向": 前, 後, 上, 下
    IDC_SWORD_POS_SRC_X = 1216,        // "X" of the bitmap 0..639
    IDC_SWORD_POS_SRC_X_SPIN = 1217,
    IDC_SWORD_POS_SRC_Y = 1218,        // "Y" of the bitmap 0..479
    IDC_SWORD_POS_SRC_Y_SPIN = 1219,
    IDC_SWORD_POS_WIDTH = 11210,       // "横幅" 0..640
    IDC_SWORD_POS_WIDTH_SPIN = 11212,
    IDC_SWORD_POS_HEIGHT = 11211,      // "縦幅" 0..480
    IDC_SWORD_POS_HEIGHT_SPIN = 11166,
    IDC_SWORD_POS_TIME = 1113,         // "表示時間(1/10s)" 0..999
    IDC_SWORD_POS_TIME_SPIN = 1114,
    IDC_SWORD_POS_OK = 1000,
    IDC_SWORD_POS_CANCEL = 1001,
};

// The sword type page gives the position at the current row of its position list.
using cSwordPosSource = cElementSource<cEdSwordPos>;

class cSwordPosDlg : public cElementDlg<cEdSwordPos, cSwordPosDlg> {
public:
    cVector<cCtrlEditVal32Group> m_vEditVal;  // 1040, 1048, 1216, 1218, 11210, 11211, 1113
    cVector<cCtrlCheck32Group> m_vCheck;      // 1053, 1055
    cVector<cCtrlCombo32Group> m_vCombo;      // 1128

    // The position is asked of the owner, which must be a cSwordPosSource.
    cSwordPosDlg(uint16_t nResourceId, cWnd* lpOwner, int32_t nKind, cWndList* lpWndList, cCtrl* lpOwnerCtrl,
                 int32_t bCenter);

    // The position being edited (null: none).
    cEdSwordPos* Position() const { return m_lpElement; }

protected:
    void AttachAll() override;
};
