// Damaged and hostile files, files of newer versions, and saves that fail.
#include "base/fs.h"
#include "tests/model/record/record_fixture.h"

#include <algorithm>
#include <filesystem>

#ifndef _WIN32
#include <csignal>
#include <sys/resource.h>
#endif

namespace {

using DamagedFileTest = RecordTest;

// The generic stream of a sample entry without members or strings, and its four empty parts.
const std::string kNoMembers = cBytes().I32(0).I32(0);
// In stream order the four zeros are the record list's count, the optional object's flag, the int
// list's count and the byte list's count. The cases below replace one of them to damage a given
// part.
const std::string kEmptyParts = cBytes().I32(0).I32(0).I32(0).I32(0);

// Expects a load of the bytes to fail and leave a filled record and a fresh one as they were.
void ExpectRefused(const std::string& bytes)
{
    cSampleEntry filled;
    filled.Fill(3);
    // The copy is taken before the load, so the comparison also catches a load that fails only
    // after it has changed some of the fields.
    const cSampleEntry before(filled);
    cMemorySource source(bytes, "damaged.dat");
    EXPECT_EQ(filled.LoadFrom(source), 0);
    EXPECT_TRUE(filled == before);

    cSampleEntry fresh;
    // A new source over the same bytes, because the first load may have stopped anywhere in its
    // own.
    cMemorySource again(bytes, "damaged.dat");
    EXPECT_EQ(fresh.LoadFrom(again), 0);
    EXPECT_TRUE(fresh == cSampleEntry());
}

TEST_F(DamagedFileTest, DamagedStreamsAreRefusedAndLeaveTheRecordAsItWas)
{
    // Four bytes, A4 01 00 00, which is 420 in little-endian order.
    const std::string head = Head420();
    // The hand-made streams below differ from this valid one only by their fault.
    cSampleEntry valid;
    // If the layout assumed here were wrong, every case below would fail to load for that reason
    // and prove nothing, so the test stops at once when the valid stream is refused.
    ASSERT_EQ(LoadBytes(valid, head + kNoMembers + kEmptyParts), 1);

    // Where a count is too high, enough bytes follow it that the count itself must be refused, not
    // a short read: 6 members come with 64 zero bytes. A string's length includes its zero byte,
    // so even an empty string has length 1 and a length of 0 is damage. "abc" with length 3 fills
    // its length with text and leaves no room for the zero byte.
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"empty file", ""},
        {"shorter than its head", cBytes().I16(420)},
        {"only the head", head},
        {"ends inside the member count", head + cBytes().I16(2).str()},
        {"negative member count", head + cBytes().I32(-1).I32(0).str() + kEmptyParts},
        {"member count above the registered one", head + cBytes().I32(6).Raw(std::string(64, '\0')).str()},
        {"huge member count", head + cBytes().I32(0x7FFFFFFF).Raw(std::string(64, '\0')).str()},
        {"member data cut", head + cBytes().I32(5).I8(1).I16(2).str()},
        {"negative string count", head + cBytes().I32(0).I32(-3).str() + kEmptyParts},
        {"string count above the registered one",
         head + cBytes().I32(0).I32(3).Str("a").Str("b").Str("c").str() + kEmptyParts},
        {"string length 0", head + cBytes().I32(0).I32(1).I32(0).str() + kEmptyParts},
        {"negative string length", head + cBytes().I32(0).I32(1).I32(-5).str() + kEmptyParts},
        {"string longer than the file", head + cBytes().I32(0).I32(1).I32(0x7FFFFFFF).Raw("abc").str()},
        {"string without its zero byte",
         head + cBytes().I32(0).I32(2).I32(3).Raw("abc").I32(1).str() + kEmptyParts},
        {"negative list count", head + kNoMembers + cBytes().I32(-1).I32(0).I32(0).I32(0).str()},
        {"list count beyond the data", head + kNoMembers + cBytes().I32(0x10000000).str() + kEmptyParts},
        {"list ends inside a record",
         head + kNoMembers + cBytes().I32(2).I32(0).I32(0).I32(1).I16(5).I8(0).I8(0).str()},
        {"optional flag cut", head + kNoMembers + cBytes().I32(0).I16(1).str()},
        {"optional object cut", head + kNoMembers + cBytes().I32(0).I32(1).I32(2).I32(4).str()},
        {"huge int list", head + kNoMembers + cBytes().I32(0).I32(0).I32(0x40000000).I32(0).str()},
        {"int list values cut", head + kNoMembers + cBytes().I32(0).I32(0).I32(3).I32(1).str()},
        {"negative byte list count", head + kNoMembers + cBytes().I32(0).I32(0).I32(0).I32(-2).str()},
        {"byte list cut", head + kNoMembers + cBytes().I32(0).I32(0).I32(0).I32(5).Raw("ab").str()},
    };
    for (const auto& c : cases) {
        // ExpectRefused reports the same lines for each case, so the name is what tells which
        // stream failed.
        SCOPED_TRACE(c.name);
        ExpectRefused(c.bytes);
    }
    // Each refusal is one line of the report log; no checked access ever failed.
    const std::string log = ReportText();
    // The log line starts with the name ExpectRefused gave its source, then says that the data is
    // damaged and, in brackets, that the member count is invalid.
    EXPECT_NE(log.find("damaged.dat : 壊れたデータです（メンバー数が不正です）"), std::string::npos);
    // The reason for the "abc" case: the string has no terminator.
    EXPECT_NE(log.find("文字列に終端がありません"), std::string::npos);
    EXPECT_EQ(log.find("err V["), std::string::npos);
    // Damaged data is reported in the log only; no message box is shown.
    EXPECT_TRUE(hooks.boxes.empty());
}

