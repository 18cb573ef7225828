/*
 * Checks the player's options: the defaults, the bytes they are saved as, the limits put on loaded
 * values and the table that turns a volume step into a sound level. OptionFile builds the expected
 * bytes by hand, so saving and loading are each compared with an independent layout instead of
 * with each other.
 */
#include "game/play/option_data.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

// An Option.dat with the given members and the name "ab".
std::string OptionFile(std::initializer_list<int32_t> members)
{
    // The data version and the member count come first, then the members, then the number of
    // strings and the one string. Its length of 3 includes the terminating zero, which is why the
    // literal is given an explicit size.
    std::string bytes = Le32Bytes(420) + Le32Bytes(static_cast<int32_t>(members.size()));
    for (int32_t m : members) bytes += Le32Bytes(m);
    return bytes + Le32Bytes(1) + Le32Bytes(3) + std::string("ab\0", 3);
}

}  // namespace

TEST(OptionData, DefaultsAndFileLayout)
{
    cOptionData options;
    EXPECT_EQ(options.m_nPaletteVariant, 0);
    EXPECT_EQ(options.m_bBgm, 1);
    EXPECT_EQ(options.m_nVolume, 7);
    EXPECT_EQ(options.m_nRankingMode, 0);
    EXPECT_EQ(options.m_strName, "aaa");

    options.m_nPaletteVariant = 23;
    options.m_nVolume = 10;
    options.m_nRankingMode = 3;
    options.m_strName = "ab";
    cMemorySink sink;
    ASSERT_EQ(options.SaveTo(sink), 1);
    // The music flag was not touched, so its default 1 stands between the changed values.
    EXPECT_EQ(sink.Bytes(), OptionFile({23, 1, 10, 3}));
}

TEST(OptionData, ValuesUsedAsPositionsAreHeldToTheirTables)
{
    // The limits are 0..23, 0..1, 0..10 and 0..3. The second case is one past the top in all four
    // members, so it loads as 23, 1, 10 and 3; the first is in range and must pass unchanged.
    const struct {
        int32_t nVariant, nBgm, nVolume, nMode;
        int32_t nVariantAfter, nBgmAfter, nVolumeAfter, nModeAfter;
    } cases[] = {
        {5, 0, 3, 2, 5, 0, 3, 2},
        {24, 2, 11, 4, 23, 1, 10, 3},
        {-1, -1, -7, -2, 0, 0, 0, 0},
        {INT32_MAX, INT32_MIN, INT32_MIN, INT32_MAX, 23, 0, 0, 3},
    };
    for (const auto& c : cases) {
        const std::string bytes = OptionFile({c.nVariant, c.nBgm, c.nVolume, c.nMode});
        cMemorySource source(bytes);
        cOptionData options;
        ASSERT_EQ(options.LoadFrom(source), 1);
        EXPECT_EQ(options.m_nPaletteVariant, c.nVariantAfter) << c.nVariant;
        EXPECT_EQ(options.m_bBgm, c.nBgmAfter) << c.nBgm;
        EXPECT_EQ(options.m_nVolume, c.nVolumeAfter) << c.nVolume;
        EXPECT_EQ(options.m_nRankingMode, c.nModeAfter) << c.nMode;
        EXPECT_EQ(options.m_strName, "ab");
    }
}

TEST(OptionData, AFileWithFewerMembersKeepsTheDefaultsForTheRest)
{
    // The stored count of 2 tells the loader where the members end, so volume and ranking mode
    // keep what the constructor gave them.
    const std::string bytes = OptionFile({12, 0});
    cMemorySource source(bytes);
    cOptionData options;
    ASSERT_EQ(options.LoadFrom(source), 1);
    EXPECT_EQ(options.m_nPaletteVariant, 12);
    EXPECT_EQ(options.m_bBgm, 0);
    EXPECT_EQ(options.m_nVolume, 7);
    EXPECT_EQ(options.m_nRankingMode, 0);
}

TEST(OptionData, SoundVolumeTable)
{
    const int32_t expected[] = {-10000, -3000, -2000, -1300, -800, -500, -300, -150, -80, -30, 0};
    for (int i = 0; i < OPTION_VOLUME_STEPS; i++) EXPECT_EQ(SoundVolume(i), expected[i]) << i;
    // Steps outside the table take its nearest end: -3 reads as step 0 and 11 as the last step.
    EXPECT_EQ(SoundVolume(-3), -10000);
    EXPECT_EQ(SoundVolume(11), 0);
}
