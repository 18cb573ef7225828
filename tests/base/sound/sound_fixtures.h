// Small MIDI and WAV files built by the tests, byte by byte.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

typedef std::vector<uint8_t> BYTES;

inline void AppendBe(BYTES& b, uint32_t n, int nBytes)
{
    for (int i = nBytes - 1; i >= 0; i--) b.push_back(static_cast<uint8_t>(n >> (8 * i)));
}
inline void AppendLe(BYTES& b, uint32_t n, int nBytes)
{
    for (int i = 0; i < nBytes; i++) b.push_back(static_cast<uint8_t>(n >> (8 * i)));
}
inline void AppendText(BYTES& b, const char* lpText)
{
    for (const char* p = lpText; *p; p++) b.push_back(static_cast<uint8_t>(*p));
}
inline BYTES Concat(std::initializer_list<BYTES> parts)
{
    BYTES out;
    for (const BYTES& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// "MThd", length 6, format, track count, division.
inline BYTES MidiHeader(uint16_t nFormat, uint16_t nTracks, uint16_t nDivision = 480)
{
    BYTES b;
    AppendText(b, "MThd");
    AppendBe(b, 6, 4);
    AppendBe(b, nFormat, 2);
    AppendBe(b, nTracks, 2);
    AppendBe(b, nDivision, 2);
    return b;
}
// "MTrk" with the events' length (or a given one) and the events.
inline BYTES MidiTrack(const BYTES& events, int64_t nLength = -1)
{
    BYTES b;
    AppendText(b, "MTrk");
    AppendBe(b, static_cast<uint32_t>(nLength < 0 ? events.size() : nLength), 4);
    b.insert(b.end(), events.begin(), events.end());
    return b;
}
const BYTES kEot = {0x00, 0xFF, 0x2F, 0x00};

// A converted image: the format-0 header with the events' length, then the events.
inline BYTES MidiImage(const BYTES& events, uint16_t nDivision = 480)
{
    return Concat({MidiHeader(0, 1, nDivision), MidiTrack(events)});
}

// A RIFF WAVE file: format record (16 bytes) and data, with extra chunks before the data.
inline BYTES WaveFile(uint16_t nTag, uint16_t nChannels, uint32_t nRate, uint16_t nBits, const BYTES& samples,
                      const BYTES& extraChunks = {})
{
    BYTES body;
    AppendText(body, "WAVE");
    AppendText(body, "fmt ");
    AppendLe(body, 16, 4);
    AppendLe(body, nTag, 2);
    AppendLe(body, nChannels, 2);
    AppendLe(body, nRate, 4);
    uint16_t nAlign = static_cast<uint16_t>(nChannels * nBits / 8);
    AppendLe(body, nRate * nAlign, 4);
    AppendLe(body, nAlign, 2);
    AppendLe(body, nBits, 2);
    body.insert(body.end(), extraChunks.begin(), extraChunks.end());
    AppendText(body, "data");
    AppendLe(body, static_cast<uint32_t>(samples.size()), 4);
    body.insert(body.end(), samples.begin(), samples.end());
    if (samples.size() & 1) body.push_back(0);
    BYTES file;
    AppendText(file, "RIFF");
    AppendLe(file, static_cast<uint32_t>(body.size()), 4);
    file.insert(file.end(), body.begin(), body.end());
    return file;
}

inline std::string AsString(const BYTES& b) { return std::string(b.begin(), b.end()); }
