// The Editor's sound preview through MCI: one open device per preview slot ("waveaudio" for WAV
// files, "sequencer" for MIDI files); playing a slot stops whatever played before.
#pragma once
#ifdef _WIN32
#include <windows.h>
#include <mmsystem.h>

struct MCISOUNDDATA {
    int bEnabled;                 // while clear every operation does nothing (and reports success)
    MCI_OPEN_PARMSA* lpDevices;   // one per slot; device id 0: the slot is not open
    int nCurrent;                 // slot playing now, -1 none
    int nCount;                   // number of slots
};

// The MCI command function the preview calls; the programs use WinMM's, tests a recorder.
extern MCIERROR(WINAPI* g_pfnMciSendCommand)(MCIDEVICEID, UINT, DWORD_PTR, DWORD_PTR);

void MCI_Init(MCISOUNDDATA* lpData);
void MCI_UnInit(MCISOUNDDATA* lpData);
// Opens one slot per file of the list (ended by a null entry); false when the slots cannot be allocated.
bool MCI_OpenAll(MCISOUNDDATA* lpData, const char* lpDeviceType, const char* const* lpFiles);
// Replaces the slot's device by one of the type on the file; false when it cannot be opened.
bool ChangeSound(MCISOUNDDATA* lpData, int nSlot, const char* lpDeviceType, const char* lpFile);
void MCI_Play(HWND hWnd, MCISOUNDDATA* lpData, int nSlot, int bNotify, int bKeepPosition, DWORD nFrom);
// Pause flag 0: stop and rewind; 1: pause.
void MCI_Stop(MCISOUNDDATA* lpData, int bPause);
void MCI_CloseAll(MCISOUNDDATA* lpData);
// Plays a WAV or MIDI file (the buffer holds PATH_BUF bytes; an extension "MID" is rewritten as
// "mid" in place); 1 playing (or disabled), 0 not a playable file or the device failed.
int MCI_PlayFile(HWND hWnd, MCISOUNDDATA* lpData, int nSlot, char* lpFile, DWORD nFrom);
#endif
