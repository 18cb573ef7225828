// The files a project refers to: a chosen file is kept relative to the project folder, and one
// outside it, or with a path too long for its field, is refused with a box that says why.
#include "editor/shell/file_choice.h"

#include "base/fs.h"
#include "tests/editor/shell/core/file_choice_recorder.h"
#include "tests/editor/shell/core/in_project.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

// Chosen files are full paths as the dialog gives them: inside the project folder they are kept
// from the project folder on, without ".\"; elsewhere, or too long, the text stays.
TEST(ProjectFilePath, FilesInsideTheProjectAreKeptRelativeToIt)
{
    cInProject in;
    const cTempDir& project = in.Project();
    cTempDir other;
    struct CASE {
        std::string chosen;
        size_t nMax;
        int nWhere;
        std::string kept;  // when inside
    };
    const CASE kCases[] = {
        {project / "data\\stg4\\A.stg4_420", 260, PROJECT_FILE_INSIDE, "data\\stg4\\A.stg4_420"},
        {project / "bmp\\back\\sky.bmp", 260, PROJECT_FILE_INSIDE, "bmp\\back\\sky.bmp"},
        {project / "B.stg4_100", 260, PROJECT_FILE_INSIDE, "B.stg4_100"},
        {"data\\stg4\\D.stg4_420", 260, PROJECT_FILE_INSIDE, "data\\stg4\\D.stg4_420"},
        // A folder whose name starts with two dots is no way up.
        {project / "..back\\E.bmp", 260, PROJECT_FILE_INSIDE, "..back\\E.bmp"},
        // Another folder, a way up, another drive.
        {other / "C.stg4_420", 260, PROJECT_FILE_OUTSIDE, ""},
        {"..\\E.stg4_420", 260, PROJECT_FILE_OUTSIDE, ""},
        {project / "..\\F.bmp", 260, PROJECT_FILE_OUTSIDE, ""},
        {"Q:\\bmp\\back\\G.bmp", 260, PROJECT_FILE_OUTSIDE, ""},
        // Longer than the field, or than the path buffer on the way.
        {project / "bmp\\back\\sky.bmp", 16, PROJECT_FILE_INSIDE, "bmp\\back\\sky.bmp"},
        {project / "bmp\\back\\sky.bmp", 15, PROJECT_FILE_TOO_LONG, ""},
        {project / (std::string(300, 'x') + ".stg4_420"), 260, PROJECT_FILE_TOO_LONG, ""},
    };
    for (const CASE& c : kCases) {
        SCOPED_TRACE(c.chosen + " within " + std::to_string(c.nMax));
        std::string path = c.chosen;
        EXPECT_EQ(ProjectFilePath(path, c.nMax), c.nWhere);
        EXPECT_EQ(path, c.nWhere == PROJECT_FILE_INSIDE ? c.kept : c.chosen);
    }
}

// "参照" of a project file: a file inside is given relative to the project; one outside is refused
// with one box over the owner that names the file, the project folder and the folder to use; one
// too long with one box that gives the limit; a cancelled dialog shows nothing. A refusal leaves
// the path as it was.
TEST(ProjectFilePath, TheChoiceRefusesFilesOutsideTheProjectWithABox)
{
    cInProject in;
    cTempDir other;
    std::string folder;
    ASSERT_TRUE(FsCurrentFolder(folder));
    const FILECHOICE choice{"bmp\\back\\", "ビットマップの選択", "BitmapFile ( *.bmp )", "*.bmp", nullptr};
    void* const hOwner = reinterpret_cast<void*>(static_cast<uintptr_t>(0x1234));
    struct CASE {
        std::string answer;  // "": cancelled
        size_t nMax;
        int nResult;
        std::string path;
        std::string box;  // "": none
    };
    const std::string outside = other / "X.bmp";
    const CASE kCases[] = {
        {in.Project() / "bmp\\back\\sky.bmp", 260, 1, "bmp\\back\\sky.bmp", ""},
        {outside, 260, 0, "before",
         "プロジェクトフォルダの外にあるファイルは指定できません！\n" + outside +
             "\n\nファイルはプロジェクトフォルダ「" + folder + "」の中（「bmp\\back\\」など）に置いてから選んでください。"},
        {"..\\X.bmp", 260, 0, "before",
         "プロジェクトフォルダの外にあるファイルは指定できません！\n..\\X.bmp\n\nファイルはプロジェクトフォルダ「" + folder +
             "」の中（「bmp\\back\\」など）に置いてから選んでください。"},
        {in.Project() / "bmp\\back\\sky.bmp", 10, 0, "before",
         "ファイルのパスが長すぎます！（10 バイトまで）\n" + in.Project() / "bmp\\back\\sky.bmp"},
        {"", 260, 0, "before", ""},
    };
    for (const CASE& c : kCases) {
        SCOPED_TRACE(c.answer.empty() ? "cancelled" : c.answer);
        cHookRecorder hooks;
        cFileChoiceRecorder files;
        files.answers = {c.answer};
        std::string path = "before";
        EXPECT_EQ(ChooseProjectFile(hOwner, choice, path, c.nMax), c.nResult);
        EXPECT_EQ(path, c.path);
        ASSERT_EQ(files.asked.size(), 1u);
        EXPECT_EQ(files.asked[0].folder, "bmp\\back\\");
        EXPECT_EQ(files.asked[0].title, "ビットマップの選択");
        if (c.box.empty()) {
            EXPECT_TRUE(hooks.boxes.empty());
            continue;
        }
        ASSERT_EQ(hooks.boxes.size(), 1u);
        EXPECT_EQ(hooks.boxes[0].text, c.box);
        EXPECT_EQ(hooks.boxes[0].caption, "エラー");
        EXPECT_EQ(hooks.boxes[0].hOwner, hOwner);
    }
}

}  // namespace
