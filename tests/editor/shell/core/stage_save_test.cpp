// Saving the open stage in place (its copy in data\work\ while it is written, the file replaced
// whole by one rename), saves that fail or are cut off at each file call, a stage on another
// volume, read-only files, and the save prompt at close.
#include "editor/shell/stage_save.h"

#include "editor/shell/reopen_stage.h"
#include "model/editor/stage_edit_state.h"
#include "model/palette/palette.h"
#include "model/record/data_file.h"
#include "tests/editor/shell/core/file_choice_recorder.h"
#include "tests/model/stage/stage_fixture.h"
#include "tests/support/test_support.h"

#include <algorithm>
#include <chrono>
#include <filesystem>

namespace {

const char kPath[] = ".\\data\\stg4\\A.stg4_420";
const char kFile[] = "data\\stg4\\A.stg4_420";
const char kCopy[] = "data\\work\\A.stg4_420";

bool WorkFolderEmpty() { return std::filesystem::is_empty("data/work"); }

class StageSaveTest : public StageFolderTest {
protected:
    void SetUp() override
    {
        StageFolderTest::SetUp();
        g_EdStage.SetDefault();
        g_EdStage.m_vChara[g_EdStage.CellIndex(2, 3)] = Player();
        g_EdStage.m_strName = "before";
        ASSERT_EQ(g_EdStage.Save(kFile), 1);
        m_before = ReadFileBytes(kFile);
        g_EdStage.m_strName = "after";
        g_StageEditState.Reset();
        g_StageEditState.m_strStagePath = kPath;
        g_StageEditState.m_bStageOpen = 1;
        g_StageEditState.m_bStageModified = 1;
    }
    void TearDown() override
    {
        g_StageEditState.Reset();
        g_EdStage.SetDefault();
        StageFolderTest::TearDown();
    }
    std::string m_before;
};

TEST_F(StageSaveTest, InPlaceWritesThroughTheCopy)
{
    // A stale copy of an earlier cut-off save is replaced, and gone afterwards.
    WriteFileBytes(kCopy, "stale");
    cHookRecorder hooks;
    EXPECT_EQ(SaveStage(1, nullptr), 1);
    EXPECT_TRUE(hooks.boxes.empty());
    EXPECT_EQ(g_StageEditState.m_bStageModified, 0);
    EXPECT_TRUE(ReadFileBytes(kFile) == StageFile(g_EdStage));
    EXPECT_FALSE(ReadFileBytes(kFile) == m_before);
    EXPECT_TRUE(WorkFolderEmpty());
}

TEST_F(StageSaveTest, AnUnmodifiedStageIsNotWritten)
{
    g_StageEditState.m_bStageModified = 0;
    const auto time = std::filesystem::last_write_time("data/stg4/A.stg4_420");
    EXPECT_EQ(SaveStage(1, nullptr), 1);
    EXPECT_TRUE(ReadFileBytes(kFile) == m_before);
    EXPECT_EQ(std::filesystem::last_write_time("data/stg4/A.stg4_420"), time);
}

// The file calls of one save as the gate sees them. At call nAt the gate fails the call, or (bCut)
// keeps a copy of data\ as it stands just before it: what a save cut off there leaves on the disk.
struct SAVEGATE {
    std::vector<FILECALL> calls;
    std::vector<std::string> paths;  // each call's path ("" for the calls without one)
    size_t nAt = SIZE_MAX;
    bool bCut = false;
    bool bCutTaken = false;
};
SAVEGATE* s_lpSaveGate = nullptr;

bool PassSaveGate(FILECALL nCall, const char* lpPath)
{
    SAVEGATE& gate = *s_lpSaveGate;
    const size_t n = gate.calls.size();
    gate.calls.push_back(nCall);
    gate.paths.push_back(lpPath ? lpPath : "");
    if (n != gate.nAt) return true;
    if (!gate.bCut) return false;
    std::filesystem::copy("data", "cut", std::filesystem::copy_options::recursive);
    gate.bCutTaken = true;
    return true;
}

// An in-place save of the open stage through the gate.
int SaveThroughGate(SAVEGATE& gate)
{
    s_lpSaveGate = &gate;
    g_pfnFileCallGate = PassSaveGate;
    const int nResult = TrySaveStage(1, nullptr);
    g_pfnFileCallGate = nullptr;
    s_lpSaveGate = nullptr;
    return nResult;
}

// Whether a save goes on when the call fails: the copy in data\work\ (its folders, its removal,
// its copy and the rename that puts it in place) is a help to the repair, not a condition of the
// save; the write of the stage is.
bool SavedDespite(FILECALL nCall, const std::string& path)
{
    if (nCall == FILECALL_REPLACE) return path.rfind("data\\work\\", 0) == 0;
    switch (nCall) {
    case FILECALL_FOLDER:
    case FILECALL_REMOVE:
    case FILECALL_COPY:
        return true;
    default:
        return false;
    }
}

// Every file call of an in-place save failed in turn, and the save cut off before each: the
// stage's path holds the previous stage or the new one, whole, and the Editor started again
// opens it without a word.
TEST_F(StageSaveTest, EachFileCallFailedOrCutOffLeavesAWholeStageThatReopens)
{
    const cEdStage edited = g_EdStage;
    // A copy left in data\work\ by an earlier save that was cut off.
    WriteFileBytes(kCopy, "stale");
    SAVEGATE clean;
    ASSERT_EQ(SaveThroughGate(clean), STAGE_SAVED);
    const std::string after = ReadFileBytes(kFile);
    ASSERT_FALSE(after == m_before);
    EXPECT_TRUE(WorkFolderEmpty());
    // The copy is taken before the new file replaces the old one.
    const auto copy = std::find(clean.calls.begin(), clean.calls.end(), FILECALL_COPY);
    const auto replace = std::find_if(clean.paths.begin(), clean.paths.end(), [](const std::string& path) {
        return path.size() >= sizeof(kFile) - 1 && path.compare(path.size() - (sizeof(kFile) - 1), std::string::npos, kFile) == 0;
    });
    EXPECT_TRUE(copy - clean.calls.begin() < replace - clean.paths.begin());
    ASSERT_NE(replace, clean.paths.end());

    for (bool bCut : {false, true}) {
        for (size_t nAt = 0; nAt < clean.calls.size(); nAt++) {
            const FILECALL nCall = clean.calls[nAt];
            const std::string callPath = clean.paths[nAt];
            SCOPED_TRACE(testing::Message() << (bCut ? "cut off before" : "failed") << " call " << nAt << " ("
                                            << static_cast<int>(nCall) << ")");
            FreshDataFolder();
            WriteFileBytes(kFile, m_before);
            WriteFileBytes(kCopy, "stale");
            g_EdStage = edited;
            g_StageEditState.m_strStagePath = kPath;
            g_StageEditState.m_bStageOpen = 1;
            g_StageEditState.m_bStageModified = 1;
            SAVEGATE gate;
            gate.nAt = nAt;
            gate.bCut = bCut;
            std::string saved;
            {
                cHookRecorder hooks;
                const int nResult = SaveThroughGate(gate);
                if (bCut) {
                    ASSERT_TRUE(gate.bCutTaken);
                    std::filesystem::remove_all("data");
                    std::filesystem::rename("cut", "data");
                } else {
                    const bool bSaved = SavedDespite(nCall, callPath);
                    EXPECT_EQ(nResult, bSaved ? STAGE_SAVED : STAGE_SAVE_FAILED);
                    EXPECT_EQ(g_StageEditState.m_bStageModified, bSaved ? 0 : 1);
                    EXPECT_TRUE(ReadFileBytes(kFile) == (bSaved ? after : m_before));
                    ASSERT_EQ(hooks.boxes.size(), bSaved ? 0u : 1u);
                    if (!bSaved) {
                        EXPECT_EQ(hooks.boxes[0].text, "ステージファイル .\\data\\stg4\\A.stg4_420 の保存に失敗しました！");
                    }
                }
                saved = ReadFileBytes(kFile);
                EXPECT_TRUE(saved == m_before || saved == after) << saved.size() << " bytes at the stage's path";
            }
            // The Editor started again on the stage it had open.
            g_EdStage.SetDefault();
            g_StageEditState.Reset();
            cHookRecorder hooks;
            EXPECT_TRUE(ReopenLastStage(kPath));
            EXPECT_TRUE(hooks.boxes.empty());
            EXPECT_EQ(g_EdStage.m_strName, saved == after ? "after" : "before");
        }
    }
}

// The save cut off half-way through its copy to data\work\ (the copy's target holds half the
// stage), and the stage file damaged later: under the copy's name stands nothing or the whole
// stage, and the repair never puts a part of a copy in the author's file.
bool CutInsideTheCopy(FILECALL nCall, const char* lpPath)
{
    if (nCall != FILECALL_COPY) return true;
    const std::string whole = ReadFileBytes(kFile);
    WriteFileBytes(lpPath, whole.substr(0, whole.size() / 2));
    std::filesystem::copy("data", "cut", std::filesystem::copy_options::recursive);
    return true;
}

TEST_F(StageSaveTest, ACopyCutOffHalfWayNeverStandsUnderTheCopysName)
{
    g_pfnFileCallGate = CutInsideTheCopy;
    TrySaveStage(1, nullptr);
    g_pfnFileCallGate = nullptr;
    ASSERT_TRUE(std::filesystem::exists("cut"));
    std::filesystem::remove_all("data");
    std::filesystem::rename("cut", "data");
    EXPECT_TRUE(!FileExists(kCopy) || ReadFileBytes(kCopy) == m_before) << ReadFileBytes(kCopy).size() << " bytes";

    const std::string damaged = m_before.substr(0, m_before.size() - 9);
    WriteFileBytes(kFile, damaged);
    g_EdStage.SetDefault();
    g_StageEditState.Reset();
    cHookRecorder hooks;
    EXPECT_FALSE(ReopenLastStage(kPath));
    EXPECT_TRUE(ReadFileBytes(kFile) == damaged) << "the damaged file stays as it is";
    ASSERT_EQ(hooks.boxes.size(), 1u);
    EXPECT_EQ(hooks.boxes[0].text, "ステージファイル .\\data\\stg4\\A.stg4_420 は破損しています。\n"
                                   "バックアップファイルがないため、復旧できません。");
}

// A folder on another volume than the project folder (one that a file of the project folder
// cannot be renamed into), made for the test and removed afterwards; empty when there is none.
class cOtherVolumeFolder {
public:
    cOtherVolumeFolder()
    {
#ifdef _WIN32
        const std::string root = "Z:\\dev\\shm";  // Wine's view of the machine's memory file system
#else
        const std::string root = "/dev/shm";
#endif
        if (!FsPathExists(root.c_str())) return;
        const std::string folder =
            root + "\\ts_save_" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count());
        if (!FolderCreate(folder.c_str())) return;
        m_path = folder;
        WriteFileBytes("probe", "probe");
        const std::string probe = folder + "\\probe";
        if (FileReplace("probe", probe.c_str())) m_path.clear();  // the same volume after all
        FileRemove("probe");
        FileRemove(probe.c_str());
        if (m_path.empty()) RemoveFolder(folder);
    }
    ~cOtherVolumeFolder()
    {
        if (!m_path.empty()) RemoveFolder(m_path);
    }
    const std::string& Path() const { return m_path; }

private:
    static void RemoveFolder(std::string path)
    {
#ifndef _WIN32
        std::replace(path.begin(), path.end(), '\\', '/');
#endif
        std::error_code error;
        std::filesystem::remove_all(path, error);
    }
    std::string m_path;
};

