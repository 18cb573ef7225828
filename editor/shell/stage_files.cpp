/*
 * Runs the dialogs that open a stage and that load or save its palette, working on the shared
 * g_EdStage and g_StageEditState. Opening goes from the save question through the file choice to
 * the replaceable loader g_pfnLoadStageFile, and the edit state takes the new path only once that
 * loader succeeds. The palette functions skip the save question and leave undo alone.
 */
#include "editor/shell/stage_files.h"

#include "base/log/log.h"
#include "base/log/msgbox.h"
#include "base/paths.h"
#include "editor/shell/file_choice.h"
#include "editor/shell/stage_save.h"
#include "editor/shell/stage_undo.h"
#include "model/editor/stage_edit_state.h"
#include "model/stage/stage.h"
#include "model/stage/stage_recover.h"

#include <string>

int (*g_pfnLoadStageFile)(const char* lpPath) = LoadStageFileHere;

namespace {

const FILECHOICE kPaletteOpen{"data\\plt4", "読み込むファイルの選択", "StagePaletteFile ( *.plt4 )", "*.plt4", nullptr};
const FILECHOICE kPaletteSave{"data\\plt4\\", "保存先のファイルの選択", "StagePaletteFile ( *.plt4 )", "*.plt4", "plt4"};

}  // namespace

void TellStageNotLoaded(const char* lpPath, const char* lpWhy)
{
    // Replaced before both outputs, since each formats the reason with %s and must not get null.
    if (!lpWhy) lpWhy = "ファイルを開けません";
    ReportLog("%s : ステージファイルを読み込めませんでした（%s）", lpPath, lpWhy);
    ErrorBoxF("ステージファイル %s の読み込みに失敗しました！\n%s", lpPath, lpWhy);
}

int LoadStageFileHere(const char* lpPath)
{
    // A damaged file that cannot be repaired has had its message; it is read all the same.
    const bool bRepairTold = !RecoverStageFile(lpPath);
    cFileSource file(lpPath);
    file.LeaveMessagesToCaller();
    if (file.IsOpen() && g_EdStage.LoadFrom(file)) return 1;
    // The reason is asked for only if the file opened; otherwise null selects the default text in
    // TellStageNotLoaded.
    if (!bRepairTold) TellStageNotLoaded(lpPath, file.IsOpen() ? file.FailReason() : nullptr);
    return 0;
}

int OpenStage(void* hOwner)
{
    cStageEditState& state = g_StageEditState;
    if (!ConfirmStageSave(hOwner)) return 0;
    const FILECHOICE choice{"data\\stg4", "読み込むファイルの選択", "StageFile ( *.stg4_* )", "*.stg4_*", nullptr};
    std::string path;
    if (!g_FileChoice.pfnOpen(hOwner, choice, path)) return 0;
    // The history's memory goes to the load.
    state.ClearUndo();
    if (g_pfnShowBusy) g_pfnShowBusy("ステージを読み込んでいます...", "ステージの読み込み");
    MakeRelativePathStr(path);
    const int bLoaded = g_pfnLoadStageFile(path.c_str());
    if (g_pfnCloseBusy) g_pfnCloseBusy();
    if (!bLoaded) {
        // The history was already emptied for the load, so undo must be armed again for the stage
        // that stays open.
        RearmUndo();
        return 0;
    }
    state.m_bStageOpen = 1;
    state.m_strStagePath = path;
    return 1;
}

int LoadStagePalette(void* hOwner)
{
    std::string path;
    if (!g_FileChoice.pfnOpen(hOwner, kPaletteOpen, path)) return 0;
    MakeRelativePathStr(path);
    if (!g_EdStage.LoadPalette(path.c_str())) {
        ErrorBoxF("ステージパレットファイル %s の読み込みに失敗しました！", path.c_str());
        return 0;
    }
    // Reached only after a successful load; cancelling or failing leaves the flag as it was.
    g_StageEditState.m_bStageModified = 0;
    return 1;
}

int SaveStagePalette(void* hOwner)
{
    std::string path;
    if (!g_FileChoice.pfnSave(hOwner, kPaletteSave, path)) return 0;
    MakeRelativePathStr(path);
    if (!g_EdStage.SavePalette(path.c_str())) {
        ErrorBoxF("ステージパレットファイル %s の保存に失敗しました！", path.c_str());
        return 0;
    }
    return 1;
}
