// Fuzz target over the stage files: whatever the bytes,
// - a stage load (by the Editor's and by the Game's rules) either succeeds, and then the stage
//   has a usable size, layers that agree with it (Editor) and a palette of at least two entries
//   per list, and re-saves and reloads to the same bytes; or fails and leaves the stage as it was;
// - a stage palette load either succeeds or leaves the palette as it was;
// - the repair of a stage file never loses it: the file stays as it was, or becomes its copy from
//   data\work\.
#include "base/fs.h"
#include "model/stage/stage.h"
#include "model/stage/stage_recover.h"
#include "tests/support/fuzz_support.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <unistd.h>

namespace {

void CheckLoaded(cEdStage& stage)
{
    Check(stage.m_nWidth >= 1 && stage.m_nWidth <= STAGE_MAX_WIDTH);
    Check(stage.m_nHeight >= 1 && stage.m_nHeight <= STAGE_MAX_HEIGHT);
    Check(stage.m_nPitch == (1 << stage.m_nPitchShift) && stage.m_nPitch >= stage.m_nWidth);
    Check(stage.m_nSubSteps >= 1);
    Check(stage.m_vPalBlock.Count() >= 2 && stage.m_vPalChara.Count() >= 2 && stage.m_vPalItem.Count() >= 2);
    if (g_nModelSide == MODEL_GAME) return;
    const int32_t nCells = stage.m_nPitch * stage.m_nHeight;
    Check(stage.m_vBlock.Count() == nCells && stage.m_vChara.Count() == nCells && stage.m_vItem.Count() == nCells);
    for (int32_t n = 0; n < nCells; n++) {
        if ((n & (stage.m_nPitch - 1)) < stage.m_nWidth) continue;
        Check(stage.m_vBlock[n].m_nGraphic == 0 && stage.m_vChara[n].m_nGraphic == 0 && stage.m_vItem[n].m_nGraphic == 0);
    }
}

// The stages that the loads go into: copies of one new stage without its placed layers
// (LoadScratch). A load that succeeds makes the layers anew whatever the stage held, so each load
// starts as from a new stage without first building 20 x 15 cells per layer that it would drop.
cEdStage& NewStageSource()
{
    static cEdStage s_new;
    return s_new;
}

std::unique_ptr<cSaveRecord> NewStage() { return NewStageSource().LoadScratch(); }

// What a new stage saves for each setting of the run (the model side, carriage returns kept or
// removed), made before the first input.
std::string s_before[2][2];

void SetRun(int32_t nSide, int32_t bDeleteCR)
{
    SetDataVersion(DATA_VERSION_CURRENT, bDeleteCR);
    g_nModelSide = nSide;
}

void KeepNewStageBytes()
{
    for (int32_t nSide : {MODEL_EDITOR, MODEL_GAME}) {
        for (int32_t bDeleteCR : {0, 1}) {
            SetRun(nSide, bDeleteCR);
            s_before[nSide == MODEL_GAME][bDeleteCR] = FileOf(*NewStage());
        }
    }
    SetRun(MODEL_EDITOR, 0);
}

void CheckStage(const uint8_t* lpData, size_t nSize)
{
    const std::string& before = s_before[g_nModelSide == MODEL_GAME][g_bDeleteCR ? 1 : 0];
    const std::unique_ptr<cSaveRecord> lpStage = NewStage();
    cEdStage& stage = static_cast<cEdStage&>(*lpStage);
    cMemorySource source(lpData, nSize);
    if (!stage.LoadFrom(source)) {
        Check(FileOf(stage) == before);
        return;
    }
    CheckLoaded(stage);
    const std::string bytes = FileOf(stage);
    const std::unique_ptr<cSaveRecord> lpAgain = NewStage();
    cMemorySource reread(bytes);
    Check(lpAgain->LoadFrom(reread) == 1);
    Check(FileOf(*lpAgain) == bytes);
}

void WriteFile(const char* lpPath, const void* lpData, size_t nSize)
{
    FILE* fp = FileOpen(lpPath, "wb");
    Check(fp != nullptr);
    Check(nSize == 0 || std::fwrite(lpData, 1, nSize, fp) == nSize);
    std::fclose(fp);
}

std::string ReadFile(const char* lpPath)
{
    std::string bytes;
    FILE* fp = FileOpen(lpPath, "rb");
    if (!fp) return bytes;
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof(buf), fp)) > 0) bytes.append(buf, n);
    std::fclose(fp);
    return bytes;
}

void CheckPaletteAndRepair(const uint8_t* lpData, size_t nSize)
{
    static const char kFile[] = "data\\stg4\\F.stg4_420";
    static const char kBackup[] = "data\\work\\F.stg4_420";
    WriteFile(kFile, lpData, nSize);

    const std::unique_ptr<cSaveRecord> lpStage = NewStage();
    cEdStage& stage = static_cast<cEdStage&>(*lpStage);
    stage.CheckData();
    stage.m_vPalChara[1].m_strName = "before";
    if (!stage.LoadPalette(kFile)) {
        Check(stage.m_vPalBlock.Count() == 2 && stage.m_vPalChara.Count() == 2 && stage.m_vPalItem.Count() == 2);
        Check(stage.m_vPalChara[1].m_strName == "before");
    }

    const bool bBackup = (nSize & 4) != 0;
    static const char kCopy[] = "copy";
    if (bBackup) WriteFile(kBackup, kCopy, sizeof(kCopy));
    const std::string input(reinterpret_cast<const char*>(lpData), nSize);
    RecoverStageFile(".\\data\\stg4\\F.stg4_420");
    const std::string after = ReadFile(kFile);
    Check(after == input || (bBackup && after == std::string(kCopy, sizeof(kCopy))));
    FileRemove(kBackup);
}

// The project folder of the run: a new folder with data\stg4 and data\work, removed when the
// process ends. The fuzzer's own folder stays current outside CheckPaletteAndRepair (its corpus
// and artifacts are there).
std::string s_folder;

void RemoveProjectFolder()
{
    std::error_code error;
    std::filesystem::remove_all(s_folder, error);
}

bool MakeProjectFolder()
{
    char szTemplate[] = "/tmp/tsfuzz_stage_XXXXXX";
    if (!mkdtemp(szTemplate)) return false;
    s_folder = szTemplate;
    std::atexit(RemoveProjectFolder);
    for (const char* lpSub : {"/data", "/data/stg4", "/data/work"})
        if (!FolderCreate((s_folder + lpSub).c_str())) return false;
    return true;
}

class cInFolder {
public:
    explicit cInFolder(const std::string& folder)
    {
        Check(getcwd(m_szSaved, sizeof(m_szSaved)) != nullptr && chdir(folder.c_str()) == 0);
    }
    ~cInFolder() { Check(chdir(m_szSaved) == 0); }

private:
    char m_szSaved[4096];
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    g_Platform.pfnMessageBox = SilentBox;
    Check(MakeProjectFolder());
    KeepNewStageBytes();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* lpData, size_t nSize)
{
    SetRun((nSize & 2) ? MODEL_GAME : MODEL_EDITOR, static_cast<int32_t>(nSize & 1));
    CheckStage(lpData, nSize);
    g_nModelSide = MODEL_EDITOR;
    cInFolder project(s_folder);
    CheckPaletteAndRepair(lpData, nSize);
    return 0;
}
