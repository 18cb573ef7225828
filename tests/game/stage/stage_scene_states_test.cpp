// The stage scene's states, headless: the scene runs in a project folder with small bitmaps on the
// null drawing backend, the platform hooks and the main-window requests bound to recorders, and
// scripted buttons; what a frame drew is read from the null backend's record.
#include "base/fs.h"
#include "base/random.h"
#include "game/media/null/null_media.h"
#include "game/play/chara_stock.h"
#include "game/play/input_device.h"
#include "game/play/menu_cursor.h"
#include "game/play/option_data.h"
#include "game/play/player_input.h"
#include "game/play/start_flags.h"
#include "game/play/std_bitmaps.h"
#include "game/stage/scene/requests.h"
#include "game/stage/scene/stage_hooks.h"
#include "game/stage/scene/stage_scene.h"
#include "game/stage/scene/state_dump.h"
#include "model/system/system.h"
#include "tests/game/stage/effect_tables_guard.h"
#include "tests/game/stage/stage_load_fixture.h"
#include "tests/support/bmp_build.h"

#include <cstring>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// Keys held now, for the pause key.
class cHeldKeys : public cInputDevice {
public:
    bool KeyHeld(int32_t nVirtualKey) override { return held.count(nVirtualKey) != 0; }
    bool ReadPad(int32_t, PADSTATE&) override { return false; }
    std::set<int32_t> held;
};

std::vector<MAINREQUEST> s_stateRequests;
int32_t RecordStateRequest(const MAINREQUEST& request)
{
    s_stateRequests.push_back(request);
    return 1;
}

// What one frame drew of the start displays: the word-sheet cells and the numbers.
struct SHOWN {
    int sx, sy, x, y;
    bool operator==(const SHOWN& o) const { return sx == o.sx && sy == o.sy && x == o.x && y == o.y; }
};

class StageStates : public StageLoadFixture {
protected:
    void SetUp() override
    {
        StageLoadFixture::SetUp();
        ASSERT_TRUE(FolderCreate("bmp"));
        // Every bitmap the stage loads (rows 2 to 51 but the front end's 48), 8 x 8; the blank rows
        // need none and the stage has no background bitmaps.
        for (int n = 2; n <= 51; n++) {
            const char* lpName = g_StdBitmapTable[n].szFileName;
            if (n == 48) continue;
            BMPBUILD b;
            b.nWidth = 8;
            b.nHeight = 8;
            b.nBitCount = 8;
            b.colors = BmpGreyTable();
            WriteFileBytes(lpName, BuildBmp(b));
        }
        DDNullInit(g_StdBitmapTable, STD_SURFACE_COUNT);
        m_savedHooks = g_StageHooks;
        g_StageHooks.lpLiveKeys = &keys;
        g_StageHooks.pfnDrawMenuTexts = nullptr;
        s_stateRequests.clear();
        g_pfnMainRequest = RecordStateRequest;
        g_SceneManager.m_nFadeSpeed = 10;
        g_SceneManager.m_nPrevScene = SCENE_TITLE;
        g_SceneManager.m_nStartType = START_FREE;
        g_SceneManager.m_nGameMode = GAMEMODE_FREE;
        g_bFromEditor = 0;
        g_bTestPlay = 0;
        g_PlayData.ResetPlayData();
        g_PlayData.m_nEntryLives = g_PlayData.m_nLives = 3;
        g_PlayData.m_nPart = 7;
        g_PlayStage.m_nFrameRate = 50;
        g_PlayStage.m_nHitLevel = 10;
        g_PlayStage.m_bShowStageNo = 1;
        g_PlayStage.m_bShowReady = 1;
        g_vPlayerInput[0] = cPlayerInput();
    }
    void TearDown() override
    {
        m_lpScene.reset();
        g_StageHooks = m_savedHooks;
        g_pfnMainRequest = NoMainRequest;
        g_bFromEditor = 0;
        g_bTestPlay = 0;
        g_bStageQuitRequest = 0;
        DDNullUnInit();
        StageLoadFixture::TearDown();
    }

    cStageScene& Scene()
    {
        if (!m_lpScene) {
            m_lpScene.reset(new cStageScene());
            g_lpStageScene = m_lpScene.get();
        }
        return *m_lpScene;
    }

