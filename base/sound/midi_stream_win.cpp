/*
 * Plays a converted MIDI image by passing buffers in turn to the platform's MIDI stream through
 * g_MidiStreamApi. Open starts a thread whose message loop hands the device's messages to
 * OnStreamMessage, which refills buffers while the piece runs and rewinds it at the end-of-track
 * event. Play, Stop and OnStreamMessage work under m_cs, because the calling thread and the
 * callback thread share the headers, the read position and the state. A stopped stream has its
 * first buffer queued in advance, and Play restarts the stream and adds the next one. cMidiList
 * owns the players by channel and deletes them all before it starts another piece.
 */
#include "base/sound/midi_stream.h"

#include "base/log/log.h"
#include "base/helpers.h"
#include "base/log/msgbox.h"
#include "base/paths.h"

#include <new>

MIDISTREAMAPI WinMMMidiStreamApi()
{
    MIDISTREAMAPI api;
    api.pfnOpen = midiStreamOpen;
    api.pfnProperty = midiStreamProperty;
    api.pfnOut = midiStreamOut;
    api.pfnRestart = midiStreamRestart;
    api.pfnStop = midiStreamStop;
    api.pfnPause = midiStreamPause;
    api.pfnClose = midiStreamClose;
    api.pfnReset = midiOutReset;
    api.pfnPrepare = midiOutPrepareHeader;
    api.pfnUnprepare = midiOutUnprepareHeader;
    api.pfnNumDevs = midiOutGetNumDevs;
    return api;
}

MIDISTREAMAPI g_MidiStreamApi = WinMMMidiStreamApi();

namespace {

// Posting to a thread succeeds once its message queue exists; give up after about 5 s.
const int kPostTries = 5000;

class cLock {
public:
    // A critical section may be entered again by the thread that holds it. OnStreamMessage relies
    // on this when it calls Stop and Play, which lock too.
    explicit cLock(CRITICAL_SECTION& cs) : m_cs(cs) { EnterCriticalSection(&m_cs); }
    ~cLock() { LeaveCriticalSection(&m_cs); }
    cLock(const cLock&) = delete;
    cLock& operator=(const cLock&) = delete;

private:
    CRITICAL_SECTION& m_cs;
};

unsigned __stdcall MidiStreamThreadProc(void* lpParam)
{
    cMidiStream* lpStream = static_cast<cMidiStream*>(lpParam);
    // GetMessageA returns 0 for WM_QUIT and -1 on an error; the loop ends on both.
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) lpStream->OnStreamMessage(msg.message, msg.lParam);
    return 0;
}

}  // namespace

cMidiStream::cMidiStream(const char* lpFileName, MMRESULT* lpReportedOpenFailure)
    : m_lpReportedOpenFailure(lpReportedOpenFailure)
{
    // The lock must exist before Open, which starts the callback thread and takes the lock itself.
    InitializeCriticalSection(&m_cs);
    Create(lpFileName);
    if (HasImage()) Open();
}

cMidiStream::~cMidiStream()
{
    // The callback thread ends first, so that nothing refills or restarts the stream while its
    // buffers are returned and freed.
    m_Thread.Exit();
    if (m_hStream) {
        // The reset makes the device give back the buffers it still holds; a queued buffer can be
        // neither unprepared nor freed.
        MMRESULT mr = g_MidiStreamApi.pfnReset(reinterpret_cast<HMIDIOUT>(m_hStream));
        if (mr != MMSYSERR_NOERROR) LogError("Reset", mr);
        for (int i = 0; i < m_nBufferCount; i++) {
            if (!(m_lpHeaders[i].dwFlags & MHDR_PREPARED)) continue;
            mr = g_MidiStreamApi.pfnUnprepare(reinterpret_cast<HMIDIOUT>(m_hStream), &m_lpHeaders[i], sizeof(MIDIHDR));
            if (mr != MMSYSERR_NOERROR) LogError("Unprepare", mr);
        }
        mr = g_MidiStreamApi.pfnClose(m_hStream);
        if (mr != MMSYSERR_NOERROR) LogError("Close", mr);
        m_hStream = nullptr;
    }
    if (m_lpHeaders) {
        // The headers start zeroed, so a block that was never allocated is null here and delete[]
        // ignores it.
        for (int i = 0; i < m_nBufferCount; i++) delete[] m_lpHeaders[i].lpData;
        delete[] m_lpHeaders;
        m_lpHeaders = nullptr;
    }
    DeleteCriticalSection(&m_cs);
}

