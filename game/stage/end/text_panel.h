// Drawing a panel layout (game/play/ranking.h: box, texts, markers) into the back buffer with
// the Game's standard font, and the ranking list of one kind drawn through its layout.
#pragma once
#include "game/play/ranking.h"

#include <cstdint>

// The system texts of the ranking kinds' names: 5 .. 9.
enum { TEXT_RANKING_KIND_NAMES = 5 };

// Draws the box (none when its width is 0), the texts and the markers (the cursor graphic of
// bmp\Accessory.bmp). Returns the result of the last marker's blit, -1 when there is none.
int32_t DrawTextPanel(const TEXTPANEL& panel);

// Draws list nKind of the set at (x, y) (a kind outside the set draws list 0) with the kind's name
// from the system data and, when the game mode shows more than one kind, the hint of switching
// kinds. Returns -1 without a highlight (-1), else the result of the marker's blit.
int32_t DrawRanking(const cRankingSet& set, int32_t x, int32_t y, int32_t nKind, int32_t nHighlight);
