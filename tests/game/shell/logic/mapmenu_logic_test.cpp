// The map menu's entries, the decisions of its states on the one-shot buttons, where its slot
// list and autosave choice open, saving to a slot and the autosave switch with real slot files,
// and its total score line.
#include "game/play/chara_stock.h"
#include "game/play/menu_cursor.h"
#include "game/play/player_input.h"
#include "game/shell/logic/mapmenu_logic.h"
#include "game/stage/scene/sound_requests.h"
#include "model/system/system.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

TEST(MapMenuEntries, EnabledEntriesInListOrderAndTheSaveEntryWhenNoneIs)
{
    struct CASE {
        std::vector<int32_t> vEnabled;  // enable flags of the four entries
        std::vector<int32_t> vTypes;
    };
    // An entry's type is its index in the menu, so the flags 0, 1, 0, 1 give the types 1 and 3.
    // With all flags off the save entry still appears, so the menu is never empty.
    const CASE cases[] = {
        {{1, 1, 1, 1}, {0, 1, 2, 3}},
        {{0, 1, 0, 1}, {1, 3}},
        {{1, 0, 1, 0}, {0, 2}},
        {{0, 0, 0, 0}, {0}},
    };
    for (const CASE& c : cases) {
        cEdSystem sys;
        for (int32_t i = 0; i < MAPMENU_TYPES; i++) sys.m_MapMenu[i].m_bEnable = c.vEnabled[static_cast<size_t>(i)];
        EXPECT_EQ(MapMenuTypes(sys), c.vTypes);
    }
    cEdSystem sys;
    sys.m_MapMenu[1].m_bEnable = 0;
    // Labels follow the list of types and not the menu index: with entry 1 off, labels[1] is the
    // text of type 2.
    const std::vector<const char*> labels = MapMenuLabels(sys, MapMenuTypes(sys));
    ASSERT_EQ(labels.size(), 3u);
    EXPECT_STREQ(labels[0], "セーブ");
    EXPECT_STREQ(labels[1], "もどる");
    EXPECT_STREQ(labels[2], "タイトルへ");
}

// Compares field by field so that a failure names the field that differs; lpWhat tells which case
// it was.
void ExpectStep(const MAPMENUSTEP& a, const MAPMENUSTEP& e, const char* lpWhat)
{
    SCOPED_TRACE(lpWhat);
    EXPECT_EQ(a.nSound, e.nSound);
    EXPECT_EQ(a.nAction, e.nAction);
    EXPECT_EQ(a.nCursor, e.nCursor);
    // The pushed row has a meaning only when a cursor entry is pushed, so for a kept or popped
    // cursor it is not compared.
    if (e.nCursor == MAPCURSOR_PUSH) {
        EXPECT_EQ(a.nPushRow, e.nPushRow);
    }
    EXPECT_EQ(a.nState, e.nState);
    EXPECT_EQ(a.nSubState, e.nSubState);
    EXPECT_EQ(a.nNextScene, e.nNextScene);
}

// Builds an expected step in one line. The next scene defaults to -1, no scene change, which is
// what all but the leave-to-title case expect.
MAPMENUSTEP Step(int32_t nSound, int32_t nAction, int32_t nCursor, int32_t nPushRow, int32_t nState, int32_t nSub,
                 int32_t nNext = -1)
{
    MAPMENUSTEP s;
    s.nSound = nSound;
    s.nAction = nAction;
    s.nCursor = nCursor;
    s.nPushRow = nPushRow;
    s.nState = nState;
    s.nSubState = nSub;
    s.nNextScene = nNext;
    return s;
}

