// The animation pages' rules without a window: the frame and set rows, the sample graphic's ranges
// by kind, the preview animation played by the Editor's player (and the Game's frame table built
// from the same record), the frame the previews draw, and what "編集", "クリア" and the pattern
// dialog's opening do to the records.
#include "editor/settings/db_anime_rules.h"

#include "editor/controls/list_ops.h"
#include "editor/shell/chip_draw.h"
#include "game/stage/start/start_tables.h"
#include "model/database/database.h"
#include "tests/support/test_support.h"

#include <string>
#include <utility>
#include <vector>

namespace {

cEdAnimeFrame Frame(int32_t nCell, int32_t nTime, int32_t bCommand = 0)
{
    cEdAnimeFrame f;
    f.m_nFrame = nCell;
    f.m_nTime = nTime;
    f.m_bCommand = bCommand;
    return f;
}

cVector<cEdAnimeFrame> Frames(std::initializer_list<cEdAnimeFrame> frames) { return cVector<cEdAnimeFrame>(frames); }

// The cells a preview shows: the cell as the animation is handed over, then after each tick.
std::vector<int32_t> PlayedCells(const cVector<cEdAnimeFrame>& vFrames, int nTicks)
{
    cAnimPlayer player;
    cAnimationList list;
    list.push_back(AnimePreviewAnimation(vFrames));
    player.SetAnimations(list);
    std::vector<int32_t> v{player.GetCell()};
    for (int i = 0; i < nTicks; i++) v.push_back(player.Step());
    return v;
}

// Runs of equal cells: (cell, length) in order.
std::vector<std::pair<int32_t, int>> Runs(const std::vector<int32_t>& v)
{
    std::vector<std::pair<int32_t, int>> runs;
    for (int32_t n : v) {
        if (runs.empty() || runs.back().first != n)
            runs.emplace_back(n, 1);
        else
            runs.back().second++;
    }
    return runs;
}

TEST(DbAnimeRules, FrameRowsShowTheRunMarkCellAndTime)
{
    const struct {
        cEdAnimeFrame frame;
        const char* lpWant;
    } cases[] = {
        {Frame(3, 10, 1), "実行 3-10"},
        {Frame(3, 10, 0), "3-10"},
        {Frame(0, 1), "0-1"},
        {Frame(299, 9999, 1), "実行 299-9999"},
        {Frame(-5, 0, 0), "-5-0"},  // what a damaged file holds is shown, not hidden
    };
    for (const auto& c : cases) {
        std::string s;
        AnimeFrameRowText(s, 0, c.frame);
        EXPECT_EQ(s, c.lpWant);
    }
}

TEST(DbAnimeRules, SetRowsShowNameAndFrameCount)
{
    cEdAnimeSet set;
    set.m_vAnime[ANIMESET_WALK].m_vFrame = Frames({Frame(1, 1), Frame(2, 1), Frame(3, 1)});
    set.m_vAnime[ANIMESET_FLY_MOVE].m_vFrame.clear();
    std::vector<std::string> rows;
    for (int32_t i = 0; i < set.m_vAnime.Count(); i++) {
        std::string s;
        AnimeSetRowText(s, i, set.m_vAnime[i]);
        rows.push_back(s);
    }
    EXPECT_EQ(rows, (std::vector<std::string>{"立ち ×1", "立ち移動 ×3", "飛行 ×1", "飛行移動 ×0"}));
}

TEST(DbAnimeRules, SampleRangesFollowTheKind)
{
    const struct {
        int32_t nKind, nExcRecords;
        bool bStart, bStartRanged;
        int32_t nStartMax, nNumberMax;
        bool bChooser;
    } cases[] = {
        {ANIME_SAMPLE_BLOCK, 3, false, false, 0, 119, true},
        {ANIME_SAMPLE_CHARA, 3, true, true, 19, 119, true},
        {ANIME_SAMPLE_ITEM, 3, false, false, 0, 119, true},
        {ANIME_SAMPLE_SHOT, 3, false, false, 0, 119, true},
        {ANIME_SAMPLE_CHARA_EXC, 3, true, true, 239, 2, false},   // records 1 and 2
        {ANIME_SAMPLE_CHARA_EXC, 10, true, true, 239, 9, false},
        {ANIME_SAMPLE_CHARA_EXC, 1, true, true, 239, 1, false},   // only record 0: still a range
        {ANIME_SAMPLE_CHARA_EXC, 0, true, true, 239, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.nKind << " with " << c.nExcRecords << " records");
        const ANIMESAMPLERULE r = AnimeSampleRule(c.nKind, c.nExcRecords);
        EXPECT_EQ(r.bStartEnabled, c.bStart);
        EXPECT_EQ(r.bStartRanged, c.bStartRanged);
        if (c.bStartRanged) {
            EXPECT_EQ(r.nStartMin, 0);
            EXPECT_EQ(r.nStartMax, c.nStartMax);
        }
        EXPECT_EQ(r.nNumberMin, 1);
        EXPECT_EQ(r.nNumberMax, c.nNumberMax);
        EXPECT_EQ(r.bChooserEnabled, c.bChooser);
    }
}

// Cells 5 and 6 for 10 and 2 tenths: 5 for 60 ticks, 6 for 12, then 5 again from the start.
TEST(DbAnimeRules, PreviewPlaysSixTicksPerTenthAndRestarts)
{
    const cVector<cEdAnimeFrame> frames = Frames({Frame(5, 10), Frame(6, 2)});
    const cAnimation anim = AnimePreviewAnimation(frames);
    ASSERT_EQ(anim.Count(), 3);
    EXPECT_EQ(anim[0].nCell, 5);
    EXPECT_EQ(anim[0].nDuration, 60);
    EXPECT_EQ(anim[1].nCell, 6);
    EXPECT_EQ(anim[1].nDuration, 12);
    EXPECT_EQ(anim[2].nCell, ANIM_CODE_RESTART);
    EXPECT_EQ(anim[2].nDuration, 0);

    const auto runs = Runs(PlayedCells(frames, 60 + 12 + 60 + 12 + 5));
    const std::vector<std::pair<int32_t, int>> want = {{5, 60}, {6, 12}, {5, 60}, {6, 12}, {5, 6}};
    EXPECT_EQ(runs, want);
}

TEST(DbAnimeRules, PreviewOfOneFrameOrOfHugeTimes)
{
    // One frame stays; a time beyond the tick range is held at its end instead of wrapping.
    const auto one = Runs(PlayedCells(Frames({Frame(7, 3)}), 100));
    EXPECT_EQ(one, (std::vector<std::pair<int32_t, int>>{{7, 101}}));
    const cAnimation huge = AnimePreviewAnimation(Frames({Frame(1, INT32_MAX / 2)}));
    EXPECT_EQ(huge[0].nDuration, INT32_MAX);
    const cAnimation none = AnimePreviewAnimation(cVector<cEdAnimeFrame>());
    ASSERT_EQ(none.Count(), 1);
    EXPECT_EQ(none[0].nCell, ANIM_CODE_RESTART);
}

// The record that the pattern dialog stores for {3, 10, 実行}, {4, 2} becomes the Game's frame table
// entry {3, 60, 1}, {4, 12, 1}, {-4, 0, 0}; the Editor's preview steps the same cells for the same
// ticks as the Game's table.
TEST(DbAnimeRules, TheGameBuildsTheSameFramesAsTheEditorPreviews)
{
    cEdDatabase db;
    db.m_vAnime.assign(2, cEdAnime());
    db.m_vAnime[1].m_vFrame = Frames({Frame(3, 10, 1), Frame(4, 2, 0)});
    FRAMETABLE table;
    BuildAnimeTables(db, table);
    ASSERT_EQ(table.Count(), 2);
    const cVector<RUNFRAME>& e = table[1];
    ASSERT_EQ(e.Count(), 3);
    const int32_t want[3][3] = {{3, 60, 1}, {4, 12, 1}, {RUNFRAME_END, 0, 0}};
    for (int i = 0; i < 3; i++) {
        SCOPED_TRACE(i);
        EXPECT_EQ(e[i].nValue, want[i][0]);
        EXPECT_EQ(e[i].nDuration, want[i][1]);
        EXPECT_EQ(e[i].nFlag, want[i][2]);
    }
    const cAnimation preview = AnimePreviewAnimation(db.m_vAnime[1].m_vFrame);
    for (int i = 0; i < 2; i++) {
        EXPECT_EQ(preview[i].nCell, e[i].nValue);
        EXPECT_EQ(preview[i].nDuration, e[i].nDuration);
    }
}

TEST(DbAnimeRules, PreviewFrameAddsTheFlyingOffsetOnFlyingRowsOnly)
{
    const struct {
        int32_t nStart, nCell, nRow, nFly, nWant;
    } cases[] = {
        {2, 3, -1, 20, 5},  // the animation page: no set list
        {2, 3, ANIMESET_STAND, 20, 5},
        {2, 3, ANIMESET_WALK, 20, 5},
        {2, 3, ANIMESET_FLY, 20, 25},
        {2, 3, ANIMESET_FLY_MOVE, 20, 25},
        {0, 0, ANIMESET_FLY, 999, 999},
        {2, 3, 4, 20, 5},  // no fifth row
        {INT32_MAX, 1, ANIMESET_FLY, 1, INT32_MAX},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "row " << c.nRow);
        EXPECT_EQ(AnimePreviewFrame(c.nStart, c.nCell, c.nRow, c.nFly), c.nWant);
    }
}

