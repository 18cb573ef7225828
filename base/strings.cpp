/*
 * Formats, copies and slices text with bounds. The string formatters go through a fixed stack
 * buffer filled by the same routine that serves callers' own buffers, so both cut long output
 * alike.
 */
#include "base/strings.h"

#include <cstdio>
#include <cstring>

void FormatInto(char* lpBuf, size_t nSize, const char* lpFormat, va_list args)
{
    if (!lpBuf || nSize == 0) return;
    int n = std::vsnprintf(lpBuf, nSize, lpFormat ? lpFormat : "", args);
    // A negative result is a formatting error, after which the buffer's content is not dependable,
    // so it becomes "".
    if (n < 0) lpBuf[0] = 0;
    lpBuf[nSize - 1] = 0;
}

void CopyInto(char* lpBuf, size_t nSize, const char* lpText)
{
    if (!lpBuf || nSize == 0) return;
    size_t n = lpText ? std::strlen(lpText) : 0;
    if (n >= nSize) n = nSize - 1;
    if (n) std::memmove(lpBuf, lpText, n);
    lpBuf[n] = 0;
}

const char* StrAssign(std::string& str, const char* lpText)
{
    if (!lpText) {
        str.clear();
        return nullptr;
    }
    str = lpText;
    return str.c_str();
}

const char* StrFormatV(std::string& str, const char* lpFormat, va_list args)
{
    // Formatting here first lets the arguments point into the target string itself, which changes
    // only afterwards.
    char buf[STRFORMAT_BUF];
    FormatInto(buf, sizeof(buf), lpFormat, args);
    str = buf;
    return str.c_str();
}

const char* StrFormat(std::string& str, const char* lpFormat, ...)
{
    va_list args;
    va_start(args, lpFormat);
    StrFormatV(str, lpFormat, args);
    va_end(args);
    return str.c_str();
}

std::string StrMid(const std::string& text, int nStart, int nCount)
{
    if (nStart < 0) {
        if (nCount >= 0) {
            // Start -2 with count 5 leaves 3, so "abcdef" gives "abc".
            nCount += nStart;
            if (nCount <= 0) return std::string();
        }
        nStart = 0;
    } else if (static_cast<size_t>(nStart) > text.size()) {
        // substr would throw here; a start equal to the size is allowed and gives "".
        return std::string();
    }
    if (nCount == 0) return std::string();
    if (nCount < 0) return text.substr(static_cast<size_t>(nStart));
    return text.substr(static_cast<size_t>(nStart), static_cast<size_t>(nCount));
}
