// The stage palette file "*.plt4": the data version, then the stage palette's block, character
// and item lists.
#include "model/stage/stage.h"

#include "model/record/data_file.h"

int cEdStage::LoadPalette(const char* lpPath)
{
    std::unique_ptr<cFileSource> file = OpenLoadFile(lpPath);
    if (!file) return 0;
    // Read into copies: a damaged file leaves the stage palette as it was. Entries that inherit
    // from the stage palette take it from the palette being read.
    cEdBlockList blocks;
    cEdCharaList charas;
    cEdItemList items;
    {
        PALETTELISTS lists;
        lists.lpBlocks = &blocks;
        lists.lpCharas = &charas;
        lists.lpItems = &items;
        cStagePaletteScope scope(lists);
        LoadBlockList(blocks, *file);
        LoadCharaList(charas, *file);
        LoadItemList(items, *file);
    }
    const bool bGood = file->IsGood();
    if (!bGood) ReportDamagedFile(*file);
    CloseDataFile(file);
    if (!bGood) return 0;
    m_vPalBlock.swap(blocks);
    m_vPalChara.swap(charas);
    m_vPalItem.swap(items);
    ReinheritPlacedBlocks();
    ReinheritPlacedCharas();
    ReinheritPlacedItems();
    return 1;
}

int cEdStage::SavePalette(const char* lpPath)
{
    std::unique_ptr<cFileSink> file = OpenSaveFile(lpPath);
    if (!file) return 0;
    cStagePaletteScope scope(PaletteLists());
    SaveBlockList(m_vPalBlock, *file);
    SaveCharaList(m_vPalChara, *file);
    SaveItemList(m_vPalItem, *file);
    return CloseDataFile(file);
}