TEST_F(StageSaveTest, AStageOnAnotherVolumeIsSavedInPlace)
{
    const cOtherVolumeFolder other;
    if (other.Path().empty()) GTEST_SKIP() << "no folder on another volume";
    struct CASE {
        const char* lpWhat;
        std::string path;
        bool bLinkStageFolder;  // data\stg4 a link to the other volume's folder
    };
    std::vector<CASE> cases = {{"outside the project folder", other.Path() + "\\A.stg4_420", false}};
#ifndef _WIN32
    cases.push_back({"its folder on another volume", kPath, true});
#endif
    const cEdStage edited = g_EdStage;
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.lpWhat);
        FreshDataFolder();
        if (c.bLinkStageFolder) {
            std::string target = other.Path() + "/stg4";
            std::replace(target.begin(), target.end(), '\\', '/');
            std::filesystem::create_directory(target);
            std::filesystem::remove("data/stg4");
            std::filesystem::create_directory_symlink(target, "data/stg4");
        }
        WriteFileBytes(c.path, m_before);
        g_EdStage = edited;
        g_StageEditState.m_strStagePath = c.path;
        g_StageEditState.m_bStageModified = 1;
        cHookRecorder hooks;
        EXPECT_EQ(TrySaveStage(1, nullptr), STAGE_SAVED);
        EXPECT_TRUE(hooks.boxes.empty());
        EXPECT_TRUE(ReadFileBytes(c.path) == StageFile(g_EdStage));
        EXPECT_EQ(g_StageEditState.m_bStageModified, 0);
        EXPECT_TRUE(WorkFolderEmpty());
        FileRemove(c.path.c_str());
    }
}

