/*
 * Checks how the stage start turns database lists into run-time tables and how the ten database
 * files are loaded. The table tests fill a cEdDatabase in memory, run the builders and compare the
 * result row by row; the helpers Anime, Effect and Flat convert between short literals and the
 * real types. For effects, the working copies are made first with CopyEffectLists, because the
 * second table of each pair points into them. The file tests save a database into a temporary
 * directory and read it back through LoadDatabase.
 */
#include "game/stage/start/start_tables.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <vector>

namespace {

struct FRAMEIN {
    // nTime is in tenths of a second, so 3 becomes 18 frames in the built table. Only Anime reads
    // nCommand; Effect ignores it.
    int32_t nFrame, nTime, nCommand;
};

cEdAnime Anime(const std::vector<FRAMEIN>& frames)
{
    cEdAnime a;
    a.m_vFrame.clear();  // a new animation starts with one frame
    for (const FRAMEIN& in : frames) {
        cEdAnimeFrame f;
        f.m_nFrame = in.nFrame;
        f.m_nTime = in.nTime;
        f.m_bCommand = in.nCommand;
        a.m_vFrame.push_back(f);
    }
    return a;
}

cEdEffect Effect(const std::vector<FRAMEIN>& frames)
{
    // Nothing is cleared here, so the expected rows rely on a new effect starting without frames.
    cEdEffect e;
    for (const FRAMEIN& in : frames) {
        cEdEffectFrame f;
        f.m_nFrame = in.nFrame;
        f.m_nTime = in.nTime;
        e.m_vFrame.push_back(f);
    }
    return e;
}

// Rebuilds an entry as plain vectors in the order value, duration, flag, so a single EXPECT_EQ
// checks row count, order and contents and prints both sides on failure.
std::vector<std::vector<int32_t>> Flat(const cVector<RUNFRAME>& entry)
{
    std::vector<std::vector<int32_t>> out;
    for (const RUNFRAME& f : entry) out.push_back({f.nValue, f.nDuration, f.nFlag});
    return out;
}

using ROWS = std::vector<std::vector<int32_t>>;

}  // namespace

TEST(StartTables, AnimationFrameTable)
{
    const struct {
        std::vector<FRAMEIN> frames;
        // Rows are {value, duration, flag}, and the last one is the end mark. Record 0 ends in -2
        // with flag 1, the others in -4 with flag 0. Durations are nTime x 6: 1, 2, 3 give 6, 12,
        // 18.
        ROWS expected;
    } records[] = {
        // record 0: durations 0, flag 1, restart at the end
        {{{3, 3, 0}, {4, 5, 0}}, {{3, 0, 1}, {4, 0, 1}, {-2, 0, 1}}},
        // the flag turns on at the first marked frame and stays on
        {{{0, 1, 0}, {1, 2, 1}, {2, 3, 0}}, {{0, 6, 0}, {1, 12, 1}, {2, 18, 1}, {-4, 0, 0}}},
        // 1/10 s units: 10 gives 60 frames; a record without frames is only its end
        {{{7, 10, 0}}, {{7, 60, 0}, {-4, 0, 0}}},
        {{}, {{-4, 0, 0}}},
        // durations beyond the int32 range are held to it
        {{{1, INT32_MAX, 0}, {2, INT32_MIN, 0}}, {{1, INT32_MAX, 0}, {2, INT32_MIN, 0}, {-4, 0, 0}}},
        // the flag state starts at 0 for each record
        {{{5, 0, 0}}, {{5, 0, 0}, {-4, 0, 0}}},
    };
    cEdDatabase db;
    // The list must hold only the records above: a leftover entry would shift the indices, and
    // index 0 has its own rules.
    db.m_vAnime.clear();
    for (const auto& r : records) db.m_vAnime.push_back(Anime(r.frames));
    // Starts with three entries although six records follow, so the builder has to set the size
    // itself.
    FRAMETABLE table(3);
    BuildAnimeTables(db, table);
    // An ASSERT, because the loop below indexes records by the table's count.
    ASSERT_EQ(table.Count(), static_cast<int32_t>(std::size(records)));
    for (int32_t i = 0; i < table.Count(); i++) EXPECT_EQ(Flat(table[i]), records[i].expected) << "record " << i;
}

