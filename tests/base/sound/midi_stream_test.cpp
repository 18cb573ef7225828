// The MIDI stream player against the test device: buffers, refills, looping, pause, shut-down.
#include "base/log/log.h"
#include "base/sound/midi_stream.h"
#include "tests/base/sound/fake_midi_device.h"
#include "tests/base/sound/sound_fixtures.h"
#include "tests/support/test_support.h"

namespace {

const int kEventsPerBuffer = MIDI_BUFFER_BYTES / MIDI_EVT_HEADER_BYTES;  // 2,000 short events

uint32_t Le32(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; }

// Note i of the test piece as a short event's parameters.
uint32_t NoteWord(int i) { return 0x90u | uint32_t(i % 128) << 8 | uint32_t(1 + (i / 128) % 100) << 16; }

// A piece of n notes, one tick apart, at 96 ticks per quarter.
BYTES Piece(int nNotes)
{
    BYTES events;
    for (int i = 0; i < nNotes; i++) {
        uint32_t w = NoteWord(i);
        events.insert(events.end(), {0x01, 0x90, uint8_t(w >> 8), uint8_t(w >> 16)});
    }
    events.insert(events.end(), kEot.begin(), kEot.end());
    return Concat({MidiHeader(0, 1, 96), MidiTrack(events)});
}

class MidiStreamTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(InitReportLog((dir / "Report.txt").c_str()), 1);
        path = dir / "piece.mid";
        WriteFileBytes(path, AsString(Piece(4500)));  // buffers of 2,000, 2,000 and 500 notes + end
    }
    std::string Log() { return ReadFileBytes(dir / "Report.txt"); }
    uint32_t Word(size_t nBuffer, int nEvent) { return Le32(&fake.device.sent[nBuffer][size_t(nEvent) * 12 + 8]); }
    int EventCount(size_t nBuffer) { return static_cast<int>(fake.device.sent[nBuffer].size() / 12); }

    cTempDir dir;
    std::string path;
    cFakeMidiBinding fake;
};

TEST_F(MidiStreamTest, OpensPausedWithTheFirstBufferQueued)
{
    cMidiStream stream(path.c_str());
    ASSERT_TRUE(stream.HasImage());
    EXPECT_EQ(fake.device.nOpens, 1);
    EXPECT_EQ(fake.device.nThreadId, stream.m_Thread.m_nThreadId);
    EXPECT_EQ(fake.device.nTimeDiv, 96u);
    EXPECT_EQ(fake.device.nRestarts, 0);
    EXPECT_EQ(stream.m_nState, MIDI_STATE_STOPPED);
    ASSERT_EQ(fake.device.sent.size(), 1u);
    ASSERT_EQ(EventCount(0), kEventsPerBuffer);
    EXPECT_EQ(Word(0, 0), NoteWord(0));
    EXPECT_EQ(Word(0, kEventsPerBuffer - 1), NoteWord(kEventsPerBuffer - 1) | MIDI_EVT_CALLBACK);
    EXPECT_EQ(Word(0, kEventsPerBuffer - 2), NoteWord(kEventsPerBuffer - 2));  // only the last one calls back
}

TEST_F(MidiStreamTest, RefillsInTurnAndRestartsAfterTheEndWhenLooping)
{
    cMidiStream stream(path.c_str());
    stream.Play(1);
    EXPECT_EQ(fake.device.nRestarts, 1);
    ASSERT_EQ(fake.device.sent.size(), 2u);  // from stopped: the second buffer too
    EXPECT_EQ(Word(1, 0), NoteWord(kEventsPerBuffer));

    // The stream reaches the last event of buffer 0 while the device still holds it: the refill
    // waits until the buffer comes back.
    fake.Reach(fake.device.sentHeaders[0], (kEventsPerBuffer - 1) * 12);
    fake.ReturnFirst();
    ASSERT_TRUE(fake.WaitFor([](FAKEMIDIDEVICE& d) { return d.sent.size() == 3; }));
    EXPECT_EQ(fake.device.sentHeaders[2], fake.device.sentHeaders[0]);
    ASSERT_EQ(EventCount(2), 501);
    EXPECT_EQ(Word(2, 0), NoteWord(2 * kEventsPerBuffer));
    EXPECT_EQ(Word(2, 500), MIDI_EVT_END_OF_TRACK | MIDI_EVT_CALLBACK);

    // The end of track: stop, rewind and play again from the first note.
    fake.Reach(fake.device.sentHeaders[2], 500 * 12);
    ASSERT_TRUE(fake.WaitFor([](FAKEMIDIDEVICE& d) { return d.sent.size() == 5; }));
    EXPECT_EQ(fake.device.nStops, 1);
    EXPECT_EQ(fake.device.nRestarts, 2);
    EXPECT_EQ(Word(3, 0), NoteWord(0));
    EXPECT_EQ(Word(4, 0), NoteWord(kEventsPerBuffer));
    EXPECT_EQ(stream.m_nState, MIDI_STATE_PLAYING);
    EXPECT_EQ(fake.device.nBadCalls, 0);
}

