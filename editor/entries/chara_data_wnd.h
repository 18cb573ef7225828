// The character data window (property sheet "キャラデータ"): one character entry edited on four
// pages, each on a working copy of its own that the window keeps in step; OK or Apply write page
// 1's working entry back where the window was opened from (a placed cell, the stage palette, the
// common palette or the project's default entry), Cancel drops everything. It opens on the page
// that was current when it was last closed.
#pragma once
#include "base/ui/prop_sheet.h"
#include "model/palette/chara.h"

class cCharaEntryEdit;
class cCharaPage;
class cCharaDataPage1;
class cCharaDataPage2;
class cCharaDataPage3;
class cFlowPage;

class cCharaDataWnd : public cPropSheet {
public:
    cCharaDataPage1* m_lpPage1 = nullptr;
    cCharaDataPage2* m_lpPage2 = nullptr;
    cCharaDataPage3* m_lpPage3 = nullptr;
    cFlowPage* m_lpFlowPage = nullptr;

    // Registers the window in the list with the owner slot that the list clears when it deletes
    // the closed window; becomes the current character window (the block and item ones none).
    cCharaDataWnd(int32_t nMode, cWnd* lpOwner, cWndList* lpWndList, cCharaDataWnd** lplpSlot);
    ~cCharaDataWnd() override;

    // The four pages, the sheet created and titled, the remembered page selected; false (after
    // the memory report) when a page cannot be made.
    bool CreatePages();
    // The entry into the working entries of the three pages other than nPage.
    void SyncEntry(const cEdChara& entry, int32_t nPage);
    // Page 1's edit of the entry (its palette copy, stepping and Apply); null before page 1.
    cCharaEntryEdit* Edit();
    cCharaPage* Page(int32_t nPage);
};

// The slot that owns the window opened in that mode: the stage palette window's for a placed
// character and a stage palette entry, the common palette window's for a common palette entry,
// the project's default entry's for mode 3.
cCharaDataWnd** CharaWindowSlot(int32_t nMode);
// Opens the window on an entry: the open-from mode and the edited index (the placed cell in mode
// 0, the palette entry in modes 1 and 2), every registered window disabled, the window in the
// mode's slot replaced by a new one.
void OpenCharaDataWnd(cWnd* lpOwner, cWndList* lpWndList, int32_t nMode, int32_t nIndex);