TEST(MapMenuDecisions, EachStateAnswersTheButtonsAsTheMenuRulesSay)
{
    // A default step is the answer to "no button that matters": no sound, no action and no change
    // of state.
    const MAPMENUSTEP none;
    // The two ways back to the menu differ in their sound alone. Both pop the cursor entry that
    // was pushed when the submenu opened, so the menu cursor returns to the row it was on.
    const MAPMENUSTEP toMenu = Step(SE_CANCEL, MAPACTION_NONE, MAPCURSOR_POP, 0, MAPMENU_STATE_MENU, 0);
    const MAPMENUSTEP toMenuDecided = Step(SE_DECIDE, MAPACTION_NONE, MAPCURSOR_POP, 0, MAPMENU_STATE_MENU, 0);
    struct CASE {
        const char* lpWhat;
        // The input function is called while the table is built; these functions get all they need
        // as arguments, so the order of the cases does not matter.
        MAPMENUSTEP actual;
        MAPMENUSTEP expected;
    };
    // A state of -1 stays in the current state and moves between its substates: the slot list goes
    // to 2 for the confirmation and back to 1. Entering another submenu gives substate -1, and
    // returning to the menu gives 0. The push and pop in each pair have to match, or the cursor
    // would end up on the wrong level.
    const CASE cases[] = {
        // The menu: the state of the type under the cursor, a cleared cursor entry pushed.
        {"menu: decide save", MapMenuInput(MENU_BUTTON_1, MAPMENU_SAVE),
         Step(SE_DECIDE, 0, MAPCURSOR_PUSH, 0, MAPMENU_STATE_SAVE, -1)},
        {"menu: decide autosave", MapMenuInput(MENU_BUTTON_1, MAPMENU_AUTOSAVE),
         Step(SE_DECIDE, 0, MAPCURSOR_PUSH, 0, MAPMENU_STATE_AUTOSAVE, -1)},
        {"menu: decide back", MapMenuInput(MENU_BUTTON_1, MAPMENU_BACK),
         Step(SE_DECIDE, 0, MAPCURSOR_PUSH, 0, MAPMENU_STATE_BACK, -1)},
        {"menu: decide title", MapMenuInput(MENU_BUTTON_1, MAPMENU_TITLE),
         Step(SE_DECIDE, 0, MAPCURSOR_PUSH, 0, MAPMENU_STATE_QUIT, -1)},
        {"menu: cancel goes back to the map", MapMenuInput(MENU_BUTTON_2, MAPMENU_TITLE),
         Step(SE_CANCEL, 0, MAPCURSOR_KEEP, 0, MAPMENU_STATE_BACK, -1)},
        {"menu: button 1 beats button 2", MapMenuInput(MENU_BUTTON_1 | MENU_BUTTON_2, MAPMENU_SAVE),
         Step(SE_DECIDE, 0, MAPCURSOR_PUSH, 0, MAPMENU_STATE_SAVE, -1)},
        {"menu: other buttons", MapMenuInput(MENU_BUTTON_3, MAPMENU_SAVE), none},
        // The slot list: the confirmation opens on its second row.
        {"list: decide", SlotListInput(MENU_BUTTON_1), Step(SE_DECIDE, 0, MAPCURSOR_PUSH, 1, -1, 2)},
        {"list: cancel", SlotListInput(MENU_BUTTON_2), toMenu},
        {"list: nothing", SlotListInput(0), none},
        // The confirmation: the list stays open whatever the answer.
        {"confirm: save", SaveConfirmInput(MENU_BUTTON_1, 0), Step(SE_SAVE, MAPACTION_SAVE, MAPCURSOR_POP, 0, -1, 1)},
        {"confirm: rather not", SaveConfirmInput(MENU_BUTTON_1, 1), Step(SE_DECIDE, 0, MAPCURSOR_POP, 0, -1, 1)},
        {"confirm: cancel on the save row", SaveConfirmInput(MENU_BUTTON_2, 0),
         Step(SE_CANCEL, 0, MAPCURSOR_POP, 0, -1, 1)},
        {"confirm: nothing", SaveConfirmInput(0, 0), none},
        // The autosave choice.
        {"autosave: on", AutosaveInput(MENU_BUTTON_1, 0),
         Step(SE_DECIDE, MAPACTION_AUTOSAVE_ON, MAPCURSOR_POP, 0, MAPMENU_STATE_MENU, 0)},
        {"autosave: off", AutosaveInput(MENU_BUTTON_1, 1),
         Step(SE_DECIDE, MAPACTION_AUTOSAVE_OFF, MAPCURSOR_POP, 0, MAPMENU_STATE_MENU, 0)},
        {"autosave: cancel changes nothing", AutosaveInput(MENU_BUTTON_2, 0), toMenu},
        {"autosave: nothing", AutosaveInput(0, 0), none},
        // The missing-slot notice.
        {"notice: decide", NoSlotNoticeInput(MENU_BUTTON_1), toMenuDecided},
        {"notice: cancel", NoSlotNoticeInput(MENU_BUTTON_2), toMenu},
        {"notice: nothing", NoSlotNoticeInput(0), none},
        // The quit confirmation.
        {"quit: to the title", QuitInput(MENU_BUTTON_1, 0),
         Step(SE_DECIDE, 0, MAPCURSOR_KEEP, 0, MAPMENU_STATE_LEAVE, -1, 0)},
        {"quit: rather not", QuitInput(MENU_BUTTON_1, 1), toMenuDecided},
        {"quit: cancel", QuitInput(MENU_BUTTON_2, 0), toMenu},
        {"quit: nothing", QuitInput(0, 1), none},
    };
    for (const CASE& c : cases) ExpectStep(c.actual, c.expected, c.lpWhat);
}

