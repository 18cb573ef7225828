/*
 * Keeps the player's settings as a save record: the constructor sets defaults, Load reads and
 * clamps the values, and a volume step is turned into a sound level.
 */
#include "game/play/option_data.h"

#include "base/log/msgbox.h"

#include <algorithm>

const char* const g_lpOptionPath = "user_data\\Option.dat";

namespace {

// From silence to full volume; the default step 7 gives -150.
const int32_t s_anVolume[OPTION_VOLUME_STEPS] = {-10000, -3000, -2000, -1300, -800, -500, -300, -150, -80, -30, 0};

}  // namespace

cOptionData::cOptionData()
{
    RegisterMembers(DATA_VERSION_CURRENT);
    // The defaults follow ClearData, which would otherwise wipe them.
    ClearData();
    m_nPaletteVariant = 0;
    m_bBgm = 1;
    m_nVolume = 7;
    m_nRankingMode = 0;
    m_strName = "aaa";
}

void cOptionData::RegisterMembers(int32_t)
{
    // The order of registration is the order in the file.
    ClearMemberList();
    AddMember(&m_nPaletteVariant);
    AddMember(&m_bBgm);
    AddMember(&m_nVolume);
    AddMember(&m_nRankingMode);
    AddString(&m_strName);
}

void cOptionData::Load(cByteSource& file)
{
    cSaveRecord::Load(file);
    ClampValues();
}

void cOptionData::ClampValues()
{
    // A stored 99 becomes 23, for example.
    m_nPaletteVariant = std::clamp(m_nPaletteVariant, 0, OPTION_PALETTE_VARIANTS - 1);
    m_bBgm = std::clamp(m_bBgm, 0, 1);
    m_nVolume = std::clamp(m_nVolume, 0, OPTION_VOLUME_STEPS - 1);
    m_nRankingMode = std::clamp(m_nRankingMode, 0, OPTION_RANKING_MODES - 1);
}

int32_t SoundVolume(int32_t nStep) { return s_anVolume[std::clamp(nStep, 0, OPTION_VOLUME_STEPS - 1)]; }

int cOptionData::SaveOptionFile()
{
    if (Save(g_lpOptionPath)) return 1;
    ErrorBoxF("%s のセーブに失敗！", g_lpOptionPath);
    return 0;
}
