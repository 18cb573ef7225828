// "System.ini": the player's screen and start options, read at start-up over the defaults that
// the system data holds. The key names are not fixed here; they come with the defaults from the
// six System.ini key records of the system data (record i belongs to field i of the block).
#pragma once
#include "base/fs.h"

#include <cstdint>
#include <string>
#include <vector>

enum {
    SYSTEMINI_DIRECT3D = 0,
    SYSTEMINI_WINDOWMODE = 1,
    SYSTEMINI_BPP = 2,
    SYSTEMINI_VSYNC = 3,
    SYSTEMINI_SHOWFPS = 4,
    SYSTEMINI_FREESTAGE = 5,
    SYSTEMINI_KEYS = 6,
};

// Longest key part and value that a line may hold (longer ones are not taken, see ReadSystemIni).
enum { SYSTEMINI_TEXT_MAX = 2047, SYSTEMINI_MAX_LINES = 10000 };

struct SYSTEMINIDATA {
    int32_t Direct3D;   // non-zero: Direct3D 9, 0: DirectDraw 7
    int32_t WindowMode; // non-zero: in a window
    int32_t Bpp;        // bits per pixel, 0 = automatic
    int32_t VSync;      // 0 off, 1 on, 2 or more automatic
    int32_t ShowFps;    // non-zero: the frame step shows the frame rate
    char FreeStage[PATH_BUF];  // stage to play directly; empty = start with the title
};

// One key record: the key name, the default value (fields 0 to 4) and the default text (field 5).
struct SYSTEMINIKEY {
    std::string strKey;
    int32_t nDefault;
    std::string strDefault;
};

// The key records of a system data written from scratch.
std::vector<SYSTEMINIKEY> BuiltInSystemIniKeys();

// Fields 0 to 4 take the default values of records 0 to 4, FreeStage the default text of record 5
// (cut to the field; empty when it has none). With fewer than six records the missing ones count
// as record 0, after the list access has reported the bad index.
void SetSystemIniDefaults(SYSTEMINIDATA& data, const std::vector<SYSTEMINIKEY>& keys);

// Reads the file over the block. 1 when it was read to its "Exit" line, a NUL byte in a key part
// after a setting, or the line limit; 0 when it cannot be opened, ends before that, or is not
// text: a NUL before any setting, a key part or value longer than 2047 bytes (what was read
// stays).
//
// A line is a key part up to '=' or a line feed, blanks, tabs and carriage returns dropped; a
// key part that ends at a line feed is a line without a value ("Exit" ends reading, anything else
// is ignored). A value runs to a blank, tab, '/', line feed or NUL; when it did not end at a line
// feed, the rest of the line is read as a new key part. The first record whose key name equals
// the key decides: fields 0 to 4 take the value as a number (no number gives 0), FreeStage takes
// a value of 2 to 259 characters.
int ReadSystemIni(const char* lpPath, SYSTEMINIDATA& data, const std::vector<SYSTEMINIKEY>& keys);

// The number at the head of a text as the C library reads one (leading blanks, a sign, digits),
// held to the int32 range; 0 when there is none.
int32_t IniTextToInt(const char* lpText);