TEST(StartTables, EffectFrameTable)
{
    // Same row layout as for animations, including the special record 0. Here the flag stays 0 in
    // the later records.
    const struct {
        std::vector<FRAMEIN> frames;
        ROWS expected;
    } records[] = {
        {{{3, 3, 0}, {4, 5, 0}}, {{3, 0, 1}, {4, 0, 1}, {-2, 0, 1}}},
        {{{0, 1, 0}, {1, 10, 0}}, {{0, 6, 0}, {1, 60, 0}, {-4, 0, 0}}},
        {{}, {{-4, 0, 0}}},
    };
    cEdDatabase db;
    db.m_vEffect.clear();
    for (const auto& r : records) db.m_vEffect.push_back(Effect(r.frames));
    FRAMETABLE table;
    BuildEffectTables(db, table);
    ASSERT_EQ(table.Count(), 3);
    for (int32_t i = 0; i < table.Count(); i++) EXPECT_EQ(Flat(table[i]), records[i].expected) << "record " << i;
}

TEST(StartTables, EmptyListsGiveEmptyTables)
{
    cEdDatabase db;
    db.m_vAnime.clear();
    db.m_vEffect.clear();
    db.m_vCharaEffect.clear();
    db.m_vScrEffect.clear();
    // Four old entries in the working copy and five in each table show that empty lists remove
    // earlier contents instead of leaving them.
    db.m_vCharaEffectWork.resize(4);
    FRAMETABLE anime(5), effect(5);
    BuildAnimeTables(db, anime);
    BuildEffectTables(db, effect);
    EXPECT_TRUE(anime.empty());
    EXPECT_TRUE(effect.empty());
    CopyEffectLists(db);
    EXPECT_TRUE(db.m_vCharaEffectWork.empty());
    EXPECT_TRUE(db.m_vScrEffectWork.empty());
}

TEST(StartTables, EffectListCopies)
{
    cEdDatabase db;
    db.m_vCharaEffect.resize(5);
    db.m_vCharaEffect[4].m_anParam[2] = 33;
    db.m_vCharaEffect[4].m_strName = "ゆれ";
    db.m_vScrEffect.resize(2);
    db.m_vScrEffect[1].m_nKind = 7;
    // One working list has to grow to 5 while this one has to shrink from 6 to 2.
    db.m_vScrEffectWork.resize(6);
    CopyEffectLists(db);
    ASSERT_EQ(db.m_vCharaEffectWork.Count(), 5);
    EXPECT_EQ(db.m_vCharaEffectWork[4].m_anParam[2], 33);
    EXPECT_EQ(db.m_vCharaEffectWork[4].m_strName, "ゆれ");
    ASSERT_EQ(db.m_vScrEffectWork.Count(), 2);
    EXPECT_EQ(db.m_vScrEffectWork[1].m_nKind, 7);
}

// Both effect tables get one entry per record; table A points into the database list, table B
// into the working copy, which alone is reversed.
TEST(StartTables, CharaAndScreenEffectTables)
{
    cEdDatabase db;
    db.m_vCharaEffect.resize(5);
    for (int32_t i = 0; i < 5; i++) {
        db.m_vCharaEffect[i].m_nKind = 1;
        db.m_vCharaEffect[i].m_anParam[0] = 10;
        // The start value differs per record, so an entry built from the wrong record shows up in
        // nFrom.
        db.m_vCharaEffect[i].m_anParam[1] = i;
        db.m_vCharaEffect[i].m_anParam[2] = 100;
    }
    db.m_vScrEffect.resize(3);
    db.m_vScrEffect[2].m_nKind = 1;
    db.m_vScrEffect[2].m_anParam[1] = 11;
    db.m_vScrEffect[2].m_anParam[3] = 33;
    // Must run before the builders: the B tables keep addresses of elements in the working lists,
    // and resizing those lists afterwards would leave the pointers dangling.
    CopyEffectLists(db);
    EFFECTTABLE charaA(9), charaB, scrA, scrB(1);
    BuildCharaEffectTables(db, charaA, charaB);
    BuildScrEffectTables(db, scrA, scrB);

    ASSERT_EQ(db.m_vCharaEffectWork.Count(), 5);
    ASSERT_EQ(charaA.Count(), 5);
    ASSERT_EQ(charaB.Count(), 5);
    for (int32_t i = 0; i < 5; i++) {
        EXPECT_EQ(charaA[i].nId, i);
        EXPECT_EQ(charaA[i].lpRecord, &db.m_vCharaEffect[i]);
        EXPECT_EQ(charaB[i].lpRecord, &db.m_vCharaEffectWork[i]);
        EXPECT_EQ(charaA[i].v.nFrom, i);
        // Reversing swaps parameters 1 and 2 for this kind: record 3 runs from 3 in table A and
        // from 100 in table B.
        EXPECT_EQ(charaB[i].v.nFrom, 100);
        EXPECT_EQ(db.m_vCharaEffect[i].m_anParam[1], i) << "the database list stays as loaded";
        EXPECT_EQ(db.m_vCharaEffectWork[i].m_anParam[1], 100);
    }
    ASSERT_EQ(scrA.Count(), 3);
    ASSERT_EQ(scrB.Count(), 3);
    EXPECT_EQ(scrA[2].v.nWork1, 11);
    // For this screen effect the swapped pair is parameters 1 and 3, so 11 in table A becomes 33
    // in table B.
    EXPECT_EQ(scrB[2].v.nWork1, 33);
    EXPECT_EQ(scrB[2].lpRecord, &db.m_vScrEffectWork[2]);

    // Rebuilding after the list was emptied must also drop the five old entries, whose pointers
    // refer to removed records.
    db.m_vCharaEffect.clear();
    CopyEffectLists(db);
    BuildCharaEffectTables(db, charaA, charaB);
    EXPECT_TRUE(charaA.empty());
    EXPECT_TRUE(charaB.empty());
}