    // One frame with the buttons pressed anew in it (0: none).
    void Frame(uint16_t nButtons = 0, uint16_t nDir = 0)
    {
        cPlayerInput& input = g_vPlayerInput[0];
        input.m_nButton = nButtons;
        input.m_nDir = nDir;
        if (nButtons) input.m_bTriggerLatch = 0;
        DDNullClearCalls();
        Scene().Frame();
    }
    // Frames until the scene leaves the state (at most nMax); the frames run.
    int RunWhile(int32_t nState, int nMax = 1000)
    {
        int n = 0;
        while (Scene().m_nState == nState && n < nMax) {
            Frame();
            n++;
        }
        return n;
    }
    // The blits from the word sheet and the numbers of the last frame.
    std::vector<SHOWN> Shown()
    {
        std::vector<SHOWN> v;
        for (const DDNULLCALL& c : DDNullCalls()) {
            if (c.lpSrc != &g_StdSurfaces[51]) continue;
            v.push_back({c.sx, c.sy, c.x, c.y});
        }
        return v;
    }
    // Runs to the pause menu of a stage in play.
    void PauseInPlay()
    {
        RunWhile(-1);
        RunWhile(STAGE_ENTER);
        RunWhile(STAGE_READY);
        ASSERT_EQ(Scene().m_nState, STAGE_PLAY);
        Scene().m_nSubState = 5;
        keys.held.insert(VKEY_SPACE);
        Frame();
        keys.held.clear();
        ASSERT_EQ(Scene().m_nState, STAGE_PAUSE);
    }
    int32_t CursorRow() const { return g_MenuCursor.m_lpCurrent->nValue[CURSOR_ROW]; }

    cHeldKeys keys;
    std::unique_ptr<cStageScene> m_lpScene;
    STAGEHOOKS m_savedHooks{};
    cCharaEffectTablesGuard m_effects;  // deaths in play start the effect "none"
};

// After the fade-in: 80 frames of "STAGE" with the part number, 80 frames of "READY", then play;
// an Editor's test play starts at once and a replay shows its own word.
TEST_F(StageStates, StartDisplays)
{
    struct CASE {
        const char* lpName;
        int32_t nStartType, bFromEditor, bTestPlay, bShowStageNo, bShowReady;
        std::vector<std::pair<int, SHOWN>> runs;  // frames, what each of them shows
    } cases[] = {
        {"stage number and ready", START_FREE, 0, 0, 1, 1,
         {{80, SHOWN{0, 0, 256, 224}}, {80, SHOWN{160, 0, 280, 224}}}},
        {"ready only", START_FREE, 0, 0, 0, 1, {{80, SHOWN{160, 0, 280, 224}}}},
        {"neither", START_FREE, 0, 0, 0, 0, {}},
        {"test play from the Editor", START_FREE, 1, 1, 1, 1, {}},
        {"test play started by hand", START_FREE, 0, 1, 1, 1,
         {{80, SHOWN{0, 0, 256, 224}}, {80, SHOWN{160, 0, 280, 224}}}},
        {"replay", START_REPLAY, 0, 0, 1, 1, {{80, SHOWN{0, 32, 256, 224}}}},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.lpName);
        m_lpScene.reset();
        g_SceneManager.m_nStartType = c.nStartType;
        g_bFromEditor = c.bFromEditor;
        g_bTestPlay = c.bTestPlay;
        g_PlayStage.m_bShowStageNo = c.bShowStageNo;
        g_PlayStage.m_bShowReady = c.bShowReady;
        Frame();
        ASSERT_EQ(Scene().m_nState, STAGE_ENTER) << "Init ran on the first frame";
        EXPECT_GT(RunWhile(STAGE_ENTER), 5) << "the fade-in takes frames";
        ASSERT_EQ(Scene().m_nState, STAGE_READY);
        for (const auto& run : c.runs) {
            for (int i = 0; i < run.first; i++) {
                Frame();
                ASSERT_EQ(Scene().m_nState, STAGE_READY) << "frame " << i;
                const std::vector<SHOWN> shown = Shown();
                ASSERT_GE(shown.size(), 1u) << "frame " << i;
                EXPECT_EQ(shown[0], run.second) << "frame " << i;
                if (run.second.sy == 0 && run.second.sx == 0) {
                    // The part number beside "STAGE": 32 x 32 digits from (0, 128).
                    ASSERT_EQ(shown.size(), 2u);
                    EXPECT_EQ(shown[1], (SHOWN{0, 128, 384, 224}));
                    const DDNULLCALL number = DDNullCalls().back();
                    EXPECT_EQ(number.function, "DDDrawNumber");
                    EXPECT_EQ(number.dwValue, c.bTestPlay ? 1u : 7u) << "a test play is part 1";
                } else {
                    EXPECT_EQ(shown.size(), 1u);
                }
            }
        }
        Frame();
        EXPECT_EQ(Scene().m_nState, STAGE_PLAY);
        EXPECT_TRUE(Shown().empty());
        EXPECT_EQ(Scene().m_nReadyCounter, 0);
    }
}

