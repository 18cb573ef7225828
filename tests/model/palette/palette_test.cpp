// The common palette: padding to two entries in the Editor's and the Game's way, the blank entry
// 0, no inheritance, saves of empty palettes, the validation order and file loads by path.
#include "tests/model/palette/palette_fixture.h"

#include <filesystem>

namespace {

using CommonPaletteTest = PaletteTest;

// A palette file built from entry streams: blocks, characters, items.
std::string PaletteFile(const std::vector<std::string>& blocks, const std::vector<std::string>& charas,
                        const std::vector<std::string>& items)
{
    cBytes bytes;
    bytes.I32(420).I32(0).I32(0);
    for (const auto* list : {&blocks, &charas, &items}) {
        bytes.I32(static_cast<int64_t>(list->size()));
        for (const std::string& entry : *list) bytes.Raw(entry);
    }
    return bytes;
}

// The three list counts of a palette file as it was written.
std::vector<int32_t> ListCounts(const std::string& bytes)
{
    cMemorySource source(bytes);
    EXPECT_EQ(ReadDataHead(source), 1);
    int32_t nMembers = -1, nStrings = -1;
    source.ReadI32(nMembers);
    source.ReadI32(nStrings);
    EXPECT_EQ(nMembers, 0);
    EXPECT_EQ(nStrings, 0);
    cEdBlockList blocks;
    cEdCharaList charas;
    cEdItemList items;
    LoadBlockList(blocks, source);
    LoadCharaList(charas, source);
    LoadItemList(items, source);
    EXPECT_TRUE(source.IsGood());
    EXPECT_EQ(source.Remaining(), 0u);
    return {blocks.Count(), charas.Count(), items.Count()};
}

TEST_F(CommonPaletteTest, OneBlockLoadsAsTwoInBothPrograms)
{
    g_EdPrjOption.m_DefBlock.m_strName = "project block";
    g_EdPrjOption.m_DefBlock.m_nBlockType = 2;
    g_EdPrjOption.m_DefChara.m_strName = "project chara";
    g_EdPrjOption.m_DefItem.m_nSound = 3;
    cEdBlock only;
    only.m_nGraphic = 5;
    only.m_strName = "only";
    const std::string file = PaletteFile({StreamAtVersion(only, 420)}, {}, {});

    for (int32_t nSide : {MODEL_EDITOR, MODEL_GAME}) {
        SCOPED_TRACE(nSide == MODEL_EDITOR ? "Editor" : "Game");
        g_nModelSide = nSide;
        cEdPalette palette;
        ASSERT_EQ(LoadBytes(palette, file), 1);
        ASSERT_EQ(palette.m_vBlock.size(), 2u);
        ASSERT_EQ(palette.m_vChara.size(), 2u);
        ASSERT_EQ(palette.m_vItem.size(), 2u);
        // Entry 0 is the blank entry whatever the file held.
        EXPECT_EQ(palette.m_vBlock[0].m_strName, "");
        EXPECT_EQ(palette.m_vBlock[0].m_nGraphic, 0);
        if (nSide == MODEL_EDITOR) {
            EXPECT_EQ(palette.m_vBlock[1].m_strName, "project block");
            EXPECT_EQ(palette.m_vBlock[1].m_nGraphic, 1);
            EXPECT_EQ(palette.m_vBlock[1].m_nBlockType, 2);
            EXPECT_EQ(palette.m_vChara[1].m_strName, "project chara");
            EXPECT_EQ(palette.m_vItem[1].m_nSound, 3);
        } else {
            EXPECT_EQ(palette.m_vBlock[1].m_strName, "");
            EXPECT_EQ(palette.m_vBlock[1].m_nGraphic, 0);
            EXPECT_EQ(palette.m_vChara[1].m_strName, "");
            EXPECT_EQ(palette.m_vItem[1].m_nSound, 0);
        }
        EXPECT_EQ(palette.m_vChara[0].m_nGraphic, 0);
        EXPECT_EQ(palette.m_vItem[0].m_nGraphic, 0);
    }
}

TEST_F(CommonPaletteTest, EntryZeroIsResetAndNoEntryInherits)
{
    cEdBlock first;
    first.m_nGraphic = 8;
    first.m_strName = "not blank";
    first.m_CondList.resize(1);
    cEdChara chara;
    chara.m_nGraphic = 3;
    chara.m_bbInherit.assign(37, 1);
    cEdItem item;
    item.m_nGraphic = 4;
    item.m_bbInherit.assign(20, 1);  // longer than the groups: cleared all the same
    cEdPalette before;
    FillPalette(before, 3);
    const std::string file = PaletteFile({StreamAtVersion(first, 420), StreamAtVersion(first, 420)},
                                         {StreamAtVersion(chara, 420), StreamAtVersion(chara, 420)},
                                         {StreamAtVersion(item, 420), StreamAtVersion(item, 420)});
    cEdPalette palette;
    ASSERT_EQ(LoadBytes(palette, file), 1);
    EXPECT_TRUE(palette.m_vBlock[0].m_CondList.empty());
    EXPECT_EQ(palette.m_vBlock[0].m_strName, "");
    EXPECT_EQ(palette.m_vBlock[1].m_strName, "not blank");
    EXPECT_EQ(palette.m_vChara[1].m_bbInherit, cInheritFlags(37, 0));
    EXPECT_EQ(palette.m_vItem[1].m_bbInherit, cInheritFlags(20, 0));
    EXPECT_EQ(palette.m_vItem[0].m_bbInherit, cInheritFlags(13, 0));
    // A load and a save keep the palette as it is now.
    const std::string saved = FileOf(palette);
    cEdPalette again;
    ASSERT_EQ(LoadBytes(again, saved), 1);
    EXPECT_EQ(FileOf(again), saved);
}

TEST_F(CommonPaletteTest, EmptyAndDefaultPalettesSaveTwoEntriesPerList)
{
    cEdPalette palette;
    EXPECT_EQ(palette.m_vBlock.size(), 1u);  // SetDefaultPalette: one entry each
    EXPECT_EQ(palette.m_vChara.size(), 1u);
    EXPECT_EQ(palette.m_vItem.size(), 1u);
    EXPECT_EQ(ListCounts(FileOf(palette)), (std::vector<int32_t>{2, 2, 2}));

    palette.m_vBlock.clear();
    palette.m_vChara.clear();
    palette.m_vItem.clear();
    g_EdPrjOption.m_DefItem.m_strName = "default item";
    const std::string bytes = FileOf(palette);
    EXPECT_EQ(ListCounts(bytes), (std::vector<int32_t>{2, 2, 2}));
    EXPECT_EQ(palette.m_vItem[1].m_strName, "default item");
    EXPECT_EQ(palette.m_vItem[0].m_strName, "");

    // Lists of two or more are not touched.
    FillPalette(palette, 4);
    EXPECT_EQ(ListCounts(FileOf(palette)), (std::vector<int32_t>{4, 4, 4}));
    EXPECT_EQ(palette.m_vBlock[1].m_nGraphic, 1);
}

TEST_F(CommonPaletteTest, ValidationRepairsEntriesAndReferences)
{
    cEdPalette palette;
    FillPalette(palette, 3);
    palette.m_vBlock[1].m_nItemSrc = 1;
    palette.m_vBlock[1].m_nItem = 3;       // the palette has three items: out of range
    palette.m_vBlock[2].m_nItemSrc = 1;
    palette.m_vBlock[2].m_nItem = 2;
    palette.m_vChara[1].m_nAnimeSet = 9;   // the database has five animation sets
    palette.m_vChara[2].m_FlowList.resize(1);
    palette.m_vItem[2].m_nSound = -4;

    cEdPalette entriesOnly = palette;
    entriesOnly.CheckEntries(0);
    EXPECT_EQ(entriesOnly.m_vChara[1].m_nAnimeSet, 1);
    EXPECT_TRUE(entriesOnly.m_vChara[2].m_FlowList.empty());
    EXPECT_EQ(entriesOnly.m_vItem[2].m_nSound, 0);
    EXPECT_EQ(entriesOnly.m_vBlock[1].m_nItemSrc, 1);  // references not yet
    entriesOnly.CheckEntries(1);
    EXPECT_EQ(entriesOnly.m_vBlock[1].m_nItemSrc, 0);
    EXPECT_EQ(entriesOnly.m_vBlock[2].m_nItemSrc, 1);

    palette.CheckData();
    EXPECT_EQ(palette.m_vBlock[1].m_nItemSrc, 0);
    EXPECT_EQ(palette.m_vBlock[1].m_nItem, 0);
    EXPECT_EQ(palette.m_vBlock[2].m_nItem, 2);
    EXPECT_EQ(palette.m_vChara[1].m_nAnimeSet, 1);
}

// A common palette entry may name an entry of a stage palette (the item a block gives, the entry a
// command summons): the entry of that number in the palette of whichever stage uses it. With no
// stage palette named (the model on its own, the Game at start, the Editor's project load) such a
// number cannot be judged, so a save and a load keep it; only a negative one names nothing
// anywhere. With a stage palette named, the check keeps what that palette makes valid.
TEST_F(CommonPaletteTest, StagePaletteReferencesOutliveASaveWithoutAStagePaletteNamed)
{
    cEdPalette stage5, stage3;
    FillPalette(stage5, 5);
    FillPalette(stage3, 3);
    struct CASE {
        const char* lpName;
        const cEdPalette* lpStage;  // the stage palette named, or none
        int16_t nEntry;             // the stage entry the block gives and the command summons
        int8_t nWantItemSrc;
        int16_t nWantItem, nWantSummon;
    } const cases[] = {
        {"none named", nullptr, 4, 2, 4, 4},
        {"none named, far", nullptr, 900, 2, 900, 900},
        {"none named, negative", nullptr, -1, 0, 0, 1},
        {"five entries named", &stage5, 4, 2, 4, 4},
        {"three entries named", &stage3, 4, 0, 0, 1},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.lpName);
        SetStagePaletteLists(c.lpStage ? c.lpStage->Lists() : PALETTELISTS());
        cEdPalette palette;
        FillPalette(palette, 3);
        palette.m_vBlock[1].m_nItemSrc = INHERIT_STAGE;
        palette.m_vBlock[1].m_nItem = c.nEntry;
        palette.m_vChara[1].m_FlowList.resize(1);
        cEdCommand summon;
        summon.m_nKind = CMD_SUMMON_CHARA;
        summon.NewShot();
        summon.m_spShot->m_nSummonPalette = SUMMON_STAGE;
        summon.m_spShot->m_nSummonEntry = c.nEntry;
        palette.m_vChara[1].m_FlowList[0].m_CmdList.assign(1, summon);

        cMemorySink sink;
        ASSERT_EQ(palette.SaveTo(sink), 1);
        cEdPalette loaded;
        ASSERT_EQ(LoadBytes(loaded, sink.Bytes()), 1);
        for (const cEdPalette* lpPalette : {&palette, &loaded}) {
            SCOPED_TRACE(lpPalette == &palette ? "saved" : "read back");
            EXPECT_EQ(lpPalette->m_vBlock[1].m_nItemSrc, c.nWantItemSrc);
            EXPECT_EQ(lpPalette->m_vBlock[1].m_nItem, c.nWantItem);
            ASSERT_EQ(lpPalette->m_vChara[1].m_FlowList.Count(), 1);
            ASSERT_EQ(lpPalette->m_vChara[1].m_FlowList[0].m_CmdList.Count(), 1);
            const cEdCommand& cmd = lpPalette->m_vChara[1].m_FlowList[0].m_CmdList[0];
            ASSERT_TRUE(cmd.m_spShot);
            EXPECT_EQ(cmd.m_spShot->m_nSummonPalette, SUMMON_STAGE);
            EXPECT_EQ(cmd.m_spShot->m_nSummonEntry, c.nWantSummon);
        }
    }
}

TEST_F(CommonPaletteTest, FileByPathAndTheLoadOfADamagedFile)
{
    const std::filesystem::path saved = std::filesystem::current_path();
    std::filesystem::current_path(dir.Path());
    std::filesystem::create_directory("data");
    cEdPalette palette;
    FillPalette(palette, 3);
    palette.m_vChara[2].m_strName = "kept";
    ASSERT_EQ(palette.Save(COMMON_PALETTE_PATH), 1);
    cEdPalette loaded;
    ASSERT_EQ(loaded.Load(COMMON_PALETTE_PATH), 1);
    EXPECT_EQ(loaded.m_vChara[2].m_strName, "kept");

    // Cut off inside the item list: refused, the palette as it was.
    std::string bytes = ReadFileBytes("data\\CommonPalette.cplt4");
    WriteFileBytes("data\\CommonPalette.cplt4", bytes.substr(0, bytes.size() - 3));
    EXPECT_EQ(loaded.Load(COMMON_PALETTE_PATH), 0);
    EXPECT_EQ(loaded.m_vChara[2].m_strName, "kept");
    std::filesystem::current_path(saved);
}

}  // namespace
