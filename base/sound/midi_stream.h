// MIDI music through the platform's MIDI stream functions: a converted MIDI file fed to the
// default MIDI output in two alternating buffers, refilled from the player's callback thread.
#pragma once
#ifdef _WIN32
#include "base/containers.h"
#include "base/sound/midi_events.h"
#include "base/sound/midi_file.h"
#include "base/thread.h"

#include <windows.h>
#include <mmsystem.h>

// The MIDI stream functions the players call; the programs use WinMM's, tests bind a device
// of their own.
struct MIDISTREAMAPI {
    MMRESULT(WINAPI* pfnOpen)(LPHMIDISTRM, LPUINT, DWORD, DWORD_PTR, DWORD_PTR, DWORD);
    MMRESULT(WINAPI* pfnProperty)(HMIDISTRM, LPBYTE, DWORD);
    MMRESULT(WINAPI* pfnOut)(HMIDISTRM, LPMIDIHDR, UINT);
    MMRESULT(WINAPI* pfnRestart)(HMIDISTRM);
    MMRESULT(WINAPI* pfnStop)(HMIDISTRM);
    MMRESULT(WINAPI* pfnPause)(HMIDISTRM);
    MMRESULT(WINAPI* pfnClose)(HMIDISTRM);
    MMRESULT(WINAPI* pfnReset)(HMIDIOUT);
    MMRESULT(WINAPI* pfnPrepare)(HMIDIOUT, LPMIDIHDR, UINT);
    MMRESULT(WINAPI* pfnUnprepare)(HMIDIOUT, LPMIDIHDR, UINT);
    UINT(WINAPI* pfnNumDevs)();  // the MIDI outputs there are
};
extern MIDISTREAMAPI g_MidiStreamApi;
MIDISTREAMAPI WinMMMidiStreamApi();

enum {
    MIDI_BUFFER_COUNT = 2,
    MIDI_BUFFER_BYTES = 24000,
};

enum { MIDI_STATE_STOPPED = 0, MIDI_STATE_PLAYING = 1, MIDI_STATE_PAUSED = 2 };

class cMidiStream : public cMidiFile {
public:
    // Loads and converts the file, then opens the stream when an image exists. With
    // lpReportedOpenFailure, an open that fails with the result kept there is not written to the
    // report log again; a failure that is written is kept there, and a successful open clears it.
    explicit cMidiStream(const char* lpFileName, MMRESULT* lpReportedOpenFailure = nullptr);
    ~cMidiStream() override;
    cMidiStream(const cMidiStream&) = delete;
    cMidiStream& operator=(const cMidiStream&) = delete;

    void Play(int bLoop);
    // 0: stop and rewind; 1: pause.
    void Stop(int nMode);

    // What the callback thread does with one message from the stream.
    void OnStreamMessage(UINT nMsg, LPARAM lParam);

    int m_nNextBuffer = 0;
    HMIDISTRM m_hStream = nullptr;
    MIDIHDR* m_lpHeaders = nullptr;  // MIDI_BUFFER_COUNT headers, each with its own block
    int m_nBufferCount = MIDI_BUFFER_COUNT;
    int m_nBufferSize = MIDI_BUFFER_BYTES;
    MIDIFILLPOS m_Pos;             // read position and the delta time carried past skipped events
    int m_nState = MIDI_STATE_STOPPED;
    cThread m_Thread;              // the callback thread
    int m_bLoop = 0;
    bool m_bRefillPending = false;  // a refill waits for its buffer to come back from the device

private:
    void Open();
    // Fills the next buffer and queues it; false when it is at the end or the buffer is queued.
    bool FillBuffer();
    bool AtEnd() const;
    void LogError(const char* lpWhat, MMRESULT mr);
    void OpenFailed(MMRESULT mr);
    MMRESULT* m_lpReportedOpenFailure = nullptr;
    // Buffers and state are changed by the user-interface thread and the callback thread; every
    // change happens under this lock.
    CRITICAL_SECTION m_cs;
};

// One MIDI stream player per channel (empty entries allowed).
class cMidiList {
public:
    ~cMidiList() { DeleteAll(); }
    // Pauses and deletes every player; plays the file on the channel (extension exactly "mid").
    // 1 playing, 0 failed.
    int Play(int nChannel, const char* lpFileName, int bLoop);
    void StopAll(int nMode);
    void DeleteAll();
    // Sizes the list to n channels (new entries empty; removed ones are deleted).
    void Resize(int n);

    cVector<cMidiStream*> m_vPlayers;
    // The open failure last written to the report log for this list's players: a machine without
    // a MIDI output reports it at the first start of music, not at every one.
    MMRESULT m_nReportedOpenFailure = MMSYSERR_NOERROR;
};
#endif
