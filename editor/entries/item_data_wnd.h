// The item data window (property sheet "アイテムデータ"): one item entry edited on two pages, each
// on a working copy of its own that the window keeps in step; OK or Apply write page 1's working
// entry back where the window was opened from, Cancel drops everything. It opens on the page that
// was current when it was last closed.
#pragma once
#include "base/ui/prop_sheet.h"
#include "model/palette/item.h"

class cItemDataPage1;
class cItemDataPage2;
class cItemEntryEdit;

class cItemDataWnd : public cPropSheet {
public:
    cItemDataPage1* m_lpPage1 = nullptr;
    cItemDataPage2* m_lpPage2 = nullptr;

    cItemDataWnd(int32_t nMode, cWnd* lpOwner, cWndList* lpWndList, cItemDataWnd** lplpSlot);
    ~cItemDataWnd() override;

    bool CreatePages();
    // The entry into the working entry of the other page (0: page 1 changed it, 1: page 2).
    void SyncEntry(const cEdItem& entry, int32_t nPage);
};

// Opens the window on an item entry in the mode (see OpenEntryDataWnd).
void OpenItemDataWnd(cWnd* lpOwner, cWndList* lpWndList, int32_t nMode, int32_t nIndex);
