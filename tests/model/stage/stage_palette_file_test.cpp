// The stage palette file (*.plt4): its bytes, a round trip that restores the three lists and
// updates the placed cells inheriting from them, and files that cannot be read.
#include "tests/model/stage/stage_fixture.h"

namespace {

using StagePaletteFileTest = StageTest;

// Replaces the three lists with four entries each: a default entry 0, then entries 1 to 3 named
// after the tag, list and index. With the tag "new", character entry 2 gets graphic 12 and the
// name "new chara 2", so a name tells which palette an entry came from.
void FillPalette(cEdStage& stage, const std::string& tag)
{
    stage.m_vPalBlock.assign(1, cEdBlock());
    stage.m_vPalChara.assign(1, cEdChara());
    stage.m_vPalItem.assign(1, cEdItem());
    for (int32_t i = 1; i <= 3; i++) {
        stage.m_vPalBlock.push_back(StageTest::Entry<cEdBlock>(i, tag + " block " + std::to_string(i)));
        stage.m_vPalChara.push_back(StageTest::Entry<cEdChara>(10 + i, tag + " chara " + std::to_string(i)));
        stage.m_vPalItem.push_back(StageTest::Entry<cEdItem>(20 + i, tag + " item " + std::to_string(i)));
    }
}

// A cell entry that inherits only its name from stage palette entry nParent. Its own name starts
// empty, so a name found there later was taken from the palette.
template <class T>
T Heir(int32_t nParent, int32_t nGraphic)
{
    T entry = StageTest::Entry<T>(nGraphic);
    entry.m_nInheritSrc = INHERIT_STAGE;
    entry.m_nParent = static_cast<int16_t>(nParent);
    entry.m_bbInherit[0] = 1;  // the name
    return entry;
}

TEST_F(StagePaletteFileTest, ARoundTripRestoresTheListsAndUpdatesTheHeirs)
{
    const std::string path = dir / "palette.plt4";
    cEdStage source;
    FillPalette(source, "new");
    ASSERT_EQ(source.SavePalette(path.c_str()), 1);

    // The file: the data version and the three lists, nothing else.
    cMemorySink lists;
    // The expected bytes are built in file order: head, blocks, characters, items. Changing the
    // order of the lists in SavePalette fails the comparison below.
    WriteDataHead(lists);
    SaveBlockList(source.m_vPalBlock, lists);
    SaveCharaList(source.m_vPalChara, lists);
    SaveItemList(source.m_vPalItem, lists);
    EXPECT_EQ(ReadFileBytes(path), lists.Bytes());

    cEdStage stage;
    FillPalette(stage, "old");
    // Leaves only entries 0 and 1, so the block heir below, with parent 2, has nothing to inherit
    // from until the load brings in four entries.
    stage.m_vPalBlock.resize(2);
    stage.m_vBlock[stage.CellIndex(1, 1)] = Heir<cEdBlock>(2, 5);
    stage.m_vChara[stage.CellIndex(2, 1)] = Heir<cEdChara>(3, 5);
    stage.m_vItem[stage.CellIndex(3, 1)] = Heir<cEdItem>(1, 5);
    cEdItem commonHeir = Heir<cEdItem>(1, 5);
    // Same parent number as the item heir above but another source: a load that ignored the source
    // would turn "kept" into "new item 1".
    commonHeir.m_nInheritSrc = INHERIT_COMMON;
    commonHeir.m_strName = "kept";
    stage.m_vItem[stage.CellIndex(4, 1)] = commonHeir;

    ASSERT_EQ(stage.LoadPalette(path.c_str()), 1);
    ASSERT_EQ(stage.m_vPalBlock.Count(), 4);
    ASSERT_EQ(stage.m_vPalChara.Count(), 4);
    ASSERT_EQ(stage.m_vPalItem.Count(), 4);
    for (int32_t i = 1; i <= 3; i++) {
        EXPECT_TRUE(stage.m_vPalBlock[i] == source.m_vPalBlock[i]) << i;
        EXPECT_TRUE(stage.m_vPalChara[i] == source.m_vPalChara[i]) << i;
        EXPECT_TRUE(stage.m_vPalItem[i] == source.m_vPalItem[i]) << i;
    }
    EXPECT_EQ(stage.m_vBlock[stage.CellIndex(1, 1)].m_strName, "new block 2");
    EXPECT_EQ(stage.m_vChara[stage.CellIndex(2, 1)].m_strName, "new chara 3");
    EXPECT_EQ(stage.m_vItem[stage.CellIndex(3, 1)].m_strName, "new item 1");
    // Only the cells of the stage palette re-inherit.
    EXPECT_EQ(stage.m_vItem[stage.CellIndex(4, 1)].m_strName, "kept");
}

TEST_F(StagePaletteFileTest, TheListsAreTakenAsTheyAre)
{
    // Entry 0 is not reset and a short list is not padded.
    const std::string path = dir / "short.plt4";
    cEdStage source;
    // A graphic and a name in entry 0, so that a reset of it on save or load would show.
    source.m_vPalBlock.assign(1, Entry<cEdBlock>(3, "zero"));
    ASSERT_EQ(source.SavePalette(path.c_str()), 1);
    cEdStage stage;
    // Brings the lists to two entries each, so the count of 1 after the load shows that they were
    // replaced and not filled up again.
    stage.CheckData();
    ASSERT_EQ(stage.LoadPalette(path.c_str()), 1);
    ASSERT_EQ(stage.m_vPalBlock.Count(), 1);
    EXPECT_EQ(stage.m_vPalBlock[0].m_strName, "zero");
    EXPECT_EQ(stage.m_vPalChara.Count(), 1);
}

TEST_F(StagePaletteFileTest, FilesThatCannotBeReadChangeNothing)
{
    const std::string path = dir / "palette.plt4";
    cEdStage source;
    FillPalette(source, "new");
    ASSERT_EQ(source.SavePalette(path.c_str()), 1);
    const std::string bytes = ReadFileBytes(path);

    cEdStage stage;
    FillPalette(stage, "old");
    EXPECT_EQ(stage.LoadPalette((dir / "missing.plt4").c_str()), 0);
    // The last cut takes one byte off the item list, which is written last: blocks and characters
    // are still complete in the file, yet the old characters must remain. So no list may be
    // replaced before all three have been read.
    for (size_t nCut : {size_t(2), size_t(8), bytes.size() / 2, bytes.size() - 1}) {
        WriteFileBytes(path, bytes.substr(0, nCut));
        EXPECT_EQ(stage.LoadPalette(path.c_str()), 0) << nCut;
        ASSERT_EQ(stage.m_vPalChara.Count(), 4);
        EXPECT_EQ(stage.m_vPalChara[2].m_strName, "old chara 2") << nCut;
    }
    // A palette that cannot be written leaves no file.
    EXPECT_EQ(stage.SavePalette((dir / "no folder\\x.plt4").c_str()), 0);
    EXPECT_FALSE(FileExists(dir / "no folder\\x.plt4"));
    // The failed loads and the failed save are reported by the return value 0 alone.
    EXPECT_TRUE(hooks.boxes.empty());
}

}  // namespace
