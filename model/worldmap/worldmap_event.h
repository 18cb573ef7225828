// The parts of the world map: map chips, events placed on cells and the pages of an event.
#pragma once
#include "model/record/record_list.h"

#include <string>

// Event types (cEdWorldEventPage::m_nType) and the game-clear choices (m_nGameClear).
enum { EVENT_WORLD = 0, EVENT_ROAD = 1, EVENT_WALL = 2 };
enum { GAMECLEAR_NONE = 0, GAMECLEAR_SECOND_ROUND = 1, GAMECLEAR_TITLE = 2 };
// "ワールド", "道", "壁" and "しない", "2周目へ突入", "タイトルへ戻る", each ended by an empty text.
extern const char* const EventTypeNames[4];
extern const char* const GameClearNames[4];

// One map chip: passable or impassable ground with its picture.
class cEdWorldChip : public cSaveRecord {
    SAVE_RECORD(cEdWorldChip)
    cEdWorldChip() { RegisterMembers(DATA_VERSION_CURRENT); }
    void RegisterMembers(int32_t nVersion) override;

    int32_t m_nNo = 0;
    int32_t m_bBlocked = 0;  // 1 "通行不可", 0 "通行可"
    int32_t m_nGraphic = 0;
    std::string m_strText;
    std::string m_strName;
};

// One page of an event: the Game uses the first page whose appearance conditions hold.
class cEdWorldEventPage : public cSaveRecord {
    SAVE_RECORD(cEdWorldEventPage)
    cEdWorldEventPage() { RegisterMembers(DATA_VERSION_CURRENT); }
    void RegisterMembers(int32_t nVersion) override;
    // Pages of files up to version 208 have no total-score condition.
    void Load(cByteSource& file) override;

    int32_t m_nType = 0;           // EVENT_...
    int32_t m_nGraphic = 0;
    int32_t m_nWorldNo = 0;        // 0 to 999; 0 = no number, cleared from the start
    int32_t m_bPassUncleared = 0;  // passable without clearing it
    int32_t m_bPlayCleared = 0;    // playable again after clearing
    int32_t m_nGameClear = 0;      // GAMECLEAR_...
    int32_t m_nNeedWorld = 0;      // shown when this world is cleared; 0 = always
    int32_t m_nVar = 0;            // shown when this common variable (0 = none) ...
    int32_t m_nVarValue = 0;       // ... compared with this value ...
    int32_t m_nVarCompare = 0;     // ... by this comparison holds
    int32_t m_nNeedScore = 0;      // shown when the total score is at least this (209)
    std::string m_strWorldName;
    std::string m_strStage;        // the stage file the event starts
};

// An event placed on the map (or a template of the event palette).
class cEdWorldEvent : public cSaveRecord {
    SAVE_RECORD(cEdWorldEvent)
    // One default page.
    cEdWorldEvent() : m_PageList(1) { RegisterMembers(DATA_VERSION_CURRENT); }
    void RegisterMembers(int32_t nVersion) override;
    // The base stream, then the page list (emptied, then read).
    void Load(cByteSource& file) override;
    void Save(cByteSink& file) override;

    int32_t m_nX = 0;
    int32_t m_nY = 0;
    std::string m_strName;
    cVector<cEdWorldEventPage> m_PageList;
};
