// The end of a play: the totals and extra lives, the result values and ranking places, the files
// of further parts, the ranking registration and the hand-over to the next scene. The ranking
// lists, the nested frame loops, the replays and the world event are recording stand-ins bound to
// g_EndPlayHooks; the main window's requests are recorded too. The tests run in a project folder
// of their own.
#include "base/fs.h"
#include "game/play/chara_stock.h"
#include "game/play/menu_cursor.h"
#include "game/play/option_data.h"
#include "game/play/play_data.h"
#include "game/play/play_rules.h"
#include "game/play/scene.h"
#include "game/play/start_flags.h"
#include "game/stage/end/end_play_hooks.h"
#include "game/stage/scene/requests.h"
#include "game/stage/scene/sound_requests.h"
#include "game/stage/scene/stage_scene.h"
#include "model/system/system.h"
#include "model/worldmap/worldmap_event.h"
#include "tests/game/stage/stage_load_fixture.h"

#include <string>
#include <vector>

namespace {

// What the stand-ins saw, in order: "se 15", "name entry", "pause kind=4 key=0 frames=30 delay=0
// messages=2 last=3", "find 0 1200", "insert 0 NEW 1200", "save 2 data\stg4\c01.", "waitkey
// done=1", "clear replays".
std::vector<std::string> s_endEvents;
// The places that pfnFindRank gives per kind.
int32_t s_anPlace[RESULT_RANKINGS] = {};
// The game-clear choice of the world event.
int32_t s_nEventClear = GAMECLEAR_NONE;
// What the name entry "types".
std::string s_strTyped;

void Log(const std::string& text) { s_endEvents.push_back(text); }

int32_t RecordRequest(const MAINREQUEST& r)
{
    if (r.nRequest == MAINREQUEST_PLAYSE) {
        Log("se " + std::to_string(r.nParam1));
    } else if (r.nRequest == MAINREQUEST_NAMEENTRY) {
        Log("name entry " + StageScene()->m_strRankingName);
        StageScene()->m_strRankingName = s_strTyped;
    } else {
        Log("request " + std::to_string(r.nRequest));
    }
    return 1;
}

int32_t FakeFindRank(int32_t nKind, int32_t nValue)
{
    Log("find " + std::to_string(nKind) + " " + std::to_string(nValue));
    return s_anPlace[nKind];
}
void FakeInsertRank(int32_t nKind, const char* lpName, int32_t nValue)
{
    Log("insert " + std::to_string(nKind) + " " + lpName + " " + std::to_string(nValue));
}
int32_t FakeSaveRanking(int32_t nMode, const char* lpKey)
{
    Log("save " + std::to_string(nMode) + " " + lpKey);
    return 1;
}
void FakePauseLoop(cStageScene* lpScene)
{
    const cWaitRecord& w = lpScene->m_Wait;
    std::string text = "pause kind=" + std::to_string(w.m_nKind) + " key=" + std::to_string(w.m_bKeyMode) +
                       " frames=" + std::to_string(w.m_nFrames) + " delay=" + std::to_string(w.m_nDelay) +
                       " messages=" + std::to_string(lpScene->m_lMessages.Count());
    if (!lpScene->m_lMessages.empty()) {
        const cMessage& m = lpScene->m_lMessages.back();
        text += " last=" + std::to_string(m.m_nKind) + " at=" + std::to_string(m.m_nPositionMode) + "/" +
                std::to_string(m.m_nObjectId) + " shown=" + std::to_string(m.m_nDisplayMode) + "/" +
                std::to_string(m.m_nFramesLeft) + " pauses=" + std::to_string(m.m_bPauses);
    }
    Log(text);
}
void FakeWaitKeyLoop(cStageScene* lpScene) { Log("waitkey done=" + std::to_string(lpScene->m_bRankingDone)); }
void FakeClearReplays() { Log("clear replays"); }
int32_t FakeWorldEventClear() { return s_nEventClear; }

const ENDPLAYHOOKS kRecorders = {FakeFindRank,    FakeInsertRank,   FakeSaveRanking,    FakePauseLoop,
                                 FakeWaitKeyLoop, FakeClearReplays, FakeWorldEventClear};

const char kPart1[] = "data\\stg4\\c01-1.stg4_420";
const char kKey[] = "data\\stg4\\c01.";

class EndPlayTest : public StageLoadFixture {
protected:
    void SetUp() override
    {
        StageLoadFixture::SetUp();
        m_savedHooks = g_EndPlayHooks;
        m_savedRules = g_PlayRules;
        m_savedManager = {g_SceneManager.m_nStartType, g_SceneManager.m_nGameMode, g_SceneManager.m_bRanking};
        m_bSaved1Up = g_EdSystem.m_b1UpOnClear;
        m_nSaved1UpScore = g_EdSystem.m_n1UpScore;
        m_nSavedRankingMode = g_OptionData.m_nRankingMode;
        m_savedName = g_OptionData.m_strName;

        s_endEvents.clear();
        for (int32_t& n : s_anPlace) n = -1;
        s_nEventClear = GAMECLEAR_NONE;
        s_strTyped = "NEW";
        g_EndPlayHooks = kRecorders;
        g_pfnMainRequest = RecordRequest;
        g_lpStageScene = &scene;
        scene.m_vPlayers.resize(1);
        scene.m_vResultRanks.assign(RESULT_RANKINGS, 0);
        scene.m_vResultValues.assign(RESULT_RANKINGS, 0);
        scene.m_bTimeLimitOff = 1;
        g_PlayData.ResetPlayData();
        g_PlayRules = PLAYRULES{};
        g_PlayRules.nChallengeWorlds = 3;
        g_SceneManager.m_nStartType = START_NEW;
        g_SceneManager.m_nGameMode = GAMEMODE_STORY;
        g_SceneManager.m_bRanking = 1;
        g_bTestPlay = 0;
        g_bFromEditor = 0;
        g_EdSystem.m_b1UpOnClear = 0;
        g_EdSystem.m_n1UpScore = 10000;
        ResetMenuCursor(g_MenuCursor);
    }
    void TearDown() override
    {
        g_lpStageScene = nullptr;
        g_pfnMainRequest = NoMainRequest;
        g_EndPlayHooks = m_savedHooks;
        g_PlayRules = m_savedRules;
        g_SceneManager.m_nStartType = m_savedManager[0];
        g_SceneManager.m_nGameMode = m_savedManager[1];
        g_SceneManager.m_bRanking = m_savedManager[2];
        g_bTestPlay = 0;
        g_bFromEditor = 0;
        g_EdSystem.m_b1UpOnClear = m_bSaved1Up;
        g_EdSystem.m_n1UpScore = m_nSaved1UpScore;
        g_OptionData.m_nRankingMode = m_nSavedRankingMode;
        g_OptionData.m_strName = m_savedName;
        g_PlayData.ResetPlayData();
        ResetMenuCursor(g_MenuCursor);
        StageLoadFixture::TearDown();
    }