TEST_F(DamagedFileTest, EveryCutOfAValidFileIsRefused)
{
    cSampleEntry full;
    full.Fill(7);  // three frames, a movement, int and byte lists
    const std::string bytes = FileOf(full);
    // n runs from 0, the empty file, to one byte short of the whole, so cuts inside a number, a
    // string and between two parts all occur.
    for (size_t n = 0; n < bytes.size(); n++) {
        SCOPED_TRACE(n);
        ExpectRefused(bytes.substr(0, n));
    }
    cSampleEntry back;
    // The uncut bytes do load, so the refusals above come from the cuts alone.
    EXPECT_EQ(LoadBytes(back, bytes), 1);

    cVector<cSampleEntry> list(3);
    for (int i = 0; i < 3; i++) list[i].Fill(i + 4);
    const std::string listBytes = ListFileOf(list);
    // The target differs from the file in count (2 against 3) and in contents (20 and 21 against 4
    // to 6), so records taken over from a partly read list would show.
    cVector<cSampleEntry> target(2);
    target[0].Fill(20);
    target[1].Fill(21);
    const cVector<cSampleEntry> before(target);
    for (size_t n = 0; n < listBytes.size(); n++) {
        SCOPED_TRACE(n);
        EXPECT_EQ(LoadListBytes(target, listBytes.substr(0, n)), 0);
        // Stops the test on a wrong count, because the next line indexes both records.
        ASSERT_EQ(target.Count(), 2);
        EXPECT_TRUE(target[0] == before[0] && target[1] == before[1]);
    }
}

