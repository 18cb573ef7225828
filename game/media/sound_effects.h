// The Game's sound effects through DirectSound: each effect is a WAV file loaded once into a
// static buffer with a ring of duplicates sharing its data, so that it can sound several times
// at once. Without DirectSound every function succeeds silently and the Game runs mute.
#pragma once
#include "base/containers.h"
#include "base/fs.h"
#include "base/sound/wave_file.h"

#include <windows.h>
#include <mmsystem.h>
#include <dsound.h>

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

enum { DS_VOLUME_MIN = -10000, DS_VOLUME_MAX = 0 };
enum { DS_CURSOR_HORIZONTAL = 1, DS_CURSOR_VERTICAL = 2 };

// How the DirectSound object is created; the Game uses the platform's, tests their own.
extern HRESULT(WINAPI* g_pfnDirectSoundCreate)(LPCGUID, LPDIRECTSOUND*, LPUNKNOWN);
// The DirectSound object (null: no sound).
extern LPDIRECTSOUND g_lpDS;

bool DS_Init(HWND hWnd, DWORD nRate, WORD nBits, WORD nChannels);
void DS_UnInit();
int DS_LoadSounds(cDSSoundTable* lpTable, cDSSoundList* lpList, int nVolumeOverride);
bool DS_LoadSound(DSSOUNDDATA* lpSound, const char* lpFileName, int nCount, int nVolume);
void DS_ReleaseSound(DSSOUNDDATA* lpSound);
bool DS_CreateBuffer(LPDIRECTSOUNDBUFFER* lplpBuffer, const char* lpFileName);
bool DS_ReadWave(const char* lpFileName, WAVEDATA* lpData);
void DS_FreeWave(WAVEDATA* lpData);
bool DS_Duplicate(LPDIRECTSOUNDBUFFER* lplpBuffer, LPDIRECTSOUNDBUFFER lpSource);
// nFlags: 0 once, 1 looping.
void DS_Play(DSSOUNDDATA* lpSound, DWORD nFlags);
int DS_SetVolume(DSSOUNDDATA* lpSound, int nBuffer, int nVolume, int bRelative);
int DS_GetVolume(DSSOUNDDATA* lpSound, int nBuffer);
// Plays effect n of the loaded table when the input word has a cursor bit of the given directions
// (1: bits 0 and 1, horizontal; 2: bits 2 and 3, vertical).
void DS_PlayCursor(uint32_t nInput, int nFlags, int nSound);
void ErrorLogMsg(const char* lpText);
