#include "tools/factory/factory_database.h"

#include "model/database/list_fallback.h"
#include "tools/factory/factory_media.h"

namespace {

struct FRAMEDEF {
    int32_t nFrame;
    int32_t nTime;  // 1/10 s
};

// bCommand: the first frame runs the command (an animation of a flow's command shows while the
// command runs, with no lead-in before it).
template <size_t N>
cEdAnime MakeAnime(const char* lpName, const FRAMEDEF (&frames)[N], int8_t bCommand = 0)
{
    cEdAnime anime;
    anime.m_strName = lpName;
    anime.m_nSampleKind = ANIME_SAMPLE_CHARA;
    anime.m_nSampleNo = 1;
    anime.m_vFrame.clear();
    for (const FRAMEDEF& def : frames) {
        cEdAnimeFrame frame;
        frame.m_nFrame = def.nFrame;
        frame.m_nTime = def.nTime;
        frame.m_bCommand = anime.m_vFrame.empty() ? bCommand : 0;
        anime.m_vFrame.push_back(frame);
    }
    return anime;
}

// A set of the default sheets: standing on cell 0, walking through cells 0 to 3 (each nStep
// tenths of a second); flying looks the same.
cEdAnimeSet MakeAnimeSet(const char* lpName, int32_t nStep)
{
    cEdAnimeSet set;  // four animations, the offsets of the sheets' invincible and block columns
    set.m_strName = lpName;
    const FRAMEDEF stand[] = {{CHARA_CELL_STAND, 1}};
    const FRAMEDEF walk[] = {{1, nStep}, {2, nStep}, {3, nStep}, {0, nStep}};
    set.m_vAnime[ANIMESET_STAND] = MakeAnime(set.m_vAnime[ANIMESET_STAND].m_strName.c_str(), stand);
    set.m_vAnime[ANIMESET_WALK] = MakeAnime(set.m_vAnime[ANIMESET_WALK].m_strName.c_str(), walk);
    set.m_vAnime[ANIMESET_FLY] = MakeAnime(set.m_vAnime[ANIMESET_FLY].m_strName.c_str(), stand);
    set.m_vAnime[ANIMESET_FLY_MOVE] = MakeAnime(set.m_vAnime[ANIMESET_FLY_MOVE].m_strName.c_str(), walk);
    return set;
}

template <class T>
T MakeMedia(const char* lpName, const char* lpPath)
{
    T record;
    record.m_strName = lpName;
    record.m_strPath = lpPath;
    return record;
}

}  // namespace

void BuildFactoryDatabase(cEdDatabase& db)
{
    db.SetDefault();

    db.m_vAnimeSet.clear();
    db.m_vAnimeSet.push_back(MakeAnimeSet("主人公", 1));
    db.m_vAnimeSet.push_back(MakeAnimeSet("敵", 2));

    // After the built-in "なし" and "アクションA".
    const FRAMEDEF jump[] = {{CHARA_CELL_JUMP, 3}, {CHARA_CELL_FALL, 5}};
    const FRAMEDEF hurt[] = {{CHARA_CELL_HURT, 5}};
    const FRAMEDEF shoot[] = {{CHARA_CELL_SHOOT, 2}};
    db.m_vAnime.resize(FACTORY_ANIME_JUMP);
    db.m_vAnime.push_back(MakeAnime("ジャンプ", jump, 1));
    db.m_vAnime.push_back(MakeAnime("ダメージ", hurt, 1));
    db.m_vAnime.push_back(MakeAnime("ショット", shoot, 1));

    // Row 0 of the sound and music lists is "none"; the system sounds come from System.dat.
    db.m_vSound.resize(1);
    db.m_vSound.push_back(MakeMedia<cEdSound>("ジャンプ", FACTORY_JUMP_SOUND));
    db.m_vSound.push_back(MakeMedia<cEdSound>("コイン", FACTORY_COIN_SOUND));
    db.m_vSound.push_back(MakeMedia<cEdSound>("ダメージ", FactorySystemSounds[SE_ROW_DAMAGE]));
    db.m_vSound.push_back(MakeMedia<cEdSound>("敵の死亡", FactorySystemSounds[SE_ROW_ENEMY_DEATH]));
    db.m_vSound.push_back(MakeMedia<cEdSound>("ゴール", FactorySystemSounds[SE_ROW_STAGE_CLEAR]));
    db.m_vSound.push_back(MakeMedia<cEdSound>("ショット", FACTORY_SHOT_SOUND));

    db.m_vBgm.resize(1);
    for (const FACTORYMUSIC& music : FactoryMusic) db.m_vBgm.push_back(MakeMedia<cEdBgm>(music.lpName, music.lpPath));

    db.FixFirstEffects();
}

int SaveFactoryDatabase(cEdDatabase& db)
{
    db.FixFirstEffects();
    int bAll = 1;
    auto save = [&bAll](auto& list, int nList) {
        if (!SaveListFile(list, FactoryPath(g_lpDatabasePath[nList]).c_str())) bAll = 0;
    };
    save(db.m_vAnimeSet, DB_ANIME_SET);
    save(db.m_vAnime, DB_ANIME);
    save(db.m_vBmp_CharaExc, DB_BMP_CHARA_EXC);
    save(db.m_vSwordType, DB_SWORD_TYPE);
    save(db.m_vEffect, DB_EFFECT);
    save(db.m_vCharaEffect, DB_CHARA_EFFECT);
    save(db.m_vScrEffect, DB_SCR_EFFECT);
    save(db.m_vPicture, DB_PICTURE);
    save(db.m_vSound, DB_SOUND);
    save(db.m_vBgm, DB_BGM);
    return bAll;
}
