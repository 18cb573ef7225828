/*
 * Owns the shared MCI record; the null entry ends the list of files.
 */
#include "editor/shell/mci_sound.h"

MCISOUNDDATA g_MciSound = {};

bool StartMciSound()
{
    MCI_Init(&g_MciSound);
    const char* const files[] = {"wave\\free.wav", nullptr};
    return MCI_OpenAll(&g_MciSound, "waveaudio", files);
}

void StopMciSound() { MCI_UnInit(&g_MciSound); }
