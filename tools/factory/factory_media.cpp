/*
 * Holds the default project's media paths as constant tables and strings, relative to the project
 * folder; BuildFactoryDatabase copies sound and music entries into database rows, so their order
 * here decides row numbers.
 */
#include "tools/factory/factory_media.h"

// Indexed from 0 by the SE_ROW_ values: SE_ROW_DAMAGE, 7, picks Damage.wav. Inserting an entry
// shifts later ones; a missing one leaves a null pointer at the end.
const char* const FactorySystemSounds[FACTORY_SYSTEM_SOUND_COUNT] = {
    "wave\\Cursor.wav",      "wave\\Decide.wav",        "wave\\Cancel.wav",      "wave\\Error.wav",
    "wave\\Menu.wav",        "wave\\Save.wav",          "wave\\Page.wav",        "wave\\Damage.wav",
    "wave\\PlayerDeath.wav", "wave\\EnemyDeath.wav",    "wave\\BlockJump.wav",   "wave\\MessageNotice.wav",
    "wave\\MessageNext.wav", "wave\\Warning.wav",       "wave\\StageClear.wav",  "wave\\ClearOneUp.wav",
    "wave\\Ranking.wav",
};

// The title music also has an OGG Vorbis version, so that the OGG player is used.
const FACTORYMUSIC FactoryMusic[FACTORY_MUSIC_COUNT] = {
    {"タイトル", "bgm\\Title.ogg"},
    {"ワールドマップ", "bgm\\WorldMap.mid"},
    {"チャレンジ", "bgm\\Challenge.mid"},
    {"オプション", "bgm\\Option.mid"},
    {"ステージ", "bgm\\Stage.mid"},
};

const char* const FACTORY_WORLD_BACK = "bmp\\WorldBack.bmp";
const char* const FACTORY_STAGE_BACK = "bmp\\back\\Sky.bmp";
const char* const FACTORY_CASTLE_BACK = "bmp\\back\\Dusk.bmp";

// BuildFactoryDatabase puts this in sound row 1, FACTORY_SOUND_JUMP.
const char* const FACTORY_JUMP_SOUND = "wave\\Jump.wav";
const char* const FACTORY_COIN_SOUND = "wave\\Coin.wav";
const char* const FACTORY_SHOT_SOUND = "wave\\Shot.wav";
