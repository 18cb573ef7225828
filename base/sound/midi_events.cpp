/*
 * Turns the events of a MIDI track image into the records that Windows MIDI streams play.
 * MidiFillBuffer writes as many whole events as fit and keeps its place in the caller's position,
 * so repeated calls walk through the track. MidiLargestStreamEvent walks the same events to find
 * the largest record. Both use one reader and one end offset, so their sizes agree.
 */
#include "base/sound/midi_events.h"

#include "base/sound/midi_file.h"

#include <algorithm>
#include <cstring>

namespace {

void PutLe32(uint8_t* p, uint32_t n)
{
    p[0] = static_cast<uint8_t>(n);
    p[1] = static_cast<uint8_t>(n >> 8);
    p[2] = static_cast<uint8_t>(n >> 16);
    p[3] = static_cast<uint8_t>(n >> 24);
}

uint32_t GetLe32(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; }

// Skipped events, such as text, produce no stream record, but their delta time still counts.
enum { KIND_SHORT, KIND_TEMPO, KIND_LONG, KIND_SKIP, KIND_END };

// One event of the image, as the stream sees it.
struct IMAGEEVENT {
    uint32_t nDelta;
    uint32_t nSourceBytes;    // bytes of the event in the image
    int nKind;
    uint32_t nParms;          // short and tempo events
    const uint8_t* lpLong;    // long events: the data after the count
    uint32_t nLongBytes;      // long events: status byte + data
    uint8_t nStatus;
    // Long data is padded to a multiple of four: 6 bytes take 8 after the header, and 8 bytes stay
    // 8.
    uint32_t StreamBytes() const
    {
        if (nKind == KIND_SKIP) return 0;
        if (nKind == KIND_LONG) return MIDI_EVT_HEADER_BYTES + ((nLongBytes + 3) & ~3u);
        return MIDI_EVT_HEADER_BYTES;
    }
};

// Reads the event at nPos (before nEnd); false when the image is damaged there.
bool ReadImageEvent(const std::vector<uint8_t>& image, uint32_t nPos, uint32_t nEnd, IMAGEEVENT& ev)
{
    const uint8_t* start = image.data() + nPos;
    const uint8_t* end = image.data() + nEnd;
    const uint8_t* p = start;
    int n = ReadVarLen(p, static_cast<size_t>(end - p), ev.nDelta);
    if (n == 0) return false;
    p += n;
    // Each event must carry its own status byte; a data byte here, as running status would give,
    // counts as damage.
    if (p >= end || !(*p & 0x80)) return false;
    uint8_t nStatus = *p++;
    ev.nStatus = nStatus;
    size_t nAvail = static_cast<size_t>(end - p);
    uint32_t nCount = 0;
    ev.lpLong = nullptr;
    ev.nLongBytes = 0;
    ev.nParms = 0;
    if (nStatus == 0xF0 || nStatus == 0xF7) {
        n = ReadVarLen(p, nAvail, nCount);
        if (n == 0 || nCount > nAvail - static_cast<size_t>(n)) return false;
        ev.nKind = KIND_LONG;
        ev.lpLong = p + n;
        ev.nLongBytes = 1 + nCount;
        p += static_cast<size_t>(n) + nCount;
    } else if (nStatus == 0xFF) {
        if (nAvail < 1) return false;
        uint8_t nType = p[0];
        n = ReadVarLen(p + 1, nAvail - 1, nCount);
        if (n == 0 || nCount > nAvail - 1 - static_cast<size_t>(n)) return false;
        const uint8_t* data = p + 1 + n;
        if (nType == 0x2F) {
            ev.nKind = KIND_END;
            ev.nParms = MIDI_EVT_END_OF_TRACK;
        } else if (nType == 0x51 && nCount == 3) {
            ev.nKind = KIND_TEMPO;
            // Three bytes, high first, give microseconds per quarter note: 07 A1 20 is 500000, or
            // 120 beats per minute.
            ev.nParms = uint32_t(data[0]) << 16 | uint32_t(data[1]) << 8 | data[2];
        } else {
            ev.nKind = KIND_SKIP;
        }
        p = data + nCount;
    } else {
        // Program change (0xC0) and channel pressure (0xD0) have one data byte, the others two.
        uint32_t nData = (nStatus >= 0xC0 && nStatus <= 0xDF) ? 1 : 2;
        if (nAvail < nData) return false;
        ev.nKind = KIND_SHORT;
        // Packs the status lowest: 90 3C 64 becomes 0x643C90.
        ev.nParms = nStatus | uint32_t(p[0]) << 8 | (nData == 2 ? uint32_t(p[1]) << 16 : 0);
        p += nData;
    }
    ev.nSourceBytes = static_cast<uint32_t>(p - start);
    return true;
}

}  // namespace

