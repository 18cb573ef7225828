// The media files of the default project that the factory copy names: the system sounds and the
// music written by the media generator (tools/media), as project paths.
#pragma once

enum { FACTORY_SYSTEM_SOUND_COUNT = 17, FACTORY_MUSIC_COUNT = 5 };

// The system sound files under wave\, in the order of the system sound list.
// Rows the factory database names again as sound effects of its own:
enum { SE_ROW_DAMAGE = 7, SE_ROW_ENEMY_DEATH = 9, SE_ROW_BLOCK_JUMP = 10, SE_ROW_STAGE_CLEAR = 14 };
extern const char* const FactorySystemSounds[FACTORY_SYSTEM_SOUND_COUNT];

// One piece of music of the music database: its name and file.
struct FACTORYMUSIC {
    const char* lpName;
    const char* lpPath;
};
// Rows 1 to 5 of the music database: title, world map, challenge, option, stage.
extern const FACTORYMUSIC FactoryMusic[FACTORY_MUSIC_COUNT];

// The sound effects of the default project's own (the media generator's effect sounds).
extern const char* const FACTORY_JUMP_SOUND;
extern const char* const FACTORY_COIN_SOUND;
extern const char* const FACTORY_SHOT_SOUND;

// The bitmaps the factory copy names besides the standard sheets.
extern const char* const FACTORY_WORLD_BACK;  // the world map's background picture
extern const char* const FACTORY_STAGE_BACK;  // the first stage's background
extern const char* const FACTORY_CASTLE_BACK; // the second stage's background
