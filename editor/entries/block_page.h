// The block data page (dialog 137, the block data window's only page): besides what it shares
// with item page 1, whether the block is drawn in front, its type, the faction it ignores, its
// action with the parameter X, the item it gives and whether block summons may change it.
#pragma once
#include "editor/entries/look_page.h"

class cBlockDataPage : public cLookPage<cEdBlock> {
public:
    std::vector<std::string> m_vItemNames;  // combo 12640
    int32_t m_nPrevAction = -1;              // the action the handler saw last; -1 after a step
    UNOFFEREDCHOICE m_ItemSource;            // 1270 with 12640

    explicit cBlockDataPage(cWndList* lpWndList);

    void SetEntry(const cEdBlock* lpEntry) override;
    void OnStepped() override;

protected:
    const INHERITROW* Rows() const override { return BlockPageRows; }
    int32_t RowCount() const override { return BLOCK_PAGE_ROWS; }
    void BindOwn() override;
    void RunOwnHandlers() override;
    bool OnOwnCommand(uint16_t nId, uint16_t nCode) override;
    void KeepOwnChoices() override;
    void DrawPreviewChip(cViewCanvas& canvas) override;
    void RememberPage() override;
    void OnWindowClosed() override;

private:
    void OnActionChanged();
    void OnItemSourceChanged();
};
