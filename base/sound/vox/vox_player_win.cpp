// The player of the OGG module: decodes an OGG Vorbis file in memory and plays it through the
// platform's wave output. Without an output device a player still loads, plays and stops: it
// stays silent and its status text says why.
#include "base/sound/vox/vox_player_win.h"
#include "base/sound/vox/vox_source.h"

#include <atomic>
#include <cstdio>
#include <new>
#include <string>
#include <vector>

WAVEOUTAPI WinMMWaveOutApi()
{
    WAVEOUTAPI api;
    api.pfnOpen = waveOutOpen;
    api.pfnPrepare = waveOutPrepareHeader;
    api.pfnUnprepare = waveOutUnprepareHeader;
    api.pfnWrite = waveOutWrite;
    api.pfnReset = waveOutReset;
    api.pfnClose = waveOutClose;
    return api;
}

WAVEOUTAPI g_WaveOutApi = WinMMWaveOutApi();

namespace {

// Together the buffers hold about 400 ms of sound, the time the output thread has to refill them
// before a gap is heard.
const int kBuffers = 4;
const int kBufferMs = 100;
const long kMaxFileBytes = 256L * 1024 * 1024;

bool ReadWholeFile(const char* lpFileName, std::vector<uint8_t>& bytes)
{
    FILE* fp = std::fopen(lpFileName, "rb");
    if (!fp) return false;
    bool bOk = std::fseek(fp, 0, SEEK_END) == 0;
    long nSize = bOk ? std::ftell(fp) : -1;
    // An empty file fails here as well.
    if (nSize <= 0 || nSize > kMaxFileBytes || std::fseek(fp, 0, SEEK_SET) != 0) {
        bOk = false;
    } else {
        bytes.resize(static_cast<size_t>(nSize));
        bOk = std::fread(bytes.data(), 1, bytes.size(), fp) == bytes.size();
    }
    std::fclose(fp);
    return bOk;
}

// The callers' thread and the output thread take turns with the source and the buffers: Play fills
// the first buffers before it creates the thread, and CloseOutput waits for the thread to end
// before anything is changed. While both run, they share the two atomic flags and the event.
class cVoxPlayer final : public IVoxPlayer {
public:
    // An auto-reset event, signalled by the wave output and by CloseOutput. If it cannot be made,
    // IsValid is false and CreateVoxPlayer returns null.
    cVoxPlayer() { m_hEvent = CreateEventA(nullptr, FALSE, FALSE, nullptr); }
    ~cVoxPlayer()
    {
        CloseOutput();
        if (m_hEvent) CloseHandle(m_hEvent);
    }
    bool IsValid() const { return m_hEvent != nullptr; }

    uint8_t Load(const char* lpFileName) override
    {
        // Comes first, so a failed load leaves no earlier piece behind.
        Reset();
        std::vector<uint8_t> bytes;
        if (!lpFileName || !ReadWholeFile(lpFileName, bytes)) return 0;
        return m_Source.Open(std::move(bytes)) ? 1 : 0;
    }