TEST(MapMenuDecisions, TheSlotListOpensOnTheCurrentSlotAndTheAutosaveChoiceOnTheSwitch)
{
    struct LISTCASE {
        int32_t nSlot, nSlots;
        SLOTLISTSTART expected;
    };
    // Row and top are both the slot's index in the whole list, so slot 4 opens with itself as the
    // first visible line. A slot outside the list falls back to 0, and the visible rows are the
    // slot count capped at 10.
    const LISTCASE lists[] = {
        {4, STORY_SLOTS, {4, 4, 10}},
        {-1, STORY_SLOTS, {0, 0, 10}},   // no current slot: the first slot
        {98, STORY_SLOTS, {98, 98, 10}}, // the list cursor pulls the window back on its first move
        {150, STORY_SLOTS, {0, 0, 10}},  // a slot beyond the list
        {2, 3, {2, 2, 3}},               // fewer slots than rows
    };
    for (const LISTCASE& c : lists) {
        const SLOTLISTSTART s = SlotListStart(c.nSlot, c.nSlots);
        EXPECT_EQ(s.nRow, c.expected.nRow) << c.nSlot;
        EXPECT_EQ(s.nTop, c.expected.nTop) << c.nSlot;
        EXPECT_EQ(s.nVisible, c.expected.nVisible) << c.nSlot;
    }

    struct AUTOCASE {
        int32_t bAutoSave, nSlot;
        int32_t nRow, nSubState;
    };
    // Row 0 is "on" and row 1 is "off", whatever the slot. Substate 1 opens the choice, while 2
    // shows the missing-slot notice for -1 and also for STORY_SLOTS, the first index past the end.
    const AUTOCASE autos[] = {{1, 3, 0, 1}, {0, 3, 1, 1}, {1, -1, 0, 2}, {0, -1, 1, 2}, {0, STORY_SLOTS, 1, 2}};
    for (const AUTOCASE& c : autos) {
        cPlayData play;
        play.m_bAutoSave = c.bAutoSave;
        play.m_nSlot = c.nSlot;
        const AUTOSAVESTART s = AutosaveStart(play, STORY_SLOTS);
        EXPECT_EQ(s.nRow, c.nRow) << c.bAutoSave << " " << c.nSlot;
        EXPECT_EQ(s.nSubState, c.nSubState) << c.bAutoSave << " " << c.nSlot;
    }
}