// Windows refuses to replace a read-only file; every platform refuses it alike before anything is
// written: one message that names the file, the file and data\work\ as they were, the edit kept.
TEST_F(StageSaveTest, ReadOnlyFilesAreRefusedAndKept)
{
    struct CASE {
        const char* lpWhat;
        const char* lpFile;
        int (*pfnSave)();
        const char* lpBox;
        int32_t cStageEditState::*pModified;
    };
    const CASE cases[] = {
        {"the stage in place", kFile, [] { return TrySaveStage(1, nullptr) == STAGE_SAVED ? 1 : 0; },
         "ステージファイル .\\data\\stg4\\A.stg4_420 の保存に失敗しました！", &cStageEditState::m_bStageModified},
        {"the stage under the same name", kFile, [] { return TrySaveStage(0, nullptr) == STAGE_SAVED ? 1 : 0; },
         "ステージファイル data\\stg4\\A.stg4_420 の保存に失敗しました！", &cStageEditState::m_bStageModified},
        {"the common palette", "data\\CommonPalette.cplt4", SaveCommonPalette,
         "data\\CommonPalette.cplt4 の保存に失敗しました！", &cStageEditState::m_bPaletteModified},
    };
    ASSERT_EQ(g_EdCommonPalette.Save(COMMON_PALETTE_PATH), 1);
    g_EdCommonPalette.m_vBlock.push_back(Entry<cEdBlock>(3, "edited"));  // an edit of the common palette
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.lpWhat);
        const std::string before = ReadFileBytes(c.lpFile);
        std::string native = c.lpFile;
        std::replace(native.begin(), native.end(), '\\', '/');
        std::filesystem::permissions(native, std::filesystem::perms::owner_write | std::filesystem::perms::group_write |
                                                 std::filesystem::perms::others_write,
                                     std::filesystem::perm_options::remove);
        ASSERT_TRUE(FsIsReadOnly(c.lpFile));
        g_StageEditState.m_bStageModified = 1;
        g_StageEditState.m_bPaletteModified = 1;
        cFileChoiceRecorder files;
        files.answers = {kFile};
        cHookRecorder hooks;
        EXPECT_EQ(c.pfnSave(), 0);
        ASSERT_EQ(hooks.boxes.size(), 1u);
        EXPECT_EQ(hooks.boxes[0].text, c.lpBox);
        EXPECT_EQ(hooks.boxes[0].caption, "エラー");
        EXPECT_TRUE(ReadFileBytes(c.lpFile) == before);
        EXPECT_TRUE(FsIsReadOnly(c.lpFile));
        EXPECT_EQ(g_StageEditState.*c.pModified, 1);
        EXPECT_TRUE(WorkFolderEmpty());
        EXPECT_FALSE(FileExists(TempSavePath(c.lpFile)));
        EXPECT_NE(ReportText().find(std::string(" : 保存できませんでした（読み取り専用のファイルです）")), std::string::npos);
        std::filesystem::permissions(native, std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
    }
}

