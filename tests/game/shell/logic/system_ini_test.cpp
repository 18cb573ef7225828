// System.ini: every rule of the reader, one table row per file.
#include "game/shell/logic/system_ini.h"
#include "tests/support/test_support.h"

#include <cstring>

namespace {

// The file text, the reader's result and the settings expected afterwards, which are checked on
// failure too.
struct INICASE {
    const char* lpName;
    std::string strFile;
    int nResult;
    int32_t nDirect3D, nWindowMode, nBpp, nVSync, nShowFps;
    const char* lpFreeStage;
};

// Defaults of the cases: what SetSystemIniDefaults gives from these records.
std::vector<SYSTEMINIKEY> Keys()
{
    // The position of a record decides which field it fills. Each holds the key name, the default
    // number and the default text, of which only the last field uses the text.
    return {{"Direct3D", 1, ""}, {"WindowMode", 0, ""}, {"Bpp", 0, ""},
            {"VSync", 2, ""},    {"ShowFps", 1, ""},    {"FreeStage", 0, "data\\stg4\\def.stg4"}};
}

const char kDef[] = "data\\stg4\\def.stg4";

}  // namespace

TEST(SystemIni, ReadsTheFileByItsRules)
{
    // Both are longer than the reader's buffers, so they show that too much text ends in a failure
    // and is not cut short and accepted.
    const std::string longKey(3000, 'K');
    const std::string longValue(3000, '7');
    // A failure does not undo earlier lines: "Bpp=16" without an Exit line gives result 0 and
    // still a depth of 16. Numbers are read up to the first character that does not fit, so -5x
    // gives -5 and abc gives 0. Texts that contain NUL bytes are built with an explicit length, as
    // the string would otherwise end at the first one.
    const INICASE cases[] = {
        {"all keys", "Direct3D=0\nWindowMode=1\nBpp=16\nVSync=0\nShowFps=0\nFreeStage=data\\a.stg4\nExit\n", 1, 0, 1,
         16, 0, 0, "data\\a.stg4"},
        {"CR LF lines", "Direct3D=0\r\nBpp=32\r\nExit\r\n", 1, 0, 0, 32, 2, 1, kDef},
        {"no Exit line fails, settings kept", "Bpp=16\nWindowMode=1\n", 0, 1, 1, 16, 2, 1, kDef},
        {"Exit without line feed fails", "Bpp=16\nExit", 0, 1, 0, 16, 2, 1, kDef},
        {"blanks around Exit", "Bpp=16\n  Ex it \t\nBpp=8\n", 1, 1, 0, 16, 2, 1, kDef},
        {"lower-case exit is ignored", "exit\nBpp=16\nExit\n", 1, 1, 0, 16, 2, 1, kDef},
        {"after Exit nothing is read", "Exit\nBpp=16\n", 1, 1, 0, 0, 2, 1, kDef},
        {"blanks inside the key", " B p p =24\nExit\n", 1, 1, 0, 24, 2, 1, kDef},
        {"comments and sections", "[Screen]\n; note\n// Bpp=8 is not a setting\nBpp=16\nExit\n", 1, 1, 0, 16, 2, 1,
         kDef},
        {"comment after the value", "Bpp=16 // colour depth\nVSync=1/auto\nExit\n", 1, 1, 0, 16, 1, 1, kDef},
        {"'=' in a trailing comment sets a key", "Bpp=16 VSync=0\nExit\n", 1, 1, 0, 16, 0, 1, kDef},
        {"a number that is no number gives 0", "Bpp=abc\nDirect3D=-5x\nExit\n", 1, -5, 0, 0, 2, 1, kDef},
        {"numbers beyond int32 are held", "Bpp=99999999999\nVSync=-99999999999\nExit\n", 1, 1, 0, 2147483647,
         -2147483647 - 1, 1, kDef},
        {"the later duplicate wins", "Bpp=16\nBpp=32\nExit\n", 1, 1, 0, 32, 2, 1, kDef},
        {"unknown keys change nothing", "Colour=16\nbpp=8\nExit\n", 1, 1, 0, 0, 2, 1, kDef},
        {"empty value gives 0", "ShowFps=\nExit\n", 1, 1, 0, 0, 2, 0, kDef},
        {"FreeStage of one character is refused", "FreeStage=a\nExit\n", 1, 1, 0, 0, 2, 1, kDef},
        {"FreeStage of two characters is taken", "FreeStage=ab\nExit\n", 1, 1, 0, 0, 2, 1, "ab"},
        {"FreeStage of 260 characters is refused", "FreeStage=" + std::string(260, 'p') + "\nExit\n", 1, 1, 0, 0, 2, 1,
         kDef},
        {"NUL in a key part ends with success", std::string("Bpp=16\nVS\0ync=0\n", 17), 1, 1, 0, 16, 2, 1, kDef},
        {"end of file inside a value fails", "Bpp=16\nVSync=0", 0, 1, 0, 16, 2, 1, kDef},
        // A file that is not text fails like a broken one (the Game then shows its box and runs
        // with the defaults); what was read before stays.
        {"a line longer than the key buffer fails", "Bpp=16\n" + longKey + "\nVSync=0\nExit\n", 0, 1, 0, 16, 2,
         1, kDef},
        {"an over-long key fails", longKey + "=1\nBpp=16\nExit\n", 0, 1, 0, 0, 2, 1, kDef},
        {"an over-long value fails", "VSync=0\nBpp=" + longValue + "\nExit\n", 0, 1, 0, 0, 0, 1, kDef},
        {"NUL bytes at the start fail", std::string("\0\0\0\0Bpp=16\nExit\n", 16), 0, 1, 0, 0, 2, 1, kDef},
        {"NUL before any setting fails (UTF-16)", std::string("\xFF\xFE" "B\0p\0p\0=\0" "1\0" "6\0\n\0", 16), 0, 1,
         0, 0, 2, 1, kDef},
        {"empty file fails", "", 0, 1, 0, 0, 2, 1, kDef},
    };
    cTempDir dir;
    for (const INICASE& c : cases) {
        SCOPED_TRACE(c.lpName);
        WriteFileBytes(dir / "System.ini", c.strFile);
        SYSTEMINIDATA data;
        // Fills the record with a pattern that is no default, so a field the defaults forget to
        // set shows up in the checks.
        std::memset(&data, 0x55, sizeof(data));
        // Has to come before reading: the reader changes only the fields whose keys it finds in
        // the file.
        SetSystemIniDefaults(data, Keys());
        EXPECT_EQ(ReadSystemIni((dir / "System.ini").c_str(), data, Keys()), c.nResult);
        EXPECT_EQ(data.Direct3D, c.nDirect3D);
        EXPECT_EQ(data.WindowMode, c.nWindowMode);
        EXPECT_EQ(data.Bpp, c.nBpp);
        EXPECT_EQ(data.VSync, c.nVSync);
        EXPECT_EQ(data.ShowFps, c.nShowFps);
        EXPECT_STREQ(data.FreeStage, c.lpFreeStage);
    }
}

