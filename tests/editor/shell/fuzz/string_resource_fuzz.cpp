// The string table reader over any bytes: it must never read outside them, whatever the headers,
// directories and counted strings claim.
#include "editor/shell/game_program.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* lpData, size_t nSize)
{
    std::u16string text;
    LoadStringResource(lpData, nSize, 1, text);
    // Another string of another block, chosen by the input.
    const uint32_t nId = nSize ? lpData[nSize - 1] : 0;
    std::string narrow;
    LoadStringResource(lpData, nSize, nId, narrow);
    return 0;
}
