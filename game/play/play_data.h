// The record of the game in progress: the player's place on the world map, cleared stages, lives,
// the scores and result values of the stage being played, the common variables, the best scores
// of stages and challenge worlds, the music playing and the player's slot and ranking choices.
// The same record is a story save slot, user_data\challenge\Challenge.dat and the play state of a
// replay. The status stock that travels with it is added by cPlayDataOf (carry_over.h), which
// knows the palette entry the stock holds.
//
// File: data version; the record stream (28 int32 members at version 420, strings stage key and
// last ranking name); the save time (8 x u16); the stock list; the stage scores; the challenge
// world records; the story clear flags (int list); the common variables (int list).
#pragma once
#include "game/play/play_rules.h"
#include "model/record/record_list.h"

#include <string>

enum {
    STORY_SLOTS = 99,
    STORY_CLEAR_FLAGS = 1000,
    COMMON_VARIABLES = 256,
    UNLIMITED_VALUE = 999999,
};

// A local time as the platform's SYSTEMTIME.
struct SAVETIME {
    uint16_t wYear, wMonth, wDayOfWeek, wDay, wHour, wMinute, wSecond, wMilliseconds;
};
bool operator==(const SAVETIME& a, const SAVETIME& b);
// The local time now.
SAVETIME GetLocalSaveTime();

// One entry of the story slot list: whether the slot file exists and when it was saved.
struct STORYSLOT {
    int32_t bUsed;
    SAVETIME Time;
};

// The best world score of one stage.
class cStageScore : public cSaveRecord {
    SAVE_RECORD(cStageScore)
    cStageScore() { RegisterMembers(DATA_VERSION_CURRENT); }
    cStageScore(const std::string& key, int32_t nBest) : m_nBest(nBest), m_strKey(key) { RegisterMembers(DATA_VERSION_CURRENT); }
    void RegisterMembers(int32_t nVersion) override;

    int32_t m_nBest = 0;
    std::string m_strKey;
};

// One challenge world: cleared and its best score.
class cChallengeWorld : public cSaveRecord {
    SAVE_RECORD(cChallengeWorld)
    cChallengeWorld() { RegisterMembers(DATA_VERSION_CURRENT); }
    void RegisterMembers(int32_t nVersion) override;

    int32_t m_bCleared = 0;
    int32_t m_nBest = 0;
};

class cPlayDataBase : public cSaveRecord {
public:
    using cSaveRecord::Load;
    using cSaveRecord::Save;
    cPlayDataBase() { RegisterMembers(DATA_VERSION_CURRENT); }

    void RegisterMembers(int32_t nVersion) override;
    // The record stream, the save time, the lists, the conversions of older versions, Normalize.
    void Load(cByteSource& file) override;
    // Normalize, then the same parts.
    void Save(cByteSink& file) override;

    // Puts the values that the programs use as positions and counts back inside what they
    // address: the map cursor on the map, the challenge records to the challenge world count,
    // the current slot and the ranking kind to their ranges, the variables and clear flags to at
    // least their tables, at least one stock.
    void Normalize();
    // The resets that a new story game and a game from a stage file share: every member cleared,
    // one default stock, 1000 story clear flags with the first set, 256 common variables at 0, no
    // stage scores or challenge records, one challenge world open, no slot, ranking name "aaa".
    void ResetPlayData();
    // The start state of a new story game.
    void NewStoryGame();
    // Lives after a load in game mode nMode: unlimited, or the mode's initial lives instead of an
    // unlimited value.
    void ApplyLivesRule(int32_t nMode);

    // ---- save files ----
    // Stamps the save time, saves to the slot file and marks the slot used in the list. A save
    // that fails is reported to the player ("%s のセーブに失敗！"), the list and the previous file
    // stay as they were, and the result is 0.
    int SaveStorySlot(int32_t nSlot, cVector<STORYSLOT>& slots);
    // Loads the slot file (a file that cannot be read leaves the record as it was) and applies the
    // story lives rule; always 1.
    int LoadStorySlot(int32_t nSlot);
    // 0 when Challenge.dat cannot be read (the record unchanged); else the challenge lives rule, 1.
    int LoadChallenge();
    // Saves Challenge.dat; a failure is reported to the player and gives 0.
    int SaveChallenge();

