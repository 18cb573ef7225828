// The OGG module's player against a wave output of the tests, which plays the queued buffers in
// order on a thread of its own: what the device plays must be the decoded piece, pass after pass.
#include "base/sound/vox/vox_player_win.h"
#include "base/sound/vox/vox_source.h"
#include "tests/support/test_support.h"
#include "tests/support/test_waits.h"

#include <atomic>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace {

// A wave output in memory. The player reaches it through the Fake functions while the device
// thread empties the queue, so both sides take the mutex for the queue and the samples played.
struct FAKEWAVE {
    std::mutex mutex;
    MMRESULT nOpenResult = MMSYSERR_NOERROR;
    WAVEFORMATEX format = {};
    DWORD nOpenFlags = 0;
    HANDLE hEvent = nullptr;
    // Headers belong to the player; the queue only points at them, so they must stay alive until
    // marked done.
    std::deque<WAVEHDR*> queued;
    std::vector<int16_t> played;
    // nBadCalls counts calls out of order: unpreparing or writing a queued buffer, writing an
    // unprepared one, or closing with buffers still queued.
    int nOpens = 0, nCloses = 0, nResets = 0, nBadCalls = 0;
    std::atomic<bool> bQuit{false};
    std::thread device;
};
// The wave functions have no parameter for the test's own data, so they find the current fixture's
// device here.
FAKEWAVE* g_lpWave = nullptr;
HWAVEOUT FakeHandle() { return reinterpret_cast<HWAVEOUT>(static_cast<uintptr_t>(0x3A7E)); }

// Plays one queued buffer every half millisecond or so.
void DeviceLoop(FAKEWAVE* f)
{
    while (!f->bQuit) {
        {
            std::lock_guard<std::mutex> lock(f->mutex);
            if (!f->queued.empty()) {
                WAVEHDR* h = f->queued.front();
                f->queued.pop_front();
                const int16_t* p = reinterpret_cast<const int16_t*>(h->lpData);
                // The length is in bytes and the samples are 16 bits wide, so 4,096 bytes add
                // 2,048 samples. They are copied because the player may refill the buffer once it
                // is done.
                f->played.insert(f->played.end(), p, p + h->dwBufferLength / 2);
                // The flags change before the event is set, so a player woken by it already finds
                // the buffer free.
                h->dwFlags = (h->dwFlags & ~WHDR_INQUEUE) | WHDR_DONE;
                SetEvent(f->hEvent);
            }
        }
        // Outside the lock, so that the player's calls get a chance to take the mutex.
        Sleep(0);
    }
}

