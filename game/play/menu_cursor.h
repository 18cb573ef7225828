// The menu cursor of the front-end scenes: one stack of {column, row, x, y} entries shared by all
// menus (a sub-menu pushes an entry and pops it when it closes), its grid and list movement, and
// the width arithmetic of the menus built from system texts.
#pragma once
#include "base/history.h"

#include <string>
#include <vector>

// Fields of a cursor entry.
enum { CURSOR_COLUMN = 0, CURSOR_ROW = 1, CURSOR_X = 2, CURSOR_Y = 3 };

// Bits of the frame's one-shot button word that the menus read: button n is bit n - 1.
enum { MENU_BUTTON_1 = 1, MENU_BUTTON_2 = 2, MENU_BUTTON_3 = 4, MENU_BUTTON_4 = 8 };

extern cHistory g_MenuCursor;

// Exactly one entry, all zero, with none below it.
void ResetMenuCursor(cHistory& cursor);

// Left and right step the column, up and down the row (left beats right, up beats down); both
// wrap; then x and y follow from the origin and the steps. Negative columns or rows change
// nothing.
void MoveGridCursor(cHistory& cursor, uint32_t nDir, int nOriginX, int nOriginY, int nStepX, int nStepY, int nColumns,
                    int nRows);

// A scrolling list without wrap: up and down move one row and scroll at the window's edges; with
// bPage left and right move a page. The index is the row of a vertical list, else the column.
void MoveListCursor(cHistory& cursor, uint32_t nDir, int bVertical, int& nTop, int nOrigin, int nStep, int nFixed,
                    int nVisible, int nTotal, int bPage);

// Characters of the widest text (a double-byte character counts one, a line break none), plus
// one for the cursor column.
int MenuWidthChars(const std::vector<const char*>& texts, int bCursor);
// Left x of a menu of those texts centred on nCentreX (16 dots per character).
int MenuLeftOf(int nCentreX, const std::vector<const char*>& texts, int bCursor);
// The text that DrawMenuTexts draws: one line per text, " %s\n" with the cursor column.
std::string MenuTextBlock(const std::vector<const char*>& texts, int bCursor);
