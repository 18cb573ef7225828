// A MIDI stream device for the tests: bound in place of WinMM's functions, it keeps the buffers
// the players queue and lets a test play the device's part (a buffer comes back, the stream
// reaches an event with the callback flag).
#pragma once
#include "base/sound/midi_stream.h"
#include "tests/support/test_waits.h"

#include <gtest/gtest.h>

#include <functional>
#include <mutex>
#include <string>
#include <vector>

struct FAKEMIDIDEVICE {
    std::mutex mutex;
    MMRESULT nOpenResult = MMSYSERR_NOERROR;
    UINT nDevices = 1;  // what the device count reports
    DWORD nThreadId = 0;
    DWORD nTimeDiv = 0;
    int nOpens = 0, nRestarts = 0, nStops = 0, nPauses = 0, nResets = 0, nCloses = 0;
    int nBadCalls = 0;                 // a header queued twice, used unprepared, closed while queued
    bool bThreadAliveAtReset = false;  // the callback thread still ran when the output was reset
    std::vector<MIDIHDR*> queued;      // in the order the device plays them
    std::vector<std::vector<uint8_t>> sent;  // the bytes of every buffer queued
    std::vector<MIDIHDR*> sentHeaders;
};

inline FAKEMIDIDEVICE*& FakeMidi()
{
    static FAKEMIDIDEVICE* s_lpFake = nullptr;
    return s_lpFake;
}

namespace fakemidi {
inline HMIDISTRM Handle() { return reinterpret_cast<HMIDISTRM>(static_cast<uintptr_t>(0x4D1D)); }
inline void ReturnAll(FAKEMIDIDEVICE& f)
{
    for (MIDIHDR* h : f.queued) h->dwFlags = (h->dwFlags & ~MHDR_INQUEUE) | MHDR_DONE;
    f.queued.clear();
}
inline MMRESULT WINAPI Open(LPHMIDISTRM lph, LPUINT, DWORD, DWORD_PTR nCallback, DWORD_PTR, DWORD nFlags)
{
    FAKEMIDIDEVICE& f = *FakeMidi();
    std::lock_guard<std::mutex> lock(f.mutex);
    if (f.nOpenResult != MMSYSERR_NOERROR) return f.nOpenResult;
    if (nFlags != CALLBACK_THREAD) f.nBadCalls++;
    f.nOpens++;
    f.nThreadId = static_cast<DWORD>(nCallback);
    *lph = Handle();
    return MMSYSERR_NOERROR;
}
inline UINT WINAPI NumDevs() { return FakeMidi()->nDevices; }
inline MMRESULT WINAPI Property(HMIDISTRM, LPBYTE lpProp, DWORD nFlags)
{
    FAKEMIDIDEVICE& f = *FakeMidi();
    std::lock_guard<std::mutex> lock(f.mutex);
    if (nFlags == (MIDIPROP_SET | MIDIPROP_TIMEDIV)) f.nTimeDiv = reinterpret_cast<MIDIPROPTIMEDIV*>(lpProp)->dwTimeDiv;
    return MMSYSERR_NOERROR;
}
inline MMRESULT WINAPI Out(HMIDISTRM, LPMIDIHDR h, UINT)
{
    FAKEMIDIDEVICE& f = *FakeMidi();
    std::lock_guard<std::mutex> lock(f.mutex);
    if (!(h->dwFlags & MHDR_PREPARED) || (h->dwFlags & MHDR_INQUEUE)) {
        f.nBadCalls++;
        return MIDIERR_STILLPLAYING;
    }
    h->dwFlags = (h->dwFlags | MHDR_INQUEUE) & ~MHDR_DONE;
    f.queued.push_back(h);
    f.sent.emplace_back(reinterpret_cast<uint8_t*>(h->lpData), reinterpret_cast<uint8_t*>(h->lpData) + h->dwBytesRecorded);
    f.sentHeaders.push_back(h);
    return MMSYSERR_NOERROR;
}
inline MMRESULT WINAPI Restart(HMIDISTRM)
{
    std::lock_guard<std::mutex> lock(FakeMidi()->mutex);
    FakeMidi()->nRestarts++;
    return MMSYSERR_NOERROR;
}
inline MMRESULT WINAPI Stop(HMIDISTRM)
{
    FAKEMIDIDEVICE& f = *FakeMidi();
    std::lock_guard<std::mutex> lock(f.mutex);
    f.nStops++;
    ReturnAll(f);
    return MMSYSERR_NOERROR;
}
inline MMRESULT WINAPI Pause(HMIDISTRM)
{
    std::lock_guard<std::mutex> lock(FakeMidi()->mutex);
    FakeMidi()->nPauses++;
    return MMSYSERR_NOERROR;
}
inline MMRESULT WINAPI Close(HMIDISTRM)
{
    FAKEMIDIDEVICE& f = *FakeMidi();
    std::lock_guard<std::mutex> lock(f.mutex);
    f.nCloses++;
    if (!f.queued.empty()) {
        f.nBadCalls++;
        return MIDIERR_STILLPLAYING;
    }
    return MMSYSERR_NOERROR;
}
inline MMRESULT WINAPI Reset(HMIDIOUT)
{
    FAKEMIDIDEVICE& f = *FakeMidi();
    std::lock_guard<std::mutex> lock(f.mutex);
    f.nResets++;
    HANDLE hThread = OpenThread(SYNCHRONIZE, FALSE, f.nThreadId);
    f.bThreadAliveAtReset = hThread && WaitForSingleObject(hThread, 0) == WAIT_TIMEOUT;
    if (hThread) CloseHandle(hThread);
    ReturnAll(f);
    return MMSYSERR_NOERROR;
}
inline MMRESULT WINAPI Prepare(HMIDIOUT, LPMIDIHDR h, UINT)
{
    h->dwFlags |= MHDR_PREPARED;
    return MMSYSERR_NOERROR;
}
inline MMRESULT WINAPI Unprepare(HMIDIOUT, LPMIDIHDR h, UINT)
{
    FAKEMIDIDEVICE& f = *FakeMidi();
    std::lock_guard<std::mutex> lock(f.mutex);
    if (h->dwFlags & MHDR_INQUEUE) {
        f.nBadCalls++;
        return MIDIERR_STILLPLAYING;
    }
    h->dwFlags &= ~MHDR_PREPARED;
    return MMSYSERR_NOERROR;
}
}  // namespace fakemidi

