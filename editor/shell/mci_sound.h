// The Editor's sound preview device record: one MCI slot through which the dialogs play the
// sound effect or music file chosen in them.
#pragma once
#include "base/sound/mci_preview.h"

extern MCISOUNDDATA g_MciSound;

// Initialises the record and opens one "waveaudio" device on "wave\free.wav"; a device that does
// not open only leaves its slot empty. False only when the slot table cannot be allocated.
bool StartMciSound();
// Closes the devices.
void StopMciSound();
