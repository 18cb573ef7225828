// The effect frame dialog (dialog 236, "アニメ"): one frame of an effect's animation, the cell of the
// effect bitmap it shows and for how long. The effect page's frame list opens it for an insertion
// or an edit; the frame is written only by "OK".
#pragma once
#include "base/containers.h"
#include "editor/controls/ctrl_groups.h"
#include "editor/settings/element_dlg.h"
#include "editor/shell/editor_ids.h"

class cEdEffectFrame;

// The effect page gives the frame at the current row of its frame list.
using cEffectFrameSource = cElementSource<cEdEffectFrame>;

class cEffectFrameDlg : public cElementDlg<cEdEffectFrame, cEffectFrameDlg> {
public:
    cVector<cCtrlEditVal32Group> m_vEditVal;  // 1202, 1204

    // The frame is asked of the owner, which must be a cEffectFrameSource.
    cEffectFrameDlg(uint16_t nResourceId, cWnd* lpOwner, int32_t nKind, cWndList* lpWndList, cCtrl* lpOwnerCtrl,
                    int32_t bCenter);

    // The frame being edited (null: none).
    cEdEffectFrame* Frame() const { return m_lpElement; }

protected:
    void AttachAll() override;
};
