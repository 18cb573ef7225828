// Turning the events of a converted MIDI image into the platform's MIDI stream events, one
// buffer at a time. Portable: the stream player hands the buffers to the device.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

// A stream event is three little-endian 32-bit words (delta time, stream id 0, event word) and,
// for long events, their bytes padded with zeros to a multiple of 4. The event word holds the
// event type and flags in bits 24-31 and the parameters in bits 0-23.
enum : uint32_t {
    MIDI_EVT_SHORT = 0x00000000,     // parameters: status, data 1, data 2 (low byte first)
    MIDI_EVT_TEMPO = 0x01000000,     // parameters: microseconds per quarter note
    MIDI_EVT_LONG = 0x80000000,      // parameters: byte count; the bytes follow
    MIDI_EVT_CALLBACK = 0x40000000,  // the device reports when it reaches this event
    MIDI_EVT_PARMS = 0x00FFFFFF,
    MIDI_EVT_END_OF_TRACK = 0x00002FFF,  // parameters of the end-of-track event
    MIDI_EVT_HEADER_BYTES = 12,
};

// Where the conversion of an image into buffers stands.
struct MIDIFILLPOS {
    uint32_t nReadPos = 22;  // offset of the next event in the image
    uint32_t nCarry = 0;     // delta time of skipped events, added to the next event written
};

// Result of filling one buffer.
struct MIDIFILLRESULT {
    uint32_t nBytes = 0;      // bytes written
    uint32_t nEvents = 0;     // stream events written
    bool bEndOfTrack = false; // the end-of-track event was written (conversion ends after it)
    bool bTooLarge = false;   // the next event would not fit even into an empty buffer
};

// End of the events of an image (22 + track length, bounded by the image size).
uint32_t MidiImageEnd(const std::vector<uint8_t>& image);

// Converts events from the position into the buffer until the next one does not fit or the
// end-of-track event has been written, and advances the position by the source bytes used.
// Channel messages become short events, tempo meta events tempo events, system-exclusive
// events long events (status byte and data); other meta events write nothing and their delta
// time is carried to the next event written. The last event of a full buffer and the end of
// track carry the callback flag. A damaged image ends the conversion as at its end.
MIDIFILLRESULT MidiFillBuffer(const std::vector<uint8_t>& image, MIDIFILLPOS& pos, uint8_t* lpBuf, uint32_t nCapacity);

// The size in bytes of the largest stream event the image needs (so that a player can tell
// whether its buffers hold every event).
uint32_t MidiLargestStreamEvent(const std::vector<uint8_t>& image);
