// Every "参照" of a file that the project's data names, as far as it has a side without a window:
// the database pages' choosers (one per tab whose records name a file) and the system settings'
// sound rows. Each asks in its own folder; a file inside the project folder is stored relative to
// it (as the factory copy writes its files); one outside it (another folder, a way up, another
// drive) is refused with the box the stage background's chooser gives, and nothing is stored; a
// path longer than the field is refused with the field's length.
#include "editor/settings/db_file_choice.h"
#include "editor/settings/system_page3_rules.h"

#include "base/fs.h"
#include "model/database/database.h"
#include "tests/editor/shell/core/file_choice_recorder.h"
#include "tests/editor/shell/core/in_project.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

template <int32_t TAB>
int ChooseOnTab(void* hOwner, std::string& path)
{
    return ChooseDbFile(hOwner, TAB, path);
}

int ChooseSoundRow(void* hOwner, std::string& path) { return ChooseSystemSound(hOwner, path) ? 1 : 0; }

struct CHOOSER {
    const char* lpWhat;
    int (*pfnChoose)(void* hOwner, std::string& path);
    const char* lpFolder;
    const char* lpTitle;
    const char* lpDescription;
    const char* lpPattern;
    const char* lpDefExt;
    const char* lpFile;  // a file of its kind, relative to the project folder
    size_t nMaxBytes;    // the length of the field it fills
};

const CHOOSER kChoosers[] = {
    {"キャラの専用bmp", ChooseOnTab<DB_BMP_CHARA_EXC>, "bmp\\chara_sp\\", "専用bmpの選択", "BitmapFile ( *.bmp )",
     "*.bmp", "bmp", "bmp\\chara_sp\\Boss.bmp", DB_PATH_BYTES},
    {"ソードタイプ", ChooseOnTab<DB_SWORD_TYPE>, "bmp\\sword\\", "ビットマップの選択", "BitmapFile ( *.bmp )", "*.bmp",
     "bmp", "bmp\\sword\\Blade.bmp", DB_PATH_BYTES},
    {"エフェクト", ChooseOnTab<DB_EFFECT>, "bmp\\effect\\", "ビットマップの選択", "BitmapFile ( *.bmp )", "*.bmp", "bmp",
     "bmp\\effect\\Fire.bmp", DB_PATH_BYTES},
    {"ピクチャー", ChooseOnTab<DB_PICTURE>, "bmp\\picture\\", "ビットマップの選択", "BitmapFile ( *.bmp )", "*.bmp",
     "bmp", "bmp\\picture\\Title.bmp", DB_PATH_BYTES},
    {"効果音", ChooseOnTab<DB_SOUND>, "wave", "効果音の選択", "WaveFile ( *.wav )", "*.wav", "wav", "wave\\Jump.wav",
     DB_PATH_BYTES},
    {"BGM", ChooseOnTab<DB_BGM>, "bgm\\", "BGMの選択", "BgmFile ( *.mid;*.ogg )", "*.mid;*.ogg", "mid",
     "bgm\\Theme.ogg", DB_PATH_BYTES},
    {"システムの効果音", ChooseSoundRow, "wave\\", "効果音の選択", "WaveFile ( *.wav )", "*.wav", "wav",
     "wave\\Cursor.wav", SYSTEM_SOUND_PATH_BYTES},
};

std::string OutsideBox(const std::string& file, const std::string& project, const char* lpFolder)
{
    return "プロジェクトフォルダの外にあるファイルは指定できません！\n" + file + "\n\nファイルはプロジェクトフォルダ「" +
           project + "」の中（「" + lpFolder + "」など）に置いてから選んでください。";
}

// Each chooser against the same answers of the open dialog: inside the project folder (a full
// path, as the dialog gives it), in another folder, a way up written inside the project's path,
// another drive, a path one byte longer than the field, and a cancel.
TEST(DataFileChoosers, OnlyFilesInsideTheProjectAreStored)
{
    cInProject in;
    cTempDir other;
    std::string project;
    ASSERT_TRUE(FsCurrentFolder(project));
    void* const hOwner = reinterpret_cast<void*>(static_cast<uintptr_t>(0x4321));
    struct ANSWER {
        std::string answer;  // "": cancelled
        int nResult;
        std::string stored;  // the path afterwards
        std::string box;     // "": none
    };
    for (const CHOOSER& c : kChoosers) {
        SCOPED_TRACE(c.lpWhat);
        const std::string outside = other / "X.dat";
        const std::string up = in.Project() / "..\\Up.dat";
        const std::string drive = "Q:\\media\\Q.dat";
        const std::string tooLong(c.nMaxBytes + 1, 'a');
        const std::vector<ANSWER> answers = {
            {in.Project() / c.lpFile, 1, c.lpFile, ""},
            {outside, 0, "before", OutsideBox(outside, project, c.lpFolder)},
            {up, 0, "before", OutsideBox(up, project, c.lpFolder)},
            {drive, 0, "before", OutsideBox(drive, project, c.lpFolder)},
            {tooLong, 0, "before",
             "ファイルのパスが長すぎます！（" + std::to_string(c.nMaxBytes) + " バイトまで）\n" + tooLong},
            {"", 0, "before", ""},
        };
        for (const ANSWER& a : answers) {
            SCOPED_TRACE(a.answer.empty() ? "cancelled" : a.answer.substr(0, 80));
            cHookRecorder hooks;
            cFileChoiceRecorder files;
            files.answers = {a.answer};
            std::string path = "before";
            EXPECT_EQ(c.pfnChoose(hOwner, path), a.nResult);
            EXPECT_EQ(path, a.stored);
            ASSERT_EQ(files.asked.size(), 1u);
            const cFileChoiceRecorder::ASKED& asked = files.asked[0];
            EXPECT_FALSE(asked.bSave);
            EXPECT_EQ(asked.folder, c.lpFolder);
            EXPECT_EQ(asked.title, c.lpTitle);
            EXPECT_EQ(asked.description, c.lpDescription);
            EXPECT_EQ(asked.pattern, c.lpPattern);
            EXPECT_EQ(asked.defExt, c.lpDefExt);
            if (a.box.empty()) {
                EXPECT_TRUE(hooks.boxes.empty());
                continue;
            }
            ASSERT_EQ(hooks.boxes.size(), 1u);
            EXPECT_EQ(hooks.boxes[0].text, a.box);
            EXPECT_EQ(hooks.boxes[0].caption, "エラー");
            EXPECT_EQ(hooks.boxes[0].hOwner, hOwner);
        }
    }
}

// The database tabs whose records name no file (and numbers of no tab) have no chooser: "参照"
// there asks nothing, shows nothing and leaves the path.
TEST(DataFileChoosers, TabsWithoutFilesChooseNothing)
{
    cInProject in;
    const int32_t kTabs[] = {DB_ANIME_SET, DB_ANIME, DB_CHARA_EFFECT, DB_SCR_EFFECT, -1, DB_LIST_COUNT};
    for (int32_t nTab : kTabs) {
        SCOPED_TRACE(nTab);
        cHookRecorder hooks;
        cFileChoiceRecorder files;
        files.answers = {in.Project() / "bmp\\x.bmp"};
        EXPECT_EQ(FindDbFileChoice(nTab), nullptr);
        std::string path = "before";
        EXPECT_EQ(ChooseDbFile(nullptr, nTab, path), 0);
        EXPECT_EQ(path, "before");
        EXPECT_TRUE(files.asked.empty());
        EXPECT_TRUE(hooks.boxes.empty());
    }
}

}  // namespace
