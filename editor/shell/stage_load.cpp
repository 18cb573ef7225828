#include "editor/shell/stage_load.h"

#include "base/log/log.h"
#include "base/paths.h"
#include "base/thread.h"
#include "editor/shell/stage_files.h"
#include "model/stage/stage.h"
#include "model/stage/stage_recover.h"

#include <string>

namespace editor_shell {

namespace {

const char kStopped[] = "読み込みが中断されました";

// A file source that gives up once its thread is asked to stop.
class cStoppableFileSource : public cFileSource {
public:
    explicit cStoppableFileSource(const char* lpPath) : cFileSource(lpPath) {}

protected:
    bool NextWindow() override
    {
        if (ThreadShouldQuit()) {
            Fail(kStopped);
            return false;
        }
        return cFileSource::NextWindow();
    }
};

// What the loading thread needs, and why its load failed (null: the file could not be opened);
// it lives on the caller's stack until the thread has ended.
struct STAGELOADJOB {
    cEdStage* lpStage;
    std::string path;
    const char* lpWhy;
};

// The Editor's worker thread.
cThread s_LoadThread;

unsigned __stdcall LoadProc(void* lpParam)
{
    STAGELOADJOB& job = *static_cast<STAGELOADJOB*>(lpParam);
    if (ThreadShouldQuit()) return 0;
    std::unique_ptr<cByteSource> file = g_pfnOpenStageSource(job.path.c_str());
    if (!file) return 0;
    // The calling thread tells the author, once, after the load.
    file->LeaveMessagesToCaller();
    // A load by source reads into a copy and takes it over only when all of it was read, so a
    // stopped or failed load leaves the stage as it was.
    if (job.lpStage->LoadFrom(*file))
        job.lpStage->m_bLoaded = 1;
    else
        job.lpWhy = file->FailReason();
    return 0;
}

}  // namespace

STAGESOURCEOPENER g_pfnOpenStageSource = OpenStoppableFile;

std::unique_ptr<cByteSource> OpenStoppableFile(const char* lpPath)
{
    std::unique_ptr<cStoppableFileSource> file(new cStoppableFileSource(lpPath));
    if (!file->IsOpen()) return nullptr;
    return std::unique_ptr<cByteSource>(std::move(file));
}

void StopStageLoader() { s_LoadThread.Exit(); }

int LoadStage(const char* lpPath)
{
    cEdStage& stage = g_EdStage;
    StrFormat(stage.m_strLoadPath, "%s", lpPath ? lpPath : "");
    MakeRelativePathStr(stage.m_strLoadPath);
    stage.m_bRelativePath = 0;
    // A damaged file that cannot be repaired has had its message; it is read all the same.
    const bool bRepairTold = !RecoverStageFile(stage.m_strLoadPath.c_str());

    STAGELOADJOB job{&stage, stage.m_strLoadPath, nullptr};
    stage.m_bLoaded = 0;
    if (s_LoadThread.Start(LoadProc, &job)) {
        // Until the thread has ended every message is taken off the queue and dropped.
        MSG msg;
        while (s_LoadThread.IsRunning()) {
            if (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
                if (msg.message == WM_QUIT) {
                    ErrorLog("msg.message == WM_QUIT");
                    s_LoadThread.Exit();
                    return 0;
                }
                continue;
            }
            HANDLE hThread = s_LoadThread.m_hThread;
            MsgWaitForMultipleObjectsEx(1, &hThread, INFINITE, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
        }
        s_LoadThread.Exit();
    }
    if (!stage.m_bLoaded) {
        if (!bRepairTold) TellStageNotLoaded(job.path.c_str(), job.lpWhy);
        return 0;
    }
    return 1;
}

}  // namespace editor_shell
