// Text helpers: printf-style formatting into strings and safe access to a string's text.
// Texts are 8-bit Shift-JIS.
#pragma once
#include <cstdarg>
#include <string>

#if defined(__GNUC__)
#define TS_PRINTF(fmt, args) __attribute__((format(printf, fmt, args)))
#else
#define TS_PRINTF(fmt, args)
#endif

// Size of the formatting buffer: at most 5,119 characters are kept.
enum { STRFORMAT_BUF = 5120 };

// Assigns the text; a null text assigns "" and returns null, otherwise returns the string's text.
const char* StrAssign(std::string& str, const char* lpText);
// Formats into a 5,120-byte buffer (longer output is cut) and assigns the result.
const char* StrFormat(std::string& str, const char* lpFormat, ...) TS_PRINTF(2, 3);
const char* StrFormatV(std::string& str, const char* lpFormat, va_list args);
// The string's text; never null.
inline const char* StrPtr(const std::string& str) { return str.c_str(); }

// The part of the text from nStart on: nCount characters, or all the rest when fewer remain or
// nCount is negative (-1: to the end). A negative start shortens a count by that much and starts
// at 0; a start beyond the text or a count of 0 (or shortened to 0 or less) gives "".
std::string StrMid(const std::string& text, int nStart, int nCount);

// Formats into a caller's buffer of nSize bytes, cutting what does not fit; always terminated.
void FormatInto(char* lpBuf, size_t nSize, const char* lpFormat, va_list args);
// Copies a text into a caller's buffer of nSize bytes, cutting what does not fit; always terminated.
void CopyInto(char* lpBuf, size_t nSize, const char* lpText);
