// Any bytes as a MIDI file: the converter refuses or converts them, and a converted image fills
// stream buffers to its end without reading outside it or stalling.
#include "base/sound/midi_events.h"
#include "base/sound/midi_file.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* lpData, size_t nSize)
{
    uint32_t nValue = 0;
    int nRead = ReadVarLen(lpData, nSize, nValue);
    if (nRead > 0) {
        uint8_t buf[4];
        int nWritten = WriteVarLen(buf, nValue);
        if (nWritten == 0 || nWritten > nRead) std::abort();
    }

    cMidiFile midi;
    midi.m_strFileName = "fuzz.mid";
    if (!midi.Init(std::vector<uint8_t>(lpData, lpData + nSize))) return 0;
    const std::vector<uint8_t>& image = midi.m_vImage;
    const uint32_t nCapacity = 240;
    std::vector<uint8_t> buf(nCapacity);
    bool bTooLarge = MidiLargestStreamEvent(image) > nCapacity;
    MIDIFILLPOS pos;
    bool bEnded = false;
    for (size_t nFills = 0; nFills <= image.size(); nFills++) {
        uint32_t nBefore = pos.nReadPos;
        MIDIFILLRESULT r = MidiFillBuffer(image, pos, buf.data(), nCapacity);
        if (r.nBytes > nCapacity || pos.nReadPos > image.size()) std::abort();
        if (r.bTooLarge) {
            if (!bTooLarge) std::abort();
            break;
        }
        if (r.bEndOfTrack) {
            bEnded = true;
            break;
        }
        if (pos.nReadPos == nBefore) break;
    }
    // A converted image always ends with its end of track.
    if (!bEnded && !bTooLarge) std::abort();
    return 0;
}
