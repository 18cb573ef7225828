// The enable rules of tabs 1 and 2 of the system settings sheet, without a window.
#pragma once
#include "editor/settings/system_rule_types.h"

#include <cstdint>

// Tab 1 (dialog 248).
enum {
    IDC_SYS1_TITLE = 1317,          // "ゲームタイトル"
    IDC_SYS1_HIDE_PAUSED = 1318,
    IDC_SYS1_SYMBOL_TEXT = 1319,
    IDC_SYS1_FONT = 1454,           // "フォント"
    IDC_SYS1_FONT_SAMPLE = 1076,    // the font sample picture
    IDC_SYS1_EVEN_SPACING = 1349,
    IDC_SYS1_COMMAND_DEATH = 1360,
    IDC_SYS1_1UP_ON_CLEAR = 1357,   // "ステージクリア時に1UP処理をする"
    IDC_SYS1_1UP_SCORE = 1327,      // "スコア" ... "につき1UP"
    IDC_SYS1_1UP_SCORE_SPIN = 1328,
    IDC_SYS1_TEST_FLOW = 1344,
    IDC_SYS1_REPLAY_SAVE = 1356,
    IDC_SYS1_OLD_AUTOSCROLL = 1358,
    IDC_SYS1_OLD_GIANT_FLY = 1359,
    IDC_SYS1_INVINCIBLE_EFFECT = 1361,
    IDC_SYS1_INVINCIBLE_ANIM = 1362,
};
enum { SYS1_SAMPLE_WIDTH = 430, SYS1_SAMPLE_HEIGHT = 19 };
// The text of the font sample.
extern const char* const SYS1_SAMPLE_TEXT;

// Tab 2 (dialog 277).
enum {
    IDC_SYS2_SHARE_LIVES = 1320,    // "ストーリーモード全体で人数を共有"
    IDC_SYS2_DEATH_TO_MAP = 1356,
    IDC_SYS2_MAP_LIVES = 1358,
    IDC_SYS2_WORLDS = 1336,         // "ワールド数"
    IDC_SYS2_WORLDS_SPIN = 1343,
};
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
