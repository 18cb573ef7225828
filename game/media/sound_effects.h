// The Game's sound effects through DirectSound: each effect is a WAV file loaded once into a
// static buffer with a ring of duplicates sharing its data, so that it can sound several times
// at once. Without DirectSound every function succeeds silently and the Game runs mute. The device
// with its set-up and shut-down (DS_Init, DS_UnInit) is base/sound/ds_device.h's.
#pragma once
#include "base/sound/ds_device.h"
#include "base/sound/wave_file.h"

#include <windows.h>
#include <dsound.h>

#include <cstdint>

enum { DS_VOLUME_MIN = -10000, DS_VOLUME_MAX = 0 };
enum { DS_CURSOR_HORIZONTAL = 1, DS_CURSOR_VERTICAL = 2 };

int DS_LoadSounds(cDSSoundTable* lpTable, cDSSoundList* lpList, int nVolumeOverride);
bool DS_LoadSound(DSSOUNDDATA* lpSound, const char* lpFileName, int nCount, int nVolume);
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