TEST_F(DamagedFileTest, DamagedFilesOnDiskLeaveRecordsAndListsAsTheyWere)
{
    cSampleEntry rec;
    rec.Fill(5);
    std::string path = dir / "Entry.dat";
    ASSERT_EQ(rec.Save(path.c_str()), 1);
    std::string bytes = ReadFileBytes(path);
    // Three bytes short, the file ends before the record does; the log must then give the file's
    // path and say that the file ends part-way.
    WriteFileBytes(path, bytes.substr(0, bytes.size() - 3));
    cSampleEntry target;
    target.Fill(9);
    const cSampleEntry before(target);
    EXPECT_EQ(target.Load(path.c_str()), 0);
    EXPECT_TRUE(target == before);
    EXPECT_NE(ReportText().find(path + " : 壊れたデータです（ファイルが途中で終わっています）"), std::string::npos);

    std::string listPath = dir / "List.dat";
    // A valid head followed by a count of -4. The list must keep its one record, which the name
    // set by Fill(2) confirms.
    WriteFileBytes(listPath, cBytes().I32(420).I32(-4).str());
    cVector<cSampleEntry> list(1);
    list[0].Fill(2);
    EXPECT_EQ(LoadListFile(list, listPath.c_str()), 0);
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list[0].m_strName, "name 2");
    // Now the count is 2,147,483,647 with only eight bytes behind it, so it has to be refused
    // without making room for that many records.
    WriteFileBytes(listPath, cBytes().I32(420).I32(0x7FFFFFFF).I32(0).I32(0).str());
    EXPECT_EQ(LoadListFile(list, listPath.c_str()), 0);
    EXPECT_EQ(list.Count(), 1);
}

// A chain of nodes, each holding the next as an optional object.
std::string NodeChain(int nChildren)
{
    cBytes bytes;
    bytes.I32(420);
    // Each node takes 16 bytes: a member count of 1, the member i, a string count of 0 and the
    // flag for a child. The child's bytes follow its parent's flag directly, with no head of their
    // own, and the last node has flag 0. NodeChain(200) is 201 nodes, 4 + 201 * 16 = 3220 bytes.
    for (int i = 0; i <= nChildren; i++) bytes.I32(1).I32(i).I32(0).I32(i < nChildren ? 1 : 0);
    return bytes;
}

TEST_F(DamagedFileTest, DeepNestingIsRefusedBeforeItExhaustsTheStack)
{
    cSampleNode deep;
    // A depth of 200 must stay readable; a nesting limit below that breaks this test.
    ASSERT_EQ(LoadBytes(deep, NodeChain(200)), 1);
    int nDepth = 0;
    // Counts the links, not the nodes, so 201 nodes give 200.
    for (const cSampleNode* node = &deep; node->m_spChild; node = node->m_spChild.get()) nDepth++;
    EXPECT_EQ(nDepth, 200);
    EXPECT_EQ(FileOf(deep), NodeChain(200));

    cSampleNode hostile;
    // The stream is complete and well formed, so its depth is the only reason to refuse it.
    EXPECT_EQ(LoadBytes(hostile, NodeChain(100000)), 0);
    EXPECT_FALSE(hostile.m_spChild);
    // The log says that the nesting is too deep.
    EXPECT_NE(ReportText().find("入れ子が深すぎます"), std::string::npos);
}

