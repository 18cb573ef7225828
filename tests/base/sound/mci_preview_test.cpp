// The MCI sound preview against a recorder of MCI commands.
#include "base/log/log.h"
#include "base/fs.h"
#include "base/sound/mci_preview.h"
#include "tests/support/mci_recorder.h"
#include "tests/support/test_support.h"

#include <string>
#include <vector>

namespace {

// Puts RecordMci in place of the MCI entry point, so that tests can compare the exact order of
// commands without a sound device. Each test starts with one open WAV device in slot 0, nothing
// current and an empty record.
class MciPreviewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetMciRecorder();
        m_saved = g_pfnMciSendCommand;
        g_pfnMciSendCommand = RecordMci;
        ASSERT_EQ(InitReportLog((dir / "Report.txt").c_str()), 1);
        InitErrorLog(1, (dir / "EC.txt").c_str());
        MCI_Init(&data);
        const char* files[] = {"wave\\free.wav", nullptr};
        ASSERT_TRUE(MCI_OpenAll(&data, "waveaudio", files));
        // The open made by the setup is dropped, so tests count only their own commands.
        g_MciCalls.clear();
    }
    void TearDown() override
    {
        // Before the entry point is put back, so that the closing commands go to the recorder and
        // not to the real MCI. One test has already called MCI_UnInit by then, so a second call
        // must be harmless.
        MCI_UnInit(&data);
        g_pfnMciSendCommand = m_saved;
        InitErrorLog(0, "");
    }
    // Only the message codes, in order of sending; tests look up the parameters in g_MciCalls by
    // the same index.
    std::vector<UINT> Messages()
    {
        std::vector<UINT> v;
        for (const MCICALL& c : g_MciCalls) v.push_back(c.nMsg);
        return v;
    }
    cTempDir dir;
    MCISOUNDDATA data = {};
    // A made-up handle, used just to see it come back as the callback of the play command.
    HWND hWnd = reinterpret_cast<HWND>(static_cast<uintptr_t>(0x777));
    MCIERROR(WINAPI* m_saved)(MCIDEVICEID, UINT, DWORD_PTR, DWORD_PTR) = nullptr;
};

TEST_F(MciPreviewTest, OpenAllOpensOneDevicePerFile)
{
    g_MciCalls.clear();
    // The recorder numbers devices from here: a.wav gets 10 and b.wav 11.
    g_nMciNextId = 10;
    const char* files[] = {"a.wav", "b.wav", nullptr};
    ASSERT_TRUE(MCI_OpenAll(&data, "waveaudio", files));
    // The earlier slot is closed, then one device per file.
    ASSERT_EQ(Messages(), (std::vector<UINT>{MCI_CLOSE, MCI_OPEN, MCI_OPEN}));
    EXPECT_EQ(g_MciCalls[1].type, "waveaudio");
    EXPECT_EQ(g_MciCalls[1].element, "a.wav");
    EXPECT_EQ(g_MciCalls[1].nFlags, static_cast<DWORD_PTR>(MCI_OPEN_TYPE | MCI_OPEN_ELEMENT));
    EXPECT_EQ(data.nCount, 2);
    EXPECT_EQ(data.lpDevices[1].wDeviceID, 11u);
    EXPECT_EQ(data.nCurrent, -1);
}

