// The Game shell's own long-lived state on the platform side: the start-up flags, the System.ini
// block, the fonts with their table, the music player and the sound tables.
#pragma once
#include "base/sound/bgm.h"
#include "game/media/font.h"
#include "game/media/sound_effects.h"
#include "game/play/start_flags.h"
#include "game/shell/logic/system_ini.h"

#include <atomic>
#include <cstdint>

extern std::atomic<uint8_t> g_bGameStarted;  // InitGame succeeded (WM_PAINT copies the screen)
extern int32_t g_nScreenBpp;               // the depth handed to the screen
extern int32_t g_bPresentByCopy;           // DirectDraw: copy the back buffer instead of flipping
extern SYSTEMINIDATA g_SystemIni;

enum { GAME_FONT_COUNT = 4 };
extern cFont g_Fonts[GAME_FONT_COUNT];
extern FONTLOADDATA g_FontTable[GAME_FONT_COUNT];

extern cBgm g_Bgm;
extern char g_szBgmOggNames[BGM_GAME_SLOTS][PATH_BUF];
extern char g_szBgmMidiNames[BGM_GAME_SLOTS][BGM_MIDI_NAME_BUF];

extern cDSSoundTable g_SoundTable;
extern cDSSoundList g_SoundList;

// The folders that start-up creates, in order.
extern const char* const GAME_FOLDERS[];
extern const int GAME_FOLDER_COUNT;
