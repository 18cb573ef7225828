/*
 * Drives the option menu without a window, one Step per frame, and reads the outcome from the
 * returned OPTIONSTEP, the cursor history and the option data. The plain tests cover which types
 * are listed, how a value wraps in its range and what text it shows. The fixture tests then follow
 * the path from choosing (substate 1) to editing (substate 2) and back, where the edit adds a
 * second cursor entry and removes it again. The last tests write and read the option file in a
 * temporary project folder.
 */
#include "game/shell/logic/option_menu.h"

#include "game/play/menu_cursor.h"
#include "game/play/ranking.h"
#include "model/system/system_items.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

// The position of a flag is the option type, so {0, 1, 0, 1, 0, 1} enables types 1, 3 and 5. The
// text is the same throughout because only m_bEnable matters here.
cVector<cEdSystemText> OptionList(std::initializer_list<int32_t> enabled)
{
    cVector<cEdSystemText> list;
    for (int32_t b : enabled) {
        cEdSystemText entry("entry");
        entry.m_bEnable = b;
        list.push_back(entry);
    }
    return list;
}

// The three members are the direction bits, decide and cancel, in that order.
OPTIONINPUT Dir(uint32_t n) { return OPTIONINPUT{n, 0, 0}; }
const OPTIONINPUT kNone{0, 0, 0};
const OPTIONINPUT kDecide{0, 1, 0};
const OPTIONINPUT kCancel{0, 0, 1};
const uint32_t kUp = 4, kDown = 8;

// The menu of a list with the cursor reset, run to the choosing substate.
class OptionMenu : public testing::Test {
protected:
    // Init gets no cursor, so it is the idle Step that places the cursor and brings the menu to
    // substate 1. Keys sent before that step would not meet a menu that is ready to choose.
    void Start(std::initializer_list<int32_t> enabled)
    {
        ResetMenuCursor(m_cursor);
        m_menu.Init(OptionList(enabled));
        m_menu.Step(m_cursor, m_options, kNone);
    }
    // Moves the cursor down to the row.
    void Row(int32_t nRow)
    {
        // Moves relative to the present row, one frame per row, and wraps at the end. After an
        // edit the cursor is still on the parent row, so Row(1) then means the next row.
        for (int32_t i = 0; i < nRow; i++) m_menu.Step(m_cursor, m_options, Dir(kDown));
    }
    int32_t CursorRow() const { return m_cursor.m_lpCurrent->nValue[CURSOR_ROW]; }

    cHistory m_cursor;
    cOptionMenu m_menu;
    cOptionData m_options;
};

TEST(OptionMenuList, EnabledEntriesInListOrderAndThePaletteWhenNoneIs)
{
    // A list without an enabled entry, empty or not, still gives type 0, so the menu has at least
    // one row.
    const struct {
        std::initializer_list<int32_t> enabled;
        std::vector<int32_t> types;
    } cases[] = {
        {{1, 1, 1, 1, 1, 1}, {0, 1, 2, 3, 4, 5}},
        {{0, 1, 0, 1, 0, 1}, {1, 3, 5}},
        {{0, 0, 0, 0, 0, 0}, {0}},
        {{}, {0}},
    };
    for (const auto& c : cases) EXPECT_EQ(ListOptionTypes(OptionList(c.enabled)), c.types);
}