    // An empty file of that name (the part lookups only ask whether a file exists).
    static void Touch(const std::string& path) { WriteFileBytes(path, "x"); }
    // The play data of the first part of the multi-part stage c01.
    static void PlayFirstPart()
    {
        g_PlayData.SetStageFile(kPart1);
        g_PlayData.m_nPart = 1;
    }
    static int32_t Count(const std::string& event)
    {
        int32_t n = 0;
        for (const std::string& e : s_endEvents) n += e == event ? 1 : 0;
        return n;
    }

    cStageScene scene;

private:
    ENDPLAYHOOKS m_savedHooks{};
    PLAYRULES m_savedRules{};
    std::vector<int32_t> m_savedManager;
    int32_t m_bSaved1Up = 0;
    int32_t m_nSaved1UpScore = 0;
    int32_t m_nSavedRankingMode = 0;
    std::string m_savedName;
};

// ---- totals and extra lives ----

// The part's score, remaining time (only with the time limit on), time and player 1's HP and SP
// join the play's sums.
TEST_F(EndPlayTest, APartJoinsTheTotals)
{
    for (int32_t bLimitOff : {0, 1}) {
        SCOPED_TRACE(bLimitOff);
        g_PlayData.m_nPartScore = 250;
        g_PlayData.m_nWorldScore = 1000;
        g_PlayData.m_nRestTime = 40;
        g_PlayData.m_nClearTime = 6000;
        g_PlayData.m_nRestHP = 7;
        g_PlayData.m_nRestSP = 3;
        scene.m_bTimeLimitOff = bLimitOff;
        scene.m_nTimeLimit = 95;
        scene.m_nPlayTime = 1234;
        scene.m_vPlayers[0].m_nHP = 20;
        scene.m_vPlayers[0].m_nSP = 5;
        scene.AddStageTotals();
        EXPECT_EQ(g_PlayData.m_nWorldScore, 1250);
        EXPECT_EQ(g_PlayData.m_nPartScore, 250) << "the part's own score stays";
        EXPECT_EQ(g_PlayData.m_nRestTime, bLimitOff ? 40 : 135);
        EXPECT_EQ(g_PlayData.m_nClearTime, 7234);
        EXPECT_EQ(g_PlayData.m_nRestHP, 27);
        EXPECT_EQ(g_PlayData.m_nRestSP, 8);
    }
}

// Every multiple of the extra-life score that the world score passes gives a life (at most 99),
// the extra-life sound and the display: the icon message (kind 3) above player 1 for 30 frames,
// counting down in the nested loop, while the game waits there (wait kind 4, no key); then the
// icon goes again.
TEST_F(EndPlayTest, ExtraLivesForEveryMultiplePassed)
{
    scene.m_vPlayers[0].m_nId = 17;
    struct CASE {
        const char* lpName;
        int32_t nWorld, nPart, nInterval, bOn, nLives;
        int32_t nLivesAfter, nDisplays;
    } cases[] = {
        {"19 500 to 20 100", 19500, 600, 10000, 1, 3, 4, 1},
        {"two multiples passed", 19500, 10600, 10000, 1, 3, 5, 2},
        {"landing on a multiple", 19999, 1, 10000, 1, 3, 4, 1},
        {"no multiple passed", 20100, 800, 10000, 1, 3, 3, 0},
        {"99 lives stay 99", 19500, 600, 10000, 1, 99, 99, 1},
        {"unlimited lives", 19500, 600, 10000, 1, 999999, 999999, 0},
        {"extra lives off", 19500, 600, 10000, 0, 3, 3, 0},
        {"no interval", 19500, 600, 0, 1, 3, 3, 0},
    };
    // A message of the play that stays.
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.lpName);
        s_endEvents.clear();
        scene.m_lMessages.clear();
        scene.m_lMessages.emplace_back();
        scene.m_lMessages.back().Create(MESSAGE_TIMER, nullptr, 0, 0, 0, 0, 0, 0, 0, 0, 0, MESSAGE_FOR_FRAMES, 90, 1,
                                        0, 0, 0);
        scene.m_Wait = cWaitRecord();
        scene.m_Wait.m_nSpare = 9;
        g_PlayData.m_nWorldScore = c.nWorld;
        g_PlayData.m_nPartScore = c.nPart;
        g_PlayData.m_nLives = c.nLives;
        g_EdSystem.m_b1UpOnClear = c.bOn;
        g_EdSystem.m_n1UpScore = c.nInterval;
        scene.AddStageTotals();
        EXPECT_EQ(g_PlayData.m_nLives, c.nLivesAfter);
        std::vector<std::string> expected;
        for (int32_t i = 0; i < c.nDisplays; i++) {
            expected.push_back("se 15");
            expected.push_back("pause kind=4 key=0 frames=30 delay=0 messages=2 last=3 at=4/17 shown=2/30 pauses=1");
        }
        EXPECT_EQ(s_endEvents, expected);
        ASSERT_EQ(scene.m_lMessages.Count(), 1);
        EXPECT_EQ(scene.m_lMessages.front().m_nKind, MESSAGE_TIMER);
        EXPECT_EQ(scene.m_lMessages.front().m_nFramesLeft, 90);
        if (c.nDisplays) {
            EXPECT_EQ(scene.m_Wait.m_nSpare, 0) << "setting the wait clears its spare word";
        }
    }
}