// Runs each test inside its own temporary directory, since the database paths are relative to the
// current one. TearDown changes back before m_dir is destroyed, so the process no longer stands in
// that directory by then.
class DatabaseFiles : public testing::Test {
protected:
    void SetUp() override
    {
        m_saved = std::filesystem::current_path();
        std::filesystem::current_path(m_dir.Path());
        SetDataVersion(DATA_VERSION_CURRENT, 1);
    }
    void TearDown() override
    {
        SetDataVersion(DATA_VERSION_CURRENT, 0);
        std::filesystem::current_path(m_saved);
    }

    cTempDir m_dir;
    std::filesystem::path m_saved;
    cHookRecorder m_hooks;
};

TEST_F(DatabaseFiles, AllTenFilesLoadWithoutCarriageReturns)
{
    cEdDatabase written;
    written.SetDefault();
    // Writes the full set first; the two lists edited below are then saved again over their own
    // files, leaving the other eight at their defaults.
    ASSERT_EQ(written.SaveAll(), 1);
    written.m_vSound[1].m_strName = "a\r\nb";
    written.m_vCharaEffect[0].m_nKind = 5;  // the first effect means none once loaded
    ASSERT_EQ(SaveListFile(written.m_vSound, g_lpDatabasePath[DB_SOUND]), 1);
    ASSERT_EQ(SaveListFile(written.m_vCharaEffect, g_lpDatabasePath[DB_CHARA_EFFECT]), 1);

    cEdDatabase db;
    ASSERT_EQ(LoadDatabase(db), 1);
    EXPECT_EQ(db.m_vSound[1].m_strName, "a\nb");
    EXPECT_EQ(db.m_vCharaEffect[0].m_nKind, EFFECT_KIND_NONE);
    EXPECT_EQ(db.m_vAnime.Count(), written.m_vAnime.Count());
    EXPECT_EQ(db.m_vBgm.Count(), written.m_vBgm.Count());
    EXPECT_TRUE(m_hooks.boxes.empty());
}

TEST_F(DatabaseFiles, AMissingFileStopsTheLoadAndIsNamed)
{
    cEdDatabase written;
    written.SetDefault();
    // Five entries are a recognisable size: db's own sound list is cleared below, so a count of 5
    // can only come from the file.
    written.m_vSound.resize(5);
    ASSERT_EQ(written.SaveAll(), 1);
    std::filesystem::remove("data/database/Bgm.dat");

    cEdDatabase db;
    db.m_vSound.clear();
    db.m_vBgm.clear();
    EXPECT_EQ(LoadDatabase(db), 0);
    ASSERT_EQ(m_hooks.boxes.size(), 1u);
    // The message shows the path with backslashes, although the test itself addresses the file
    // with forward slashes.
    EXPECT_EQ(m_hooks.boxes[0].text, "data\\database\\Bgm.dat のロードに失敗！");
    EXPECT_EQ(m_hooks.boxes[0].caption, "エラー");
    EXPECT_EQ(db.m_vSound.Count(), 5);  // the nine lists before it are loaded
    // Cleared before the load and still empty, so no default entries were put in place of the
    // missing file.
    EXPECT_TRUE(db.m_vBgm.empty());
    // No fallback to the factory copy and nothing written back.
    EXPECT_FALSE(FileExists("data/database/Bgm.dat"));
}
