/*
 * Checks how standard MIDI files, given as bytes, become one merged format-0 image, and the
 * variable-length numbers that conversion rests on. Inputs are assembled from header and track
 * chunks, go through cMidiFile::Init or its path constructor, and the resulting image is compared
 * byte for byte with one built by MidiImage. A refused file must give an empty image and exactly
 * one log line, so the fixture opens a report log in a temporary folder and the tests read it
 * back.
 */
#include "base/log/log.h"
#include "base/sound/midi_file.h"
#include "tests/base/sound/sound_fixtures.h"
#include "tests/support/test_support.h"

namespace {

class MidiFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        report = dir / "Report.txt";
        ASSERT_EQ(InitReportLog(report.c_str()), 1);
    }
    // Converts the bytes as the file "x.mid"; the image (empty when refused).
    BYTES Convert(const BYTES& file)
    {
        cMidiFile midi;
        // Init works on the bytes it is handed; this name turns up in the log lines expected
        // below, so the two must change together.
        midi.m_strFileName = "x.mid";
        midi.Init(file);
        return midi.m_vImage;
    }
    std::string Log() { return ReadFileBytes(report); }
    cTempDir dir;
    std::string report;
};

TEST(MidiVarLen, KnownEncodingsRoundTrip)
{
    // The values sit on both sides of each length limit. A byte carries 7 bits, highest group
    // first, and all but the last have the top bit set: 0x80 is 1 * 128 + 0, so 0x81 0x00, while
    // 0x7F still fits one byte.
    struct CASE {
        uint32_t nValue;
        BYTES bytes;
    } cases[] = {
        {0x00, {0x00}},
        {0x40, {0x40}},
        {0x7F, {0x7F}},
        {0x80, {0x81, 0x00}},
        {0x2000, {0xC0, 0x00}},
        {0x3FFF, {0xFF, 0x7F}},
        {0x4000, {0x81, 0x80, 0x00}},
        {0x1FFFFF, {0xFF, 0xFF, 0x7F}},
        {0x200000, {0x81, 0x80, 0x80, 0x00}},
        {0x08000000, {0xC0, 0x80, 0x80, 0x00}},
        {0x0FFFFFFF, {0xFF, 0xFF, 0xFF, 0x7F}},
    };
    for (const CASE& c : cases) {
        uint8_t buf[4] = {};
        int n = WriteVarLen(buf, c.nValue);
        EXPECT_EQ(BYTES(buf, buf + n), c.bytes) << c.nValue;
        // A value that no case uses, so a read that leaves its output untouched fails the check
        // below.
        uint32_t nRead = 0xDEAD;
        // The return value is the number of bytes consumed, which here must be the whole encoding.
        EXPECT_EQ(ReadVarLen(c.bytes.data(), c.bytes.size(), nRead), static_cast<int>(c.bytes.size())) << c.nValue;
        EXPECT_EQ(nRead, c.nValue);
    }
}

TEST(MidiVarLen, RefusesWhatDoesNotFit)
{
    uint8_t buf[4] = {0xAA, 0xAA, 0xAA, 0xAA};
    // Four bytes hold 28 bits, so 0x0FFFFFFF is the largest value that fits and this is the next
    // one.
    EXPECT_EQ(WriteVarLen(buf, 0x10000000), 0);
    EXPECT_EQ(buf[0], 0xAA);  // nothing written
    uint32_t n = 0;
    // The fifth byte would finish the number, so the refusal comes from the four-byte limit and
    // not from running out of input.
    const uint8_t four[] = {0x81, 0x81, 0x81, 0x81, 0x00};
    EXPECT_EQ(ReadVarLen(four, sizeof(four), n), 0);
    const uint8_t cut[] = {0x81, 0x80};
    EXPECT_EQ(ReadVarLen(cut, sizeof(cut), n), 0);  // the bytes end before the last group
    EXPECT_EQ(ReadVarLen(cut, 0, n), 0);
}

TEST_F(MidiFileTest, Format1TracksMergeInTrackOrderAtEqualTicks)
{
    // Track 0: tempo; tracks 1-3: a note each at tick 0, and a note-off at tick 96 in track 3
    // before the others' at 96 in track 1 order.
    BYTES t0 = {0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20, 0x00, 0xFF, 0x2F, 0x00};
    BYTES t1 = {0x00, 0x90, 0x3C, 0x64, 0x60, 0x80, 0x3C, 0x00, 0x00, 0xFF, 0x2F, 0x00};
    BYTES t2 = {0x00, 0x91, 0x40, 0x64, 0x60, 0x81, 0x40, 0x00, 0x00, 0xFF, 0x2F, 0x00};
    BYTES t3 = {0x00, 0xC2, 0x05, 0x00, 0x92, 0x43, 0x64, 0x60, 0x82, 0x43, 0x00, 0x00, 0xFF, 0x2F, 0x00};
    BYTES image = Convert(Concat({MidiHeader(1, 4, 96), MidiTrack(t0), MidiTrack(t1), MidiTrack(t2), MidiTrack(t3)}));
    // Deltas count from the previous event of the merged list, not of the event's own track. Each
    // note-off has delta 0x60 in its track, but only the first keeps it here; the other two follow
    // at the same tick with 0. The four tracks' own ends are dropped for a single one.
    BYTES events = {
        0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20,  // track 0
        0x00, 0x90, 0x3C, 0x64,                    // track 1
        0x00, 0x91, 0x40, 0x64,                    // track 2
        0x00, 0xC2, 0x05,                          // track 3
        0x00, 0x92, 0x43, 0x64,                    //
        0x60, 0x80, 0x3C, 0x00,                    // tick 96: track 1, 2, 3
        0x00, 0x81, 0x40, 0x00,                    //
        0x00, 0x82, 0x43, 0x00,                    //
        0x00, 0xFF, 0x2F, 0x00,                    // one end of track, last
    };
    // The division 96 must be carried over from the source header; most inputs here use the
    // helper's default of 480.
    EXPECT_EQ(image, MidiImage(events, 96));
}