TEST_F(StageStates, InitResetsTheGameAndSetsTheStage)
{
    // The stage's own counters start afresh; the total score is the story's and stays.
    g_PlayData.m_nTotalScore = 500;
    cPlayData& d = g_PlayData;
    int32_t* const counters[] = {&d.m_nPartScore, &d.m_nWorldScore, &d.m_nRestTime,
                                 &d.m_nClearTime, &d.m_nRestHP,      &d.m_nRestSP};
    for (int32_t* lp : counters) *lp = 40;
    Frame();
    EXPECT_EQ(g_PlayData.m_nLives, 2) << "a life is taken at the start";
    EXPECT_EQ(g_PlayData.m_nTotalScore, 500);
    for (size_t i = 0; i < std::size(counters); i++) EXPECT_EQ(*counters[i], 0) << "counter " << i;
    EXPECT_EQ(g_SceneManager.m_nFps, 50) << "the stage's frame rate";
    EXPECT_EQ(g_PlayStage.m_nSubSteps, 10);
    EXPECT_EQ(Scene().m_vStageVars.Count(), 256);
    EXPECT_EQ(Scene().m_vResultRanks.Count(), 5);
    EXPECT_TRUE(hooks.closes.empty());
    // The stage's music is requested at the fresh start.
    ASSERT_FALSE(s_stateRequests.empty());
    EXPECT_EQ(s_stateRequests[0].nRequest, MAINREQUEST_BGM);

    // Entered again from itself (the next part): only the backgrounds are loaded again, and
    // lives and totals stay.
    g_PlayData.m_nTotalScore = 700;
    g_SceneManager.m_nPrevScene = SCENE_STAGE;
    Scene().m_nState = -1;
    const int32_t nLoaded = DDNullLiveSurfaces();
    Frame();
    EXPECT_EQ(g_PlayData.m_nLives, 2);
    EXPECT_EQ(g_PlayData.m_nTotalScore, 700);
    EXPECT_EQ(DDNullLiveSurfaces(), nLoaded) << "the same surfaces, made again";
}

TEST_F(StageStates, DeletingTheSceneReleasesTheStageSurfaces)
{
    const int32_t nBefore = DDNullLiveSurfaces();
    Frame();
    EXPECT_GT(DDNullLiveSurfaces(), nBefore + 48);
    m_lpScene.reset();
    EXPECT_EQ(DDNullLiveSurfaces(), nBefore);
    EXPECT_EQ(g_lpStageScene, nullptr);
}

TEST_F(StageStates, AStageThatCannotLoadItsBitmapsAsksToClose)
{
    ASSERT_TRUE(FileRemove("bmp\\Word.bmp"));
    Frame();
    EXPECT_EQ(hooks.closes.size(), 1u);
    ASSERT_EQ(hooks.boxes.size(), 1u);
    EXPECT_NE(hooks.boxes[0].text.find("Word.bmp"), std::string::npos);
}

