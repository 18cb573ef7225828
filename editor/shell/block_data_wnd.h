// The block data window (property sheet "ブロックデータ"): one block entry edited on its single
// page; OK or Apply write the page's working entry back where the window was opened from (a placed
// cell, the stage palette, the common palette or the project's default entry), Cancel drops it.
#pragma once
#include "base/ui/prop_sheet.h"
#include "model/palette/block.h"

class cBlockDataPage;
class cBlockEntryEdit;

class cBlockDataWnd : public cPropSheet {
public:
    cBlockDataPage* m_lpPage = nullptr;

    // Registers the window in the list with the owner slot that the list clears when it deletes
    // the closed window; becomes the current block window (the character and item ones none).
    cBlockDataWnd(int32_t nMode, cWnd* lpOwner, cWndList* lpWndList, cBlockDataWnd** lplpSlot);
    ~cBlockDataWnd() override;

    // The page, the sheet created and titled, the remembered page selected; false (after the
    // memory report) when the page cannot be made.
    bool CreatePages();
    // One page: nothing to hand over.
    void SyncEntry(const cEdBlock&, int32_t) {}
    cBlockEntryEdit* Edit();
};

// Opens the window on a block entry in the mode (see OpenEntryDataWnd).
void OpenBlockDataWnd(cWnd* lpOwner, cWndList* lpWndList, int32_t nMode, int32_t nIndex);