TEST_F(MidiStreamTest, WithoutLoopTheEndStopsReadyForTheNextStart)
{
    WriteFileBytes(path, AsString(Piece(10)));
    cMidiStream stream(path.c_str());
    stream.Play(0);
    ASSERT_EQ(fake.device.sent.size(), 1u);  // the whole piece fits one buffer
    fake.Reach(fake.device.sentHeaders[0], 10 * 12);
    ASSERT_TRUE(fake.WaitFor([](FAKEMIDIDEVICE& d) { return d.nStops == 1 && d.sent.size() == 2; }));
    Sleep(ScaledMs(20));
    EXPECT_EQ(fake.device.nRestarts, 1);
    EXPECT_EQ(stream.m_nState, MIDI_STATE_STOPPED);
    EXPECT_EQ(Word(1, 0), NoteWord(0));
}

TEST_F(MidiStreamTest, PauseResumesWithoutRefilling)
{
    cMidiStream stream(path.c_str());
    stream.Play(0);
    stream.Stop(1);
    stream.Stop(1);  // paused already: nothing more
    EXPECT_EQ(fake.device.nPauses, 1);
    EXPECT_EQ(stream.m_nState, MIDI_STATE_PAUSED);
    stream.Play(0);
    EXPECT_EQ(fake.device.nRestarts, 2);
    EXPECT_EQ(fake.device.sent.size(), 2u);
    stream.Play(0);  // playing already
    EXPECT_EQ(fake.device.nRestarts, 2);
    stream.Stop(0);
    EXPECT_EQ(fake.device.nStops, 1);
    EXPECT_EQ(stream.m_Pos.nReadPos, static_cast<uint32_t>(MIDI_IMAGE_FIRST_EVENT + kEventsPerBuffer * 4));
}

TEST_F(MidiStreamTest, ShutDownEndsTheCallbackThreadBeforeTheBuffersGoBack)
{
    {
        cMidiStream stream(path.c_str());
        stream.Play(1);
        for (int i = 0; i < 50; i++) fake.Reach(fake.device.sentHeaders[1], 0);
    }
    EXPECT_EQ(fake.device.nResets, 1);
    EXPECT_FALSE(fake.device.bThreadAliveAtReset);
    EXPECT_EQ(fake.device.nCloses, 1);
    EXPECT_EQ(fake.device.nBadCalls, 0);  // nothing queued or unprepared while queued
    EXPECT_EQ(Log(), "");
}

TEST_F(MidiStreamTest, RefillsDoNotRaceWithStopAndPlay)
{
    cMidiStream stream(path.c_str());
    stream.Play(1);
    for (int i = 0; i < 300; i++) {
        MIDIHDR* h = fake.device.sentHeaders[i % 2];
        fake.Reach(h, (kEventsPerBuffer - 1) * 12);
        fake.ReturnFirst();
        if (i % 3 == 0) stream.Stop(0);
        stream.Play(1);
    }
    Sleep(ScaledMs(300));  // let the callbacks drain
    EXPECT_EQ(fake.device.nBadCalls, 0);
}

TEST_F(MidiStreamTest, WithoutADeviceThePlayerIsSilentAndSaysWhy)
{
    fake.device.nOpenResult = MIDIERR_NODEVICE;
    cMidiList list;
    list.Resize(1);
    EXPECT_EQ(list.Play(0, path.c_str(), 1), 1);
    list.StopAll(0);
    list.StopAll(1);
    EXPECT_TRUE(fake.device.sent.empty());
    EXPECT_EQ(fake.device.nRestarts, 0);
    char szError[512] = "";
    midiOutGetErrorTextA(MIDIERR_NODEVICE, szError, sizeof(szError));
    EXPECT_EQ(Log(), "Midi " + path + " Open " + szError + "\r\n");
}

TEST_F(MidiStreamTest, WithNoMidiOutputTheStreamIsNeverOpened)
{
    // The device would open if asked: only the count of outputs keeps the player from asking.
    fake.device.nDevices = 0;
    cMidiList list;
    list.Resize(1);
    EXPECT_EQ(list.Play(0, path.c_str(), 1), 1);
    list.StopAll(1);
    EXPECT_EQ(list.Play(0, path.c_str(), 0), 1);
    list.StopAll(0);
    EXPECT_EQ(fake.device.nOpens, 0);
    EXPECT_TRUE(fake.device.sent.empty());
    EXPECT_EQ(fake.device.nRestarts + fake.device.nStops + fake.device.nPauses + fake.device.nCloses, 0);
    char szError[512] = "";
    midiOutGetErrorTextA(MIDIERR_NODEVICE, szError, sizeof(szError));
    EXPECT_EQ(Log(), "Midi " + path + " Open " + szError + "\r\n") << "the second start says it no more";
}