TEST_F(StageStates, TakeLife)
{
    struct CASE {
        int32_t bTestPlay, nLives, nResult, nLeft;
    } cases[] = {{1, 3, 1, 3}, {0, 999999, 1, 999999}, {0, 0, 0, 0}, {0, -1, 0, -1}, {0, 3, 1, 2}, {0, 1, 1, 0}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << "test play " << c.bTestPlay << ", lives " << c.nLives);
        g_bTestPlay = c.bTestPlay;
        cPlayData data;
        data.m_nLives = c.nLives;
        EXPECT_EQ(cStageScene::TakeLife(data), c.nResult);
        EXPECT_EQ(data.m_nLives, c.nLeft);
    }
}

// Two items (quit, resume), or three with retry: free play, or a cleared world of a mode whose
// setting allows it.
TEST_F(StageStates, PauseMenuItems)
{
    struct CASE {
        int32_t nMode, bStoryRetry, bChallengeRetry, bCleared, nItems;
    } cases[] = {
        {GAMEMODE_FREE, 0, 0, 0, 3},      {GAMEMODE_STORY, 1, 0, 1, 3},     {GAMEMODE_STORY, 1, 0, 0, 2},
        {GAMEMODE_STORY, 0, 1, 1, 2},     {GAMEMODE_CHALLENGE, 0, 1, 1, 3}, {GAMEMODE_CHALLENGE, 0, 1, 0, 2},
        {GAMEMODE_CHALLENGE, 1, 0, 1, 2}, {GAMEMODE_REPLAY, 1, 1, 1, 2},
    };
    const int32_t bStory = g_EdSystem.m_bStoryPauseRetry, bChallenge = g_EdSystem.m_bChallengePauseRetry;
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.nMode << " cleared " << c.bCleared);
        g_SceneManager.m_nGameMode = c.nMode;
        g_EdSystem.m_bStoryPauseRetry = c.bStoryRetry;
        g_EdSystem.m_bChallengePauseRetry = c.bChallengeRetry;
        g_PlayData.m_nStage = 3;
        g_PlayData.m_vClear.assign(10, 0);
        g_PlayData.m_vClear[3] = c.bCleared;
        g_PlayData.m_vChallenge.assign(5, cChallengeWorld());
        g_PlayData.m_vChallenge[2].m_bCleared = c.bCleared;
        EXPECT_EQ(Scene().PauseMenuItems(), c.nItems);
    }
    g_EdSystem.m_bStoryPauseRetry = bStory;
    g_EdSystem.m_bChallengePauseRetry = bChallenge;
}

TEST_F(StageStates, PauseResumeAndCancel)
{
    // Free play: three items; resume returns to the paused state and substate.
    PauseInPlay();
    EXPECT_EQ(s_stateRequests.back().nRequest, MAINREQUEST_PLAYSE);
    EXPECT_EQ(s_stateRequests.back().nParam1, 4) << "the menu sound";
    Frame();
    EXPECT_EQ(CursorRow(), 1) << "the cursor starts on resume";
    Frame(1);
    EXPECT_EQ(Scene().m_nState, STAGE_PLAY);
    EXPECT_EQ(Scene().m_nSubState, 5);
    EXPECT_EQ(Scene().m_bInputLatch, 1);

    // Cancel with three items restores the substate too.
    m_lpScene.reset();
    PauseInPlay();
    Frame();
    Frame(2);
    EXPECT_EQ(Scene().m_nState, STAGE_PLAY);
    EXPECT_EQ(Scene().m_nSubState, 5);

    // Cancel with two items returns with substate 0.
    m_lpScene.reset();
    g_SceneManager.m_nGameMode = GAMEMODE_STORY;
    g_EdSystem.m_bStoryPauseRetry = 0;
    PauseInPlay();
    Frame();
    Frame(2);
    EXPECT_EQ(Scene().m_nState, STAGE_PLAY);
    EXPECT_EQ(Scene().m_nSubState, 0);
}

