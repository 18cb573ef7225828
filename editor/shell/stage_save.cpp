#include "editor/shell/stage_save.h"

#include "base/fs.h"
#include "base/log/log.h"
#include "base/log/msgbox.h"
#include "base/paths.h"
#include "base/platform.h"
#include "base/strings.h"
#include "editor/shell/file_choice.h"
#include "editor/shell/project_layout.h"
#include "model/editor/stage_edit_state.h"
#include "model/palette/palette.h"
#include "model/palette/prj_option.h"
#include "model/record/newer_file.h"
#include "model/record/version.h"
#include "model/stage/stage.h"
#include "model/stage/stage_recover.h"

#include <string>

void (*g_pfnShowBusy)(const char* lpMessage, const char* lpCaption) = nullptr;
void (*g_pfnCloseBusy)() = nullptr;

const char* CurrentStageExtension()
{
    static std::string ext;
    if (ext.empty()) StrFormat(ext, "%s_%d", EXT_STAGE_STEM, static_cast<int>(DATA_VERSION_CURRENT));
    return ext.c_str();
}

namespace {

// The copy of the stage file in data\work\ that the damage repair (RecoverStageFile) restores a
// file from, taken before the file is replaced; a stale copy of an earlier save goes first. A
// copy works across volumes, where a rename does not. No copy is taken of a file outside the
// project folder (the repair never uses one for it) nor of a read-only file (its save is refused).
// False when there is no copy of this file.
bool TakeStageCopy(const std::string& path, const std::string& copy)
{
    if (FsIsAbsolute(path.c_str()) || !FsPathExists(path.c_str()) || FsIsReadOnly(path.c_str())) return false;
    FolderCreate("data");
    FolderCreate("data\\work");
    if (FsPathExists(copy.c_str()) && !FileRemove(copy.c_str())) {
        ReportLog("%s : 古いバックアップファイルを削除できませんでした", copy.c_str());
        return false;
    }
    // Written under a temporary name and renamed when whole, like every save: a copy cut off
    // half-way never stands under the name the repair looks for.
    const std::string partial = copy + ".tmp";
    if (FsPathExists(partial.c_str())) FileRemove(partial.c_str());
    if (!FileCopyNew(path.c_str(), partial.c_str()) || !FileReplace(partial.c_str(), copy.c_str())) {
        ReportLog("%s : バックアップファイル %s を作れませんでした", path.c_str(), copy.c_str());
        if (FsPathExists(partial.c_str())) FileRemove(partial.c_str());
        return false;
    }
    return true;
}

// Writes the stage over its own file. The write goes to a temporary file beside it, which takes
// the file's place in one rename only when all of it was written (cSaveRecord::Save): at every
// moment the path holds the previous stage or the new one, whole, and a failed or cut-off save
// leaves the previous one. The copy in data\work\ stands while the stage is written and goes
// afterwards, whether or not the write succeeded (the path then holds a whole stage either way);
// a save without a copy goes on all the same.
int SaveInPlace(const std::string& path)
{
    const std::string copy = StageBackupPath(path.c_str());
    const bool bCopied = TakeStageCopy(path, copy);
    const int bSaved = g_EdStage.Save(path.c_str());
    if (bCopied && !FileRemove(copy.c_str())) DebugBoxF("バックアップファイルの削除に失敗しました！");
    if (!bSaved) {
        ErrorBoxF("ステージファイル %s の保存に失敗しました！", path.c_str());
        return 0;
    }
    return 1;
}

}  // namespace

