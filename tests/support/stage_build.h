// Small stages built in tests and timing programs: the placed layers emptied, a row of blocks
// across the stage, a solid block or a computer character at a cell, the player character at a
// cell.
#pragma once
#include "model/stage/stage.h"

#include <cstdint>

// Every placed block, character and item taken off the stage.
inline void ClearPlaced(cEdStage& stage)
{
    ClearEntries(stage.m_vBlock);
    ClearEntries(stage.m_vChara);
    ClearEntries(stage.m_vItem);
}

// A block in every column of the row; fnGraphic(column) gives each block's graphic.
template <class FN>
void AddBlockRow(cEdStage& stage, int16_t nRow, FN fnGraphic)
{
    for (int16_t x = 0; x < stage.m_nWidth; x++) {
        cEdBlock block;
        block.m_nGraphic = static_cast<int16_t>(fnGraphic(x));
        block.m_nX = x;
        block.m_nY = nRow;
        stage.m_vBlock.push_back(block);
    }
}

// A row of blocks of graphic 1.
inline void AddBlockRow(cEdStage& stage, int16_t nRow)
{
    AddBlockRow(stage, nRow, [](int16_t) { return 1; });
}

// The player character (graphic 1, controlled by player 1) placed at the cell; the caller may
// change the placed copy further.
inline cEdChara& AddPlayer(cEdStage& stage, int16_t nColumn, int16_t nRow)
{
    cEdChara player;
    player.m_nGraphic = 1;
    player.m_nControl = 0;
    player.m_nX = nColumn;
    player.m_nY = nRow;
    stage.m_vChara.push_back(player);
    return stage.m_vChara.back();
}

// A solid block of graphic 1 at the cell.
inline cEdBlock SolidBlock(int16_t x, int16_t y)
{
    cEdBlock b;
    b.m_nGraphic = 1;
    b.m_nBlockType = 1;
    b.m_nX = x;
    b.m_nY = y;
    return b;
}

// A computer character "enemy" (graphic 2, carrying nothing) at the cell; the caller sets the rest.
inline cEdChara ComputerChara(int16_t x, int16_t y)
{
    cEdChara c;
    c.m_strName = "enemy";
    c.m_nGraphic = 2;
    c.m_nControl = 1;
    c.m_nHeldItem = -1;
    c.m_nX = x;
    c.m_nY = y;
    return c;
}
