/*
 * Loads WAV files into DirectSound buffers and plays them. Loading runs from the table through
 * each effect: the file is read, its samples are copied into a first buffer, and further buffers
 * are duplicated from that one. Playing takes the buffers in turn by the effect's nNext. The table
 * given to DS_LoadSounds is kept in a global, so DS_PlayCursor works only after it has been
 * called.
 */
#include "game/media/sound_effects.h"

#include "base/com_release.h"
#include "base/log/log.h"

#include <cstring>
#include <new>

// One index serves both tables, so the list needs a row for each effect. A failed effect does not
// stop the others, and the result is 1 regardless.
int DS_LoadSounds(cDSSoundTable* lpTable, cDSSoundList* lpList, int nVolumeOverride)
{
    g_lpDSTable = lpTable;
    g_lpDSList = lpList;
    if (!lpTable || !lpList) return 1;
    for (int32_t i = 0; i < lpTable->Count(); i++) {
        DSSOUNDDATA& sound = (*lpTable)[i];
        // An effect that already has buffers is skipped, so a repeated call loads only what is
        // still absent.
        if (sound.lplpBuffer) continue;
        const DSSOUNDLISTDATA& row = (*lpList)[i];
        // An override of 0 means the row's own volume: with a row of -1000, an override of -600
        // gives -600 and 0 gives -1000.
        DS_LoadSound(&sound, row.szFileName, row.nCount, nVolumeOverride != 0 ? nVolumeOverride : row.nVolume);
    }
    return 1;
}

// lpFileName must not point into lpSound itself, because the record is cleared before the name is
// used.
bool DS_LoadSound(DSSOUNDDATA* lpSound, const char* lpFileName, int nCount, int nVolume)
{
    if (!g_lpDS) return true;
    if (nCount < 1) nCount = 1;
    // The old buffers go first; clearing the record would otherwise lose the only pointers to
    // them.
    DS_ReleaseSound(lpSound);
    std::memset(lpSound, 0, sizeof(*lpSound));
    // The trailing parentheses set each slot to null, so a release after a partial load does not
    // meet stray pointers.
    lpSound->lplpBuffer = new (std::nothrow) LPDIRECTSOUNDBUFFER[nCount]();
    if (!lpSound->lplpBuffer) {
        ErrorLogF("%sのメモリ確保失敗！", lpFileName);
        return false;
    }
    lpSound->nBufferCount = nCount;  // what DS_ReleaseSound frees when a step below fails
    if (!DS_CreateBuffer(&lpSound->lplpBuffer[0], lpFileName)) {
        DS_ReleaseSound(lpSound);
        return false;
    }
    for (int i = 1; i < nCount; i++) {
        if (!DS_Duplicate(&lpSound->lplpBuffer[i], lpSound->lplpBuffer[0])) {
            ErrorLogF("%sのメモリ共用バッファの生成失敗！", lpFileName);
            DS_ReleaseSound(lpSound);
            return false;
        }
    }
    CopyInto(lpSound->szFileName, sizeof(lpSound->szFileName), lpFileName);
    // A new buffer already plays at 0, full volume. Other values are set on each buffer, since
    // duplicates share samples but not volume.
    if (nVolume != 0)
        for (int i = 0; i < nCount; i++) DS_SetVolume(lpSound, i, nVolume, 0);
    return true;
}

bool DS_CreateBuffer(LPDIRECTSOUNDBUFFER* lplpBuffer, const char* lpFileName)
{
    WAVEDATA wave;
    if (!DS_ReadWave(lpFileName, &wave)) {
        ErrorLogF("%s読み込み失敗！", lpFileName);
        return false;
    }
    WAVEFORMATEX wfx = {};
    wfx.wFormatTag = wave.format.wFormatTag;
    wfx.nChannels = wave.format.nChannels;
    wfx.nSamplesPerSec = wave.format.nSamplesPerSec;
    wfx.nAvgBytesPerSec = wave.format.nAvgBytesPerSec;
    wfx.nBlockAlign = wave.format.nBlockAlign;
    wfx.wBitsPerSample = wave.format.wBitsPerSample;
    DSBUFFERDESC desc = {};
    desc.dwSize = sizeof(desc);
    // DirectSound refuses SetVolume and GetVolume on a buffer created without CTRLVOLUME.
    desc.dwFlags = DSBCAPS_STATIC | DSBCAPS_CTRLVOLUME | DSBCAPS_CTRLPAN | DSBCAPS_CTRLFREQUENCY | DSBCAPS_GETCURRENTPOSITION2;
    desc.dwBufferBytes = static_cast<DWORD>(wave.samples.size());
    desc.lpwfxFormat = &wfx;
    *lplpBuffer = nullptr;
    HRESULT hr = g_lpDS->CreateSoundBuffer(&desc, lplpBuffer, nullptr);
    if (FAILED(hr) || !*lplpBuffer) {
        *lplpBuffer = nullptr;
        ErrorLogF("%s生成失敗！", lpFileName);
        return false;
    }
    void* lpPart1 = nullptr;
    void* lpPart2 = nullptr;
    DWORD nPart1 = 0, nPart2 = 0;
    // With ENTIREBUFFER the offset and size arguments do not matter. Locking from the start does
    // not wrap, so the first part covers the whole buffer.
    hr = (*lplpBuffer)->Lock(0, 0, &lpPart1, &nPart1, &lpPart2, &nPart2, DSBLOCK_ENTIREBUFFER);
    if (FAILED(hr) || !lpPart1) {
        ReleaseCom(*lplpBuffer);
        ErrorLogF("%s生成失敗！", lpFileName);
        return false;
    }
    size_t nCopy = wave.samples.size() < nPart1 ? wave.samples.size() : nPart1;
    std::memcpy(lpPart1, wave.samples.data(), nCopy);
    (*lplpBuffer)->Unlock(lpPart1, nPart1, lpPart2, nPart2);
    DS_FreeWave(&wave);
    return true;
}