TEST(OptionMenuValues, EditRangesWrapAtBothEnds)
{
    // The ranges are 0 to 10 for the volume, 0 to 23 for the palette, 0 to 1 for music and 0 to 3
    // for the ranking mode. In the last row up and down are held together and up wins: 4 becomes
    // 5.
    const struct {
        int32_t nType, nStart;
        uint32_t nDir;
        int32_t nAfter;
    } cases[] = {
        {OPTION_VOLUME, 10, kUp, 0},   {OPTION_VOLUME, 0, kDown, 10}, {OPTION_VOLUME, 7, kUp, 8},
        {OPTION_PALETTE, 0, kDown, 23}, {OPTION_PALETTE, 23, kUp, 0}, {OPTION_MUSIC, 1, kUp, 0},
        {OPTION_MUSIC, 0, kDown, 1},   {OPTION_RANKING, 0, kDown, 3}, {OPTION_RANKING, 3, kUp, 0},
        {OPTION_VOLUME, 4, kUp | kDown, 5},
    };
    for (const auto& c : cases) {
        cOptionData options;
        OPTIONEDIT edit;
        // This has to succeed before going on, because lpValue is written through right after it.
        // It points at the member of options that is being edited.
        ASSERT_TRUE(BeginOptionEdit(options, c.nType, edit));
        *edit.lpValue = c.nStart;
        // Sets the value to restore to the start value put in by hand, as if the edit had begun
        // there.
        edit.nBefore = c.nStart;
        EXPECT_TRUE(StepOptionEdit(edit, c.nDir));
        EXPECT_EQ(*edit.lpValue, c.nAfter) << c.nType << " from " << c.nStart;
    }
    cOptionData options;
    OPTIONEDIT edit;
    // The name and the back entry have no number to step through, so no edit begins and lpValue
    // stays null.
    EXPECT_FALSE(BeginOptionEdit(options, OPTION_NAME, edit));
    EXPECT_FALSE(BeginOptionEdit(options, OPTION_BACK, edit));
    EXPECT_EQ(edit.lpValue, nullptr);
}

TEST(OptionMenuValues, ValueTexts)
{
    cOptionData options;
    options.m_nPaletteVariant = 17;
    options.m_nVolume = 10;
    options.m_strName = "あいう";
    options.m_bBgm = 0;
    EXPECT_EQ(OptionValueText(options, OPTION_PALETTE), "17");
    EXPECT_EQ(OptionValueText(options, OPTION_MUSIC), "OFF");
    EXPECT_EQ(OptionValueText(options, OPTION_VOLUME), "10");
    EXPECT_EQ(OptionValueText(options, OPTION_NAME), "あいう");
    EXPECT_EQ(OptionValueText(options, OPTION_BACK), "");
    options.m_bBgm = 1;
    EXPECT_EQ(OptionValueText(options, OPTION_MUSIC), "ON");
    for (int32_t nMode = 0; nMode < RANKING_MODES; nMode++) {
        options.m_nRankingMode = nMode;
        EXPECT_STREQ(OptionValueText(options, OPTION_RANKING).c_str(), g_lpRankingModeNames[nMode]);
    }
    EXPECT_EQ(std::string(g_lpRankingModeNames[0]), "手動登録（登録名入力）");
    EXPECT_EQ(std::string(g_lpRankingModeNames[3]), "自動登録（登録名固定）");
    // Mode 4 is one past the last mode, 3, and gives an empty text instead of a name from the
    // table.
    options.m_nRankingMode = 4;
    EXPECT_EQ(OptionValueText(options, OPTION_RANKING), "");
}

TEST_F(OptionMenu, CancelAfterSeveralVolumeChangesRestoresAndAppliesTheOldValue)
{
    Start({1, 1, 1, 1, 1, 1});
    m_options.m_nVolume = 9;
    Row(2);
    OPTIONSTEP step = m_menu.Step(m_cursor, m_options, kDecide);
    EXPECT_EQ(step.nSound, 1);
    EXPECT_EQ(m_menu.m_nSubState, 2);
    EXPECT_EQ(m_cursor.Count(), 2);

    // Starting from 9, up gives 10, wraps to 0 and then gives 1. The old value is thus several
    // steps away, and a cancel that undid only the last step would give 0.
    const int32_t expected[] = {10, 0, 1};
    for (int32_t v : expected) {
        step = m_menu.Step(m_cursor, m_options, Dir(kUp));
        EXPECT_EQ(m_options.m_nVolume, v);
        EXPECT_EQ(step.nApplyType, OPTION_VOLUME);
        EXPECT_EQ(step.bRender, 1);
        EXPECT_EQ(step.nSound, 0);
    }
    // A frame without input reports -1 for both, so the caller neither applies a value nor plays a
    // sound.
    step = m_menu.Step(m_cursor, m_options, kNone);
    EXPECT_EQ(step.nApplyType, -1);
    EXPECT_EQ(step.nSound, -1);

    // Cancel must name the volume type again, because the edited values were already applied while
    // stepping and the old 9 has to be applied over them.
    step = m_menu.Step(m_cursor, m_options, kCancel);
    EXPECT_EQ(step.nSound, 2);
    EXPECT_EQ(m_options.m_nVolume, 9);
    EXPECT_EQ(step.nApplyType, OPTION_VOLUME);
    EXPECT_EQ(step.bRender, 1);
    EXPECT_EQ(step.bLeave, 0);
    EXPECT_EQ(m_menu.m_nSubState, 1);
    EXPECT_EQ(m_cursor.Count(), 1);
    EXPECT_EQ(CursorRow(), 2);
}