TEST_F(DamagedFileTest, FilesOfANewerVersionAreRefusedWithAMessage)
{
    cSampleEntry writer;
    writer.Fill(2);
    // Drops the four-byte head, so the files below differ from a readable one only in their
    // version.
    const std::string body = FileOf(writer).substr(4);
    // The next version, the largest 32-bit value and a negative one; all three are refused with
    // the same message.
    for (int32_t nVersion : {421, 0x7FFFFFFF, -1}) {
        SCOPED_TRACE(nVersion);
        // Cleared for each version, since the counts of 1 and 2 below start from zero.
        hooks.boxes.clear();
        std::string path = dir / "Newer.dat";
        WriteFileBytes(path, cBytes().I32(nVersion).str() + body);
        cSampleEntry rec;
        rec.Fill(6);
        const cSampleEntry before(rec);
        EXPECT_EQ(rec.Load(path.c_str()), 0);
        EXPECT_TRUE(rec == before);
        ASSERT_EQ(hooks.boxes.size(), 1u);
        EXPECT_EQ(hooks.boxes[0].caption, "エラー");
        EXPECT_NE(hooks.boxes[0].text.find(path), std::string::npos);
        // The box gives the version in full-width brackets, for example （421）, as well as the
        // path.
        EXPECT_NE(hooks.boxes[0].text.find("（" + std::to_string(nVersion) + "）"), std::string::npos);
        EXPECT_NE(ReportText().find(path + " : データバージョン " + std::to_string(nVersion) + " のファイルは読み込めません"),
                  std::string::npos);
        cVector<cSampleEntry> list;
        // The list reader checks the same head and shows a box of its own, the second one.
        EXPECT_EQ(LoadListFile(list, path.c_str()), 0);
        EXPECT_EQ(hooks.boxes.size(), 2u);
        // A caller that tells the user itself gets the reason, and no box comes from the reader.
        cFileSource source(path.c_str());
        // Has to come before the load, which is where the box would be shown. The count below
        // therefore stays at 2.
        source.LeaveMessagesToCaller();
        EXPECT_EQ(rec.LoadFrom(source), 0);
        EXPECT_TRUE(rec == before);
        EXPECT_EQ(hooks.boxes.size(), 2u);
        EXPECT_STREQ(source.FailReason(), "新しいバージョンのプログラムで保存されたファイルです");
    }
    // Older versions down to 0 are read.
    cSampleEntry old;
    EXPECT_EQ(LoadBytes(old, cBytes().I32(0).str() + kNoMembers + kEmptyParts), 1);
    // After a load the global holds the version from the file's head; the fixture's TearDown sets
    // it back to the current one.
    EXPECT_EQ(g_nLoadVersion, 0);
}

// ---- saves that fail ----

