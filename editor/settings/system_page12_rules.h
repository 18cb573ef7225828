// The enable rules of tabs 1 and 2 of the system settings sheet, without a window.
#pragma once
#include "editor/settings/system_rule_types.h"
#include "editor/shell/editor_ids.h"

#include <cstdint>

enum { SYS1_SAMPLE_WIDTH = 430, SYS1_SAMPLE_HEIGHT = 19 };
// The text of the font sample.
extern const char* const SYS1_SAMPLE_TEXT;

enum { SYS2_MODE_COUNT = 3 };  // story, challenge, free
// The lives controls of one mode: the value edit, its up-down partner and its "∞".
struct SYS2LIVESIDS {
    uint16_t nEdit, nSpin, nInfinite;
};
extern const SYS2LIVESIDS Sys2LivesIds[SYS2_MODE_COUNT];
// The ranking controls of one mode: "ランキングON" and the five items in the order of the ranking
// item list (score, time left, clear time, HP left, SP left).
struct SYS2RANKINGIDS {
    uint16_t nOn;
    uint16_t anItem[5];
};
extern const SYS2RANKINGIDS Sys2RankingIds[SYS2_MODE_COUNT];

// 1327 is enabled exactly while 1357 is set.
SYSCTRLSTATES SystemPage1Rules(const SYSCTRLREAD& read);
// Each lives edit (with its partner) enabled exactly while its "∞" is clear; 1356 and 1358
// enabled while 1320 is set, disabled and cleared while it is clear; each ranking group's five
// items enabled exactly while its "ランキングON" is set (their states kept).
SYSCTRLSTATES SystemPage2Rules(const SYSCTRLREAD& read);