// The preview's character draws its frame as given: the offsets of animation set 0 do not move it.
TEST(DbAnimeRules, PreviewCharacterCarriesKindNumberAndFrameOnly)
{
    const cVector<cEdAnimeSet> saved = g_EdDatabase.m_vAnimeSet;
    g_EdDatabase.m_vAnimeSet.assign(1, cEdAnimeSet());
    g_EdDatabase.m_vAnimeSet[0].m_nFlyOffset = 7;
    const cEdChara c = AnimePreviewChara(ANIME_SAMPLE_CHARA_EXC, 2, 25);
    EXPECT_EQ(c.m_nGraphicKind, CHIP_KIND_CHARA_EXC);
    EXPECT_EQ(c.m_nGraphic, 2);
    EXPECT_EQ(c.m_nGraphicShift, 25);
    EXPECT_EQ(CharaColumnOffset(c), 0);
    EXPECT_LT(AnimePreviewChara(1, 1, 40000).m_nGraphicShift, 0) << "beyond the field: nothing drawn";
    g_EdDatabase.m_vAnimeSet = saved;
}

TEST(DbAnimeRules, OpeningThePatternDialogGivesAnEmptyAnimationOneDefaultFrame)
{
    cEdAnime anime;
    anime.m_vFrame.clear();
    EXPECT_TRUE(PadAnimeFrames(anime));
    ASSERT_EQ(anime.m_vFrame.Count(), 1);
    EXPECT_EQ(anime.m_vFrame[0], Frame(0, 1, 0));

    anime.m_vFrame = Frames({Frame(3, 10, 1), Frame(4, 2)});
    EXPECT_FALSE(PadAnimeFrames(anime));
    EXPECT_EQ(anime.m_vFrame, Frames({Frame(3, 10, 1), Frame(4, 2)}));
}