TEST_F(OptionMenu, DecideKeepsTheEditedValueAndTheRowOfTheParentEntry)
{
    Start({1, 1, 1, 1, 1, 1});
    m_menu.Step(m_cursor, m_options, kDecide);  // palette variant
    // Down from variant 0 wraps to 23, the top of the palette range.
    m_menu.Step(m_cursor, m_options, Dir(kDown));
    EXPECT_EQ(m_options.m_nPaletteVariant, 23);
    const OPTIONSTEP step = m_menu.Step(m_cursor, m_options, kDecide);
    EXPECT_EQ(step.nSound, 1);
    // Deciding changes no value, so there is nothing left to apply.
    EXPECT_EQ(step.nApplyType, -1);
    EXPECT_EQ(m_options.m_nPaletteVariant, 23);
    EXPECT_EQ(m_menu.m_nSubState, 1);
    EXPECT_EQ(m_cursor.Count(), 1);
    EXPECT_EQ(CursorRow(), 0);
    EXPECT_EQ(m_cursor.m_lpCurrent->nValue[CURSOR_Y], OPTION_TOP_Y);
}

TEST_F(OptionMenu, RowsMapToTheListedTypes)
{
    // Music, ranking mode, name and back listed: row 1 edits the ranking mode, row 2 asks for the
    // name, row 3 leaves.
    Start({0, 1, 0, 1, 1, 1});
    Row(1);
    EXPECT_EQ(m_cursor.m_lpCurrent->nValue[CURSOR_Y], OPTION_TOP_Y + OPTION_ROW_STEP);
    m_menu.Step(m_cursor, m_options, kDecide);
    EXPECT_EQ(m_menu.m_Edit.nType, OPTION_RANKING);
    EXPECT_EQ(m_menu.m_Edit.nMax, 3);
    // Ends the ranking edit. Without it the following Row would change the ranking mode instead of
    // moving the cursor.
    m_menu.Step(m_cursor, m_options, kDecide);

    Row(1);
    // The name is not edited inside the menu: bNameEntry hands the request to the caller and the
    // menu stays in substate 1.
    OPTIONSTEP step = m_menu.Step(m_cursor, m_options, kDecide);
    EXPECT_EQ(step.bNameEntry, 1);
    EXPECT_EQ(step.bRender, 1);
    EXPECT_EQ(step.nSound, 1);
    EXPECT_EQ(m_menu.m_nSubState, 1);

    Row(1);
    step = m_menu.Step(m_cursor, m_options, kDecide);
    EXPECT_EQ(step.bLeave, 1);
    EXPECT_EQ(step.nSound, 1);
    EXPECT_EQ(m_menu.m_nSubState, 0);

    // Down from the last row wraps to the first.
    Start({0, 1, 0, 1, 1, 1});
    Row(4);
    EXPECT_EQ(CursorRow(), 0);
}