TEST(SystemIni, KeyNamesComeFromTheRecords)
{
    cTempDir dir;
    WriteFileBytes(dir / "System.ini", "Bpp=16\nFarben=24\nExtra=1\nExit\n");
    std::vector<SYSTEMINIKEY> keys = Keys();
    // Renaming the record moves the setting to the new key. "Farben=24" now sets the depth and the
    // line "Bpp=16" counts as an unknown key.
    keys[SYSTEMINI_BPP].strKey = "Farben";
    keys.push_back({"Extra", 0, ""});  // a seventh record is never a field
    SYSTEMINIDATA data = {};
    SetSystemIniDefaults(data, keys);
    ASSERT_EQ(ReadSystemIni((dir / "System.ini").c_str(), data, keys), 1);
    EXPECT_EQ(data.Bpp, 24);
    EXPECT_EQ(data.Direct3D, 1);
}

TEST(SystemIni, TenThousandLinesEndReading)
{
    cTempDir dir;
    std::string file;
    // A line without '=' sets nothing but still counts towards the limit.
    for (int i = 0; i < SYSTEMINI_MAX_LINES; i++) file += "x\n";
    file += "Bpp=16\n";  // line 10001 is never read, and no Exit is needed
    WriteFileBytes(dir / "System.ini", file);
    SYSTEMINIDATA data = {};
    SetSystemIniDefaults(data, Keys());
    // Reaching the line limit is a success, unlike reaching the end of the file without Exit.
    EXPECT_EQ(ReadSystemIni((dir / "System.ini").c_str(), data, Keys()), 1);
    EXPECT_EQ(data.Bpp, 0);
}

TEST(SystemIni, MissingFileAndDefaults)
{
    cTempDir dir;
    SYSTEMINIDATA data = {};
    // The built-in records have an empty FreeStage while the reader is given Keys() with a path.
    // The empty text at the end shows that a failed read does not put in defaults of its own.
    SetSystemIniDefaults(data, BuiltInSystemIniKeys());
    EXPECT_EQ(ReadSystemIni((dir / "System.ini").c_str(), data, Keys()), 0);
    EXPECT_EQ(data.Direct3D, 1);
    EXPECT_EQ(data.WindowMode, 0);
    EXPECT_EQ(data.Bpp, 0);
    EXPECT_EQ(data.VSync, 2);
    EXPECT_EQ(data.ShowFps, 1);
    EXPECT_STREQ(data.FreeStage, "");
}

TEST(SystemIni, ShortKeyListReportsAndUsesRecordZero)
{
    cHookRecorder hooks;
    // Gives the report a window handle to work with. It is made up, and the hooks record the close
    // instead of a real window getting it.
    g_hMainWnd = reinterpret_cast<void*>(0x1234);
    // Only record 0 exists, so the other fields take their defaults from it: the numbers become 7
    // and the text "x".
    std::vector<SYSTEMINIKEY> keys = {{"Direct3D", 7, "x"}};
    SYSTEMINIDATA data = {};
    SetSystemIniDefaults(data, keys);
    EXPECT_EQ(data.WindowMode, 7);
    EXPECT_EQ(data.ShowFps, 7);
    EXPECT_STREQ(data.FreeStage, "x");
    EXPECT_FALSE(hooks.closes.empty());
}
