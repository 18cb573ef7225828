/*
 * Loads the ten database lists and turns the animation, effect, character-effect and screen-effect
 * records into run-time tables. Entry i of a table belongs to record i of its list, so a record
 * number also serves as the table index. LoadDatabase has to come first and CopyEffectLists after
 * it, because the second table of each effect kind is prepared from the working copies and not
 * from the loaded lists.
 */
#include "game/stage/start/start_tables.h"

#include "base/log/msgbox.h"

#include <climits>


namespace {

// Tenths of a second become frames at 60 frames a second, so 5 tenths give 30 frames.
int32_t FramesOf(int32_t nTenths)
{
    // The product is formed in 64 bits because a signed 32-bit overflow would be undefined. For
    // example, 400000000 tenths give 2400000000, which is then held to 2147483647.
    const int64_t n = static_cast<int64_t>(nTenths) * 6;
    return n > INT32_MAX ? INT32_MAX : n < INT32_MIN ? INT32_MIN : static_cast<int32_t>(n);
}

// Reads one list file over the list; the box names the file when it cannot be read.
template <class T>
bool LoadOne(cVector<T>& list, int nList)
{
    if (LoadListFile(list, g_lpDatabasePath[nList])) return true;
    ErrorBoxF("%s のロードに失敗！", g_lpDatabasePath[nList]);
    return false;
}

// The frames of one record: (cell, time) with the flag from flagOf(frame index, running state).
template <class FRAMES, class FLAG>
void BuildEntry(cVector<RUNFRAME>& entry, const FRAMES& frames, bool bFirstRecord, FLAG flagOf)
{
    entry.clear();
    entry.reserve(frames.size() + 1);
    for (int32_t j = 0; j < frames.Count(); j++) {
        RUNFRAME f;
        f.nValue = frames[j].m_nFrame;
        f.nDuration = bFirstRecord ? 0 : FramesOf(frames[j].m_nTime);
        // flagOf is called once per frame in frame order, which the running state of the
        // animations depends on. It is not called for the first record.
        f.nFlag = bFirstRecord ? 1 : flagOf(frames[j]);
        entry.push_back(f);
    }
    // The end entry is added even when the record has no frames, so no entry of the table is
    // empty.
    entry.push_back(bFirstRecord ? RUNFRAME{RUNFRAME_RESTART, 0, 1} : RUNFRAME{RUNFRAME_END, 0, 0});
}

}  // namespace

int LoadDatabase(cEdDatabase& db)
{
    // The || chain stops at the first list that fails, so at most one error box appears and the
    // later files are not read.
    if (!LoadOne(db.m_vAnimeSet, DB_ANIME_SET) || !LoadOne(db.m_vAnime, DB_ANIME) ||
        !LoadOne(db.m_vBmp_CharaExc, DB_BMP_CHARA_EXC) || !LoadOne(db.m_vSwordType, DB_SWORD_TYPE) ||
        !LoadOne(db.m_vEffect, DB_EFFECT) || !LoadOne(db.m_vCharaEffect, DB_CHARA_EFFECT) ||
        !LoadOne(db.m_vScrEffect, DB_SCR_EFFECT) || !LoadOne(db.m_vPicture, DB_PICTURE) ||
        !LoadOne(db.m_vSound, DB_SOUND) || !LoadOne(db.m_vBgm, DB_BGM))
        return 0;
    db.FixFirstEffects();
    return 1;
}

void CopyEffectLists(cEdDatabase& db)
{
    db.m_vCharaEffectWork = db.m_vCharaEffect;
    db.m_vScrEffectWork = db.m_vScrEffect;
}

void BuildAnimeTables(const cEdDatabase& db, FRAMETABLE& table)
{
    table.clear();
    table.resize(db.m_vAnime.size());
    for (int32_t i = 0; i < db.m_vAnime.Count(); i++) {
        // The flag turns on at the first frame with the run-command mark and stays on.
        int32_t nState = 0;
        // The state is declared inside the record loop, so a mark never carries over to the next
        // animation. Marks of 0, 1, 0 give the flags 0, 1, 1.
        BuildEntry(table[i], db.m_vAnime[i].m_vFrame, i == 0, [&nState](const cEdAnimeFrame& frame) {
            if (frame.m_bCommand) nState = 1;
            return nState;
        });
    }
}

void BuildEffectTables(const cEdDatabase& db, FRAMETABLE& table)
{
    table.clear();
    table.resize(db.m_vEffect.size());
    for (int32_t i = 0; i < db.m_vEffect.Count(); i++)
        BuildEntry(table[i], db.m_vEffect[i].m_vFrame, i == 0, [](const cEdEffectFrame&) { return 0; });
}

namespace {

// The loop counts the records of normal but also indexes reversed, so both lists must have the
// same length. CopyEffectLists ensures this as long as neither list changes size afterwards.
template <class LIST, class SETUP>
void BuildKindTables(LIST& normal, LIST& reversed, EFFECTTABLE& tableA, EFFECTTABLE& tableB, SETUP setup)
{
    tableA.clear();
    tableB.clear();
    tableA.resize(normal.size());
    tableB.resize(normal.size());
    for (int32_t i = 0; i < normal.Count(); i++) {
        setup(tableA[i], normal, i, 0);
        setup(tableB[i], reversed, i, 1);
    }
}

}  // namespace

void BuildCharaEffectTables(cEdDatabase& db, EFFECTTABLE& tableA, EFFECTTABLE& tableB)
{
    BuildKindTables(db.m_vCharaEffect, db.m_vCharaEffectWork, tableA, tableB, SetupCharaEffect);
}

void BuildScrEffectTables(cEdDatabase& db, EFFECTTABLE& tableA, EFFECTTABLE& tableB)
{
    BuildKindTables(db.m_vScrEffect, db.m_vScrEffectWork, tableA, tableB, SetupScrEffect);
}
