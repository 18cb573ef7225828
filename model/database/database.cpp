/*
 * Holds the program's database and moves its ten lists between memory and their files. ForEachList
 * hands out each list with its built-in records and its number, and defaulting, padding, loading
 * and saving all run through it. The path table, the count table and the DB_ numbers must
 * therefore stay in the same order. Loading and saving both force entry 0 of the two effect-kind
 * lists to mean no effect.
 */
#include "model/database/database.h"

#include "base/log/log.h"
#include "base/log/msgbox.h"
#include "model/database/list_fallback.h"
#include "model/record/data_file.h"

#include <string>

// The constructor fills the lists and reads s_anBuiltInCount, which is defined further down. This
// works because that table has constant initializers and is ready before any constructor runs.
cEdDatabase g_EdDatabase;

const char* const g_lpDatabasePath[DB_LIST_COUNT] = {
    "data\\database\\AnimeSet.dat",    "data\\database\\Anime.dat",       "data\\database\\Bmp_CharaExc.dat",
    "data\\database\\SwordType.dat",   "data\\database\\Effect.dat",      "data\\database\\CharaEffect.dat",
    "data\\database\\ScrEffect.dat",   "data\\database\\Picture.dat",     "data\\database\\Sound.dat",
    "data\\database\\Bgm.dat",
};

namespace {

// Indexed by the DB_ numbers. A count of 2 means that a reference to entry 1 finds a record even
// in a default list.
const int32_t s_anBuiltInCount[DB_LIST_COUNT] = {1, 2, 2, 1, 2, 2, 2, 2, 2, 2};

// The built-in records of a list: default records; the two animations carry names.
template <class T>
cVector<T> BuiltInList(int nList)
{
    return cVector<T>(static_cast<size_t>(s_anBuiltInCount[nList]));
}

cVector<cEdAnime> BuiltInAnime()
{
    // The two names below need the count of DB_ANIME to be at least 2.
    cVector<cEdAnime> list = BuiltInList<cEdAnime>(DB_ANIME);
    list[0].m_strName = "なし";
    list[1].m_strName = "アクションA";
    return list;
}

// Calls f(list, built-in records, list number) for each of the ten lists in file order.
template <class F>
void ForEachList(cEdDatabase& db, F f)
{
    // The built-in records are temporaries that live only until f returns, so f must copy what it
    // wants to keep. They are built on each pass, even when f ignores them.
    f(db.m_vAnimeSet, BuiltInList<cEdAnimeSet>(DB_ANIME_SET), DB_ANIME_SET);
    f(db.m_vAnime, BuiltInAnime(), DB_ANIME);
    f(db.m_vBmp_CharaExc, BuiltInList<cEdBmp_CharaExc>(DB_BMP_CHARA_EXC), DB_BMP_CHARA_EXC);
    f(db.m_vSwordType, BuiltInList<cEdSwordType>(DB_SWORD_TYPE), DB_SWORD_TYPE);
    f(db.m_vEffect, BuiltInList<cEdEffect>(DB_EFFECT), DB_EFFECT);
    f(db.m_vCharaEffect, BuiltInList<cEdCharaEffect>(DB_CHARA_EFFECT), DB_CHARA_EFFECT);
    f(db.m_vScrEffect, BuiltInList<cEdScrEffect>(DB_SCR_EFFECT), DB_SCR_EFFECT);
    f(db.m_vPicture, BuiltInList<cEdPicture>(DB_PICTURE), DB_PICTURE);
    f(db.m_vSound, BuiltInList<cEdSound>(DB_SOUND), DB_SOUND);
    f(db.m_vBgm, BuiltInList<cEdBgm>(DB_BGM), DB_BGM);
}

// Adds only the positions that are missing and leaves the existing records as they are. A list of
// one record with two built-in ones gets built-in record 1, not record 0. The result is true only
// when something was added.
template <class T>
bool PadWithBuiltIn(cVector<T>& list, const cVector<T>& builtIn)
{
    if (list.Count() >= builtIn.Count()) return false;
    for (int32_t i = list.Count(); i < builtIn.Count(); i++) list.push_back(builtIn[i]);
    return true;
}

}  // namespace

cEdDatabase::cEdDatabase()
{
    RegisterMembers(DATA_VERSION_CURRENT);
    SetDefault();
}

int32_t cEdDatabase::BuiltInCount(int nList)
{
    // A number outside the ten lists gives 0 instead of reading past the table.
    return nList >= 0 && nList < DB_LIST_COUNT ? s_anBuiltInCount[nList] : 0;
}

