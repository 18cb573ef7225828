// The DirectSound device and the effects made on it, as far as both programs need them: DS_Init
// creates the device for a window, DS_UnInit releases every effect of the remembered table, the
// primary buffer and the device. The Game sets it up and loads and plays its effects through
// game/media/sound_effects.h; the Editor never creates it and calls DS_UnInit at its shut-down,
// where it does nothing.
#pragma once
#include "base/containers.h"
#include "base/fs.h"

#include <windows.h>
#include <mmsystem.h>
#include <dsound.h>

#include <cstdint>

// One effect.
struct DSSOUNDDATA {
    char szFileName[PATH_BUF];
    LPDIRECTSOUNDBUFFER* lplpBuffer;  // the loaded buffer first, then the duplicates
    int nBufferCount;
    int nNext;                        // the buffer the next play uses
};

// One row of the Game shell's sound list.
struct DSSOUNDLISTDATA {
    char szFileName[PATH_BUF];
    int32_t nCount;   // number of buffers (duplicates included)
    int32_t nVolume;  // hundredths of a decibel: 0 full, -10000 silent
    int32_t nFlag;
};

typedef cVector<DSSOUNDDATA> cDSSoundTable;
typedef cVector<DSSOUNDLISTDATA> cDSSoundList;

// How the DirectSound object is created; the Game uses the platform's, tests their own.
extern HRESULT(WINAPI* g_pfnDirectSoundCreate)(LPCGUID, LPDIRECTSOUND*, LPUNKNOWN);
// The DirectSound object (null: no sound).
extern LPDIRECTSOUND g_lpDS;
// The effect table and the sound list it was loaded from, remembered by DS_LoadSounds (both owned
// by the Game shell; null until then and after DS_Init and DS_UnInit).
extern cDSSoundTable* g_lpDSTable;
extern cDSSoundList* g_lpDSList;

bool DS_Init(HWND hWnd, DWORD nRate, WORD nBits, WORD nChannels);
void DS_UnInit();
void DS_ReleaseSound(DSSOUNDDATA* lpSound);
void ErrorLogMsg(const char* lpText);
