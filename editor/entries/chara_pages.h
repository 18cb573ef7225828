// Pages 2 and 3 of the character data window: so far the page protocol alone (their working
// entry kept in step, the stepping buttons and the entry number).
#pragma once
#include "editor/entries/chara_page.h"

enum { IDD_CHARA_PAGE2 = 200, IDD_CHARA_PAGE3 = 143 };

class cCharaDataPage2 : public cCharaPage {
public:
    explicit cCharaDataPage2(cWndList* lpWndList) : cCharaPage(IDD_CHARA_PAGE2, lpWndList, CHARA_PAGE_2) {}
};

class cCharaDataPage3 : public cCharaPage {
public:
    explicit cCharaDataPage3(cWndList* lpWndList) : cCharaPage(IDD_CHARA_PAGE3, lpWndList, CHARA_PAGE_3) {}
};
