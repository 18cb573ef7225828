// The world map of the story mode (data\WorldMap.dat): a grid of map chips, the events placed on
// its cells, the event templates, the start of the map cursor and the background.
// One global record per program, g_EdWorldMap.
#pragma once
#include "model/worldmap/worldmap_event.h"

#include <string>

// The largest map the Editor makes ("横幅" 20 to 200, "縦幅" 15 to 150). A file with a size
// outside 1 to these is damaged and is brought inside when it is read.
enum { WORLDMAP_MAX_WIDTH = 200, WORLDMAP_MAX_HEIGHT = 150 };
// World numbers run from 1 to this; 0 is no number.
enum { WORLD_NUMBER_MAX = 999 };

class cEdWorldMap : public cSaveRecord {
    SAVE_RECORD(cEdWorldMap)
    cEdWorldMap();
    void RegisterMembers(int32_t nVersion) override;
    // The record stream, the chips, the cells, the events and the event palette, then CheckData.
    // A grid that disagrees with its size, or a negative start or event position, is mended and
    // the author told once (an error box and a report-log line).
    void Load(cByteSource& file) override;
    // CheckData, then what Load reads.
    void Save(cByteSink& file) override;

    // The map of a new project: 20 x 15 cells of chip 0, ten chips, the template "デフォルト".
    void SetDefault();
    // Start and events kept inside the map, the grid made to agree with the width and height.
    // 1 when it mended a fault that only a damaged file has (a grid that disagrees with its size,
    // a size outside the Editor's range, a negative start or event position), else 0.
    int CheckData();

    // Resizes the grid: the cells at the same column and row inside both sizes stay, the rest
    // are 0. 0 (nothing changed) for a size below 1 or beyond WORLDMAP_MAX_*, else 1.
    int SetSize(int32_t nWidth, int32_t nHeight);
    // The cell at column x, row y is GetCells()[x + (y << m_nPitchShift)]; null without cells.
    int32_t* GetCells() { return m_CellList.empty() ? nullptr : m_CellList.data(); }

    // Placed events on a cell.
    int IsEventAt(int32_t x, int32_t y) const;
    // The first placed event on the cell, or null.
    cEdWorldEvent* GetEventAt(int32_t x, int32_t y);
    // Removes every placed event on the cell, then appends a copy of the event placed there.
    void PutEvent(const cEdWorldEvent& event, int32_t x, int32_t y);
    // Removes every placed event on the cell; 1 when one was removed.
    int DeleteEventAt(int32_t x, int32_t y);
    // Removes that very placed event (an element of m_EventList); 1 when found.
    int DeleteEvent(const cEdWorldEvent* lpEvent);

    // The smallest world number from 1 to 999 that no world page of a placed event other than
    // lpEvent uses; 0 when all are taken.
    int32_t GetFreeWorldNumber(const cEdWorldEvent* lpEvent) const;
    // Every world page of the event gets GetFreeWorldNumber(lpEvent).
    void AssignWorldNumbers(cEdWorldEvent* lpEvent);

    int32_t m_nWidth = 0;
    int32_t m_nHeight = 0;
    int32_t m_nPitch = 0;       // the smallest power of two not below the width
    int32_t m_nPitchShift = 0;  // log2 of the pitch
    cVector<cEdWorldChip> m_ChipList;
    cVector<int32_t> m_CellList;  // pitch x height chip numbers
    cVector<cEdWorldEvent> m_EventList;
    cVector<cEdWorldEvent> m_EventPalette;  // "イベント一覧(テンプレート)"
    int32_t m_nStartX = 0;
    int32_t m_nStartY = 0;
    int32_t m_nBackColor = 0;    // 16 to 207
    int32_t m_bBackPicture = 0;  // draw the background picture over the colour
    std::string m_strTitle;
    std::string m_strBackPicture;
};

extern cEdWorldMap g_EdWorldMap;

// The shift of the row pitch for a width: the number of bits of width - 1 (0 for a width of 1).
int32_t WorldPitchShift(int32_t nWidth);
