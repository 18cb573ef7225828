// The sword type page "ソードタイプ" of the database window: every sword type from record 0 (at
// most 99), its name (or, with "ファイル名と同じ", the left-facing bitmap's file name), the bitmaps
// for facing left and right chosen with "参照", and its positions, each edited in the dialog
// "ソードの位置".
#pragma once
#include "editor/settings/db_record_page.h"
#include "editor/settings/db_sub_list.h"
#include "editor/settings/db_sword_rules.h"
#include "editor/settings/sword_pos_dlg.h"
#include "editor/shell/editor_ids.h"
#include "model/database/sword.h"

class cSwordTypePage : public cDbRecordPage<cEdSwordType>, public cSwordPosSource {
public:
    cSwordTypePage(cWnd* lpOwner, cWndList* lpWndList);

    cEdSwordPos* EditedElement() override { return m_Positions.Current(); }
    cCtrlList<cEdSwordPos>& PositionList() { return m_Positions.List(); }

protected:
    void AttachPageCtrls() override;
    bool OnPageCommand(uint16_t nId, uint16_t nCode) override;
    void OnEditLoaded() override;

private:
    cDbSubList<cEdSwordPos, cSwordPosDlg> m_Positions;
};
