// The repair of damaged stage files from data\work\, what a save that moved the previous file to
// data\work\ and was cut off leaves, and the substring helper it comes with.
#include "base/fs.h"
#include "base/strings.h"
#include "model/stage/stage_recover.h"
#include "tests/model/stage/stage_fixture.h"

#include <filesystem>

namespace {

const char kStagePath[] = ".\\data\\stg4\\A.stg4_420";
const char kStageFile[] = "data\\stg4\\A.stg4_420";
const char kBackup[] = "data\\work\\A.stg4_420";

class StageRecoverTest : public StageFolderTest {
protected:
    // A stage file of a data version with or without its marker.
    static std::string StageBytes(int32_t nVersion, bool bMarker, const std::string& name)
    {
        cEdStage stage;
        stage.m_strName = name;
        std::string bytes = FileAtVersion(stage, nVersion);
        const bool bHas = GetI32(bytes, bytes.size() - 4) == STAGE_END_MARKER;
        if (bHas && !bMarker) bytes.resize(bytes.size() - 4);
        if (!bHas && bMarker) bytes += cBytes().I32(STAGE_END_MARKER).str();
        return bytes;
    }
    const std::vector<cHookRecorder::BOX>& Boxes() const { return hooks.boxes; }

};

TEST_F(StageRecoverTest, TheMarkerDecidesFromVersion174On)
{
    struct CASE {
        int32_t nVersion;
        bool bMarker;
        bool bRepaired;
    };
    const CASE cases[] = {{420, true, false}, {420, false, true}, {174, false, true},
                          {173, false, false}, {172, false, false}, {174, true, false}};
    for (const CASE& c : cases) {
        const std::string damaged = StageBytes(c.nVersion, c.bMarker, "damaged");
        const std::string backup = StageBytes(420, true, "backup");
        WriteFileBytes(kStageFile, damaged);
        WriteFileBytes(kBackup, backup);
        hooks.boxes.clear();
        EXPECT_EQ(RecoverStageFile(kStagePath), 1) << c.nVersion << c.bMarker;
        EXPECT_EQ(ReadFileBytes(kStageFile), c.bRepaired ? backup : damaged) << c.nVersion << c.bMarker;
        EXPECT_EQ(FileExists(kBackup), !c.bRepaired) << c.nVersion << c.bMarker;
        ASSERT_EQ(Boxes().size(), c.bRepaired ? 1u : 0u) << c.nVersion << c.bMarker;
        if (c.bRepaired) {
            EXPECT_EQ(Boxes()[0].text, std::string("破損ファイル .\\data\\stg4\\A.stg4_420 を復旧しました！\n"
                                                   "※ただし、前回の更新内容が保存されていない可能性があります…"));
            EXPECT_EQ(Boxes()[0].caption, "ファイルの復旧");
            EXPECT_EQ(Boxes()[0].uType, static_cast<unsigned>(BOX_OK));
        }
        std::filesystem::remove(std::filesystem::path("data/work/A.stg4_420"));
    }
    // The repaired file is the stage of the backup.
    cEdStage stage;
    WriteFileBytes(kStageFile, StageBytes(420, false, "damaged"));
    WriteFileBytes(kBackup, StageBytes(420, true, "backup"));
    ASSERT_EQ(RecoverStageFile(kStagePath), 1);
    ASSERT_EQ(stage.Load(kStagePath), 1);
    EXPECT_EQ(stage.m_strName, "backup");
}

TEST_F(StageRecoverTest, WithoutABackupNothingIsDeleted)
{
    const std::string damaged = StageBytes(420, false, "damaged");
    for (const std::string& bytes : {damaged, damaged.substr(0, 6), damaged.substr(0, 2), std::string()}) {
        WriteFileBytes(kStageFile, bytes);
        hooks.boxes.clear();
        EXPECT_EQ(RecoverStageFile(kStagePath), 0) << bytes.size();
        EXPECT_EQ(ReadFileBytes(kStageFile), bytes);
        EXPECT_TRUE(FileExists(kStageFile));
        ASSERT_EQ(Boxes().size(), 1u);
        EXPECT_EQ(Boxes()[0].caption, "エラー");
    }
    // A file that is missing and has no copy is the loader's business.
    std::filesystem::remove(std::filesystem::path("data/stg4/A.stg4_420"));
    hooks.boxes.clear();
    EXPECT_EQ(RecoverStageFile(kStagePath), 1);
    EXPECT_TRUE(Boxes().empty());
    EXPECT_FALSE(FileExists(kStageFile));
}

// A copy is used only once it loads as a whole stage: one left empty or short by a cut-off copy,
// or one damaged itself, leaves the damaged file as it is (and itself too), with one box that says
// the repair failed. A missing file with such a copy is the loader's business.
TEST_F(StageRecoverTest, ACopyThatDoesNotLoadIsNeverUsed)
{
    const std::string damaged = StageBytes(420, false, "damaged");
    const std::string whole = StageBytes(420, true, "backup");
    std::string huge = whole;  // a count at offset 4 that no file holds
    for (size_t i = 4; i < 8; i++) huge[i] = static_cast<char>(i == 7 ? 0x7F : 0xFF);
    const std::pair<const char*, std::string> copies[] = {
        {"empty", ""},
        {"cut off", whole.substr(0, whole.size() / 2)},
        {"without its marker", StageBytes(420, false, "backup")},
        {"damaged inside, marker kept", huge},
    };
    for (const auto& [lpWhat, copy] : copies) {
        SCOPED_TRACE(lpWhat);
        WriteFileBytes(kStageFile, damaged);
        WriteFileBytes(kBackup, copy);
        hooks.boxes.clear();
        EXPECT_EQ(RecoverStageFile(kStagePath), 0);
        EXPECT_EQ(ReadFileBytes(kStageFile), damaged);
        EXPECT_EQ(ReadFileBytes(kBackup), copy);
        ASSERT_EQ(Boxes().size(), 1u);
        EXPECT_EQ(Boxes()[0].text, "ステージファイル .\\data\\stg4\\A.stg4_420 は破損しています。\n"
                                   "バックアップファイルも読み込めないため、復旧できません。");

        std::filesystem::remove(std::filesystem::path("data/stg4/A.stg4_420"));
        hooks.boxes.clear();
        EXPECT_EQ(RecoverStageFile(kStagePath), 1);
        EXPECT_TRUE(Boxes().empty());
        EXPECT_FALSE(FileExists(kStageFile));
        EXPECT_EQ(ReadFileBytes(kBackup), copy);
    }
}

// A damaged file that cannot be replaced (read-only: Windows refuses, and so does every platform)
// is left as it is with its copy, and the user gets one message that names it.
TEST_F(StageRecoverTest, ADamagedFileThatCannotBeReplacedIsLeftWithOneMessage)
{
    const std::string damaged = StageBytes(420, false, "damaged");
    const std::string backup = StageBytes(420, true, "backup");
    WriteFileBytes(kStageFile, damaged);
    WriteFileBytes(kBackup, backup);
    std::filesystem::permissions("data/stg4/A.stg4_420", std::filesystem::perms::owner_write |
                                                             std::filesystem::perms::group_write |
                                                             std::filesystem::perms::others_write,
                                 std::filesystem::perm_options::remove);
    EXPECT_EQ(RecoverStageFile(kStagePath), 0);
    EXPECT_EQ(ReadFileBytes(kStageFile), damaged);
    EXPECT_EQ(ReadFileBytes(kBackup), backup);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].text, "ステージファイル .\\data\\stg4\\A.stg4_420 は破損しています。\n破損ファイルの削除に失敗しました！");
    EXPECT_EQ(Boxes()[0].caption, "エラー");
    std::filesystem::permissions("data/stg4/A.stg4_420", std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add);
}