// Without the nested loop connected the display does not wait, and the totals still count.
TEST_F(EndPlayTest, ExtraLifeWithoutTheNestedLoop)
{
    g_EndPlayHooks.pfnPauseLoop = nullptr;
    g_EdSystem.m_b1UpOnClear = 1;
    g_PlayData.m_nWorldScore = 9000;
    g_PlayData.m_nPartScore = 2000;
    g_PlayData.m_nLives = 2;
    scene.AddStageTotals();
    EXPECT_EQ(g_PlayData.m_nLives, 3);
    EXPECT_EQ(s_endEvents, std::vector<std::string>{"se 15"});
    EXPECT_TRUE(scene.m_lMessages.empty());
}

// ---- result values and ranking places ----

// Outside a test play the result values are filled only when the game uses the ranking and no
// further part follows; a test play always fills them; a play started by the Editor never asks
// for a place. Places are asked for the kinds that both the game mode and the stage enable.
TEST_F(EndPlayTest, ResultValuesAndPlaces)
{
    struct CASE {
        const char* lpName;
        int32_t bTestPlay, bFromEditor, bRanking, nNextStage;
        bool bValues, bPlaces;
    } cases[] = {
        {"game with the ranking, last part", 0, 0, 1, 0, true, true},
        {"game without the ranking", 0, 0, 0, 0, false, false},
        {"a further part follows", 0, 0, 1, 2, false, false},
        {"next part chosen but missing", 0, 0, 1, 3, true, true},
        {"test play without the ranking", 1, 0, 0, 2, true, true},
        {"test play from the Editor", 1, 1, 1, 0, true, false},
        {"game started by the Editor", 0, 1, 1, 0, true, false},
    };
    Touch("data\\stg4\\c01-2.stg4_420");
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.lpName);
        s_endEvents.clear();
        PlayFirstPart();
        g_PlayData.m_nWorldScore = 1000;
        g_PlayData.m_nPartScore = 200;
        g_PlayData.m_nRestTime = 30;
        g_PlayData.m_nClearTime = 4500;
        g_PlayData.m_nRestHP = 8;
        g_PlayData.m_nRestSP = 2;
        g_bTestPlay = c.bTestPlay;
        g_bFromEditor = c.bFromEditor;
        g_SceneManager.m_bRanking = c.bRanking;
        g_SceneManager.m_nGameMode = GAMEMODE_STORY;
        for (int32_t k = 0; k < RANKING_KINDS; k++) g_PlayRules.aabRankingKind[GAMEMODE_STORY][k] = k != 4;
        g_PlayStage.m_vRanking = {1, 0, 1, 1, 1};
        s_anPlace[0] = 4;
        s_anPlace[3] = 0;
        scene.m_nNextStage = c.nNextStage;
        scene.m_vResultValues = {-5, -5, -5, -5, -5};
        scene.m_vResultRanks = {7, 7, 7, 7, 7};
        scene.m_bRankingDone = 1;
        scene.m_bRankingOn = 1;
        scene.EndPlay();
        EXPECT_EQ(g_PlayData.m_nWorldScore, 1200) << "the totals come first";
        EXPECT_EQ(scene.m_bRankingDone, 0);
        if (c.bValues)
            EXPECT_EQ(scene.m_vResultValues, (cVector<int32_t>{1200, 30, 4500, 8, 2}));
        else
            EXPECT_EQ(scene.m_vResultValues, (cVector<int32_t>{-5, -5, -5, -5, -5}));
        if (c.bPlaces) {
            EXPECT_EQ(s_endEvents, (std::vector<std::string>{"find 0 1200", "find 2 4500", "find 3 8"}));
            EXPECT_EQ(scene.m_vResultRanks, (cVector<int32_t>{4, -1, -1, 0, -1}));
            EXPECT_EQ(scene.m_bRankingOn, 1);
        } else {
            EXPECT_TRUE(s_endEvents.empty());
            EXPECT_EQ(scene.m_vResultRanks, (cVector<int32_t>{-1, -1, -1, -1, -1}));
            EXPECT_EQ(scene.m_bRankingOn, 0);
        }
    }
}

