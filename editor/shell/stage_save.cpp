#include "editor/shell/stage_save.h"

#include "base/fs.h"
#include "base/log/log.h"
#include "base/log/msgbox.h"
#include "base/paths.h"
#include "base/platform.h"
#include "base/strings.h"
#include "editor/shell/project_layout.h"
#include "model/editor/stage_edit_state.h"
#include "model/palette/palette.h"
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

// Writes the stage over its file through the copy in data\work\.
int SaveInPlace(const std::string& path)
{
    const std::string backup = StageBackupPath(path.c_str());
    const bool bHadFile = FsPathExists(path.c_str());
    if (bHadFile) {
        FolderCreate("data");
        FolderCreate("data\\work");
        if (FsPathExists(backup.c_str())) FileRemove(backup.c_str());
        if (!FileReplace(path.c_str(), backup.c_str())) {
            ErrorBoxF("ステージファイル %s を保存できませんでした！\n%s にバックアップを作れません。", path.c_str(),
                      backup.c_str());
            return 0;
        }
    }
    if (!g_EdStage.Save(path.c_str())) {
        if (bHadFile) FileReplace(backup.c_str(), path.c_str());
        ErrorBoxF("ステージファイル %s の保存に失敗しました！", path.c_str());
        return 0;
    }
    if (bHadFile && !FileRemove(backup.c_str())) DebugBoxF("バックアップファイルの削除に失敗しました！");
    return 1;
}

}  // namespace

int SaveStage(int bInPlace)
{
    cStageEditState& state = g_StageEditState;
    if (!g_EdStage.HasPlayer())
        MsgBoxActive("まだプレイヤーが配置されていないので遊ぶことはできません！", "警告", BOX_OK);
    g_EdStage.RemoveExtraPlayers();
    const std::string& path = state.m_strStagePath;
    if (!(bInPlace && !path.empty() && HasExtension(path.c_str(), CurrentStageExtension()))) return 0;
    if (!state.m_bStageModified) return 1;
    if (g_pfnShowBusy) g_pfnShowBusy("ステージを保存しています...", "ステージの保存");
    const int bSaved = SaveInPlace(path);
    if (g_pfnCloseBusy) g_pfnCloseBusy();
    if (!bSaved) return 0;
    state.m_bStageModified = 0;
    return 1;
}

int SaveCommonPalette()
{
    if (!g_EdCommonPalette.Save(COMMON_PALETTE_PATH)) {
        ErrorBoxF("%s の保存に失敗しました！", COMMON_PALETTE_PATH);
        return 0;
    }
    g_StageEditState.m_bPaletteModified = 0;
    return 1;
}

int ConfirmStageSave(void* hOwner)
{
    cStageEditState& state = g_StageEditState;
    if (!state.m_bStageOpen || !state.m_bStageModified) return 1;
    const int nAnswer =
        MsgBox(hOwner, "ステージが変更された可能性があります。\n保存しますか？", "保存確認", BOX_YESNOCANCEL);
    if (nAnswer == BOX_ANSWER_CANCEL) return 0;
    if (nAnswer == BOX_ANSWER_YES && !SaveStage(1)) return 0;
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