MMRESULT WINAPI FakeOpen(LPHWAVEOUT lph, UINT, LPCWAVEFORMATEX lpFormat, DWORD_PTR nCallback, DWORD_PTR, DWORD nFlags)
{
    std::lock_guard<std::mutex> lock(g_lpWave->mutex);
    // A refused open leaves the handle, the format and the count as they were.
    if (g_lpWave->nOpenResult != MMSYSERR_NOERROR) return g_lpWave->nOpenResult;
    g_lpWave->nOpens++;
    g_lpWave->format = *lpFormat;
    g_lpWave->nOpenFlags = nFlags;
    // With CALLBACK_EVENT the callback argument is an event handle; DeviceLoop sets it after each
    // buffer.
    g_lpWave->hEvent = reinterpret_cast<HANDLE>(nCallback);
    *lph = FakeHandle();
    return MMSYSERR_NOERROR;
}
MMRESULT WINAPI FakePrepare(HWAVEOUT, LPWAVEHDR h, UINT)
{
    h->dwFlags |= WHDR_PREPARED;
    return MMSYSERR_NOERROR;
}
MMRESULT WINAPI FakeUnprepare(HWAVEOUT, LPWAVEHDR h, UINT)
{
    std::lock_guard<std::mutex> lock(g_lpWave->mutex);
    if (h->dwFlags & WHDR_INQUEUE) {
        g_lpWave->nBadCalls++;
        return WAVERR_STILLPLAYING;
    }
    h->dwFlags &= ~WHDR_PREPARED;
    return MMSYSERR_NOERROR;
}
MMRESULT WINAPI FakeWrite(HWAVEOUT, LPWAVEHDR h, UINT)
{
    std::lock_guard<std::mutex> lock(g_lpWave->mutex);
    if (!(h->dwFlags & WHDR_PREPARED) || (h->dwFlags & WHDR_INQUEUE)) {
        g_lpWave->nBadCalls++;
        return WAVERR_UNPREPARED;
    }
    // Clearing the done flag keeps a reused buffer from looking finished while it waits in the
    // queue.
    h->dwFlags = (h->dwFlags | WHDR_INQUEUE) & ~WHDR_DONE;
    g_lpWave->queued.push_back(h);
    return MMSYSERR_NOERROR;
}
MMRESULT WINAPI FakeReset(HWAVEOUT)
{
    std::lock_guard<std::mutex> lock(g_lpWave->mutex);
    g_lpWave->nResets++;
    // Buffers still waiting come back as done, but their samples are not added to the played ones.
    for (WAVEHDR* h : g_lpWave->queued) h->dwFlags = (h->dwFlags & ~WHDR_INQUEUE) | WHDR_DONE;
    g_lpWave->queued.clear();
    return MMSYSERR_NOERROR;
}
MMRESULT WINAPI FakeClose(HWAVEOUT)
{
    std::lock_guard<std::mutex> lock(g_lpWave->mutex);
    g_lpWave->nCloses++;
    if (!g_lpWave->queued.empty()) g_lpWave->nBadCalls++;
    return MMSYSERR_NOERROR;
}

class VoxPlayerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_lpWave = &wave;
        m_saved = g_WaveOutApi;
        // The table is replaced before the player is created, so its calls reach the fakes.
        g_WaveOutApi = WAVEOUTAPI{FakeOpen, FakePrepare, FakeUnprepare, FakeWrite, FakeReset, FakeClose};
        wave.device = std::thread(DeviceLoop, &wave);
        lpPlayer = CreateVoxPlayer();
        ASSERT_NE(lpPlayer, nullptr);
        ASSERT_EQ(lpPlayer->Load("tone.ogg"), 1);
        std::string s = ReadFileBytes("tone.ogg");
        // The expected samples come from decoding the same file directly, without the player. The
        // piece is mono, so 11,025 frames are 11,025 samples.
        cVoxSource src;
        ASSERT_TRUE(src.Open(std::vector<uint8_t>(s.begin(), s.end())));
        tone.resize(11025);
        ASSERT_EQ(src.Read(tone.data(), 11025), 11025u);
    }
    void TearDown() override
    {
        // The player goes first, while the device thread still runs and the fakes are in place, as
        // shutting down may call them. Then the thread is joined, and only after that are the
        // table and pointer reset. The null check covers a SetUp that failed early.
        if (lpPlayer) lpPlayer->Destroy();
        wave.bQuit = true;
        wave.device.join();
        g_WaveOutApi = m_saved;
        g_lpWave = nullptr;
    }
    // Waits up to nMs (a quiet machine's, stretched as test_waits.h says) for the player to stop
    // playing on its own.
    bool WaitUntilSilent(int nMs, const char* lpFile = __builtin_FILE(), int nLine = __builtin_LINE())
    {
        return WaitInSlices(
            "the player to fall silent", [this] { return !lpPlayer->IsPlaying(); }, [] { Sleep(1); },
            static_cast<DWORD>(nMs), lpFile, nLine);
    }
    std::vector<int16_t> Played()
    {
        // Returns a copy made under the lock, since the device thread may be appending at the same
        // time.
        std::lock_guard<std::mutex> lock(wave.mutex);
        return wave.played;
    }

    FAKEWAVE wave;
    IVoxPlayer* lpPlayer = nullptr;
    std::vector<int16_t> tone;
    WAVEOUTAPI m_saved;
};

