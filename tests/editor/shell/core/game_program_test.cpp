// The Game's marker read from program images as data, and the search for the Game program of a
// project (automatic by that marker, or the configured path).
#include "editor/shell/game_program.h"

#include "built_program_dirs.h"

#include "model/palette/prj_option.h"
#include "tests/support/test_support.h"

#include <cstring>
#include <filesystem>
#include <sstream>

namespace {

// A small well-formed program image: one section ".rsrc" holding a string table block
// (RT_STRING, block 1, language 0x411) with the strings 0 to 15 given.
struct PEIMAGE {
    std::vector<uint8_t> bytes;
    // File offsets of the parts, for the corruptions.
    size_t nPe = 0x40, nOpt = 0, nDirCount = 0, nResDir = 0, nSection = 0, nRes = 0x200;
    // Set by MakeImage as it lays the image out. They are offsets into bytes, not addresses, so a
    // test can overwrite one field and leave the rest well formed.
    size_t nTypeEntry = 0, nNameEntry = 0, nLangEntry = 0, nData = 0, nBlock = 0, nString1 = 0;
    size_t nResEnd = 0;  // end of the resource in the file

    // Stores the low 16 bits with the low byte first, as the format wants; higher bits of v are
    // dropped.
    void Put16(size_t at, uint32_t v)
    {
        bytes[at] = static_cast<uint8_t>(v);
        bytes[at + 1] = static_cast<uint8_t>(v >> 8);
    }
    void Put32(size_t at, uint32_t v)
    {
        for (int i = 0; i < 4; i++) bytes[at + static_cast<size_t>(i)] = static_cast<uint8_t>(v >> (8 * i));
    }
};

// Headers fill the first 0x200 bytes and the section's data the other 0x200. The string block
// starts at 0x258, so the strings have to stay short: nothing checks that they fit. The two
// formats differ in machine, optional header size and the place of the directory count.
PEIMAGE MakeImage(const std::vector<std::u16string>& strings, bool bPe32Plus = true)
{
    PEIMAGE img;
    img.bytes.assign(0x400, 0);
    img.bytes[0] = 'M';
    img.bytes[1] = 'Z';
    // The field at 0x3C leads from the DOS header to the PE signature.
    img.Put32(0x3C, static_cast<uint32_t>(img.nPe));
    img.Put32(img.nPe, 0x00004550);
    img.Put16(img.nPe + 4, bPe32Plus ? 0x8664 : 0x14C);
    img.Put16(img.nPe + 6, 1);
    const uint32_t nOptSize = bPe32Plus ? 240 : 224;
    img.Put16(img.nPe + 20, nOptSize);
    // The signature takes 4 bytes and the file header 20, and the optional header follows them.
    img.nOpt = img.nPe + 24;
    img.Put16(img.nOpt, bPe32Plus ? 0x20B : 0x10B);
    img.nDirCount = img.nOpt + (bPe32Plus ? 108 : 92);
    img.Put32(img.nDirCount, 16);
    // The resource directory is the third data directory: the count takes 4 bytes and the two
    // entries before it 8 each.
    img.nResDir = img.nDirCount + 4 + 16;
    img.nSection = img.nOpt + nOptSize;
    std::memcpy(&img.bytes[img.nSection], ".rsrc", 5);
    const uint32_t nVa = 0x1000;
    // Virtual size, virtual address, raw size and raw offset of the section. A reader maps an
    // address by them: 0x1058 is 0x1058 - 0x1000 + 0x200 = 0x258 in the file.
    img.Put32(img.nSection + 8, 0x200);
    img.Put32(img.nSection + 12, nVa);
    img.Put32(img.nSection + 16, 0x200);
    img.Put32(img.nSection + 20, static_cast<uint32_t>(img.nRes));
    // Root, type and name directories with one numeric entry each, then the data entry.
    const size_t r = img.nRes;
    // Offset 14 of a directory counts its numeric entries. The header is 16 bytes and an entry 8,
    // so with one entry each the directories follow at 0x18 and 0x30.
    img.Put16(r + 14, 1);
    img.nTypeEntry = r + 16;
    img.Put32(img.nTypeEntry, 6);
    // The high bit says that the entry leads to another directory; the rest is an offset from the
    // start of the resource.
    img.Put32(img.nTypeEntry + 4, 0x80000000u | 0x18);
    img.Put16(r + 0x18 + 14, 1);
    img.nNameEntry = r + 0x18 + 16;
    // Blocks hold 16 strings and count from 1, so string n is in block n / 16 + 1.
    img.Put32(img.nNameEntry, 1);
    img.Put32(img.nNameEntry + 4, 0x80000000u | 0x30);
    img.Put16(r + 0x30 + 14, 1);
    img.nLangEntry = r + 0x30 + 16;
    img.Put32(img.nLangEntry, 0x411);
    // Without the high bit the offset leads to the data entry, which is 16 bytes long and so puts
    // the block at 0x58.
    img.Put32(img.nLangEntry + 4, 0x48);
    img.nData = r + 0x48;
    img.nBlock = r + 0x58;
    size_t at = img.nBlock;
    // A block has 16 strings whatever is used, so the ones not given are written with length 0.
    // Without them the later strings could not be found by counting.
    for (size_t i = 0; i < 16; i++) {
        const std::u16string s = i < strings.size() ? strings[i] : std::u16string();
        if (i == 1) img.nString1 = at;
        // The length is in UTF-16 units and no terminator follows the text.
        img.Put16(at, static_cast<uint32_t>(s.size()));
        at += 2;
        for (char16_t c : s) {
            img.Put16(at, c);
            at += 2;
        }
    }
    const uint32_t nBlockSize = static_cast<uint32_t>(at - img.nBlock);
    // Unlike the directory offsets, the data entry holds a virtual address, which has to be mapped
    // through the section.
    img.Put32(img.nData, nVa + 0x58);
    img.Put32(img.nData + 4, nBlockSize);
    img.nResEnd = at;
    img.Put32(img.nResDir, nVa);
    img.Put32(img.nResDir + 4, static_cast<uint32_t>(at - r));
    return img;
}

// String nId of the first n bytes of the image, read from a buffer of exactly that size.
bool ReadPrefix(const std::vector<uint8_t>& bytes, size_t n, uint32_t nId, std::u16string& text)
{
    // The copy ends exactly at n, so a read even one byte too far leaves the allocation, where a
    // sanitizer sees it. Reading from the full image would hide that.
    std::vector<uint8_t> copy(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n));
    return LoadStringResource(copy.empty() ? nullptr : copy.data(), copy.size(), nId, text);
}

