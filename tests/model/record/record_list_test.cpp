// Lists of records, list files, int and byte lists, optional objects.
#include "tests/model/record/record_fixture.h"

namespace {

using RecordListTest = RecordTest;

cVector<cSampleEntry> Entries(int nFirst, int nCount)
{
    cVector<cSampleEntry> list(static_cast<size_t>(nCount));
    for (int i = 0; i < nCount; i++) list[i].Fill(nFirst + i);
    return list;
}

TEST_F(RecordListTest, AnEmptyListFileIsEightBytesAndEmptiesTheList)
{
    cVector<cSampleEntry> empty;
    std::string path = dir / "Empty.dat";
    ASSERT_EQ(SaveListFile(empty, path.c_str()), 1);
    EXPECT_EQ(ReadFileBytes(path), cBytes().I32(420).I32(0).str());

    cVector<cSampleEntry> list = Entries(1, 4);
    ASSERT_EQ(LoadListFile(list, path.c_str()), 1);
    EXPECT_EQ(list.Count(), 0);
}

TEST_F(RecordListTest, LoadingResizesTheListToTheFile)
{
    cVector<cSampleEntry> three = Entries(10, 3);
    const std::string bytes = ListFileOf(three);
    for (int nBefore : {0, 2, 3, 5}) {
        SCOPED_TRACE(nBefore);
        cVector<cSampleEntry> list = Entries(50, nBefore);
        ASSERT_EQ(LoadListBytes(list, bytes), 1);
        ASSERT_EQ(list.Count(), 3);
        for (int i = 0; i < 3; i++) EXPECT_TRUE(list[i] == three[i]) << i;
    }
}

TEST_F(RecordListTest, RecordsAlreadyInTheListKeepWhatAnOlderFileDoesNotCarry)
{
    cVector<cSampleEntry> three = Entries(10, 3);
    g_nDataVersion = 299;
    const std::string old = ListFileOf(three);
    g_nDataVersion = DATA_VERSION_CURRENT;

    cVector<cSampleEntry> list = Entries(50, 2);
    list[0].m_nAdded = 5;
    list[1].m_nAdded = 6;
    ASSERT_EQ(LoadListBytes(list, old), 1);
    ASSERT_EQ(list.Count(), 3);
    EXPECT_EQ(list[0].m_nAdded, 5);
    EXPECT_EQ(list[1].m_nAdded, 6);
    EXPECT_EQ(list[2].m_nAdded, cSampleEntry::ADDED_DEFAULT);  // a new default record
    EXPECT_EQ(list[2].m_strName, three[2].m_strName);
}

TEST_F(RecordListTest, ANestedListIsEmptiedBeforeItIsFilled)
{
    // A frame list in the file with one frame that carries only its first member.
    cSampleEntry rec;
    rec.m_Frames.resize(3);
    rec.m_Frames[0].m_nPattern = 9;
    std::string bytes = cBytes()
                            .I32(420)
                            .I32(0).I32(0)                    // the entry's generic stream
                            .I32(1).I32(1).I16(12).I32(0)     // one frame: m_nTime only
                            .I32(0).I32(0).I32(0);           // no move, no params, no flags
    ASSERT_EQ(LoadBytes(rec, bytes), 1);
    ASSERT_EQ(rec.m_Frames.Count(), 1);
    EXPECT_EQ(rec.m_Frames[0].m_nTime, 12);
    EXPECT_EQ(rec.m_Frames[0].m_nPattern, 0);  // from a default record, not the old frame 0
}

TEST_F(RecordListTest, OptionalObjectsAreReplacedByWhatTheFileHolds)
{
    cSampleEntry withMove;
    withMove.m_spMove.reset(new cSampleMove());
    withMove.m_spMove->m_nSpeed = 12;
    withMove.m_spMove->m_dAngle = 0.25;
    const std::string present = FileOf(withMove);
    cSampleEntry without;
    const std::string absent = FileOf(without);
    // After the head, the generic stream (35 bytes of members, two empty strings) and the empty
    // frame list: the flag.
    const size_t nFlagAt = 4 + 4 + 1 + 2 + 20 + 8 + 4 + 4 + 4 + 4 + 4;
    EXPECT_EQ(present.substr(nFlagAt, 4), cBytes().I32(1).str());
    EXPECT_EQ(absent.substr(nFlagAt, 4), cBytes().I32(0).str());

    // Absent in the file: the pointer is emptied even though it held an object.
    cSampleEntry rec;
    rec.m_spMove.reset(new cSampleMove());
    boost::shared_ptr<cSampleMove> held = rec.m_spMove;
    ASSERT_EQ(LoadBytes(rec, absent), 1);
    EXPECT_FALSE(rec.m_spMove);
    EXPECT_EQ(held->m_nSpeed, 4);  // the object it held was not read into

    // Present: a new object; any non-zero flag counts.
    std::string flag2 = present;
    flag2[nFlagAt] = 2;
    const std::string* files[] = {&present, &flag2};
    for (const std::string* bytes : files) {
        cSampleEntry back;
        back.m_spMove = held;
        ASSERT_EQ(LoadBytes(back, *bytes), 1);
        ASSERT_TRUE(back.m_spMove);
        EXPECT_NE(back.m_spMove, held);
        EXPECT_EQ(back.m_spMove->m_nSpeed, 12);
        EXPECT_EQ(back.m_spMove->m_dAngle, 0.25);
        EXPECT_EQ(held->m_nSpeed, 4);
    }
}

TEST_F(RecordListTest, IntAndByteListsAreACountAndTheirValues)
{
    cMemorySink empty;
    SaveIntList(cVector<int32_t>(), empty);
    EXPECT_EQ(empty.Bytes(), cBytes().I32(0).str());

    cMemorySink sink;
    SaveIntList(cVector<int32_t>({-1, 2, 0x7FFFFFFF}), sink);
    SaveByteList(cVector<uint8_t>({0, 255}), sink);
    SaveIntList(cVector<uint32_t>({0xFFFFFFFFu}), sink);
    const std::string expected =
        cBytes().I32(3).I32(-1).I32(2).I32(0x7FFFFFFF).I32(2).I8(0).I8(255).I32(1).I32(0xFFFFFFFF);
    EXPECT_EQ(sink.Bytes(), expected);

    cMemorySource source(expected);
    cVector<int32_t> ints(7, 5);
    cVector<uint8_t> bytes(1, 9);
    cVector<uint32_t> unsignedInts;
    LoadIntList(ints, source);
    LoadByteList(bytes, source);
    LoadIntList(unsignedInts, source);
    EXPECT_TRUE(source.IsGood());
    EXPECT_EQ(source.Remaining(), 0u);
    EXPECT_EQ(ints, cVector<int32_t>({-1, 2, 0x7FFFFFFF}));
    EXPECT_EQ(bytes, cVector<uint8_t>({0, 255}));
    EXPECT_EQ(unsignedInts, cVector<uint32_t>({0xFFFFFFFFu}));
}

TEST_F(RecordListTest, CarriageReturnsLeaveEveryElementOfAListFileInTheGame)
{
    cVector<cSampleEntry> list = Entries(1, 4);  // texts "text\r\nline n" (every third empty)
    for (int i = 0; i < list.Count(); i++) list[i].m_strName = "a\r\nb" + std::to_string(i);
    std::string path = dir / "List.dat";
    ASSERT_EQ(SaveListFile(list, path.c_str()), 1);
    for (int32_t bDeleteCR : {0, 1}) {
        SCOPED_TRACE(bDeleteCR);
        SetDataVersion(DATA_VERSION_CURRENT, bDeleteCR);
        cVector<cSampleEntry> back;
        ASSERT_EQ(LoadListFile(back, path.c_str()), 1);
        ASSERT_EQ(back.Count(), 4);
        for (int i = 0; i < 4; i++) {
            EXPECT_EQ(back[i].m_strName, (bDeleteCR ? "a\nb" : "a\r\nb") + std::to_string(i));
            if (!list[i].m_strText.empty()) {
                EXPECT_EQ(back[i].m_strText, (bDeleteCR ? "text\nline " : "text\r\nline ") + std::to_string(i + 1));
            }
        }
    }
}

TEST_F(RecordListTest, ListFilesRoundTripByteForByte)
{
    cVector<cSampleEntry> list = Entries(0, 25);
    std::string path = dir / "Round.dat";
    ASSERT_EQ(SaveListFile(list, path.c_str()), 1);
    const std::string bytes = ReadFileBytes(path);
    EXPECT_EQ(bytes, ListFileOf(list));
    cVector<cSampleEntry> back;
    ASSERT_EQ(LoadListFile(back, path.c_str()), 1);
    ASSERT_EQ(SaveListFile(back, path.c_str()), 1);
    EXPECT_EQ(ReadFileBytes(path), bytes);
}

// A record far larger in memory than its smallest stream (no members: eight bytes).
class cWideRecord : public cSaveRecord {
    SAVE_RECORD(cWideRecord)
    cWideRecord() = default;
    int32_t m_anCells[4096] = {};
};

TEST_F(RecordListTest, AListTakesOneBlockButAForgedCountNoMoreRoomThanItsBytesCouldFill)
{
    // A whole list read from nothing sits in one block of exactly its records.
    cVector<cSampleEntry> entries = Entries(0, 37), list;
    ASSERT_EQ(LoadListBytes(list, ListFileOf(entries)), 1);
    EXPECT_EQ(list.capacity(), 37u);

    // 1,000 records claimed, each of which could be eight bytes, and the first one damaged: the
    // list may set aside 16 bytes of memory for each byte still to read, not 1,000 x 16 KB.
    const std::string forged =
        cBytes().I32(1000).I32(5).Raw(std::string(8000, '\0')).str();
    cMemorySource source(forged);
    cVector<cWideRecord> wide;
    LoadList(wide, source);
    EXPECT_FALSE(source.IsGood());
    EXPECT_LE(wide.capacity() * sizeof(cWideRecord), (forged.size() - 4) * RECORD_ROOM_PER_BYTE);
}

}  // namespace