// A project folder with the story slot folder, current for the life of the fixture, and a story
// game in the Game's play data.
class MapMenuSaves : public testing::Test {
protected:
    void SetUp() override
    {
        // Remembered before the change, because TearDown needs the old folder. The slot files have
        // relative names, so the current folder decides where they land.
        m_saved = std::filesystem::current_path();
        std::filesystem::current_path(m_dir.Path());
        std::filesystem::create_directories("user_data/story");
        PLAYRULES rules{};
        rules.nMapWidth = rules.nMapHeight = 8;
        rules.nChallengeWorlds = 3;
        rules.anLives[GAMEMODE_STORY] = 3;
        g_PlayRules = rules;
        m_play.NewStoryGame();
        // A recognisable value that is looked for again in the saved file.
        m_play.m_nTotalScore = 4321;
    }
    // Runs before the members are destroyed, so the process has already left the temporary folder
    // when m_dir goes away.
    void TearDown() override { std::filesystem::current_path(m_saved); }

    // The save time and slot number stored in a slot file.
    static cPlayData ReadSlot(int32_t nSlot)
    {
        // Loads into a new object, so the values compared come from the file and not from m_play.
        cPlayData read;
        read.LoadStorySlot(nSlot);
        return read;
    }

    cTempDir m_dir;
    std::filesystem::path m_saved;
    cHookRecorder m_hooks;
    cPlayData m_play;
    // The test's own list with all slots unused, so a used slot can come only from the action
    // under test.
    cVector<STORYSLOT> m_slots = cVector<STORYSLOT>(STORY_SLOTS, STORYSLOT{0, {}});
};

TEST_F(MapMenuSaves, SavingKeepsTheListOpenOnTheSavedSlotAndTheFileHoldsTheSaveTime)
{
    m_play.m_nSlot = 1;
    // The list opens on slot 2 (row 1); the player moves down twice and saves to slot 4.
    ResetMenuCursor(g_MenuCursor);
    const SLOTLISTSTART start = SlotListStart(m_play.m_nSlot, m_slots.Count());
    // The list state keeps its row in the cursor and its first visible row apart, so both are
    // taken over from the start values; MoveListCursor then works on nTop directly.
    g_MenuCursor.m_lpCurrent->nValue[CURSOR_ROW] = start.nRow;
    int32_t nTop = start.nTop;
    for (int i = 0; i < 2; i++)
        MoveListCursor(g_MenuCursor, DIRKEY_DOWN, 1, nTop, MAPMENU_SLOTLIST_Y, 16, MAPMENU_SLOTLIST_X, start.nVisible,
                       m_slots.Count(), 1);
    const MAPMENUSTEP ask = SlotListInput(MENU_BUTTON_1);
    ASSERT_EQ(ask.nCursor, MAPCURSOR_PUSH);
    // The decision functions only describe the cursor change, so the test carries it out as the
    // menu would: push a cleared entry, then set its row. The list's row remains available as
    // m_lpPrevious.
    g_MenuCursor.Push(0);
    g_MenuCursor.m_lpCurrent->nValue[CURSOR_ROW] = ask.nPushRow;
    // The confirmation opens on row 1, "rather not", so one step up is needed to reach the save
    // row, 0.
    MoveGridCursor(g_MenuCursor, DIRKEY_UP, 0, MAPMENU_SAVECONFIRM_Y, 0, 16, 1, 2);
    const MAPMENUSTEP answer = SaveConfirmInput(MENU_BUTTON_1, g_MenuCursor.m_lpCurrent->nValue[CURSOR_ROW]);
    ASSERT_EQ(answer.nAction, MAPACTION_SAVE);
    // The slot comes from the list's cursor, which lies one level below while the confirmation is
    // open. This has to happen before the Pop, which takes the confirmation's entry away and makes
    // the list's entry current again.
    EXPECT_EQ(ApplyMapMenuAction(m_play, m_slots, answer.nAction, g_MenuCursor.m_lpPrevious->nValue[CURSOR_ROW]), 1);
    g_MenuCursor.Pop(1);

    // Back on the list (substate 1) with the cursor on the saved slot.
    EXPECT_EQ(answer.nSubState, 1);
    EXPECT_EQ(answer.nState, -1);
    // Opened on row 1 and moved down twice: row 3, which is also the index of the slot saved to.
    EXPECT_EQ(g_MenuCursor.m_lpCurrent->nValue[CURSOR_ROW], 3);
    EXPECT_EQ(m_play.m_nSlot, 3);
    EXPECT_EQ(m_slots[3].bUsed, 1);
    EXPECT_EQ(m_slots[3].Time, m_play.m_SaveTime);
    // Shows that the time was taken from the clock and is not left at zero.
    EXPECT_GE(m_play.m_SaveTime.wYear, 2020);
    // File names count from 1 with two digits, so slot index 3 is Story04.
    ASSERT_TRUE(FileExists("user_data/story/Story04.dat"));
    const cPlayData read = ReadSlot(3);
    EXPECT_EQ(read.m_SaveTime, m_play.m_SaveTime);
    EXPECT_EQ(read.m_nSlot, 3);
    EXPECT_EQ(read.m_nTotalScore, 4321);
    // What the list shows after a rebuild is the same save time.
    cVector<STORYSLOT> rebuilt(STORY_SLOTS, STORYSLOT{0, {}});
    // The action updates its one list entry directly, without a rebuild, so that entry must match
    // what is found when the list is built from the files.
    BuildSlotList(rebuilt, m_play);
    EXPECT_EQ(rebuilt[3].bUsed, 1);
    EXPECT_EQ(rebuilt[3].Time, m_play.m_SaveTime);
    EXPECT_EQ(FormatSlotLabel(rebuilt[3]), FormatSlotLabel(m_slots[3]));
    EXPECT_TRUE(m_hooks.boxes.empty());
}

