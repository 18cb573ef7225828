// The music manager with our OGG module and the test MIDI device.
#include "base/log/log.h"
#include "base/sound/bgm.h"
#include "tests/base/sound/fake_midi_device.h"
#include "tests/base/sound/sound_fixtures.h"
#include "tests/support/test_support.h"

#include <cstring>

namespace {

// Gives each test a music manager with five slots, a real OGG file and a one-note MIDI file in a
// temporary directory. Members are destroyed in reverse order, so bgm goes first, while the name
// tables, the bound test device and the directory still exist. Keep bgm the last member.
class BgmTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(InitReportLog((dir / "Report.txt").c_str()), 1);
        ogg = dir / "tone.ogg";
        WriteFileBytes(ogg, ReadFileBytes("tone.ogg"));
        mid = dir / "piece.mid";
        // One note: on at once, off after 0x60 = 96 ticks, then the end of track.
        BYTES events = {0x00, 0x90, 0x3C, 0x64, 0x60, 0x80, 0x3C, 0x00};
        events.insert(events.end(), kEot.begin(), kEot.end());
        WriteFileBytes(mid, AsString(Concat({MidiHeader(0, 1), MidiTrack(events)})));
        std::memset(oggNames, 0, sizeof(oggNames));
        std::memset(midNames, 0, sizeof(midNames));
    }
    // The manager works on the fixture's own name tables: tests read what SetFile wrote there, or
    // fill a slot themselves.
    int Init() { return bgm.Init(1, oggNames, midNames, 5); }

    cTempDir dir;
    cHookRecorder hooks;
    cFakeMidiBinding fake;
    std::string ogg, mid;
    char oggNames[5][PATH_BUF];
    char midNames[5][BGM_MIDI_NAME_BUF];
    cBgm bgm;
};

TEST_F(BgmTest, SetFileDecidesTheKindByExtension)
{
    ASSERT_EQ(Init(), 1);
    // The extension is compared without regard to case, but only a MIDI path is stored with it in
    // lower case. An unknown extension puts the path in both tables and leaves the kind open,
    // although the result is 0; a path without one writes nothing.
    struct CASE {
        const char* lpPath;
        int nResult, nKind;
        const char *lpOgg, *lpMid;
    } cases[] = {
        {"bgm\\a.ogg", 1, BGM_KIND_OGG, "bgm\\a.ogg", ""},
        {"bgm\\b.OGG", 1, BGM_KIND_OGG, "bgm\\b.OGG", ""},
        {"bgm\\c.mid", 1, BGM_KIND_MIDI, "", "bgm\\c.mid"},
        {"bgm\\d.MID", 1, BGM_KIND_MIDI, "", "bgm\\d.mid"},
        {"bgm\\e.wav", 0, BGM_KIND_ANY, "bgm\\e.wav", "bgm\\e.wav"},
        {"bgm\\noext", 0, BGM_KIND_ANY, "", ""},
    };
    for (const CASE& c : cases) {
        // The slot is cleared for each case, so a name left by the case before can't pass for a
        // new one.
        std::memset(oggNames[2], 0, PATH_BUF);
        std::memset(midNames[2], 0, BGM_MIDI_NAME_BUF);
        EXPECT_EQ(bgm.SetFile(2, c.lpPath), c.nResult) << c.lpPath;
        EXPECT_EQ(bgm.m_vKind[2], c.nKind) << c.lpPath;
        EXPECT_STREQ(oggNames[2], c.lpOgg) << c.lpPath;
        EXPECT_STREQ(midNames[2], c.lpMid) << c.lpPath;
    }
    EXPECT_EQ(bgm.SetFile(5, "bgm\\a.ogg"), 0);  // no such slot: nothing written
    EXPECT_EQ(hooks.closes.size(), 1u);        // the checked access asks the window to close
}

