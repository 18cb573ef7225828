// The factory copy of the database (default\database\*.dat): the built-in records, the basic
// animation sets and animations of the characters of the default sheets, and the sounds and
// music of the default media.
#pragma once
#include "model/database/database.h"

// Rows of the factory lists that the other factory records refer to.
enum { FACTORY_ANIMESET_HERO = 0, FACTORY_ANIMESET_ENEMY = 1, FACTORY_ANIMESET_COUNT = 2 };
enum { FACTORY_ANIME_JUMP = 2, FACTORY_ANIME_HURT = 3, FACTORY_ANIME_SHOOT = 4, FACTORY_ANIME_COUNT = 5 };
enum {
    FACTORY_SOUND_JUMP = 1,
    FACTORY_SOUND_COIN = 2,
    FACTORY_SOUND_DAMAGE = 3,
    FACTORY_SOUND_ENEMY_DEATH = 4,
    FACTORY_SOUND_GOAL = 5,
    FACTORY_SOUND_SHOT = 6,
    FACTORY_SOUND_COUNT = 7
};
enum {
    FACTORY_BGM_TITLE = 1,
    FACTORY_BGM_WORLDMAP = 2,
    FACTORY_BGM_CHALLENGE = 3,
    FACTORY_BGM_OPTION = 4,
    FACTORY_BGM_STAGE = 5,
    FACTORY_BGM_COUNT = 6
};

// Cells of a character row of the default character sheets.
enum {
    CHARA_CELL_STAND = 0,      // 0 .. 3: standing and walking
    CHARA_CELL_WALK_LAST = 3,
    CHARA_CELL_JUMP = 12,
    CHARA_CELL_FALL = 13,
    CHARA_CELL_SHOOT = 16,
    CHARA_CELL_HURT = 17
};

// The database as the factory copy holds it.
void BuildFactoryDatabase(cEdDatabase& db);
// Writes the ten lists to their factory paths under default\database\ (the folder must exist);
// 1 when every file was written.
int SaveFactoryDatabase(cEdDatabase& db);