std::vector<std::string> FolderEntries(const std::string& folder)
{
    std::vector<std::string> names;
    for (auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    // A directory iterator gives no fixed order, so the names are sorted before they are compared
    // with a list.
    std::sort(names.begin(), names.end());
    return names;
}

TEST_F(DamagedFileTest, ASaveReplacesThePreviousFileOnlyWhenItIsComplete)
{
    std::string path = dir / "Entry.dat";
    cSampleEntry first, second;
    first.Fill(1);
    second.Fill(2);
    ASSERT_EQ(first.Save(path.c_str()), 1);
    ASSERT_EQ(second.Save(path.c_str()), 1);
    EXPECT_EQ(ReadFileBytes(path), FileOf(second));
    // The fixture keeps its report log in the same folder, so that name belongs here. A temporary
    // file left by a save would appear as an extra name.
    EXPECT_EQ(FolderEntries(dir.Path()), (std::vector<std::string>{"Entry.dat", "Report_Test.txt"}));

    // A target that cannot be replaced (a folder of that name): 0, nothing left behind.
    std::string blocked = dir / "Blocked.dat";
    ASSERT_TRUE(FolderCreate(blocked.c_str()));
    EXPECT_EQ(first.Save(blocked.c_str()), 0);
    cVector<cSampleEntry> list(2);
    EXPECT_EQ(SaveListFile(list, blocked.c_str()), 0);
    EXPECT_EQ(FolderEntries(dir.Path()), (std::vector<std::string>{"Blocked.dat", "Entry.dat", "Report_Test.txt"}));
    EXPECT_NE(ReportText().find(blocked + " : 保存できませんでした"), std::string::npos);
}

// A read-only file is refused before anything is written, on every platform alike (Windows would
// refuse to replace it at the end; Wine and the others would replace it): 0, the file and the
// folder as they were, and the reason in the report log.
TEST_F(DamagedFileTest, AReadOnlyFileIsNeverReplaced)
{
    std::string path = dir / "Entry.dat";
    cSampleEntry first, second;
    first.Fill(1);
    second.Fill(2);
    ASSERT_EQ(first.Save(path.c_str()), 1);
    const std::string before = ReadFileBytes(path);
    // std::filesystem takes a backslash as part of a name on platforms other than Windows, so the
    // path is converted before its permissions are changed.
    std::string native = path;
#ifndef _WIN32
    std::replace(native.begin(), native.end(), '\\', '/');
#endif
    const auto write =
        std::filesystem::perms::owner_write | std::filesystem::perms::group_write | std::filesystem::perms::others_write;
    // Takes away the three write bits only; the read bits stay, so the contents can still be
    // compared below.
    std::filesystem::permissions(native, write, std::filesystem::perm_options::remove);
    cVector<cSampleEntry> list(2);
    EXPECT_EQ(second.Save(path.c_str()), 0);
    EXPECT_EQ(SaveListFile(list, path.c_str()), 0);
    EXPECT_EQ(ReadFileBytes(path), before);
    EXPECT_TRUE(FsIsReadOnly(path.c_str()));
    EXPECT_EQ(FolderEntries(dir.Path()), (std::vector<std::string>{"Entry.dat", "Report_Test.txt"}));
    EXPECT_NE(ReportText().find(path + " : 保存できませんでした（読み取り専用のファイルです）"), std::string::npos);
    EXPECT_TRUE(hooks.boxes.empty()) << "the caller's message names the file";
    // Writable again, it is replaced.
    std::filesystem::permissions(native, std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
    EXPECT_EQ(second.Save(path.c_str()), 1);
    EXPECT_EQ(ReadFileBytes(path), FileOf(second));
}

TEST_F(DamagedFileTest, EveryWriteIsChecked)
{
    cSampleEntry rec;
    rec.Fill(7);
    const std::string bytes = FileOf(rec);
    // Each limit is at least one byte too small, so the write that fails moves through the whole
    // record. A write whose result was ignored would let SaveTo return 1 for some limit.
    for (size_t nLimit = 0; nLimit < bytes.size(); nLimit++) {
        cMemorySink sink;
        sink.SetLimit(nLimit);
        EXPECT_EQ(rec.SaveTo(sink), 0) << nLimit;
        EXPECT_LE(sink.Written(), nLimit);
    }
    cMemorySink exact;
    // A limit equal to the size is enough, which shows that the failures above come from the
    // missing bytes.
    exact.SetLimit(bytes.size());
    EXPECT_EQ(rec.SaveTo(exact), 1);
}

#ifndef _WIN32
// The disk refuses the bytes part-way (a file-size limit stands in for a full disk).
TEST_F(DamagedFileTest, AWriteThatFailsOnTheDiskKeepsThePreviousFile)
{
    // Even an empty entry takes 24 bytes, two counts and four parts, so 2000 entries make at least
    // 48,000 bytes, well over the 16,384 allowed below.
    cVector<cSampleEntry> list(2000);
    for (int i = 0; i < list.Count(); i++) list[i].Fill(i);
    std::string path = dir / "Big.dat";
    cVector<cSampleEntry> small(1);
    ASSERT_EQ(SaveListFile(small, path.c_str()), 1);
    const std::string previous = ReadFileBytes(path);

    // By default SIGXFSZ ends the process. When it is ignored, the write fails with an error that
    // the save can report.
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved;
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit limited = saved;
    // Only the soft limit is lowered; the hard one stays, so the process may raise the soft limit
    // again afterwards.
    limited.rlim_cur = 16 * 1024;
    setrlimit(RLIMIT_FSIZE, &limited);
    int nResult = SaveListFile(list, path.c_str());
    // The limit holds for the whole process, so it is lifted before anything else is checked, and
    // before the old signal handler returns.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_EQ(nResult, 0);
    EXPECT_EQ(ReadFileBytes(path), previous);
    EXPECT_EQ(FolderEntries(dir.Path()), (std::vector<std::string>{"Big.dat", "Report_Test.txt"}));
}
#endif

}  // namespace
