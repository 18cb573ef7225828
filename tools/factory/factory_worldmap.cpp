#include "tools/factory/factory_worldmap.h"

#include "tools/factory/factory_media.h"
#include "tools/factory/factory_stage.h"

#include <cstring>

namespace {

// The ten chips of a new map: 0 to 4 impassable, 5 to 9 passable.
enum { CHIP_WATER = 0, CHIP_MOUNTAIN = 1, CHIP_FOREST = 2, CHIP_ROCK = 3, CHIP_GRASS = 5, CHIP_ROAD_H = 7 };
// Rows of the event sheet.
enum { EVENT_PICTURE_SPOT = 0, EVENT_PICTURE_CASTLE = 1 };

// The map, one character per cell: '~' water, '^' mountain, 'T' forest, 'o' rock, '.' grass,
// '=' road. The Game's map keeps the marker at visible cell (9, 7) of its 20 x 15 cells and
// scrolls the map under it, so the sea reaches far enough round the island that wherever the
// marker walks the screen shows the map and never what lies beyond its edge.
const char* const kMap[] = {
    "~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~",
    "~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~",
    "~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~",
    "~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~",
    "~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~",
    "~~~~~~~~~~~TT^^^^^TT~~~~~~~~~~~~~",
    "~~~~~~~~~TT^^^TT^^^^TT~~~~~~~~~~~",
    "~~~~~~~~T...TTTT^^TTT^T~~~~~~~~~~",
    "~~~~~~~~T...TT^^^TT^T..T~~~~~~~~~",
    "~~~~~~~~T..============T~~~~~~~~~",
    "~~~~~~~~T...TT^^oTT^T..T~~~~~~~~~",
    "~~~~~~~~T...ToTTTTTTTTT~~~~~~~~~~",
    "~~~~~~~~~TTTTT^^^TTT~~~~~~~~~~~~~",
    "~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~",
    "~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~",
    "~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~",
    "~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~",
    "~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~",
    "~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~",
};

int32_t ChipOf(char c)
{
    switch (c) {
    case '^': return CHIP_MOUNTAIN;
    case 'T': return CHIP_FOREST;
    case 'o': return CHIP_ROCK;
    case '.': return CHIP_GRASS;
    case '=': return CHIP_ROAD_H;
    default: return CHIP_WATER;
    }
}

cEdWorldEvent MakeWorld(const char* lpName, int32_t nPicture, int32_t nWorldNo, int32_t nGameClear, int32_t nStage)
{
    cEdWorldEvent event;
    event.m_strName = lpName;
    cEdWorldEventPage& page = event.m_PageList[0];
    page.m_nType = EVENT_WORLD;
    page.m_nGraphic = nPicture;
    page.m_nWorldNo = nWorldNo;
    page.m_bPlayCleared = 1;
    page.m_nGameClear = nGameClear;
    page.m_strWorldName = lpName;
    page.m_strStage = FactoryDataStagePath(nStage);
    return event;
}

}  // namespace

void BuildFactoryWorldMap(cEdWorldMap& map)
{
    map.SetDefault();
    const int32_t nWidth = static_cast<int32_t>(std::strlen(kMap[0]));
    const int32_t nHeight = static_cast<int32_t>(sizeof(kMap) / sizeof(kMap[0]));
    map.SetSize(nWidth, nHeight);
    int32_t* lpCells = map.GetCells();
    for (int32_t y = 0; y < nHeight; y++)
        for (int32_t x = 0; x < nWidth; x++) lpCells[x + (y << map.m_nPitchShift)] = ChipOf(kMap[y][x]);

    map.m_nStartX = 10;
    map.m_nStartY = 9;
    map.m_bBackPicture = 1;
    map.m_strBackPicture = FACTORY_WORLD_BACK;
    // The first world stands on the road: the marker cannot pass it before it is cleared.
    map.PutEvent(MakeWorld("はじまりの砂浜", EVENT_PICTURE_SPOT, 1, GAMECLEAR_NONE, FSTAGE_BEACH), 14, 9);
    map.PutEvent(MakeWorld("砂の城", EVENT_PICTURE_CASTLE, 2, GAMECLEAR_TITLE, FSTAGE_CASTLE), 21, 9);
    map.CheckData();
}
