// Animation records: free-standing animations (data\database\Anime.dat) and the basic animation
// sets of characters (data\database\AnimeSet.dat).
#pragma once
#include "model/record/record_list.h"

#include <string>

// One frame of an animation: the cell shown, its time on screen and the run-command mark.
class cEdAnimeFrame : public cSaveRecord {
    SAVE_RECORD(cEdAnimeFrame)
    cEdAnimeFrame();
    void SetDefault();
    void RegisterMembers(int32_t nVersion) override;
    bool operator==(const cEdAnimeFrame& other) const { return IsEqual(*this, other) != 0; }
    bool operator!=(const cEdAnimeFrame& other) const { return !(*this == other); }

    int32_t m_nFrame = 0;    // "コマ": cell of the owner's graphic
    int32_t m_nTime = 1;     // "表示時間(1/10s)"
    int32_t m_bCommand = 0;  // "コマンドを実行する"
};

// Kinds of the sample graphic of an animation (the animation editor's choice).
enum {
    ANIME_SAMPLE_BLOCK = 0,
    ANIME_SAMPLE_CHARA = 1,
    ANIME_SAMPLE_ITEM = 2,
    ANIME_SAMPLE_SHOT = 3,
    ANIME_SAMPLE_CHARA_EXC = 4,
};

// One animation: a name, the sample graphic of the editor and its frames.
class cEdAnime : public cSaveRecord {
    SAVE_RECORD(cEdAnime)
    // The sample members came with version 55; older files carry no binary member.
    enum { SAMPLE_VERSION = 55 };
    cEdAnime();
    void SetDefault();
    void RegisterMembers(int32_t nVersion) override;
    void Load(cByteSource& file) override;
    void Save(cByteSink& file) override;
    bool operator==(const cEdAnime& other) const;
    bool operator!=(const cEdAnime& other) const { return !(*this == other); }

    int16_t m_nSampleNo = 0;                    // number of the sample graphic
    int8_t m_nSampleKind = ANIME_SAMPLE_CHARA;  // ANIME_SAMPLE_...
    int16_t m_nSampleStart = 0;                 // "コマ（開始位置）"
    std::string m_strName;
    cVector<cEdAnimeFrame> m_vFrame;
};

// The four animations of a set, in list order.
enum {
    ANIMESET_STAND = 0,
    ANIMESET_WALK = 1,
    ANIMESET_FLY = 2,
    ANIMESET_FLY_MOVE = 3,
    ANIMESET_COUNT = 4,
};

// The basic animation set of a character: four animations and the cell offsets used while
// invincible, blocking and flying.
class cEdAnimeSet : public cSaveRecord {
    SAVE_RECORD(cEdAnimeSet)
    // Version 119 added the flying offset and fixed the set at four animations; files before
    // 128 get the two flying animations their names.
    enum { FLY_OFFSET_VERSION = 119, FLY_NAMES_VERSION = 128 };
    cEdAnimeSet();
    void SetDefault();
    void RegisterMembers(int32_t nVersion) override;
    void Load(cByteSource& file) override;
    void Save(cByteSink& file) override;
    bool operator==(const cEdAnimeSet& other) const;
    bool operator!=(const cEdAnimeSet& other) const { return !(*this == other); }

    int32_t m_nInvincibleOffset = 4;  // "無敵時のコマのズレ"
    int32_t m_nBlockOffset = 8;       // "ブロック時のコマのズレ"
    int32_t m_nFlyOffset = 0;         // "飛行時のコマのズレ"
    std::string m_strName;
    cVector<cEdAnime> m_vAnime;  // ANIMESET_COUNT entries
};
