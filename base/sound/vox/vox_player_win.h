// The OGG module's player over the platform's wave output (Windows).
#pragma once
#include "base/sound/vox/vox_player.h"

#include <windows.h>
#include <mmsystem.h>

// The wave output functions the players call; the module uses WinMM's, tests bind a device of
// their own.
struct WAVEOUTAPI {
    MMRESULT(WINAPI* pfnOpen)(LPHWAVEOUT, UINT, LPCWAVEFORMATEX, DWORD_PTR, DWORD_PTR, DWORD);
    MMRESULT(WINAPI* pfnPrepare)(HWAVEOUT, LPWAVEHDR, UINT);
    MMRESULT(WINAPI* pfnUnprepare)(HWAVEOUT, LPWAVEHDR, UINT);
    MMRESULT(WINAPI* pfnWrite)(HWAVEOUT, LPWAVEHDR, UINT);
    MMRESULT(WINAPI* pfnReset)(HWAVEOUT);
    MMRESULT(WINAPI* pfnClose)(HWAVEOUT);
};
extern WAVEOUTAPI g_WaveOutApi;
WAVEOUTAPI WinMMWaveOutApi();

// A new player (null when it cannot be made); the module's CreateVox.
IVoxPlayer* CreateVoxPlayer();
