// The game's system settings (data\System.dat): switches, the rules of the game modes, the stock,
// the status window, menu texts, terms, system sounds and music, the bitmap colour format and the
// keys of System.ini. One global record per program, g_EdSystem.
#pragma once
#include "model/system/system_items.h"

#include <string>

// The lengths of the lists of the system settings. The programs index them by these rows.
enum {
    SYSTEM_STOCK_COUNT = 25,       // stock flags (StockNames)
    SYSTEM_STATUS_COUNT = 5,       // world score, score, HP, SP, remaining lives
    SYSTEM_MODE_COUNT = 4,         // story, challenge, free and a fourth entry
    SYSTEM_TERM_COUNT = 28,        // terms shown by the Game
    SYSTEM_SOUND_LIST_COUNT = 17,  // system sound effects (SystemSoundNames)
    SYSTEM_BGM_COUNT = 4,          // title, story, challenge, option
    SYSTEM_TITLE_MENU_COUNT = 7,   // new story, continue, challenge, free, replay, option, quit
    SYSTEM_MAP_MENU_COUNT = 4,     // save, auto save, back, to the title
    SYSTEM_OPTION_MENU_COUNT = 6,  // colour, music, sound effects, ranking, name, back
    SYSTEM_INI_KEY_COUNT = 6,      // Direct3D, WindowMode, Bpp, VSync, ShowFps, FreeStage
};

// Rows of the System.ini key list.
enum { INI_DIRECT3D = 0, INI_WINDOWMODE, INI_BPP, INI_VSYNC, INI_SHOWFPS, INI_FREESTAGE };

class cEdSystem : public cSaveRecord {
    SAVE_RECORD(cEdSystem)
    cEdSystem();
    void RegisterMembers(int32_t nVersion) override;
    // The record stream, the thirteen lists, the upgrade of older files, the repair of the fixed
    // lists and rows, then CheckData.
    void Load(cByteSource& file) override;
    // CheckData, then the record stream and the thirteen lists.
    void Save(cByteSink& file) override;

    // The built-in settings of a new project.
    void SetDefaultSystem();
    // A system music entry that is not a row of the music database (g_EdDatabase) becomes 0.
    void CheckData();
    // The same against a music list of nMusicCount rows.
    void CheckData(int32_t nMusicCount);

    // ---- members, in file order ----
    int32_t m_b1UpOnClear = 0;            // 1UP when a stage is cleared
    int32_t m_n1UpScore = 0;              // score per 1UP
    int32_t m_bHideObjectsPaused = 0;     // the placed objects are not drawn while paused
    int32_t m_bSymbolText = 0;            // a to z in texts show parts of bmp\Symbol.bmp
    int32_t m_nFont = 0;                  // row of FontFaceNames
    int32_t m_bEvenSpacing = 0;           // uniform character spacing in texts
    int32_t m_bTestFlowAlways = 0;        // test-play-only flows run outside test play too
    int32_t m_bReplaySave = 0;            // replays may be saved with F1 and F2
    int32_t m_bTitlePicture = 0;          // the title shows bmp\GameMode.bmp
    int32_t m_bStoryShareLives = 0;       // story: the lives are shared by the whole story
    int32_t m_bStoryDeathToMap = 0;       // story: back to the world map after a death
    int32_t m_bStoryMapLives = 0;         // story: the world map shows the lives
    int32_t m_nChallengeWorlds = 0;       // challenge: number of worlds (1 to 99)
    int32_t m_bChallengeAllWorlds = 0;    // challenge: every world selectable from the start
    int32_t m_bStoryHighScore = 0;        // story: show the high score
    int32_t m_bStoryTotalScore = 0;       // story: show the total score
    int32_t m_bStoryRestoreVars = 0;      // story: common variables restored on death
    int32_t m_bStoryPauseRetry = 0;       // story: retry in the pause menu of cleared worlds
    int32_t m_bChallengeHighScore = 0;    // challenge: show the high score
    int32_t m_bChallengeTotalScore = 0;   // challenge: show the total score
    int32_t m_bChallengeRestoreVars = 0;  // challenge: common variables restored on death
    int32_t m_bChallengePauseRetry = 0;   // challenge: retry in the pause menu of cleared worlds
    int32_t m_bFreeRestoreVars = 0;       // free: common variables restored on death
    int32_t m_bTestRestoreVars = 0;       // test play of one stage: common variables restored
    int32_t m_nColorFormat = 0;           // row of ColorFormatNames
    uint8_t m_nTransRed = 0;              // transparent colour of 24-bit bitmaps
    uint8_t m_nTransGreen = 0;
    uint8_t m_nTransBlue = 0;
    int32_t m_bOldAutoScroll = 0;         // charge, homing and aimed shots lose the auto-scroll speed
    int32_t m_bOldGiantFlyStart = 0;      // enlarged flying characters start lower as they grow
    int32_t m_bCommandDeathEffect = 0;    // deaths by status or code commands run the death effect
    int32_t m_bInvincibleEffect = 0;      // run the invincibility effect
    int32_t m_bInvincibleColorAnim = 0;   // colour animation of invincibility on 256-colour screens
    std::string m_strTitle;               // the game title

    // ---- lists, in file order ----
    cVector<uint8_t> m_StockList;              // L1  which statuses the stock carries
    cVector<cEdStatusItem> m_StatusList;       // L2  the status window
    cVector<int32_t> m_LivesList;              // L3  initial lives per mode
    cVector<int32_t> m_InfiniteLivesList;      // L4  unlimited lives per mode (191)
    cVector<cEdSystemFlags> m_RankingList;     // L5  ranking setting per mode (186)
    cVector<std::string> m_TermList;           // L6  terms
    cVector<std::string> m_SoundList;          // L7  system sound effects (files under wave\)
    cVector<int32_t> m_BgmList;                // L8  rows of the music database
    cVector<uint8_t> m_BgmLoopList;            // L9  loop the system music (202)
    cVector<cEdSystemText> m_TitleMenu;        // L10 title menu
    cVector<cEdSystemText> m_MapMenu;          // L11 world map menu
    cVector<cEdSystemText> m_OptionMenu;       // L12 option menu
    cVector<cEdSystemText2> m_IniKeyList;      // L13 keys of System.ini

private:
    // Conversions of files older than the current version, in the order of their versions.
    void Upgrade(int32_t nVersion);
    // Gives every fixed list its length and puts rows of fixed tables back inside them; 1 when
    // something was repaired.
    int RepairFixed();

    // Files of versions 221 to 259 carry a value between the auto-scroll and giant-flyer
    // switches that is read and dropped.
    int32_t m_nObsolete = 0;
};

extern cEdSystem g_EdSystem;
