/*
 * Appends text formatted in a fixed buffer, and cuts a string at its first zero byte or at
 * STRFORMAT_BUF - 1 characters, whichever comes first.
 */
#include "base/helpers.h"

#include <cstring>

std::string& StrAppendF(std::string& str, const char* lpFormat, ...)
{
    char buf[STRFORMAT_BUF];
    va_list args;
    va_start(args, lpFormat);
    FormatInto(buf, sizeof(buf), lpFormat, args);
    va_end(args);
    str += buf;
    return str;
}

int SyncString(std::string& str)
{
    size_t n = std::strlen(str.c_str());
    if (n >= STRFORMAT_BUF) n = STRFORMAT_BUF - 1;
    str.resize(n);
    return static_cast<int>(n);
}
