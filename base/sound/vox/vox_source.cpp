/*
 * Decodes an OGG Vorbis stream held in memory into interleaved 16-bit frames and strings its
 * repeats together into one continuous run. A successful open leaves the decoder at the first
 * frame; reads then advance it, seeking back to the start between passes. Once the last pass runs
 * out, reads give 0 until a rewind or a new open.
 */
#include "base/sound/vox/vox_source.h"

#define STB_VORBIS_HEADER_ONLY
#define STB_VORBIS_NO_STDIO
#include <stb/stb_vorbis.h>

#include "base/sound/vox/vox_player.h"

#include <cstddef>

bool cVoxSource::Open(std::vector<uint8_t> bytes)
{
    Close();
    if (bytes.empty() || bytes.size() > 0x7FFFFFFF) return false;
    // The decoder reads from this buffer without copying it, so the bytes must stay unchanged
    // until the decoder is closed.
    m_vBytes.swap(bytes);
    int nError = 0;
    m_lpVorbis = stb_vorbis_open_memory(m_vBytes.data(), static_cast<int>(m_vBytes.size()), &nError, nullptr);
    if (!m_lpVorbis) {
        m_vBytes.clear();
        return false;
    }
    stb_vorbis_info info = stb_vorbis_get_info(m_lpVorbis);
    m_nChannels = info.channels;
    m_nRate = static_cast<int32_t>(info.sample_rate);
    m_nLength = stb_vorbis_stream_length_in_samples(m_lpVorbis);
    if (m_nChannels < 1 || m_nChannels > 2 || m_nRate <= 0) {
        Close();
        return false;
    }
    Rewind();
    return true;
}

void cVoxSource::Close()
{
    if (m_lpVorbis) stb_vorbis_close(m_lpVorbis);
    m_lpVorbis = nullptr;
    m_vBytes.clear();
    m_nChannels = m_nRate = 0;
    m_nLength = 0;
    m_nPass = 1;
    m_nPassFrames = 0;
    m_bEnded = false;
}

void cVoxSource::Rewind()
{
    if (!m_lpVorbis) return;
    stb_vorbis_seek_start(m_lpVorbis);
    m_nPass = 1;
    m_nPassFrames = 0;
    m_bEnded = false;
}

uint32_t cVoxSource::Read(int16_t* lpOut, uint32_t nFrames)
{
    if (!m_lpVorbis || m_bEnded) return 0;
    uint32_t nDone = 0;
    while (nDone < nFrames) {
        uint32_t nWant = nFrames - nDone;
        // Keeps the product with the channel count well inside an int: at most 65,536 * 2 =
        // 131,072 samples per call.
        if (nWant > 0x10000) nWant = 0x10000;
        // The size passed counts 16-bit samples over all channels, but the result counts frames.
        int n = stb_vorbis_get_samples_short_interleaved(m_lpVorbis, m_nChannels, lpOut + size_t(nDone) * m_nChannels,
                                                         static_cast<int>(nWant * m_nChannels));
        if (n > 0) {
            nDone += static_cast<uint32_t>(n);
            m_nPassFrames += n;
            continue;
        }
        // End of a pass: the next one starts while repeats are left; a pass that gave no
        // frames at all ends the stream instead of repeating for ever.
        bool bRepeat = m_nRepeat == VOX_REPEAT_ENDLESS || m_nPass <= m_nRepeat;
        // With a repeat count of 2, passes 1 and 2 seek back and pass 3 ends the stream.
        if (!bRepeat || m_nPassFrames == 0) {
            m_bEnded = true;
            break;
        }
        stb_vorbis_seek_start(m_lpVorbis);
        // Stops at the endless value, the largest int32_t, so the counter cannot overflow.
        if (m_nPass < VOX_REPEAT_ENDLESS) m_nPass++;
        m_nPassFrames = 0;
    }
    return nDone;
}