TEST_F(MciPreviewTest, WavePreviewWhileMidiPlaysStopsRewindsAndReplaces)
{
    // Has to be a writable array, because the extension is changed in place.
    char midi[PATH_BUF] = "bgm\\song.MID";
    ASSERT_EQ(MCI_PlayFile(hWnd, &data, 0, midi, 0), 1);
    // The sequence has no MCI_STOP: a device was open, but none was current. The WAV preview below
    // finds the sequencer current, so stop and rewind come before the close.
    EXPECT_STREQ(midi, "bgm\\song.mid");  // rewritten in the caller's buffer
    // Every device is closed before the sequencer opens; it plays with notification.
    ASSERT_EQ(Messages(), (std::vector<UINT>{MCI_CLOSE, MCI_OPEN, MCI_PLAY}));
    EXPECT_EQ(g_MciCalls[1].type, "sequencer");
    EXPECT_EQ(g_MciCalls[1].element, "bgm\\song.mid");
    EXPECT_EQ(g_MciCalls[2].nFlags, static_cast<DWORD_PTR>(MCI_FROM | MCI_NOTIFY));
    EXPECT_EQ(g_MciCalls[2].nCallback, reinterpret_cast<DWORD_PTR>(hWnd));
    MCIDEVICEID nSequencer = g_MciCalls[2].nId;
    EXPECT_EQ(data.nCurrent, 0);

    g_MciCalls.clear();
    char wave[PATH_BUF] = "wave\\hit.wav";
    ASSERT_EQ(MCI_PlayFile(hWnd, &data, 0, wave, 500), 1);
    ASSERT_EQ(Messages(), (std::vector<UINT>{MCI_STOP, MCI_SEEK, MCI_CLOSE, MCI_OPEN, MCI_PLAY}));
    EXPECT_EQ(g_MciCalls[0].nId, nSequencer);
    EXPECT_EQ(g_MciCalls[1].nFlags, static_cast<DWORD_PTR>(MCI_SEEK_TO_START));
    EXPECT_EQ(g_MciCalls[2].nId, nSequencer);
    EXPECT_EQ(g_MciCalls[3].type, "waveaudio");
    EXPECT_EQ(g_MciCalls[4].nFlags, static_cast<DWORD_PTR>(MCI_FROM));  // no notification for WAV
    // The last argument is the start position, passed on with MCI_FROM.
    EXPECT_EQ(g_MciCalls[4].nFrom, 500u);
    EXPECT_EQ(ReadFileBytes(dir / "EC.txt"), "Stop成功！ mr =        0 stop =0\r\n");
}

TEST_F(MciPreviewTest, OtherFilesAndFailuresPlayNothing)
{
    char ogg[PATH_BUF] = "bgm\\song.ogg";
    EXPECT_EQ(MCI_PlayFile(hWnd, &data, 0, ogg, 0), 0);
    char none[PATH_BUF] = "bgm\\song";
    EXPECT_EQ(MCI_PlayFile(hWnd, &data, 0, none, 0), 0);
    // An unsuitable extension is refused before any command goes out, so the device already open
    // stays open.
    EXPECT_TRUE(g_MciCalls.empty());

    g_nMciOpenResult = MCIERR_DEVICE_NOT_READY;
    char wave[PATH_BUF] = "wave\\hit.wav";
    EXPECT_EQ(MCI_PlayFile(hWnd, &data, 0, wave, 0), 0);
    // The old device is closed before the new one is tried, so a failed open leaves the slot
    // empty, with device ID 0, and no play command follows.
    EXPECT_EQ(Messages(), (std::vector<UINT>{MCI_CLOSE, MCI_OPEN}));
    EXPECT_EQ(ReadFileBytes(dir / "EC.txt"), "ChangeSound失敗！ wave\\hit.wav\r\n");
    std::string line = "MCI wave\\hit.wav を開けません";
    // Only the start of the report is compared; what follows the file name is left open.
    EXPECT_EQ(ReadFileBytes(dir / "Report.txt").compare(0, line.size(), line), 0);
    EXPECT_EQ(data.lpDevices[0].wDeviceID, 0u);
}

TEST_F(MciPreviewTest, PauseAndDisabledRecord)
{
    char wave[PATH_BUF] = "wave\\hit.wav";
    ASSERT_EQ(MCI_PlayFile(hWnd, &data, 0, wave, 0), 1);
    g_MciCalls.clear();
    MCI_Stop(&data, 1);
    // Mode 1 sends a pause alone, where a full stop sends stop and seek. Both leave no device
    // current, which is why the next MCI_Stop sends nothing.
    EXPECT_EQ(Messages(), (std::vector<UINT>{MCI_PAUSE}));
    EXPECT_EQ(data.nCurrent, -1);
    MCI_Stop(&data, 0);  // nothing current
    EXPECT_EQ(Messages().size(), 1u);

    MCI_UnInit(&data);
    EXPECT_EQ(data.bEnabled, 0);
    EXPECT_EQ(data.lpDevices, nullptr);
    g_MciCalls.clear();
    EXPECT_EQ(MCI_PlayFile(hWnd, &data, 0, wave, 0), 1);  // disabled: success, nothing done
    EXPECT_TRUE(g_MciCalls.empty());
}

}  // namespace