// A result that reaches no place in any list cannot be registered.
TEST_F(EndPlayTest, NoPlaceLeavesTheRankingOff)
{
    for (int32_t k = 0; k < RANKING_KINDS; k++) g_PlayRules.aabRankingKind[GAMEMODE_STORY][k] = 1;
    g_PlayStage.m_vRanking = {1, 1, 1, 1, 1};
    scene.m_bRankingOn = 1;
    scene.EndPlay();
    EXPECT_EQ(s_endEvents.size(), 5u);
    EXPECT_EQ(scene.m_vResultRanks, (cVector<int32_t>{-1, -1, -1, -1, -1}));
    EXPECT_EQ(scene.m_bRankingOn, 0);
}

// ---- parts of a stage ----

// Part n of the stage with key "c01." is the newest version of c01-n; without parts, for part 0
// or without a file there is none and the path comes back empty.
TEST_F(EndPlayTest, NextPartFileFindsTheNewestVersion)
{
    Touch("c01-2.stg4_007");
    Touch("c01-2.stg4_420");
    Touch("c01-3.stg4_001");
    Touch("data\\stg4\\c01-2.stg4_100");
    struct CASE {
        const char* lpKey;
        int32_t bMultiPart, nPart;
        const char* lpPath;  // "" for none
    } cases[] = {
        {"c01.", 1, 2, "c01-2.stg4_420"},
        {"c01.", 1, 3, "c01-3.stg4_001"},
        {"c01.", 1, 4, ""},
        {"c01.", 1, 0, ""},
        {"c01.", 0, 2, ""},
        {"c02.", 1, 2, ""},
        {kKey, 1, 2, "data\\stg4\\c01-2.stg4_100"},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(std::string(c.lpKey) + " part " + std::to_string(c.nPart));
        g_PlayData.m_strStageKey = c.lpKey;
        g_PlayData.m_bMultiPart = c.bMultiPart;
        std::string path = "left over";
        const bool bFound = *c.lpPath != 0;
        EXPECT_EQ(cStageScene::NextPartFile(path, c.nPart), bFound ? 1 : 0);
        EXPECT_EQ(path, c.lpPath);
        EXPECT_EQ(cStageScene::IsLastPart(c.nPart), bFound ? 0 : 1);
    }
}