namespace {

// The older version's file after the stage was saved under its own name in the current version:
// moved to data\stg4\old_ver\, kept or deleted (OLD_STAGE_...). A file that is the one just
// written (the same name chosen again) is never touched.
void DisposeOldStageFile(const std::string& previous, const std::string& chosen)
{
    std::string previousStem = previous, chosenStem = chosen;
    RemoveExtensionStr(previousStem);
    RemoveExtensionStr(chosenStem);
    if (previousStem != chosenStem || SamePathText(previous, chosen)) return;
    if (!FsPathExists(previous.c_str())) return;
    switch (g_EdPrjOption.m_nOldStageMode) {
    case OLD_STAGE_MOVE: {
        std::string target = previous;
        StripDirectoryStr(target);
        target.insert(0, OLD_STAGE_FOLDER);
        FolderCreate(OLD_STAGE_FOLDER);
        // An older copy already kept there stays; the file then stays where it is.
        if (FsPathExists(target.c_str()) || !FileReplace(previous.c_str(), target.c_str()))
            ErrorLogF("%s を %s へ移動できませんでした", previous.c_str(), target.c_str());
        break;
    }
    case OLD_STAGE_DELETE:
        if (!FileRemove(previous.c_str())) ErrorLogF("%s を削除できませんでした", previous.c_str());
        break;
    default:
        break;
    }
}

// The save dialog's branch of TrySaveStage.
int SaveStageAs(int bInPlace, void* hOwner)
{
    cStageEditState& state = g_StageEditState;
    const std::string previous = state.m_strStagePath;
    const char* lpExt = CurrentStageExtension();
    std::string path;
    if (bInPlace && !previous.empty()) {
        char szName[PATH_BUF];
        ChangeExtension(szName, previous.c_str(), lpExt);
        path = szName;
    }
    std::string description, pattern;
    StrFormat(description, "StageFile ( *.%s )", lpExt);
    StrFormat(pattern, "*.%s", lpExt);
    const FILECHOICE choice{"data\\stg4\\", "保存先のファイルの選択", description.c_str(), pattern.c_str(), lpExt};
    if (!g_FileChoice.pfnSave(hOwner, choice, path)) return STAGE_SAVE_CANCELLED;
    MakeRelativePathStr(path);
    if (g_pfnShowBusy) g_pfnShowBusy("ステージを保存しています...", "ステージの保存");
    const int bSaved = g_EdStage.Save(path.c_str());
    if (g_pfnCloseBusy) g_pfnCloseBusy();
    if (!bSaved) {
        ErrorBoxF("ステージファイル %s の保存に失敗しました！", path.c_str());
        return STAGE_SAVE_FAILED;
    }
    state.m_strStagePath = path;
    if (bInPlace && !previous.empty()) DisposeOldStageFile(previous, path);
    state.m_bStageModified = 0;
    return STAGE_SAVED;
}

}  // namespace

int TrySaveStage(int bInPlace, void* hOwner)
{
    cStageEditState& state = g_StageEditState;
    if (!g_EdStage.HasPlayer())
        MsgBoxActive("まだプレイヤーが配置されていないので遊ぶことはできません！", "警告", BOX_OK);
    g_EdStage.RemoveExtraPlayers();
    const std::string& path = state.m_strStagePath;
    if (!(bInPlace && !path.empty() && HasExtension(path.c_str(), CurrentStageExtension())))
        return SaveStageAs(bInPlace, hOwner);
    if (!state.m_bStageModified) return STAGE_SAVED;
    if (g_pfnShowBusy) g_pfnShowBusy("ステージを保存しています...", "ステージの保存");
    const int bSaved = SaveInPlace(path);
    if (g_pfnCloseBusy) g_pfnCloseBusy();
    if (!bSaved) return STAGE_SAVE_FAILED;
    state.m_bStageModified = 0;
    return STAGE_SAVED;
}

int SaveStage(int bInPlace, void* hOwner) { return TrySaveStage(bInPlace, hOwner) == STAGE_SAVED; }

int SaveCommonPalette()
{
    const int nSaved = SaveProjectFile(g_EdCommonPalette, COMMON_PALETTE_PATH);
    if (nSaved == PROJECT_SAVE_FAILED) {
        ErrorBoxF("%s の保存に失敗しました！", COMMON_PALETTE_PATH);
        return 0;
    }
    if (nSaved == PROJECT_SAVE_WRITTEN) g_StageEditState.m_bPaletteModified = 0;
    return 1;
}

int ConfirmStageSave(void* hOwner)
{
    cStageEditState& state = g_StageEditState;
    if (!state.m_bStageOpen || !state.m_bStageModified) return 1;
    const int nAnswer =
        MsgBox(hOwner, "ステージが変更された可能性があります。\n保存しますか？", "保存確認", BOX_YESNOCANCEL);
    if (nAnswer == BOX_ANSWER_CANCEL) return 0;
    if (nAnswer == BOX_ANSWER_YES && !SaveStage(1, hOwner)) return 0;
    return 1;
}

int ConfirmSave(void* hOwner)
{
    if (!ConfirmStageSave(hOwner)) return 0;
    if (g_StageEditState.m_bPaletteModified) {
        const int nAnswer = MsgBox(hOwner, "コモンパレットが変更された可能性があります。\n保存しますか？", "保存確認",
                                   BOX_YESNOCANCEL);
        if (nAnswer == BOX_ANSWER_CANCEL) return 0;
        if (nAnswer == BOX_ANSWER_YES && !SaveCommonPalette()) return 0;
    }
    return 1;
}
