/*
 * Drives MCI devices held in an array of slots, where a device id of 0 marks a slot as closed.
 * MCI_PlayFile picks the device type from the extension, has ChangeSound reopen the slot on the
 * file and then starts it with MCI_Play. The structure's current slot links the calls: MCI_Play
 * sets it, and MCI_Stop uses it to find the device to halt. MCI_Init comes first, and MCI_UnInit
 * closes what is still open.
 */
#include "base/sound/mci_preview.h"

#include "base/fs.h"
#include "base/log/log.h"
#include "base/paths.h"

#include <cstring>
#include <new>

MCIERROR(WINAPI* g_pfnMciSendCommand)(MCIDEVICEID, UINT, DWORD_PTR, DWORD_PTR) = mciSendCommandA;

namespace {

bool SlotInRange(const MCISOUNDDATA* lpData, int nSlot)
{
    return lpData->lpDevices && nSlot >= 0 && nSlot < lpData->nCount;
}

// Relative file names resolve against the program's working folder.
void RefreshCurrentFolder()
{
    char szDir[MAX_PATH];
    DWORD n = GetCurrentDirectoryA(sizeof(szDir), szDir);
    if (n > 0 && n < sizeof(szDir)) SetCurrentDirectoryA(szDir);
}

MCIERROR OpenDevice(MCI_OPEN_PARMSA& open)
{
    RefreshCurrentFolder();
    open.wDeviceID = 0;
    MCIERROR mr = g_pfnMciSendCommand(0, MCI_OPEN, MCI_OPEN_TYPE | MCI_OPEN_ELEMENT, reinterpret_cast<DWORD_PTR>(&open));
    // Keeps the rule that id 0 means closed, whatever the failed command left in the field.
    if (mr != 0) open.wDeviceID = 0;
    return mr;
}

void CloseDevice(MCI_OPEN_PARMSA& open, int nSlot)
{
    if (!open.wDeviceID) return;
    MCIERROR mr = g_pfnMciSendCommand(open.wDeviceID, MCI_CLOSE, 0, 0);
    if (mr != 0) ErrorLogF("MCI_CLOSE失敗！ %d", nSlot);
    // Clears the entry even when the close command failed, so the slot counts as closed and the
    // old id is not used again.
    std::memset(&open, 0, sizeof(open));
}

void LogOpenFailure(const char* lpFile, MCIERROR mr)
{
    char szError[512] = "";
    if (!mciGetErrorStringA(mr, szError, sizeof(szError))) szError[0] = 0;
    ReportLog("MCI %s を開けません：%s", lpFile, szError);
}

}  // namespace

// Sets only these two fields. The device pointer and slot count must already be null and 0,
// because MCI_CloseAll deletes the pointer it finds.
void MCI_Init(MCISOUNDDATA* lpData)
{
    lpData->bEnabled = 1;
    lpData->nCurrent = -1;
}

void MCI_UnInit(MCISOUNDDATA* lpData)
{
    MCI_CloseAll(lpData);
    lpData->bEnabled = 0;
}

bool MCI_OpenAll(MCISOUNDDATA* lpData, const char* lpDeviceType, const char* const* lpFiles)
{
    if (!lpData->bEnabled) return true;
    MCI_CloseAll(lpData);
    int nFiles = 0;
    while (lpFiles && lpFiles[nFiles]) nFiles++;
    // At least one element, so an empty list still gives a valid array; the slot count stays 0 and
    // every slot number is then rejected.
    lpData->lpDevices = new (std::nothrow) MCI_OPEN_PARMSA[nFiles > 0 ? nFiles : 1]();
    if (!lpData->lpDevices) return false;
    for (int i = 0; i < nFiles; i++) {
        MCI_OPEN_PARMSA& open = lpData->lpDevices[i];
        open.lpstrDeviceType = lpDeviceType;
        open.lpstrElementName = lpFiles[i];
        MCIERROR mr = OpenDevice(open);
        // A file that cannot be opened only leaves its own slot closed; the other files keep their
        // slot numbers and the call still succeeds.
        if (mr != 0) {
            LogOpenFailure(lpFiles[i], mr);
            std::memset(&open, 0, sizeof(open));
        }
    }
    lpData->nCurrent = -1;
    lpData->nCount = nFiles;
    return true;
}

