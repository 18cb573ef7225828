/*
 * Turns text drawings of three levels into stage objects and writes them as stage files. The stage
 * number indexes a table that supplies the file stem, title, drawing, background and time limit,
 * so the path functions and the builder work from one row. Building starts from the stage
 * defaults, takes the size from the drawing, then looks up each character and places an inheriting
 * copy of the matching common palette entry. The common palette and the project options must
 * therefore be filled before a build. Saving builds each stage afresh and carries on after a
 * failed write.
 */
#include "tools/factory/factory_stage.h"

#include "model/palette/prj_option.h"
#include "model/stage/stage.h"
#include "tools/factory/factory_database.h"
#include "tools/factory/factory_media.h"
#include "tools/factory/factory_palette.h"

#include <cstring>

namespace {

// A level, one character per cell, row 0 at the top:
//   '#' sand with its top, '=' sand, '[' and ']' the top's left and right ends, 'B' brick,
//   'S' stone, 'E' earth, 'K' crate, '^' spikes, 'J' spring, '*' bush, 'f' flower (blocks);
//   'P' the player, 's' slime, 'w' walker, 'j' jumper, 'r' robot (characters);
//   'c' coin, 'h' heart, 'G' goal (items).
enum { STAGE_ROWS = 15 };
using LEVEL = const char* const[STAGE_ROWS];

// The width comes from row 0 alone, so every row must be as long as it; here that is 60 cells. The
// pit is the three-cell gap at columns 26 to 28 in both ground rows. The crates rise two cells at
// a time, to row 11 at column 18 and row 9 at columns 19 and 20, which stays within the player's
// highest jump of 5 half blocks.
LEVEL kBeach = {
    "                                                            ",
    "                                                            ",
    "                                                            ",
    "                                                            ",
    "                                                            ",
    "                                                            ",
    "                                                            ",
    "          cccc                                ccc           ",
    "                    h                        BBBBB          ",
    "          BBBB     KK                  S                    ",
    "                   KK                 SS                    ",
    "                  KKK                SSS                    ",
    "  P  *  f     s   KKK  *       f j   SSSS  J  ^^^  w  *   G ",
    "#########################]   [##############################",
    "==========================   ===============================",
};

// The earth runs unbroken under all 70 columns, so there is no pit here. 'P' stays at column 2,
// row 12 as in the other levels, because FACTORY_PLAYER_X and FACTORY_PLAYER_Y state one cell for
// all of them.
LEVEL kCastle = {
    "                                                                      ",
    "                                                                      ",
    "                                                                      ",
    "                                                                      ",
    "                                                                      ",
    "                                  ccc                                 ",
    "                                                                      ",
    "            ccc                 BBBBBBB                  c c c        ",
    "                                                                      ",
    "           BBBBB        h                                             ",
    "                       BBB               r       BB                   ",
    "                                        BBB     BBBB                  ",
    "  P     w       ^          j   K       BBBBB  J BBBBBB   j   r     G  ",
    "EEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEE",
    "EEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEE",
};

LEVEL kChallenge = {
    "                                        ",
    "                                        ",
    "                                        ",
    "                                        ",
    "                                        ",
    "                                        ",
    "                                        ",
    "                   ccc                  ",
    "                                        ",
    "                  BBBBB                 ",
    "                                        ",
    "           c                            ",
    "  P       KKK     w      ^^   r      G  ",
    "#######################################]",
    "========================================",
};

// lpFile is joined with the extension and data version by FactoryStageFile, so it must hold
// neither folder nor extension.
struct STAGEDEF {
    const char* lpFile;  // the file name's stem
    const char* lpName;
    const LEVEL* lpLevel;
    const char* lpBack;
    int32_t nTimeLimit;  // seconds; 0 none
    int32_t bStatusWindow;
};
// Rows must stay in the order of the FSTAGE_ values, which index this table directly. The world
// map gets its stage paths from the same stems, so renaming one changes the saved file and the
// map's reference together.
const STAGEDEF kStages[FSTAGE_COUNT] = {
    {"Default", "はじまりの砂浜", &kBeach, FACTORY_STAGE_BACK, 0, 1},
    {"Castle", "砂の城", &kCastle, FACTORY_CASTLE_BACK, 150, 1},
    {"c01-1", "チャレンジ1", &kChallenge, FACTORY_STAGE_BACK, 60, 1},
};

// nEntry is a row of the palette list that nLayer selects, so equal numbers can mean different
// things: 's' and 'h' both carry 2, the slime among the characters and the heart among the items.
struct CELLDEF {
    char c;
    int nLayer;  // 0 block, 1 character, 2 item
    int32_t nEntry;
};
// Each character may appear only once, since the search in BuildFactoryStage does not stop at a
// match. A character without a row, such as the space, places nothing.
const CELLDEF kCells[] = {
    {'#', 0, FBLOCK_SAND_TOP},       {'=', 0, FBLOCK_SAND},     {'[', 0, FBLOCK_SAND_TOP_LEFT},
    {']', 0, FBLOCK_SAND_TOP_RIGHT}, {'B', 0, FBLOCK_BRICK},    {'S', 0, FBLOCK_STONE},
    {'E', 0, FBLOCK_EARTH},          {'K', 0, FBLOCK_CRATE},    {'^', 0, FBLOCK_SPIKES},
    {'J', 0, FBLOCK_SPRING},         {'*', 0, FBLOCK_BUSH},     {'f', 0, FBLOCK_FLOWER},
    {'P', 1, FCHARA_PLAYER},         {'s', 1, FCHARA_SLIME},    {'w', 1, FCHARA_WALKER},
    {'j', 1, FCHARA_JUMPER},         {'r', 1, FCHARA_SHOOTER},  {'c', 2, FITEM_COIN},
    {'h', 2, FITEM_HEART},           {'G', 2, FITEM_GOAL},
};

// A placed copy of a common palette entry that inherits from it as the project options say.
template <class T>
T PlacedEntry(const cVector<T>& list, int32_t nKind, int32_t nEntry)
{
    // The entry is copied, so marking it as inheriting leaves the common palette untouched. nKind
    // must name the list that was passed in, as it selects both the inheritance kind and the
    // preset flags.
    T entry = list[nEntry];
    SetInherit(entry, nKind, INHERIT_COMMON, nEntry, g_EdPrjOption.PresetFlags(PRESET_COMMON_PUT, nKind));
    return entry;
}

}  // namespace

