// RIFF WAVE files with PCM data: the format record and the samples, read from memory or a file.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

enum { WAVE_FORMAT_TAG_PCM = 1 };

// The PCM format record of a WAV file, as stored (16 bytes).
struct WAVEPCMFORMAT {
    uint16_t wFormatTag;
    uint16_t nChannels;
    uint32_t nSamplesPerSec;
    uint32_t nAvgBytesPerSec;
    uint16_t nBlockAlign;
    uint16_t wBitsPerSample;
};

// A WAV file's PCM format and its sample data.
struct WAVEDATA {
    WAVEPCMFORMAT format;
    std::vector<uint8_t> samples;
};

// Finds the RIFF chunk of form "WAVE", inside it the "fmt " chunk (at most the 16 bytes of the
// format record are read; a shorter record leaves the rest 0) and the "data" chunk. Every chunk
// must lie inside the RIFF chunk and the bytes given. False when a chunk is missing or cut short,
// or the format tag is not 1 (PCM).
bool WaveParse(const uint8_t* lpBytes, size_t nSize, WAVEDATA& data);
// Reads a file (project path) whole and parses it; false when it cannot be read or parsed.
bool WaveReadFile(const char* lpPath, WAVEDATA& data);
