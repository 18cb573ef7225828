#include "editor/shell/test_play.h"

#include "base/log/msgbox.h"
#include "editor/shell/game_program.h"
#include "editor/shell/stage_save.h"
#include "editor/shell/stage_undo.h"
#include "model/editor/stage_edit_state.h"
#include "model/stage/stage.h"

namespace {

int SaveOpenStage(void* hOwner) { return TrySaveStage(1, hOwner); }
intptr_t NoLaunch(void*, const char*, const char*) { return 0; }

// The open stage and the common palette onto disk; TESTPLAY_STARTED when both are saved.
int SaveForTestPlay(void* hStageEditor)
{
    const int nSaved = g_TestPlayHooks.pfnSaveStage(hStageEditor);
    if (nSaved == STAGE_SAVE_FAILED) return TESTPLAY_SAVE_FAILED;
    if (nSaved != STAGE_SAVED) {
        ErrorBox("ステージファイルのパスが無効です！\n1度ステージを保存する必要があります！");
        return TESTPLAY_NOT_SAVED;
    }
    if (!g_TestPlayHooks.pfnSavePalette()) return TESTPLAY_PALETTE_FAILED;
    g_StageEditState.m_bStageModified = 0;
    return TESTPLAY_STARTED;
}

// The checks and saves of an open stage; TESTPLAY_STARTED when the launch may follow.
int PrepareOpenStage(void* hStageEditor)
{
    cStageEditState& state = g_StageEditState;
    if (state.m_strStagePath.empty()) {
        ErrorBox("ステージファイルのパスが無効です！\n1度はステージを保存しないと、テストプレイは実行できません！");
        return TESTPLAY_NO_PATH;
    }
    if (!g_EdStage.HasPlayer()) {
        MsgBox(hStageEditor, "プレイヤーが配置されていません！", "エラー", BOX_OK);
        return TESTPLAY_NO_PLAYER;
    }
    return SaveForTestPlay(hStageEditor);
}

}  // namespace

TESTPLAYHOOKS DefaultTestPlayHooks()
{
    TESTPLAYHOOKS hooks;
    hooks.pfnFindGame = FindGameProgram;
    hooks.pfnSaveStage = SaveOpenStage;
    hooks.pfnSavePalette = SaveCommonPalette;
    hooks.pfnLaunch = NoLaunch;
    return hooks;
}

TESTPLAYHOOKS g_TestPlayHooks = DefaultTestPlayHooks();

int TestPlay(int32_t nKind, void* hStageEditor, void* hFrame)
{
    const std::string program = g_TestPlayHooks.pfnFindGame();
    if (program.empty()) {
        ErrorBox("ゲームプログラムが見つかりません！");
        return TESTPLAY_NO_PROGRAM;
    }
    if (s_bTestPlayRunning) {
        ErrorBox("二重起動はできません！");
        return TESTPLAY_RUNNING;
    }
    s_bTestPlayRunning = 1;
    cStageEditState& state = g_StageEditState;
    // The stage alone needs an open stage; the whole game saves the open stage too.
    if (state.m_bStageOpen || nKind == TESTPLAY_STAGE) {
        const int nPrepared = PrepareOpenStage(hStageEditor);
        if (nPrepared != TESTPLAY_STARTED) {
            s_bTestPlayRunning = 0;
            return nPrepared;
        }
    }
    // The Game takes its whole command line as the stage path: passed as it is, unquoted.
    const char* lpParameters = nKind == TESTPLAY_STAGE ? state.m_strStagePath.c_str() : nullptr;
    if (g_TestPlayHooks.pfnLaunch(hFrame, program.c_str(), lpParameters) <= 32) {
        s_bTestPlayRunning = 0;
        ErrorBoxOwnerF(hFrame, "%s", "ゲームプログラムが呼び出せません！");
        return TESTPLAY_LAUNCH_FAILED;
    }
    // Nothing is recorded while the Game runs; a failed launch keeps the history.
    if (state.m_bStageOpen) state.ClearUndo();
    return TESTPLAY_STARTED;
}

bool EndTestPlay()
{
    if (!s_bTestPlayRunning) return false;
    if (!g_StageEditState.m_strStagePath.empty()) RearmUndo();
    s_bTestPlayRunning = 0;
    return true;
}