// Every start of music makes a new player; a failing open is written once for the list's players,
// again only when it fails otherwise or after an open that worked.
TEST_F(MidiStreamTest, AnOpenFailureIsReportedOnceUntilItChanges)
{
    const std::string other = dir / "other.mid";
    WriteFileBytes(other, AsString(Piece(10)));
    struct STEP {
        const char* lpWhat;
        UINT nDevices;
        MMRESULT nOpenResult;
        const std::string* lpFile;
        bool bReported;
    };
    const STEP steps[] = {
        {"no device behind the mapper", 1, MIDIERR_NODEVICE, &path, true},
        {"the same again", 1, MIDIERR_NODEVICE, &path, false},
        {"the same with other music", 1, MIDIERR_NODEVICE, &other, false},
        {"no output at all: the same result", 0, MMSYSERR_NOERROR, &other, false},
        {"another failure", 1, MMSYSERR_ALLOCATED, &path, true},
        {"an open that works", 1, MMSYSERR_NOERROR, &path, false},
        {"the first failure after it", 1, MIDIERR_NODEVICE, &other, true},
    };
    cMidiList list;
    list.Resize(1);
    std::string expected;
    for (const STEP& step : steps) {
        SCOPED_TRACE(step.lpWhat);
        fake.device.nDevices = step.nDevices;
        fake.device.nOpenResult = step.nOpenResult;
        EXPECT_EQ(list.Play(0, step.lpFile->c_str(), 1), 1);
        if (step.bReported) {
            const MMRESULT mr = step.nDevices ? step.nOpenResult : static_cast<MMRESULT>(MIDIERR_NODEVICE);
            char szError[512] = "";
            midiOutGetErrorTextA(mr, szError, sizeof(szError));
            expected += "Midi " + *step.lpFile + " Open " + szError + "\r\n";
        }
        EXPECT_EQ(Log(), expected);
    }
    list.StopAll(0);
    EXPECT_EQ(fake.device.nOpens, 1);
}

TEST_F(MidiStreamTest, AnEventLargerThanABufferCannotBePlayed)
{
    BYTES events = {0x00, 0xF0, 0x81, 0xEA, 0x30};  // 30,000 bytes of system exclusive
    events.insert(events.end(), 30000, 0x11);
    events.insert(events.end(), kEot.begin(), kEot.end());
    WriteFileBytes(path, AsString(Concat({MidiHeader(0, 1), MidiTrack(events)})));
    cMidiList list;
    list.Resize(1);
    EXPECT_EQ(list.Play(0, path.c_str(), 1), 0);
    EXPECT_EQ(fake.device.nOpens, 0);
    EXPECT_EQ(Log(), "Midi " + path + " Open 24000バイトを超えるイベントは演奏できません\r\n");
}

TEST_F(MidiStreamTest, ListPlaysOnlyMidFilesAndReplacesItsPlayers)
{
    cMidiList list;
    list.Resize(2);
    std::string upper = dir / "piece.MID";
    EXPECT_EQ(list.Play(0, upper.c_str(), 1), 0);
    EXPECT_EQ(list.Play(0, (dir / "piece.ogg").c_str(), 1), 0);
    EXPECT_EQ(fake.device.nOpens, 0);
    EXPECT_EQ(list.Play(1, path.c_str(), 1), 1);
    cMidiStream* lpFirst = list.m_vPlayers[1];
    ASSERT_NE(lpFirst, nullptr);
    EXPECT_EQ(lpFirst->m_nState, MIDI_STATE_PLAYING);
    EXPECT_EQ(list.Play(0, path.c_str(), 0), 1);  // the other channel's player is paused and deleted
    EXPECT_EQ(fake.device.nPauses, 1);
    EXPECT_EQ(fake.device.nCloses, 1);
    EXPECT_EQ(list.m_vPlayers[1], nullptr);
    EXPECT_NE(list.m_vPlayers[0], nullptr);
    EXPECT_EQ(list.Play(0, (dir / "none.mid").c_str(), 0), 0);  // no such file
}

}  // namespace

namespace {

// The platform's own MIDI output: plays a short piece looping and shuts down in order, or, with no
// MIDI device, stays silent and says why.
TEST(MidiStreamPlatform, RealDevicePlaysOrSaysWhyNot)
{
    cTempDir dir;
    ASSERT_EQ(InitReportLog((dir / "Report.txt").c_str()), 1);
    std::string path = dir / "short.mid";
    BYTES events = {0x00, 0xFF, 0x51, 0x03, 0x00, 0x10, 0x00,  // a fast tempo
                    0x00, 0x90, 0x3C, 0x01, 0x08, 0x80, 0x3C, 0x00};
    events.insert(events.end(), kEot.begin(), kEot.end());
    WriteFileBytes(path, AsString(Concat({MidiHeader(0, 1, 96), MidiTrack(events)})));
    {
        cMidiList list;
        list.Resize(1);
        ASSERT_EQ(list.Play(0, path.c_str(), 1), 1);
        Sleep(ScaledMs(300));
        list.StopAll(1);
        list.StopAll(0);
    }
    std::string log = ReadFileBytes(dir / "Report.txt");
    if (!log.empty()) {
        EXPECT_EQ(log.compare(0, 5 + path.size() + 6, "Midi " + path + " Open "), 0) << log;
    }
}

}  // namespace