TEST_F(StageStates, PauseQuitAndRetry)
{
    struct CASE {
        const char* lpName;
        int32_t bTestPlay;
        int nMoves;  // downward cursor moves from resume
        int32_t nState;
        size_t nCloses;
    } cases[] = {
        {"quit in a test play closes the Game", 1, 2, STAGE_LEAVE, 1},
        {"quit goes to the title", 0, 2, STAGE_LEAVE, 0},
        {"retry sets the stage again", 0, 1, STAGE_READY, 0},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.lpName);
        m_lpScene.reset();
        hooks.closes.clear();
        g_bTestPlay = c.bTestPlay;
        g_SceneManager.m_nNextScene = 3;
        PauseInPlay();
        Frame();
        for (int i = 0; i < c.nMoves; i++) {
            g_vPlayerInput[0].m_nRepeatH = g_vPlayerInput[0].m_nRepeatV = 0;
            g_vPlayerInput[0].m_nRepeatHistory = 0;
            Frame(0, DIRKEY_DOWN);
        }
        Frame(1);
        EXPECT_EQ(Scene().m_nState, c.nState);
        EXPECT_EQ(hooks.closes.size(), c.nCloses);
        if (c.nState == STAGE_LEAVE && !c.bTestPlay) {
            EXPECT_EQ(g_SceneManager.m_nNextScene, SCENE_TITLE);
            EXPECT_EQ(CursorRow(), START_FREE) << "the title's cursor on the entry that started the game";
        }
    }
}

// A close that came while a nested loop ran is carried out by the next state that runs,
// whichever it is.
TEST_F(StageStates, AKeptCloseIsCarriedOutByTheNextState)
{
    for (int32_t nState : {STAGE_READY, STAGE_PLAY, STAGE_PAUSE, STAGE_RESULT, STAGE_WAITKEY}) {
        SCOPED_TRACE(nState);
        m_lpScene.reset();
        hooks.closes.clear();
        Frame();
        Scene().m_nState = nState;
        // The fixture's stage has neither ground nor blocks: the play itself is held, only the
        // close is looked at.
        Scene().m_bSetupFailed = nState == STAGE_PLAY ? 1 : 0;
        g_bStageQuitRequest = 1;
        Frame();
        EXPECT_EQ(hooks.closes.size(), 1u);
        EXPECT_EQ(g_bStageQuitRequest, 0);
        Frame();
        EXPECT_EQ(hooks.closes.size(), 1u) << "asked once";
    }
}

TEST_F(StageStates, ResultWaitsBeforeDecideAndHandsOver)
{
    struct CASE {
        int32_t nMode, nStart, bShowClear;
        int nFrames;  // frames before decide is taken: the banner grows by 4 up to 200
        int32_t nNext;
    } cases[] = {
        {GAMEMODE_FREE, START_FREE, 1, 50, SCENE_STAGE},
        {GAMEMODE_STORY, START_NEW, 1, 50, SCENE_WORLDMAP},
        {GAMEMODE_CHALLENGE, START_CHALLENGE, 0, 1, SCENE_CHALLENGE},
    };
    // A cleared challenge world is saved with the challenge record.
    ASSERT_TRUE(FolderCreate("user_data"));
    ASSERT_TRUE(FolderCreate("user_data\\challenge"));
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.nStart);
        m_lpScene.reset();
        g_SceneManager.m_nGameMode = c.nMode;
        g_SceneManager.m_nStartType = c.nStart;
        g_PlayData.m_vChallenge.resize(1);
        g_PlayData.m_nStage = 1;
        g_PlayStage.m_bShowClear = c.bShowClear;
        Frame();
        Scene().m_nState = STAGE_RESULT;
        Scene().m_nSubState = 0;
        int n = 0;
        while (Scene().m_nState == STAGE_RESULT && n < 100) {
            Frame(1);
            n++;
        }
        EXPECT_EQ(n, c.nFrames + 1);
        EXPECT_EQ(Scene().m_nState, STAGE_LEAVE);
        EXPECT_EQ(g_SceneManager.m_nNextScene, c.nNext);
    }
}

// With auto-advance the result leaves by itself once the banner is complete, without a button and
// without the decide sound.
TEST_F(StageStates, ResultAutoAdvance)
{
    g_PlayStage.m_bNoClearWait = 1;
    g_PlayStage.m_bShowClear = 1;
    Frame();
    Scene().m_nState = STAGE_RESULT;
    Scene().m_nSubState = 0;
    s_stateRequests.clear();
    EXPECT_EQ(RunWhile(STAGE_RESULT, 100), 51);
    EXPECT_EQ(Scene().m_nState, STAGE_LEAVE);
    for (const MAINREQUEST& r : s_stateRequests) EXPECT_NE(r.nRequest, MAINREQUEST_PLAYSE);
    g_PlayStage.m_bNoClearWait = 0;
}

