#include "tools/factory/factory_system.h"

#include "tools/factory/factory_database.h"
#include "tools/factory/factory_media.h"

const char* const FACTORY_GAME_TITLE = "サンプルゲーム";

void BuildFactorySystem(cEdSystem& system)
{
    system.SetDefaultSystem();
    system.m_strTitle = FACTORY_GAME_TITLE;
    system.m_SoundList.assign(FactorySystemSounds, FactorySystemSounds + FACTORY_SYSTEM_SOUND_COUNT);
    // Title, story (world map and map menu), challenge selection, options.
    const int32_t anBgm[SYSTEM_BGM_COUNT] = {FACTORY_BGM_TITLE, FACTORY_BGM_WORLDMAP, FACTORY_BGM_CHALLENGE,
                                             FACTORY_BGM_OPTION};
    system.m_BgmList.assign(anBgm, anBgm + SYSTEM_BGM_COUNT);
    // One challenge course (data\stg4\c01-1), open from the start; replays saved with F1 and F2
    // and the rankings of story, challenge and free play are the built-in settings.
    system.m_nChallengeWorlds = 1;
}
