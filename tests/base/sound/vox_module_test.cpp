// Our OGG module Vox.dll, loaded as the programs load it, with tone.ogg (11,025 frames, 22,050 Hz,
// mono). The tests pass with and without a wave output device: without one a player plays
// silently and says why.
#include "base/log/log.h"
#include "base/sound/bgm.h"
#include "tests/support/test_support.h"
#include "tests/support/test_waits.h"

#include <cstring>

namespace {

std::string ProgramFolder()
{
    char sz[MAX_PATH] = "";
    GetModuleFileNameA(nullptr, sz, sizeof(sz));
    *std::strrchr(sz, '\\') = 0;
    return sz;
}

class VoxModuleTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(InitReportLog((dir / "Report.txt").c_str()), 1); }
    std::string Log() { return ReadFileBytes(dir / "Report.txt"); }
    // Waits up to the time (a quiet machine's, stretched as test_waits.h says) for the player to
    // stop playing on its own.
    static bool WaitUntilSilent(IVoxPlayer* p, int nMs, const char* lpFile = __builtin_FILE(),
                                int nLine = __builtin_LINE())
    {
        return WaitInSlices(
            "the player to fall silent", [p] { return !p->IsPlaying(); }, [] { Sleep(10); }, static_cast<DWORD>(nMs),
            lpFile, nLine);
    }
    cTempDir dir;
    cHookRecorder hooks;
};

TEST_F(VoxModuleTest, DecodesPlaysLoopsStopsAndReleases)
{
    cVox vox;
    ASSERT_EQ(vox.Init(), 1);
    ASSERT_EQ(vox.CreatePlayers(2), 1);
    IVoxPlayer* p = vox.m_lplpPlayer[0];
    ASSERT_NE(p, nullptr);
    ASSERT_NE(vox.m_lplpPlayer[1], p);

    p->Reset();
    ASSERT_EQ(p->Load("tone.ogg"), 1);
    EXPECT_EQ(p->GetLength(), 11025);
    int32_t nRate = 0, nChannels = 0;
    p->GetFormat(&nRate, &nChannels);
    EXPECT_EQ(nRate, 22050);
    EXPECT_EQ(nChannels, 1);

    // Once: half a second, then silence on its own.
    p->SetRepeatCount(0);
    ASSERT_EQ(p->Play(), 1);
    std::string status = p->GetStatusText();
    if (status.empty()) {
        EXPECT_TRUE(p->IsPlaying());
        EXPECT_TRUE(WaitUntilSilent(p, 5000));
    } else {
        EXPECT_FALSE(p->IsPlaying()) << status;
    }

    // Endless: still playing after three lengths of the piece, until stopped.
    p->SetRepeatCount(VOX_REPEAT_ENDLESS);
    ASSERT_EQ(p->Play(), 1);
    if (status.empty()) {
        EXPECT_FALSE(WaitUntilSilent(p, 1500));
    }
    EXPECT_EQ(p->Stop(), 1);
    EXPECT_FALSE(p->IsPlaying());
    EXPECT_EQ(p->Play(), 1);  // a stopped piece plays again from the start
    p->Stop();

    // What cannot be loaded.
    WriteFileBytes(dir / "bad.ogg", "OggS but not really");
    EXPECT_EQ(p->Load((dir / "bad.ogg").c_str()), 0);
    EXPECT_EQ(p->GetLength(), 0);
    EXPECT_EQ(p->Play(), 0);
    EXPECT_EQ(p->Load((dir / "none.ogg").c_str()), 0);
    EXPECT_EQ(p->Load(nullptr), 0);

    EXPECT_EQ(vox.Release(), 1);
    EXPECT_EQ(vox.m_lplpPlayer, nullptr);
    EXPECT_EQ(vox.Release(), 0);  // not loaded any more
    EXPECT_TRUE(hooks.boxes.empty());
}

TEST_F(VoxModuleTest, WrapperPlaysOnAChannelAndLogsWhyItIsSilent)
{
    cVox vox;
    ASSERT_EQ(vox.Init(), 1);
    ASSERT_EQ(vox.CreatePlayers(1), 1);
    EXPECT_EQ(vox.Play(0, "", 1), 0);
    EXPECT_EQ(vox.Play(0, (dir / "none.ogg").c_str(), 1), 0);
    EXPECT_EQ(vox.Play(1, "tone.ogg", 1), 0);  // no such channel
    ASSERT_EQ(vox.Play(0, "tone.ogg", 1), 1);
    EXPECT_EQ(vox.m_nCurrent, 0);
    std::string status = vox.m_lplpPlayer[0]->GetStatusText();
    if (status.empty())
        EXPECT_EQ(Log(), "");
    else
        EXPECT_EQ(Log(), "ogg tone.ogg : " + status + "\r\n");
    vox.Stop();
    EXPECT_EQ(vox.m_nCurrent, -1);
    EXPECT_FALSE(vox.m_lplpPlayer[0]->IsPlaying());
    WriteFileBytes(dir / "bad.ogg", "not ogg");
    EXPECT_EQ(vox.Play(0, (dir / "bad.ogg").c_str(), 0), 0);
    EXPECT_EQ(vox.m_nCurrent, -1);
}

TEST_F(VoxModuleTest, ModuleComesFromTheProgramFolderNeverTheCurrentFolder)
{
    // A project folder holding a "Vox.dll" of its own.
    WriteFileBytes(dir / "Vox.dll", "planted");
    char szOld[MAX_PATH];
    GetCurrentDirectoryA(sizeof(szOld), szOld);
    ASSERT_TRUE(SetCurrentDirectoryA(dir.Path().c_str()));
    cVox vox;
    int nResult = vox.Init();
    SetCurrentDirectoryA(szOld);
    ASSERT_EQ(nResult, 1);
    char szLoaded[MAX_PATH] = "";
    GetModuleFileNameA(vox.m_hModule, szLoaded, sizeof(szLoaded));
    EXPECT_EQ(lstrcmpiA(szLoaded, (ProgramFolder() + "\\Vox.dll").c_str()), 0) << szLoaded;
}

TEST_F(VoxModuleTest, MissingModuleOrExportIsReportedAndRefused)
{
    char szSystem[MAX_PATH];
    GetSystemDirectoryA(szSystem, sizeof(szSystem));
    struct CASE {
        std::string path, line;
    } cases[] = {
        {dir / "none\\Vox.dll", "oggの初期化に失敗！ " + (dir / "none\\Vox.dll") + " を読み込めません"},
        {std::string(szSystem) + "\\winmm.dll", "oggの初期化に失敗！ " + std::string(szSystem) + "\\winmm.dll に CreateVox がありません"},
    };
    for (const CASE& c : cases) {
        ASSERT_EQ(InitReportLog((dir / "Report.txt").c_str()), 1);
        hooks.boxes.clear();
        cVox vox;
        vox.m_strModulePath = c.path;
        EXPECT_EQ(vox.Init(), 0);
        EXPECT_EQ(vox.m_hModule, nullptr);
        ASSERT_EQ(hooks.boxes.size(), 1u);
        EXPECT_EQ(hooks.boxes[0].text, "oggの初期化に失敗！");
        EXPECT_EQ(hooks.boxes[0].caption, "エラー");
        EXPECT_EQ(Log().compare(0, c.line.size(), c.line), 0) << Log();
        EXPECT_EQ(vox.CreatePlayers(1), 1);  // no module: no players
        EXPECT_EQ(vox.Play(0, "tone.ogg", 1), 0);
    }
}

}  // namespace