bool ChangeSound(MCISOUNDDATA* lpData, int nSlot, const char* lpDeviceType, const char* lpFile)
{
    if (!lpData->bEnabled) return true;
    if (!SlotInRange(lpData, nSlot)) return false;
    // Stops the playing slot, whichever it is, before devices are closed, so the current slot
    // never refers to a device closed below.
    MCI_Stop(lpData, 0);
    if (std::strcmp(lpDeviceType, "sequencer") != 0) {
        CloseDevice(lpData->lpDevices[nSlot], nSlot);
    } else {
        // Only one sequencer can be open at a time.
        for (int i = 0; i < lpData->nCount; i++) CloseDevice(lpData->lpDevices[i], i);
    }
    MCI_OPEN_PARMSA& open = lpData->lpDevices[nSlot];
    open.lpstrDeviceType = lpDeviceType;
    open.lpstrElementName = lpFile;
    MCIERROR mr = OpenDevice(open);
    if (mr != 0) {
        ErrorLogF("ChangeSound失敗！ %s", lpFile);
        LogOpenFailure(lpFile, mr);
        return false;
    }
    return true;
}

// Without the keep-position flag, playback starts at nFrom; with it, MCI_FROM is left out and the
// device goes on from where it stands.
void MCI_Play(HWND hWnd, MCISOUNDDATA* lpData, int nSlot, int bNotify, int bKeepPosition, DWORD nFrom)
{
    if (!lpData->bEnabled || !SlotInRange(lpData, nSlot)) return;
    if (lpData->nCurrent >= 0) MCI_Stop(lpData, 0);
    MCI_PLAY_PARMS play = {};
    DWORD nFlags = 0;
    if (!bKeepPosition) {
        play.dwFrom = nFrom;
        nFlags |= MCI_FROM;
    }
    if (bNotify) {
        // MCI posts its MM_MCINOTIFY message to this window when playback ends.
        play.dwCallback = reinterpret_cast<DWORD_PTR>(hWnd);
        nFlags |= MCI_NOTIFY;
    }
    if (lpData->lpDevices[nSlot].wDeviceID)
        g_pfnMciSendCommand(lpData->lpDevices[nSlot].wDeviceID, MCI_PLAY, nFlags, reinterpret_cast<DWORD_PTR>(&play));
    // Set even when the slot has no open device; MCI_Stop then finds id 0 and sends nothing.
    lpData->nCurrent = nSlot;
}

void MCI_Stop(MCISOUNDDATA* lpData, int bPause)
{
    if (!lpData->bEnabled || lpData->nCurrent < 0) return;
    int nSlot = lpData->nCurrent;
    // Cleared before any command, so nothing counts as playing even if the stop fails.
    lpData->nCurrent = -1;
    if (!SlotInRange(lpData, nSlot)) return;
    MCIDEVICEID nId = lpData->lpDevices[nSlot].wDeviceID;
    if (!nId) return;
    if (!bPause) {
        MCIERROR mr = g_pfnMciSendCommand(nId, MCI_STOP, 0, 0);
        if (mr == 0)
            ErrorLogF("Stop成功！ mr = %8x stop =%d", static_cast<unsigned>(mr), nSlot);
        else
            ErrorLogF("Stop失敗！ mr = %8x stop =%d", static_cast<unsigned>(mr), nSlot);
        // MCI_STOP leaves the position where it was, so rewinding takes a separate seek.
        g_pfnMciSendCommand(nId, MCI_SEEK, MCI_SEEK_TO_START, 0);
    } else {
        g_pfnMciSendCommand(nId, MCI_PAUSE, 0, 0);
    }
}

void MCI_CloseAll(MCISOUNDDATA* lpData)
{
    if (lpData->lpDevices) {
        for (int i = 0; i < lpData->nCount; i++) CloseDevice(lpData->lpDevices[i], i);
        delete[] lpData->lpDevices;
    }
    lpData->lpDevices = nullptr;
    lpData->nCount = 0;
    lpData->nCurrent = -1;
}

int MCI_PlayFile(HWND hWnd, MCISOUNDDATA* lpData, int nSlot, char* lpFile, DWORD nFrom)
{
    if (!lpData->bEnabled) return 1;
    char szExt[PATH_BUF];
    if (!GetExtension(szExt, lpFile)) return 0;
    const char* lpType = nullptr;
    int bNotify = 0;
    if (std::strcmp(szExt, "mid") == 0 || std::strcmp(szExt, "MID") == 0) {
        ChangeExtension(lpFile, lpFile, "mid");
        lpType = "sequencer";
        // Only MIDI files ask for the end message; WAV files play without one.
        bNotify = 1;
    } else if (std::strcmp(szExt, "wav") == 0 || std::strcmp(szExt, "WAV") == 0) {
        lpType = "waveaudio";
    } else {
        return 0;
    }
    if (!ChangeSound(lpData, nSlot, lpType, lpFile)) return 0;
    MCI_Play(hWnd, lpData, nSlot, bNotify, 0, nFrom);
    return 1;
}
