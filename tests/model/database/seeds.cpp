/*
 * Builds the seed files in memory by running default and hand-filled lists through the list writer
 * at a chosen data version. The version is a shared setting, so the helper puts it back to the
 * current one after each list, and the order of the seeds does not affect their bytes. Each seed
 * is a file name, its bytes and a flag, which is true for the files of version 420 and false for
 * the older ones.
 */
#include "tests/model/database/seeds.h"

#include "model/database/database.h"
#include "model/database/gval_info.h"

namespace {

// Saves the list as a file of version nVersion. Members that this version does not know are left
// out, as the writer follows the version set here.
template <class T>
std::string SeedListFileAt(cVector<T>& list, int32_t nVersion)
{
    SetDataVersion(nVersion, 0);
    cMemorySink sink;
    SaveListTo(list, sink);
    SetDataVersion(DATA_VERSION_CURRENT, 0);
    return sink.Bytes();
}

}  // namespace

std::vector<SEEDFILE> DatabaseSeedFiles()
{
    std::vector<SEEDFILE> seeds;
    cEdDatabase db;
    db.FixFirstEffects();
    const char* names[DB_LIST_COUNT] = {"animeset", "anime",  "bmp_charaexc", "swordtype", "effect",
                                        "charaeffect", "screffect", "picture", "sound", "bgm"};
    // The order must match names above, because the loop pairs the two arrays by index.
    const std::string files[DB_LIST_COUNT] = {
        SeedListFileAt(db.m_vAnimeSet, 420), SeedListFileAt(db.m_vAnime, 420),
        SeedListFileAt(db.m_vBmp_CharaExc, 420), SeedListFileAt(db.m_vSwordType, 420),
        SeedListFileAt(db.m_vEffect, 420), SeedListFileAt(db.m_vCharaEffect, 420),
        SeedListFileAt(db.m_vScrEffect, 420), SeedListFileAt(db.m_vPicture, 420),
        SeedListFileAt(db.m_vSound, 420), SeedListFileAt(db.m_vBgm, 420)};
    for (int i = 0; i < DB_LIST_COUNT; i++) seeds.push_back({std::string(names[i]) + "_builtin.dat", files[i], true});

    // Fuller lists: an animation set of version 118 with two animations of several frames, sword
    // positions of version 137 and of today, an effect with frames, a giant special bitmap.
    cVector<cEdAnimeSet> sets(2);
    sets[1].m_vAnime.resize(2);
    sets[1].m_vAnime[0].m_vFrame.resize(3);
    sets[1].m_vAnime[1].m_strName = "fly";
    seeds.push_back({"animeset_v118.dat", SeedListFileAt(sets, 118), false});

    cVector<cEdSwordType> swords(2);
    swords[1].m_vPos.resize(4);
    swords[1].m_vPos[2].m_nTime = 9000;
    swords[1].m_vPos[3].m_nTime = 900;
    swords[1].m_strPathL = "bmp\\sword\\l.bmp";
    seeds.push_back({"swordtype_v137.dat", SeedListFileAt(swords, 137), false});
    seeds.push_back({"swordtype_full.dat", SeedListFileAt(swords, 420), true});

    cVector<cEdEffect> effects(1);
    effects[0].m_vFrame.resize(5);
    effects[0].m_vFrame[4].m_nFrame = 12;
    effects[0].m_strPath = "bmp\\effect\\e.bmp";
    seeds.push_back({"effect_frames.dat", SeedListFileAt(effects, 420), true});

    cVector<cEdBmp_CharaExc> bitmaps(1);
    bitmaps[0].m_bGiant = 1;
    bitmaps[0].m_nGiantSize = 4;
    seeds.push_back({"bmp_charaexc_giant.dat", SeedListFileAt(bitmaps, 420), true});
    // The same list at version 151, which writes no members for this record, so the giant values
    // are not in the file.
    seeds.push_back({"bmp_charaexc_v151.dat", SeedListFileAt(bitmaps, 151), false});

    cVector<cEdGValInfo> names3(3);
    names3[1].m_strName = "score";
    seeds.push_back({"gvalinfo_three.dat", SeedListFileAt(names3, 420), true});
    return seeds;
}
