/*
 * Logs each command to a global list and answers it without a real device. The log, the id counter
 * and the chosen open error last until ResetMciRecorder clears them.
 */
#include "tests/support/mci_recorder.h"

std::vector<MCICALL> g_MciCalls;
MCIDEVICEID g_nMciNextId = 1;
MCIERROR g_nMciOpenResult = 0;

void ResetMciRecorder()
{
    g_MciCalls.clear();
    g_nMciNextId = 1;
    g_nMciOpenResult = 0;
}

MCIERROR WINAPI RecordMci(MCIDEVICEID nId, UINT nMsg, DWORD_PTR nFlags, DWORD_PTR nParam)
{
    MCICALL call{nId, nMsg, nFlags, "", "", 0, 0};
    if (nMsg == MCI_OPEN) {
        MCI_OPEN_PARMSA* lpOpen = reinterpret_cast<MCI_OPEN_PARMSA*>(nParam);
        call.type = lpOpen->lpstrDeviceType;
        call.element = lpOpen->lpstrElementName;
        g_MciCalls.push_back(call);
        // A failed open is already logged, but uses up no id and leaves the caller's wDeviceID as
        // it was.
        if (g_nMciOpenResult) return g_nMciOpenResult;
        lpOpen->wDeviceID = g_nMciNextId++;
        return 0;
    }
    if (nMsg == MCI_PLAY) {
        MCI_PLAY_PARMS* lpPlay = reinterpret_cast<MCI_PLAY_PARMS*>(nParam);
        call.nFrom = lpPlay->dwFrom;
        call.nCallback = lpPlay->dwCallback;
    }
    g_MciCalls.push_back(call);
    return 0;
}