TEST_F(MapMenuSaves, AFailedSaveIsReportedAndChangesNothing)
{
    m_play.m_nSlot = 1;
    // A fixed time in the past, so that a failed save that had already stamped the play data would
    // show.
    m_play.m_SaveTime = SAVETIME{2001, 2, 0, 3, 4, 5, 6, 0};
    // Without the folder the slot file cannot be created, which makes the write fail.
    std::filesystem::remove_all("user_data");
    EXPECT_EQ(ApplyMapMenuAction(m_play, m_slots, MAPACTION_SAVE, 6), 0);
    ASSERT_EQ(m_hooks.boxes.size(), 1u);
    EXPECT_EQ(m_hooks.boxes[0].text, "user_data\\story\\Story07.dat のセーブに失敗！");
    // Slot index 6 was asked for, but the current slot changes only when the file has been
    // written; the same goes for the save time and the list entry.
    EXPECT_EQ(m_play.m_nSlot, 1);
    EXPECT_EQ(m_play.m_SaveTime, (SAVETIME{2001, 2, 0, 3, 4, 5, 6, 0}));
    EXPECT_EQ(m_slots[6].bUsed, 0);

    // Autosave on with a save that fails stays off.
    EXPECT_EQ(ApplyMapMenuAction(m_play, m_slots, MAPACTION_AUTOSAVE_ON, 0), 0);
    // The second failure adds one box of its own to the first. The switch must be off again
    // afterwards, since autosave is turned on together with a successful save.
    EXPECT_EQ(m_hooks.boxes.size(), 2u);
    EXPECT_EQ(m_play.m_bAutoSave, 0);
    EXPECT_EQ(m_play.m_SaveTime, (SAVETIME{2001, 2, 0, 3, 4, 5, 6, 0}));
    EXPECT_EQ(m_slots[1].bUsed, 0);
}

TEST_F(MapMenuSaves, AutosaveOnSavesAtOnceToTheCurrentSlotAndOffOnlySwitches)
{
    m_play.m_nSlot = 2;
    // The row argument, 0, does not choose the file here: autosave writes to the current slot,
    // index 2, which is Story03.
    EXPECT_EQ(ApplyMapMenuAction(m_play, m_slots, MAPACTION_AUTOSAVE_ON, 0), 1);
    EXPECT_EQ(m_play.m_bAutoSave, 1);
    ASSERT_TRUE(FileExists("user_data/story/Story03.dat"));
    EXPECT_EQ(ReadSlot(2).m_SaveTime, m_play.m_SaveTime);
    EXPECT_EQ(m_slots[2].bUsed, 1);
    EXPECT_EQ(m_play.m_nSlot, 2);

    // Removed so that a save made while switching off would bring the file back and be noticed.
    std::filesystem::remove("user_data/story/Story03.dat");
    EXPECT_EQ(ApplyMapMenuAction(m_play, m_slots, MAPACTION_AUTOSAVE_OFF, 0), 1);
    EXPECT_EQ(m_play.m_bAutoSave, 0);
    EXPECT_FALSE(FileExists("user_data/story/Story03.dat"));
    EXPECT_TRUE(m_hooks.boxes.empty());
}