void cMidiStream::LogError(const char* lpWhat, MMRESULT mr)
{
    char szError[512] = "";
    if (midiOutGetErrorTextA(mr, szError, sizeof(szError)) != MMSYSERR_NOERROR) szError[0] = 0;
    ReportLogAndError("Midi %s %s %s", m_strFileName.c_str(), lpWhat, szError);
}

void cMidiStream::OpenFailed(MMRESULT mr)
{
    // With a shared record, the first missing device is logged and the same result is then passed
    // over, until another result or a successful open changes the record.
    if (m_lpReportedOpenFailure && *m_lpReportedOpenFailure == mr) return;
    LogError("Open", mr);
    if (m_lpReportedOpenFailure) *m_lpReportedOpenFailure = mr;
}

void cMidiStream::Open()
{
    // A buffer must hold any single event of the piece, or the stream would stall on it.
    if (MidiLargestStreamEvent(m_vImage) > static_cast<uint32_t>(m_nBufferSize)) {
        ReportLogAndError("Midi %s Open %dバイトを超えるイベントは演奏できません", m_strFileName.c_str(), m_nBufferSize);
        // Without an image HasImage is false, so Play and Stop return at once and cMidiList::Play
        // returns 0.
        m_vImage.clear();
        return;
    }
    // Without any MIDI output the stream is not opened at all: opening one then fails, and the
    // platform's failing open can write into memory it has already given back.
    if (g_MidiStreamApi.pfnNumDevs() == 0) {
        // The image is kept here, unlike after the failures around it, so cMidiList::Play still
        // returns 1 and the piece runs silently.
        OpenFailed(MIDIERR_NODEVICE);
        return;
    }
    // The parentheses zero the headers. FillBuffer and the destructor read dwFlags and lpData
    // before anything else may have set them.
    m_lpHeaders = new (std::nothrow) MIDIHDR[m_nBufferCount]();
    if (!m_lpHeaders) {
        OutOfMemory();
        m_vImage.clear();
        return;
    }
    for (int i = 0; i < m_nBufferCount; i++) {
        m_lpHeaders[i].lpData = new (std::nothrow) char[m_nBufferSize];
        m_lpHeaders[i].dwBufferLength = static_cast<DWORD>(m_nBufferSize);
        m_lpHeaders[i].dwUser = static_cast<DWORD_PTR>(i);
        if (!m_lpHeaders[i].lpData) {
            OutOfMemory();
            m_vImage.clear();
            return;
        }
    }

    if (!m_Thread.Start(MidiStreamThreadProc, this)) {
        ReportLogAndError("Midi %s Open スレッドを作れません", m_strFileName.c_str());
        return;
    }
    // The message is only a probe, which OnStreamMessage ignores. The device posts to the same
    // thread, so its queue should exist before the stream is opened.
    bool bPosted = false;
    for (int i = 0; i < kPostTries && !bPosted; i++) {
        bPosted = PostThreadMessageA(m_Thread.m_nThreadId, WM_APP, 0, 0) != 0;
        if (!bPosted) Sleep(1);
    }

    UINT nDevice = MIDI_MAPPER;
    // Opened into a local handle; m_hStream is set further down under the lock, once the stream is
    // set up.
    HMIDISTRM hStream = nullptr;
    MMRESULT mr = g_MidiStreamApi.pfnOpen(&hStream, &nDevice, 1, static_cast<DWORD_PTR>(m_Thread.m_nThreadId), 0,
                                          CALLBACK_THREAD);
    if (mr != MMSYSERR_NOERROR) {
        // No MIDI output: the player stays silent; Play and Stop do nothing more.
        OpenFailed(mr);
        m_Thread.Exit();
        return;
    }
    MIDIPROPTIMEDIV prop;
    prop.cbStruct = sizeof(prop);
    // The time division can be set only while the stream is stopped, so this comes before the
    // first buffer and the first restart.
    prop.dwTimeDiv = TimeDivision();
    mr = g_MidiStreamApi.pfnProperty(hStream, reinterpret_cast<LPBYTE>(&prop), MIDIPROP_SET | MIDIPROP_TIMEDIV);
    if (mr != MMSYSERR_NOERROR) LogError("Property", mr);
    if (m_lpReportedOpenFailure) *m_lpReportedOpenFailure = MMSYSERR_NOERROR;

    cLock lock(m_cs);
    m_hStream = hStream;
    m_Pos = MIDIFILLPOS{};
    m_nState = MIDI_STATE_STOPPED;
    // Queues the start of the piece, so that Play has sound ready when it restarts the stream.
    FillBuffer();
}