// A multi-part story stage whose next part exists continues with it: the part number is the
// chosen one, the part is loaded, the replays start anew and the stage is not marked cleared.
// A chosen part without a file ends the stage as usual, with the part number as it was.
TEST_F(EndPlayTest, StoryContinuesWithTheChosenPart)
{
    SaveStage(PlayableStage("part 2"), "data\\stg4\\c01-2.stg4_420");
    for (int32_t nNext : {2, 3}) {
        SCOPED_TRACE(nNext);
        s_endEvents.clear();
        PlayFirstPart();
        g_PlayData.m_nStage = 4;
        g_PlayData.m_nWorldScore = 300;
        g_PlayStage.m_strName = "part 1";
        scene.m_nNextStage = nNext;
        scene.m_bNextPartLoaded = 0;
        const int32_t nScene = scene.ResultHandOver();
        EXPECT_EQ(scene.m_bNextPartLoaded, nNext == 2 ? 1 : 0) << "the scene goes on with a loaded part";
        if (nNext == 2) {
            EXPECT_EQ(nScene, SCENE_STAGE);
            EXPECT_EQ(g_PlayData.m_nPart, 2);
            EXPECT_EQ(g_PlayStage.m_strName, "part 2");
            EXPECT_EQ(g_PlayStage.m_strLoadPath, "data\\stg4\\c01-2.stg4_420");
            EXPECT_EQ(s_endEvents, std::vector<std::string>{"clear replays"});
            EXPECT_EQ(g_PlayData.m_vClear[4], 0);
            EXPECT_TRUE(g_PlayData.m_vStageScore.empty());
        } else {
            EXPECT_EQ(nScene, SCENE_WORLDMAP);
            EXPECT_EQ(g_PlayData.m_nPart, 1);
            EXPECT_TRUE(s_endEvents.empty());
            EXPECT_EQ(g_PlayData.m_vClear[4], 1);
            EXPECT_EQ(g_PlayData.GetStageScore(kKey), 300);
        }
    }
}

// ---- the hand-over ----

