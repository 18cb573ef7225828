// Names of the common variables: the project load with its fallbacks and the save.
#include "model/database/gval_info.h"
#include "model/database/list_fallback.h"
#include "tests/model/database/database_fixture.h"

namespace {

using GValInfoTest = ProjectFolderTest;

// Gives n names, "v0" up to "v" followed by n - 1, so a test can tell from one entry which list it
// is looking at. n must not be negative, because the cast would turn it into a huge size.
cVector<cEdGValInfo> Names(int n)
{
    cVector<cEdGValInfo> names(static_cast<size_t>(n));
    for (int i = 0; i < n; i++) names[i].m_strName = "v" + std::to_string(i);
    return names;
}

TEST_F(GValInfoTest, EmptyProjectGets256EmptyNames)
{
    g_GValInfo.clear();
    EXPECT_EQ(LoadGValInfo(), LIST_FROM_BUILT_IN);
    EXPECT_EQ(g_GValInfo.Count(), 256);
    const std::string bytes = ReadFileBytes("data\\GValInfo.dat");
    ASSERT_EQ(bytes.size(), 3080u);  // 4 + 4 + 256 x (member count, string count, length 1)
    std::string expected = cBytes().I32(420).I32(256);
    // An empty string is the length 1 with no text after it, so each record takes 12 bytes: 8 +
    // 256 x 12 = 3080.
    for (int i = 0; i < 256; i++) expected += cBytes().I32(0).I32(1).I32(1).str();
    EXPECT_EQ(bytes, expected);
}

TEST_F(GValInfoTest, NamesHeldBeforeDoNotSurviveTheBuiltInStep)
{
    // 300 is more than the built-in 256, so a step that only padded the list, or kept entries
    // already there, would fail here.
    g_GValInfo = Names(300);
    EXPECT_EQ(LoadGValInfo(), LIST_FROM_BUILT_IN);
    ASSERT_EQ(g_GValInfo.Count(), 256);
    for (const cEdGValInfo& name : g_GValInfo) EXPECT_EQ(name.m_strName, "");
    g_GValInfo.clear();
}

TEST_F(GValInfoTest, NamesComeFromDataElseFromTheFactoryCopy)
{
    MakeFolder("default");
    cVector<cEdGValInfo> factory = Names(10);
    // Only the factory file exists at this point. The load must read it and also write it to the
    // data folder, which the later steps build on.
    WriteFileBytes("default\\GValInfo.dat", ListBytes(factory));
    g_GValInfo.clear();
    EXPECT_EQ(LoadGValInfo(), LIST_FROM_DEFAULT);
    ASSERT_EQ(g_GValInfo.Count(), 10);  // not padded to 256
    EXPECT_EQ(g_GValInfo[9].m_strName, "v9");
    EXPECT_EQ(ReadFileBytes("data\\GValInfo.dat"), ListBytes(factory));

    // The new name makes the data file differ from the factory copy, so the next load shows which
    // of the two it read.
    g_GValInfo[3].m_strName = "renamed";
    ASSERT_EQ(SaveGValInfo(), PROJECT_SAVE_WRITTEN);
    g_GValInfo.clear();
    EXPECT_EQ(LoadGValInfo(), LIST_FROM_DATA);
    EXPECT_EQ(g_GValInfo[3].m_strName, "renamed");

    // A damaged data file gives way to the factory copy and is kept beside.
    WriteFileBytes("data\\GValInfo.dat", cBytes().I32(420).I32(7));
    // The file announced seven records and ended there, so entry 3 falls back from "renamed" to
    // the factory's "v3".
    EXPECT_EQ(LoadGValInfo(), LIST_FROM_DEFAULT);
    EXPECT_EQ(g_GValInfo[3].m_strName, "v3");
    EXPECT_EQ(ReadFileBytes("data\\GValInfo.dat.damaged"), cBytes().I32(420).I32(7).str());
    g_GValInfo.clear();
}

// A newer program's names file: the factory names serve in memory, the file stays until the author
// says Yes to a save over it.
TEST_F(GValInfoTest, ANewerNamesFileIsKeptUntilTheAuthorSaysYes)
{
    MakeFolder("data");
    MakeFolder("default");
    // Head 500 lies above the current 420, which makes the file newer, not damaged.
    const std::string newer = cBytes().I32(500).I32(0).str();
    WriteFileBytes("data\\GValInfo.dat", newer);
    cVector<cEdGValInfo> factory = Names(10);
    WriteFileBytes("default\\GValInfo.dat", ListBytes(factory));

    DATAFILENOTES notes;
    EXPECT_EQ(LoadGValInfo(&notes), LIST_FROM_DEFAULT);
    ASSERT_EQ(g_GValInfo.Count(), 10);
    EXPECT_EQ(g_GValInfo[9].m_strName, "v9");
    EXPECT_EQ(ReadFileBytes("data\\GValInfo.dat"), newer);
    EXPECT_FALSE(FileExists("data/GValInfo.dat.damaged"));
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0].nState, DATA_FILE_NEWER);
    // The load reports through the notes alone. The question to the author comes with the save.
    EXPECT_TRUE(hooks.boxes.empty());

    // The answers are used in order, one box for each save: No keeps the newer file, Yes replaces
    // it with the ten names in memory.
    hooks.answers = {BOX_ANSWER_NO, BOX_ANSWER_YES};
    EXPECT_EQ(SaveGValInfo(), PROJECT_SAVE_KEPT);
    EXPECT_EQ(ReadFileBytes("data\\GValInfo.dat"), newer);
    EXPECT_EQ(SaveGValInfo(), PROJECT_SAVE_WRITTEN);
    EXPECT_EQ(ReadFileBytes("data\\GValInfo.dat"), ListBytes(g_GValInfo));
    EXPECT_EQ(hooks.boxes.size(), 2u);
    g_GValInfo.clear();
}

}  // namespace