bool cMidiStream::AtEnd() const { return m_Pos.nReadPos >= MidiImageEnd(m_vImage); }

bool cMidiStream::FillBuffer()
{
    if (!m_hStream || !m_lpHeaders || AtEnd()) return false;
    MIDIHDR& hdr = m_lpHeaders[m_nNextBuffer];
    // The device still reads this buffer, so neither its header nor its bytes may be touched.
    if (hdr.dwFlags & MHDR_INQUEUE) return false;
    // A buffer played before is still prepared; it is unprepared before its header is filled in
    // again.
    if (hdr.dwFlags & MHDR_PREPARED) g_MidiStreamApi.pfnUnprepare(reinterpret_cast<HMIDIOUT>(m_hStream), &hdr, sizeof(MIDIHDR));
    MIDIFILLRESULT result =
        MidiFillBuffer(m_vImage, m_Pos, reinterpret_cast<uint8_t*>(hdr.lpData), static_cast<uint32_t>(m_nBufferSize));
    hdr.dwBufferLength = static_cast<DWORD>(m_nBufferSize);
    hdr.dwBytesRecorded = result.nBytes;
    hdr.dwFlags = 0;
    hdr.lpNext = nullptr;
    hdr.dwOffset = 0;
    if (result.nBytes == 0) return false;
    MMRESULT mr = g_MidiStreamApi.pfnPrepare(reinterpret_cast<HMIDIOUT>(m_hStream), &hdr, sizeof(MIDIHDR));
    if (mr != MMSYSERR_NOERROR) {
        LogError("Prepare", mr);
        return false;
    }
    mr = g_MidiStreamApi.pfnOut(m_hStream, &hdr, sizeof(MIDIHDR));
    if (mr != MMSYSERR_NOERROR) {
        LogError("Out", mr);
        return false;
    }
    // Moves on only after the buffer is queued, so that the buffers go out as 0, 1, 0, 1.
    m_nNextBuffer = (m_nNextBuffer + 1) % m_nBufferCount;
    return true;
}

void cMidiStream::OnStreamMessage(UINT nMsg, LPARAM lParam)
{
    cLock lock(m_cs);
    if (!m_lpHeaders) return;
    if (nMsg == MM_MOM_POSITIONCB) {
        const MIDIHDR* lpHdr = reinterpret_cast<const MIDIHDR*>(lParam);
        bool bOurs = false;
        // Only the address is compared, so a pointer that is not one of this player's headers is
        // never followed.
        for (int i = 0; i < m_nBufferCount; i++) bOurs = bOurs || lpHdr == &m_lpHeaders[i];
        if (!bOurs) return;
        // The first test keeps the subtraction from wrapping; the second makes sure that a whole
        // 12-byte event header lies at the offset.
        if (lpHdr->dwOffset > lpHdr->dwBytesRecorded || lpHdr->dwBytesRecorded - lpHdr->dwOffset < MIDI_EVT_HEADER_BYTES) return;
        // dwOffset is where the event that called back starts; its event word follows delta time
        // and stream id, 8 bytes in.
        const uint8_t* lpWord = reinterpret_cast<const uint8_t*>(lpHdr->lpData) + lpHdr->dwOffset + 8;
        uint32_t nWord = uint32_t(lpWord[0]) | uint32_t(lpWord[1]) << 8 | uint32_t(lpWord[2]) << 16 | uint32_t(lpWord[3]) << 24;
        // The mask drops type and flags: 0x40002FFF becomes 0x00002FFF.
        if ((nWord & MIDI_EVT_PARMS) == MIDI_EVT_END_OF_TRACK) {
            // Stop rewinds, queues the start again and sets the stopped state; without that state
            // Play would return early and a loop would not restart.
            Stop(0);
            if (m_bLoop) Play(m_bLoop);
        } else if (!AtEnd()) {
            // The device may still hold the buffer to refill; then it is refilled when it comes back.
            m_bRefillPending = !FillBuffer() && !AtEnd();
        }
    } else if (nMsg == MM_MOM_DONE) {
        if (m_bRefillPending && m_nState == MIDI_STATE_PLAYING) m_bRefillPending = !FillBuffer() && !AtEnd();
    }
}