// The next scene by the title entry that started the game and, after a story stage, by the
// game-clear choice of its world event.
TEST_F(EndPlayTest, HandOverByStartTypeAndWorldEvent)
{
    struct CASE {
        const char* lpName;
        int32_t nStartType, nEventClear, bMultiPart, bTestPlay;
        int32_t nScene;
        int32_t bCleared;    // story clear flag of stage 3 afterwards
        int32_t nLap;
        int32_t nStageScore; // best of the stage key afterwards
        int32_t nWorld;      // world score afterwards
        int32_t nCursorRow;  // -1: not looked at
    } cases[] = {
        {"new story, plain world", START_NEW, GAMECLEAR_NONE, 0, 0, SCENE_WORLDMAP, 1, 0, 500, 500, -1},
        {"continued story, second round", START_CONTINUE, GAMECLEAR_SECOND_ROUND, 0, 0, SCENE_WORLDMAP, 0, 1, 500, 500, -1},
        {"continued story, back to the title", START_CONTINUE, GAMECLEAR_TITLE, 0, 0, SCENE_TITLE, 1, 0, 500, 500, 1},
        {"new story, back to the title", START_NEW, GAMECLEAR_TITLE, 0, 0, SCENE_TITLE, 1, 0, 500, 500, 0},
        {"story, another choice", START_NEW, 7, 0, 0, SCENE_WORLDMAP, 1, 0, 500, 500, -1},
        {"challenge", START_CHALLENGE, GAMECLEAR_TITLE, 0, 0, SCENE_CHALLENGE, 0, 0, 0, 500, -1},
        {"free play", START_FREE, GAMECLEAR_TITLE, 0, 0, SCENE_STAGE, 0, 0, 0, 500, -1},
        {"free play of a part in a test play", START_FREE, GAMECLEAR_NONE, 1, 1, SCENE_STAGE, 0, 0, 0, 500, -1},
        {"free play after its last part", START_FREE, GAMECLEAR_NONE, 1, 0, SCENE_STAGE, 0, 0, 0, 500, -1},
        {"replay", START_REPLAY, GAMECLEAR_TITLE, 0, 0, SCENE_STAGE, 0, 0, 0, 120, -1},
        {"another start", 7, GAMECLEAR_TITLE, 0, 0, SCENE_CHALLENGE, 0, 0, 0, 500, -1},
    };
    ASSERT_TRUE(FolderCreate("user_data"));
    ASSERT_TRUE(FolderCreate("user_data\\challenge"));
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.lpName);
        g_PlayData.ResetPlayData();
        g_PlayData.m_vClear[3] = 0;
        g_PlayData.m_vChallenge.resize(3);
        g_PlayData.m_nStage = 3;
        g_PlayData.m_nPart = 1;
        g_PlayData.m_strStageKey = "s3.";
        g_PlayData.m_bMultiPart = c.bMultiPart;
        g_PlayData.m_nLives = 4;
        g_PlayData.m_nWorldScore = 120;
        g_PlayData.ResetStageStart();
        g_PlayData.m_nWorldScore = 500;
        g_PlayData.m_nLives = 6;
        g_SceneManager.m_nStartType = c.nStartType;
        g_bTestPlay = c.bTestPlay;
        s_nEventClear = c.nEventClear;
        ResetMenuCursor(g_MenuCursor);
        g_MenuCursor.m_lpCurrent->nValue[CURSOR_ROW] = 5;
        scene.m_nNextStage = c.bMultiPart ? 2 : 0;

        EXPECT_EQ(scene.ResultHandOver(), c.nScene);
        EXPECT_EQ(scene.m_bNextPartLoaded, 0) << "no part follows";
        EXPECT_EQ(g_PlayData.m_vClear[3], c.bCleared);
        EXPECT_EQ(g_PlayData.m_nLap, c.nLap);
        EXPECT_EQ(g_PlayData.GetStageScore("s3."), c.nStageScore);
        EXPECT_EQ(g_PlayData.m_nWorldScore, c.nWorld);
        EXPECT_EQ(g_PlayData.m_nLives, c.nStartType == START_REPLAY ? 4 : 6);
        EXPECT_EQ(g_PlayData.m_nPart, 1);
        if (c.nCursorRow >= 0) {
            EXPECT_EQ(g_MenuCursor.m_lpCurrent->nValue[CURSOR_ROW], c.nCursorRow);
        }
    }
}

