// Message boxes and the program-wide error conventions.
#pragma once
#include "base/platform.h"
#include "base/strings.h"

// The full-screen box while the Game's full-screen display is active, else the platform box.
int MsgBox(void* hOwner, const char* lpText, const char* lpCaption, unsigned uType);
// MsgBox owned by the active window.
int MsgBoxActive(const char* lpText, const char* lpCaption, unsigned uType);
// "エラー" box with OK.
int ErrorBox(const char* lpText);
int ErrorBoxF(const char* lpFormat, ...) TS_PRINTF(1, 2);
int ErrorBoxOwnerF(void* hOwner, const char* lpFormat, ...) TS_PRINTF(2, 3);
// Shows nothing and returns 0 while the error log is disabled.
int DebugBoxF(const char* lpFormat, ...) TS_PRINTF(1, 2);
// "メモリが不足しています！", then asks the main window to close.
void OutOfMemory();
// "システムリソース不足です！" (a debug box), a beep, then asks the main window to close.
void SystemResourceError();
// "終了しますか？" with Yes and No, always the platform box; true for Yes.
bool ConfirmExit(void* hOwner);

// Game only: logs to the report and error logs and shows the text in an error box.
int ReportLogBoxF(const char* lpFormat, ...) TS_PRINTF(1, 2);