void cMidiStream::Play(int bLoop)
{
    if (!HasImage()) return;
    cLock lock(m_cs);
    // Set before the state is checked, so Play on a running piece changes just its looping.
    m_bLoop = bLoop;
    if (m_nState == MIDI_STATE_PLAYING) return;
    if (m_hStream) {
        MMRESULT mr = g_MidiStreamApi.pfnRestart(m_hStream);
        if (mr != MMSYSERR_NOERROR) LogError("Restart", mr);
    }
    // After a pause the queued buffers are still with the device, so only a start from the stopped
    // state adds one to the buffer queued earlier.
    bool bFromStop = m_nState == MIDI_STATE_STOPPED;
    m_nState = MIDI_STATE_PLAYING;
    if (bFromStop && !AtEnd()) FillBuffer();
}

void cMidiStream::Stop(int nMode)
{
    if (!HasImage()) return;
    cLock lock(m_cs);
    if (nMode == 0) {
        if (m_hStream) {
            MMRESULT mr = g_MidiStreamApi.pfnStop(m_hStream);
            if (mr != MMSYSERR_NOERROR) LogError("Stop", mr);
        }
        m_nState = MIDI_STATE_STOPPED;
        // Resets the carried delta time along with the offset; a leftover would delay the first
        // event of the next pass.
        m_Pos = MIDIFILLPOS{};
        m_bRefillPending = false;
        // m_nNextBuffer is not reset, as either buffer can hold the start of the piece.
        FillBuffer();
    } else if (nMode == 1 && m_nState == MIDI_STATE_PLAYING) {
        if (m_hStream) {
            MMRESULT mr = g_MidiStreamApi.pfnPause(m_hStream);
            if (mr != MMSYSERR_NOERROR) LogError("Pause", mr);
        }
        m_nState = MIDI_STATE_PAUSED;
    }
}

int cMidiList::Play(int nChannel, const char* lpFileName, int bLoop)
{
    // The old music ends before the name and channel are checked, so a refused call leaves
    // silence.
    StopAll(1);
    DeleteAll();
    if (!lpFileName || !HasExtension(lpFileName, "mid")) return 0;
    if (nChannel < 0 || nChannel >= m_vPlayers.Count()) {
        if (!m_vPlayers.empty()) (void)m_vPlayers[nChannel];  // logs the bad channel
        return 0;
    }
    cMidiStream* lpStream = new (std::nothrow) cMidiStream(lpFileName, &m_nReportedOpenFailure);
    if (!lpStream) {
        OutOfMemory();
        return 0;
    }
    // The list owns the player from here on, even one without an image, which stays in its channel
    // until it is deleted.
    m_vPlayers[nChannel] = lpStream;
    if (!lpStream->HasImage()) return 0;
    lpStream->Play(bLoop);
    return 1;
}

void cMidiList::StopAll(int nMode)
{
    for (cMidiStream* lpStream : m_vPlayers)
        if (lpStream) lpStream->Stop(nMode);
}

void cMidiList::DeleteAll()
{
    for (cMidiStream*& lpStream : m_vPlayers) SafeDelete(lpStream);
}

void cMidiList::Resize(int n)
{
    if (n < 0) n = 0;
    // The entries are plain pointers, so the players beyond the new size must be deleted before
    // the list shrinks.
    for (int i = n; i < m_vPlayers.Count(); i++) SafeDelete(m_vPlayers[i]);
    m_vPlayers.resize(static_cast<size_t>(n), nullptr);
}