void cEdDatabase::SetDefault()
{
    ClearData();
    ForEachList(*this, [](auto& list, const auto& builtIn, int) { list = builtIn; });
}

uint32_t cEdDatabase::PadLists()
{
    uint32_t nPadded = 0;
    ForEachList(*this, [&nPadded](auto& list, const auto& builtIn, int nList) {
        // If only the effect list (number 4) is padded, the result is 1 << 4 = 16. A result of 0
        // means that every list was long enough.
        if (PadWithBuiltIn(list, builtIn)) nPadded |= 1u << nList;
    });
    return nPadded;
}

int cEdDatabase::LoadAll(DATAFILENOTES* lpNotes)
{
    ForEachList(*this, [lpNotes](auto& list, const auto& builtIn, int nList) {
        const char* lpPath = g_lpDatabasePath[nList];
        int bWritten = 0;
        const int nFrom = LoadListWithFallback(list, lpPath, builtIn, &bWritten, lpNotes);
        // A list shorter than its built-in records would let the programs' default references
        // (entry 1) reach past its end.
        if (PadWithBuiltIn(list, builtIn)) {
            ReportLog("%s : %d 件に満たないため、既定のデータで補いました", lpPath, builtIn.Count());
            // The short file is overwritten here only when it was itself the source of the list.
            if (nFrom == LIST_FROM_DATA) list_fallback_detail::WriteBack(list, lpPath);
        }
    });
    // Runs after all lists are loaded and padded, because a file may hold an entry 0 of another
    // kind.
    FixFirstEffects();
    return 1;
}

int cEdDatabase::SaveAll()
{
    FixFirstEffects();
    // All ten files are in the same folder, so the first path is enough.
    CreateParentFolders(g_lpDatabasePath[0]);
    // All or nothing: a file that cannot be replaced stops the save before any file is written,
    // so that the files never hold part of the old database and part of the new.
    std::string blocked;
    // The loop goes on after a blocked file so that the message can name all of them. Each name
    // begins with a line break and so stands on a line of its own.
    for (const char* lpPath : g_lpDatabasePath)
        if (!CanReplaceDataFile(lpPath)) blocked += std::string("\n") + lpPath;
    if (!blocked.empty()) {
        ReportLog("データベースの保存に失敗しました（書き換えられないファイル） :%s", blocked.c_str());
        ErrorBoxF("データベースの保存に失敗しました！\n次のファイルを書き換えられないため、どのファイルも保存していません。%s",
                  blocked.c_str());
        return 0;
    }
    std::string failed;
    ForEachList(*this, [&failed](auto& list, const auto&, int nList) {
        // The return leaves only the function for this one list. The remaining lists are still
        // written after a failure, and the failed names are gathered for one message.
        if (SaveProjectList(list, g_lpDatabasePath[nList]) != PROJECT_SAVE_FAILED) return;
        failed += "\n";
        failed += g_lpDatabasePath[nList];
    });
    if (failed.empty()) return 1;
    ReportLog("データベースの保存に失敗しました :%s", failed.c_str());
    ErrorBoxF("データベースの保存に失敗しました！%s", failed.c_str());
    return 0;
}

void cEdDatabase::FixFirstEffects()
{
    // The lists can be empty, so entry 0 is touched only when it exists.
    if (m_vCharaEffect.Count() > 0) m_vCharaEffect[0].m_nKind = EFFECT_KIND_NONE;
    if (m_vScrEffect.Count() > 0) m_vScrEffect[0].m_nKind = EFFECT_KIND_NONE;
}

int16_t cEdDatabase::GetSwordTypeTime(int32_t nType) const
{
    if (nType < 0 || nType >= m_vSwordType.Count()) return 0;
    const cVector<cEdSwordPos>& positions = m_vSwordType[nType].m_vPos;
    int16_t nSum = 0;
    for (int32_t i = 0; i < positions.Count(); i++) {
        // 16-bit arithmetic: the sum wraps as a 16-bit number would.
        nSum = static_cast<int16_t>(static_cast<uint16_t>(nSum) + static_cast<uint16_t>(positions[i].m_nTime));
        // The limit is applied after each position, not once at the end. Times of 9000, 2000 and 5
        // give running sums of 9000, 9999 (from 11000) and again 9999 (from 10004).
        if (nSum >= SWORD_TIME_MAX) nSum = SWORD_TIME_MAX;
    }
    return nSum;
}
