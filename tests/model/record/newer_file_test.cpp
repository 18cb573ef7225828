// Files of a newer data version: what a file's head says before it is read, and a save over such
// a file that waits for the author's Yes.
#include "model/record/newer_file.h"
#include "tests/model/record/record_fixture.h"

#include <algorithm>
#include <filesystem>
#include <vector>

namespace {

using NewerFileTest = RecordTest;

TEST_F(NewerFileTest, TheHeadTellsANewerProgramsFileFromDamagedData)
{
    const std::string body = cBytes().I32(0).I32(0);
    // The head is the first four bytes read as a number. For the text case these are "not ",
    // 0x20746F6E or 544,501,614, which is past the last version, so a foreign file is not taken
    // for a newer one.
    const struct {
        const char* lpName;
        bool bWrite;
        std::string bytes;
        int nHead;
    } cases[] = {
        {"missing", false, "", DATA_HEAD_OTHER},
        {"empty", true, "", DATA_HEAD_OTHER},
        {"half a head", true, cBytes().I16(421), DATA_HEAD_OTHER},
        {"this program's version", true, cBytes().I32(420).Raw(body), DATA_HEAD_OTHER},
        {"an older version", true, cBytes().I32(0).Raw(body), DATA_HEAD_OTHER},
        {"the next version", true, cBytes().I32(421).Raw(body), DATA_HEAD_NEWER},
        {"the last version there can be", true, cBytes().I32(DATA_VERSION_MAX), DATA_HEAD_NEWER},
        {"past the last version", true, cBytes().I32(DATA_VERSION_MAX + 1).Raw(body), DATA_HEAD_BEYOND},
        {"negative", true, cBytes().I32(-1).Raw(body), DATA_HEAD_BEYOND},
        {"text", true, "not a data file", DATA_HEAD_BEYOND},
    };
    const std::string path = dir / "Head.dat";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lpName);
        // Each case starts without a file, so nothing written for the previous one can be read by
        // mistake.
        std::filesystem::remove(path);
        if (c.bWrite) WriteFileBytes(path, c.bytes);
        EXPECT_EQ(DataFileHead(path.c_str()), c.nHead);
        // Only a head in the newer range counts; one beyond the last version gives 0 here, just
        // like an older or missing file.
        EXPECT_EQ(IsNewerDataFile(path.c_str()), c.nHead == DATA_HEAD_NEWER ? 1 : 0);
        if (c.bWrite) {
            EXPECT_EQ(ReadFileBytes(path), c.bytes);
        }
    }
    // Looking at the head shows nothing and logs nothing.
    EXPECT_TRUE(hooks.boxes.empty());
    // Also relies on the fixture's opening of the log writing no line.
    EXPECT_EQ(ReportText(), "");
}

// A save of a record and of a list over what the file holds before, with the author's answer.
TEST_F(NewerFileTest, ASaveOverANewerFileWaitsForTheAuthorsYes)
{
    cSampleEntry record;
    record.Fill(4);
    cVector<cSampleEntry> list(3);
    list[2].Fill(5);
    // The head is one version ahead and the text behind it is recognisable, so a kept file can be
    // told from a written one byte by byte.
    const std::string newer = cBytes().I32(421).I32(0).I32(0).str() + "from a newer program";
    const struct {
        const char* lpName;
        bool bExists;
        std::string before;
        int nAnswer;  // BOX_ANSWER_..., 0 when nothing is asked
        int nResult;
    } cases[] = {
        {"no file yet", false, "", 0, PROJECT_SAVE_WRITTEN},
        {"this program's file", true, FileOf(record).substr(0, 4) + "old", 0, PROJECT_SAVE_WRITTEN},
        {"damaged beyond any version", true, cBytes().I32(-1).str() + "x", 0, PROJECT_SAVE_WRITTEN},
        {"newer, the author says No", true, newer, BOX_ANSWER_NO, PROJECT_SAVE_KEPT},
        {"newer, the author says Yes", true, newer, BOX_ANSWER_YES, PROJECT_SAVE_WRITTEN},
    };
    // Records and lists are saved by different functions but must follow the same rules, so both
    // go through the same table.
    for (bool bList : {false, true}) {
        const std::string path = dir / (bList ? "List.dat" : "Record.dat");
        const std::string written = bList ? ListFileOf(list) : FileOf(record);
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.lpName) + (bList ? " (list)" : " (record)"));
            std::filesystem::remove(path);
            if (c.bExists) WriteFileBytes(path, c.before);
            hooks.boxes.clear();
            // Where no question is expected, a No is still ready. A question asked by mistake
            // would then keep the old file and fail the checks on the result and the contents.
            hooks.answers = {c.nAnswer ? c.nAnswer : BOX_ANSWER_NO};

            const int nResult =
                bList ? SaveProjectList(list, path.c_str()) : SaveProjectFile(record, path.c_str());
            EXPECT_EQ(nResult, c.nResult);
            // After a No the file must be byte-identical to what it was; otherwise it must equal
            // the file built in memory.
            EXPECT_EQ(ReadFileBytes(path), c.nResult == PROJECT_SAVE_KEPT ? c.before : written);
            if (!c.nAnswer) {
                EXPECT_TRUE(hooks.boxes.empty());
                continue;
            }
            // Stops here unless exactly one question was asked, as the lines below read the first
            // box.
            ASSERT_EQ(hooks.boxes.size(), 1u);
            EXPECT_EQ(hooks.boxes[0].text, path + " は新しいバージョンのファイルです。上書きして保存しますか？");
            EXPECT_EQ(hooks.boxes[0].caption, "保存確認");
            // The low four bits of a message box type select its buttons; icon and default-button
            // flags lie above them and are not compared.
            EXPECT_EQ(hooks.boxes[0].uType & 0xF, static_cast<unsigned>(BOX_YESNO));
        }
    }
    // Nothing but the files themselves in the folder: no temporary file, nothing set aside.
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    // Each file ends with the Yes case, so both exist here next to the fixture's report log.
    EXPECT_EQ(names, (std::vector<std::string>{"List.dat", "Record.dat", "Report_Test.txt"}));
    // Written by the No case: the log says that the file was left unsaved because it is from a
    // newer version.
    EXPECT_NE(ReportText().find("Record.dat : 新しいバージョンのファイルのため、保存せずに残しました"),
              std::string::npos);
}

}  // namespace
