// Any bytes as a WAV file: parsed or refused, never read outside.
#include "base/sound/wave_file.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* lpData, size_t nSize)
{
    WAVEDATA data;
    if (WaveParse(lpData, nSize, data)) {
        if (data.format.wFormatTag != WAVE_FORMAT_TAG_PCM || data.samples.size() > nSize) std::abort();
    }
    return 0;
}