TEST_F(BgmTest, EachKindStartsItsPlayerAndStopsTheOther)
{
    ASSERT_EQ(Init(), 1);
    ASSERT_EQ(bgm.SetFile(0, ogg.c_str()), 1);
    ASSERT_EQ(bgm.SetFile(1, mid.c_str()), 1);
    // The second argument is the slot, the third the loop flag, the fourth how a playing MIDI
    // stream is stopped, the fifth forces a restart.
    EXPECT_EQ(bgm.Play(0, 0, 1, 0, 1), 1);
    EXPECT_EQ(bgm.m_vActive[0], BGM_ACTIVE_OGG);
    EXPECT_EQ(bgm.m_Vox.m_nCurrent, 0);
    EXPECT_EQ(bgm.m_nCurrentSlot, 0);

    EXPECT_EQ(bgm.Play(0, 1, 1, 0, 1), 1);
    EXPECT_EQ(bgm.m_vActive[0], BGM_ACTIVE_MIDI);
    EXPECT_EQ(bgm.m_Vox.m_nCurrent, -1);  // OGG stopped
    EXPECT_EQ(fake.device.nOpens, 1);
    EXPECT_EQ(bgm.m_MidiList.m_vPlayers[0]->m_nState, MIDI_STATE_PLAYING);
    EXPECT_EQ(bgm.m_MidiList.m_vPlayers[0]->m_bLoop, 1);

    EXPECT_EQ(bgm.Play(0, 0, 0, 1, 1), 1);  // OGG again: the MIDI player stops (kind 1: stop mode 0)
    EXPECT_EQ(bgm.m_vActive[0], BGM_ACTIVE_OGG);
    // The fourth argument was 1, yet the device saw a stop and no pause: for a slot known to be
    // OGG the mode is not used. The undecided slot in the next test does use it.
    EXPECT_EQ(fake.device.nStops, 1);
    EXPECT_EQ(fake.device.nPauses, 0);

    bgm.Stop();
    EXPECT_EQ(bgm.m_Vox.m_nCurrent, -1);
    EXPECT_FALSE(bgm.m_Vox.m_lplpPlayer[0]->IsPlaying());
}

TEST_F(BgmTest, UndecidedSlotFallsBackToMidiWhenTheOggIsMissing)
{
    ASSERT_EQ(Init(), 1);
    // Names copied straight into the tables bypass SetFile, so the slot has no decided kind and
    // Play has to find out by trying OGG first.
    CopyInto(oggNames[3], PATH_BUF, (dir / "gone.ogg").c_str());
    CopyInto(midNames[3], BGM_MIDI_NAME_BUF, mid.c_str());
    EXPECT_EQ(bgm.Play(0, 3, 1, 0, 1), 1);
    EXPECT_EQ(bgm.m_vActive[0], BGM_ACTIVE_MIDI);
    EXPECT_EQ(fake.device.nOpens, 1);

    // A present OGG of an undecided slot wins; the MIDI player stops by the given mode.
    CopyInto(oggNames[4], PATH_BUF, ogg.c_str());
    CopyInto(midNames[4], BGM_MIDI_NAME_BUF, mid.c_str());
    EXPECT_EQ(bgm.Play(0, 4, 1, 1, 1), 1);
    EXPECT_EQ(bgm.m_vActive[0], BGM_ACTIVE_OGG);
    // Stop mode 1 reaches the device as a pause.
    EXPECT_EQ(fake.device.nPauses, 1);
}

