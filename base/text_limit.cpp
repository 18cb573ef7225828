#include "base/text_limit.h"

#include "base/helpers.h"

#include <algorithm>
#include <vector>

int32_t CountChars(const char* lpText)
{
    int32_t n = 0;
    for (const uint8_t* p = reinterpret_cast<const uint8_t*>(lpText); *p; p++) {
        if (*p == '\n') continue;
        if (IsSjisLead(p[0]) && IsSjisTrail(p[1])) p++;
        n++;
    }
    return n;
}

int32_t StrFindFrom(std::string& str, const char* lpText, int32_t nStart)
{
    SyncString(str);
    if (nStart < 0 || static_cast<size_t>(nStart) > str.size()) return -1;
    const size_t n = str.find(lpText, static_cast<size_t>(nStart));
    return n == std::string::npos ? -1 : static_cast<int32_t>(n);
}

// Bytes of the character at position i: 2 for a lead byte followed by a trail byte, else 1.
static size_t CharBytesAt(const std::string& str, size_t i)
{
    return (i + 1 < str.size() && IsSjisLead(static_cast<uint8_t>(str[i])) && IsSjisTrail(static_cast<uint8_t>(str[i + 1])))
               ? 2
               : 1;
}

size_t SjisCutPos(const std::string& str, size_t nMax)
{
    if (nMax >= str.size()) return str.size();
    size_t i = 0;
    for (;;) {
        const size_t n = CharBytesAt(str, i);
        if (i + n > nMax) return i;
        i += n;
    }
}

void SjisCut(std::string& str, size_t nMax) { str.resize(SjisCutPos(str, nMax)); }

int32_t SjisByteToChar(const std::string& str, int32_t nByte)
{
    int32_t nChar = 0;
    for (size_t i = 0; i < str.size() && static_cast<int64_t>(i) < nByte; nChar++) {
        const size_t n = CharBytesAt(str, i);
        if (static_cast<int64_t>(i + n) > nByte) break;
        i += n;
    }
    return nChar;
}

int32_t SjisCharToByte(const std::string& str, int32_t nChar)
{
    size_t i = 0;
    for (int32_t c = 0; c < nChar && i < str.size(); c++) i += CharBytesAt(str, i);
    return static_cast<int32_t>(i);
}

int32_t SjisCharCount(const std::string& str) { return SjisByteToChar(str, static_cast<int32_t>(str.size())); }

int32_t EditLineCount(const std::string& str)
{
    if (str.empty()) return 0;
    return 1 + static_cast<int32_t>(std::count(str.begin(), str.end(), '\n'));
}

EDITLIMIT MakeEditLimit(int32_t nBufSize, int32_t nLineChars, int32_t nLines, int32_t bCharMode)
{
    EDITLIMIT lim;
    lim.nBufSize = nBufSize == 0 ? EDITLIMIT_DEF_BUFSIZE : nBufSize;
    lim.nLineChars = nLineChars == 0 ? EDITLIMIT_DEF_LINECHARS : nLineChars;
    lim.nLines = nLines == 0 ? EDITLIMIT_DEF_LINES : nLines;
    lim.bCharMode = bCharMode ? 1 : 0;
    return lim;
}

int32_t EditReadLimit(const EDITLIMIT& lim) { return lim.bCharMode ? lim.nBufSize * 2 - 1 : lim.nBufSize; }

void CutToReadLimit(std::string& str, const EDITLIMIT& lim)
{
    SyncString(str);
    const int32_t nKeep = EditReadLimit(lim) - 1;
    SjisCut(str, nKeep > 0 ? static_cast<size_t>(nKeep) : 0);
}

int32_t EditTextLength(const std::string& str, const EDITLIMIT& lim)
{
    if (lim.bCharMode) return CountChars(str.c_str());
    const size_t n = str.find('\0');
    return static_cast<int32_t>(n == std::string::npos ? str.size() : n);
}