TEST(StringResource, ReadsTheCountedStringOfItsNumber)
{
    for (bool bPlus : {true, false}) {
        SCOPED_TRACE(bPlus ? "PE32+" : "PE32");
        const PEIMAGE img = MakeImage({u"zero", u"GAME", u"", u"three"}, bPlus);
        std::u16string text;
        EXPECT_TRUE(LoadStringResource(img.bytes.data(), img.bytes.size(), 1, text));
        EXPECT_TRUE(text == u"GAME");
        EXPECT_TRUE(LoadStringResource(img.bytes.data(), img.bytes.size(), 3, text));
        EXPECT_TRUE(text == u"three");
        EXPECT_TRUE(LoadStringResource(img.bytes.data(), img.bytes.size(), 0, text));
        EXPECT_TRUE(text == u"zero");
        // An empty string, a string past the four given and one of another block are no match.
        EXPECT_FALSE(LoadStringResource(img.bytes.data(), img.bytes.size(), 2, text));
        EXPECT_FALSE(LoadStringResource(img.bytes.data(), img.bytes.size(), 15, text));
        // String 17 would be number 1 of block 2. A reader that looked only at the remainder would
        // wrongly answer "GAME".
        EXPECT_FALSE(LoadStringResource(img.bytes.data(), img.bytes.size(), 17, text));
        // The last successful call left "zero" in text, so a failed one has to clear it.
        EXPECT_TRUE(text.empty());
    }
}

