// The rankings: per stage key and game mode one file with five lists of 20 places, one list per
// ranking kind (world score, remaining time, clear time, remaining HP, remaining SP). The end of a
// play looks its results up in the lists, the registration enters the player's name where a result
// has a place and writes the file; the world map, the challenge list and the ranking display after
// a registration show one list. The Game holds one set (g_RankingSet): the rankings of the stage
// last loaded.
//
// File (little-endian): int32 data version; the set's record stream (int32 0, int32 0); uint32
// number of lists (5); per list its record stream (int32 1, int32 higher-is-better flag, int32 0),
// uint32 number of places, then per place its record stream (int32 2, int32 valid, int32 value,
// int32 1, the name as a record string).
//
// Damaged files. A load changes nothing unless the whole file was read: a file of a newer data
// version, a file written after version 180 without exactly five lists, or a list of more than 20
// places is refused as damaged data (counts are checked against the bytes left before anything is
// allocated). LoadRanking then leaves the set in the reset shape, writes one report-log line and
// shows nothing (the world map loads rankings at every step); the next SaveRanking to that path
// first moves the unreadable file aside ("path.damaged", ...), so that it is never silently
// replaced.
//
// The lists are drawn through a layout (RankingListLayout) that says where the box, the texts and
// the marker go; the stage runtime draws layouts (game/stage/end/text_panel.h).
#pragma once
#include "game/play/play_rules.h"
#include "model/record/record_list.h"

#include <string>
#include <vector>

enum {
    RANKING_PLACES = 20,          // places of a new list, and the most a file's list may hold
    RANKING_LISTS = RANKING_KINDS,
    RANKING_OLD_VERSION = 180,    // files of this version and older may hold other list counts
    RANKING_KIND_CLEAR_TIME = 2,  // the one kind where lower is better, drawn as a time
    RANKING_MODES = 4,            // registration modes of the options
};

// One place: taken or not, the name and the value.
class cRankingEntry : public cSaveRecord {
    SAVE_RECORD(cRankingEntry)
    cRankingEntry() { RegisterMembers(DATA_VERSION_CURRENT); }
    cRankingEntry(const std::string& name, int32_t nValue) : m_bValid(1), m_strName(name), m_nValue(nValue)
    {
        RegisterMembers(DATA_VERSION_CURRENT);
    }
    void RegisterMembers(int32_t nVersion) override;

    int32_t m_bValid = 0;
    std::string m_strName;
    int32_t m_nValue = 0;
};

// One list of places, best first.
class cRanking : public cSaveRecord {
    SAVE_RECORD(cRanking)
    // 20 empty places, higher is better.
    cRanking();
    void RegisterMembers(int32_t nVersion) override;
    // The record stream, the place count and the places (a count above RANKING_PLACES is damaged
    // data); loading resizes the places to the stored count.
    void Load(cByteSource& file) override;
    void Save(cByteSink& file) override;

    // Registers again, clears the flag and makes exactly 20 empty places.
    void InitEntries();
    // The place (0 .. places - 1) that the value would take, or -1: the first place not taken, or
    // the first taken place whose value it beats strictly (greater when higher is better, else
    // smaller). An equal value ranks after the stored one.
    int32_t FindRank(int32_t nValue) const;
    // Puts (name, value) at its place; the list keeps its length (a value that ranks nowhere, or a
    // list stored with no places, changes nothing).
    void Insert(const std::string& name, int32_t nValue);

    cVector<cRankingEntry> m_vEntry;
    int32_t m_bHigherBetter = 1;
};

// The five lists of one stage key and game mode.
class cRankingSet : public cSaveRecord {
    SAVE_RECORD(cRankingSet)
    // The reset shape.
    cRankingSet();
    void RegisterMembers(int32_t nVersion) override;
    // The set's stream, the list count and the lists; files of version 180 and older are brought
    // to five lists with lists 3 and 4 higher-is-better; newer files must hold exactly five.
    void Load(cByteSource& file) override;
    void Save(cByteSink& file) override;

    // Five lists of 20 empty places, flags 1, 1, 0, 1, 1.
    void Reset();

    cVector<cRanking> m_vList;
    // Not saved: the path of the last file that LoadRanking found unreadable ("" for none).
    std::string m_strUnreadablePath;
};

// The Game's set (game/shell/globals.cpp).
extern cRankingSet g_RankingSet;

// The registration modes' names, index = the options' ranking mode.
extern const char* const g_lpRankingModeNames[RANKING_MODES];

// The file of a game mode and stage key: "user_data\story\" (mode 0), "user_data\challenge\" (1) or
// "user_data\free\" (2), the key's text after its last '\', and "rkg" ("data\stg4\Stage1." gives
// "user_data\story\Stage1.rkg"). 1 when built; any other mode returns 0 and leaves out untouched.
int RankingPath(std::string& out, int32_t nMode, const char* lpKey);
// Reads the set from the file of the mode and key; 1 when read. Otherwise (no path, no file, an
// unreadable file) the set is reset and 0 returned; an unreadable file is reported in the report
// log and remembered for SaveRanking.
int LoadRanking(cRankingSet& set, int32_t nMode, const char* lpKey);
// Writes the set to the file of the mode and key (the user_data folder is created when missing;
// an unreadable file remembered by LoadRanking is moved aside first); 1 when written. out, when
// given, receives the path (for the caller's failure message).
int SaveRanking(cRankingSet& set, int32_t nMode, const char* lpKey, std::string* lpPath = nullptr);

// A time in 1/100 s as "mm:ss.hh", each part at least two digits (12345 gives "02:03.45", 600000
// "100:00.00"); a negative part gets a leading '-'.
std::string FormatTime(int32_t nHundredths);

// ---- layouts ----

// A text drawn with the Game's standard font at (x, y).
struct PANELTEXT {
    int32_t x;
    int32_t y;
    std::string text;
};

// What a panel draws: a window box (none when its width is 0), texts, and 16 x 16 markers (the
// cursor graphic of bmp\Accessory.bmp at (16, 48)) with their top-left corners.
struct TEXTPANEL {
    int32_t nBoxX = 0;
    int32_t nBoxY = 0;
    int32_t nBoxW = 0;
    int32_t nBoxH = 0;
    std::vector<PANELTEXT> texts;
    std::vector<std::pair<int32_t, int32_t>> markers;
};

// The layout of list nKind at (x, y): the box at (x + 1, y + 1) 270 x 350, the title "ランキング
// %s" with the kind's name, per taken place its number (x + 16), name (x + 64) and value (the
// clear time as FormatTime at x + 144, the others right-aligned on the last digit of place 0's
// value), the hint (lpHint, or none when null) under the places when the game mode shows more than
// one kind, and the marker at the highlighted place (none for -1).
void RankingListLayout(const cRanking& list, int32_t x, int32_t y, int32_t nKind, const char* lpKindName,
                       const char* lpHint, int32_t nHighlight, TEXTPANEL& out);
