// The bitmap conversion over any bytes: it must never read outside them nor allocate what the
// headers claim beyond the file, and a converted file has the input's size.
#include "editor/shell/bmp_convert.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* lpData, size_t nSize)
{
    BMPCOLOR drawing[256], second[256];
    for (int n = 0; n < 256; n++) {
        drawing[n] = {static_cast<uint8_t>(n), static_cast<uint8_t>(n), static_cast<uint8_t>(n), 0};
        second[n] = {static_cast<uint8_t>(n * 3), static_cast<uint8_t>(n * 5), static_cast<uint8_t>(n * 11), 0};
    }
    BMPCONVERTOPTIONS options;
    if (nSize > 0) {
        options.bTransparent = lpData[nSize - 1] & 1;
        options.nTransColor = lpData[nSize - 1];
        options.bReplaceLine = lpData[nSize - 1] & 2;
        options.nLineIn = lpData[0];
        options.nLineOut = lpData[nSize / 2];
    }
    std::vector<uint8_t> out;
    const int nResult = ConvertBitmap(lpData, nSize, drawing, second, options, out);
    if (nResult == BMPCONVERT_OK ? out.size() > nSize : !out.empty()) std::abort();
    return 0;
}
