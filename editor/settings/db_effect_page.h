// The effect page "エフェクト" of the database window: the effects after record 0, each a bitmap
// under bmp\effect\ cut into cells of "横幅" by "縦幅" dots, "巨大化を許可", and its frames, each
// edited in the dialog "アニメ".
#pragma once
#include "editor/settings/db_effect_rules.h"
#include "editor/settings/db_record_page.h"
#include "editor/settings/db_sub_list.h"
#include "editor/settings/effect_frame_dlg.h"
#include "model/database/effect.h"

enum {
    IDD_DB_EFFECT = 211,
    IDC_EFFECT_LIST = 1158,
    IDC_EFFECT_WIDTH = 11210,        // "横幅" 1..640
    IDC_EFFECT_WIDTH_SPIN = 11212,
    IDC_EFFECT_HEIGHT = 11211,       // "縦幅" 1..480
    IDC_EFFECT_HEIGHT_SPIN = 11166,
    IDC_EFFECT_ALLOW_GIANT = 1225,   // "巨大化を許可"
    IDC_EFFECT_FRAME_INSERT = 1227,  // "挿入"
    IDC_EFFECT_FRAME_EDIT = 1228,    // "編集"
    IDC_EFFECT_FRAME_DELETE = 1229,  // "削除"
};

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
