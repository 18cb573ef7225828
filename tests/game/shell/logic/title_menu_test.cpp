// The title menu: the listed entries and the start row, the size and place of the menu box, what
// every entry decides, a new story game's lives, the challenge without a save, and the slot list
// of "continue" with unused, unreadable and used slots and its paging.
#include "game/play/menu_cursor.h"
#include "game/play/scene.h"
#include "game/shell/logic/title_menu.h"
#include "model/system/system.h"
#include "tests/game/play/test_entry.h"
#include "tests/support/test_support.h"

#include <filesystem>
#include <string>
#include <vector>

namespace {

// Takes the place of the sounds, file choosers and closing of the Game, and counts the calls so
// that tests can compare them.
class cFakeRequests : public cTitleRequests {
public:
    void PlaySystemSound(int32_t n) override { vSounds.push_back(n); }
    void PlayCursor(uint32_t nDir, int32_t nAxes) override
    {
        // Bit 1 of nAxes lets left and right (bits 1 and 2) sound, and bit 2 lets up and down
        // (bits 4 and 8) sound. With nAxes 2, left gives 1 & 12 = 0 and is silent; with nAxes 3 it
        // counts.
        if (nDir & ((nAxes & 1 ? 3u : 0u) | (nAxes & 2 ? 12u : 0u))) nCursorSounds++;
    }
    int32_t ChooseStageFile() override
    {
        nStageChooser++;
        return nChooserAnswer;
    }
    int32_t ChooseReplayFile() override
    {
        nReplayChooser++;
        return nChooserAnswer;
    }
    void CloseGame() override { nCloses++; }

    std::vector<int32_t> vSounds;
    int nCursorSounds = 0, nStageChooser = 0, nReplayChooser = 0, nCloses = 0;
    // What both choosers return: 1 for a chosen file, 0 for a cancelled choice.
    int32_t nChooserAnswer = 1;
};

// Directions and buttons are passed as separate arguments, so DIR_LEFT and DECIDE can share the
// value 1.
enum { DIR_LEFT = 1, DIR_RIGHT = 2, DIR_UP = 4, DIR_DOWN = 8, DECIDE = 1, CANCEL = 2 };

// A project folder with the player's folders, a system whose modes 1 and 3 rank, a manager, a
// play data record and the title menu, all fresh per test.
class TitleMenu : public testing::Test {
protected:
    void SetUp() override
    {
        // The save files are addressed relative to the current folder, so each test runs inside
        // its own project folder.
        m_saved = std::filesystem::current_path();
        std::filesystem::current_path(m_dir.Path());
        std::filesystem::create_directories("user_data/story");
        std::filesystem::create_directories("user_data/challenge");
        m_sys.m_nChallengeWorlds = 4;
        for (int32_t i = 0; i < m_sys.m_RankingList.Count(); i++) m_sys.m_RankingList[i].m_bRanking = i == 1 || i == 3;
        // The rules are global. Resetting them keeps values set by one test from reaching the
        // next.
        g_PlayRules = PLAYRULES{};
        g_PlayRules.nMapWidth = 10;
        g_PlayRules.nMapHeight = 8;
        g_PlayRules.nMapStartX = 2;
        g_PlayRules.nMapStartY = 3;
        g_PlayRules.nChallengeWorlds = 4;
        g_PlayRules.anLives[GAMEMODE_STORY] = 3;
        // 9 marks the game mode and next scene as untouched; tests compare with it to see that an
        // entry did not set them.
        m_manager.m_nGameMode = 9;
        m_manager.m_nNextScene = 9;
    }
    void TearDown() override { std::filesystem::current_path(m_saved); }