// A write that fails leaves the previous file at its path, tells the author and keeps the stage
// modified, so that the exit still asks.
TEST_F(StageSaveTest, AFailedWriteRestoresThePreviousFile)
{
    ASSERT_TRUE(FolderCreate(TempSavePath(kFile).c_str()));  // the new file cannot be made
    cHookRecorder hooks;
    EXPECT_EQ(SaveStage(1, nullptr), 0);
    EXPECT_TRUE(ReadFileBytes(kFile) == m_before);
    EXPECT_TRUE(WorkFolderEmpty());
    EXPECT_EQ(g_StageEditState.m_bStageModified, 1);
    ASSERT_EQ(hooks.boxes.size(), 1u);
    EXPECT_EQ(hooks.boxes[0].caption, "エラー");
}

TEST_F(StageSaveTest, WhatAnInPlaceSaveDoesNotWrite)
{
    struct CASE {
        const char* lpName;
        const char* lpPath;
        int bInPlace;
    };
    const CASE cases[] = {
        {"no path", "", 1},
        {"an older version", ".\\data\\stg4\\A.stg4_300", 1},
        {"not in place", kPath, 0},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.lpName);
        g_StageEditState.m_strStagePath = c.lpPath;
        g_StageEditState.m_bStageModified = 1;
        EXPECT_EQ(SaveStage(c.bInPlace, nullptr), 0);
        EXPECT_EQ(g_StageEditState.m_bStageModified, 1);
        EXPECT_TRUE(ReadFileBytes(kFile) == m_before);
        EXPECT_FALSE(FileExists("data\\stg4\\A.stg4_300"));
    }
}

