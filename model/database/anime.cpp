/*
 * Defines the defaults, the file layout and the comparison of animation frames, animations and
 * animation sets. RegisterMembers decides which members a record has at a given data version, and
 * the nested lists are handled apart from them. Load and Save must therefore both take the
 * registered members first and the list second.
 */
#include "model/database/anime.h"

cEdAnimeFrame::cEdAnimeFrame()
{
    RegisterMembers(DATA_VERSION_CURRENT);
    SetDefault();
}

void cEdAnimeFrame::SetDefault()
{
    ClearData();
    // Set after ClearData so that a new frame is shown for 1/10 s.
    m_nTime = 1;
}

// The layout is the same for every version, so the version is ignored.
void cEdAnimeFrame::RegisterMembers(int32_t)
{
    ClearMemberList();
    AddMember(&m_nFrame);
    AddMember(&m_nTime);
    AddMember(&m_bCommand);
}

cEdAnime::cEdAnime()
{
    RegisterMembers(DATA_VERSION_CURRENT);
    SetDefault();
}

void cEdAnime::SetDefault()
{
    ClearData();
    m_vFrame.assign(1, cEdAnimeFrame());
    m_nSampleKind = ANIME_SAMPLE_CHARA;
}

void cEdAnime::RegisterMembers(int32_t nVersion)
{
    ClearMemberList();
    // A record of version 54 registers only its name, while one of version 55 registers the three
    // sample members as well.
    if (VersionAtLeast(nVersion, SAMPLE_VERSION)) {
        AddMember(&m_nSampleNo);
        AddMember(&m_nSampleKind);
        AddMember(&m_nSampleStart);
    }
    AddString(&m_strName);
}

void cEdAnime::Load(cByteSource& file)
{
    cSaveRecord::Load(file);
    LoadListFresh(m_vFrame, file);
}

void cEdAnime::Save(cByteSink& file)
{
    cSaveRecord::Save(file);
    SaveList(m_vFrame, file);
}

bool cEdAnime::operator==(const cEdAnime& other) const
{
    // The frames are not registered members, so they need a comparison of their own.
    return IsEqual(*this, other) && m_vFrame == other.m_vFrame;
}

cEdAnimeSet::cEdAnimeSet()
{
    RegisterMembers(DATA_VERSION_CURRENT);
    SetDefault();
}

void cEdAnimeSet::SetDefault()
{
    static const char* const s_lpNames[ANIMESET_COUNT] = {"立ち", "立ち移動", "飛行", "飛行移動"};
    ClearData();
    m_nInvincibleOffset = 4;
    m_nBlockOffset = 8;
    m_nFlyOffset = 0;
    // The animations a set has keep their frames and samples; missing ones come as defaults.
    m_vAnime.resize(ANIMESET_COUNT);
    // The names are set again on every entry, including animations that were already in the set.
    for (int32_t i = 0; i < ANIMESET_COUNT; i++) m_vAnime[i].m_strName = s_lpNames[i];
}

void cEdAnimeSet::RegisterMembers(int32_t nVersion)
{
    ClearMemberList();
    AddMember(&m_nInvincibleOffset);
    AddMember(&m_nBlockOffset);
    if (VersionAtLeast(nVersion, FLY_OFFSET_VERSION)) AddMember(&m_nFlyOffset);
    AddString(&m_strName);
}

void cEdAnimeSet::Load(cByteSource& file)
{
    cSaveRecord::Load(file);
    LoadListFresh(m_vAnime, file);
    // Missing animations become default animations, surplus ones are dropped.
    if (!VersionAtLeast(g_nLoadVersion, FLY_OFFSET_VERSION)) m_vAnime.resize(ANIMESET_COUNT);
    if (!VersionAtLeast(g_nLoadVersion, FLY_NAMES_VERSION)) {
        // A file of version 119 to 127 skips the resize above, so this one ensures that entries 2
        // and 3 exist before they are named. For older files it changes nothing.
        m_vAnime.resize(ANIMESET_COUNT);
        m_vAnime[ANIMESET_FLY].m_strName = "飛行";
        m_vAnime[ANIMESET_FLY_MOVE].m_strName = "飛行移動";
    }
}

void cEdAnimeSet::Save(cByteSink& file)
{
    cSaveRecord::Save(file);
    SaveList(m_vAnime, file);
}

bool cEdAnimeSet::operator==(const cEdAnimeSet& other) const
{
    return IsEqual(*this, other) && m_vAnime == other.m_vAnime;
}
