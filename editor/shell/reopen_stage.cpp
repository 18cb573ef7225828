#include "editor/shell/reopen_stage.h"

#include "base/platform.h"
#include "editor/shell/stage_files.h"
#include "editor/shell/stage_undo.h"
#include "model/editor/stage_edit_state.h"
#include "model/record/byte_stream.h"
#include "model/stage/stage.h"
#include "model/stage/stage_recover.h"

namespace {

enum { EMPTY_STAGE_SIZE = 32 };

}  // namespace

bool ReopenLastStage(const char* lpPath)
{
    cStageEditState& state = g_StageEditState;
    bool bOpened = false;
    if (!lpPath || !*lpPath) {
        state.m_bStageOpen = 0;
        state.m_strStagePath.clear();
    } else {
        if (!RecoverStageFile(lpPath)) {
            CloseMainWindow(CLOSE_DESTROY);
            return false;
        }
        cFileSource file(lpPath);
        file.LeaveMessagesToCaller();
        if (file.IsOpen() && g_EdStage.LoadFrom(file)) {
            state.m_bStageOpen = 1;
            state.m_strStagePath = lpPath;
            bOpened = true;
        } else {
            // A file whose marker is in place but whose contents are not a stage: one box, as for
            // every stage that cannot be read. A missing file (a stage deleted since) opens
            // nothing without a word.
            if (file.IsOpen()) TellStageNotLoaded(lpPath, file.FailReason());
            g_EdStage.SetDefault();
            g_EdStage.SetSize(EMPTY_STAGE_SIZE, EMPTY_STAGE_SIZE, 0, 0);
            state.m_bStageOpen = 0;
            state.m_strStagePath.clear();
        }
    }
    ArmUndoForStage();
    return bOpened;
}