TEST_F(VoxPlayerTest, PlaysThePieceOnceInOrderAndEnds)
{
    lpPlayer->SetRepeatCount(0);
    ASSERT_EQ(lpPlayer->Play(), 1);
    EXPECT_STREQ(lpPlayer->GetStatusText(), "");
    EXPECT_EQ(wave.format.wFormatTag, WAVE_FORMAT_PCM);
    EXPECT_EQ(wave.format.nChannels, 1);
    EXPECT_EQ(wave.format.nSamplesPerSec, 22050u);
    EXPECT_EQ(wave.format.wBitsPerSample, 16);
    EXPECT_EQ(wave.format.nBlockAlign, 2);
    EXPECT_EQ(wave.nOpenFlags, static_cast<DWORD>(CALLBACK_EVENT));
    ASSERT_TRUE(WaitUntilSilent(5000));
    // Equality of the whole vector rules out gaps, repeated buffers and padding after the last
    // sample.
    EXPECT_EQ(Played(), tone);
    EXPECT_EQ(wave.nBadCalls, 0);
}

TEST_F(VoxPlayerTest, RepeatsThePiece)
{
    // The count is of repeats after the first pass, so 2 gives three passes, 33,075 samples.
    lpPlayer->SetRepeatCount(2);
    ASSERT_EQ(lpPlayer->Play(), 1);
    ASSERT_TRUE(WaitUntilSilent(5000));
    std::vector<int16_t> thrice;
    for (int i = 0; i < 3; i++) thrice.insert(thrice.end(), tone.begin(), tone.end());
    EXPECT_EQ(Played(), thrice);
}

TEST_F(VoxPlayerTest, EndlessUntilStoppedThenNothingMoreGoesOut)
{
    lpPlayer->SetRepeatCount(VOX_REPEAT_ENDLESS);
    ASSERT_EQ(lpPlayer->Play(), 1);
    const DWORD nStart = GetTickCount();
    while (Played().size() < 4 * tone.size()) {
        // The unsigned difference stays right even when the tick count wraps around between the
        // two readings.
        if (GetTickCount() - nStart >= ScaledMs(5000)) {
            ReportGaveUp("four passes of the piece", 5000, __FILE__, __LINE__);
            break;
        }
        Sleep(1);
    }
    EXPECT_TRUE(lpPlayer->IsPlaying());
    std::vector<int16_t> played = Played();
    ASSERT_GE(played.size(), 4 * tone.size());
    // The fourth pass starts at sample 3 * 11,025 = 33,075; a sample lost or added at an earlier
    // seam would shift it.
    EXPECT_TRUE(std::equal(tone.begin(), tone.end(), played.begin() + 3 * tone.size()));  // the fourth pass
    EXPECT_EQ(lpPlayer->Stop(), 1);
    EXPECT_FALSE(lpPlayer->IsPlaying());
    EXPECT_EQ(wave.nResets, 1);
    EXPECT_EQ(wave.nCloses, 1);
    size_t nAfterStop = Played().size();
    // The device thread is still running, so a buffer queued after Stop would be played in this
    // time and change the count.
    Sleep(ScaledMs(20));
    EXPECT_EQ(Played().size(), nAfterStop);
    EXPECT_EQ(wave.nBadCalls, 0);  // no buffer unprepared or closed while the device held it
}

TEST_F(VoxPlayerTest, WithoutADevicePlayIsSilentAndSaysWhy)
{
    wave.nOpenResult = MMSYSERR_BADDEVICEID;
    ASSERT_EQ(lpPlayer->Play(), 1);
    EXPECT_FALSE(lpPlayer->IsPlaying());
    std::string status = lpPlayer->GetStatusText();
    // The 19 bytes are 11 for the function name, 4 for two kanji of two bytes each and 4 for the
    // rest, with 2 being MMSYSERR_BADDEVICEID. The text after the bracket is not compared.
    EXPECT_EQ(status.compare(0, 19, "waveOutOpen失敗 2 ("), 0) << status;
    EXPECT_EQ(lpPlayer->Stop(), 1);
    wave.nOpenResult = MMSYSERR_NOERROR;
    ASSERT_EQ(lpPlayer->Play(), 1);  // a device again: the reason is gone
    EXPECT_STREQ(lpPlayer->GetStatusText(), "");
}

}  // namespace
