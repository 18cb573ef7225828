// The decoder of the OGG module: an OGG Vorbis stream kept in memory, read as interleaved
// 16-bit frames, repeating as many passes as asked.
#pragma once
#include <cstdint>
#include <vector>

class cVoxSource {
public:
    cVoxSource() = default;
    cVoxSource(const cVoxSource&) = delete;
    cVoxSource& operator=(const cVoxSource&) = delete;
    ~cVoxSource() { Close(); }

    // Takes the file's bytes; false (nothing open) when they are not a decodable stream.
    bool Open(std::vector<uint8_t> bytes);
    void Close();
    bool IsOpen() const { return m_lpVorbis != nullptr; }
    // Passes after the first: 0 once, 0x7FFFFFFF endlessly.
    void SetRepeatCount(int32_t nCount) { m_nRepeat = nCount; }
    // Back to the first frame of the first pass.
    void Rewind();
    // Reads up to nFrames frames; fewer only when the last pass ends (0 afterwards).
    uint32_t Read(int16_t* lpOut, uint32_t nFrames);
    bool Ended() const { return m_bEnded; }

    int32_t Channels() const { return m_nChannels; }
    int32_t Rate() const { return m_nRate; }
    // Frames of one pass.
    int64_t Length() const { return m_nLength; }
    // Passes started so far (1 during the first).
    int32_t Pass() const { return m_nPass; }

private:
    std::vector<uint8_t> m_vBytes;
    struct stb_vorbis* m_lpVorbis = nullptr;
    int32_t m_nChannels = 0;
    int32_t m_nRate = 0;
    int64_t m_nLength = 0;
    int32_t m_nRepeat = 0;
    int32_t m_nPass = 1;
    int64_t m_nPassFrames = 0;
    bool m_bEnded = false;
};