// Reads the track length high byte first, so 00 00 01 2C means 300 bytes after the first event's
// offset. The sum is made in 64 bits so that a huge length cannot wrap, then limited to the image
// size.
uint32_t MidiImageEnd(const std::vector<uint8_t>& image)
{
    if (image.size() < MIDI_IMAGE_FIRST_EVENT) return static_cast<uint32_t>(image.size());
    const uint8_t* p = &image[MIDI_IMAGE_TRACK_LENGTH];
    uint64_t nEnd = uint64_t(MIDI_IMAGE_FIRST_EVENT) + (uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]);
    return static_cast<uint32_t>(std::min<uint64_t>(nEnd, image.size()));
}

// The caller passes the same pos to each call. An event that does not fit stays unread, and its
// carried time is kept with it for the next buffer.
MIDIFILLRESULT MidiFillBuffer(const std::vector<uint8_t>& image, MIDIFILLPOS& pos, uint8_t* lpBuf, uint32_t nCapacity)
{
    MIDIFILLRESULT result;
    const uint32_t nEnd = MidiImageEnd(image);
    std::memset(lpBuf, 0, nCapacity);
    uint32_t nLastEvent = 0;  // offset of the last event written
    bool bFull = false;
    while (pos.nReadPos < nEnd) {
        IMAGEEVENT ev;
        if (!ReadImageEvent(image, pos.nReadPos, nEnd, ev)) {
            pos.nReadPos = nEnd;  // a damaged image ends here
            break;
        }
        // Adds the time of skipped events: text at delta 10 followed by a note at delta 5 gives
        // the note 15. The sum stops at the 32-bit maximum instead of wrapping.
        uint32_t nDelta = ev.nDelta > UINT32_MAX - pos.nCarry ? UINT32_MAX : ev.nDelta + pos.nCarry;
        if (ev.nKind == KIND_SKIP) {
            pos.nCarry = nDelta;
            pos.nReadPos += ev.nSourceBytes;
            continue;
        }
        uint32_t nBytes = ev.StreamBytes();
        if (nBytes > nCapacity - result.nBytes) {
            bFull = true;
            // The event is larger than even an empty buffer, so calling again with this capacity
            // would make no progress.
            if (result.nEvents == 0 && nBytes > nCapacity) result.bTooLarge = true;
            break;
        }
        uint8_t* out = lpBuf + result.nBytes;
        uint32_t nWord = ev.nParms;
        if (ev.nKind == KIND_TEMPO) nWord |= MIDI_EVT_TEMPO;
        if (ev.nKind == KIND_END) nWord |= MIDI_EVT_CALLBACK;
        if (ev.nKind == KIND_LONG) {
            // The message is the status byte and the data (the count in the image is not part of it).
            nWord = MIDI_EVT_LONG | ev.nLongBytes;
            out[MIDI_EVT_HEADER_BYTES] = ev.nStatus;
            std::memcpy(out + MIDI_EVT_HEADER_BYTES + 1, ev.lpLong, ev.nLongBytes - 1);
        }
        PutLe32(out, nDelta);
        // The middle word of a stream record is the stream id, which must be 0.
        PutLe32(out + 4, 0);
        PutLe32(out + 8, nWord);
        nLastEvent = result.nBytes;
        result.nBytes += nBytes;
        result.nEvents++;
        pos.nCarry = 0;
        pos.nReadPos += ev.nSourceBytes;
        if (ev.nKind == KIND_END) {
            result.bEndOfTrack = true;
            break;
        }
    }
    // When more events wait, the last one written gets the callback flag, so the player hears of
    // it as this buffer runs out. An end-of-track event already carries the flag.
    if (bFull && result.nEvents > 0) {
        uint8_t* word = lpBuf + nLastEvent + 8;
        PutLe32(word, GetLe32(word) | MIDI_EVT_CALLBACK);
    }
    return result;
}

// A buffer of at least this size can hold any single event up to the first damaged one; the result
// is 0 when there are no events.
uint32_t MidiLargestStreamEvent(const std::vector<uint8_t>& image)
{
    uint32_t nLargest = 0;
    const uint32_t nEnd = MidiImageEnd(image);
    uint32_t nPos = MIDI_IMAGE_FIRST_EVENT;
    while (nPos < nEnd) {
        IMAGEEVENT ev;
        if (!ReadImageEvent(image, nPos, nEnd, ev)) break;
        nLargest = std::max(nLargest, ev.StreamBytes());
        nPos += ev.nSourceBytes;
    }
    return nLargest;
}
