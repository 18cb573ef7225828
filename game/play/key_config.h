// The player's key configuration (user_data\KeyConfig.dat): which key or joystick input stands
// for each direction and button. The file is exactly the 108 bytes of the block, little-endian,
// without a head: 12 entries {int32 device, u16 code, u16 unused} in the order left, right, up,
// down, button 1 .. button 8, then int32 entries used, int32 joysticks polled, int32 use flag.
#pragma once
#include <cstdint>

enum {
    KEYCONFIG_ENTRIES = 12,      // four directions and eight buttons
    KEYCONFIG_FILE_BYTES = 108,
    KEYCONFIG_KEYBOARD = 8,      // the device of a keyboard entry; other devices are joystick ids
};

// Axis codes of the direction entries of a joystick.
enum {
    PADAXIS_X_LOW = 256,
    PADAXIS_X_HIGH = 512,
    PADAXIS_Y_LOW = 1024,
    PADAXIS_Y_HIGH = 2048,
};

struct KEYCONFIGENTRY {
    int32_t nDevice;  // KEYCONFIG_KEYBOARD, or a joystick id
    uint16_t nCode;   // virtual-key code, axis code or joystick button mask
    uint16_t nUnused;
};

struct KEYCONFIGDATA {
    KEYCONFIGENTRY aEntry[KEYCONFIG_ENTRIES];
    int32_t nEntries;  // entries used (12)
    int32_t nPads;     // joysticks polled
    int32_t bUse;      // 0: poll the fixed default keys; otherwise poll through the entries
};

// The key configuration of the Game.
extern KEYCONFIGDATA g_KeyConfig;
// "user_data\KeyConfig.dat"
extern const char* const g_lpKeyConfigPath;

// The default keys: the arrow keys and Z, X, C, V, A, S, D, F on the keyboard, 12 entries used,
// one joystick, the use flag 0.
void SetKeyConfigDefaults(KEYCONFIGDATA& config);

// Reads the file over the block: a shorter file changes only the bytes it holds. The counts
// that the polling uses as bounds are then held to the block (entries used 0..12, joysticks
// 0..PAD_MAX). 0 when the file cannot be opened (the block unchanged), else 1.
int ReadKeyConfig(const char* lpPath, KEYCONFIGDATA& config);

// Start-up: ReadKeyConfig, and the defaults when the file cannot be opened.
void LoadKeyConfig(const char* lpPath, KEYCONFIGDATA& config);

// The block as the file's bytes, and back (KEYCONFIG_FILE_BYTES bytes).
void EncodeKeyConfig(const KEYCONFIGDATA& config, uint8_t* lpBytes);
void DecodeKeyConfig(const uint8_t* lpBytes, KEYCONFIGDATA& config);
// Holds the entries used and the joysticks polled to what the block and the platform offer.
void ClampKeyConfig(KEYCONFIGDATA& config);
