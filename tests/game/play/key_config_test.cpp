/*
 * Checks the key configuration: its defaults, its fixed binary layout and how a file is laid over
 * a record already in memory. Reading changes just the bytes the file supplies, so the tests fill
 * the record first, with defaults or a pattern, and then look at what was replaced and what was
 * kept. ReadKeyConfig answers 0 for a missing file and leaves the record alone; LoadKeyConfig
 * builds on it by supplying the defaults.
 */
#include "game/play/key_config.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// A full file: every entry on joystick 2 with codes 1..12, 9 entries used, 3 joysticks, in use.
std::string FullFile()
{
    std::string bytes;
    // An entry takes eight bytes, little-endian: a 32-bit device, a 16-bit code and 16 unused
    // bits. The unused part is 0xAB rather than 0 so that losing it in a round trip shows.
    for (int i = 0; i < KEYCONFIG_ENTRIES; i++) {
        bytes += Le32Bytes(2).substr(0, 4);
        bytes += static_cast<char>(i + 1);
        bytes += '\0';
        bytes += static_cast<char>(0xAB);
        bytes += '\0';
    }
    bytes += Le32Bytes(9) + Le32Bytes(3) + Le32Bytes(1);
    return bytes;
}

}  // namespace

TEST(KeyConfig, DefaultsAreTheArrowsAndZXCVASDF)
{
    KEYCONFIGDATA config;
    // The pattern makes a field that the defaults fail to set stand out.
    memset(&config, 0x5A, sizeof(config));
    SetKeyConfigDefaults(config);
    // The order matters as much as the values: left, right, up, down, then the letters as their
    // upper-case character codes.
    const uint16_t codes[] = {37, 39, 38, 40, 90, 88, 67, 86, 65, 83, 68, 70};
    for (int i = 0; i < KEYCONFIG_ENTRIES; i++) {
        EXPECT_EQ(config.aEntry[i].nDevice, KEYCONFIG_KEYBOARD);
        EXPECT_EQ(config.aEntry[i].nCode, codes[i]);
    }
    EXPECT_EQ(config.nEntries, 12);
    EXPECT_EQ(config.nPads, 1);
    EXPECT_EQ(config.bUse, 0);
}

TEST(KeyConfig, FullFileIsReadFieldByField)
{
    cTempDir dir;
    const std::string path = dir / "KeyConfig.dat";
    const std::string bytes = FullFile();
    ASSERT_EQ(bytes.size(), static_cast<size_t>(KEYCONFIG_FILE_BYTES));
    WriteFileBytes(path, bytes);

    KEYCONFIGDATA config;
    SetKeyConfigDefaults(config);
    ASSERT_EQ(ReadKeyConfig(path.c_str(), config), 1);
    for (int i = 0; i < KEYCONFIG_ENTRIES; i++) {
        EXPECT_EQ(config.aEntry[i].nDevice, 2);
        EXPECT_EQ(config.aEntry[i].nCode, i + 1);
        EXPECT_EQ(config.aEntry[i].nUnused, 0xAB);
    }
    EXPECT_EQ(config.nEntries, 9);
    EXPECT_EQ(config.nPads, 3);
    EXPECT_EQ(config.bUse, 1);

    // Encoding must give back the same bytes, the unused part of the entries included.
    uint8_t out[KEYCONFIG_FILE_BYTES];
    EncodeKeyConfig(config, out);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(out), sizeof(out)), bytes);
}

TEST(KeyConfig, MissingFileGivesTheDefaultsAtStartUp)
{
    cTempDir dir;
    const std::string path = dir / "KeyConfig.dat";
    KEYCONFIGDATA config;
    memset(&config, 0x11, sizeof(config));
    KEYCONFIGDATA before = config;
    EXPECT_EQ(ReadKeyConfig(path.c_str(), config), 0);
    EXPECT_EQ(memcmp(&config, &before, sizeof(config)), 0);

    // The same missing file, now through the start-up call: the 0x11 pattern must be gone.
    LoadKeyConfig(path.c_str(), config);
    KEYCONFIGDATA defaults;
    SetKeyConfigDefaults(defaults);
    EXPECT_EQ(memcmp(&config, &defaults, sizeof(config)), 0);
}

TEST(KeyConfig, ShortFileChangesOnlyItsBytes)
{
    cTempDir dir;
    const std::string path = dir / "KeyConfig.dat";
    // Ten bytes: entry 0 whole (device 3, code 0x0102, unused 0) and the low half of entry 1's device.
    WriteFileBytes(path, Le32Bytes(3) + std::string("\x02\x01\x00\x00", 4) + std::string("\x07\x00", 2));
    KEYCONFIGDATA config;
    SetKeyConfigDefaults(config);
    // The file's two bytes 07 00 replace the low half of this value, so 0x12345678 becomes
    // 0x12340007. A reader working by whole fields would keep the old value or lose the high half.
    config.aEntry[1].nDevice = 0x12345678;
    ASSERT_EQ(ReadKeyConfig(path.c_str(), config), 1);
    EXPECT_EQ(config.aEntry[0].nDevice, 3);
    EXPECT_EQ(config.aEntry[0].nCode, 0x0102);
    EXPECT_EQ(config.aEntry[1].nDevice, 0x12340007);
    EXPECT_EQ(config.aEntry[1].nCode, 39);  // beyond the file: as it was
    EXPECT_EQ(config.aEntry[11].nCode, 'F');
    EXPECT_EQ(config.nEntries, 12);
    EXPECT_EQ(config.nPads, 1);
    EXPECT_EQ(config.bUse, 0);
}

TEST(KeyConfig, CountsUsedAsBoundsAreHeldToTheBlock)
{
    // The entry count is held to 0..12 and the joystick count to 0..16. The cases take both
    // limits, one step past them and the extremes of the type.
    const struct {
        int32_t nEntries, nPads, nEntriesAfter, nPadsAfter;
    } cases[] = {{12, 1, 12, 1}, {13, 17, 12, 16}, {-1, -5, 0, 0}, {INT32_MAX, INT32_MIN, 12, 0}, {0, 16, 0, 16}};
    cTempDir dir;
    const std::string path = dir / "KeyConfig.dat";
    for (const auto& c : cases) {
        std::string bytes = FullFile();
        // The counts follow the twelve entries of eight bytes: 12 * 8 = 96 for the entries used,
        // and 100 for the joysticks.
        bytes.replace(96, 4, Le32Bytes(c.nEntries));
        bytes.replace(100, 4, Le32Bytes(c.nPads));
        WriteFileBytes(path, bytes);
        KEYCONFIGDATA config;
        SetKeyConfigDefaults(config);
        ASSERT_EQ(ReadKeyConfig(path.c_str(), config), 1);
        EXPECT_EQ(config.nEntries, c.nEntriesAfter) << c.nEntries;
        EXPECT_EQ(config.nPads, c.nPadsAfter) << c.nPads;
    }
}