TEST_F(BgmTest, UnplayableSlotFailsAndLeavesSilence)
{
    ASSERT_EQ(Init(), 1);
    ASSERT_EQ(bgm.SetFile(1, mid.c_str()), 1);
    ASSERT_EQ(bgm.Play(0, 1, 1, 0, 1), 1);
    // The file exists, so Play fails on its content or type and not on a missing path.
    WriteFileBytes(dir / "e.wav", "RIFF");
    EXPECT_EQ(bgm.SetFile(2, (dir / "e.wav").c_str()), 0);
    EXPECT_EQ(bgm.Play(0, 2, 1, 0, 1), 0);  // OGG refuses it, and so does MIDI
    EXPECT_EQ(bgm.m_vActive[0], BGM_ACTIVE_NONE);
    EXPECT_EQ(bgm.m_nCurrentSlot, -1);
    // Still the one open from slot 1: the MIDI side gave up on the WAV before it opened the
    // device.
    EXPECT_EQ(fake.device.nOpens, 1);
    // SetFile looks at the name only; that the file is missing shows up in Play.
    ASSERT_EQ(bgm.SetFile(3, (dir / "gone.ogg").c_str()), 1);
    EXPECT_EQ(bgm.Play(0, 3, 1, 0, 1), 0);  // kind OGG does not try MIDI
}

TEST_F(BgmTest, ReplayingTheCurrentSlotWithoutForceDoesNotRestart)
{
    ASSERT_EQ(Init(), 1);
    ASSERT_EQ(bgm.SetFile(1, mid.c_str()), 1);
    ASSERT_EQ(bgm.Play(0, 1, 1, 0, 1), 1);
    cMidiStream* lpPlayer = bgm.m_MidiList.m_vPlayers[0];
    EXPECT_EQ(bgm.Play(0, 1, 1, 0, 0), 1);
    EXPECT_EQ(bgm.m_MidiList.m_vPlayers[0], lpPlayer);
    // The count of opens is the real proof that nothing restarted, since a new player could get
    // the same address.
    EXPECT_EQ(fake.device.nOpens, 1);
    EXPECT_EQ(bgm.Play(0, 1, 1, 0, 1), 1);  // forced: starts over
    EXPECT_EQ(fake.device.nOpens, 2);
}

TEST_F(BgmTest, WithoutTheModuleMusicIsDisabledAndTheProgramRunsOn)
{
    // The path has to change before Init, which loads the module.
    bgm.m_Vox.m_strModulePath = dir / "missing\\Vox.dll";
    InitErrorLog(1, (dir / "EC.txt").c_str());
    EXPECT_EQ(Init(), 0);
    InitErrorLog(0, "");
    EXPECT_EQ(bgm.m_bEnabled, 0);
    ASSERT_EQ(hooks.boxes.size(), 1u);
    EXPECT_EQ(hooks.boxes[0].text, "oggの初期化に失敗！");
    EXPECT_EQ(ReadFileBytes(dir / "EC.txt"), "m_Vox.Init失敗！\r\n");
    EXPECT_NE(ReadFileBytes(dir / "Report.txt").find("Vox.dll を読み込めません"), std::string::npos);
    // Every operation does nothing and reports success.
    EXPECT_EQ(bgm.SetFile(0, mid.c_str()), 1);
    // Slot 0 never got a file that could play, so the 1 comes from the disabled state alone.
    EXPECT_EQ(bgm.Play(0, 0, 1, 0, 1), 1);
    bgm.Stop();
    bgm.Release();
    EXPECT_EQ(fake.device.nOpens, 0);
    EXPECT_TRUE(hooks.closes.empty());
}

TEST_F(BgmTest, ReleaseEndsEverything)
{
    ASSERT_EQ(Init(), 1);
    ASSERT_EQ(bgm.SetFile(1, mid.c_str()), 1);
    ASSERT_EQ(bgm.Play(0, 1, 1, 0, 1), 1);
    bgm.Release();
    EXPECT_EQ(bgm.m_bEnabled, 0);
    EXPECT_TRUE(bgm.m_MidiList.m_vPlayers.empty());
    EXPECT_EQ(bgm.m_Vox.m_hModule, nullptr);
    EXPECT_EQ(fake.device.nCloses, 1);
    // Initialised again (as the Game does when the player turns music back on).
    ASSERT_EQ(Init(), 1);
    // No SetFile comes before this Play: the path is still in midNames, which belongs to the
    // fixture and outlives Release.
    EXPECT_EQ(bgm.Play(0, 1, 1, 0, 1), 1);
}

}  // namespace
