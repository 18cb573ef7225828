// The sword position dialog (dialog 223, "ソードの位置"): one position of a sword type, the sword's
// offset from the character (each mirrored for a character facing right when its box is checked),
// the attack direction, the rectangle of the sword bitmap that shows and for how long. The sword
// type page's position list opens it for an insertion or an edit; the position is written only by
// "OK", so cancelling leaves every field, the mirror flags included, as stored.
#pragma once
#include "base/containers.h"
#include "editor/controls/ctrl_groups.h"
#include "editor/settings/element_dlg.h"
#include "editor/shell/editor_ids.h"

class cEdSwordPos;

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
