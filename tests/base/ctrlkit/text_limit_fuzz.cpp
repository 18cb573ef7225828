// Any text the user pastes or the program gives, against any limits: the check never reads or
// writes outside its texts, keeps the selection inside the text it shows and never shows more
// than it was given.
#include "base/text_limit.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* lpData, size_t nSize)
{
    if (nSize < 8) return 0;
    const EDITLIMIT lim = MakeEditLimit(lpData[0] % 2 ? lpData[1] * 2 : 0, static_cast<int8_t>(lpData[2]) % 40,
                                        static_cast<int8_t>(lpData[3]) % 8, lpData[4] & 1);
    EDITCHANGE change;
    change.bBackspace = (lpData[4] >> 1) & 1;
    change.bProgrammatic = (lpData[4] >> 2) & 1;
    change.nStart = lpData[5];
    change.nEnd = lpData[5] + lpData[6];
    const std::string strRest(reinterpret_cast<const char*>(lpData + 8), nSize - 8);
    const size_t nSplit = std::min<size_t>(lpData[7], strRest.size());
    change.strPrev = strRest.substr(0, nSplit);
    change.strNew = strRest.substr(nSplit);
    if (change.bProgrammatic) change.strPrev = change.strNew;
    const EDITRESULT r = LimitEditText(lim, change);
    if (r.nStart < 0 || r.nEnd < 0 || static_cast<size_t>(r.nStart) > r.strText.size() ||
        static_cast<size_t>(r.nEnd) > r.strText.size())
        std::abort();
    // The result is the previous text or the new one with line breaks moved.
    const size_t nMax = std::max(change.strPrev.size(), change.strNew.size() + 2 * 32);
    if (r.strText.size() > nMax) std::abort();
    return 0;
}