TEST_F(StageRecoverTest, OnlyALiteralDotBackslashIsStripped)
{
    // Without the ".\" in front the path is the file itself (not the path less two characters).
    const std::string backup = StageBytes(420, true, "backup");
    WriteFileBytes(kStageFile, StageBytes(420, false, "damaged"));
    WriteFileBytes(kBackup, backup);
    EXPECT_EQ(RecoverStageFile(kStageFile), 1);
    EXPECT_EQ(ReadFileBytes(kStageFile), backup);

    // A name without a folder: the copy is data\work\ and the name.
    WriteFileBytes("B.stg4_420", StageBytes(420, false, "damaged"));
    WriteFileBytes("data\\work\\B.stg4_420", backup);
    EXPECT_EQ(RecoverStageFile(".\\B.stg4_420"), 1);
    EXPECT_EQ(ReadFileBytes("B.stg4_420"), backup);
    EXPECT_EQ(StageBackupPath(".\\data\\stg4\\sub\\C.stg4_420"), "data\\work\\C.stg4_420");
}

TEST_F(StageRecoverTest, AbsolutePathsAreNotRepaired)
{
    const std::string damaged = StageBytes(420, false, "damaged");
    const std::string absolute = dir / "data\\stg4\\A.stg4_420";
    WriteFileBytes(kStageFile, damaged);
    WriteFileBytes(kBackup, StageBytes(420, true, "backup"));
    EXPECT_EQ(RecoverStageFile(absolute.c_str()), 0);
    EXPECT_EQ(ReadFileBytes(kStageFile), damaged);
    EXPECT_TRUE(FileExists(kBackup));
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].caption, "エラー");
    // A sound file at an absolute path is simply sound.
    WriteFileBytes(kStageFile, StageBytes(420, true, "sound"));
    EXPECT_EQ(RecoverStageFile(absolute.c_str()), 1);
}

