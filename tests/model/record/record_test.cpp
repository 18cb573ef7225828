// The record stream: its bytes, round trips, versions, carriage returns and the generic
// operations (clear, copy, compare, assignment).
#include "tests/model/record/record_fixture.h"

#include <cmath>
#include <filesystem>
#include <limits>

namespace {

// Two numbers and two strings: the smallest record with every part of the generic stream.
class cPairRecord : public cSaveRecord {
    SAVE_RECORD(cPairRecord)
    cPairRecord() { RegisterMembers(DATA_VERSION_CURRENT); }
    void RegisterMembers(int32_t) override
    {
        // RegisterMembers runs again for other versions, so the list is emptied first; otherwise
        // the fields would be listed twice. The order of the calls is the order in the file.
        ClearMemberList();
        AddMember(&m_nShort);
        AddMember(&m_nLong);
        AddString(&m_strA);
        AddString(&m_strB);
    }
    int16_t m_nShort = 0;
    int32_t m_nLong = 0;
    std::string m_strA, m_strB;
};

// A record whose reading hook compares two other records first: an operation that runs inside the
// registration of another one.
class cHookRecord : public cSaveRecord {
    SAVE_RECORD(cHookRecord)
    cHookRecord() { RegisterMembers(DATA_VERSION_CURRENT); }
    void RegisterMembers(int32_t) override
    {
        ClearMemberList();
        AddMember(&m_nValue);
        AddString(&m_strText);
    }
    void RegisterMembersConst(int32_t) const override
    {
        // Runs a whole comparison while the caller is still working on this record. Without others
        // it does nothing, so a plain cHookRecord behaves like any other record.
        if (m_lpOthers) m_nOthersEqual = cSaveRecord::IsEqual(m_lpOthers[0], m_lpOthers[1]);
    }
    int32_t m_nValue = 0;
    std::string m_strText;
    // Not owned. When set, it must point to at least two records that outlive the operation,
    // because the hook reads elements 0 and 1.
    const cPairRecord* m_lpOthers = nullptr;
    // The last result of the nested comparison; -1 means that the hook has not compared anything
    // yet. It is mutable because the hook is const, and it is not registered, so it never reaches
    // the file.
    mutable int m_nOthersEqual = -1;
};

using RecordStreamTest = RecordTest;

TEST_F(RecordStreamTest, WorkedExampleGivesExactlyItsBytes)
{
    cPairRecord rec;
    rec.m_nShort = 5;
    rec.m_nLong = 7;
    rec.m_strA = "ab";
    rec.m_strB = "";
    // The layout is the version, the member count and the members, then the string count and the
    // strings. A string's length counts its closing zero, so "ab" is stored as 3 and three bytes.
    // An empty string is stored as length 1 with no byte after it. The total is 4 + 4 + 6 + 4 + 7
    // + 4 = 29 bytes.
    const std::string expected = cBytes()
                                     .I32(420)
                                     .I32(2).I16(5).I32(7)
                                     .I32(2).I32(3).Raw("ab").I8(0).I32(1);
    EXPECT_EQ(FileOf(rec), expected);
    // The file written by path holds the same bytes, and nothing else is left in the folder.
    std::string path = dir / "pair.dat";
    ASSERT_EQ(rec.Save(path.c_str()), 1);
    EXPECT_EQ(ReadFileBytes(path), expected);
    int nFiles = 0;
    // Each entry adds 0 or 1. Report_Test.txt is not counted, so a total of 1 means pair.dat
    // alone, with no temporary file left by the save.
    for (auto& entry : std::filesystem::directory_iterator(dir.Path())) nFiles += entry.path().filename() != "Report_Test.txt";
    EXPECT_EQ(nFiles, 1);

    cPairRecord back;
    ASSERT_EQ(back.Load(path.c_str()), 1);
    EXPECT_EQ(back.m_nShort, 5);
    EXPECT_EQ(back.m_nLong, 7);
    EXPECT_EQ(back.m_strA, "ab");
    EXPECT_EQ(back.m_strB, "");
}

TEST_F(RecordStreamTest, StringsRoundTripWithTheirLengthField)
{
    // The length field counts bytes, not characters: these three characters are six bytes, so the
    // field holds 7.
    const std::string shiftJis = "\x83\x65\x83\x58\x83\x67";  // three double-byte characters
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"empty", ""},
        {"one byte", "x"},
        {"Shift-JIS", shiftJis},
        {"5119 bytes", std::string(5119, 'q')},
        {"longer than the editors allow", std::string(9000, 'r')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        cPairRecord rec;
        rec.m_strA = c.text;
        std::string bytes = FileOf(rec);
        // After the head and the two members: string count, then L = text + 1.
        cMemorySource source(bytes);
        // The first two reads pass over the version and the member count; n is reused and only the
        // later values are checked.
        int32_t n;
        source.ReadI32(n);
        source.ReadI32(n);
        // The int16_t and the int32_t members, stored without padding: 2 + 4 bytes.
        char skip[6];
        source.Read(skip, 6);
        source.ReadI32(n);
        EXPECT_EQ(n, 2);
        source.ReadI32(n);
        EXPECT_EQ(n, static_cast<int32_t>(c.text.size() + 1));
        // The last 4 is the length field of the empty m_strB. For "x" the sum is 4 + 4 + 6 + 4 + 4
        // + 2 + 4 = 28; for an empty text it is 26, because no zero byte is written.
        EXPECT_EQ(bytes.size(), 4 + 4 + 6 + 4 + 4 + (c.text.empty() ? 0 : c.text.size() + 1) + 4);

        cPairRecord back;
        // With old text in place, the empty case shows that a stored empty string replaces what
        // the record held.
        back.m_strA = "old";
        ASSERT_EQ(LoadBytes(back, bytes), 1);
        EXPECT_EQ(back.m_strA, c.text);
    }
}

