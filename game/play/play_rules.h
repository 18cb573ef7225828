// What the play data reads of the project's settings: the world map's size and start cell and the
// system data's rules of the game modes. The Game fills the global from its system data and world
// map once they are loaded; tests fill their own.
#pragma once
#include <cstdint>

enum {
    GAMEMODE_STORY = 0,
    GAMEMODE_CHALLENGE = 1,
    GAMEMODE_FREE = 2,
    GAMEMODE_REPLAY = 3,
    GAMEMODE_RULES = 4,  // rows of the per-mode settings
    RANKING_KINDS = 5,   // world score, remaining time, clear time, remaining HP, remaining SP
    STOCK_FLAGS = 25,
};

// The status-stock flags (what travels from one stage to the next).
enum {
    STOCK_GRAPHIC = 0,
    STOCK_ANIME_SET,
    STOCK_Z,
    STOCK_TRANSPARENT,
    STOCK_CHARA_EFFECT,
    STOCK_FIXED_DIRECTION,
    STOCK_FLY,
    STOCK_INVINCIBLE,
    STOCK_GIANT,
    STOCK_SCROLL_SYNC,
    STOCK_SIGHT,
    STOCK_HP,
    STOCK_SP,
    STOCK_MAX_HP,
    STOCK_MAX_SP,
    STOCK_BODY_RANGE,
    STOCK_BODY_POWER,
    STOCK_BODY_IMPACT,
    STOCK_DEFENCE,
    STOCK_IMPACT_RESIST,
    STOCK_STOP,
    STOCK_FLOWS,
    STOCK_TIME,
    STOCK_LIVES,
    STOCK_BGM,
};

struct PLAYRULES {
    // World map
    int32_t nMapWidth;
    int32_t nMapHeight;
    int32_t nMapStartX;
    int32_t nMapStartY;
    // System data
    int32_t nChallengeWorlds;
    int32_t anLives[GAMEMODE_RULES];          // initial lives per game mode
    int32_t abInfiniteLives[GAMEMODE_RULES];  // unlimited lives per game mode
    int32_t abRestoreVars[GAMEMODE_RULES];    // common variables restored on death (story, challenge, free)
    int32_t bTestRestoreVars;                 // the same in a test play
    uint8_t aabRankingKind[GAMEMODE_RULES][RANKING_KINDS];  // ranking kinds enabled per game mode
    uint8_t abStock[STOCK_FLAGS];             // status-stock flags
};

extern PLAYRULES g_PlayRules;

class cEdSystem;
class cEdWorldMap;
// The rules from the loaded system data and world map (lists shorter than their tables give 0).
void FillPlayRules(const cEdSystem& sys, const cEdWorldMap& map, PLAYRULES& rules);