// "編集" on 飛行 copies 立ち's sample into it; its frames and name stay; other animations keep theirs.
TEST(DbAnimeRules, EditingASetAnimationTakesTheSetsSample)
{
    cEdAnimeSet set;
    set.m_vAnime[0].m_nSampleKind = ANIME_SAMPLE_CHARA_EXC;
    set.m_vAnime[0].m_nSampleNo = 3;
    set.m_vAnime[0].m_nSampleStart = 12;
    set.m_vAnime[ANIMESET_FLY].m_vFrame = Frames({Frame(8, 4)});
    CopySetSample(set, ANIMESET_FLY);
    const cEdAnime& fly = set.m_vAnime[ANIMESET_FLY];
    EXPECT_EQ(fly.m_nSampleKind, ANIME_SAMPLE_CHARA_EXC);
    EXPECT_EQ(fly.m_nSampleNo, 3);
    EXPECT_EQ(fly.m_nSampleStart, 12);
    EXPECT_EQ(fly.m_strName, "飛行");
    EXPECT_EQ(fly.m_vFrame, Frames({Frame(8, 4)}));
    EXPECT_EQ(set.m_vAnime[ANIMESET_WALK], cEdAnimeSet().m_vAnime[ANIMESET_WALK]);

    const cEdAnimeSet before = set;
    CopySetSample(set, 4);
    CopySetSample(set, -1);
    EXPECT_EQ(set, before);
}