TEST_F(RecordStreamTest, TextEndsAtItsFirstZeroByteInTheFileAndInMemory)
{
    cPairRecord rec;
    // The explicit length keeps the zero byte and the "b" in the std::string; a plain literal
    // would already stop at "a".
    rec.m_strA = std::string("a\0b", 3);
    std::string bytes = FileOf(rec);
    // Saving changes the record too: the text is cut at its first zero in memory, so that the
    // record matches its file.
    EXPECT_EQ(rec.m_strA, "a");
    // Offset 18 is the length field of the first string: 4 + 4 for the head, 6 for the members and
    // 4 for the string count.
    EXPECT_EQ(bytes.substr(18), cBytes().I32(2).Raw("a").I8(0).I32(1).str());
    cPairRecord back;
    ASSERT_EQ(LoadBytes(back, bytes), 1);
    EXPECT_EQ(back.m_strA, "a");
}

TEST_F(RecordStreamTest, ReadingTakesTheTextBeforeTheFirstZeroOfTheStoredBytes)
{
    cPairRecord rec;
    // The length says 4 and four bytes follow, but the text stops at the zero inside them. All
    // four are still consumed. The string count is 1, so m_strB is not in the file.
    std::string bytes = cBytes().I32(420).I32(2).I16(1).I32(2).I32(1).I32(4).Raw("ab").I8(0).I8('c');
    ASSERT_EQ(LoadBytes(rec, bytes), 1);
    EXPECT_EQ(rec.m_strA, "ab");
}

TEST_F(RecordStreamTest, EveryKindOfMemberRoundTripsAndAReloadedFileResavesIdentically)
{
    cSampleEntry rec;
    rec.Fill(7);
    // Values at the edges of their types, which a wrong width, sign or a detour through text would
    // change.
    rec.m_dScale = -1.0e-300;
    rec.m_anParam[4] = std::numeric_limits<int32_t>::min();
    rec.m_nKind = -128;
    rec.m_nFlags = 0xFFFF;
    std::string bytes = FileOf(rec);

    cSampleEntry back;
    ASSERT_EQ(LoadBytes(back, bytes), 1);
    EXPECT_TRUE(back == rec);
    EXPECT_EQ(back.m_dScale, -1.0e-300);
    EXPECT_EQ(back.m_anParam[4], std::numeric_limits<int32_t>::min());
    EXPECT_EQ(back.m_nKind, -128);
    EXPECT_EQ(FileOf(back), bytes);

    // The same through files on disk.
    std::string path = dir / "entry.dat";
    ASSERT_EQ(rec.Save(path.c_str()), 1);
    cSampleEntry fromDisk;
    ASSERT_EQ(fromDisk.Load(path.c_str()), 1);
    std::string again = dir / "again.dat";
    ASSERT_EQ(fromDisk.Save(again.c_str()), 1);
    EXPECT_EQ(ReadFileBytes(again), ReadFileBytes(path));
    EXPECT_EQ(ReadFileBytes(path), bytes);
}