    void Enable(std::initializer_list<int32_t> disabled)
    {
        // The argument names the types to switch off. Everything is enabled first, so Enable({})
        // gives the full menu whatever an earlier call did.
        for (int32_t i = 0; i < m_sys.m_TitleMenu.Count(); i++) m_sys.m_TitleMenu[i].m_bEnable = 1;
        for (int32_t i : disabled) m_sys.m_TitleMenu[i].m_bEnable = 0;
    }
    // Sets up the text menu: the two zeros are the picture flag and the picture width.
    void Setup(int32_t nStartType = 0) { m_menu.Setup(m_sys, m_cursor, nStartType, 0, 0); }
    int32_t Row() const { return m_cursor.m_lpCurrent->nValue[CURSOR_ROW]; }
    // One frame of the state the scene is in.
    bool Step(uint32_t nDir, uint32_t nButton)
    {
        // Both menus receive the state and substate by reference, so a decision in one frame
        // selects which menu gets the next frame.
        if (m_nState == TITLE_STATE_SLOTS) return m_menu.SlotMenu(m_ctx, nDir, nButton, m_nState, m_nSubState);
        return m_menu.MainMenu(m_ctx, nDir, nButton, m_nState, m_nSubState);
    }
    // nRow has to be a row of the list. Down wraps at the end, so the loop would not finish for a
    // row that does not exist.
    void MoveTo(int32_t nRow)
    {
        while (Row() != nRow) Step(DIR_DOWN, 0);
    }