    uint8_t Play() override
    {
        // The output thread must have ended before the source is rewound, as it reads from it.
        CloseOutput();
        if (!m_Source.IsOpen()) return 0;
        // The count is handed over here, so a change during playback takes effect at the next
        // Play.
        m_Source.SetRepeatCount(m_nRepeat);
        m_Source.Rewind();
        const WORD nChannels = static_cast<WORD>(m_Source.Channels());
        WAVEFORMATEX wfx = {};
        wfx.wFormatTag = WAVE_FORMAT_PCM;
        wfx.nChannels = nChannels;
        wfx.nSamplesPerSec = static_cast<DWORD>(m_Source.Rate());
        wfx.wBitsPerSample = 16;
        // Two bytes per sample: stereo has 4 bytes per frame, which at 44100 Hz makes 176400 bytes
        // per second.
        wfx.nBlockAlign = static_cast<WORD>(nChannels * 2);
        wfx.nAvgBytesPerSec = wfx.nSamplesPerSec * wfx.nBlockAlign;
        HWAVEOUT hWave = nullptr;
        MMRESULT mr = g_WaveOutApi.pfnOpen(&hWave, WAVE_MAPPER, &wfx, reinterpret_cast<DWORD_PTR>(m_hEvent), 0, CALLBACK_EVENT);
        if (mr != MMSYSERR_NOERROR) {
            // No output: the piece "plays" silently.
            char szError[MAXERRORLENGTH] = "";
            waveOutGetErrorTextA(mr, szError, sizeof(szError));
            char szText[300];
            std::snprintf(szText, sizeof(szText), "waveOutOpen失敗 %u (%s)：音楽は鳴りません", static_cast<unsigned>(mr), szError);
            m_strStatus = szText;
            // Play reports success, but m_bPlaying stays false, so IsPlaying returns 0 for a
            // silent piece.
            return 1;
        }
        m_strStatus.clear();
        m_hWave = hWave;
        // At 44100 Hz this is 44100 * 100 / 1000 = 4410 frames, or 17640 bytes in stereo.
        m_nFramesPerBuffer = static_cast<uint32_t>(m_Source.Rate()) * kBufferMs / 1000;
        for (int i = 0; i < kBuffers; i++) {
            m_vBuf[i].assign(size_t(m_nFramesPerBuffer) * nChannels, 0);
            WAVEHDR& hdr = m_Hdr[i];
            hdr = WAVEHDR{};
            hdr.lpData = reinterpret_cast<LPSTR>(m_vBuf[i].data());
            hdr.dwBufferLength = static_cast<DWORD>(m_vBuf[i].size() * sizeof(int16_t));
            // Prepared once at full size; FillAndQueue later sets only the length in use, which
            // must not exceed it.
            g_WaveOutApi.pfnPrepare(m_hWave, &hdr, sizeof(hdr));
            m_bQueued[i] = false;
        }
        // The first buffers go out from here; from then on only the output thread refills.
        m_nNextDone = 0;
        // A short piece may end before all buffers are filled; the rest stay marked as not queued.
        for (int i = 0; i < kBuffers; i++) FillAndQueue(i);
        // Both flags are set before the thread exists. Set afterwards, m_bPlaying could overwrite
        // the false of a thread that had already finished.
        m_bQuit = false;
        m_bPlaying = true;
        m_hThread = CreateThread(nullptr, 0, OutputThreadProc, this, 0, nullptr);
        if (!m_hThread) {
            CloseOutput();
            m_strStatus = "CreateThread失敗：音楽は鳴りません";
        }
        return 1;
    }

    uint8_t Stop() override
    {
        CloseOutput();
        return 1;
    }

    uint8_t Reset() override
    {
        CloseOutput();
        m_Source.Close();
        m_strStatus.clear();
        return 1;
    }

    uint8_t SetRepeatCount(int32_t nCount) override
    {
        m_nRepeat = nCount < 0 ? 0 : nCount;
        return 1;
    }

    uint8_t IsPlaying() override { return m_bPlaying ? 1 : 0; }
    const char* GetStatusText() override { return m_strStatus.c_str(); }
    int64_t GetLength() override { return m_Source.IsOpen() ? m_Source.Length() : 0; }
    void GetFormat(int32_t* lpnRate, int32_t* lpnChannels) override
    {
        if (lpnRate) *lpnRate = m_Source.Rate();
        if (lpnChannels) *lpnChannels = m_Source.Channels();
    }
    // Deleted inside the module that allocated it; the caller's pointer is invalid afterwards.
    void Destroy() override { delete this; }

private:
    // Decodes into buffer i and hands it to the output; false when the piece has ended.
    bool FillAndQueue(int i)
    {
        uint32_t n = m_Source.Read(m_vBuf[i].data(), m_nFramesPerBuffer);
        if (n == 0) return false;
        WAVEHDR& hdr = m_Hdr[i];
        // The last buffer may be shorter: 1000 stereo frames make 1000 * 2 * 2 = 4000 bytes.
        hdr.dwBufferLength = static_cast<DWORD>(n * m_Source.Channels() * sizeof(int16_t));
        if (g_WaveOutApi.pfnWrite(m_hWave, &hdr, sizeof(hdr)) != MMSYSERR_NOERROR) return false;
        m_bQueued[i] = true;
        return true;
    }