TEST(StringResource, NarrowTextIsShiftJisWhereItCanBe)
{
    // U+FF71 is the single byte 0xB1 in Shift-JIS, while U+3042 takes two bytes there and is
    // expected as '?'.
    const PEIMAGE img = MakeImage({u"", u"Ga\uFF71\u3042!"});
    std::string text;
    EXPECT_TRUE(LoadStringResource(img.bytes.data(), img.bytes.size(), 1, text));
    EXPECT_EQ(text, std::string("Ga\xB1?!"));
}

// Every corruption of one field makes the image no match; the reads stay inside the buffer (the
// sanitizers check that).
TEST(StringResource, AMalformedImageIsNoMatch)
{
    struct CASE {
        const char* lpWhat;
        // The field to overwrite is at this offset plus nAdd; null counts from the start of the
        // file. nBytes is the width written, and 0 puts an 'X' over the first byte.
        size_t PEIMAGE::*pField;
        size_t nAdd;
        uint32_t nValue;
        int nBytes;
    };
    // Several values are picked for the arithmetic of the bounds checks. A section offset of
    // 0xFFFFFF00 plus its size 0x200 wraps to 0x100 in 32 bits and would look in range. A block
    // size of 8 holds two counts and only two of the four letters of "GAME". A PE header at 0x3FE
    // leaves 2 bytes of the 0x400 for its signature.
    const CASE cases[] = {
        {"no MZ", nullptr, 0, 0, 0},
        {"PE header past the end", nullptr, 0x3C, 0xFFFFFFF0u, 4},
        {"PE header at the last bytes", nullptr, 0x3C, 0x3FE, 4},
        {"no PE signature", &PEIMAGE::nPe, 0, 0x00004551, 4},
        {"unknown optional header", &PEIMAGE::nOpt, 0, 0x30B, 2},
        {"optional header too small for the directories", &PEIMAGE::nPe, 20, 100, 2},
        {"two data directories", &PEIMAGE::nDirCount, 0, 2, 4},
        {"no resource directory", &PEIMAGE::nResDir, 0, 0, 4},
        {"resource outside every section", &PEIMAGE::nResDir, 0, 0x5000, 4},
        {"section table past the end", &PEIMAGE::nPe, 6, 0xFFFF, 2},
        {"section data past the end", &PEIMAGE::nSection, 20, 0x3F0, 4},
        {"section data at a huge offset", &PEIMAGE::nSection, 20, 0xFFFFFF00u, 4},
        {"resource directory cut to 8 bytes", &PEIMAGE::nResDir, 4, 8, 4},
        {"type entry is no directory", &PEIMAGE::nTypeEntry, 4, 0x18, 4},
        {"type directory past the resource", &PEIMAGE::nTypeEntry, 4, 0xFFFFFFF0u, 4},
        {"name directory past the resource", &PEIMAGE::nNameEntry, 4, 0x80001000u, 4},
        {"language entry is a directory", &PEIMAGE::nLangEntry, 4, 0x80000030u, 4},
        {"data entry past the resource", &PEIMAGE::nLangEntry, 4, 0x7FFFFFF0u, 4},
        {"block outside every section", &PEIMAGE::nData, 0, 0x9000, 4},
        {"block cut before string 1 ends", &PEIMAGE::nData, 4, 8, 4},
        {"string longer than the block", &PEIMAGE::nString1, 0, 0xFFFF, 2},
        {"string 0 longer than the block", &PEIMAGE::nBlock, 0, 0x7FFF, 2},
        {"no string table", &PEIMAGE::nTypeEntry, 0, 5, 4},
        {"named type entry", &PEIMAGE::nTypeEntry, 0, 0x80000006u, 4},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.lpWhat);
        // A fresh image for each case, so that corruptions do not add up.
        PEIMAGE img = MakeImage({u"", u"GAME"});
        const size_t at = (c.pField ? img.*c.pField : 0) + c.nAdd;
        if (c.nBytes == 4)
            img.Put32(at, c.nValue);
        else if (c.nBytes == 2)
            img.Put16(at, c.nValue);
        else
            img.bytes[at] = 'X';
        std::u16string text;
        EXPECT_FALSE(ReadPrefix(img.bytes, img.bytes.size(), 1, text));
        EXPECT_TRUE(text.empty());
    }
    // An entry count beyond the resource, whose entries are searched in vain.
    PEIMAGE img = MakeImage({u"", u"GAME"});
    // The real entry gets another type first, since otherwise the search would end at it and never
    // run on to the entries that do not exist.
    img.Put32(img.nTypeEntry, 7);
    img.Put16(img.nRes + 14, 0xFFFF);
    std::u16string text;
    EXPECT_FALSE(ReadPrefix(img.bytes, img.bytes.size(), 1, text));
}

