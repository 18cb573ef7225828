// The player's own settings (user_data\Option.dat): palette variant, music on or off, sound volume,
// how results enter the ranking and the name used for it. Record stream: 4 int32 members and the
// name.
#pragma once
#include "model/record/record.h"

#include <string>

enum {
    OPTION_PALETTE_VARIANTS = 24,  // 0 .. 23
    OPTION_VOLUME_STEPS = 11,      // 0 .. 10
    OPTION_RANKING_MODES = 4,      // 0 .. 3
};

class cOptionData : public cSaveRecord {
    SAVE_RECORD(cOptionData)
    cOptionData();
    void RegisterMembers(int32_t nVersion) override;
    // The record stream; then every value that the Game uses as a position in a table is held to
    // that table (a file may hold any number).
    void Load(cByteSource& file) override;
    void ClampValues();
    // Writes user_data\Option.dat; a failure is reported to the player ("%s のセーブに失敗！",
    // as for the save slots). 1 when saved.
    int SaveOptionFile();

    int32_t m_nPaletteVariant = 0;  // 0 .. 23
    int32_t m_bBgm = 1;             // 0 .. 1
    int32_t m_nVolume = 7;          // 0 .. 10, a row of the sound volume table
    int32_t m_nRankingMode = 0;     // 0 .. 3
    std::string m_strName = "aaa";
};

extern cOptionData g_OptionData;
extern const char* const g_lpOptionPath;  // "user_data\Option.dat"

// The DirectSound volume (hundredths of a decibel) of a volume step; a step outside the table is
// held to it.
int32_t SoundVolume(int32_t nStep);
