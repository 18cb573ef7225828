/*
 * Checks the player's saved record: slot and challenge files, the limits and version defaults
 * applied on loading, and the game rules that change scores, lives and variables. Filled makes a
 * record with recognisable values, ExpectSame compares two records list by list, and I32At reads
 * numbers straight from a file's bytes. The rules live in the global g_PlayRules, which tests
 * overwrite, so a test that depends on them sets them first. Tests on files run in the
 * PlayDataFiles fixture, because the save paths are relative to the current folder; the others
 * need no folder.
 */
#include "game/play/play_data.h"
#include "game/play/slot_list_layout.h"
#include "model/system/system.h"
#include "model/worldmap/worldmap.h"
#include "tests/game/play/test_entry.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

namespace {

// The rules start zeroed, so unlimited lives, restoring of variables and the ranking kinds are off
// until a test turns them on. Width, height and start position differ from each other so that
// mixed-up fields show.
PLAYRULES TestRules()
{
    PLAYRULES rules{};
    rules.nMapWidth = 10;
    rules.nMapHeight = 8;
    rules.nMapStartX = 2;
    rules.nMapStartY = 3;
    rules.nChallengeWorlds = 3;
    rules.anLives[GAMEMODE_STORY] = 3;
    rules.anLives[GAMEMODE_CHALLENGE] = 5;
    return rules;
}

// A project folder with the player's folders, current for the life of the fixture.
class PlayDataFiles : public testing::Test {
protected:
    void SetUp() override
    {
        // The old folder has to be noted before the switch, or TearDown could not go back to it.
        m_saved = std::filesystem::current_path();
        std::filesystem::current_path(m_dir.Path());
        std::filesystem::create_directories("user_data/story");
        std::filesystem::create_directories("user_data/challenge");
        // Earlier tests may have changed the global rules.
        g_PlayRules = TestRules();
    }
    // Runs before the members are destroyed, so the temporary folder is no longer the current one
    // when m_dir goes; some systems refuse to remove a current folder.
    void TearDown() override { std::filesystem::current_path(m_saved); }

