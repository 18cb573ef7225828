#include "tools/factory/factory_stage.h"

#include "model/palette/prj_option.h"
#include "model/stage/stage.h"
#include "tools/factory/factory_database.h"
#include "tools/factory/factory_media.h"
#include "tools/factory/factory_palette.h"

#include <cstring>

std::string FactoryStagePath()
{
    return std::string("default\\stg4\\Default.") + STAGE_EXT + "_" + std::to_string(DATA_VERSION_CURRENT);
}

namespace {

// The level, one character per cell, row 0 at the top:
//   '#' sand with its top, '=' sand, '[' and ']' the top's left and right ends, 'B' brick,
//   'S' stone, 'K' crate, '^' spikes, 'J' spring, '*' bush, 'f' flower (blocks);
//   'P' the player, 's' slime, 'w' walker (characters); 'c' coin, 'h' heart, 'G' goal (items).
const char* const kStage[] = {
    "                                                            ",
    "                                                            ",
    "                                                            ",
    "                                                            ",
    "                                                            ",
    "                                              ccc           ",
    "                                                            ",
    "          cccc                               BBBBB          ",
    "                    h                                       ",
    "          BBBB     KK                  S                    ",
    "                   KK                 SS                    ",
    "                  KKK                SSS                    ",
    "  P  *  f     s   KKK  *       f    SSSS   J  ^^^  w  *   G ",
    "#########################]   [##############################",
    "==========================   ===============================",
};

struct CELLDEF {
    char c;
    int nLayer;  // 0 block, 1 character, 2 item
    int32_t nEntry;
};
const CELLDEF kCells[] = {
    {'#', 0, FBLOCK_SAND_TOP},       {'=', 0, FBLOCK_SAND},     {'[', 0, FBLOCK_SAND_TOP_LEFT},
    {']', 0, FBLOCK_SAND_TOP_RIGHT}, {'B', 0, FBLOCK_BRICK},    {'S', 0, FBLOCK_STONE},
    {'K', 0, FBLOCK_CRATE},          {'^', 0, FBLOCK_SPIKES},   {'J', 0, FBLOCK_SPRING},
    {'*', 0, FBLOCK_BUSH},           {'f', 0, FBLOCK_FLOWER},   {'P', 1, FCHARA_PLAYER},
    {'s', 1, FCHARA_SLIME},          {'w', 1, FCHARA_WALKER},   {'c', 2, FITEM_COIN},
    {'h', 2, FITEM_HEART},           {'G', 2, FITEM_GOAL},
};

// A placed copy of a common palette entry that inherits from it as the project options say.
template <class T>
T PlacedEntry(const cVector<T>& list, int32_t nKind, int32_t nEntry)
{
    T entry = list[nEntry];
    SetInherit(entry, nKind, INHERIT_COMMON, nEntry, g_EdPrjOption.PresetFlags(PRESET_COMMON_PUT, nKind));
    return entry;
}

}  // namespace

void BuildFactoryStage(cEdStage& stage)
{
    stage.SetDefault();
    const int32_t nWidth = static_cast<int32_t>(std::strlen(kStage[0]));
    const int32_t nHeight = static_cast<int32_t>(sizeof(kStage) / sizeof(kStage[0]));
    stage.SetSize(nWidth, nHeight, 0, 0);
    stage.m_strName = "はじまりの砂浜";
    stage.m_nBgm = FACTORY_BGM_STAGE;
    stage.m_bBgmLoop = 1;
    stage.m_bShowStageNo = 1;

    cEdStageBack& back = stage.m_vBack[0];
    back.m_bFillColor = 0;
    back.m_strFileName = FACTORY_STAGE_BACK;

    const cEdPalette& common = g_EdCommonPalette;
    for (int32_t y = 0; y < nHeight; y++) {
        for (int32_t x = 0; x < nWidth; x++) {
            const int32_t nCell = stage.CellIndex(x, y);
            for (const CELLDEF& def : kCells) {
                if (def.c != kStage[y][x]) continue;
                if (def.nLayer == 0) stage.m_vBlock[nCell] = PlacedEntry(common.m_vBlock, PALETTE_BLOCK, def.nEntry);
                if (def.nLayer == 1) stage.PutChara(nCell, PlacedEntry(common.m_vChara, PALETTE_CHARA, def.nEntry));
                if (def.nLayer == 2) stage.m_vItem[nCell] = PlacedEntry(common.m_vItem, PALETTE_ITEM, def.nEntry);
            }
        }
    }
    stage.CheckData();
}

int SaveFactoryStage()
{
    cEdStage stage;
    BuildFactoryStage(stage);
    return stage.Save(FactoryStagePath().c_str());
}
