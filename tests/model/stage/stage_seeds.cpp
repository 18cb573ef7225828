/*
 * Makes complete stage and stage palette files in memory and returns them as named seeds.
 * SeedStage fills one stage, FileOf saves a stage under a chosen data version, and PaletteFileOf
 * writes just the three palette lists after a data head. The writers depend on the globals
 * g_nDataVersion and g_nModelSide, so both are switched only for as long as needed and then put
 * back. The Game file comes last because it is made by loading an Editor file already in the list.
 */
#include "tests/model/stage/stage_seeds.h"

#include "model/stage/stage.h"

namespace {

template <class T>
T Placed(int32_t nGraphic, const char* lpName)
{
    T entry;
    entry.m_nGraphic = static_cast<int16_t>(nGraphic);
    entry.m_strName = lpName;
    return entry;
}

// A small stage with entries in every layer, one inheriting from the stage palette.
cEdStage SeedStage()
{
    cEdStage stage;
    stage.m_strName = "seed";
    // The size must be set before CellIndex is used. With 21 by 15 cells, (0, 14) and (20, 14) are
    // the two ends of the last row.
    stage.SetSize(21, 15, 0, 0);
    stage.m_vPalBlock.push_back(Placed<cEdBlock>(4, "wall"));
    stage.m_vPalBlock.push_back(Placed<cEdBlock>(5, "floor"));
    stage.m_vPalChara.push_back(Placed<cEdChara>(9, "enemy"));
    stage.m_vPalItem.push_back(Placed<cEdItem>(2, "coin"));
    stage.m_vBlock[stage.CellIndex(0, 14)] = Placed<cEdBlock>(5, "floor");
    cEdBlock heir = Placed<cEdBlock>(4, "");
    heir.m_nInheritSrc = INHERIT_STAGE;
    heir.m_nParent = 1;
    heir.m_bbInherit[0] = 1;
    stage.m_vBlock[stage.CellIndex(20, 14)] = heir;
    cEdChara player = Placed<cEdChara>(7, "player");
    player.m_nControl = 0;
    stage.m_vChara[stage.CellIndex(2, 13)] = player;
    stage.m_vChara[stage.CellIndex(9, 13)] = Placed<cEdChara>(9, "enemy");
    stage.m_vItem[stage.CellIndex(9, 13)] = Placed<cEdItem>(2, "coin");
    stage.m_vBack.push_back(cEdStageBack());
    stage.m_vGValInfo[3].m_strName = "v3";
    return stage;
}

std::string FileOf(cEdStage& stage, int32_t nVersion)
{
    // PaletteFileOf writes its head without setting a version, so a version left behind here would
    // change the palette seed.
    const int32_t nSaved = g_nDataVersion;
    g_nDataVersion = nVersion;
    cMemorySink sink;
    stage.SaveTo(sink);
    g_nDataVersion = nSaved;
    return sink.Bytes();
}

std::string PaletteFileOf(cEdStage& stage)
{
    cMemorySink sink;
    WriteDataHead(sink);
    SaveBlockList(stage.m_vPalBlock, sink);
    SaveCharaList(stage.m_vPalChara, sink);
    SaveItemList(stage.m_vPalItem, sink);
    return sink.Bytes();
}

}  // namespace

std::vector<STAGESEED> StageSeedFiles()
{
    const int32_t nSide = g_nModelSide;
    g_nModelSide = MODEL_EDITOR;
    std::vector<STAGESEED> seeds;
    cEdStage blank;
    seeds.push_back({"stage_default.stg4_420", FileOf(blank, DATA_VERSION_CURRENT)});
    cEdStage stage = SeedStage();
    seeds.push_back({"stage_entries.stg4_420", FileOf(stage, DATA_VERSION_CURRENT)});
    // Each older version starts from a fresh stage, so no earlier save can affect its bytes.
    cEdStage old = SeedStage();
    seeds.push_back({"stage_entries.stg4_172", FileOf(old, 172)});
    cEdStage older = SeedStage();
    seeds.push_back({"stage_entries.stg4_150", FileOf(older, 150)});
    seeds.push_back({"palette_entries.plt4", PaletteFileOf(stage)});
    g_nModelSide = MODEL_GAME;
    cEdStage game;
    // Index 1 is stage_entries.stg4_420; a seed inserted before it would change what the Game form
    // is made from.
    cMemorySource source(seeds[1].bytes);
    game.LoadFrom(source);
    seeds.push_back({"stage_game.stg4_420", FileOf(game, DATA_VERSION_CURRENT)});
    g_nModelSide = nSide;
    return seeds;
}
