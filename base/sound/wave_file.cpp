#include "base/sound/wave_file.h"

#include "base/fs.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

// A sound effect is read whole; nothing an effect needs comes near this size.
const long kMaxWaveFileBytes = 256L * 1024 * 1024;

uint32_t Le32(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; }
uint16_t Le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

// Finds a chunk with the id among the chunks in [nPos, nEnd): its data offset and size.
bool FindChunk(const uint8_t* lpBytes, size_t nPos, size_t nEnd, const char* lpId, size_t& nData, size_t& nSize)
{
    while (nEnd - nPos >= 8) {
        size_t nChunk = Le32(lpBytes + nPos + 4);
        size_t nStart = nPos + 8;
        if (std::memcmp(lpBytes + nPos, lpId, 4) == 0) {
            if (nChunk > nEnd - nStart) return false;  // cut short
            nData = nStart;
            nSize = nChunk;
            return true;
        }
        if (nChunk > nEnd - nStart) return false;
        nPos = nStart + nChunk + (nChunk & 1);  // chunks are padded to an even size
        if (nPos > nEnd) return false;
    }
    return false;
}

}  // namespace

bool WaveParse(const uint8_t* lpBytes, size_t nSize, WAVEDATA& data)
{
    data = WAVEDATA{};
    // The RIFF chunk's own size is trusted only as far as the bytes go.
    if (nSize < 12 || std::memcmp(lpBytes, "RIFF", 4) != 0 || std::memcmp(lpBytes + 8, "WAVE", 4) != 0) return false;
    const size_t nRiff = 8;
    const size_t nEnd = nRiff + std::min<size_t>(Le32(lpBytes + 4), nSize - nRiff);
    if (nEnd < nRiff + 4) return false;
    size_t nFmt = 0, nFmtSize = 0;
    if (!FindChunk(lpBytes, nRiff + 4, nEnd, "fmt ", nFmt, nFmtSize)) return false;
    uint8_t rec[16] = {};
    std::memcpy(rec, lpBytes + nFmt, std::min<size_t>(nFmtSize, sizeof(rec)));
    WAVEPCMFORMAT& f = data.format;
    f.wFormatTag = Le16(rec);
    f.nChannels = Le16(rec + 2);
    f.nSamplesPerSec = Le32(rec + 4);
    f.nAvgBytesPerSec = Le32(rec + 8);
    f.nBlockAlign = Le16(rec + 12);
    f.wBitsPerSample = Le16(rec + 14);
    if (f.wFormatTag != WAVE_FORMAT_TAG_PCM) return false;
    size_t nData = 0, nDataSize = 0;
    if (!FindChunk(lpBytes, nRiff + 4, nEnd, "data", nData, nDataSize)) return false;
    data.samples.assign(lpBytes + nData, lpBytes + nData + nDataSize);
    return true;
}

bool WaveReadFile(const char* lpPath, WAVEDATA& data)
{
    data = WAVEDATA{};
    FILE* fp = FileOpen(lpPath, "rb");
    if (!fp) return false;
    std::vector<uint8_t> bytes;
    bool bOk = std::fseek(fp, 0, SEEK_END) == 0;
    long nSize = bOk ? std::ftell(fp) : -1;
    if (nSize < 0 || nSize > kMaxWaveFileBytes || std::fseek(fp, 0, SEEK_SET) != 0) {
        bOk = false;
    } else {
        bytes.resize(static_cast<size_t>(nSize));
        bOk = nSize == 0 || std::fread(bytes.data(), 1, bytes.size(), fp) == bytes.size();
    }
    std::fclose(fp);
    return bOk && WaveParse(bytes.data(), bytes.size(), data);
}
