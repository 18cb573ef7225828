// The Editor ready for input: WaitForInputIdle on its process with a quiet machine's deadline,
// stretched by the machine's wait factor (tests/support/test_waits.h); a give-up is reported from
// the caller's line.
#pragma once
#include "tests/support/editor_driver.h"
#include "tests/support/process_support.h"

#include <windows.h>

// True once the Editor waits for input; false when it did not within nMs (or cannot be asked).
inline bool WaitEditorIdle(cEditorDriver& editor, DWORD nMs = kTimeoutMs, const char* lpFile = __builtin_FILE(),
                           int nLine = __builtin_LINE())
{
    const DWORD nResult = WaitForInputIdle(editor.Process(), ScaledMs(nMs));
    if (nResult == WAIT_TIMEOUT) ReportGaveUp("the Editor to wait for input", nMs, lpFile, nLine);
    return nResult == 0;
}
