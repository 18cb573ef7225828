/*
 * Checks how MidiFillBuffer turns the event list of a MIDI image into the buffers that a Windows
 * MIDI stream plays. Tests build an image from raw track bytes, fill one or more buffers from it,
 * and decode them with ReadBack into STREAMEVENT values to compare. A MIDIFILLPOS carries the read
 * position from one fill to the next, so a sequence of fills must share one. The cases cover
 * skipped events, full buffers, oversized events, cut images and a file that went through
 * cMidiFile first.
 */
#include "base/sound/midi_events.h"
#include "base/sound/midi_file.h"
#include "tests/base/sound/sound_fixtures.h"

#include <gtest/gtest.h>

namespace {

// One stream event read back from a buffer.
struct STREAMEVENT {
    uint32_t nDelta, nWord;
    BYTES bytes;  // long events
    bool operator==(const STREAMEVENT& o) const { return nDelta == o.nDelta && nWord == o.nWord && bytes == o.bytes; }
};
// Lets a failed comparison print events readably; of a long event only the byte count is shown.
std::ostream& operator<<(std::ostream& os, const STREAMEVENT& e)
{
    return os << "{" << e.nDelta << ", 0x" << std::hex << e.nWord << std::dec << ", " << e.bytes.size() << " bytes}";
}

// Each byte is widened before the shift, so a high byte of 0x80 or more can't overflow an int. The
// bytes 90 3C 64 00 give 0x00643C90.
uint32_t Le32(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; }

// Undoes the stream layout: twelve bytes of delta, stream id and event word, then for a long event
// its data, filled up to a multiple of four. It also checks that the ids and the padding are zero.
std::vector<STREAMEVENT> ReadBack(const BYTES& buf, uint32_t nBytes)
{
    std::vector<STREAMEVENT> out;
    for (uint32_t p = 0; p + 12 <= nBytes;) {
        STREAMEVENT e{Le32(&buf[p]), Le32(&buf[p + 8]), {}};
        EXPECT_EQ(Le32(&buf[p + 4]), 0u);  // stream id
        p += 12;
        if (e.nWord & MIDI_EVT_LONG) {
            uint32_t n = e.nWord & MIDI_EVT_PARMS;
            e.bytes.assign(buf.begin() + p, buf.begin() + p + n);
            for (uint32_t i = n; i < ((n + 3) & ~3u); i++) EXPECT_EQ(buf[p + i], 0) << "padding";
            // The word holds the unpadded length, so the step must round up: 129 bytes take 132.
            p += (n + 3) & ~3u;
        }
        out.push_back(e);
    }
    return out;
}

// Expected on the last event of every filled buffer, where it makes the device report that it got
// there.
const uint32_t CB = MIDI_EVT_CALLBACK;

TEST(MidiFillBuffer, ConvertsEventsAndCarriesTheDeltaOfSkippedMetaEvents)
{
    // The deltas of the two skipped events are added to the next one kept, 20 + 30 + 5 = 55, or
    // everything after them would play too early. The system exclusive event loses its length byte
    // and gains its status: 3 data bytes become 4.
    BYTES image = MidiImage({
        0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20,  // tempo 500000
        0x0A, 0x90, 0x3C, 0x64,                    // note on after 10
        0x14, 0xFF, 0x01, 0x02, 'h', 'i',          // text after 20: skipped
        0x1E, 0xFF, 0x03, 0x00,                    // track name after 30: skipped
        0x05, 0xC1, 0x07,                          // program change after 5 (+50 carried)
        0x01, 0xF0, 0x03, 0x7E, 0x7F, 0xF7,        // system exclusive
        0x02, 0xFF, 0x2F, 0x00,                    // end of track
    });
    // Filled with 0xCC so that the zero checked behind the last event must have been written by
    // the fill.
    BYTES buf(200, 0xCC);
    MIDIFILLPOS pos;
    MIDIFILLRESULT r = MidiFillBuffer(image, pos, buf.data(), static_cast<uint32_t>(buf.size()));
    std::vector<STREAMEVENT> expected = {
        {0, MIDI_EVT_TEMPO | 500000, {}},
        {10, 0x643C90, {}},
        {55, 0x07C1, {}},
        {1, MIDI_EVT_LONG | 4, {0xF0, 0x7E, 0x7F, 0xF7}},
        {2, 0x002FFF | CB, {}},
    };
    EXPECT_EQ(ReadBack(buf, r.nBytes), expected);
    EXPECT_EQ(r.nEvents, 5u);
    EXPECT_TRUE(r.bEndOfTrack);
    EXPECT_FALSE(r.bTooLarge);
    EXPECT_EQ(pos.nReadPos, image.size());
    EXPECT_EQ(buf[r.nBytes], 0);  // the rest of the buffer is cleared
}

TEST(MidiFillBuffer, AFullBufferFlagsItsLastEventAndTheNextFillGoesOn)
{
    BYTES image = MidiImage({
        0x01, 0x90, 0x3C, 0x64,        //
        0x02, 0x90, 0x3E, 0x64,        //
        0x03, 0xFF, 0x01, 0x01, 'x',   // skipped; its delta goes into the next buffer
        0x04, 0x80, 0x3C, 0x00,        //
        0x00, 0xFF, 0x2F, 0x00,        //
    });
    // 35 bytes: after two events of 12 there are 11 left, one too few for a third.
    BYTES buf(24 + 11, 0);  // two events and a bit
    MIDIFILLPOS pos;
    MIDIFILLRESULT r = MidiFillBuffer(image, pos, buf.data(), static_cast<uint32_t>(buf.size()));
    EXPECT_EQ(ReadBack(buf, r.nBytes), (std::vector<STREAMEVENT>{{1, 0x643C90, {}}, {2, 0x643E90 | CB, {}}}));
    EXPECT_FALSE(r.bEndOfTrack);
    r = MidiFillBuffer(image, pos, buf.data(), static_cast<uint32_t>(buf.size()));
    // The skipped text's 3 and the note off's 4 make 7, so no time is lost between buffers.
    EXPECT_EQ(ReadBack(buf, r.nBytes), (std::vector<STREAMEVENT>{{7, 0x3C80, {}}, {0, 0x002FFF | CB, {}}}));
    EXPECT_TRUE(r.bEndOfTrack);
    r = MidiFillBuffer(image, pos, buf.data(), static_cast<uint32_t>(buf.size()));
    EXPECT_EQ(r.nBytes, 0u);  // at the end nothing more is written
}

TEST(MidiFillBuffer, AnEventLargerThanTheBufferIsReportedNotWritten)
{
    // 0x81 0x00 is a variable-length number: 1 x 128 + 0. With its status the event has 129 bytes,
    // padded to 132, plus 12 for the header: 144, more than the 100 of the buffer.
    BYTES events = {0x00, 0xF0, 0x81, 0x00};  // 128 bytes of system exclusive
    events.insert(events.end(), 128, 0x11);
    events.insert(events.end(), kEot.begin(), kEot.end());
    BYTES image = MidiImage(events);
    EXPECT_EQ(MidiLargestStreamEvent(image), 12u + 132u);  // status + 128 bytes, padded
    BYTES buf(100, 0);
    MIDIFILLPOS pos;
    MIDIFILLRESULT r = MidiFillBuffer(image, pos, buf.data(), static_cast<uint32_t>(buf.size()));
    EXPECT_EQ(r.nBytes, 0u);
    EXPECT_TRUE(r.bTooLarge);
    // 22 is where the event list starts, behind the 14-byte file header and the 8-byte track
    // header: the event that doesn't fit is not consumed.
    EXPECT_EQ(pos.nReadPos, 22u);
}

TEST(MidiFillBuffer, ADamagedImageEndsWithoutReadingPastIt)
{
    // Cut images: the event list ends inside an event.
    BYTES full = MidiImage({0x00, 0x90, 0x3C, 0x64, 0x00, 0xF0, 0x03, 0x7E, 0x7F, 0xF7, 0x00, 0xFF, 0x2F, 0x00});
    // Starts with an empty event list and adds one byte at a time, so the cut falls at every place
    // inside the three events.
    for (size_t n = 22; n < full.size(); n++) {
        BYTES image(full.begin(), full.begin() + static_cast<long>(n));
        BYTES buf(64, 0);
        MIDIFILLPOS pos;
        MIDIFILLRESULT r = MidiFillBuffer(image, pos, buf.data(), static_cast<uint32_t>(buf.size()));
        EXPECT_FALSE(r.bEndOfTrack) << n;
        // The position goes to the cut end even when an event is incomplete, so a later fill finds
        // nothing more to read.
        EXPECT_EQ(pos.nReadPos, n) << n;
        // No result to compare: the call only has to get through the cut image.
        MidiLargestStreamEvent(image);
    }
}

TEST(MidiFillBuffer, ConvertedFileFillsToTheSameEventsAsItsSource)
{
    // A format-1 file through the converter and into buffers: tempo from track 0, notes from 1.
    BYTES t0 = {0x00, 0xFF, 0x51, 0x03, 0x0F, 0x42, 0x40, 0x00, 0xFF, 0x2F, 0x00};
    // The second note event has no status byte and relies on the running status 0x90, which the
    // expected word 0x003C90 shows restored; velocity 0 ends the note. The two tracks' end events
    // come out as one.
    BYTES t1 = {0x00, 0xFF, 0x03, 0x01, 'a', 0x60, 0x90, 0x3C, 0x64, 0x60, 0x3C, 0x00, 0x00, 0xFF, 0x2F, 0x00};
    cMidiFile midi;
    ASSERT_TRUE(midi.Init(Concat({MidiHeader(1, 2), MidiTrack(t0), MidiTrack(t1)})));
    BYTES buf(1000, 0);
    MIDIFILLPOS pos;
    MIDIFILLRESULT r = MidiFillBuffer(midi.m_vImage, pos, buf.data(), static_cast<uint32_t>(buf.size()));
    EXPECT_EQ(ReadBack(buf, r.nBytes), (std::vector<STREAMEVENT>{{0, MIDI_EVT_TEMPO | 1000000, {}},
                                                                 {0x60, 0x643C90, {}},
                                                                 {0x60, 0x003C90, {}},
                                                                 {0, 0x002FFF | CB, {}}}));
}

}  // namespace