bool DS_ReadWave(const char* lpFileName, WAVEDATA* lpData) { return WaveReadFile(lpFileName, *lpData); }

void DS_FreeWave(WAVEDATA* lpData)
{
    lpData->samples.clear();
    // Clearing alone would keep the vector's memory reserved; this asks for it to be given back.
    lpData->samples.shrink_to_fit();
}

bool DS_Duplicate(LPDIRECTSOUNDBUFFER* lplpBuffer, LPDIRECTSOUNDBUFFER lpSource)
{
    if (!g_lpDS) return true;
    *lplpBuffer = nullptr;
    HRESULT hr = g_lpDS->DuplicateSoundBuffer(lpSource, lplpBuffer);
    if (FAILED(hr) || !*lplpBuffer) {
        *lplpBuffer = nullptr;
        return false;
    }
    return true;
}

void DS_Play(DSSOUNDDATA* lpSound, DWORD nFlags)
{
    if (!g_lpDS || !lpSound || !lpSound->lplpBuffer || lpSound->nBufferCount < 1) return;
    if (lpSound->nNext < 0 || lpSound->nNext >= lpSound->nBufferCount) lpSound->nNext = 0;
    LPDIRECTSOUNDBUFFER lpBuffer = lpSound->lplpBuffer[lpSound->nNext];
    if (!lpBuffer) return;
    // Stopping and rewinding makes a buffer that is still sounding start over.
    lpBuffer->Stop();
    lpBuffer->SetCurrentPosition(0);
    lpBuffer->Play(0, 0, nFlags);
    // With three buffers the order is 0, 1, 2, 0, so a fourth overlapping play cuts off the
    // oldest.
    lpSound->nNext = (lpSound->nNext + 1) % lpSound->nBufferCount;
}

// Volumes are hundredths of a decibel. The result is the value after clamping, but 0 also stands
// for a refused call, so it does not prove full volume.
int DS_SetVolume(DSSOUNDDATA* lpSound, int nBuffer, int nVolume, int bRelative)
{
    if (!g_lpDS || !lpSound->lplpBuffer || nBuffer < 0 || nBuffer >= lpSound->nBufferCount) return 0;
    LPDIRECTSOUNDBUFFER lpBuffer = lpSound->lplpBuffer[nBuffer];
    if (!lpBuffer) return 0;
    // Added before clamping: -300 changed by -9900 is -10200, which becomes -10000.
    if (bRelative) nVolume += DS_GetVolume(lpSound, nBuffer);
    if (nVolume < DS_VOLUME_MIN) nVolume = DS_VOLUME_MIN;
    if (nVolume > DS_VOLUME_MAX) nVolume = DS_VOLUME_MAX;
    lpBuffer->SetVolume(nVolume);
    return nVolume;
}

int DS_GetVolume(DSSOUNDDATA* lpSound, int nBuffer)
{
    if (!lpSound->lplpBuffer || nBuffer < 0 || nBuffer >= lpSound->nBufferCount || !lpSound->lplpBuffer[nBuffer]) return 0;
    LONG nVolume = 0;
    if (FAILED(lpSound->lplpBuffer[nBuffer]->GetVolume(&nVolume))) return 0;
    return static_cast<int>(nVolume);
}

void DS_PlayCursor(uint32_t nInput, int nFlags, int nSound)
{
    if (!g_lpDSTable) return;
    // A direction counts only if its flag is set: input 0x4 is silent with flag 1 but sounds with
    // flags 3. Several bits at once still play the effect once.
    bool bPlay = ((nFlags & DS_CURSOR_HORIZONTAL) && (nInput & 0x3)) || ((nFlags & DS_CURSOR_VERTICAL) && (nInput & 0xC));
    if (bPlay) DS_Play(&(*g_lpDSTable)[nSound], 0);
}
