// Fuzz target over the database list loaders: the input is read as a list file of each of the
// ten database lists and of the variable names. A load either succeeds, and then the list
// re-saves and reloads to the same bytes, or fails and leaves the list exactly as it was. The
// loaded lists then go through the container's checks (padding, first effects, sword times).
// ASan and UBSan watch every read.
#include "model/database/database.h"
#include "model/database/gval_info.h"
#include "tests/support/fuzz_support.h"

namespace {

template <class T>
std::string Bytes(cVector<T>& list)
{
    cMemorySink sink;
    Check(SaveListTo(list, sink) == 1);
    return sink.Bytes();
}

template <class T>
void FuzzList(cVector<T>& list, const uint8_t* lpData, size_t nSize)
{
    const std::string before = Bytes(list);
    cMemorySource source(lpData, nSize);
    if (!LoadListFrom(list, source)) {
        Check(Bytes(list) == before);
        return;
    }
    const std::string saved = Bytes(list);
    cVector<T> again;
    cMemorySource reread(saved);
    Check(LoadListFrom(again, reread) == 1);
    Check(Bytes(again) == saved);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* lpData, size_t nSize)
{
    g_Platform.pfnMessageBox = SilentBox;
    SetDataVersion(DATA_VERSION_CURRENT, static_cast<int32_t>(nSize & 1));

    cEdDatabase db;
    FuzzList(db.m_vAnimeSet, lpData, nSize);
    FuzzList(db.m_vAnime, lpData, nSize);
    FuzzList(db.m_vBmp_CharaExc, lpData, nSize);
    FuzzList(db.m_vSwordType, lpData, nSize);
    FuzzList(db.m_vEffect, lpData, nSize);
    FuzzList(db.m_vCharaEffect, lpData, nSize);
    FuzzList(db.m_vScrEffect, lpData, nSize);
    FuzzList(db.m_vPicture, lpData, nSize);
    FuzzList(db.m_vSound, lpData, nSize);
    FuzzList(db.m_vBgm, lpData, nSize);
    cVector<cEdGValInfo> names(3);
    FuzzList(names, lpData, nSize);

    db.PadLists();
    db.FixFirstEffects();
    const int32_t anCount[DB_LIST_COUNT] = {
        db.m_vAnimeSet.Count(), db.m_vAnime.Count(),      db.m_vBmp_CharaExc.Count(), db.m_vSwordType.Count(),
        db.m_vEffect.Count(),   db.m_vCharaEffect.Count(), db.m_vScrEffect.Count(),   db.m_vPicture.Count(),
        db.m_vSound.Count(),    db.m_vBgm.Count()};
    for (int i = 0; i < DB_LIST_COUNT; i++) Check(anCount[i] >= cEdDatabase::BuiltInCount(i));
    Check(db.m_vCharaEffect[0].m_nKind == 0 && db.m_vScrEffect[0].m_nKind == 0);
    for (int32_t i = -1; i <= db.m_vSwordType.Count(); i++) Check(db.GetSwordTypeTime(i) <= 9999);
    return 0;
}