// A ranked result is entered by F3 while the result shows, or on decide, as the options choose;
// entering it plays the ranking sound in place of the decide sound.
TEST_F(StageStates, ResultRegistersTheRankingByTheOptions)
{
    struct CASE {
        const char* lpWhat;
        int32_t nMode;    // the options' registration mode (1 and 3 take the options' name)
        bool bF3;         // F3 held while the result shows
        bool bEntered;    // the result entered in the ranking
    } cases[] = {
        {"F3 mode, F3 held", 1, true, true},
        {"F3 mode, only decide", 1, false, false},
        {"decide mode", 3, false, true},
        {"decide mode ignores F3", 3, true, true},
    };
    const int32_t nSavedMode = g_OptionData.m_nRankingMode;
    const int32_t bSavedRanking = g_SceneManager.m_bRanking;
    g_SceneManager.m_bRanking = 1;
    g_PlayStage.m_bShowClear = 0;
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.lpWhat);
        m_lpScene.reset();
        g_OptionData.m_nRankingMode = c.nMode;
        Frame();
        Scene().m_nState = STAGE_RESULT;
        Scene().m_nSubState = 0;
        Scene().m_bRankingOn = 1;
        if (c.bF3) keys.held.insert(VKEY_F3);
        Frame();
        keys.held.clear();
        s_stateRequests.clear();
        Frame(1);
        EXPECT_EQ(Scene().m_nState, STAGE_LEAVE);
        EXPECT_EQ(Scene().m_bRankingDone, c.bEntered ? 1 : 0);
        std::vector<int32_t> sounds;
        for (const MAINREQUEST& r : s_stateRequests)
            if (r.nRequest == MAINREQUEST_PLAYSE) sounds.push_back(r.nParam1);
        // Entered by F3 the sound came on the earlier frame; decide then sounds as usual.
        const bool bRankingSoundNow = c.bEntered && !(c.nMode == 1);
        EXPECT_EQ(sounds, std::vector<int32_t>{bRankingSoundNow ? 16 : 1});
    }
    g_OptionData.m_nRankingMode = nSavedMode;
    g_SceneManager.m_bRanking = bSavedRanking;
}

TEST_F(StageStates, LeaveFadesOutAndSwitchesScene)
{
    Frame();
    g_SceneManager.m_nStartType = START_NEW;
    g_SceneManager.m_nNextScene = SCENE_WORLDMAP;
    Scene().m_nState = STAGE_LEAVE;
    EXPECT_GT(RunWhile(STAGE_LEAVE), 5);
    EXPECT_EQ(Scene().m_nState, -1);
    EXPECT_EQ(g_SceneManager.m_nScene, SCENE_WORLDMAP);
    EXPECT_EQ(g_SceneManager.m_nPrevScene, SCENE_STAGE);
    EXPECT_EQ(g_SceneManager.m_nFps, 60);
}

}  // namespace

namespace {

// The state dump: doubles as the bits of their value, the random state, and the same text for
// the same play.
TEST_F(StageStates, StateDumpIsExactAndRepeatable)
{
    auto Play = [this]() {
        m_lpScene.reset();
        for (int i = 0; i < 40; i++) Frame();
        Scene().m_ScrollX.m_dPos = 1.5;
        Scene().m_ScrollY.m_dPos = -0.1;
        return StageStateText(Scene());
    };
    // The screen's fade carries over from one play to the next: the first play starts from the
    // fresh screen, the next two from the same place.
    Play();
    const std::string first = Play();
    EXPECT_EQ(Play(), first);
    EXPECT_NE(first.find("scroll=3ff8000000000000,bfb999999999999a"), std::string::npos) << first;
    EXPECT_NE(first.find("lives=2 part=7"), std::string::npos) << first;
    // The random state is the seeded generator's.
    SeedRandom(1);
    NextRandom();
    EXPECT_NE(StageStateText(Scene()).find("random=0029e2c0"), std::string::npos);
}

}  // namespace
