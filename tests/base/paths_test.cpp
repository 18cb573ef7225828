#include "base/helpers.h"
#include "base/paths.h"
#include "base/strings.h"
#include "tests/support/test_support.h"

#include <cstring>

namespace {

TEST(Paths, ExtensionSurgery)
{
    char buf[PATH_BUF];
    EXPECT_EQ(ChangeExtension(buf, "bmp.old\\image", "bmp"), 1);  // the last '.' of the whole text counts
    EXPECT_STREQ(buf, "bmp.bmp");
    EXPECT_EQ(ChangeExtension(buf, "a\\b.stg4_420", nullptr), 1);
    EXPECT_STREQ(buf, "a\\b");
    EXPECT_EQ(ChangeExtension(buf, "noext", "x"), 0);
    EXPECT_STREQ(buf, "noext");

    std::strcpy(buf, "Stage1.stg4_420");
    EXPECT_EQ(RemoveExtension(buf), 1);
    EXPECT_STREQ(buf, "Stage1");
    EXPECT_EQ(RemoveExtension(buf), 0);
    std::string s = "x.y.z";
    EXPECT_EQ(RemoveExtensionStr(s), 1);
    EXPECT_EQ(s, "x.y");
    s = "plain";
    EXPECT_EQ(RemoveExtensionStr(s), 0);
    EXPECT_EQ(s, "plain");

    EXPECT_EQ(GetExtension(buf, "a.b.c"), 1);
    EXPECT_STREQ(buf, "c");
    EXPECT_EQ(GetExtension(buf, "abc"), 0);
    EXPECT_FALSE(HasExtension("X.BMP", "bmp"));
    EXPECT_TRUE(HasExtension("X.bmp", "bmp"));
    EXPECT_FALSE(HasExtension("Xbmp", "bmp"));

    std::strcpy(buf, "data\\stg4\\Default.stg4_420");
    StripDirectory(buf);
    EXPECT_STREQ(buf, "Default.stg4_420");
    s = "nofolder";
    StripDirectoryStr(s);
    EXPECT_EQ(s, "nofolder");

    EXPECT_EQ(MakeNumberedName(buf, "Rep.rpl4_420", 0, 3), 1);
    EXPECT_STREQ(buf, "Rep_03.rpl4_420");
    EXPECT_EQ(MakeNumberedName(buf, "Rep.rpl4_420", -4, 12), 1);
    EXPECT_STREQ(buf, "Rep_09.rpl4_420");
    EXPECT_EQ(MakeNumberedName(buf, "Rep", 1, 1), 0);
}

TEST(Paths, OverLongTextsAreCutAtTheBuffer)
{
    std::string longPath(200, 'a');
    longPath += ".bmp";
    char buf[PATH_BUF + 16];
    std::memset(buf, 0x7F, sizeof(buf));
    EXPECT_EQ(ChangeExtension(buf, longPath.c_str(), std::string(500, 'e').c_str()), 1);
    EXPECT_EQ(std::strlen(buf), size_t(PATH_MAX_CHARS));
    for (size_t i = PATH_BUF; i < sizeof(buf); i++) EXPECT_EQ(buf[i], 0x7F) << i;  // nothing past the buffer

    std::memset(buf, 0x7F, sizeof(buf));
    EXPECT_EQ(MakeNumberedName(buf, (std::string(250, 'n') + "." + std::string(100, 'x')).c_str(), 1, 2), 1);
    EXPECT_EQ(std::strlen(buf), size_t(PATH_MAX_CHARS));
    EXPECT_EQ(buf[PATH_BUF], 0x7F);

    std::string big(20000, 'z');
    std::string out;
    StrFormat(out, "%s", big.c_str());
    EXPECT_EQ(out.size(), size_t(STRFORMAT_BUF - 1));
    StrAppendF(out, "%s", big.c_str());
    EXPECT_EQ(out.size(), size_t(2 * (STRFORMAT_BUF - 1)));

    std::string relative = "data\\a.dat";
    EXPECT_EQ(MakeRelativePathStr(relative), 1);
    EXPECT_EQ(relative, "data\\a.dat");
}

TEST(Paths, NewestVersionAndListing)
{
    cTempDir dir;
    WriteFileBytes(dir / "Default.stg4_420", "a");
    WriteFileBytes(dir / "Default.stg4_421", "b");
    WriteFileBytes(dir / "Other.stg4_999", "c");
    char found[PATH_BUF] = "unchanged";
    EXPECT_EQ(FindNewestVersion(found, (dir / "Default.stg4_***").c_str(), "stg4"), 1);
    EXPECT_EQ(std::string(found), dir / "Default.stg4_421");

    std::strcpy(found, "unchanged");
    EXPECT_EQ(FindNewestVersion(found, (dir / "Missing.stg4_***").c_str(), "stg4"), 0);
    EXPECT_STREQ(found, "unchanged");

    std::string str;
    EXPECT_EQ(FindNewestVersionStr(str, dir / "Other.x", "stg4"), 1);
    EXPECT_EQ(str, dir / "Other.stg4_999");

    std::list<std::string> files;
    EXPECT_EQ(ListFiles(files, dir.Path().c_str(), "stg4_420"), 1);
    EXPECT_EQ(files, std::list<std::string>{dir / "Default.stg4_420"});
    EXPECT_EQ(ListFiles(files, dir.Path().c_str(), "none"), 0);
    EXPECT_EQ(files.size(), 1u);
}

TEST(Strings, AssignAndPointer)
{
    std::string s = "x";
    EXPECT_EQ(StrAssign(s, nullptr), nullptr);
    EXPECT_EQ(s, "");
    EXPECT_STREQ(StrPtr(s), "");
    EXPECT_STREQ(StrAssign(s, "abc"), "abc");
    StrFormat(s, "%d-%s", 5, "z");
    EXPECT_EQ(s, "5-z");
}

TEST(Helpers, NumberTexts)
{
    struct CASE {
        int32_t value;
        int width;
        bool zero, plus;
        const char* text;
    } cases[] = {
        {7, 3, true, false, "007"},    {1234, 3, true, false, "1234"}, {0, 3, false, false, "  0"},
        {0, 3, false, true, "+  0"},   {-45, 0, false, false, "-45"},  {-45, 4, true, false, "-0045"},
        {-7, 3, false, false, "-  7"}, {-7, 3, true, false, "-007"},   {12, 0, false, true, "+12"},
        {2147483647, 0, false, false, "2147483647"},
    };
    for (const CASE& c : cases) {
        std::string s;
        EXPECT_EQ(NumToStr(s, c.value, c.width, c.zero, c.plus), c.text) << c.value << " w" << c.width;
    }
    std::string s;
    EXPECT_EQ(NumToStr(s, int16_t(-32767), 6, false, false), "- 32767");
    EXPECT_EQ(NumToStrZero(s, 1, 3), "001");
    EXPECT_EQ(SetNumber(s, -3), "-3");

    EXPECT_EQ(GetDigitNum(0), 1);
    EXPECT_EQ(GetDigitNum(4294967295u), 10);
    EXPECT_EQ(GetDigitNum(int16_t(-32768)), 5);
    EXPECT_EQ(GetDigitNum(int32_t(-2147483647 - 1)), 10);
}

TEST(Helpers, SmallOnes)
{
    int i = 1;
    EXPECT_EQ(AddWrap(i, -1, 1, 9), 9);
    i = 9;
    EXPECT_EQ(AddWrap(i, 1, 1, 9), 1);
    i = 4;
    EXPECT_EQ(AddWrap(i, 2, 1, 9), 6);

    std::string s = "ab";
    StrAppendF(s, "%d", 5);
    EXPECT_EQ(s, "ab5");
    s = std::string("ab\0cd", 5);
    EXPECT_EQ(SyncString(s), 2);
    EXPECT_EQ(s, "ab");

    IRECT rc{3, 4, 3, 10};
    EXPECT_EQ(Width(rc), 1);
    EXPECT_EQ(Height(rc), 7);
    ZeroRect(rc);
    EXPECT_EQ(rc.left | rc.top | rc.right | rc.bottom, 0);

    struct B {
        virtual ~B() { ++*p; }
        int* p;
    };
    int deleted = 0;
    B* b = new B;
    b->p = &deleted;
    SafeDelete(b);
    SafeDelete(b);
    EXPECT_EQ(b, nullptr);
    EXPECT_EQ(deleted, 1);
}

TEST(Files, CopyNewNeverReplacesATarget)
{
    cTempDir dir;
    WriteFileBytes(dir / "from.bin", std::string("a\0b", 3));
    EXPECT_TRUE(FileCopyNew((dir / "from.bin").c_str(), (dir / "to.bin").c_str()));
    EXPECT_EQ(ReadFileBytes(dir / "to.bin"), std::string("a\0b", 3));

    WriteFileBytes(dir / "kept.bin", "old");
    EXPECT_FALSE(FileCopyNew((dir / "from.bin").c_str(), (dir / "kept.bin").c_str()));
    EXPECT_EQ(ReadFileBytes(dir / "kept.bin"), "old");

    // A missing source makes no target.
    EXPECT_FALSE(FileCopyNew((dir / "missing.bin").c_str(), (dir / "none.bin").c_str()));
    EXPECT_FALSE(FileExists(dir / "none.bin"));
}

}  // namespace