    // ---- stage values ----
    void SetStageFile(const char* lpName);
    void AddStageScore(const std::string& key, int32_t nValue);
    int32_t GetStageScore(const std::string& key) const;
    void ResetStageStart();
    void ClearRankingValues();
    // nGameMode and bTestPlay decide, with always 0, whether the variables are restored.
    int32_t RestoreStageStart(int32_t bAlways, int32_t nGameMode, int32_t bTestPlay);
    void NextLap();
    void StepSelection(int32_t nMode, int32_t nCount);

    // ---- saved members, in registration order ----
    int32_t m_bStockPresent = 0;
    int32_t m_nMapX = 0;
    int32_t m_nMapY = 0;
    int32_t m_nEventSlot = 0;    // the file's slot of the current world event (always written 0)
    int32_t m_nLap = 0;
    int32_t m_nStage = 0;
    int32_t m_nPart = 0;
    int32_t m_nEntryLives = 0;
    int32_t m_nLives = 0;
    int32_t m_nPartScore = 0;
    int32_t m_nWorldScore = 0;
    int32_t m_nTotalScore = 0;
    int32_t m_nRestTime = 0;
    int32_t m_nClearTime = 0;
    int32_t m_nRestHP = 0;       // 182
    int32_t m_nRestSP = 0;       // 182
    int32_t m_bMultiPart = 0;
    int32_t m_nBgm = 0;
    int32_t m_bBgmLoop = 1;      // 166
    int32_t m_nMapView = 0;      // 194
    int32_t m_bGaveUp = 0;       // 190
    int32_t m_nSavedMapX = 0;    // 191
    int32_t m_nSavedMapY = 0;    // 191
    int32_t m_nChallengeOpen = 1;
    int32_t m_nSlot = -1;
    int32_t m_bAutoSave = 0;     // 169
    int32_t m_bRankingView = 0;
    int32_t m_nRankingKind = 0;
    std::string m_strStageKey;
    std::string m_strRankingName = "aaa";

    // ---- parts after the stream ----
    SAVETIME m_SaveTime = {};
    cVector<cStageScore> m_vStageScore;
    cVector<cChallengeWorld> m_vChallenge;
    cVector<int32_t> m_vClear;
    cVector<int32_t> m_vVar;

    // ---- not saved ----
    int32_t m_nCurEvent = -1;  // the world-map event being played (set when a stage is entered)
    cVector<int32_t> m_vStartVar;
    int32_t m_nStartLives = 0;
    int32_t m_nStartWorldScore = 0;

protected:
    // The stock list: read, written, and set to one default stock (cPlayDataOf).
    virtual void LoadStock(cByteSource& file) = 0;
    virtual void SaveStock(cByteSink& file) = 0;
    virtual void ResetStock(int32_t nCount) = 0;
    virtual int32_t StockCount() const = 0;

private:
    void FixOlderVersion(int32_t nVersion);
};

// The story slot list of the title's continue menu and the map menu's save menu.
extern cVector<STORYSLOT> g_vStorySlot;
extern const char* const g_lpStorySlotBase;  // "user_data\story\Story"
extern const char* const g_lpChallengePath;  // "user_data\challenge\Challenge.dat"

// "user_data\story\Story01.dat" for slot 0 .. "Story99.dat" for slot 98.
void StorySlotPath(std::string& path, int32_t nSlot);
// Marks each slot whose file opens used with its save time, the others unused. lpReader is a
// play data record of the program's class; it is copied for every file.
void BuildSlotList(cVector<STORYSLOT>& slots, const cPlayDataBase& reader);
// The save time of a used slot as the slot list shows it ("%04d/%02d/%02d %02d:%02d\n"), "" for
// an unused one.
std::string FormatSlotLabel(const STORYSLOT& slot);
