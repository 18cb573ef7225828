/*
 * Checks the path, string, number and file helpers at their edges. The text tests pass literals,
 * over-long texts and embedded terminators, and compare both the return code and what is left in
 * the destination. The file tests work on real files in a temporary folder and verify that a
 * refused or failed operation leaves its source and target alone. The last test installs a global
 * gate in front of the file calls; it has to be taken out again around set-up and checks, or these
 * would be recorded or refused as well.
 */
#include "base/fs.h"
#include "base/helpers.h"
#include "base/paths.h"
#include "base/strings.h"
#include "tests/support/test_support.h"

#include <cstring>
#include <filesystem>
#include <functional>
#include <vector>

namespace {

// Takes the path by value because the separators are rewritten outside Windows, where a backslash
// is an ordinary character of a name.
void MakeReadOnly(std::string path, bool bReadOnly)
{
#ifndef _WIN32
    for (char& c : path)
        if (c == '\\') c = '/';
#endif
    const auto write =
        std::filesystem::perms::owner_write | std::filesystem::perms::group_write | std::filesystem::perms::others_write;
    // Removing clears the write bit for owner, group and others, as one left over could keep the
    // file writable; restoring gives it back to the owner alone.
    std::filesystem::permissions(path, bReadOnly ? write : std::filesystem::perms::owner_write,
                                 bReadOnly ? std::filesystem::perm_options::remove : std::filesystem::perm_options::add);
}

TEST(Paths, ExtensionSurgery)
{
    char buf[PATH_BUF];
    EXPECT_EQ(ChangeExtension(buf, "bmp.old\\image", "bmp"), 1);  // the last '.' of the whole text counts
    EXPECT_STREQ(buf, "bmp.bmp");
    // A null extension drops the dot together with the extension.
    EXPECT_EQ(ChangeExtension(buf, "a\\b.stg4_420", nullptr), 1);
    EXPECT_STREQ(buf, "a\\b");
    // Without a dot the result is 0, but the text is still copied to the buffer.
    EXPECT_EQ(ChangeExtension(buf, "noext", "x"), 0);
    EXPECT_STREQ(buf, "noext");

    std::strcpy(buf, "Stage1.stg4_420");
    EXPECT_EQ(RemoveExtension(buf), 1);
    EXPECT_STREQ(buf, "Stage1");
    // The first call already took the only dot, so the second returns 0 and changes nothing.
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
    // The comparison is case-sensitive, and the dot is required: "Xbmp" merely ends in the same
    // letters.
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
    // The number is not a plain sum: -4 with 12 gives 12 - 4 + 1 = 9, while 0 with 3 gives 3. It
    // is padded to two digits and put before the extension.
    EXPECT_EQ(MakeNumberedName(buf, "Rep.rpl4_420", -4, 12), 1);
    EXPECT_STREQ(buf, "Rep_09.rpl4_420");
    // Without a dot there is no place for the number, and the call returns 0.
    EXPECT_EQ(MakeNumberedName(buf, "Rep", 1, 1), 0);
}

TEST(Paths, OverLongTextsAreCutAtTheBuffer)
{
    std::string longPath(200, 'a');
    longPath += ".bmp";
    // The 16 extra bytes are a guard zone: they are filled with 0x7F and must still hold it after
    // the call.
    char buf[PATH_BUF + 16];
    std::memset(buf, 0x7F, sizeof(buf));
    // A cut result still returns 1, so the return code does not tell a caller that text was lost.
    EXPECT_EQ(ChangeExtension(buf, longPath.c_str(), std::string(500, 'e').c_str()), 1);
    // The length leaves room for the terminator within PATH_BUF.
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
    // The limit applies to each formatting call and not to the whole string, so appending a second
    // cut text doubles the length.
    EXPECT_EQ(out.size(), size_t(2 * (STRFORMAT_BUF - 1)));

    std::string relative = "data\\a.dat";
    // A path that is already relative counts as success and stays as it is.
    EXPECT_EQ(MakeRelativePathStr(relative), 1);
    EXPECT_EQ(relative, "data\\a.dat");
}

TEST(Paths, NewestVersionAndListing)
{
    cTempDir dir;
    WriteFileBytes(dir / "Default.stg4_420", "a");
    WriteFileBytes(dir / "Default.stg4_421", "b");
    WriteFileBytes(dir / "Other.stg4_999", "c");
    // The marker text shows later whether a failed search wrote to the buffer.
    char found[PATH_BUF] = "unchanged";
    // Both 420 and 421 match the stars; the higher version is returned with its folder.
    EXPECT_EQ(FindNewestVersion(found, (dir / "Default.stg4_***").c_str(), "stg4"), 1);
    EXPECT_EQ(std::string(found), dir / "Default.stg4_421");

    std::strcpy(found, "unchanged");
    EXPECT_EQ(FindNewestVersion(found, (dir / "Missing.stg4_***").c_str(), "stg4"), 0);
    EXPECT_STREQ(found, "unchanged");

    std::string str;
    // The extension of the given path is replaced for the search, so "Other.x" finds
    // Other.stg4_999 without any stars in it.
    EXPECT_EQ(FindNewestVersionStr(str, dir / "Other.x", "stg4"), 1);
    EXPECT_EQ(str, dir / "Other.stg4_999");

    std::list<std::string> files;
    EXPECT_EQ(ListFiles(files, dir.Path().c_str(), "stg4_420"), 1);
    EXPECT_EQ(files, std::list<std::string>{dir / "Default.stg4_420"});
    // A listing without matches returns 0 and does not clear the list, so the entry found before
    // remains.
    EXPECT_EQ(ListFiles(files, dir.Path().c_str(), "none"), 0);
    EXPECT_EQ(files.size(), 1u);
}

TEST(Strings, AssignAndPointer)
{
    std::string s = "x";
    // Null empties the string but is returned as null; StrPtr on the emptied string gives ""
    // instead.
    EXPECT_EQ(StrAssign(s, nullptr), nullptr);
    EXPECT_EQ(s, "");
    EXPECT_STREQ(StrPtr(s), "");
    EXPECT_STREQ(StrAssign(s, "abc"), "abc");
    StrFormat(s, "%d-%s", 5, "z");
    EXPECT_EQ(s, "5-z");
}

TEST(Helpers, NumberTexts)
{
    // The width counts digits without the sign: -45 at width 4 becomes "-0045". Padding goes
    // between sign and digits, as in "-  7", and a longer number such as 1234 at width 3 is not
    // cut.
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
    // The lowest value of a signed type has no positive counterpart in that type, so negating it
    // there would fail; the sign is not counted as a digit.
    EXPECT_EQ(GetDigitNum(int16_t(-32768)), 5);
    // Written as a subtraction because 2147483648 does not fit into an int literal.
    EXPECT_EQ(GetDigitNum(int32_t(-2147483647 - 1)), 10);
}

TEST(Helpers, SmallOnes)
{
    int i = 1;
    // Stepping below the lower bound lands on the upper one, and the reverse: 1 - 1 gives 9, 9 + 1
    // gives 1.
    EXPECT_EQ(AddWrap(i, -1, 1, 9), 9);
    i = 9;
    EXPECT_EQ(AddWrap(i, 1, 1, 9), 1);
    i = 4;
    EXPECT_EQ(AddWrap(i, 2, 1, 9), 6);

    std::string s = "ab";
    StrAppendF(s, "%d", 5);
    EXPECT_EQ(s, "ab5");
    // The explicit length keeps the bytes behind the terminator; SyncString then cuts the string
    // at the terminator and returns the new length, 2.
    s = std::string("ab\0cd", 5);
    EXPECT_EQ(SyncString(s), 2);
    EXPECT_EQ(s, "ab");

    // Edges are inclusive: the width is 3 - 3 + 1 = 1 and the height 10 - 4 + 1 = 7.
    IRECT rc{3, 4, 3, 10};
    EXPECT_EQ(Width(rc), 1);
    EXPECT_EQ(Height(rc), 7);
    ZeroRect(rc);
    EXPECT_EQ(rc.left | rc.top | rc.right | rc.bottom, 0);

    // Counts its own destructions through p, so that a double delete would show.
    struct B {
        virtual ~B() { ++*p; }
        int* p;
    };
    int deleted = 0;
    B* b = new B;
    b->p = &deleted;
    SafeDelete(b);
    // The first call deleted the object and set b to null, so this one must do nothing and the
    // count stays at 1.
    SafeDelete(b);
    EXPECT_EQ(b, nullptr);
    EXPECT_EQ(deleted, 1);
}

TEST(Files, CopyNewNeverReplacesATarget)
{
    cTempDir dir;
    // The zero byte in the middle would end a copy made as text; the explicit length 3 keeps it in
    // the data.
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

// A read-only file is never replaced, on Windows (which refuses it) and everywhere else alike; it
// may still be renamed away.
TEST(Files, AReadOnlyTargetIsNeverReplaced)
{
    cTempDir dir;
    const std::string target = dir / "target.bin", from = dir / "from.bin";
    WriteFileBytes(target, "kept");
    WriteFileBytes(from, "new");
    EXPECT_FALSE(FsIsReadOnly(target.c_str()));
    MakeReadOnly(target, true);
    EXPECT_TRUE(FsIsReadOnly(target.c_str()));
    EXPECT_FALSE(FsIsReadOnly(dir.Path().c_str())) << "a folder is not a read-only file";
    EXPECT_FALSE(FsIsReadOnly((dir / "missing.bin").c_str()));
    EXPECT_FALSE(FileReplace(from.c_str(), target.c_str()));
    EXPECT_EQ(ReadFileBytes(target), "kept");
    EXPECT_EQ(ReadFileBytes(from), "new");
    // Read-only protects the file as a target only; as the source of a rename it is accepted.
    EXPECT_TRUE(FileReplace(target.c_str(), (dir / "moved.bin").c_str()));
    EXPECT_EQ(ReadFileBytes(dir / "moved.bin"), "kept");
    // Windows refuses to delete a read-only file, so write access is restored before the folder
    // goes out of scope.
    MakeReadOnly(dir / "moved.bin", false);
}

// The gate sees each file call with its kind, and a call it refuses fails without touching the
// disk.
std::vector<FILECALL> s_gateSeen;
bool s_bGateRefuses = false;

// Records the call before answering, so that refused calls appear in the list too.
bool RecordingGate(FILECALL nCall, const char*)
{
    s_gateSeen.push_back(nCall);
    return !s_bGateRefuses;
}

TEST(Files, TheGateSeesEachCallAndARefusedCallTouchesNothing)
{
    cTempDir dir;
    const std::string file = dir / "file.bin", target = dir / "target.bin", folder = dir / "folder";
    // Shared with the "open" case, whose lambda stores its stream here by reference; the loop
    // closes it afterwards.
    FILE* fp = nullptr;
    struct CASE {
        const char* lpWhat;
        FILECALL nCall;
        std::function<bool()> call;
        std::function<bool()> untouched;  // what a refused call leaves
    };
    const CASE cases[] = {
        {"open", FILECALL_OPEN, [&] { return (fp = FileOpen(target.c_str(), "wb")) != nullptr; },
         [&] { return !FileExists(target); }},
        {"remove", FILECALL_REMOVE, [&] { return FileRemove(file.c_str()); }, [&] { return FileExists(file); }},
        {"replace", FILECALL_REPLACE, [&] { return FileReplace(file.c_str(), target.c_str()); },
         [&] { return FileExists(file) && !FileExists(target); }},
        {"copy", FILECALL_COPY, [&] { return FileCopyNew(file.c_str(), target.c_str()); },
         [&] { return !FileExists(target); }},
        {"folder", FILECALL_FOLDER, [&] { return FolderCreate(folder.c_str()); },
         [&] { return !FsPathExists(folder.c_str()); }},
    };
    for (bool bRefuse : {true, false}) {
        for (const CASE& c : cases) {
            SCOPED_TRACE(testing::Message() << c.lpWhat << (bRefuse ? " refused" : " let through"));
            // The starting state is rebuilt before each call while no gate is installed, so these
            // file operations are neither recorded nor refused.
            std::filesystem::remove_all(std::filesystem::path(dir.Path()) / "folder");
            FileRemove(target.c_str());
            WriteFileBytes(file, "file");
            s_gateSeen.clear();
            s_bGateRefuses = bRefuse;
            g_pfnFileCallGate = RecordingGate;
            EXPECT_EQ(c.call(), !bRefuse);
            // Taken out before the checks, whose own file access must not pass through it.
            g_pfnFileCallGate = nullptr;
            // One call must report exactly one kind, so a helper that uses other file operations
            // inside may not announce those as well.
            EXPECT_EQ(s_gateSeen, std::vector<FILECALL>{c.nCall});
            if (bRefuse) {
                EXPECT_TRUE(c.untouched());
            }
            if (fp) FileClose(fp);
            // Null again, so that the next case does not close the same stream twice.
            fp = nullptr;
        }
    }

    // The calls on an open file: a refused write writes nothing, a refused close still closes.
    fp = FileOpen(target.c_str(), "wb");
    ASSERT_NE(fp, nullptr);
    s_gateSeen.clear();
    g_pfnFileCallGate = RecordingGate;
    s_bGateRefuses = true;
    EXPECT_FALSE(FileWrite(fp, "xyz", 3));
    EXPECT_FALSE(FileFlushToDisk(fp));
    s_bGateRefuses = false;
    EXPECT_TRUE(FileWrite(fp, "abc", 3));
    EXPECT_TRUE(FileFlushToDisk(fp));
    s_bGateRefuses = true;
    // The stream is gone although the result is false, so fp must not be used or closed after
    // this.
    EXPECT_FALSE(FileClose(fp));
    g_pfnFileCallGate = nullptr;
    s_bGateRefuses = false;
    EXPECT_EQ(s_gateSeen, (std::vector<FILECALL>{FILECALL_WRITE, FILECALL_FLUSH, FILECALL_WRITE, FILECALL_FLUSH,
                                                 FILECALL_CLOSE}));
    // Only the accepted write arrived; "xyz" left no trace.
    EXPECT_EQ(ReadFileBytes(target), "abc");
    EXPECT_TRUE(FileRemove(target.c_str())) << "closed, so that it can be removed everywhere";
}

}  // namespace
