/*
 * Writes two line-based logs, reopening the file for each line and closing it again. InitReportLog
 * and InitErrorLog have to run first; until then report lines return 0 and ErrorLog does nothing.
 * The formatting functions build the whole text and hand it on as plain text, so a percent sign in
 * it is not read as a format again.
 */
#include "base/log/log.h"

#include "base/fs.h"
#include "base/platform.h"

#include <atomic>
#include <cstdio>
#include <cstring>

namespace {

char s_szReportPath[PATH_BUF] = "";
std::atomic<int> s_bErrorEnabled{0};
char s_szErrorName[PATH_BUF] = "";
std::atomic<bool> s_bErrorWritten{false};

// Opens an existing file for appending without truncating it.
FILE* OpenExistingForAppend(const char* lpPath)
{
    // "r+" fails on a missing file, where an append mode would create it; it starts at the
    // beginning, hence the seek.
    FILE* fp = FileOpen(lpPath, "r+b");
    if (!fp) return nullptr;
    std::fseek(fp, 0, SEEK_END);
    return fp;
}

void WriteLine(FILE* fp, const char* lpText)
{
    std::fwrite(lpText, 1, std::strlen(lpText), fp);
    // The files are opened in binary mode, so the line end is written out in full.
    std::fwrite("\r\n", 1, 2, fp);
}

}  // namespace

int InitReportLog(const char* lpFullPath)
{
    if (!lpFullPath || std::strlen(lpFullPath) > PATH_MAX_CHARS) return 0;
    FILE* fp = FileOpen(lpFullPath, "wb");
    if (!fp) return 0;
    std::fclose(fp);
    // Stored only once the file was created, so a failed call keeps the earlier path.
    CopyInto(s_szReportPath, sizeof(s_szReportPath), lpFullPath);
    return 1;
}

const char* GetReportLogPath() { return s_szReportPath; }

FILE* OpenReportLogForAppend()
{
    if (!s_szReportPath[0]) return nullptr;
    return OpenExistingForAppend(s_szReportPath);
}

int ReportLogText(const char* lpText)
{
    FILE* fp = OpenReportLogForAppend();
    if (!fp) return 0;
    WriteLine(fp, lpText ? lpText : "");
    std::fclose(fp);
    return 1;
}

int ReportLog(const char* lpFormat, ...)
{
    va_list args;
    va_start(args, lpFormat);
    std::string text;
    StrFormatV(text, lpFormat, args);
    va_end(args);
    return ReportLogText(text.c_str());
}

int ReportLogAndError(const char* lpFormat, ...)
{
    char buf[LOGTEXT_MAX_CHARS + 1];
    va_list args;
    va_start(args, lpFormat);
    FormatInto(buf, sizeof(buf), lpFormat, args);
    va_end(args);
    FILE* fp = OpenReportLogForAppend();
    if (!fp) return 0;
    WriteLine(fp, buf);
    ErrorLog(buf);
    std::fclose(fp);
    return 1;
}

void InitErrorLog(int bEnabled, const char* lpFileName)
{
    s_bErrorEnabled = bEnabled;
    s_bErrorWritten = false;  // a new run of the log: its first line starts the file afresh
    CopyInto(s_szErrorName, sizeof(s_szErrorName), lpFileName);
}

bool IsErrorLogEnabled() { return s_bErrorEnabled != 0; }

void ErrorLog(const char* lpText)
{
    if (!s_bErrorEnabled) return;
    FILE* fp;
    // exchange sets the flag and returns its old value in one step, so of several threads only one
    // truncates the file.
    if (!s_bErrorWritten.exchange(true))
        fp = FileOpen(s_szErrorName, "wb");  // the first line of a run starts the file afresh
    else
        fp = OpenExistingForAppend(s_szErrorName);
    if (!fp) return;
    WriteLine(fp, lpText ? lpText : "");
    std::fclose(fp);
}

void ErrorLogF(const char* lpFormat, ...)
{
    if (!s_bErrorEnabled) return;
    va_list args;
    va_start(args, lpFormat);
    std::string text;
    StrFormatV(text, lpFormat, args);
    va_end(args);
    ErrorLog(text.c_str());
}

void ErrorLogQuitF(void* hWnd, const char* lpFormat, ...)
{
    if (IsErrorLogEnabled()) {
        va_list args;
        va_start(args, lpFormat);
        std::string text;
        StrFormatV(text, lpFormat, args);
        va_end(args);
        ErrorLog(text.c_str());
    }
    // The close request does not depend on the log being enabled; with a null window nothing is
    // posted.
    if (hWnd) g_Platform.pfnCloseWindow(hWnd, CLOSE_POST);
}
