// The project's database: the ten lists that flows refer to by number, each kept in a list file
// of its own under data\database\, and two working lists of the Game.
#pragma once
#include "model/database/anime.h"
#include "model/database/chara_bitmap.h"
#include "model/database/effect.h"
#include "model/database/list_fallback.h"
#include "model/database/media.h"
#include "model/database/sword.h"
#include "model/record/record_list.h"

// The ten database lists, in file order.
enum {
    DB_ANIME_SET = 0,
    DB_ANIME,
    DB_BMP_CHARA_EXC,
    DB_SWORD_TYPE,
    DB_EFFECT,
    DB_CHARA_EFFECT,
    DB_SCR_EFFECT,
    DB_PICTURE,
    DB_SOUND,
    DB_BGM,
    DB_LIST_COUNT
};

// The file of each list under data\ (the factory copy has the same path under default\).
extern const char* const g_lpDatabasePath[DB_LIST_COUNT];

class cEdDatabase : public cSaveRecord {
    SAVE_RECORD(cEdDatabase)
    // The sum of a sword type's display times never goes beyond this.
    enum { SWORD_TIME_MAX = 9999 };
    cEdDatabase();
    // Every list of the ten holds its built-in records (the working lists are not touched).
    void SetDefault();
    // Registers nothing: the lists live in list files of their own.
    void RegisterMembers(int32_t nVersion) override { ClearMemberList(); }

    // Loads the ten lists: each from data\, else from its factory copy under default\, else the
    // built-in records, writing what did not come from data\ back there. A list that holds fewer
    // records than its built-in ones is padded with them (and written back). Then
    // FixFirstEffects. A file that could not be used adds its note to *lpNotes (when given; see
    // list_fallback.h: a damaged file is moved aside, a newer one left as it is). Always 1.
    int LoadAll(DATAFILENOTES* lpNotes = nullptr);
    // FixFirstEffects, then writes the ten lists to data\, each through SaveProjectList (over a
    // file of a newer data version only when the author says so; one kept is no failure). Before
    // any is written, every file is checked (CanReplaceDataFile): when one cannot be replaced, none
    // is written, and 0 comes after a report-log line and one error box naming each such file. 1
    // when no file failed; otherwise 0 after a report-log line and one error box naming the files
    // not written (each of those keeps its previous content).
    int SaveAll();
    // Entry 0 of the character-effect and the screen-effect list means no effect (kind 0).
    void FixFirstEffects();
    // Pads each of the ten lists that holds fewer records than its built-in ones with the
    // built-in records of the missing positions; the bit (1 << DB_...) of every padded list.
    uint32_t PadLists();
    // The total display time of sword type n (1/10 s): the positions' times summed in 16-bit
    // arithmetic, 9999 whenever the sum reaches it. 0 for a sword type that does not exist.
    int16_t GetSwordTypeTime(int32_t nType) const;

    // The number of built-in records of a list (DB_...).
    static int32_t BuiltInCount(int nList);

    cVector<cEdAnimeSet> m_vAnimeSet;
    cVector<cEdAnime> m_vAnime;
    cVector<cEdBmp_CharaExc> m_vBmp_CharaExc;
    cVector<cEdSwordType> m_vSwordType;
    cVector<cEdEffect> m_vEffect;
    cVector<cEdCharaEffect> m_vCharaEffect;
    cVector<cEdScrEffect> m_vScrEffect;
    cVector<cEdPicture> m_vPicture;
    cVector<cEdSound> m_vSound;
    cVector<cEdBgm> m_vBgm;
    // The Game's run-time copies of the character and screen effects (the Editor leaves them
    // empty); neither loaded, saved nor defaulted here.
    cVector<cEdCharaEffect> m_vCharaEffectWork;
    cVector<cEdScrEffect> m_vScrEffectWork;
};

// The database of the program.
extern cEdDatabase g_EdDatabase;