namespace {

struct SHORTEN {
    int64_t nRemoved;  // bytes removed from the end
    int32_t bCapped;   // the cap stopped the removal while the text was still too long
};

// Removes the text's last byte, one at a time, while its length exceeds the characters per line,
// but at most the characters per line bytes (twice as many in character mode). In character mode
// removing the trail byte of a double-byte character leaves the count unchanged, so its lead byte
// goes too. A cut is never left inside a double-byte character: where the cap stops after a trail
// byte, the lead byte goes as well.
SHORTEN ShortenToLength(std::string& str, const EDITLIMIT& lim)
{
    const int64_t nMax = lim.nLineChars;
    const int64_t nCap = lim.bCharMode ? 2 * nMax : nMax;
    // The characters of the text: start, bytes and the length each adds.
    struct CH {
        size_t nAt;
        uint8_t nBytes;
        uint8_t nUnits;
    };
    std::vector<CH> vChars;
    for (size_t i = 0; i < str.size();) {
        const size_t n = CharBytesAt(str, i);
        const uint8_t nUnits = lim.bCharMode ? (str[i] == '\n' ? 0 : 1) : static_cast<uint8_t>(n);
        vChars.push_back({i, static_cast<uint8_t>(n), nUnits});
        i += n;
    }
    int64_t nLength = EditTextLength(str, lim);
    size_t nSize = str.size();
    size_t nCount = vChars.size();  // characters wholly or partly kept
    bool bHalf = false;             // the last kept character has lost its trail byte
    SHORTEN r = {0, 0};
    while (nLength > nMax) {
        if (r.nRemoved >= nCap || nSize == 0) {
            r.bCapped = 1;
            break;
        }
        const CH& c = vChars[nCount - 1];
        if (c.nBytes == 2 && !bHalf) {
            bHalf = true;  // a lead byte alone still counts one character
            if (!lim.bCharMode) nLength--;
        } else {
            nLength -= bHalf ? 1 : c.nUnits;
            bHalf = false;
            nCount--;
        }
        nSize--;
        r.nRemoved++;
    }
    if (bHalf) {
        nSize--;
        r.nRemoved++;
    }
    str.resize(nSize);
    return r;
}

// Moves a caret position for the removal of n bytes at position nAt.
void CaretAfterErase(int32_t& nPos, size_t nAt, size_t n)
{
    const int64_t p = nPos;
    if (p >= static_cast<int64_t>(nAt + n))
        nPos = static_cast<int32_t>(p - static_cast<int64_t>(n));
    else if (p > static_cast<int64_t>(nAt))
        nPos = static_cast<int32_t>(nAt);
}

}  // namespace

EDITRESULT LimitEditText(const EDITLIMIT& lim, const EDITCHANGE& change)
{
    const std::string& strPrev = change.strPrev;
    std::string s = change.strNew;
    CutToReadLimit(s, lim);
    int32_t nStart = change.nStart, nEnd = change.nEnd;
    auto finish = [&](bool bSetSel) {
        EDITRESULT r;
        r.strText = s;
        const int32_t nSize = static_cast<int32_t>(s.size());
        r.nStart = std::clamp(nStart, 0, nSize);
        r.nEnd = std::clamp(nEnd, 0, nSize);
        r.bSetSel = bSetSel && !change.bProgrammatic ? 1 : 0;
        return r;
    };

    if (lim.nLines <= 0 && lim.nLineChars <= 0) return finish(true);

    // Backspace over a line break: the joined line may not start from a full line above.
    if (change.bBackspace && nStart == nEnd && strPrev.size() == s.size() + 2 && EditLineCount(s) < EditLineCount(strPrev)) {
        std::string strAbove = strPrev.substr(0, static_cast<size_t>(std::clamp<int64_t>(nEnd, 0, int64_t(strPrev.size()))));
        const size_t nCr = strAbove.rfind('\r');
        if (nCr != std::string::npos) strAbove.erase(0, nCr);
        if (EditTextLength(strAbove, lim) >= lim.nLineChars) {
            s = strPrev;
            return finish(true);
        }
    }

    // Over-long lines flow on into the next line, one line per pass.
    size_t nPos = 0;
    bool bLast = false;
    for (int32_t nPass = 0; nPass < lim.nLines; nPass++) {
        size_t nEol = s.find('\r', nPos);
        if (nEol == std::string::npos) nEol = s.size();
        std::string strLine = s.substr(nPos, nEol - nPos);
        if (EditTextLength(strLine, lim) > lim.nLineChars) {
            const SHORTEN cut = ShortenToLength(strLine, lim);
            const size_t nCut = nPos + strLine.size();
            s.insert(nCut, "\r\n");
            if (static_cast<int64_t>(nCut) <= nStart) nStart += 2;
            if (static_cast<int64_t>(nCut) <= nEnd) nEnd += 2;
            // The break that ended the long line goes, so that the cut-off tail joins the
            // following line; without one the tail stays a new last line.
            const int64_t nFrom = static_cast<int64_t>(nEol) - (cut.nRemoved + cut.bCapped) + 2;
            const size_t nBreak = s.find('\r', static_cast<size_t>(std::max<int64_t>(nFrom, 0)));
            if (nBreak != std::string::npos) {
                const size_t n = (nBreak + 1 < s.size() && s[nBreak + 1] == '\n') ? 2 : 1;
                s.erase(nBreak, n);
                CaretAfterErase(nStart, nBreak, n);
                CaretAfterErase(nEnd, nBreak, n);
            }
        }
        if (bLast) break;
        const size_t nNext = s.find('\r', nPos);
        if (nNext != std::string::npos) {
            nPos = std::min(nNext + 2, s.size());
        } else {
            // One more pass re-checks the last line from its start.
            bLast = true;
            const size_t nCr = s.rfind('\r');
            nPos = nCr == std::string::npos ? 0 : std::min(nCr + 2, s.size());
        }
    }

    if (EditLineCount(s) > lim.nLines) {
        s = strPrev;
        if (change.bProgrammatic) {
            // The text the program gave stays, shortened at its end to one line's length.
            ShortenToLength(s, lim);
            return finish(false);
        }
    }

    if (nStart >= 0 && static_cast<size_t>(nStart) < s.size() && s[static_cast<size_t>(nStart)] == '\n') nStart++;
    if (nEnd >= 0 && static_cast<size_t>(nEnd) < s.size() && s[static_cast<size_t>(nEnd)] == '\n') nEnd++;
    return finish(true);
}