TEST_F(RecordStreamTest, ALargeFileIsReadThroughSeveralBufferFills)
{
    cVector<cSampleEntry> list(3000);
    for (int i = 0; i < list.Count(); i++) list[i].Fill(i);
    std::string path = dir / "big.dat";
    ASSERT_EQ(SaveListFile(list, path.c_str()), 1);
    // Guards the test itself: the file must be longer than 196,608 bytes, or the load might not
    // need several fills.
    ASSERT_GT(ReadFileBytes(path).size(), 3u * 64 * 1024);
    cVector<cSampleEntry> back;
    ASSERT_EQ(LoadListFile(back, path.c_str()), 1);
    ASSERT_EQ(back.Count(), list.Count());
    for (int i = 0; i < list.Count(); i++) ASSERT_TRUE(back[i] == list[i]) << i;
}

// ---- versions ----

// The sample entry as a program of data version 299 wrote it (without the member of version 300).
std::string OldEntryFile(cSampleEntry& rec)
{
    // The global version decides which members SaveTo writes, so it is lowered only around this
    // save and put back before returning. EXPECT is used because ASSERT cannot return from a
    // function with a result, and because the version must be restored even when the save fails.
    g_nDataVersion = 299;
    cMemorySink sink;
    EXPECT_EQ(rec.SaveTo(sink), 1);
    g_nDataVersion = DATA_VERSION_CURRENT;
    return sink.Bytes();
}

TEST_F(RecordStreamTest, AnOlderFileLoadsWithTheLaterMemberAtItsDefaultAndSavesAt420)
{
    cSampleEntry writer;
    writer.Fill(5);
    std::string old = OldEntryFile(writer);
    // The array m_anParam counts as one member, whatever its length: kind, flags, array and scale
    // make four.
    EXPECT_EQ(old.substr(0, 8), cBytes().I32(299).I32(4).str());  // four members at 299

    cSampleEntry fresh;
    ASSERT_EQ(LoadBytes(fresh, old), 1);
    // After a load, g_nLoadVersion holds the version found in the file, not the program's own.
    EXPECT_EQ(g_nLoadVersion, 299);
    EXPECT_EQ(fresh.m_nAdded, cSampleEntry::ADDED_DEFAULT);
    EXPECT_EQ(fresh.m_strName, writer.m_strName);
    EXPECT_EQ(fresh.m_dScale, writer.m_dScale);

    // Saved again: version 420, five members, the later member written with its default.
    std::string upgraded = FileOf(fresh);
    EXPECT_EQ(upgraded.substr(0, 8), cBytes().I32(420).I32(5).str());
    // The four extra bytes are the int32_t m_nAdded; the member count changes its value but not
    // its size.
    EXPECT_EQ(upgraded.size(), old.size() + 4);
    cSampleEntry reread;
    ASSERT_EQ(LoadBytes(reread, upgraded), 1);
    EXPECT_EQ(reread.m_nAdded, cSampleEntry::ADDED_DEFAULT);
    // The writer held 6 in m_nAdded, which the old file could not carry. Evening out that one
    // field lets the comparison prove that everything else survived.
    fresh.m_nAdded = writer.m_nAdded;
    EXPECT_TRUE(fresh == writer);

    // A record that already held a value keeps it: the file does not carry the member.
    cSampleEntry held;
    held.m_nAdded = 5;
    ASSERT_EQ(LoadBytes(held, old), 1);
    EXPECT_EQ(held.m_nAdded, 5);
}