TEST_F(MidiFileTest, EndOfTrackLandsAtTheLargestTickOfAllTracks)
{
    // The tempo track ends at tick 0x200 (its end-of-track has a delta); the notes end at 0x100.
    BYTES t0 = {0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20, 0x84, 0x00, 0xFF, 0x2F, 0x00};
    // 0x82 0x00 is 2 * 128 = 0x100 ticks, and the 0x84 0x00 in the tempo track is 4 * 128 = 0x200.
    BYTES t1 = {0x00, 0x90, 0x3C, 0x64, 0x82, 0x00, 0x80, 0x3C, 0x00, 0x00, 0xFF, 0x2F, 0x00};
    BYTES image = Convert(Concat({MidiHeader(1, 2), MidiTrack(t0), MidiTrack(t1)}));
    // The final delta is worked out anew: the last note event is at 0x100 and the latest track end
    // at 0x200, which leaves 0x100, written 0x82 0x00. Neither track's own end-of-track delta
    // would be right here.
    BYTES events = {
        0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20,  //
        0x00, 0x90, 0x3C, 0x64,                    //
        0x82, 0x00, 0x80, 0x3C, 0x00,              // tick 0x100
        0x82, 0x00, 0xFF, 0x2F, 0x00,              // tick 0x200
    };
    EXPECT_EQ(image, MidiImage(events));
}

TEST_F(MidiFileTest, Format0KeepsEventsAndExpandsRunningStatus)
{
    // Running status, a system-exclusive event, a text meta event and a pitch bend.
    BYTES t = {0x00, 0x90, 0x3C, 0x64, 0x10, 0x3E, 0x64,          // note on, then running status
               0x00, 0xF0, 0x03, 0x7E, 0x7F, 0xF7,                // system exclusive
               0x05, 0xFF, 0x01, 0x02, 'h', 'i',                  // text
               0x00, 0xE0, 0x00, 0x40, 0x20, 0x00, 0x40,          // pitch bend, running status
               0x00, 0xFF, 0x2F, 0x00};
    BYTES image = Convert(Concat({MidiHeader(0, 1), MidiTrack(t)}));
    // Both events that relied on running status get their status byte written out, 0x90 and 0xE0,
    // so the 30 bytes of the track become 32 and the length in the image's track chunk grows with
    // them.
    BYTES events = {0x00, 0x90, 0x3C, 0x64, 0x10, 0x90, 0x3E, 0x64, 0x00, 0xF0, 0x03, 0x7E, 0x7F, 0xF7,
                    0x05, 0xFF, 0x01, 0x02, 'h',  'i',  0x00, 0xE0, 0x00, 0x40, 0x20, 0xE0, 0x00, 0x40,
                    0x00, 0xFF, 0x2F, 0x00};
    EXPECT_EQ(image, MidiImage(events));
    EXPECT_EQ(Log(), "");
}

TEST_F(MidiFileTest, NextTrackStartsWhereTheChunkEnds)
{
    // Bytes after the first track's end of track, inside its chunk, are skipped.
    BYTES t0 = {0x00, 0x90, 0x3C, 0x64, 0x00, 0xFF, 0x2F, 0x00, 0x00, 0x00, 0x00};
    BYTES t1 = {0x00, 0x91, 0x40, 0x64, 0x00, 0xFF, 0x2F, 0x00};
    // The first chunk's length covers all 11 bytes, though its end of track is complete after 8.
    // Looking for the next "MTrk" right after the end of track would find the three zeros instead.
    BYTES image = Convert(Concat({MidiHeader(1, 2), MidiTrack(t0), MidiTrack(t1)}));
    EXPECT_EQ(image, MidiImage({0x00, 0x90, 0x3C, 0x64, 0x00, 0x91, 0x40, 0x64, 0x00, 0xFF, 0x2F, 0x00}));
}

