// Replay files: the stage as the Game plays it, the recording and the play data it started with.
#include "base/log/log.h"
#include "game/stage/replay/replay.h"
#include "game/stage/start/stage_load.h"

namespace {

// Whether a file of this data version carries the play data part.
bool HasPlayData(int32_t nVersion) { return VersionAtLeast(nVersion, REPLAY_PLAYDATA_VERSION); }

// Everything after the data version.
void SaveReplayBody(cReplay& replay, cByteSink& file, const cEdStage& stage, const cEdStage& keep, cPlayData& snapshot)
{
    SaveStageForReplay(stage, file, keep);
    replay.Save(file);
    if (HasPlayData(g_nDataVersion)) snapshot.Save(file);
}

// Everything after the data version, read into scratch copies that are taken over only when all
// of it was read and the stage can be played.
int32_t LoadReplayBody(cReplay& replay, cByteSource& file, cEdStage& stage, cEdStage& keep, cPlayData& data)
{
    const bool bPlayData = HasPlayData(g_nLoadVersion);
    cEdStage newStage(stage);
    newStage.Load(file);
    cReplay newReplay;
    newReplay.Load(file);
    cPlayData newData(data);
    if (bPlayData) newData.Load(file);
    if (!file.IsGood()) {
        ReportDamagedFile(file);
        return 0;
    }
    if (!newStage.HasPlayer()) {
        ReportLog("%s : 主人公が配置されていないリプレイです", file.Name().c_str());
        return 0;
    }
    stage.TakeRecord(newStage);
    KeepSettings(keep, stage);
    replay.Assign(newReplay);
    if (bPlayData) data.TakeRecord(newData);
    return 1;
}

}  // namespace

void SaveStageForReplay(const cEdStage& stage, cByteSink& file, const cEdStage& keep)
{
    // The save normalises what it writes (CheckData): a copy, so that the stages stay as they are.
    cEdStage copy(stage);
    CopyStageSettings(copy, keep);
    copy.Save(file);
}

int32_t cReplay::SaveTo(cByteSink& file, const cEdStage& stage, const cEdStage& keep, cPlayData& snapshot)
{
    WriteDataHead(file);
    SaveReplayBody(*this, file, stage, keep, snapshot);
    return file.IsGood() ? 1 : 0;
}

int32_t cReplay::SaveFile(const char* lpPath, const cEdStage& stage, const cEdStage& keep, cPlayData& snapshot)
{
    std::unique_ptr<cFileSink> file = OpenSaveFile(lpPath);
    if (!file) return 0;
    SaveReplayBody(*this, *file, stage, keep, snapshot);
    return CloseDataFile(file);
}

int32_t cReplay::LoadFrom(cByteSource& file, cEdStage& stage, cEdStage& keep, cPlayData& data)
{
    if (!ReadDataHead(file)) return 0;
    return LoadReplayBody(*this, file, stage, keep, data);
}

int32_t cReplay::LoadFile(const char* lpPath, cEdStage& stage, cEdStage& keep, cPlayData& data)
{
    std::unique_ptr<cFileSource> file = OpenLoadFile(lpPath);
    if (!file) return 0;
    const int32_t nResult = LoadReplayBody(*this, *file, stage, keep, data);
    CloseDataFile(file);
    return nResult;
}
