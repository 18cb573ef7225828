// The front-end menus built from the system data: the width of a run of system texts and the
// number of ranking items a game mode shows.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

class cEdSystem;

// The system texts first .. first + count - 1 (the checked list access reports a bad index and
// uses text 0).
std::vector<const char*> SystemTexts(const cEdSystem& sys, int32_t nFirst, int32_t nCount);
// Left x of a menu of those texts centred on nCentreX (with the cursor column when bCursor).
int MenuLeft(const cEdSystem& sys, int nCentreX, int32_t nFirst, int32_t nCount, int bCursor);
// 0 when the game mode's ranking is off, else the number of its ranking items switched on.
int32_t CountEnabledEntries(const cEdSystem& sys, int32_t nGameMode);
