/*
 * Formats texts, shows them in message boxes and asks the program to close on fatal conditions.
 * The printf-style functions build a cBoxText on the stack and pass it down to MsgBox, which picks
 * between the full-screen box and the platform box; ConfirmExit bypasses that choice. The fatal
 * helpers show their text first, then post a close request and return, so their callers keep
 * running for a while.
 */
#include "base/log/msgbox.h"

#include "base/log/log.h"

namespace {

const char kErrorCaption[] = "エラー";

// Formats a box text: at most 1,023 characters.
struct cBoxText {
    char szText[LOGTEXT_MAX_CHARS + 1];
    cBoxText(const char* lpFormat, va_list args) { FormatInto(szText, sizeof(szText), lpFormat, args); }
};

}  // namespace

int MsgBox(void* hOwner, const char* lpText, const char* lpCaption, unsigned uType)
{
    // The hook starts as null, so the flag alone is not enough. The full-screen box takes no
    // owner, so hOwner is dropped here.
    if (g_bFullScreenDisplay && g_pfnFullScreenMsgBox) return g_pfnFullScreenMsgBox(lpText, lpCaption, uType);
    return g_Platform.pfnMessageBox(hOwner, lpText, lpCaption, uType);
}

int MsgBoxActive(const char* lpText, const char* lpCaption, unsigned uType)
{
    return MsgBox(g_Platform.pfnGetActiveWindow(), lpText, lpCaption, uType);
}

int ErrorBox(const char* lpText) { return MsgBoxActive(lpText, kErrorCaption, BOX_OK); }

int ErrorBoxF(const char* lpFormat, ...)
{
    va_list args;
    va_start(args, lpFormat);
    cBoxText text(lpFormat, args);
    va_end(args);
    return ErrorBox(text.szText);
}

int ErrorBoxOwnerF(void* hOwner, const char* lpFormat, ...)
{
    va_list args;
    va_start(args, lpFormat);
    cBoxText text(lpFormat, args);
    va_end(args);
    return MsgBox(hOwner, text.szText, kErrorCaption, BOX_OK);
}

int DebugBoxF(const char* lpFormat, ...)
{
    // Tested before formatting, so a disabled log costs no formatting work.
    if (!IsErrorLogEnabled()) return 0;
    va_list args;
    va_start(args, lpFormat);
    cBoxText text(lpFormat, args);
    va_end(args);
    return ErrorBox(text.szText);
}

void OutOfMemory()
{
    ErrorBox("メモリが不足しています！");
    CloseMainWindow(CLOSE_POST);
}

void SystemResourceError()
{
    // With the error log disabled this shows nothing, and only the beep and the close request
    // remain.
    DebugBoxF("%s", "システムリソース不足です！");
    g_Platform.pfnBeep();
    CloseMainWindow(CLOSE_POST);
}

bool ConfirmExit(void* hOwner)
{
    return g_Platform.pfnMessageBox(hOwner, "終了しますか？\n", "終了確認", BOX_YESNO) == BOX_ANSWER_YES;
}

int ReportLogBoxF(const char* lpFormat, ...)
{
    va_list args;
    va_start(args, lpFormat);
    cBoxText text(lpFormat, args);
    va_end(args);
    // The result comes from the report log; the answer of the box is dropped.
    int bResult = ReportLogText(text.szText);
    ErrorLog(text.szText);
    ErrorBox(text.szText);
    return bResult;
}