TEST_F(RecordStreamTest, FewerMembersThanRegisteredLeaveTheRestAsTheyWere)
{
    cPairRecord rec;
    rec.m_nLong = 99;
    rec.m_strB = "keep";
    // One member and one string where the record registers two of each. Values are matched by
    // position, so the file's share goes to m_nShort and m_strA.
    ASSERT_EQ(LoadBytes(rec, cBytes().I32(420).I32(1).I16(3).I32(1).Str("z")), 1);
    EXPECT_EQ(rec.m_nShort, 3);
    EXPECT_EQ(rec.m_nLong, 99);
    EXPECT_EQ(rec.m_strA, "z");
    EXPECT_EQ(rec.m_strB, "keep");
}

TEST_F(RecordStreamTest, VersionThresholdsCompareAsUnsignedNumbers)
{
    EXPECT_TRUE(VersionAtLeast(300, 300));
    EXPECT_FALSE(VersionAtLeast(299, 300));
    // As an unsigned number -1 is 0xFFFFFFFF, above every threshold, so a negative version counts
    // as the newest.
    EXPECT_TRUE(VersionAtLeast(-1, 300));
}

// ---- carriage returns ----

TEST_F(RecordStreamTest, CarriageReturnsGoInTheGameAndStayInTheEditor)
{
    cSampleEntry rec;
    rec.m_strName = "x\r\ny";
    rec.m_strText = "\r\r";
    rec.m_Frames.resize(1);
    rec.m_Frames[0].m_strNote = "a\r\nb";
    // Saved once and loaded under both settings: the file keeps its carriage returns, and the
    // setting at load time decides whether they are dropped.
    std::string bytes = FileOf(rec);
    const struct {
        int32_t bDeleteCR;
        const char *name, *text, *note;
    } cases[] = {
        {0, "x\r\ny", "\r\r", "a\r\nb"},  // the Editor
        {1, "x\ny", "", "a\nb"},          // the Game, nested records too
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bDeleteCR);
        SetDataVersion(DATA_VERSION_CURRENT, c.bDeleteCR);
        cSampleEntry back;
        ASSERT_EQ(LoadBytes(back, bytes), 1);
        EXPECT_EQ(back.m_strName, c.name);
        EXPECT_EQ(back.m_strText, c.text);
        ASSERT_EQ(back.m_Frames.Count(), 1);
        EXPECT_EQ(back.m_Frames[0].m_strNote, c.note);
    }
}

TEST_F(RecordStreamTest, DeleteCRCleansOnlyTheRecordsOwnStrings)
{
    cSampleEntry rec;
    rec.m_strName = "\ra\r\nb\r";
    rec.m_Frames.resize(1);
    rec.m_Frames[0].m_strNote = "c\r\n";
    // A direct call does not go down into m_Frames, unlike a load with the setting on, which
    // cleans nested records as well.
    rec.DeleteCR();
    EXPECT_EQ(rec.m_strName, "a\nb");
    EXPECT_EQ(rec.m_Frames[0].m_strNote, "c\r\n");
}

// ---- generic operations ----

