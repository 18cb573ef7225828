// A recorder of MCI commands that the sound-preview tests put in place of WinMM's command
// function: every command is kept with its parameters; opens get numbered devices, or fail with
// a chosen error.
#pragma once
#include <windows.h>
#include <mmsystem.h>

#include <string>
#include <vector>

struct MCICALL {
    MCIDEVICEID nId;
    UINT nMsg;
    DWORD_PTR nFlags;
    std::string type, element;  // MCI_OPEN
    DWORD nFrom;                // MCI_PLAY
    DWORD_PTR nCallback;        // MCI_PLAY
};

extern std::vector<MCICALL> g_MciCalls;
extern MCIDEVICEID g_nMciNextId;   // the device id of the next successful open
extern MCIERROR g_nMciOpenResult;  // non-zero: every open fails with it

// Forgets the calls, numbers devices from 1 again and lets opens succeed.
void ResetMciRecorder();
MCIERROR WINAPI RecordMci(MCIDEVICEID nId, UINT nMsg, DWORD_PTR nFlags, DWORD_PTR nParam);