std::string FactoryStageFile(int32_t nStage)
{
    // The leading std::string makes each + join strings. Stage 0 gives "Default.stg4_420" when the
    // data version is 420.
    return std::string(kStages[nStage].lpFile) + "." + STAGE_EXT + "_" + std::to_string(DATA_VERSION_CURRENT);
}

std::string FactoryStagePath(int32_t nStage) { return "default\\stg4\\" + FactoryStageFile(nStage); }

std::string FactoryDataStagePath(int32_t nStage) { return "data\\stg4\\" + FactoryStageFile(nStage); }

void BuildFactoryStage(cEdStage& stage, int32_t nStage)
{
    // nStage must lie from 0 to FSTAGE_COUNT - 1, as it is used as an index without a check.
    const STAGEDEF& def = kStages[nStage];
    const LEVEL& level = *def.lpLevel;
    // The defaults come first, because setting them later would overwrite the values below.
    stage.SetDefault();
    const int32_t nWidth = static_cast<int32_t>(std::strlen(level[0]));
    stage.SetSize(nWidth, STAGE_ROWS, 0, 0);
    stage.m_strName = def.lpName;
    stage.m_nBgm = FACTORY_BGM_STAGE;
    stage.m_bBgmLoop = 1;
    stage.m_bShowStageNo = 1;
    stage.m_bTimeLimit = def.nTimeLimit > 0;
    // With a limit of 0 the flag is off and the default number of seconds stays; the castle sets
    // the flag and 150.
    if (def.nTimeLimit > 0) stage.m_nTimeLimit = def.nTimeLimit;
    stage.m_bStatusWindow = def.bStatusWindow;
    // After the last life the player sees the game over and the key that goes on (the word
    // sheet's picture).
    stage.m_bShowGameOver = 1;
    // The Editor's undo count for these small stages: the most it offers.
    stage.m_nUndoCount = 9;

    cEdStageBack& back = stage.m_vBack[0];
    back.m_bFillColor = 0;
    back.m_strFileName = def.lpBack;

    const cEdPalette& common = g_EdCommonPalette;
    for (int32_t y = 0; y < STAGE_ROWS; y++) {
        for (int32_t x = 0; x < nWidth; x++) {
            const int32_t nCell = stage.CellIndex(x, y);
            for (const CELLDEF& cell : kCells) {
                // At most one row of kCells matches, so a cell receives a block, a character or an
                // item, but not two of them.
                if (cell.c != level[y][x]) continue;
                if (cell.nLayer == 0) stage.m_vBlock[nCell] = PlacedEntry(common.m_vBlock, PALETTE_BLOCK, cell.nEntry);
                if (cell.nLayer == 1) stage.PutChara(nCell, PlacedEntry(common.m_vChara, PALETTE_CHARA, cell.nEntry));
                if (cell.nLayer == 2) stage.m_vItem[nCell] = PlacedEntry(common.m_vItem, PALETTE_ITEM, cell.nEntry);
            }
        }
    }
    stage.CheckData();
}

int SaveFactoryStages(std::string* lpFailed)
{
    // One failed write clears the result for good, yet the remaining stages are still tried. The
    // paths are relative, so the current folder must be the one that holds default\.
    int bAll = 1;
    for (int32_t i = 0; i < FSTAGE_COUNT; i++) {
        cEdStage stage;
        BuildFactoryStage(stage, i);
        const std::string path = FactoryStagePath(i);
        if (stage.Save(path.c_str())) continue;
        bAll = 0;
        // Paths are appended, so text already in the caller's string is kept.
        if (lpFailed) *lpFailed += path + "\n";
    }
    return bAll;
}
