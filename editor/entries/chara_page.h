// The pages of the character data window: the shared entry page over a character entry, and the
// open window's edit.
#pragma once
#include "editor/entries/entry_page.h"

// The edit of the open character window (page 1's), or null.
cCharaEntryEdit* OpenCharaEdit();
// The pages of the character data window, in sheet order.
enum { CHARA_PAGE_1 = 0, CHARA_PAGE_2 = 1, CHARA_PAGE_3 = 2, CHARA_PAGE_FLOWS = 3, CHARA_PAGE_COUNT = 4 };

class cCharaPage : public cEntryPage<cEdChara> {
public:
    // A page of the open character data window (s_pCharaDataWnd).
    cCharaPage(uint16_t nDlgId, cWndList* lpWndList, int32_t nPageIndex)
        : cEntryPage<cEdChara>(nDlgId, lpWndList, nPageIndex)
    {
    }
};
