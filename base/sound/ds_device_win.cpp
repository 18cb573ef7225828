/*
 * Brings up DirectSound in a fixed order, device, cooperative level, primary buffer and output
 * format, and takes it down in reverse. Each failed step before the format goes through one helper
 * that logs it and releases what was made so far. The effect table belongs to the caller; only the
 * buffers inside it are released here.
 */
#include "base/sound/ds_device.h"

#include "base/com_release.h"
#include "base/log/log.h"

HRESULT(WINAPI* g_pfnDirectSoundCreate)(LPCGUID, LPDIRECTSOUND*, LPUNKNOWN) = DirectSoundCreate;
LPDIRECTSOUND g_lpDS = nullptr;
cDSSoundTable* g_lpDSTable = nullptr;
cDSSoundList* g_lpDSList = nullptr;

namespace {

LPDIRECTSOUNDBUFFER g_lpDSPrimary = nullptr;
HWND g_hDSWnd = nullptr;

// DS_Init's failure: the error-log line, a report line saying why the Game is mute, and nothing
// half made left behind.
bool InitFailed(const char* lpErrorLine, const char* lpStep, HRESULT hr)
{
    ErrorLogMsg(lpErrorLine);
    ReportLog("DirectSound %s 失敗 (0x%08lx)：効果音は鳴りません", lpStep, static_cast<unsigned long>(hr));
    ReleaseCom(g_lpDSPrimary);
    ReleaseCom(g_lpDS);
    return false;
}

}  // namespace

void ErrorLogMsg(const char* lpText) { ErrorLog(lpText); }

bool DS_Init(HWND hWnd, DWORD nRate, WORD nBits, WORD nChannels)
{
    // Starting again first releases the former device and its effects.
    DS_UnInit();
    HRESULT hr = g_pfnDirectSoundCreate(nullptr, &g_lpDS, nullptr);
    if (FAILED(hr) || !g_lpDS) {
        g_lpDS = nullptr;
        return InitFailed("DIRECTSOUNDCREATE_ERR!", "DirectSoundCreate", hr);
    }
    // Priority level is what permits SetFormat on the primary buffer below.
    hr = g_lpDS->SetCooperativeLevel(hWnd, DSSCL_PRIORITY);
    if (FAILED(hr)) return InitFailed("SETCOOPERATIVELEVEL_ERR!", "SetCooperativeLevel", hr);
    DSBUFFERDESC desc = {};
    desc.dwSize = sizeof(desc);
    // DirectSound wants no size or format in the description of a primary buffer, so the format
    // follows separately.
    desc.dwFlags = DSBCAPS_PRIMARYBUFFER | DSBCAPS_CTRLVOLUME | DSBCAPS_CTRLPAN;
    hr = g_lpDS->CreateSoundBuffer(&desc, &g_lpDSPrimary, nullptr);
    if (FAILED(hr) || !g_lpDSPrimary) {
        g_lpDSPrimary = nullptr;
        return InitFailed("CREATESOUNDBUFFER_ERR!", "CreateSoundBuffer", hr);
    }
    WAVEFORMATEX wfx = {};
    wfx.wFormatTag = WAVE_FORMAT_PCM;
    wfx.nChannels = nChannels;
    wfx.nSamplesPerSec = nRate;
    // For 2 channels of 16 bits this is 4 bytes per sample frame; at 44100 Hz that makes 176400
    // bytes per second.
    wfx.nBlockAlign = static_cast<WORD>(nChannels * nBits / 8);
    wfx.nAvgBytesPerSec = nRate * wfx.nBlockAlign;
    wfx.wBitsPerSample = nBits;
    hr = g_lpDSPrimary->SetFormat(&wfx);
    // Not fatal: the device stays usable with the format it already has.
    if (FAILED(hr)) ReportLog("DirectSound SetFormat 失敗 (0x%08lx)", static_cast<unsigned long>(hr));
    g_hDSWnd = hWnd;
    g_lpDSTable = nullptr;
    g_lpDSList = nullptr;
    return true;
}

void DS_UnInit()
{
    // Effects go first, while the device that made their buffers still exists.
    if (g_lpDSTable)
        for (DSSOUNDDATA& sound : *g_lpDSTable) DS_ReleaseSound(&sound);
    g_lpDSTable = nullptr;
    g_lpDSList = nullptr;
    ReleaseCom(g_lpDSPrimary);
    ReleaseCom(g_lpDS);
    g_hDSWnd = nullptr;
}

void DS_ReleaseSound(DSSOUNDDATA* lpSound)
{
    if (lpSound->lplpBuffer) {
        // Duplicates are released from the last down to index 1, and the loaded buffer they were
        // made from goes last.
        for (int i = lpSound->nBufferCount - 1; i >= 1; i--) ReleaseCom(lpSound->lplpBuffer[i]);
        if (lpSound->nBufferCount > 0) ReleaseCom(lpSound->lplpBuffer[0]);
        delete[] lpSound->lplpBuffer;
    }
    lpSound->lplpBuffer = nullptr;
    lpSound->nBufferCount = 0;
    lpSound->nNext = 0;
}