// Cut at every length: no match before the resource's end, never a read past the cut.
TEST(StringResource, ATruncatedImageIsNoMatch)
{
    const PEIMAGE img = MakeImage({u"", u"GAME"});
    for (size_t n = 0; n <= img.bytes.size(); n++) {
        std::u16string text;
        const bool bFound = ReadPrefix(img.bytes, n, 1, text);
        // Here the resource ends at 0x258 + 2 + 2 + 8 + 14 * 2 = 0x280. From that length on the
        // string must be found, although the section still claims data up to 0x400: only the
        // resource itself has to be present.
        if (n < img.nResEnd) {
            EXPECT_FALSE(bFound) << n;
        } else {
            EXPECT_TRUE(bFound) << n;
        }
    }
}

// Our own Windows builds, when this machine has them: the Game is marked "GAME", the Editor
// "EDITOR".
TEST(StringResource, OurBuiltProgramsCarryTheirMarkers)
{
    int nFound = 0;
    std::stringstream dirs(TS_BUILT_PROGRAM_DIRS);
    std::string dir;
    while (std::getline(dirs, dir, ';')) {
        for (const auto& [name, marker] : {std::pair<const char*, const char*>{"Game.exe", "GAME"},
                                           std::pair<const char*, const char*>{"Editor.exe", "EDITOR"}}) {
            const std::filesystem::path path = std::filesystem::path(dir) / name;
            // A folder may hold one of the programs or neither; what is there is checked.
            if (!std::filesystem::exists(path)) continue;
            SCOPED_TRACE(path.string());
            nFound++;
            const std::string bytes = ReadFileBytes(path.string());
            std::string text;
            EXPECT_TRUE(LoadStringResource(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), 1, text));
            EXPECT_EQ(text, marker);
        }
    }
    // Reported as skipped, so that a run that checked nothing does not pass for a success.
    if (nFound == 0) GTEST_SKIP() << "no Windows build beside this one";
}

// The search in a project folder whose listing is given.
class GameProgramTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_previous = std::filesystem::current_path();
        // The listed names are bare file names, so the search opens them relative to the working
        // directory.
        std::filesystem::current_path(m_project.Path());
        g_EdPrjOption = cEdPrjOption();
        s_pListing = &m_listing;
        // The lambda captures nothing and reaches the running test's listing through the statics.
        // It also notes the folder and extension asked for, so that a test can tell whether a
        // search took place.
        g_Platform.pfnFindFiles = [](const char* lpFolder, const char* lpExt, std::vector<std::string>& names) {
            s_folders.push_back(std::string(lpFolder) + "|" + lpExt);
            names.insert(names.end(), s_pListing->begin(), s_pListing->end());
            return !s_pListing->empty();
        };
        s_folders.clear();
    }
    void TearDown() override
    {
        // TearDown runs before the members are destroyed, so the working directory has left the
        // project folder by the time m_project goes.
        std::filesystem::current_path(m_previous);
        g_EdPrjOption = cEdPrjOption();
    }
    // Writes a program whose string 1 is the marker and adds it to the listing; the order of the
    // calls is the order of the search.
    void WriteProgram(const std::string& name, const std::u16string& marker)
    {
        const PEIMAGE img = MakeImage({u"", marker});
        WriteFileBytes(name, std::string(img.bytes.begin(), img.bytes.end()));
        m_listing.push_back(name);
    }

    static std::vector<std::string>* s_pListing;
    static std::vector<std::string> s_folders;
    cTempDir m_project;
    std::filesystem::path m_previous;
    cHookRecorder m_hooks;
    std::vector<std::string> m_listing;
};
std::vector<std::string>* GameProgramTest::s_pListing = nullptr;
std::vector<std::string> GameProgramTest::s_folders;