    cTempDir m_dir;
    std::filesystem::path m_saved;
    cHookRecorder m_hooks;
};

// A record with a distinct value in every saved field.
cTestPlayData Filled()
{
    cTestPlayData d;
    // A new game comes first because it gives the clear flags, variables and stocks their sizes;
    // the indexed writes below rely on them.
    d.NewStoryGame();
    int32_t* members[] = {&d.m_bStockPresent, &d.m_nMapX, &d.m_nMapY, &d.m_nLap, &d.m_nStage, &d.m_nPart,
                          &d.m_nEntryLives, &d.m_nLives, &d.m_nPartScore, &d.m_nWorldScore, &d.m_nTotalScore,
                          &d.m_nRestTime, &d.m_nClearTime, &d.m_nRestHP, &d.m_nRestSP, &d.m_bMultiPart, &d.m_nBgm,
                          &d.m_bBgmLoop, &d.m_nMapView, &d.m_bGaveUp, &d.m_nSavedMapX, &d.m_nSavedMapY,
                          &d.m_nChallengeOpen, &d.m_nSlot, &d.m_bAutoSave, &d.m_bRankingView, &d.m_nRankingKind};
    // Numbers the members 1, 2, 3 and so on in list order, so the part score, ninth in the list,
    // becomes 9. Some tests rely on that value, so a new member belongs at the end.
    int32_t v = 1;
    for (int32_t* p : members) *p = v++;
    // The total starts from 0 so that the two stage scores added below make it 100 + 250 = 350.
    // The values after it replace running numbers with ones inside the limits that loading
    // enforces; otherwise a round trip would change them.
    d.m_nTotalScore = 0;
    d.m_nMapX = 7;
    d.m_nMapY = 5;
    d.m_nChallengeOpen = 2;
    d.m_nSlot = 12;
    d.m_nRankingKind = 4;
    d.m_strStageKey = "stg4\\c01.";
    d.m_strRankingName = "ABC";
    d.m_SaveTime = SAVETIME{2024, 2, 4, 29, 23, 59, 58, 7};
    d.AddStageScore("a.", 100);
    d.AddStageScore("b.", 250);
    // Three records match the three challenge worlds of TestRules, so loading neither drops nor
    // adds any.
    d.m_vChallenge.resize(3);
    d.m_vChallenge[1].m_bCleared = 1;
    d.m_vChallenge[1].m_nBest = 777;
    // The last clear flag and the last variable are set so that a list cut short is noticed.
    d.m_vClear[999] = 1;
    d.m_vVar[255] = -42;
    d.m_vStock[0].m_nHP = 31;
    d.m_vStock[0].m_Entry.m_anField[5] = 9;
    d.m_vStock[0].m_Entry.m_vFlow = {4, 5, 6};
    d.m_vStock.resize(2);
    d.m_vStock[1].m_nBgm = 8;
    return d;
}

// IsEqual is asked again for each nested record, and the lists are compared separately. The counts
// are asserted before the loops index both sides. A failed ASSERT leaves this helper only; the
// calling test goes on.
void ExpectSame(const cTestPlayData& a, const cTestPlayData& b)
{
    EXPECT_EQ(cSaveRecord::IsEqual(a, b), 1);
    EXPECT_EQ(a.m_SaveTime, b.m_SaveTime);
    ASSERT_EQ(a.m_vStageScore.Count(), b.m_vStageScore.Count());
    for (int32_t i = 0; i < a.m_vStageScore.Count(); i++) EXPECT_EQ(cSaveRecord::IsEqual(a.m_vStageScore[i], b.m_vStageScore[i]), 1);
    ASSERT_EQ(a.m_vChallenge.Count(), b.m_vChallenge.Count());
    for (int32_t i = 0; i < a.m_vChallenge.Count(); i++) EXPECT_EQ(cSaveRecord::IsEqual(a.m_vChallenge[i], b.m_vChallenge[i]), 1);
    EXPECT_EQ(a.m_vClear, b.m_vClear);
    EXPECT_EQ(a.m_vVar, b.m_vVar);
    ASSERT_EQ(a.m_vStock.Count(), b.m_vStock.Count());
    for (int32_t i = 0; i < a.m_vStock.Count(); i++) {
        EXPECT_EQ(cSaveRecord::IsEqual(a.m_vStock[i], b.m_vStock[i]), 1);
        EXPECT_EQ(cSaveRecord::IsEqual(a.m_vStock[i].m_Entry, b.m_vStock[i].m_Entry), 1);
        EXPECT_EQ(a.m_vStock[i].m_Entry.m_vFlow, b.m_vStock[i].m_Entry.m_vFlow);
    }
}

// Joins four bytes, lowest first, whatever the byte order of the machine. The cast to uint8_t
// keeps a byte of 0x80 or more from being sign-extended over the others. The offset must leave
// four bytes in the string.
int32_t I32At(const std::string& bytes, size_t offset)
{
    uint32_t u = 0;
    for (int i = 0; i < 4; i++) u |= static_cast<uint32_t>(static_cast<uint8_t>(bytes[offset + i])) << (8 * i);
    return static_cast<int32_t>(u);
}

TEST_F(PlayDataFiles, StorySlotRoundTripAndSlotList)
{
    cTestPlayData saved = Filled();
    cVector<STORYSLOT> slots(STORY_SLOTS, STORYSLOT{0, {}});
    // Slots count from 0 and file names from 1, so slot 4 is Story05. A successful save also marks
    // the slot in the list and copies the time into it.
    ASSERT_EQ(saved.SaveStorySlot(4, slots), 1);
    EXPECT_TRUE(FileExists("user_data/story/Story05.dat"));
    EXPECT_EQ(slots[4].bUsed, 1);
    EXPECT_EQ(slots[4].Time, saved.m_SaveTime);
    EXPECT_GE(saved.m_SaveTime.wYear, 2020);  // stamped with the local time
    EXPECT_TRUE(m_hooks.boxes.empty());

    cTestPlayData loaded;
    EXPECT_EQ(loaded.LoadStorySlot(4), 1);
    ExpectSame(saved, loaded);

    // The slot list shows only the slots whose files exist, with their save times.
    cVector<STORYSLOT> listed(STORY_SLOTS, STORYSLOT{1, {}});
    BuildSlotList(listed, cTestPlayData());
    for (int32_t i = 0; i < STORY_SLOTS; i++) EXPECT_EQ(listed[i].bUsed, i == 4 ? 1 : 0) << i;
    EXPECT_EQ(listed[4].Time, saved.m_SaveTime);
    char expected[64];
    snprintf(expected, sizeof(expected), "%04d/%02d/%02d %02d:%02d\n", saved.m_SaveTime.wYear, saved.m_SaveTime.wMonth,
             saved.m_SaveTime.wDay, saved.m_SaveTime.wHour, saved.m_SaveTime.wMinute);
    // The label ends in a line break; an unused slot has an empty label.
    EXPECT_EQ(FormatSlotLabel(listed[4]), expected);
    EXPECT_EQ(FormatSlotLabel(listed[5]), "");
}

TEST_F(PlayDataFiles, FileLayout)
{
    cTestPlayData d = Filled();
    // A non-zero event, to show that the file holds 0 in its place.
    d.m_nCurEvent = 5;
    d.m_nEventSlot = 1234;
    ASSERT_EQ(d.Save(g_lpChallengePath), 1);
    const std::string bytes = ReadFileBytes("user_data/challenge/Challenge.dat");
    EXPECT_EQ(I32At(bytes, 0), 420);
    EXPECT_EQ(I32At(bytes, 4), 28);          // member count
    EXPECT_EQ(I32At(bytes, 8), 1);           // stock present
    EXPECT_EQ(I32At(bytes, 8 + 3 * 4), 0);   // the current world event is written as 0
    EXPECT_EQ(I32At(bytes, 8 + 27 * 4), 4);  // ranking kind, the last member
    // After the 8-byte head, member i stands at 8 + 4 * i, so the strings begin at 8 + 28 * 4 =
    // 120.
    size_t pos = 8 + 28 * 4;
    EXPECT_EQ(I32At(bytes, pos), 2);  // strings
    // The stored length counts the terminating zero: nine characters and one make 10.
    EXPECT_EQ(I32At(bytes, pos + 4), 10);
    EXPECT_EQ(bytes.substr(pos + 8, 10), std::string("stg4\\c01.\0", 10));
    pos += 8 + 10;
    EXPECT_EQ(I32At(bytes, pos), 4);
    // Steps over the second string's length and its four bytes, "ABC" and the zero.
    pos += 8;
    // The time is eight 16-bit words. This is the low byte of the year, 2024 & 255 = 232; offset
    // 14 is the last word, 7.
    EXPECT_EQ(static_cast<uint8_t>(bytes[pos]), 2024 & 255);  // save time
    EXPECT_EQ(static_cast<uint8_t>(bytes[pos + 14]), 7);
    pos += 16;
    EXPECT_EQ(I32At(bytes, pos), 2);  // stocks
    // Each stock starts with its own member count, here 5, followed by the HP of 31.
    EXPECT_EQ(I32At(bytes, pos + 4), 5);
    EXPECT_EQ(I32At(bytes, pos + 8), 31);
    // The challenge world records are {2, cleared, best, 0}; the clear flags and variables end the file.
    const std::string challenge = std::string("\x03\0\0\0", 4) + std::string("\x02\0\0\0", 4) + std::string(8, '\0') +
                                  std::string(4, '\0') + std::string("\x02\0\0\0\x01\0\0\0\x09\x03\0\0\0\0\0\0", 16);
    EXPECT_NE(bytes.find(challenge), std::string::npos);
    // The pattern stops before the third record, hence the further 16 bytes. What is left is two
    // lists, each a 4-byte count and its numbers: 1000 flags in 4000 bytes and 256 variables in
    // 1024.
    EXPECT_EQ(bytes.size() - bytes.find(challenge) - challenge.size() - 16, 4u + 4000 + 4 + 1024);
    EXPECT_EQ(I32At(bytes, bytes.size() - 4), -42);
}

TEST_F(PlayDataFiles, OlderVersionsLoadWithTheirDefaults)
{
    // Going down the rows, one more saved value survives: the loop flag from 166, auto save from
    // 169, HP and SP from 182, giving up from 190, the saved position from 193 and the map view
    // from 194. In older files the loop flag loads as 1 and the others as 0.
    const struct {
        int32_t nVersion;
        int32_t nLoop, nAutoSave, nHP, nGaveUp, nSavedX, nMapView;
    } cases[] = {
        {165, 1, 0, 0, 0, 0, 0},  {166, 0, 0, 0, 0, 0, 0},   {169, 0, 1, 0, 0, 0, 0},
        {182, 0, 1, 5, 0, 0, 0},  {190, 0, 1, 5, 1, 0, 0},   {193, 0, 1, 5, 1, 4, 0},
        {194, 0, 1, 5, 1, 4, 6},  {420, 0, 1, 5, 1, 4, 6},
    };
    for (const auto& c : cases) {
        cTestPlayData d = Filled();
        d.m_bBgmLoop = 0;
        d.m_bAutoSave = 1;
        d.m_nRestHP = d.m_nRestSP = 5;
        d.m_bGaveUp = 1;
        d.m_nSavedMapX = d.m_nSavedMapY = 4;
        d.m_nMapView = 6;
        // Saving under an older version number leaves out the members that version lacked. The
        // setting is global, so it is put back before the ASSERT, which could otherwise leave it
        // in force for later tests.
        SetDataVersion(c.nVersion, 0);
        const int bSaved = d.Save("user_data\\story\\Story01.dat");
        SetDataVersion(DATA_VERSION_CURRENT, 0);
        ASSERT_EQ(bSaved, 1);

        // The loading record starts from other values so that every fix-up shows.
        cTestPlayData loaded = Filled();
        loaded.m_bBgmLoop = 7;
        loaded.m_bAutoSave = loaded.m_nRestHP = loaded.m_nRestSP = loaded.m_bGaveUp = 7;
        loaded.m_nSavedMapX = loaded.m_nSavedMapY = loaded.m_nMapView = 7;
        ASSERT_EQ(loaded.Load("user_data\\story\\Story01.dat"), 1) << c.nVersion;
        EXPECT_EQ(loaded.m_bBgmLoop, c.nLoop) << c.nVersion;
        EXPECT_EQ(loaded.m_bAutoSave, c.nAutoSave) << c.nVersion;
        EXPECT_EQ(loaded.m_nRestHP, c.nHP) << c.nVersion;
        EXPECT_EQ(loaded.m_nRestSP, c.nHP) << c.nVersion;
        EXPECT_EQ(loaded.m_bGaveUp, c.nGaveUp) << c.nVersion;
        EXPECT_EQ(loaded.m_nSavedMapX, c.nSavedX) << c.nVersion;
        EXPECT_EQ(loaded.m_nSavedMapY, c.nSavedX) << c.nVersion;
        EXPECT_EQ(loaded.m_nMapView, c.nMapView) << c.nVersion;
        EXPECT_EQ(loaded.m_nTotalScore, 350) << c.nVersion;
    }
}

TEST_F(PlayDataFiles, LoadedValuesAreHeldToTheirTables)
{
    cTestPlayData d = Filled();
    // The position is one step outside the 10 by 8 map on either side: -1 on the left, and 8 where
    // the last row is 7.
    d.m_nMapX = -1;
    d.m_nMapY = 8;
    d.m_nSlot = 99;
    d.m_nRankingKind = 5;
    d.m_vVar.resize(3);
    d.m_vClear.clear();
    d.m_vStock.clear();
    d.m_vChallenge.resize(6);
    d.m_vChallenge[2].m_nBest = 55;
    d.m_nChallengeOpen = 6;
    // Written without Normalize: the bytes a damaged or foreign file could hold.
    cMemorySink sink;
    // The parts must follow the order in which LoadFrom reads them. The qualified call to
    // cSaveRecord::Save writes the plain members without the steps of the derived class's own
    // save.
    WriteDataHead(sink);
    d.cSaveRecord::Save(sink);
    sink.WriteElements(&d.m_SaveTime, 8, 2);
    SaveList(d.m_vStock, sink);
    SaveList(d.m_vStageScore, sink);
    SaveList(d.m_vChallenge, sink);
    SaveIntList(d.m_vClear, sink);
    SaveIntList(d.m_vVar, sink);
    const std::string bytes = sink.Bytes();

    // Set after the bytes are made: the file holds six challenge worlds and the game now has four.
    g_PlayRules.nChallengeWorlds = 4;
    cTestPlayData loaded;
    cMemorySource source(bytes);
    ASSERT_EQ(loaded.LoadFrom(source), 1);
    EXPECT_EQ(loaded.m_nMapX, 2);  // start position
    EXPECT_EQ(loaded.m_nMapY, 3);
    // Slot 99 is past the last index 98 and becomes -1, no slot; ranking kind 5 is past the last
    // kind 4 and becomes 0.
    EXPECT_EQ(loaded.m_nSlot, -1);
    EXPECT_EQ(loaded.m_nRankingKind, 0);
    // Lists that are too short are brought up to full size, and an empty stock list gets one
    // stock, since other code indexes them directly.
    EXPECT_EQ(loaded.m_vVar.Count(), COMMON_VARIABLES);
    EXPECT_EQ(loaded.m_vClear.Count(), STORY_CLEAR_FLAGS);
    EXPECT_EQ(loaded.m_vStock.Count(), 1);
    // The challenge world count shrank: surplus records dropped from the end, the open count lowered.
    EXPECT_EQ(loaded.m_vChallenge.Count(), 4);
    EXPECT_EQ(loaded.m_vChallenge[2].m_nBest, 55);
    EXPECT_EQ(loaded.m_nChallengeOpen, 4);
}

TEST_F(PlayDataFiles, FailedSavesAreReportedAndNotShownAsSaved)
{
    // Without the folders the files cannot be created, which makes both saves fail.
    std::filesystem::remove_all("user_data");
    cTestPlayData d = Filled();
    cVector<STORYSLOT> slots(STORY_SLOTS, STORYSLOT{0, {}});
    EXPECT_EQ(d.SaveStorySlot(0, slots), 0);
    EXPECT_EQ(slots[0].bUsed, 0);
    EXPECT_EQ(d.SaveChallenge(), 0);
    ASSERT_EQ(m_hooks.boxes.size(), 2u);
    EXPECT_EQ(m_hooks.boxes[0].text, "user_data\\story\\Story01.dat のセーブに失敗！");
    EXPECT_EQ(m_hooks.boxes[1].text, "user_data\\challenge\\Challenge.dat のセーブに失敗！");
    EXPECT_EQ(m_hooks.boxes[0].caption, "エラー");

    // Only the challenge folder returns. The save now succeeds and must not add a third message.
    std::filesystem::create_directories("user_data/challenge");
    EXPECT_EQ(d.SaveChallenge(), 1);
    EXPECT_EQ(m_hooks.boxes.size(), 2u);
}

TEST_F(PlayDataFiles, ChallengeLoadAndLivesRule)
{
    cTestPlayData d = Filled();
    d.m_nEntryLives = 4;
    d.m_nLives = 2;
    EXPECT_EQ(d.LoadChallenge(), 0);  // no file: unchanged
    EXPECT_EQ(d.m_nLives, 2);

    // With unlimited lives in force both counts become unlimited. With the rule off, an unlimited
    // count in the file is replaced by the challenge mode's 5 lives, while an ordinary count of 2
    // is kept; the entry lives stay at 4 in both cases.
    const struct {
        int32_t bInfinite, nLivesSaved, nEntryAfter, nLivesAfter;
    } cases[] = {{1, 2, UNLIMITED_VALUE, UNLIMITED_VALUE}, {0, UNLIMITED_VALUE, 4, 5}, {0, 2, 4, 2}};
    for (const auto& c : cases) {
        d.m_nLives = c.nLivesSaved;
        ASSERT_EQ(d.SaveChallenge(), 1);
        // Set after the save, so the file is written under the previous rule and loading has to
        // apply the new one.
        g_PlayRules.abInfiniteLives[GAMEMODE_CHALLENGE] = c.bInfinite;
        cTestPlayData loaded;
        EXPECT_EQ(loaded.LoadChallenge(), 1);
        EXPECT_EQ(loaded.m_nEntryLives, c.nEntryAfter);
        EXPECT_EQ(loaded.m_nLives, c.nLivesAfter);
    }
    // A missing story slot still answers 1 and leaves the record as it was.
    cTestPlayData story = Filled();
    EXPECT_EQ(story.LoadStorySlot(50), 1);
    EXPECT_EQ(story.m_nTotalScore, 350);
}

TEST_F(PlayDataFiles, DamagedSlotFilesLeaveTheRecordAsItWas)
{
    cTestPlayData d = Filled();
    ASSERT_EQ(d.Save("user_data\\story\\Story02.dat"), 1);
    const std::string bytes = ReadFileBytes("user_data/story/Story02.dat");
    cTestPlayData loaded;
    // 99 is a marker. The cuts fall inside the version number, among the members, halfway and one
    // byte before the end; the last shows that nothing may be taken over until the whole file has
    // been read.
    loaded.m_nLap = 99;
    for (size_t cut : {size_t(3), size_t(40), bytes.size() / 2, bytes.size() - 1}) {
        WriteFileBytes("user_data/story/Story02.dat", bytes.substr(0, cut));
        EXPECT_EQ(loaded.Load("user_data\\story\\Story02.dat"), 0) << cut;
        EXPECT_EQ(loaded.m_nLap, 99);
    }
}

TEST(PlayData, StorySlotPaths)
{
    const struct {
        int32_t nSlot;
        const char* lpPath;
    } cases[] = {{0, "user_data\\story\\Story01.dat"}, {8, "user_data\\story\\Story09.dat"},
                 {98, "user_data\\story\\Story99.dat"}};
    for (const auto& c : cases) {
        std::string path;
        StorySlotPath(path, c.nSlot);
        EXPECT_EQ(path, c.lpPath);
    }
}

TEST(PlayData, StageFileKeys)
{
    // The key is the name up to its extension plus a dot, with a closing "-1" taken off, which
    // also marks the stage as having several parts. "a-1b-1.x" loses just the last "-1", and "w-2"
    // is not a first part and stays whole. A name with neither an extension nor "-1" gives an
    // empty key, as does null.
    const struct {
        const char* lpName;
        const char* lpKey;
        int32_t bMulti;
    } cases[] = {{"c01-1.stg4_420", "c01.", 1}, {"Stage1.stg4_420", "Stage1.", 0}, {"a-1b-1.x", "a-1b.", 1},
                 {"noext", "", 0}, {nullptr, "", 0}, {"stg4\\w-2.stg4_420", "stg4\\w-2.", 0}, {"x-1", "x.", 1}};
    for (const auto& c : cases) {
        cTestPlayData d;
        // Starts at 1 so that the cases expecting 0 prove the flag is cleared.
        d.m_bMultiPart = 1;
        d.SetStageFile(c.lpName);
        EXPECT_EQ(d.m_strStageKey, c.lpKey) << (c.lpName ? c.lpName : "(null)");
        EXPECT_EQ(d.m_bMultiPart, c.bMulti);
    }
}

TEST(PlayData, StageScores)
{
    cTestPlayData d;
    d.m_nTotalScore = 10;
    d.AddStageScore("a.", 0);  // a first entry of 0 is appended, the total unchanged
    EXPECT_EQ(d.m_vStageScore.Count(), 1);
    EXPECT_EQ(d.m_nTotalScore, 10);
    // The total grows by the gain over the stored best: 10 + (50 - 0) = 60.
    d.AddStageScore("a.", 50);
    EXPECT_EQ(d.m_nTotalScore, 60);
    d.AddStageScore("a.", 50);  // equal: nothing changes
    d.AddStageScore("a.", 20);  // lower: nothing changes
    EXPECT_EQ(d.m_nTotalScore, 60);
    EXPECT_EQ(d.GetStageScore("a."), 50);
    d.AddStageScore("A.", 5);  // keys are case-sensitive
    EXPECT_EQ(d.m_vStageScore.Count(), 2);
    EXPECT_EQ(d.GetStageScore("b."), 0);
}

TEST(PlayData, RankingKindSelection)
{
    // A count moves that many enabled kinds forward or back, wrapping round; 0 stays put unless
    // the current kind is disabled, and with none enabled the kind never changes. With kinds 0, 2
    // and 4 enabled, 7 steps from 0 equal 7 % 3 = 1 step and end on 2. INT32_MIN over three kinds
    // leaves -2, the same as one step forward, without negating a value that has no positive
    // counterpart.
    const struct {
        uint8_t abEnabled[RANKING_KINDS];
        int32_t nFrom, nCount, nTo;
    } cases[] = {
        {{0, 1, 0, 1, 0}, 3, 1, 1},   {{0, 1, 0, 1, 0}, 3, 0, 3},   {{0, 1, 0, 1, 0}, 0, 0, 1},
        {{0, 0, 0, 0, 0}, 2, 1, 2},   {{0, 0, 0, 0, 0}, 2, -3, 2},  {{1, 1, 1, 1, 1}, 4, 1, 0},
        {{1, 1, 1, 1, 1}, 0, -1, 4},  {{1, 0, 1, 0, 1}, 0, -2, 2},  {{1, 0, 1, 0, 1}, 0, 7, 2},
        {{1, 1, 1, 0, 0}, 0, INT32_MIN, 1},  {{1, 1, 1, 0, 0}, 0, INT32_MAX, 1},
    };
    g_PlayRules = TestRules();
    for (const auto& c : cases) {
        memcpy(g_PlayRules.aabRankingKind[GAMEMODE_CHALLENGE], c.abEnabled, RANKING_KINDS);
        cTestPlayData d;
        d.m_nRankingKind = c.nFrom;
        d.StepSelection(GAMEMODE_CHALLENGE, c.nCount);
        EXPECT_EQ(d.m_nRankingKind, c.nTo) << c.nFrom << " " << c.nCount;
    }
}

TEST(PlayData, StageStartRestore)
{
    g_PlayRules = TestRules();
    g_PlayRules.abRestoreVars[GAMEMODE_STORY] = 0;
    g_PlayRules.abRestoreVars[GAMEMODE_FREE] = 1;
    g_PlayRules.bTestRestoreVars = 1;
    // bAlways brings back variables and lives. Otherwise lives stay as they are, and the variables
    // follow the mode's rule or, in a test, the test rule. Replay restores them although its own
    // entry in the rules is 0.
    const struct {
        int32_t bAlways, nMode, bTest;
        bool bVars, bLives;
    } cases[] = {
        {1, GAMEMODE_STORY, 0, true, true},   {0, GAMEMODE_STORY, 0, false, false}, {0, GAMEMODE_FREE, 0, true, false},
        {0, GAMEMODE_STORY, 1, true, false},  {0, GAMEMODE_REPLAY, 0, true, false},
    };
    for (const auto& c : cases) {
        cTestPlayData d;
        d.NewStoryGame();
        d.m_vVar[7] = 70;
        d.m_nLives = 4;
        d.m_nWorldScore = 100;
        // Takes the snapshot that RestoreStageStart goes back to, so the changes must come after
        // it. The world score at this point, 100, is the returned value whichever case applies.
        d.ResetStageStart();
        d.m_vVar[7] = 71;
        d.m_nLives = 1;
        d.m_nWorldScore = 180;
        EXPECT_EQ(d.RestoreStageStart(c.bAlways, c.nMode, c.bTest), 100);
        EXPECT_EQ(d.m_vVar[7], c.bVars ? 70 : 71);
        EXPECT_EQ(d.m_nLives, c.bLives ? 4 : 1);
    }
}

TEST(PlayData, NewGameAndNextLap)
{
    g_PlayRules = TestRules();
    // Starting from a filled record shows that a new game clears old values.
    cTestPlayData d = Filled();
    d.NewStoryGame();
    // The rule gives 3 lives; one is already in use, so 2 remain.
    EXPECT_EQ(d.m_nEntryLives, 3);
    EXPECT_EQ(d.m_nLives, 2);
    EXPECT_EQ(d.m_vClear.Count(), STORY_CLEAR_FLAGS);
    EXPECT_EQ(d.m_vClear[0], 1);
    EXPECT_EQ(d.m_vStock.Count(), 1);
    EXPECT_EQ(d.m_vStock[0].m_nHP, 0);
    EXPECT_EQ(d.m_bStockPresent, 0);
    EXPECT_EQ(d.m_strRankingName, "aaa");
    EXPECT_EQ(d.m_nSlot, -1);
    EXPECT_TRUE(d.m_vStageScore.empty());

    d.m_vClear[5] = 1;
    d.m_nMapX = 9;
    // The next lap clears the flags, even flag 0 that a new game sets, and returns to the start
    // position.
    d.NextLap();
    EXPECT_EQ(d.m_nLap, 1);
    EXPECT_EQ(d.m_vClear[0], 0);
    EXPECT_EQ(d.m_vClear[5], 0);
    EXPECT_EQ(d.m_nMapX, 2);
    EXPECT_EQ(d.m_nMapY, 3);

    g_PlayRules.abInfiniteLives[GAMEMODE_STORY] = 1;
    d.NewStoryGame();
    // Unlimited is a marker, so no life is taken off it.
    EXPECT_EQ(d.m_nEntryLives, UNLIMITED_VALUE);
    EXPECT_EQ(d.m_nLives, UNLIMITED_VALUE);
}

TEST(PlayData, ClearRankingValuesKeepsPartAndTotalScore)
{
    cTestPlayData d = Filled();
    d.ClearRankingValues();
    // Filled gives these five values above zero, so the sum shows whether one was left behind.
    EXPECT_EQ(d.m_nWorldScore + d.m_nRestTime + d.m_nClearTime + d.m_nRestHP + d.m_nRestSP, 0);
    EXPECT_EQ(d.m_nPartScore, 9);
    EXPECT_EQ(d.m_nTotalScore, 350);
}

TEST(PlayData, RulesFromTheSystemDataAndWorldMap)
{
    cEdSystem sys;
    sys.m_nChallengeWorlds = 7;
    sys.m_LivesList = {3, 4, 5, 6};
    sys.m_InfiniteLivesList = {0, 1};  // shorter than the modes: the rest read as 0
    sys.m_RankingList.resize(2);
    // The second row belongs to the challenge mode. Its 2 must become 1, as the rules hold plain
    // flags; modes without a row read as 0.
    sys.m_RankingList[1].m_RankItemList = {0, 2, 0, 1, 0};
    sys.m_StockList.assign(STOCK_FLAGS, 0);
    sys.m_StockList[STOCK_FLOWS] = 1;
    sys.m_bStoryRestoreVars = 0;
    sys.m_bFreeRestoreVars = 1;
    sys.m_bTestRestoreVars = 1;
    cEdWorldMap map;
    map.m_nWidth = 12;
    map.m_nHeight = 9;
    map.m_nStartX = 4;
    map.m_nStartY = 6;

    PLAYRULES rules;
    // The pattern exposes a rule that FillPlayRules does not write, such as one whose source list
    // is too short.
    memset(&rules, 0x55, sizeof(rules));
    FillPlayRules(sys, map, rules);
    EXPECT_EQ(rules.nMapWidth, 12);
    EXPECT_EQ(rules.nMapHeight, 9);
    EXPECT_EQ(rules.nMapStartX, 4);
    EXPECT_EQ(rules.nMapStartY, 6);
    EXPECT_EQ(rules.nChallengeWorlds, 7);
    EXPECT_EQ(rules.anLives[GAMEMODE_REPLAY], 6);
    EXPECT_EQ(rules.abInfiniteLives[GAMEMODE_CHALLENGE], 1);
    EXPECT_EQ(rules.abInfiniteLives[GAMEMODE_FREE], 0);
    const uint8_t expectedKinds[RANKING_KINDS] = {0, 1, 0, 1, 0};
    EXPECT_EQ(memcmp(rules.aabRankingKind[GAMEMODE_CHALLENGE], expectedKinds, RANKING_KINDS), 0);
    EXPECT_EQ(rules.aabRankingKind[GAMEMODE_FREE][0], 0);
    EXPECT_EQ(rules.abRestoreVars[GAMEMODE_STORY], 0);
    EXPECT_EQ(rules.abRestoreVars[GAMEMODE_FREE], 1);
    EXPECT_EQ(rules.bTestRestoreVars, 1);
    for (int f = 0; f < STOCK_FLAGS; f++) EXPECT_EQ(rules.abStock[f], f == STOCK_FLOWS ? 1 : 0) << f;
}

TEST(PlayData, SlotListLayout)
{
    cVector<STORYSLOT> slots(STORY_SLOTS, STORYSLOT{0, {}});
    slots[97] = STORYSLOT{1, SAVETIME{2025, 12, 0, 24, 9, 5, 0, 0}};
    // Rows 97 and 98 exist; the third row lies beyond the list and is left empty.
    const SLOTLISTLAYOUT layout = LayoutSlotList(100, 40, slots, 97, 3);
    EXPECT_EQ(layout.nBoxX, 100);
    EXPECT_EQ(layout.nBoxY, 40);
    EXPECT_EQ(layout.nBoxW, 320);
    EXPECT_EQ(layout.nBoxH, 48);
    ASSERT_EQ(layout.vRows.size(), 2u);
    EXPECT_EQ(layout.vRows[0].nNumber, 98);
    EXPECT_EQ(layout.vRows[0].nTextX, 116);
    EXPECT_EQ(layout.vRows[0].nTextY, 40);
    EXPECT_EQ(layout.vRows[0].nTimeX, 164);
    EXPECT_EQ(layout.vRows[0].strTime, "2025/12/24 09:05\n");
    EXPECT_EQ(layout.vRows[0].bSeparator, 1);
    EXPECT_EQ(layout.vRows[0].nSeparatorY, 55);
    EXPECT_EQ(layout.vRows[1].nNumber, 99);
    EXPECT_EQ(layout.vRows[1].nTextY, 56);
    EXPECT_EQ(layout.vRows[1].strTime, "");
    // This is the last row drawn but not the last asked for, so it still has its separator.
    EXPECT_EQ(layout.vRows[1].bSeparator, 1);

    // The last of the rows has no separator; a first slot far beyond the list gives no rows.
    const SLOTLISTLAYOUT two = LayoutSlotList(0, 0, slots, 0, 2);
    ASSERT_EQ(two.vRows.size(), 2u);
    EXPECT_EQ(two.vRows[1].bSeparator, 0);
    // Adding a row number to this first slot in 32 bits would wrap round to slot 0 and list slots
    // from the top.
    EXPECT_TRUE(LayoutSlotList(0, 0, slots, 0xFFFFFFFFu, 4).vRows.empty());
    // A negative row count is treated as no rows.
    EXPECT_EQ(LayoutSlotList(0, 0, slots, 0, -3).nBoxH, 0);
}

}  // namespace