TEST_F(RecordStreamTest, ClearCopyAndCompareWalkEveryElementOfTheRegisteredMembers)
{
    cSampleEntry a, b;
    a.Fill(4);
    b.Fill(4);
    EXPECT_EQ(cSaveRecord::IsEqual(a, b), 1);
    b.m_anParam[2]++;  // only the third element of an array differs
    EXPECT_EQ(cSaveRecord::IsEqual(a, b), 0);
    b.m_anParam[2]--;
    b.m_strText += "!";
    EXPECT_EQ(cSaveRecord::IsEqual(a, b), 0);
    b.m_strText = a.m_strText;
    // Floating-point values compare as numbers.
    a.m_dScale = 0.0;
    b.m_dScale = -0.0;
    // A comparison of bytes would tell 0.0 from -0.0, since their sign bits differ.
    EXPECT_EQ(cSaveRecord::IsEqual(a, b), 1);
    a.m_dScale = b.m_dScale = std::nan("");
    // NaN is unequal even to itself, so two records with identical bits compare as different here.
    EXPECT_EQ(cSaveRecord::IsEqual(a, b), 0);
    // Lists are not part of the record comparison.
    b.m_dScale = a.m_dScale = 1.5;
    b.m_vParams.push_back(1);
    // IsEqual sees registered members and strings only; the record's own operator== would notice
    // the extra parameter.
    EXPECT_EQ(cSaveRecord::IsEqual(a, b), 1);

    cSampleEntry c;
    c.m_vParams = {9};
    c.CopyData(a);
    EXPECT_EQ(cSaveRecord::IsEqual(a, c), 1);
    EXPECT_EQ(c.m_anParam[4], a.m_anParam[4]);
    EXPECT_EQ(c.m_vParams, cVector<int32_t>({9}));  // lists are not copied

    c.ClearData();
    for (int i = 0; i < 5; i++) EXPECT_EQ(c.m_anParam[i], 0);
    EXPECT_EQ(c.m_nKind, 0);
    // ClearData sets zero, not the default of 77; only SetDefault brings that back.
    EXPECT_EQ(c.m_nAdded, 0);
    EXPECT_EQ(c.m_dScale, 0.0);
    EXPECT_EQ(c.m_strName, "");
    EXPECT_EQ(c.m_vParams, cVector<int32_t>({9}));
}

TEST_F(RecordStreamTest, AnOperationInsideAnotherKeepsTheRegistrationsApart)
{
    cPairRecord others[2];
    others[0].m_nLong = others[1].m_nLong = 7;
    others[1].m_strB = "other";
    cHookRecord a, b;
    a.m_nValue = b.m_nValue = 5;
    a.m_strText = b.m_strText = "same";
    a.m_lpOthers = b.m_lpOthers = others;
    EXPECT_EQ(cSaveRecord::IsEqual(a, b), 1);
    // The two pairs differ in m_strB, so the nested result is 0 while the outer one is 1. Were the
    // registrations shared, one comparison would disturb the other. Both a and b are read, so both
    // hooks have run.
    EXPECT_EQ(a.m_nOthersEqual, 0);
    EXPECT_EQ(b.m_nOthersEqual, 0);
    b.m_strText = "different";
    EXPECT_EQ(cSaveRecord::IsEqual(a, b), 0);

    // With the pairs equal again, the hook must now store 1, which tells this run from the earlier
    // ones.
    others[1].m_strB.clear();
    cHookRecord c;
    c.CopyData(b);  // b is read: its hook runs inside the copy
    EXPECT_EQ(b.m_nOthersEqual, 1);
    EXPECT_EQ(c.m_nValue, 5);
    EXPECT_EQ(c.m_strText, "different");
    EXPECT_EQ(FileOf(c), FileOf(b));
    // The nested records keep their own fields.
    EXPECT_EQ(others[0].m_nLong, 7);
    EXPECT_EQ(others[1].m_strB, "");
}