TEST_F(GameProgramTest, AutomaticSearchTakesTheFirstListedGame)
{
    g_EdPrjOption.m_bAutoFindGame = 1;
    g_EdPrjOption.m_strGamePath = "Editor.exe";  // not consulted
    // The programs before the match each fail differently: two bytes of header, no file at all,
    // another marker, and the marker in the wrong case. None may stop the search, and Third.exe
    // shows that the first match wins.
    WriteFileBytes("broken.exe", "MZ");
    m_listing.push_back("broken.exe");
    m_listing.push_back("missing.exe");
    WriteProgram("Editor.exe", u"EDITOR");
    WriteProgram("game.exe", u"game");
    WriteProgram("Second.exe", u"GAME");
    WriteProgram("Third.exe", u"GAME");
    EXPECT_EQ(FindGameProgram(), "Second.exe");
    // Checked before ListExeFiles is called below, so it covers the search alone: one listing, of
    // the project folder itself.
    EXPECT_EQ(s_folders, std::vector<std::string>{".|exe"});
    std::vector<std::string> names;
    EXPECT_EQ(ListExeFiles(names), 1);
    EXPECT_EQ(names, m_listing);
}

TEST_F(GameProgramTest, AutomaticSearchWithoutAGameFindsNothing)
{
    g_EdPrjOption.m_bAutoFindGame = 1;
    std::vector<std::string> names;
    EXPECT_EQ(ListExeFiles(names), 0);
    EXPECT_EQ(FindGameProgram(), "");
    WriteProgram("Editor.exe", u"EDITOR");
    // The whole marker has to match, not just its beginning.
    WriteProgram("Gamer.exe", u"GAMER");
    EXPECT_EQ(FindGameProgram(), "");
    EXPECT_TRUE(m_hooks.boxes.empty());
}

TEST_F(GameProgramTest, TheConfiguredPathMustExist)
{
    // It would be the answer if the empty path below fell back to a search.
    WriteProgram("Game.exe", u"GAME");  // not searched for
    g_EdPrjOption.m_bAutoFindGame = 0;
    struct CASE {
        const char* lpPath;
        const char* lpFound;
    } const cases[] = {
        {"", ""},
        {"bin\\Play.exe", ""},
        {"Play.exe", "Play.exe"},  // its resources are not looked at
    };
    // Any existing file is accepted for a configured path, even one that is no program image.
    WriteFileBytes("Play.exe", "not a program");
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.lpPath);
        g_EdPrjOption.m_strGamePath = c.lpPath;
        EXPECT_EQ(FindGameProgram(), c.lpFound);
    }
    // With the automatic search off the folder is not even listed.
    EXPECT_TRUE(s_folders.empty());
}

// Our own built programs laid out in a project folder, listed by the file system: the Game is
// found, the Editor is not.
TEST_F(GameProgramTest, FindsOurBuiltGameBesideTheEditor)
{
    std::stringstream dirs(TS_BUILT_PROGRAM_DIRS);
    std::string dir;
    while (std::getline(dirs, dir, ';')) {
        if (std::filesystem::exists(std::filesystem::path(dir) / "Game.exe") &&
            std::filesystem::exists(std::filesystem::path(dir) / "Editor.exe"))
            break;
        // Clears a folder that lacks either program, so that after the loop an empty dir means
        // none was found.
        dir.clear();
    }
    if (dir.empty()) GTEST_SKIP() << "no Windows build beside this one";
    std::filesystem::copy_file(std::filesystem::path(dir) / "Editor.exe", "Editor.exe");
    std::filesystem::copy_file(std::filesystem::path(dir) / "Game.exe", "Game.exe");
    // Replaces the scripted listing of SetUp, so the names come from the real folder and m_listing
    // plays no part.
    g_Platform = DefaultPlatformHooks();
    g_EdPrjOption.m_bAutoFindGame = 1;
    EXPECT_EQ(FindGameProgram(), "Game.exe");
    EXPECT_TRUE(IsGameProgram("Game.exe"));
    EXPECT_FALSE(IsGameProgram("Editor.exe"));
}

}  // namespace