// A cleared challenge world: its record is marked, a better score raises its best and the total,
// the next world opens (never past the number of worlds) and the challenge save is written.
TEST_F(EndPlayTest, ChallengeClearUpdatesAndSavesTheRecord)
{
    struct CASE {
        int32_t nStage, nOpen, nBest, nWorld;
        int32_t nBestAfter, nTotalAfter, nOpenAfter;
    } cases[] = {
        {2, 2, 100, 500, 500, 1400, 3},
        {1, 3, 900, 500, 900, 1000, 3},
        {3, 3, 0, 70, 70, 1070, 3},
        {1, 1, 500, 500, 500, 1000, 2},
    };
    ASSERT_TRUE(FolderCreate("user_data"));
    ASSERT_TRUE(FolderCreate("user_data\\challenge"));
    g_SceneManager.m_nStartType = START_CHALLENGE;
    g_SceneManager.m_nGameMode = GAMEMODE_CHALLENGE;
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.nStage);
        FileRemove(g_lpChallengePath);
        g_PlayData.ResetPlayData();
        g_PlayData.m_vChallenge.resize(3);
        g_PlayData.m_vChallenge[c.nStage - 1].m_nBest = c.nBest;
        g_PlayData.m_nTotalScore = 1000;
        g_PlayData.m_nStage = c.nStage;
        g_PlayData.m_nPart = 1;
        g_PlayData.m_nChallengeOpen = c.nOpen;
        g_PlayData.m_nWorldScore = c.nWorld;
        EXPECT_EQ(scene.ResultHandOver(), SCENE_CHALLENGE);
        const cChallengeWorld& world = g_PlayData.m_vChallenge[c.nStage - 1];
        EXPECT_EQ(world.m_bCleared, 1);
        EXPECT_EQ(world.m_nBest, c.nBestAfter);
        EXPECT_EQ(g_PlayData.m_nTotalScore, c.nTotalAfter);
        EXPECT_EQ(g_PlayData.m_nChallengeOpen, c.nOpenAfter);
        EXPECT_TRUE(hooks.boxes.empty());
        // The save holds the new record.
        cPlayData saved;
        saved.ResetPlayData();
        ASSERT_EQ(saved.Load(g_lpChallengePath), 1);
        ASSERT_EQ(saved.m_vChallenge.Count(), 3);
        EXPECT_EQ(saved.m_vChallenge[c.nStage - 1].m_bCleared, 1);
        EXPECT_EQ(saved.m_vChallenge[c.nStage - 1].m_nBest, c.nBestAfter);
        EXPECT_EQ(saved.m_nChallengeOpen, c.nOpenAfter);
    }
}

// A challenge save that cannot be written is reported as a failed story slot save is, and the
// play still goes on to the challenge list with the world cleared.
TEST_F(EndPlayTest, FailedChallengeSaveIsReportedAndPlayGoesOn)
{
    g_SceneManager.m_nStartType = START_CHALLENGE;
    g_PlayData.m_vChallenge.resize(3);
    g_PlayData.m_nStage = 3;
    g_PlayData.m_nChallengeOpen = 3;
    g_PlayData.m_nWorldScore = 800;
    EXPECT_EQ(scene.ResultHandOver(), SCENE_CHALLENGE);
    EXPECT_EQ(g_PlayData.m_vChallenge[2].m_bCleared, 1);
    EXPECT_EQ(g_PlayData.m_vChallenge[2].m_nBest, 800);
    EXPECT_EQ(g_PlayData.m_nChallengeOpen, 3) << "the last world opens no further world";
    ASSERT_EQ(hooks.boxes.size(), 1u);
    EXPECT_EQ(hooks.boxes[0].text, std::string(g_lpChallengePath) + " のセーブに失敗！");
    // The same words as a story slot that cannot be written.
    cVector<STORYSLOT> slots(STORY_SLOTS);
    EXPECT_EQ(g_PlayData.SaveStorySlot(0, slots), 0);
    ASSERT_EQ(hooks.boxes.size(), 2u);
    EXPECT_EQ(hooks.boxes[1].text, "user_data\\story\\Story01.dat のセーブに失敗！");
    EXPECT_EQ(hooks.boxes[1].caption, hooks.boxes[0].caption);
    EXPECT_TRUE(hooks.closes.empty());
}

// With the stage's store-after-clear setting every player's statuses go into the stock, with the
// remaining time, the lives and the music; without it the stock is left alone.
TEST_F(EndPlayTest, StoreAfterClearStocksThePlayers)
{
    for (int32_t bStore : {1, 0}) {
        SCOPED_TRACE(bStore);
        g_PlayData.ResetPlayData();
        g_PlayData.m_vClear[0] = 1;
        g_PlayData.m_nStage = 1;
        g_PlayData.m_nLives = 4;
        g_PlayData.m_nBgm = 6;
        g_PlayStage.m_bStockSave = bStore;
        g_PlayRules.abStock[STOCK_HP] = 1;
        g_PlayRules.abStock[STOCK_SP] = 1;
        g_PlayRules.abStock[STOCK_TIME] = 1;
        g_PlayRules.abStock[STOCK_LIVES] = 1;
        g_PlayRules.abStock[STOCK_BGM] = 1;
        g_PlayRules.abStock[STOCK_MAX_HP] = 1;
        cPlayer& player = scene.m_vPlayers[0];
        player.m_nHP = 37;
        player.m_nSP = 12;
        player.m_Entry.m_nHP = 80;
        scene.m_nTimeLimit = 120;
        EXPECT_EQ(scene.ResultHandOver(), SCENE_WORLDMAP);
        const cCarryOver& stock = g_PlayData.m_vStock[0];
        EXPECT_EQ(g_PlayData.m_bStockPresent, bStore);
        EXPECT_EQ(stock.m_nHP, bStore ? 37 : 0);
        EXPECT_EQ(stock.m_nSP, bStore ? 12 : 0);
        EXPECT_EQ(stock.m_nTime, bStore ? 120 : 0);
        EXPECT_EQ(stock.m_nLives, bStore ? 4 : 0);
        EXPECT_EQ(stock.m_nBgm, bStore ? 6 : 0);
        EXPECT_EQ(stock.m_Entry.m_nHP, bStore ? 80 : cEdChara().m_nHP);
    }
}

