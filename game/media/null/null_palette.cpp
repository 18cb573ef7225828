// The program palette of the null screen: the fades of the scenes step it as on a real screen.
#include "game/media/palette.h"

DDPALENTRY g_Palette[DDPAL_COUNT] = {};
DDPALENTRY g_PaletteWork[DDPAL_COUNT] = {};
uint32_t g_dwTransColor = 0;