// Without a player the author is warned and the stage is saved all the same; a second player is
// never saved.
TEST_F(StageSaveTest, PlayersOnSave)
{
    g_EdStage.m_vChara[g_EdStage.CellIndex(2, 3)].SetDefault();
    cHookRecorder hooks;
    EXPECT_EQ(SaveStage(1, nullptr), 1);
    ASSERT_EQ(hooks.boxes.size(), 1u);
    EXPECT_EQ(hooks.boxes[0].text, "まだプレイヤーが配置されていないので遊ぶことはできません！");
    EXPECT_EQ(hooks.boxes[0].caption, "警告");
    EXPECT_TRUE(ReadFileBytes(kFile) == StageFile(g_EdStage));

    g_EdStage.m_vChara[g_EdStage.CellIndex(1, 1)] = Player();
    g_EdStage.m_vChara[g_EdStage.CellIndex(5, 1)] = Player();
    g_StageEditState.m_bStageModified = 1;
    EXPECT_EQ(SaveStage(1, nullptr), 1);
    cEdStage saved;
    ASSERT_EQ(saved.Load(kFile), 1);
    int nPlayers = 0;
    for (const cEdChara& chara : saved.m_vChara) nPlayers += chara.m_nGraphic != 0 && chara.m_nControl == 0;
    EXPECT_EQ(nPlayers, 1);
}