// ---- ranking registration ----

// Nothing is registered when the game does not use the ranking, the result has no place or it
// was registered already.
TEST_F(EndPlayTest, RegistrationOnlyForARankedResultOnce)
{
    struct CASE {
        const char* lpName;
        int32_t bRanking, bOn, bDone;
    } cases[] = {
        {"ranking off", 0, 1, 0},
        {"no place", 1, 0, 0},
        {"registered already", 1, 1, 1},
    };
    g_OptionData.m_nRankingMode = 0;
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.lpName);
        s_endEvents.clear();
        g_SceneManager.m_bRanking = c.bRanking;
        scene.m_bRankingOn = c.bOn;
        scene.m_bRankingDone = c.bDone;
        scene.m_vResultRanks = {0, -1, -1, -1, -1};
        g_PlayData.m_strRankingName = "old";
        scene.RegisterRanking();
        EXPECT_TRUE(s_endEvents.empty());
        EXPECT_EQ(scene.m_bRankingDone, c.bDone);
        EXPECT_EQ(g_PlayData.m_strRankingName, "old");
    }
}

// The registration modes with a fixed name enter the options' name; the others ask for a name
// (request 1025), starting from the last one typed, and keep what was typed as the last name.
// Then the registration sound, the result into every list where it has a place, the file of the
// game mode and stage key, and the ranking display once the result counts as registered.
TEST_F(EndPlayTest, RegistrationByMode)
{
    g_SceneManager.m_nGameMode = GAMEMODE_FREE;
    g_OptionData.m_strName = "OPT";
    for (int32_t nMode = 0; nMode < OPTION_RANKING_MODES; nMode++) {
        SCOPED_TRACE(nMode);
        s_endEvents.clear();
        g_OptionData.m_nRankingMode = nMode;
        g_PlayData.m_strRankingName = "old";
        g_PlayData.m_strStageKey = kKey;
        scene.m_strRankingName = "";
        scene.m_bRankingOn = 1;
        scene.m_bRankingDone = 0;
        scene.m_vResultRanks = {3, -1, 0, -1, 19};
        scene.m_vResultValues = {1200, 40, 4500, 8, 2};
        scene.RegisterRanking();
        const bool bAsk = nMode == 0 || nMode == 2;
        const std::string name = bAsk ? "NEW" : "OPT";
        std::vector<std::string> expected;
        if (bAsk) expected.push_back("name entry old");
        expected.insert(expected.end(), {"se 16", "insert 0 " + name + " 1200", "insert 2 " + name + " 4500",
                                         "insert 4 " + name + " 2", std::string("save 2 ") + kKey, "waitkey done=1"});
        EXPECT_EQ(s_endEvents, expected);
        EXPECT_EQ(scene.m_strRankingName, name);
        EXPECT_EQ(g_PlayData.m_strRankingName, bAsk ? "NEW" : "old");
        EXPECT_EQ(scene.m_bRankingDone, 1);
        // A second registration of the same result does nothing.
        s_endEvents.clear();
        scene.RegisterRanking();
        EXPECT_TRUE(s_endEvents.empty());
    }
}

// A name entry closed without OK leaves the name as it was: the last name is entered.
TEST_F(EndPlayTest, NameEntryClosedWithoutANewName)
{
    g_OptionData.m_nRankingMode = 2;
    g_PlayData.m_strRankingName = "abc";
    s_strTyped = "abc";
    scene.m_bRankingOn = 1;
    scene.m_vResultRanks = {-1, 5, -1, -1, -1};
    scene.m_vResultValues = {0, 77, 0, 0, 0};
    scene.RegisterRanking();
    EXPECT_EQ(Count("insert 1 abc 77"), 1);
    EXPECT_EQ(g_PlayData.m_strRankingName, "abc");
}

}  // namespace