TEST_F(RecordStreamTest, CopiesAndAssignmentsDescribeTheirOwnFields)
{
    cSampleEntry original;
    original.Fill(3);
    // AddMember takes the addresses of fields. A copy that kept the original's list would write
    // and clear the original, so the bytes taken here are compared again after each change to a
    // copy.
    const std::string originalBytes = FileOf(original);

    cSampleEntry copy(original);
    cSampleEntry assigned;
    assigned = original;
    EXPECT_TRUE(copy == original);
    EXPECT_TRUE(assigned == original);
    copy.m_anParam[0] = -5;
    copy.m_strName = "copy";
    assigned.m_nKind = 9;
    assigned.m_Frames.clear();
    // Each writes and clears its own fields; the original is untouched.
    EXPECT_NE(FileOf(copy), originalBytes);
    EXPECT_NE(FileOf(assigned), originalBytes);
    copy.ClearData();
    EXPECT_EQ(FileOf(original), originalBytes);
    // Fill(3) gives element 0 the value 3 * 1000 + 0 - 2 = 2998.
    EXPECT_EQ(original.m_anParam[0], 3000 - 2);

    // Records by value in a vector that grows and is assigned.
    cVector<cSampleEntry> list(1);
    list[0].Fill(1);
    for (int i = 2; i < 40; i++) {
        // Growth moves the records to new memory, where field addresses noted earlier would no
        // longer be valid. One record plus i from 2 to 39 makes 39.
        list.emplace_back();
        list.back().Fill(i);
    }
    // Longer than the source, so the assignment must overwrite 39 records and drop 11.
    cVector<cSampleEntry> other(50);
    other = list;
    ASSERT_EQ(other.Count(), 39);
    other[5].m_strName = "changed";
    // Element 5 was filled with 6; the change to the assigned vector must not show here.
    EXPECT_EQ(list[5].m_strName, "name 6");
    cVector<cSampleEntry> copied(list);
    for (int i = 0; i < list.Count(); i++) {
        EXPECT_TRUE(copied[i] == list[i]);
        EXPECT_EQ(FileOf(copied[i]), FileOf(list[i]));
    }

    // A moved record takes the fields and describes them; what it was moved into writes and
    // clears its own fields only.
    cSampleEntry source(original);
    cSampleEntry moved(std::move(source));
    EXPECT_EQ(FileOf(moved), originalBytes);
    cSampleEntry target;
    target = std::move(moved);
    EXPECT_EQ(FileOf(target), originalBytes);
    target.ClearData();
    EXPECT_EQ(target.m_anParam[0], 0);
    EXPECT_EQ(FileOf(original), originalBytes);
}

// ---- whole files by path ----

TEST_F(RecordStreamTest, AnEmptyPathOpensAFileNamedErr)
{
    cPairRecord rec;
    rec.m_nLong = 31;
    ASSERT_EQ(rec.Save((dir / "err").c_str()), 1);
    auto previous = std::filesystem::current_path();
    // The name "err" is relative, so the test must run from the folder where the file was saved.
    std::filesystem::current_path(dir.Path());
    cPairRecord back;
    int nWithErr = back.Load("");
    std::filesystem::remove("err");
    int nWithout = back.Load(nullptr);
    // The working directory belongs to the whole process, so it is restored before the results are
    // checked.
    std::filesystem::current_path(previous);
    EXPECT_EQ(nWithErr, 1);
    EXPECT_EQ(back.m_nLong, 31);
    EXPECT_EQ(nWithout, 0);
}

TEST_F(RecordStreamTest, MissingFilesAndFoldersFailWithoutChangingTheRecord)
{
    cPairRecord rec;
    rec.m_nLong = 8;
    EXPECT_EQ(rec.Load((dir / "none.dat").c_str()), 0);
    EXPECT_EQ(rec.m_nLong, 8);
    // Saving does not create the missing folder; it returns 0.
    EXPECT_EQ(rec.Save((dir / "no folder\\x.dat").c_str()), 0);
    // An empty path fails here, although loading with one opens "err".
    EXPECT_EQ(rec.Save(""), 0);
}

TEST_F(RecordStreamTest, LoadNewestVersionReadsTheHighestNumberedFile)
{
    cPairRecord rec;
    // Each file stores a different number, so the value read back tells which file was chosen.
    rec.m_nLong = 100;
    ASSERT_EQ(rec.Save((dir / "stage.stg4_100").c_str()), 1);
    rec.m_nLong = 420;
    ASSERT_EQ(rec.Save((dir / "stage.stg4_420").c_str()), 1);
    rec.m_nLong = 7;
    // The highest number of all but another extension, so it must not be picked; a 7 in the result
    // would show that it was.
    ASSERT_EQ(rec.Save((dir / "stage.other_999").c_str()), 1);

    cPairRecord back;
    ASSERT_EQ(back.LoadNewestVersion((dir / "stage.stg4").c_str(), "stg4"), 1);
    EXPECT_EQ(back.m_nLong, 420);
    EXPECT_EQ(back.LoadNewestVersion((dir / "none.stg4").c_str(), "stg4"), 0);
    // A search that finds nothing leaves the value from the previous load.
    EXPECT_EQ(back.m_nLong, 420);
}

}  // namespace
