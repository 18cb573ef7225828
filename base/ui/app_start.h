// Start-up steps that both programs share.
#pragma once
#include <windows.h>

// The version both programs report.
extern const char kAppVersionText[];

// Names the disabled error log, creates the report log (a full path of the current folder),
// writes "App : ver 420" and the system report. False when the report log cannot be created:
// the program then ends at once, without a message.
bool StartLogs(const char* lpReportName, const char* lpErrorName);

// Takes the single-instance mutex. When another instance holds it, shows "既に起動しています"
// (caption "二重起動") and returns null.
HANDLE TakeInstanceMutex(const char* lpName);