TEST_F(OptionMenu, CancelWhileChoosingLeaves)
{
    Start({1, 1, 1, 1, 1, 1});
    Row(3);
    // Cancel leaves from whichever row the cursor is on, and differs from the back entry by its
    // sound, 2 instead of 1.
    const OPTIONSTEP step = m_menu.Step(m_cursor, m_options, kCancel);
    EXPECT_EQ(step.bLeave, 1);
    EXPECT_EQ(step.nSound, 2);
    EXPECT_EQ(m_menu.m_nSubState, 0);
}

TEST_F(OptionMenu, WithEveryEntryDisabledThePaletteVariantIsListedAndEdited)
{
    Start({0, 0, 0, 0, 0, 0});
    ASSERT_EQ(m_menu.m_vTypes.size(), 1u);
    // With a single row, down wraps onto the same row.
    Row(1);
    EXPECT_EQ(CursorRow(), 0);
    m_menu.Step(m_cursor, m_options, kDecide);
    EXPECT_EQ(m_menu.m_Edit.nType, OPTION_PALETTE);
    EXPECT_EQ(m_menu.m_Edit.nMax, 23);
}

TEST_F(OptionMenu, EnteringTheMenuClearsTheTopCursorEntry)
{
    ResetMenuCursor(m_cursor);
    // Values such as another menu could leave behind. The first Step has to clear them, or the
    // cursor would start on row 4 at a wrong height.
    m_cursor.m_lpCurrent->nValue[CURSOR_ROW] = 4;
    m_cursor.m_lpCurrent->nValue[CURSOR_Y] = 300;
    m_menu.Init(OptionList({1, 1, 1, 1, 1, 1}));
    m_menu.Step(m_cursor, m_options, kNone);
    EXPECT_EQ(CursorRow(), 0);
    EXPECT_EQ(m_cursor.m_lpCurrent->nValue[CURSOR_Y], OPTION_TOP_Y);
}

// The option file in a project folder of the test.
class OptionFile : public testing::Test {
protected:
    void SetUp() override
    {
        // The option file is addressed relative to the current folder, so the test moves into its
        // own folder and remembers the old one.
        m_saved = std::filesystem::current_path();
        std::filesystem::current_path(m_dir.Path());
    }
    void TearDown() override { std::filesystem::current_path(m_saved); }
    std::string FileBytes()
    {
        // Binary mode keeps line ends untranslated, so that sizes and offsets are those on disk. A
        // missing file reads as an empty string.
        std::ifstream in("user_data/Option.dat", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    cTempDir m_dir;
    std::filesystem::path m_saved;
    cHookRecorder m_hooks;
};

TEST_F(OptionFile, AnEmptyNameIsStoredAsLengthOneWithoutBytes)
{
    // Saving needs this folder to exist; the next test leaves it out to make the save fail.
    std::filesystem::create_directories("user_data");
    cOptionData options;
    options.m_strName = "";
    options.m_bBgm = 0;
    ASSERT_EQ(options.SaveOptionFile(), 1);
    const std::string bytes = FileBytes();
    // The last eight bytes are the string count and the length 1. No byte of text follows, which
    // is why the file ends at 32.
    ASSERT_EQ(bytes.size(), 32u);
    EXPECT_EQ(bytes.substr(12, 4), std::string("\0\0\0\0", 4));      // music off
    EXPECT_EQ(bytes.substr(24, 8), std::string("\1\0\0\0\1\0\0\0", 8));  // one string of length 1
    EXPECT_TRUE(m_hooks.boxes.empty());

    cOptionData loaded;
    // A name already present has to be replaced by the empty one, not kept.
    loaded.m_strName = "xyz";
    ASSERT_EQ(loaded.Load("user_data\\Option.dat"), 1);
    EXPECT_EQ(loaded.m_strName, "");
    EXPECT_EQ(loaded.m_bBgm, 0);
}

TEST_F(OptionFile, AFailedSaveIsReported)
{
    cOptionData options;
    EXPECT_EQ(options.SaveOptionFile(), 0);
    ASSERT_EQ(m_hooks.boxes.size(), 1u);
    EXPECT_EQ(m_hooks.boxes[0].text, "user_data\\Option.dat のセーブに失敗！");
}

}  // namespace