TEST_F(StageSaveTest, ConfirmSaveAsksForTheStageThenThePalette)
{
    struct CASE {
        const char* lpName;
        int bStage, bPalette;
        int nAnswers[2];
        int nResult;
        size_t nBoxes;
        bool bStageSaved, bPaletteSaved;
    };
    const CASE cases[] = {
        {"nothing changed", 0, 0, {0, 0}, 1, 0, false, false},
        {"stage: yes", 1, 0, {BOX_ANSWER_YES, 0}, 1, 1, true, false},
        {"stage: no", 1, 0, {BOX_ANSWER_NO, 0}, 1, 1, false, false},
        {"stage: cancel", 1, 1, {BOX_ANSWER_CANCEL, 0}, 0, 1, false, false},
        {"palette: yes", 0, 1, {BOX_ANSWER_YES, 0}, 1, 1, false, true},
        {"both: no, then cancel", 1, 1, {BOX_ANSWER_NO, BOX_ANSWER_CANCEL}, 0, 2, false, false},
        {"both: yes, yes", 1, 1, {BOX_ANSWER_YES, BOX_ANSWER_YES}, 1, 2, true, true},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.lpName);
        ASSERT_EQ(g_EdStage.Save(kFile), 1);
        const std::string stageBefore = ReadFileBytes(kFile);
        std::filesystem::remove("data/CommonPalette.cplt4");
        g_EdStage.m_strName = std::string("changed ") + c.lpName;
        g_StageEditState.m_bStageModified = c.bStage;
        g_StageEditState.m_bPaletteModified = c.bPalette;
        cHookRecorder hooks;
        hooks.answers.assign(c.nAnswers, c.nAnswers + 2);
        hooks.nBoxAnswer = BOX_ANSWER_CANCEL;
        EXPECT_EQ(ConfirmSave(nullptr), c.nResult);
        ASSERT_EQ(hooks.boxes.size(), c.nBoxes);
        for (const cHookRecorder::BOX& box : hooks.boxes) {
            EXPECT_EQ(box.caption, "保存確認");
            EXPECT_EQ(box.uType, static_cast<unsigned>(BOX_YESNOCANCEL));
        }
        if (c.bStage && c.nBoxes > 0) {
            EXPECT_EQ(hooks.boxes[0].text, "ステージが変更された可能性があります。\n保存しますか？");
        }
        if (c.bPalette && c.nResult == 1) {
            EXPECT_EQ(hooks.boxes.back().text, "コモンパレットが変更された可能性があります。\n保存しますか？");
        }
        EXPECT_EQ(ReadFileBytes(kFile) != stageBefore, c.bStageSaved);
        EXPECT_EQ(FileExists("data\\CommonPalette.cplt4"), c.bPaletteSaved);
        EXPECT_EQ(g_StageEditState.m_bStageModified, c.bStage && !c.bStageSaved ? 1 : 0);
        EXPECT_EQ(g_StageEditState.m_bPaletteModified, c.bPalette && !c.bPaletteSaved ? 1 : 0);
    }
}

}  // namespace

namespace {

// The busy notice stands while the stage is written, and only then.
TEST_F(StageSaveTest, TheBusyNoticeStandsWhileTheStageIsWritten)
{
    static std::vector<std::string> s_seen;
    s_seen.clear();
    g_pfnShowBusy = [](const char* lpMessage, const char* lpCaption) {
        s_seen.push_back(std::string(lpMessage) + "|" + lpCaption + "|" +
                         (FileExists(kCopy) ? "copy" : "no copy"));
    };
    g_pfnCloseBusy = []() { s_seen.push_back(FileExists(kCopy) ? "closed with a copy" : "closed"); };
    EXPECT_EQ(SaveStage(1, nullptr), 1);
    g_StageEditState.m_bStageModified = 0;
    EXPECT_EQ(SaveStage(1, nullptr), 1);  // nothing to write: no notice
    g_pfnShowBusy = nullptr;
    g_pfnCloseBusy = nullptr;
    EXPECT_EQ(s_seen, (std::vector<std::string>{"ステージを保存しています...|ステージの保存|no copy", "closed"}));
}

}  // namespace