TEST_F(MidiFileTest, BadFilesAreRefusedWithTheirLine)
{
    BYTES note = {0x00, 0x90, 0x3C, 0x64};
    BYTES good = Concat({note, kEot});
    BYTES badLength = MidiHeader(0, 1);
    // The header length is big-endian in bytes 4 to 7, so this changes its low byte from 6 to 7.
    badLength[7] = 7;
    // The second argument of MidiTrack states a false chunk length: 4 for 8 bytes of events leaves
    // the end of track outside the chunk, and 1000 reaches past the file. The meta length 0x8F
    // 0xFF 0xFF 0x7F means 33,554,431 bytes where a single one follows.
    struct CASE {
        const char* lpWhat;
        BYTES file;
        const char* lpLine;
    } cases[] = {
        {"empty", {}, "Midi x.mid Init 標準MIDIでない(4)"},
        {"not MThd", Concat({BYTES{'R', 'I', 'F', 'F'}, BYTES(20, 0)}), "Midi x.mid Init 標準MIDIでない(4)"},
        {"header length 7", Concat({badLength, MidiTrack(good)}), "Midi x.mid Init 標準MIDIでない(6)"},
        {"header cut", {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0}, "Midi x.mid Init 標準MIDIでない(6)"},
        {"format 2", Concat({MidiHeader(2, 1), MidiTrack(good)}), "Midi x.mid Init 対応フォーマットが2でない"},
        {"format 3", Concat({MidiHeader(3, 1), MidiTrack(good)}), "Midi x.mid Init 対応フォーマットが0または1でない"},
        {"no MTrk", Concat({MidiHeader(0, 1), BYTES{'X', 'T', 'r', 'k', 0, 0, 0, 0}}), "Midi x.mid Init 標準MIDIでない(4)"},
        {"no tracks", Concat({MidiHeader(0, 0), MidiTrack(good)}), "Midi x.mid Init トラックがない"},
        {"track missing", Concat({MidiHeader(1, 2), MidiTrack(good)}), "Midi x.mid Init 標準MIDIでない(4)"},
        {"no end of track", Concat({MidiHeader(0, 1), MidiTrack(note)}), "Midi x.mid Init トラック0が途中で終わっている"},
        {"end of track past the chunk", Concat({MidiHeader(0, 1), MidiTrack(good, 4)}),
         "Midi x.mid Init トラック0が途中で終わっている"},
        {"chunk longer than the file", Concat({MidiHeader(0, 1), MidiTrack(note, 1000)}),
         "Midi x.mid Init トラック0が途中で終わっている"},
        {"delta of five bytes", Concat({MidiHeader(0, 1), MidiTrack(Concat({BYTES{0x81, 0x81, 0x81, 0x81, 0x00, 0x90, 0x3C, 0x64}, kEot}))}),
         "Midi x.mid Init トラック0が途中で終わっている"},
        {"data before any status", Concat({MidiHeader(0, 1), MidiTrack(Concat({BYTES{0x00, 0x3C, 0x64}, kEot}))}),
         "Midi x.mid Init トラック0が途中で終わっている"},
        {"meta length past the end", Concat({MidiHeader(0, 1), MidiTrack(BYTES{0x00, 0xFF, 0x01, 0x8F, 0xFF, 0xFF, 0x7F, 'a'})}),
         "Midi x.mid Init トラック0が途中で終わっている"},
        {"system exclusive past the end", Concat({MidiHeader(0, 1), MidiTrack(BYTES{0x00, 0xF0, 0x05, 0x7E})}),
         "Midi x.mid Init トラック0が途中で終わっている"},
    };
    for (const CASE& c : cases) {
        // The log is started anew for each case, so that the comparison below sees this case's
        // line alone.
        ASSERT_EQ(InitReportLog(report.c_str()), 1);
        EXPECT_TRUE(Convert(c.file).empty()) << c.lpWhat;
        // Comparing the whole log also proves that a refusal is reported once, with no second
        // message after it.
        EXPECT_EQ(Log(), std::string(c.lpLine) + "\r\n") << c.lpWhat;
    }
}

TEST_F(MidiFileTest, CreateReadsTheFileOrLogsWhyNot)
{
    std::string path = dir / "song.mid";
    // The division 120 differs from the helper's default, so the checks below show that it was
    // read from the file.
    WriteFileBytes(path, AsString(Concat({MidiHeader(0, 1, 120), MidiTrack(Concat({BYTES{0x00, 0x90, 0x3C, 0x64}, kEot}))})));
    cMidiFile midi(path.c_str());
    EXPECT_EQ(midi.m_vImage, MidiImage({0x00, 0x90, 0x3C, 0x64, 0x00, 0xFF, 0x2F, 0x00}, 120));
    EXPECT_EQ(midi.TimeDivision(), 120);

    // Nothing is written under this name, so opening it has to fail.
    std::string missing = dir / "none.mid";
    cMidiFile none(missing.c_str());
    EXPECT_FALSE(none.HasImage());
    // The log holds this one line only, which also shows that loading song.mid reported nothing.
    EXPECT_EQ(Log(), "Midi " + missing + " Create ファイルが開けません\r\n");
}

}  // namespace