    static DWORD WINAPI OutputThreadProc(LPVOID lpParam)
    {
        static_cast<cVoxPlayer*>(lpParam)->OutputLoop();
        return 0;
    }

    // Buffers come back in the order they went out; each returned buffer is refilled until
    // the piece ends, and the loop ends when every buffer is back.
    void OutputLoop()
    {
        for (;;) {
            // One wake-up can stand for several returned buffers, because an auto-reset event does
            // not count its signals; hence the loop over all buffers below. The timeout makes the
            // thread look again even without a signal.
            WaitForSingleObject(m_hEvent, 200);
            if (m_bQuit) return;
            for (int k = 0; k < kBuffers; k++) {
                int i = m_nNextDone;
                // Stops at the oldest buffer still playing. With m_nNextDone at 2, buffers 2 and 3
                // done and 0 playing, 2 and 3 are refilled and the next round starts at 0.
                if (m_bQueued[i] && !(m_Hdr[i].dwFlags & WHDR_DONE)) break;
                // Cleared first; FillAndQueue sets it again only if the buffer really went out.
                m_bQueued[i] = false;
                if (!m_Source.Ended()) FillAndQueue(i);
                m_nNextDone = (m_nNextDone + 1) % kBuffers;
            }
            bool bAny = false;
            for (int i = 0; i < kBuffers; i++) bAny = bAny || m_bQueued[i];
            if (!bAny) {
                // Only the flag changes here; the thread handle and the wave output stay open
                // until the next CloseOutput.
                m_bPlaying = false;
                return;
            }
        }
    }

    // Ends the output thread first, then returns, unprepares and frees the buffers.
    void CloseOutput()
    {
        if (m_hThread) {
            // The flag is set before the event. The other way round, the thread could wake, find
            // no request to quit and wait again.
            m_bQuit = true;
            SetEvent(m_hEvent);
            WaitForSingleObject(m_hThread, INFINITE);
            CloseHandle(m_hThread);
            m_hThread = nullptr;
        }
        if (m_hWave) {
            // Returns the buffers still queued, since a queued buffer cannot be unprepared.
            g_WaveOutApi.pfnReset(m_hWave);
            for (int i = 0; i < kBuffers; i++) {
                g_WaveOutApi.pfnUnprepare(m_hWave, &m_Hdr[i], sizeof(m_Hdr[i]));
                m_bQueued[i] = false;
            }
            g_WaveOutApi.pfnClose(m_hWave);
            m_hWave = nullptr;
        }
        m_bPlaying = false;
    }

    cVoxSource m_Source;
    int32_t m_nRepeat = 0;
    std::string m_strStatus;
    HANDLE m_hEvent = nullptr;
    HANDLE m_hThread = nullptr;
    HWAVEOUT m_hWave = nullptr;
    WAVEHDR m_Hdr[kBuffers] = {};
    std::vector<int16_t> m_vBuf[kBuffers];
    bool m_bQueued[kBuffers] = {};
    // The buffer that went out longest ago, and so the next one expected back.
    int m_nNextDone = 0;
    uint32_t m_nFramesPerBuffer = 0;
    std::atomic<bool> m_bQuit{false};
    std::atomic<bool> m_bPlaying{false};
};

}  // namespace

IVoxPlayer* CreateVoxPlayer()
{
    cVoxPlayer* lpPlayer = new (std::nothrow) cVoxPlayer;
    if (lpPlayer && !lpPlayer->IsValid()) {
        delete lpPlayer;
        return nullptr;
    }
    return lpPlayer;
}
