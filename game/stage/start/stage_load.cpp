/*
 * Turns a stage name into the playable work stage g_PlayStage in a fixed order: LoadStage resolves
 * the path, CheckStageFile looks at both ends of the file, and StageLoaderProc, run through
 * g_StageLoaderHooks, does the reading. Since that procedure takes no arguments and returns
 * nothing, the path goes in through the work stage and the outcome comes back in its m_bLoaded and
 * in s_bLoaderStopped.
 */
#include "game/stage/start/stage_load.h"

#include "base/fs.h"
#include "base/log/log.h"
#include "base/log/msgbox.h"
#include "base/paths.h"
#include "base/platform.h"
#include "game/stage/start/play_stage.h"

#include <atomic>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

const char kLoadFailed[] = "ステージファイル %s の読み込みに失敗しました！";
const char kDamaged[] = "ステージファイル %s が破損しています！";
const char kNoPlayer[] = "主人公が配置されていないのでプレイできません！";
const char kStopped[] = "読み込みが中断されました";

// Set by the loader procedure when it gave up because it was asked to stop.
std::atomic<int32_t> s_bLoaderStopped{0};

// The 1 says only that the procedure ran to its end; whether the stage was read shows in
// m_bLoaded.
int RunInline(void (*lpProc)())
{
    lpProc();
    return 1;
}

bool NeverStop() { return false; }

bool StopRequested() { return g_StageLoaderHooks.pfnShouldStop && g_StageLoaderHooks.pfnShouldStop(); }

// A file source that gives up once its loader is asked to stop.
class cStageLoaderFile : public cFileSource {
public:
    explicit cStageLoaderFile(const char* lpPath) : cFileSource(lpPath) {}

protected:
    bool NextWindow() override
    {
        if (StopRequested()) {
            Fail(kStopped);
            return false;
        }
        return cFileSource::NextWindow();
    }
};

// Each byte is widened before its shift, because a byte of 128 or more shifted by 24 would
// overflow int. Bytes AE 00 00 00 give 174.
uint32_t LittleEndian32(const uint8_t* p)
{
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
           (static_cast<uint32_t>(p[3]) << 24);
}

}  // namespace

void KeepSettings(cEdStage& keep, const cEdStage& stage)
{
    // This copy leaves the six entry lists alone, so entries that keep still holds are emptied
    // separately.
    CopyStageSettings(keep, stage);
    ClearEntries(keep.m_vPalBlock);
    ClearEntries(keep.m_vPalChara);
    ClearEntries(keep.m_vPalItem);
    ClearEntries(keep.m_vBlock);
    ClearEntries(keep.m_vChara);
    ClearEntries(keep.m_vItem);
}

void CopyStageSettings(cEdStage& to, const cEdStage& from)
{
    to.CopyData(from);
    to.m_vRanking = from.m_vRanking;
    for (int i = 0; i < DIRSET_COUNT; i++) to.m_DirSet[i] = from.m_DirSet[i];
    to.m_vBack = from.m_vBack;
    to.m_vGValInfo = from.m_vGValInfo;
}

STAGELOADERHOOKS DefaultStageLoaderHooks() { return STAGELOADERHOOKS{RunInline, NeverStop, OpenStageLoaderFile}; }

STAGELOADERHOOKS g_StageLoaderHooks = DefaultStageLoaderHooks();

std::unique_ptr<cByteSource> OpenStageLoaderFile(const char* lpPath)
{
    std::unique_ptr<cStageLoaderFile> file(new cStageLoaderFile(lpPath));
    if (!file->IsOpen()) return nullptr;
    return std::unique_ptr<cByteSource>(std::move(file));
}

void StageLoaderProc()
{
    cEdStage& stage = g_PlayStage;
    const std::string path = stage.m_strLoadPath;
    if (StopRequested()) {
        s_bLoaderStopped = 1;
        return;
    }
    std::unique_ptr<cByteSource> file = g_StageLoaderHooks.pfnOpenSource(path.c_str());
    // A load reads into a copy and takes it over only when all of it was read: a stopped or
    // failed load leaves the work stage as it was.
    if (file && stage.LoadFrom(*file)) {
        stage.m_bLoaded = 1;
        return;
    }
    // A read broken off by a stop request is marked as stopped, so LoadStage logs it instead of
    // showing the load error.
    if (StopRequested()) s_bLoaderStopped = 1;
}

int CheckStageFile(const char* lpPath, int32_t bChosen)
{
    FILE* fp = FileOpen(lpPath, "rb");
    if (!fp) return 1;
    uint8_t head[4] = {};
    const bool bHead = std::fread(head, 1, sizeof(head), fp) == sizeof(head);
    if (!bHead || !VersionAtLeast(static_cast<int32_t>(LittleEndian32(head)), STAGE_TESTED_VERSION)) {
        std::fclose(fp);
        return 1;
    }
    uint8_t tail[4] = {};
    // A file under four bytes has already returned above; a failed seek or read here counts as
    // damage, like a wrong marker.
    const bool bTail = std::fseek(fp, -4, SEEK_END) == 0 && std::fread(tail, 1, sizeof(tail), fp) == sizeof(tail);
    std::fclose(fp);
    if (bTail && LittleEndian32(tail) == static_cast<uint32_t>(STAGE_END_MARKER)) return 1;
    ErrorBoxF(kDamaged, lpPath);
    if (!bChosen) CloseMainWindow(CLOSE_POST);
    return 0;
}

int LoadStage(const char* lpFileName, int32_t bNewest, cEdStage* lpKeep, int32_t bChosen)
{
    cEdStage& stage = g_PlayStage;
    stage.m_bRelativePath = bNewest;
    const char* lpName = lpFileName ? lpFileName : "";

    std::string path;
    if (std::strlen(lpName) > PATH_MAX_CHARS) {
        // No file has such a name; cutting it could name another one.
        if (!bNewest) ErrorBoxF(kLoadFailed, lpName);
        return 0;
    }
    if (bNewest) {
        if (!FindNewestVersionStr(path, lpName, STAGE_EXT)) return 0;
    } else {
        path = lpName;
    }
    MakeRelativePathStr(path);
    // Stored before the file is checked, because StageLoaderProc reads the path from here; it
    // stays changed when the load fails.
    stage.m_strLoadPath = path;

    if (!CheckStageFile(path.c_str(), bChosen)) return 0;

    // StageLoaderProc only sets these flags, so both are cleared first: a 1 left by an earlier
    // stage would pass a failed read off as loaded.
    stage.m_bLoaded = 0;
    s_bLoaderStopped = 0;
    if (!g_StageLoaderHooks.pfnRun(StageLoaderProc)) return 0;
    if (s_bLoaderStopped) {
        ErrorLog("LoadStage stopped");
        return 0;
    }
    if (!stage.m_bLoaded) {
        ErrorBoxF(kLoadFailed, path.c_str());
        return 0;
    }
    if (!stage.HasPlayer()) {
        ErrorBox(kNoPlayer);
        if (!bChosen) CloseMainWindow(CLOSE_POST);
        return 0;
    }
    // Reached only when every check has passed, so a refused load leaves the previous keep
    // settings untouched.
    if (lpKeep) KeepSettings(*lpKeep, stage);
    return 1;
}
