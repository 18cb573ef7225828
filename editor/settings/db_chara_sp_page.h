// The special bitmap page of the database window ("キャラの専用bmp"): bitmaps in the folder bmp\chara_sp
// that a character can use instead of the common sheet, each a name (or the file's own name with
// "ファイル名と同じ"), a path chosen with "参照", and the giant character flag with its size n
// ("×4" for 2 x 2 cells ... "×100"). Apply rebuilds the Editor's special bitmaps from the list.
#pragma once
#include "editor/settings/db_chara_sp_rules.h"
#include "editor/settings/db_record_page.h"
#include "model/database/chara_bitmap.h"

class cBmpCharaExcPage : public cDbRecordPage<cEdBmp_CharaExc> {
public:
    cBmpCharaExcPage(cWnd* lpOwner, cWndList* lpWndList);

protected:
    void AttachPageCtrls() override;
    bool OnPageCommand(uint16_t nId, uint16_t nCode) override;
    void ApplyRules() override;
    void OnWrittenBack() override;

private:
    cVector<cCtrlCombo32Group> m_vCombo;  // the giant size 1266
};