// "クリア" (the record list's reset of a set) empties the name, sets the offsets to 4, 8 and 0 and
// names the four animations again; their frames and samples stay; a short list is filled to four.
TEST(DbAnimeRules, ClearingASetKeepsFramesAndSamples)
{
    cEdAnimeSet set;
    set.m_strName = "勇者";
    set.m_nInvincibleOffset = 1;
    set.m_nBlockOffset = 2;
    set.m_nFlyOffset = 20;
    for (int32_t i = 0; i < ANIMESET_COUNT; i++) {
        cEdAnime& a = set.m_vAnime[i];
        a.m_strName = "x";
        a.m_vFrame = Frames({Frame(i, i + 1, i & 1), Frame(10 + i, 2)});
        a.m_nSampleKind = ANIME_SAMPLE_ITEM;
        a.m_nSampleNo = static_cast<int16_t>(5 + i);
        a.m_nSampleStart = static_cast<int16_t>(i);
    }
    const cEdAnimeSet before = set;
    ResetListElement(set);
    EXPECT_EQ(set.m_strName, "");
    EXPECT_EQ(set.m_nInvincibleOffset, 4);
    EXPECT_EQ(set.m_nBlockOffset, 8);
    EXPECT_EQ(set.m_nFlyOffset, 0);
    ASSERT_EQ(set.m_vAnime.Count(), ANIMESET_COUNT);
    const char* names[] = {"立ち", "立ち移動", "飛行", "飛行移動"};
    for (int32_t i = 0; i < ANIMESET_COUNT; i++) {
        SCOPED_TRACE(i);
        EXPECT_EQ(set.m_vAnime[i].m_strName, names[i]);
        EXPECT_EQ(set.m_vAnime[i].m_vFrame, before.m_vAnime[i].m_vFrame);
        EXPECT_EQ(set.m_vAnime[i].m_nSampleKind, ANIME_SAMPLE_ITEM);
        EXPECT_EQ(set.m_vAnime[i].m_nSampleNo, 5 + i);
        EXPECT_EQ(set.m_vAnime[i].m_nSampleStart, i);
    }

    cEdAnimeSet shortSet;
    shortSet.m_vAnime.resize(2);
    shortSet.m_vAnime[1].m_vFrame = Frames({Frame(9, 9)});
    ResetListElement(shortSet);
    ASSERT_EQ(shortSet.m_vAnime.Count(), ANIMESET_COUNT);
    EXPECT_EQ(shortSet.m_vAnime[1].m_vFrame, Frames({Frame(9, 9)}));
    EXPECT_EQ(shortSet.m_vAnime[3], cEdAnimeSet().m_vAnime[3]);
}

}  // namespace
