// Sound effects and music of the stage runtime, requested from the main window (requests.h): the
// sound table holds the 17 system sounds first (entries 0 to 16), then the database's sounds from
// its entry 1 on (database sound n is table entry n + 16).
#pragma once
#include <cstdint>

// The system sounds, as the rows of the system data's list of system sound files.
enum {
    SE_CURSOR = 0,
    SE_DECIDE = 1,
    SE_CANCEL = 2,
    SE_ERROR = 3,
    SE_MENU = 4,
    SE_SAVE = 5,
    SE_PAGE = 6,
    SE_DAMAGE = 7,
    SE_PLAYER_DEATH = 8,
    SE_ENEMY_DEATH = 9,
    SE_JUMP_BLOCK = 10,
    SE_MESSAGE = 11,
    SE_MESSAGE_NEXT = 12,
    SE_WARNING = 13,
    SE_STAGE_CLEAR = 14,
    SE_EXTRA_LIFE = 15,
    SE_RANKING = 16,
};

// The music request's first parameter for a piece of the music database.
enum { BGM_REQUEST_DATABASE = 4 };

// Plays system sound n (0 to 16) on the main thread; returns once it has been started, with the
// request's result.
int32_t PlaySystemSE(int32_t n);
// Plays database sound n (1-based; the low 16 bits of the argument count); 0 plays nothing and
// requests nothing.
int32_t PlaySE(int32_t n);
// Changes the music to entry nEntry of the music database (0 stops it), looping when bLoop is
// set: the loop flag travels with the request, the entry as its second parameter.
int32_t RequestBgm(int32_t nEntry, int32_t bLoop);
