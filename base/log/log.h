// The report log (always on, created empty at start, appended line by line) and the error log
// (a diagnostic log, disabled in both programs as shipped).
#pragma once
#include "base/strings.h"

// Longest text of the formatted box and log functions (the rest is cut).
enum { LOGTEXT_MAX_CHARS = 1023 };

// Creates or truncates the report log and stores its path; 0 when it cannot be created.
int InitReportLog(const char* lpFullPath);
// Appends one formatted line; 0 when the file cannot be opened (it is never recreated).
int ReportLog(const char* lpFormat, ...) TS_PRINTF(1, 2);
// Appends a text unchanged as one line (never read as a format).
int ReportLogText(const char* lpText);
// Appends one formatted line (cut at 1,023 characters) and passes the same text to ErrorLog.
int ReportLogAndError(const char* lpFormat, ...) TS_PRINTF(1, 2);

// Stores the flag and the file name; writes nothing.
void InitErrorLog(int bEnabled, const char* lpFileName);
// Appends the text unchanged as one line while enabled; the first line of a run truncates.
void ErrorLog(const char* lpText);
void ErrorLogF(const char* lpFormat, ...) TS_PRINTF(1, 2);
// True while the error log is enabled.
bool IsErrorLogEnabled();

// The path stored by InitReportLog ("" before).
const char* GetReportLogPath();
// Appends raw bytes to the report log, or opens it for several writes: used by the system report.
// Returns the open file (positioned at the end) or null; the caller closes it.
FILE* OpenReportLogForAppend();

// Game only: ErrorLogF, then asks the window to close (WM_CLOSE).
void ErrorLogQuitF(void* hWnd, const char* lpFormat, ...) TS_PRINTF(2, 3);