// Binds the device for the life of the object.
class cFakeMidiBinding {
public:
    cFakeMidiBinding()
    {
        m_saved = g_MidiStreamApi;
        FakeMidi() = &device;
        g_MidiStreamApi = MIDISTREAMAPI{fakemidi::Open,    fakemidi::Property, fakemidi::Out,     fakemidi::Restart,
                                        fakemidi::Stop,    fakemidi::Pause,    fakemidi::Close,   fakemidi::Reset,
                                        fakemidi::Prepare, fakemidi::Unprepare, fakemidi::NumDevs};
    }
    ~cFakeMidiBinding()
    {
        g_MidiStreamApi = m_saved;
        FakeMidi() = nullptr;
    }
    // The device finishes the first queued buffer and tells the callback thread.
    void ReturnFirst()
    {
        MIDIHDR* h;
        {
            std::lock_guard<std::mutex> lock(device.mutex);
            if (device.queued.empty()) return;
            h = device.queued.front();
            device.queued.erase(device.queued.begin());
            h->dwFlags = (h->dwFlags & ~MHDR_INQUEUE) | MHDR_DONE;
        }
        PostThreadMessageA(device.nThreadId, MM_MOM_DONE, reinterpret_cast<WPARAM>(fakemidi::Handle()), reinterpret_cast<LPARAM>(h));
    }
    // The stream reaches the event at the offset of the buffer.
    void Reach(MIDIHDR* h, DWORD nOffset)
    {
        h->dwOffset = nOffset;
        PostThreadMessageA(device.nThreadId, MM_MOM_POSITIONCB, reinterpret_cast<WPARAM>(fakemidi::Handle()), reinterpret_cast<LPARAM>(h));
    }
    // Waits up to 5 s (on a quiet machine, stretched as test_waits.h says) for the condition
    // (checked under the device's lock); a give-up is reported from the caller's line.
    bool WaitFor(const std::function<bool(FAKEMIDIDEVICE&)>& cond, const char* lpFile = __builtin_FILE(),
                 int nLine = __builtin_LINE())
    {
        return WaitInSlices(
            "the MIDI device's state",
            [&] {
                std::lock_guard<std::mutex> lock(device.mutex);
                return cond(device);
            },
            [] { Sleep(1); }, 5000, lpFile, nLine);
    }
    size_t SentCount()
    {
        std::lock_guard<std::mutex> lock(device.mutex);
        return device.sent.size();
    }

    FAKEMIDIDEVICE device;

private:
    MIDISTREAMAPI m_saved;
};
