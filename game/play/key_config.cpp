/*
 * Converts the key configuration between its structure and a fixed byte layout, and loads it from
 * disk. Encoding and decoding go field by field, so neither the padding of the structure nor the
 * byte order of the machine reaches the file. Reading uses both directions: the current block is
 * encoded, overlaid with the file, decoded and then clamped.
 */
#include "game/play/key_config.h"

#include "base/fs.h"
#include "game/play/input_device.h"

#include <cstdio>
#include <cstring>

const char* const g_lpKeyConfigPath = "user_data\\KeyConfig.dat";

namespace {

void PutI32(uint8_t* p, int32_t nValue)
{
    // The shifts work on the unsigned value, so a negative number keeps its bit pattern: -1
    // becomes four bytes of 0xFF.
    const uint32_t u = static_cast<uint32_t>(nValue);
    for (int i = 0; i < 4; i++) p[i] = static_cast<uint8_t>(u >> (8 * i));
}

void PutU16(uint8_t* p, uint16_t nValue)
{
    p[0] = static_cast<uint8_t>(nValue);
    p[1] = static_cast<uint8_t>(nValue >> 8);
}

int32_t GetI32(const uint8_t* p)
{
    uint32_t u = 0;
    for (int i = 0; i < 4; i++) u |= static_cast<uint32_t>(p[i]) << (8 * i);
    return static_cast<int32_t>(u);
}

uint16_t GetU16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

}  // namespace

void SetKeyConfigDefaults(KEYCONFIGDATA& config)
{
    // The position in this table is the meaning of the key: four directions first, then buttons 1
    // to 8.
    static const uint16_t s_anCode[KEYCONFIG_ENTRIES] = {
        VKEY_LEFT, VKEY_RIGHT, VKEY_UP, VKEY_DOWN, 'Z', 'X', 'C', 'V', 'A', 'S', 'D', 'F',
    };
    for (int i = 0; i < KEYCONFIG_ENTRIES; i++) {
        config.aEntry[i].nDevice = KEYCONFIG_KEYBOARD;
        config.aEntry[i].nCode = s_anCode[i];
        config.aEntry[i].nUnused = 0;
    }
    config.nEntries = KEYCONFIG_ENTRIES;
    config.nPads = 1;
    config.bUse = 0;
}

void EncodeKeyConfig(const KEYCONFIGDATA& config, uint8_t* lpBytes)
{
    for (int i = 0; i < KEYCONFIG_ENTRIES; i++) {
        uint8_t* p = lpBytes + 8 * i;
        PutI32(p, config.aEntry[i].nDevice);
        PutU16(p + 4, config.aEntry[i].nCode);
        PutU16(p + 6, config.aEntry[i].nUnused);
    }
    // Twelve entries of 8 bytes fill offsets 0 to 95, and the three int32 values after them end at
    // 108.
    PutI32(lpBytes + 96, config.nEntries);
    PutI32(lpBytes + 100, config.nPads);
    PutI32(lpBytes + 104, config.bUse);
}

void DecodeKeyConfig(const uint8_t* lpBytes, KEYCONFIGDATA& config)
{
    for (int i = 0; i < KEYCONFIG_ENTRIES; i++) {
        const uint8_t* p = lpBytes + 8 * i;
        config.aEntry[i].nDevice = GetI32(p);
        config.aEntry[i].nCode = GetU16(p + 4);
        config.aEntry[i].nUnused = GetU16(p + 6);
    }
    config.nEntries = GetI32(lpBytes + 96);
    config.nPads = GetI32(lpBytes + 100);
    config.bUse = GetI32(lpBytes + 104);
}

void ClampKeyConfig(KEYCONFIGDATA& config)
{
    // Both counts come from the file and serve as loop bounds, so a negative one becomes 0 and a
    // large one the maximum.
    if (config.nEntries < 0) config.nEntries = 0;
    if (config.nEntries > KEYCONFIG_ENTRIES) config.nEntries = KEYCONFIG_ENTRIES;
    if (config.nPads < 0) config.nPads = 0;
    if (config.nPads > PAD_MAX) config.nPads = PAD_MAX;
}

int ReadKeyConfig(const char* lpPath, KEYCONFIGDATA& config)
{
    FILE* fp = FileOpen(lpPath, "rb");
    if (!fp) return 0;
    // The file is laid over the block's own bytes, so that a short file leaves the rest as it was.
    uint8_t bytes[KEYCONFIG_FILE_BYTES];
    // This must come before the read. A file of 96 bytes, for example, replaces all entries but
    // leaves both counts and the use flag at their present values.
    EncodeKeyConfig(config, bytes);
    const size_t nRead = fread(bytes, 1, sizeof(bytes), fp);
    fclose(fp);
    (void)nRead;
    DecodeKeyConfig(bytes, config);
    ClampKeyConfig(config);
    return 1;
}

void LoadKeyConfig(const char* lpPath, KEYCONFIGDATA& config)
{
    // Only a file that cannot be opened brings the defaults; a short or empty one counts as read
    // and keeps the caller's values for the rest.
    if (!ReadKeyConfig(lpPath, config)) SetKeyConfigDefaults(config);
}
