// The result panel of a finished stage: one line per ranking kind shown (its name and value) in a
// window box, with a marker beside every line whose value reached a place in its ranking.
#pragma once
#include "game/play/ranking.h"

#include <cstdint>

// What the panel shows: the value of each kind (world score, remaining time, clear time in
// 1/100 s, remaining HP, remaining SP), whether the kind's line is shown, and the kinds' names.
struct RESULTLINES {
    int32_t anValue[RANKING_KINDS];
    int32_t abShown[RANKING_KINDS];
    const char* alpName[RANKING_KINDS];
};

// The panel with its top-left corner at (x, y): label width L = the longest shown name in
// characters, value width V = the widest shown value in digits (8 for the clear time), the box
// (V + L + 3) x 16 wide and 16 per line high, per line the name at x + 16 and the value at
// x + 32 + 16 L, a marker at the line's left edge where ranks holds a place (not -1; a missing
// rank is none). No line shown: an empty panel.
void ResultPanelLayout(int32_t x, int32_t y, const RESULTLINES& lines, const cVector<int32_t>& ranks, TEXTPANEL& out);

// Draws the panel of the play data's results at (x, y): the kinds that the stage ranks and, outside
// a test play, the current game mode enables, named by the system data.
void DrawResult(int32_t x, int32_t y, const cVector<int32_t>& ranks);