TEST_F(MapMenuSaves, WithoutACurrentSlotNothingIsSavedOrSwitched)
{
    // A damaged slot file can leave the slot unset; the notice shows and the switch stays off.
    for (int32_t nSlot : {-1, static_cast<int32_t>(STORY_SLOTS), -7}) {
        // The three values are the "no slot" mark, the first index past the end and another
        // negative number. All count as no slot, and m_nSlot keeps its value instead of being
        // corrected.
        m_play.m_nSlot = nSlot;
        m_play.m_bAutoSave = 0;
        EXPECT_EQ(AutosaveStart(m_play, m_slots.Count()).nSubState, 2) << nSlot;
        // Returns 0 as a failed write does, but quietly: no file is tried, so no message box
        // appears.
        EXPECT_EQ(ApplyMapMenuAction(m_play, m_slots, MAPACTION_AUTOSAVE_ON, 0), 0) << nSlot;
        EXPECT_EQ(m_play.m_bAutoSave, 0);
        EXPECT_EQ(m_play.m_nSlot, nSlot);
        // A save to a slot beyond the list writes nothing either.
        EXPECT_EQ(ApplyMapMenuAction(m_play, m_slots, MAPACTION_SAVE, nSlot), 0) << nSlot;
    }
    // The folder still exists here, so a write would have succeeded; it is empty because the slot
    // was refused beforehand.
    EXPECT_TRUE(std::filesystem::is_empty("user_data/story"));
    for (int32_t i = 0; i < m_slots.Count(); i++) EXPECT_EQ(m_slots[i].bUsed, 0) << i;
    EXPECT_TRUE(m_hooks.boxes.empty());
    EXPECT_TRUE(m_hooks.closes.empty());
}

TEST(MapMenuTotalScore, TheLineShowsOnlyAPositiveTotalWithTheDisplayOn)
{
    cEdSystem sys;
    struct CASE {
        int32_t bDisplay, nTotal;
        int32_t bShow, x, w;
        const char* lpText;
    };
    // "トータルスコア" is 7 characters: 16 x (7 + digits) wide, centred on 320.
    const CASE cases[] = {
        {1, 0, 0, 0, 0, ""},
        {1, -5, 0, 0, 0, ""},
        {0, 500, 0, 0, 0, ""},
        {1, 7, 1, 320 - 64, 128, "トータルスコア7"},
        {1, 12345, 1, 320 - 96, 192, "トータルスコア12345"},
        {1, 999999, 1, 320 - 104, 208, "トータルスコア999999"},
    };
    for (const CASE& c : cases) {
        const TOTALSCORELINE line = TotalScoreLine(sys, c.bDisplay, c.nTotal, MAPMENU_TOTAL_Y);
        EXPECT_EQ(line.bShow, c.bShow) << c.nTotal;
        // A hidden line has no position or text to rely on, so nothing more is compared.
        if (!c.bShow) continue;
        EXPECT_EQ(line.x, c.x) << c.nTotal;
        EXPECT_EQ(line.y, MAPMENU_TOTAL_Y);
        // For 12345 there are 7 + 5 = 12 characters: 12 x 16 = 192 wide, starting at 320 - 96 =
        // 224. Each further digit adds 16 to the width and moves the start left by 8.
        EXPECT_EQ(line.w, c.w) << c.nTotal;
        EXPECT_EQ(line.strText, c.lpText);
    }
}

}  // namespace