// A save over an existing file that moves the previous file to data\work\, writes the new stage
// by path and deletes the copy once the write succeeded (the Editor's save of earlier days; the
// Editor now copies the file instead, so that its path never goes missing).
int SaveInPlace(cEdStage& stage, bool bCutOff)
{
    if (!FileReplace(kStageFile, kBackup)) return 0;
    if (bCutOff) return 0;  // the program ended while writing: the temporary file never took the place
    if (!stage.Save(kStageFile)) return 0;
    return FileRemove(kBackup) ? 1 : 0;
}

TEST_F(StageRecoverTest, ASaveThatIsCutOffIsRepairedFromItsCopy)
{
    cEdStage first;
    first.m_strName = "first";
    ASSERT_EQ(first.Save(kStageFile), 1);

    // A completed save leaves no copy, and the file is sound.
    cEdStage second;
    second.m_strName = "second";
    ASSERT_EQ(SaveInPlace(second, false), 1);
    EXPECT_FALSE(FileExists(kBackup));
    EXPECT_EQ(RecoverStageFile(kStagePath), 1);
    EXPECT_TRUE(Boxes().empty());

    // A cut-off save: the file is gone and its predecessor waits in data\work\.
    cEdStage third;
    third.m_strName = "third";
    EXPECT_EQ(SaveInPlace(third, true), 0);
    EXPECT_FALSE(FileExists(kStageFile));
    EXPECT_EQ(RecoverStageFile(kStagePath), 1);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].caption, "ファイルの復旧");
    EXPECT_FALSE(FileExists(kBackup));
    cEdStage loaded;
    ASSERT_EQ(loaded.Load(kStagePath), 1);
    EXPECT_EQ(loaded.m_strName, "second");

    // A file written only half (by another program, or a damaged disk) with its copy present.
    const std::string whole = ReadFileBytes(kStageFile);
    ASSERT_TRUE(FileReplace(kStageFile, kBackup));
    WriteFileBytes(kStageFile, whole.substr(0, whole.size() / 2));
    EXPECT_EQ(RecoverStageFile(kStagePath), 1);
    EXPECT_EQ(ReadFileBytes(kStageFile), whole);
}

TEST(StrMidTest, Substrings)
{
    struct CASE {
        const char* lpText;
        int nStart, nCount;
        const char* lpWant;
    };
    const CASE cases[] = {
        {"abcdef", 2, -1, "cdef"}, {"abcdef", -1, 3, "ab"}, {"abcdef", 1, 0, ""},  {"abc", 5, 1, ""},
        {"abcdef", 0, 3, "abc"},   {"abcdef", 4, 9, "ef"},  {"abcdef", 6, 1, ""},  {"abcdef", -4, 3, ""},
        {"abcdef", -2, -1, "abcdef"}, {"", 0, -1, ""},
    };
    for (const CASE& c : cases)
        EXPECT_EQ(StrMid(c.lpText, c.nStart, c.nCount), c.lpWant) << c.lpText << " " << c.nStart << " " << c.nCount;
}

}  // namespace
