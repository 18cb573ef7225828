// The effect page "エフェクト" of the database window: the effects after record 0, each a bitmap
// under bmp\effect\ cut into cells of "横幅" by "縦幅" dots, "巨大化を許可", and its frames, each
// edited in the dialog "アニメ".
#pragma once
#include "editor/settings/db_effect_rules.h"
#include "editor/settings/db_record_page.h"
#include "editor/settings/db_sub_list.h"
#include "editor/settings/effect_frame_dlg.h"
#include "editor/shell/editor_ids.h"
#include "model/database/effect.h"

class cEffectPage : public cDbRecordPage<cEdEffect>, public cEffectFrameSource {
public:
    cVector<cCtrlEditVal32Group> m_vEditVal;  // 11210, 11211

    cEffectPage(cWnd* lpOwner, cWndList* lpWndList);

    cEdEffectFrame* EditedElement() override { return m_Frames.Current(); }
    cCtrlList<cEdEffectFrame>& FrameList() { return m_Frames.List(); }

protected:
    void AttachPageCtrls() override;
    bool OnPageCommand(uint16_t nId, uint16_t nCode) override;
    void OnEditLoaded() override;

private:
    cDbSubList<cEdEffectFrame, cEffectFrameDlg> m_Frames;
};
