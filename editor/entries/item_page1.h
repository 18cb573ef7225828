// Item page 1 (dialog 202): besides what it shares with the block page, the shift of the initial
// position and the Z order; the graphic kind sets the ranges only while the graphic is not
// inherited. It holds the edit of the item entry and carries out Apply for the whole window.
#pragma once
#include "editor/entries/look_page.h"

enum { ITEM_PAGE_1 = 0, ITEM_PAGE_2 = 1, ITEM_PAGE_COUNT = 2 };

class cItemDataPage1 : public cLookPage<cEdItem> {
public:
    explicit cItemDataPage1(cWndList* lpWndList);

protected:
    const INHERITROW* Rows() const override { return ItemPage1Rows; }
    int32_t RowCount() const override { return ITEM_PAGE1_ROWS; }
    void BindOwn() override;
    bool GraphicRangesApply() const override;
    void DrawPreviewChip(cViewCanvas& canvas) override;
    void RememberPage() override;
    void OnWindowClosed() override;
};
