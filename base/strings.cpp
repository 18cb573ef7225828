#include "base/strings.h"

#include <cstdio>
#include <cstring>

void FormatInto(char* lpBuf, size_t nSize, const char* lpFormat, va_list args)
{
    if (!lpBuf || nSize == 0) return;
    int n = std::vsnprintf(lpBuf, nSize, lpFormat ? lpFormat : "", args);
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
