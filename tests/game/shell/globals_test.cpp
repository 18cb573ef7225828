/*
 * Checks what the game's global objects hold after static construction, reading them directly
 * without any set-up. The expectations therefore hold only as long as nothing that ran earlier in
 * the same process has changed these globals.
 */
#include "game/play/chara_stock.h"
#include "game/play/key_config.h"
#include "game/play/option_data.h"
#include "game/play/player_input.h"
#include "game/stage/start/start_tables.h"

#include <gtest/gtest.h>

// The shell's long-lived objects as the program finds them before start-up touches them.
TEST(ShellGlobals, InitialContents)
{
    // An ASSERT, because the next line takes a reference to element 0, which must exist.
    ASSERT_EQ(g_vPlayerInput.Count(), 1);
    const cPlayerInput& input = g_vPlayerInput[0];
    EXPECT_EQ(input.m_vDirEvents.Count(), KEYEVENT_DIR_LISTS);
    EXPECT_EQ(input.m_vButtonEvents.Count(), KEYEVENT_BUTTON_LISTS);
    for (const auto& list : input.m_vDirEvents) EXPECT_TRUE(list.empty());
    EXPECT_EQ(input.m_anHistoryPos[0] + input.m_anHistoryPos[1] + input.m_nPadRetry, 0);

    EXPECT_EQ(g_OptionData.m_nPaletteVariant, 0);
    EXPECT_EQ(g_OptionData.m_bBgm, 1);
    EXPECT_EQ(g_OptionData.m_nVolume, 7);

    EXPECT_EQ(g_vStorySlot.Count(), STORY_SLOTS);
    for (const STORYSLOT& slot : g_vStorySlot) EXPECT_EQ(slot.bUsed, 0);
    EXPECT_EQ(g_PlayData.m_vStock.Count(), 1);
    // -1 means that no slot is current; 0 would already name the first slot.
    EXPECT_EQ(g_PlayData.m_nSlot, -1);
    EXPECT_EQ(g_PlayData.m_strRankingName, "aaa");
    EXPECT_TRUE(g_vAnimeTable.empty());
    EXPECT_TRUE(g_vEffectTable.empty());
    // The tables are listed by address so that the globals themselves are checked, not copies of
    // them.
    for (const EFFECTTABLE* lpTable : {&g_vCharaEffectTableA, &g_vCharaEffectTableB, &g_vScrEffectTableA, &g_vScrEffectTableB})
        EXPECT_TRUE(lpTable->empty());
}
