/*
 * Builds sample records in memory and turns each into file bytes, so that the fuzz target can
 * start from well-formed input. PaletteSeedFiles fills a record, FileAt saves it under a chosen
 * data version, and the bytes join the list with a name, a type and whether the version is 420.
 * Records are reused and altered between seeds, and the palette is put together from the block,
 * character and item before it, so the order of the steps decides the bytes.
 */
#include "tests/model/palette/palette_seeds.h"

#include "model/editor/edit_config.h"
#include "model/palette/palette.h"
#include "model/palette/prj_option.h"

namespace {

template <class R>
std::string FileAt(R& record, int32_t nVersion)
{
    // The save takes its layout from the global version, so the old value must come back before
    // the next record is built or saved.
    const int32_t nSaved = g_nDataVersion;
    g_nDataVersion = nVersion;
    cMemorySink sink;
    record.SaveTo(sink);
    g_nDataVersion = nSaved;
    return sink.Bytes();
}

cEdChara SeedChara()
{
    cEdChara chara;
    chara.m_strName = "Runner";
    chara.m_nGraphic = 3;
    chara.m_nGraphicKind = 3;
    chara.m_nInheritSrc = 1;
    chara.m_nParent = 1;
    // A character has 34 inheritance groups at version 167, the first version this record is
    // written at; PaletteSeedFiles changes to 37 flags before the version 420 seed.
    chara.m_bbInherit.assign(34, 0);
    chara.m_bbInherit[0] = 1;
    chara.m_CondList.resize(1);
    chara.m_CondList[0].m_nKind = 4;
    chara.m_FlowList.resize(2);
    chara.m_FlowList[0].m_nTrigger = 2;
    chara.m_FlowList[0].m_KeyCondList.resize(1);
    chara.m_FlowList[1].m_bTestPlayOnly = 1;
    chara.m_FlowList[1].m_CmdList.resize(1);
    chara.m_FlowList[1].m_CmdList[0].m_nKind = CMD_SHOT;
    chara.m_FlowList[1].m_CmdList[0].NewShot();
    return chara;
}

cEdItem SeedItem()
{
    cEdItem item;
    item.m_strName = "Coin\r\n";
    item.m_nGraphic = 118;
    item.m_nGraphicKind = 3;
    item.m_nSound = 1;
    item.m_CmdList.resize(1);
    item.m_CmdList[0].m_nOwner = 1;
    item.m_CmdList[0].m_nKind = 1;
    return item;
}

}  // namespace

std::vector<PALETTESEED> PaletteSeedFiles()
{
    std::vector<PALETTESEED> seeds;
    cEdBlock block;
    block.m_strName = "Brick";
    block.m_nGraphic = 7;
    block.m_nItemSrc = 1;
    block.m_nItem = 1;
    block.m_CondList.resize(1);
    seeds.push_back({"block.dat", FileAt(block, 420), SEED_BLOCK, true});
    // A copy takes the other graphic kind, because block itself goes on into the palette seed
    // below.
    cEdBlock shotBlock = block;
    shotBlock.m_nGraphicKind = 3;
    seeds.push_back({"block_v218.dat", FileAt(shotBlock, 218), SEED_BLOCK, false});

    cEdChara chara = SeedChara();
    seeds.push_back({"chara_v167.dat", FileAt(chara, 167), SEED_CHARA, false});
    chara.m_bbInherit.assign(37, 0);
    chara.m_bbInherit[0] = 1;
    chara.m_FlowList[1].m_bTestPlayOnly = 0;
    seeds.push_back({"chara.dat", FileAt(chara, 420), SEED_CHARA, true});

    cEdItem item = SeedItem();
    seeds.push_back({"item.dat", FileAt(item, 420), SEED_ITEM, true});
    seeds.push_back({"item_v218.dat", FileAt(item, 218), SEED_ITEM, false});

    cEdPalette palette;
    // Blocks 1 and 2 give item 1, which exists because the item list has two entries, 0 and 1.
    palette.m_vBlock.assign(3, block);
    palette.m_vChara.assign(2, chara);
    palette.m_vItem.assign(2, item);
    // As a load leaves it: blank entries 0, no inheritance flags.
    palette.m_vBlock[0] = cEdBlock();
    palette.m_vChara[0] = cEdChara();
    palette.m_vItem[0] = cEdItem();
    // The character still carries flag 0 set for its own seed. A load of the palette clears such
    // flags, so leaving it would break the byte-identical re-save that this seed promises.
    palette.m_vChara[1].m_nInheritSrc = 0;
    palette.m_vChara[1].m_nParent = 0;
    palette.m_vChara[1].m_bbInherit.assign(37, 0);
    seeds.push_back({"palette.cplt4", FileAt(palette, 420), SEED_PALETTE, true});

    cEdPrjOption option;
    option.m_strGamePath = "Game.exe";
    option.m_DefChara.m_FlowList.resize(1);
    option.m_DefChara.m_FlowList[0].m_CondList.resize(1);
    seeds.push_back({"prj_option.dat", FileAt(option, 420), SEED_PRJ_OPTION, true});
    seeds.push_back({"prj_option_v167.dat", FileAt(option, 167), SEED_PRJ_OPTION, false});

    cEditConfig config;
    config.m_strLastStage = ".\\data\\stg4\\A.stg4_420";
    config.m_Place[PLACE_WORLD_MAP].SetPlacement(100, 80, 640, 480);
    seeds.push_back({"edit_config.dat", FileAt(config, 420), SEED_EDIT_CONFIG, true});
    seeds.push_back({"edit_config_v130.dat", FileAt(config, 130), SEED_EDIT_CONFIG, false});
    return seeds;
}