    cTempDir m_dir;
    std::filesystem::path m_saved;
    cHookRecorder m_hooks;
    cEdSystem m_sys;
    cSceneManager m_manager;
    cTestPlayData m_data;
    cHistory m_cursor;
    cVector<STORYSLOT> m_slots{STORY_SLOTS, STORYSLOT{0, {}}};
    cFakeRequests m_req;
    // Refers to the members above, so what the menu does through the context can be read from the
    // fixture afterwards.
    TITLECONTEXT m_ctx{m_manager, m_data, m_sys, m_cursor, m_slots, m_req};
    cTitleMenu m_menu;
    int32_t m_nState = TITLE_STATE_MAIN;
    int32_t m_nSubState = 0;
};

TEST_F(TitleMenu, ListsTheEnabledEntriesAndStartsOnTheLastChosen)
{
    // With types 1 and 4 disabled the list is 0, 2, 3, 5, 6. Start type 6 is then found at index
    // 4, which gives row 4 and a height of TITLE_MENU_Y + 128.
    const struct {
        std::vector<int32_t> disabled;
        std::vector<int32_t> listed;
        int32_t nStartType, nStartRow;
    } cases[] = {
        {{}, {0, 1, 2, 3, 4, 5, 6}, 4, 4},
        {{1, 4}, {0, 2, 3, 5, 6}, 2, 1},
        {{1, 4}, {0, 2, 3, 5, 6}, 6, 4},
        {{1, 4}, {0, 2, 3, 5, 6}, 4, 0},  // a type not listed starts on the first row
        {{1, 4}, {0, 2, 3, 5, 6}, 5, 3},
        {{0, 1, 2, 3, 4, 5, 6}, {0}, 3, 0},  // none enabled: new story alone
        {{0, 1, 2, 3, 4, 5}, {6}, 6, 0},
        {{0, 1, 2, 3, 4, 5}, {6}, 2, 0},  // not even the row of the start type survives
    };
    for (const auto& c : cases) {
        for (int32_t i = 0; i < TITLE_TYPES; i++)
            m_sys.m_TitleMenu[i].m_bEnable = std::find(c.disabled.begin(), c.disabled.end(), i) == c.disabled.end();
        EXPECT_EQ(ListTitleEntries(m_sys), c.listed);
        Setup(c.nStartType);
        EXPECT_EQ(m_menu.m_vTypes, c.listed);
        EXPECT_EQ(Row(), c.nStartRow) << c.nStartType;
        EXPECT_EQ(m_cursor.m_lpCurrent->nValue[CURSOR_Y], TITLE_MENU_Y + 32 * c.nStartRow);
        EXPECT_EQ(m_cursor.m_lpCurrent->nValue[CURSOR_X], TITLE_MENU_X);
        // Setup runs again on the same cursor for each case and must not pile up entries.
        EXPECT_EQ(m_cursor.Count(), 1);
    }
}

TEST_F(TitleMenu, MenuBoxSizeAndPlace)
{
    const std::vector<const char*> labels = {"new", "continue", "", "exit"};
    // A text menu is 32 wide per character of the longest label plus 34, and 32 high per entry
    // plus 2: "continue" has 8 characters, so 290 by 130 for four entries. A picture menu is the
    // picture width plus 32, and its x is 288 minus half the picture width, rounded down: 101
    // gives 288 - 50 = 238.
    const struct {
        int32_t bPicture, nPictureW;
        std::vector<const char*> labels;
        int32_t nW, nH, nX;
    } cases[] = {
        {0, 0, labels, 32 * 8 + 34, 32 * 4 + 2, 192},
        {0, 500, {"a"}, 32 + 34, 34, 192},                     // the picture counts only in picture mode
        {0, 0, {"\x82\xcd\x82\xb6\x82\xdf"}, 32 * 3 + 34, 34, 192},  // double-byte characters count one
        {1, 256, labels, 256 + 32, 32 * 4 + 2, 288 - 128},
        {1, 101, {"x", "y"}, 133, 66, 288 - 50},
    };
    for (const auto& c : cases) {
        const TITLEMENUSIZE size = TitleMenuSize(c.bPicture, c.nPictureW, c.labels);
        EXPECT_EQ(size.nWidth, c.nW);
        EXPECT_EQ(size.nHeight, c.nH);
        EXPECT_EQ(TitleMenuX(c.bPicture, c.nPictureW), c.nX);
    }
    // The labels of the listed types, and the picture menu's origin in the cursor.
    Enable({1, 4});
    // In picture mode with a width of 200 the origin is 288 - 100 = 188.
    m_menu.Setup(m_sys, m_cursor, 0, 1, 200);
    EXPECT_EQ(m_menu.m_nMenuX, 188);
    EXPECT_EQ(m_cursor.m_lpCurrent->nValue[CURSOR_X], 188);
    const std::vector<const char*> listed = TitleLabels(m_sys, m_menu.m_vTypes);
    ASSERT_EQ(listed.size(), 5u);
    // Type 1 is disabled, so the second label belongs to type 2.
    EXPECT_EQ(std::string(listed[1]), m_sys.m_TitleMenu[2].m_strText);
}

TEST_F(TitleMenu, CursorWrapsAndSoundsOnlyOnVerticalMoves)
{
    Enable({1, 4});
    Setup();
    // Five entries are listed, so up from row 0 wraps to row 4.
    EXPECT_TRUE(Step(DIR_UP, 0));
    EXPECT_EQ(Row(), 4);
    EXPECT_EQ(m_cursor.m_lpCurrent->nValue[CURSOR_Y], TITLE_MENU_Y + 4 * 32);
    Step(DIR_DOWN, 0);
    EXPECT_EQ(Row(), 0);
    Step(DIR_LEFT, 0);
    Step(DIR_RIGHT, 0);
    EXPECT_EQ(Row(), 0);
    EXPECT_EQ(m_cursor.m_lpCurrent->nValue[CURSOR_X], TITLE_MENU_X);
    // Only the up and the down step counted; left and right neither move the cursor nor sound in
    // this menu.
    EXPECT_EQ(m_req.nCursorSounds, 2);
    EXPECT_TRUE(m_req.vSounds.empty());
    EXPECT_EQ(m_nState, TITLE_STATE_MAIN);
}

TEST_F(TitleMenu, EveryEntryDecides)
{
    // The columns after the chooser answer are the values expected after deciding. Mode and
    // ranking flag are already set when a chooser is cancelled, while the option and exit entries
    // leave both untouched.
    const struct {
        int32_t nType, nChooser;
        int32_t nMode, bRanking, nNextScene, nState, nStageChooser, nReplayChooser, nCloses;
    } cases[] = {
        {TITLE_NEW, 1, GAMEMODE_STORY, 0, SCENE_WORLDMAP, TITLE_STATE_LEAVE, 0, 0, 0},
        {TITLE_CONTINUE, 1, GAMEMODE_STORY, 0, 9, TITLE_STATE_SLOTS, 0, 0, 0},
        {TITLE_CHALLENGE, 1, GAMEMODE_CHALLENGE, 1, SCENE_CHALLENGE, TITLE_STATE_LEAVE, 0, 0, 0},
        {TITLE_FREE, 1, GAMEMODE_FREE, 0, SCENE_STAGE, TITLE_STATE_LEAVE, 1, 0, 0},
        {TITLE_FREE, 0, GAMEMODE_FREE, 0, 9, TITLE_STATE_MAIN, 1, 0, 0},  // chooser cancelled: stay
        {TITLE_REPLAY, 1, GAMEMODE_REPLAY, 1, SCENE_STAGE, TITLE_STATE_LEAVE, 0, 1, 0},
        {TITLE_REPLAY, 0, GAMEMODE_REPLAY, 1, 9, TITLE_STATE_MAIN, 0, 1, 0},
        {TITLE_OPTION, 1, 9, 7, SCENE_OPTION, TITLE_STATE_LEAVE, 0, 0, 0},
        {TITLE_EXIT, 1, 9, 7, 9, TITLE_STATE_MAIN, 0, 0, 1},
    };
    for (const auto& c : cases) {
        Enable({});
        m_manager.m_nStartType = -1;
        m_manager.m_nGameMode = 9;
        m_manager.m_nNextScene = 9;
        m_manager.m_bRanking = 7;
        // Assigned in place, because m_ctx refers to this object.
        m_req = cFakeRequests();
        m_req.nChooserAnswer = c.nChooser;
        m_nState = TITLE_STATE_MAIN;
        Setup();
        // All entries are enabled, so the row number equals the type.
        MoveTo(c.nType);
        // Step returns false for the frame that decides, here and in the other tests, and true for
        // an idle frame.
        EXPECT_FALSE(Step(0, DECIDE));
        // Cursor moves go to PlayCursor and are counted apart, so the list holds only the decide
        // sound.
        EXPECT_EQ(m_req.vSounds, std::vector<int32_t>{1}) << c.nType;
        EXPECT_EQ(m_manager.m_nStartType, c.nType);
        EXPECT_EQ(m_manager.m_nGameMode, c.nMode) << c.nType;
        EXPECT_EQ(m_manager.m_bRanking, c.bRanking) << c.nType;
        EXPECT_EQ(m_manager.m_nNextScene, c.nNextScene) << c.nType;
        EXPECT_EQ(m_nState, c.nState) << c.nType;
        EXPECT_EQ(m_req.nStageChooser, c.nStageChooser);
        EXPECT_EQ(m_req.nReplayChooser, c.nReplayChooser);
        EXPECT_EQ(m_req.nCloses, c.nCloses);
        EXPECT_EQ(m_manager.m_nScene, 0);  // the scene changes only in Leave
        // The continue entry adds a cursor entry for the slot list and keeps the main menu's entry
        // below it.
        EXPECT_EQ(m_cursor.Count(), c.nType == TITLE_CONTINUE ? 2 : 1);
    }
}

TEST_F(TitleMenu, OnlyExitEnabledClosesAndStays)
{
    Enable({0, 1, 2, 3, 4, 5});
    Setup(TITLE_EXIT);
    // Closing is only a request and the menu keeps running, so each decision has to ask again and
    // leave the state as it was.
    for (int i = 0; i < 3; i++) {
        EXPECT_FALSE(Step(0, DECIDE));
        EXPECT_EQ(m_nState, TITLE_STATE_MAIN);
        EXPECT_TRUE(Step(0, 0));
    }
    EXPECT_EQ(m_req.nCloses, 3);
    EXPECT_EQ(m_manager.m_nStartType, TITLE_EXIT);
}

TEST_F(TitleMenu, NewGameLives)
{
    // The lives at the start are one less than the entry lives: 3 gives 2 and 1 gives 0. The
    // unlimited value is not reduced.
    const struct {
        int32_t bUnlimited, nLives, nEntry, nNow;
    } cases[] = {{0, 3, 3, 2}, {0, 1, 1, 0}, {1, 3, UNLIMITED_VALUE, UNLIMITED_VALUE}};
    for (const auto& c : cases) {
        g_PlayRules.abInfiniteLives[GAMEMODE_STORY] = c.bUnlimited;
        g_PlayRules.anLives[GAMEMODE_STORY] = c.nLives;
        cTestPlayData data;
        // Values of an earlier game, which NewGame has to clear. The slot goes back to -1, meaning
        // that no slot is chosen.
        data.m_nLap = 5;
        data.m_nTotalScore = 700;
        data.m_nSlot = 3;
        NewGame(data);
        EXPECT_EQ(data.m_nEntryLives, c.nEntry);
        EXPECT_EQ(data.m_nLives, c.nNow);
        EXPECT_EQ(data.m_nMapX, 2);
        EXPECT_EQ(data.m_nMapY, 3);
        EXPECT_EQ(data.m_nLap, 0);
        EXPECT_EQ(data.m_nTotalScore, 0);
        EXPECT_EQ(data.m_nSlot, -1);
        EXPECT_EQ(data.m_strRankingName, "aaa");
    }
    // The new story entry prepares the same record.
    g_PlayRules.abInfiniteLives[GAMEMODE_STORY] = 0;
    g_PlayRules.anLives[GAMEMODE_STORY] = 3;
    Enable({});
    Setup();
    // A leftover score shows that deciding really resets the record.
    m_data.m_nTotalScore = 900;
    Step(0, DECIDE);
    EXPECT_EQ(m_data.m_nTotalScore, 0);
    EXPECT_EQ(m_data.m_nEntryLives, 3);
    EXPECT_EQ(m_data.m_nLives, 2);
}

TEST_F(TitleMenu, ChallengeWithAndWithoutSave)
{
    Enable({});
    // No Challenge.dat: a fresh record with one {0, 0} record per challenge world.
    m_data.m_nTotalScore = 900;
    // Two worlds instead of the four in the rules, one of them cleared, so the list has to be
    // rebuilt in size as well as in content.
    m_data.m_vChallenge.assign(2, cChallengeWorld());
    m_data.m_vChallenge[0].m_bCleared = 1;
    m_data.m_vChallenge[0].m_nBest = 50;
    m_data.m_nChallengeOpen = 3;
    Setup(TITLE_CHALLENGE);
    Step(0, DECIDE);
    EXPECT_EQ(m_data.m_nTotalScore, 0);
    EXPECT_EQ(m_data.m_nChallengeOpen, 1);
    ASSERT_EQ(m_data.m_vChallenge.Count(), 4);
    for (const cChallengeWorld& w : m_data.m_vChallenge) {
        EXPECT_EQ(w.m_bCleared, 0);
        EXPECT_EQ(w.m_nBest, 0);
    }
    EXPECT_EQ(m_data.m_vClear.Count(), STORY_CLEAR_FLAGS);
    EXPECT_EQ(m_manager.m_nNextScene, SCENE_CHALLENGE);

    // A saved challenge is loaded.
    cTestPlayData saved;
    saved.ResetPlayData();
    saved.m_vChallenge.assign(4, cChallengeWorld());
    saved.m_vChallenge[2].m_bCleared = 1;
    saved.m_vChallenge[2].m_nBest = 1234;
    saved.m_nChallengeOpen = 3;
    saved.m_nTotalScore = 1234;
    // Writes the challenge file into the folder made by SetUp, where the next decision finds it.
    ASSERT_EQ(saved.SaveChallenge(), 1);
    // The first decision left the state at TITLE_STATE_LEAVE, so the test puts it back before
    // using the main menu again.
    m_nState = TITLE_STATE_MAIN;
    Setup(TITLE_CHALLENGE);
    Step(0, DECIDE);
    EXPECT_EQ(m_data.m_nTotalScore, 1234);
    EXPECT_EQ(m_data.m_nChallengeOpen, 3);
    EXPECT_EQ(m_data.m_vChallenge[2].m_nBest, 1234);

    // Back at the title after the challenge the cursor is on the challenge entry again.
    Enable({1});
    // A new menu gets its start row only from the manager's start type. With type 1 disabled, the
    // challenge entry moves up from row 2 to row 1.
    cTitleMenu again;
    again.Setup(m_sys, m_cursor, m_manager.m_nStartType, 0, 0);
    EXPECT_EQ(Row(), 1);
    EXPECT_EQ(again.TypeAt(Row()), TITLE_CHALLENGE);
}

TEST_F(TitleMenu, SlotListRefusesUnusedAndUnreadableSlots)
{
    // Slot 2 (Story03.dat) holds a game; slot 4 (Story05.dat) is a damaged file.
    cTestPlayData saved;
    saved.NewStoryGame();
    saved.m_nTotalScore = 4321;
    saved.m_nMapX = 7;
    // Saving takes a slot list too. A separate one keeps m_slots unused until the menu itself
    // lists the files.
    cVector<STORYSLOT> scratch(STORY_SLOTS, STORYSLOT{0, {}});
    ASSERT_EQ(saved.SaveStorySlot(2, scratch), 1);
    const std::string bytes = ReadFileBytes("user_data/story/Story03.dat");
    // Half of a valid file: it exists, so the slot is listed as used, but loading it fails.
    WriteFileBytes("user_data/story/Story05.dat", bytes.substr(0, bytes.size() / 2));

    Enable({});
    Setup();
    // Row 1 is the continue entry.
    Step(DIR_DOWN, 0);
    Step(0, DECIDE);
    ASSERT_EQ(m_nState, TITLE_STATE_SLOTS);
    m_req.vSounds.clear();
    // A marker to show that a refused slot leaves the present play data alone.
    m_data.m_nTotalScore = 55;

    // The first frame lists the slots and puts the cursor on the first.
    EXPECT_TRUE(Step(0, 0));
    EXPECT_EQ(m_nSubState, 1);
    EXPECT_EQ(m_slots[2].bUsed, 1);
    // Listing does not reveal the damage; the slot is refused only when it is decided on.
    EXPECT_EQ(m_slots[4].bUsed, 1);
    EXPECT_EQ(m_slots[0].bUsed, 0);
    EXPECT_EQ(Row(), 0);
    EXPECT_EQ(m_menu.m_nSlotRows, 10);
    EXPECT_EQ(m_cursor.m_lpCurrent->nValue[CURSOR_X], TITLE_SLOT_X);
    EXPECT_EQ(m_cursor.m_lpCurrent->nValue[CURSOR_Y], TITLE_SLOT_Y);

    // The good slot comes last because it leaves the slot list. The refused ones play sound 3 and
    // stay, so the next row can go on from there.
    const struct {
        int32_t nRow;
        int32_t nSound;
        int32_t nState;
        int32_t nScore;
    } cases[] = {{0, 3, TITLE_STATE_SLOTS, 55}, {4, 3, TITLE_STATE_SLOTS, 55}, {2, 1, TITLE_STATE_LEAVE, 4321}};
    for (const auto& c : cases) {
        while (Row() < c.nRow) Step(DIR_DOWN, 0);
        while (Row() > c.nRow) Step(DIR_UP, 0);
        m_req.vSounds.clear();
        Step(0, DECIDE);
        EXPECT_EQ(m_req.vSounds, std::vector<int32_t>{c.nSound}) << c.nRow;
        EXPECT_EQ(m_nState, c.nState) << c.nRow;
        EXPECT_EQ(m_data.m_nTotalScore, c.nScore) << c.nRow;
    }
    EXPECT_EQ(m_data.m_nMapX, 7);
    EXPECT_EQ(m_manager.m_nNextScene, SCENE_WORLDMAP);
    EXPECT_EQ(m_manager.m_nGameMode, GAMEMODE_STORY);
}

TEST_F(TitleMenu, SlotListCancelsBackToTheMainMenu)
{
    Enable({});
    Setup();
    Step(DIR_DOWN, 0);
    Step(0, DECIDE);
    // The first frame in the slot state sets up the list, so the moves below already act on it.
    Step(0, 0);
    Step(DIR_DOWN, 0);
    Step(DIR_DOWN, 0);
    m_req.vSounds.clear();
    EXPECT_FALSE(Step(0, CANCEL));
    EXPECT_EQ(m_req.vSounds, std::vector<int32_t>{2});
    // Cancel has to reset the substate as well, or the next visit would skip the setup and keep
    // the old position.
    EXPECT_EQ(m_nState, TITLE_STATE_MAIN);
    EXPECT_EQ(m_nSubState, 0);
    EXPECT_EQ(m_cursor.Count(), 1);
    EXPECT_EQ(Row(), 1);  // the main menu's cursor as it was
    EXPECT_EQ(m_cursor.m_lpCurrent->nValue[CURSOR_Y], TITLE_MENU_Y + 32);
    // Going in again starts the list from the top.
    Step(0, DECIDE);
    Step(0, 0);
    EXPECT_EQ(Row(), 0);
    EXPECT_EQ(m_menu.m_nSlotTop, 0);
}

TEST_F(TitleMenu, SlotListPages)
{
    Enable({});
    Setup();
    Step(DIR_DOWN, 0);
    Step(0, DECIDE);
    Step(0, 0);
    // The step down to the continue entry has already counted as one cursor sound.
    m_req.nCursorSounds = 0;
    // Right from the first page shows rows 9 to 18 with the cursor 9 rows lower.
    Step(DIR_RIGHT, 0);
    // A page shows 10 rows but moves by 9, so the last row of one page is the first of the next.
    EXPECT_EQ(m_menu.m_nSlotTop, 9);
    EXPECT_EQ(Row(), 9);
    EXPECT_EQ(m_cursor.m_lpCurrent->nValue[CURSOR_Y], TITLE_SLOT_Y);
    Step(DIR_DOWN, 0);
    EXPECT_EQ(Row(), 10);
    // The height follows the row within the page: (10 - 9) * 16 = 16 below the top.
    EXPECT_EQ(m_cursor.m_lpCurrent->nValue[CURSOR_Y], TITLE_SLOT_Y + 16);
    Step(DIR_LEFT, 0);
    EXPECT_EQ(m_menu.m_nSlotTop, 0);
    EXPECT_EQ(Row(), 1);
    // Already on the first page, so left cannot scroll and goes to the first slot instead.
    Step(DIR_LEFT, 0);
    EXPECT_EQ(Row(), 0);
    EXPECT_EQ(m_req.nCursorSounds, 4);  // both axes sound
    // The last page: right again lands on the last slot.
    for (int i = 0; i < 20; i++) Step(DIR_RIGHT, 0);
    EXPECT_EQ(m_menu.m_nSlotTop, STORY_SLOTS - 10);
    EXPECT_EQ(Row(), STORY_SLOTS - 1);
    EXPECT_EQ(m_cursor.m_lpCurrent->nValue[CURSOR_Y], TITLE_SLOT_Y + 16 * 9);
}

}  // namespace
