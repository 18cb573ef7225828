// The project load of the real Editor: the bitmaps every editor draws from (messages of the
// missing ones, the start that fails and forgets the last stage), the character-exception
// bitmaps, and the reopening of the stage of the last run (opened, not loadable, repaired).
#include "model/database/database.h"
#include "model/record/record_list.h"
#include "model/stage/stage.h"
#include "tests/editor/shell/main/editor_process_fixture.h"

#include <algorithm>
#include <string>

namespace {

const char kLoadFailed[] =
    "プロジェクトのロードに失敗しました！フォルダやファイルの位置や名称が変更された可能性があります！";

struct MISSINGBMP {
    const char* lpName;     // the file removed
    const char* lpMessage;  // the first box
};

class MissingBitmap : public EditorProcess, public ::testing::WithParamInterface<MISSINGBMP> {};

// The start fails after the bitmap's message and the load failure; no frame, the configuration
// no longer names the last stage.
TEST_P(MissingBitmap, FailsTheStartWithItsMessageAndForgetsTheLastStage)
{
    MakeData();
    RememberStage(kDefaultStage);
    ASSERT_TRUE(DeleteFileA((m_dir / GetParam().lpName).c_str())) << GetParam().lpName;
    EDITORPROC& e = Start();
    const EXITSEEN seen = WaitExitSeeing(e);
    EXPECT_EQ(seen.nCode, 0);
    ASSERT_EQ(seen.boxes.size(), 2u) << (seen.boxes.empty() ? std::string("no box") : seen.boxes[0]);
    EXPECT_EQ(seen.boxes[0], GetParam().lpMessage);
    EXPECT_EQ(seen.boxes[1], kLoadFailed);
    EXPECT_FALSE(seen.bFrame);
    EXPECT_EQ(LastStage(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Editor, MissingBitmap,
    ::testing::Values(MISSINGBMP{"bmp\\plt\\Palette.bmp", "パレットの生成に失敗！\nbmp\\plt\\Palette.bmp が見つかりません！"},
                      MISSINGBMP{"bmp\\plt\\Palette2.bmp", "パレットの生成に失敗！\nbmp\\plt\\Palette2.bmp が見つかりません！"},
                      MISSINGBMP{"bmp\\Block.bmp", "bmp\\Block.bmp が読み込めません！"},
                      MISSINGBMP{"bmp\\Character3.bmp", "bmp\\Character3.bmp が読み込めません！"},
                      MISSINGBMP{"bmp\\WorldMapChip.bmp", "bmp\\WorldMapChip.bmp が読み込めません！"}),
    [](const ::testing::TestParamInfo<MISSINGBMP>& info) {
        std::string name = info.param.lpName;
        name = name.substr(name.find_last_of('\\') + 1);
        return name.substr(0, name.find('.'));
    });

using EditorProjectLoad = EditorProcess;

// The first background layer of the remembered stage names no file, or a file that is not
// there, and the default background is missing too: the Editor opens the stage without a word.
TEST_F(EditorProjectLoad, AStageBackgroundThatIsEmptyOrMissingStartsWithoutAMessage)
{
    for (const char* lpBack : {"", "bmp\\back\\NotThere.bmp"}) {
        SCOPED_TRACE(lpBack);
        MakeData();
        DeleteFileA((m_dir / "bmp\\Back.bmp").c_str());
        cEdStage stage;
        ASSERT_EQ(stage.Load((m_dir / "data\\stg4\\Default.stg4_420").c_str()), 1);
        ASSERT_FALSE(stage.m_vBack.empty());
        stage.m_vBack[0].m_bFillColor = 0;
        stage.m_vBack[0].m_strFileName = lpBack;
        ASSERT_EQ(stage.Save((m_dir / "data\\stg4\\Default.stg4_420").c_str()), 1);
        RememberStage(kDefaultStage);

        const STARTED s = StartToStageEditor(kDefaultStageTitle);
        ASSERT_NE(s.hStageEditor, nullptr);
        PumpFor(500);
        EXPECT_EQ(FindMessageBox(s.lpProc->Pid()), nullptr)
            << WindowText(GetDlgItem(FindMessageBox(s.lpProc->Pid()), kBoxTextId));
        EXPECT_EQ(ExitByEscape(*s.lpProc, s.hFrame), 0);
    }
}

// The character-exception list: an unreadable bitmap of entry 1 or later stops the start with its
// message; entry 0 is the "none" entry and is never read.
TEST_F(EditorProjectLoad, AnUnreadableCharacterExceptionBitmapFailsTheStartButEntryZeroIsNeverRead)
{
    MakeData();
    RememberStage(kDefaultStage);
    CreateDirectoryA((m_dir / "bmp\\chara_sp").c_str(), nullptr);
    WriteFileBytes(m_dir / "bmp\\chara_sp\\Broken.bmp", "not a bitmap at all");
    const std::string list = m_dir / "data\\database\\Bmp_CharaExc.dat";
    cVector<cEdBmp_CharaExc> entries;
    ASSERT_EQ(LoadListFile(entries, list.c_str()), 1);
    while (entries.size() < 3) entries.push_back(cEdBmp_CharaExc());
    for (size_t i = 1; i < entries.size(); i++) entries[i].m_strPath.clear();

    {
        SCOPED_TRACE("entry 0");
        entries[0].m_strPath = "bmp\\chara_sp\\Broken.bmp";
        ASSERT_EQ(SaveListFile(entries, list.c_str()), 1);
        const STARTED s = StartToStageEditor(kDefaultStageTitle);
        ASSERT_NE(s.hStageEditor, nullptr);
        PumpFor(500);
        EXPECT_EQ(FindMessageBox(s.lpProc->Pid()), nullptr);
        EXPECT_EQ(ExitByEscape(*s.lpProc, s.hFrame), 0);
    }
    {
        SCOPED_TRACE("entry 2");
        entries[0].m_strPath.clear();
        entries[2].m_strPath = "bmp\\chara_sp\\Broken.bmp";
        ASSERT_EQ(SaveListFile(entries, list.c_str()), 1);
        EDITORPROC& e = Start();
        const EXITSEEN seen = WaitExitSeeing(e);
        EXPECT_EQ(seen.nCode, 0);
        ASSERT_EQ(seen.boxes.size(), 2u) << (seen.boxes.empty() ? std::string("no box") : seen.boxes[0]);
        EXPECT_EQ(seen.boxes[0], "bmp\\chara_sp\\Broken.bmp の読み込みに失敗！");
        EXPECT_EQ(seen.boxes[1], kLoadFailed);
        EXPECT_FALSE(seen.bFrame);
    }
}

using EditorReopen = EditorProcess;

TEST_F(EditorReopen, TheRememberedStageOpensUnderItsPathAndIsRememberedAgainAtTheExit)
{
    MakeData();
    RememberStage(kDefaultStage);
    const STARTED s = StartToStageEditor(kDefaultStageTitle);
    ASSERT_NE(s.hStageEditor, nullptr);
    EXPECT_EQ(FindMessageBox(s.lpProc->Pid()), nullptr);
    EXPECT_EQ(ExitByEscape(*s.lpProc, s.hFrame), 0);
    EXPECT_EQ(LastStage(), kDefaultStage);
}

// The project as the run command lays it out remembers the default stage, which so opens at
// the first start.
TEST_F(EditorReopen, TheLaidOutProjectOpensTheDefaultStage)
{
    MakeData();
    EXPECT_EQ(LastStage(), kDefaultStage) << "the configuration of the layout";
    const STARTED s = StartToStageEditor(kDefaultStageTitle);
    ASSERT_NE(s.hStageEditor, nullptr);
    EXPECT_EQ(ExitByEscape(*s.lpProc, s.hFrame), 0);
}

// A remembered stage that no longer loads: no stage is open (the title without a path), and the
// orderly exit forgets it.
TEST_F(EditorReopen, ARememberedStageThatDoesNotLoadIsForgotten)
{
    MakeData();
    RememberStage(".\\data\\stg4\\Gone.stg4_420");
    const STARTED s = StartToStageEditor();
    ASSERT_NE(s.hStageEditor, nullptr);
    PumpFor(500);
    EXPECT_EQ(WindowText(s.hStageEditor), kTitle);
    EXPECT_EQ(ExitByEscape(*s.lpProc, s.hFrame), 0);
    EXPECT_EQ(LastStage(), "");
}

// A stage whose last save was cut off (its end missing) with the previous file in data\work\: the
// repair tells the user, puts the copy in place, and the stage opens.
TEST_F(EditorReopen, ADamagedStageIsRepairedFromItsCopyAndOpens)
{
    MakeData();
    RememberStage(kDefaultStage);
    const std::string path = m_dir / "data\\stg4\\Default.stg4_420";
    const std::string whole = ReadFileBytes(path);
    ASSERT_GT(whole.size(), 8u);
    CreateDirectoryA((m_dir / "data\\work").c_str(), nullptr);
    WriteFileBytes(m_dir / "data\\work\\Default.stg4_420", whole);
    WriteFileBytes(path, whole.substr(0, whole.size() - 4));

    EDITORPROC& e = Start();
    const MSGBOXSEEN box = WaitForMessageBox(e.Pid(), kTimeoutMs, e.pi.hProcess);
    ASSERT_NE(box.hWnd, nullptr) << "the repair is not told";
    EXPECT_EQ(box.caption, "ファイルの復旧");
    EXPECT_NE(box.text.find(kDefaultStage), std::string::npos) << box.text;
    ASSERT_TRUE(AnswerMessageBox(box.hWnd, IDOK));

    HWND hFrame = WaitForFrame(e);
    ASSERT_NE(hFrame, nullptr);
    EXPECT_NE(WaitForStageEditor(e, hFrame, kDefaultStageTitle), nullptr)
        << WindowText(FindStageEditor(e, hFrame));
    EXPECT_EQ(ReadFileBytes(path), whole);
    EXPECT_FALSE(FileExists(m_dir / "data\\work\\Default.stg4_420"));
    EXPECT_EQ(ExitByEscape(e, hFrame), 0);
}

// The stage cut off (9,000 bytes of it left) while its copy in data\work\ is empty, as a save cut
// off in its copy leaves it: the repair says that it cannot repair, the file stays as it is (all
// the author has), the empty copy is not used, and the Editor opens without the stage.
TEST_F(EditorReopen, ADamagedStageWithAnEmptyCopyIsLeftAsItIsWithABox)
{
    MakeData();
    RememberStage(kDefaultStage);
    const std::string path = m_dir / "data\\stg4\\Default.stg4_420";
    const std::string whole = ReadFileBytes(path);
    ASSERT_GT(whole.size(), 8u);
    const std::string damaged = whole.substr(0, std::min<size_t>(9000, whole.size() - 9));
    WriteFileBytes(path, damaged);
    CreateDirectoryA((m_dir / "data\\work").c_str(), nullptr);
    WriteFileBytes(m_dir / "data\\work\\Default.stg4_420", "");

    EDITORPROC& e = Start();
    const MSGBOXSEEN box = WaitForMessageBox(e.Pid(), kTimeoutMs, e.pi.hProcess);
    ASSERT_NE(box.hWnd, nullptr) << "the failed repair is not told";
    EXPECT_EQ(box.text, std::string("ステージファイル ") + kDefaultStage +
                            " は破損しています。\nバックアップファイルも読み込めないため、復旧できません。");
    ASSERT_TRUE(AnswerMessageBox(box.hWnd, IDOK));
    HWND hFrame = WaitForFrame(e);
    ASSERT_NE(hFrame, nullptr);
    EXPECT_NE(WaitForStageEditor(e, hFrame, kTitle), nullptr) << WindowText(FindStageEditor(e, hFrame));
    EXPECT_TRUE(ReadFileBytes(path) == damaged) << "the damaged file stays as it is";
    EXPECT_TRUE(FileExists(m_dir / "data\\work\\Default.stg4_420"));
    PostMessageA(hFrame, WM_KEYDOWN, VK_ESCAPE, 0);
    const MSGBOXSEEN end = WaitForMessageBox(e.Pid(), kTimeoutMs, e.pi.hProcess);
    if (end.hWnd) AnswerMessageBox(end.hWnd, IDYES);
    WaitExitSeeing(e, IDNO);
    EXPECT_TRUE(ReadFileBytes(path) == damaged) << "nor does the exit write over it";
}

// Each project file damaged, and each of a newer program, at the real Editor's start: one box
// names it and says what became of it; a damaged file is set aside and the factory copy stands in
// its place, a newer one is left byte for byte with nothing beside it.
TEST_F(EditorProjectLoad, DamagedAndNewerProjectFilesAreToldInOneBox)
{
    const char* const files[] = {"data\\System.dat",  "data\\CommonPalette.cplt4", "data\\WorldMap.dat",
                                 "data\\PrjOption.dat", "data\\GValInfo.dat",       "data\\database\\Sound.dat"};
    for (const char* lpFile : files) {
        for (bool bNewer : {false, true}) {
            SCOPED_TRACE(std::string(lpFile) + (bNewer ? ", newer" : ", damaged"));
            RemoveDirectoryTree(m_dir / "data");
            MakeData();
            const std::string path = m_dir / lpFile;
            const std::string good = ReadFileBytes(path);
            ASSERT_GT(good.size(), 8u);
            auto le32 = [](int32_t n) { return std::string(reinterpret_cast<const char*>(&n), 4); };
            const std::string bytes = bNewer ? le32(421) + good.substr(4) : le32(420) + le32(-5);
            WriteFileBytes(path, bytes);

            EDITORPROC& e = Start();
            const MSGBOXSEEN box = WaitForMessageBox(e.Pid(), kTimeoutMs, e.pi.hProcess);
            ASSERT_NE(box.hWnd, nullptr) << "no box";
            EXPECT_EQ(box.caption, "プロジェクトファイルの確認");
            const std::string line =
                bNewer ? std::string(lpFile) +
                             " は新しいバージョンのファイルのため読み込めません。ファイルはそのまま残し、デフォルトのデータを使います。"
                       : std::string(lpFile) + " は破損していたため " + lpFile +
                             ".damaged に移し、デフォルトのデータで置き換えました。";
            EXPECT_EQ(box.text, line);
            ASSERT_TRUE(AnswerMessageBox(box.hWnd, IDOK));
            HWND hFrame = WaitForFrame(e);
            ASSERT_NE(hFrame, nullptr);
            EXPECT_NE(WaitForStageEditor(e, hFrame), nullptr);
            if (bNewer) {
                EXPECT_TRUE(ReadFileBytes(path) == bytes) << "the newer file is left as it is";
                EXPECT_FALSE(FileExists(path + ".damaged"));
            } else {
                EXPECT_TRUE(ReadFileBytes(path + ".damaged") == bytes) << "the damaged file set aside";
                EXPECT_TRUE(ReadFileBytes(path) == ReadFileBytes(m_dir / (std::string("default") + (lpFile + 4))))
                    << "the factory copy in its place";
            }
            // The exit: the saves over a newer file ask first, and No keeps it.
            PostMessageA(hFrame, WM_KEYDOWN, VK_ESCAPE, 0);
            const MSGBOXSEEN end = WaitForMessageBox(e.Pid(), kTimeoutMs, e.pi.hProcess);
            ASSERT_NE(end.hWnd, nullptr);
            AnswerMessageBox(end.hWnd, IDYES);
            const EXITSEEN seen = WaitExitSeeing(e, IDNO);
            EXPECT_EQ(seen.nCode, 0);
            for (const std::string& text : seen.boxes)
                EXPECT_EQ(text, std::string(lpFile) + " は新しいバージョンのファイルです。上書きして保存しますか？");
            if (bNewer) {
                EXPECT_TRUE(ReadFileBytes(path) == bytes) << "No kept the newer file";
            }
        }
    }
}

}  // namespace
