// Fuzz target over the player's files: the key configuration, Option.dat and the play data of the
// story slots and Challenge.dat. Whatever the bytes: the key configuration's counts end inside the
// block and polling through it stays inside its tables; the options end inside their tables; a
// play data load either succeeds, and
// then the record holds its positions inside their tables and saves and reloads to the same
// bytes, or fails and leaves the record as it was. ASan and UBSan watch every access.
#include "game/play/chara_stock.h"
#include "game/play/option_data.h"
#include "game/play/player_input.h"
#include "tests/support/fuzz_support.h"

#include <cstring>

namespace {

void NoClose(void*, int) {}

// Every key held, every joystick readable and pushed to a corner with every button held.
class cEverythingHeld : public cInputDevice {
public:
    bool KeyHeld(int32_t) override { return true; }
    bool ReadPad(int32_t nPad, PADSTATE& state) override
    {
        if (nPad < 0 || nPad >= PAD_MAX) return false;
        state = PADSTATE{0, 65535, 0xFFFFFFFFu};
        return true;
    }
};

void KeyConfigCase(const uint8_t* lpData, size_t nSize)
{
    KEYCONFIGDATA config;
    SetKeyConfigDefaults(config);
    uint8_t bytes[KEYCONFIG_FILE_BYTES];
    EncodeKeyConfig(config, bytes);
    memcpy(bytes, lpData, nSize < sizeof(bytes) ? nSize : sizeof(bytes));
    DecodeKeyConfig(bytes, config);
    ClampKeyConfig(config);
    Check(config.nEntries >= 0 && config.nEntries <= KEYCONFIG_ENTRIES);
    Check(config.nPads >= 0 && config.nPads <= PAD_MAX);
    cEverythingHeld device;
    cPlayerInput input;
    input.SetPadButtonMasks();
    config.bUse = 1;
    input.PollConfigured(device, config, config.aEntry[0].nDevice, 60);
    config.bUse = 0;
    input.PollDefault(device, config, config.aEntry[1].nDevice, 3, 60);
}

void OptionCase(const uint8_t* lpData, size_t nSize)
{
    cOptionData options;
    options.m_nVolume = 3;
    cMemorySource source(lpData, nSize, "fuzz");
    if (!options.LoadFrom(source)) {
        Check(options.m_nVolume == 3);
        return;
    }
    Check(options.m_nPaletteVariant >= 0 && options.m_nPaletteVariant < OPTION_PALETTE_VARIANTS);
    Check(options.m_bBgm == 0 || options.m_bBgm == 1);
    Check(options.m_nRankingMode >= 0 && options.m_nRankingMode < OPTION_RANKING_MODES);
    SoundVolume(options.m_nVolume);
    Check(options.m_nVolume >= 0 && options.m_nVolume < OPTION_VOLUME_STEPS);
}

void PlayDataCase(const uint8_t* lpData, size_t nSize)
{
    g_PlayRules = PLAYRULES{};
    g_PlayRules.nMapWidth = g_PlayRules.nMapHeight = 4;
    g_PlayRules.nChallengeWorlds = 2;
    cPlayData d;
    d.NewStoryGame();
    const std::string before = FileOf(d);
    cMemorySource source(lpData, nSize, "fuzz");
    if (!d.LoadFrom(source)) {
        Check(FileOf(d) == before);
        return;
    }
    Check(d.m_nMapX >= 0 && d.m_nMapX < 4 && d.m_nMapY >= 0 && d.m_nMapY < 4);
    Check(d.m_nSlot >= -1 && d.m_nSlot < STORY_SLOTS);
    Check(d.m_nRankingKind >= 0 && d.m_nRankingKind < RANKING_KINDS);
    Check(d.m_vChallenge.Count() == 2 && d.m_nChallengeOpen <= 2);
    Check(d.m_vVar.Count() >= COMMON_VARIABLES && d.m_vClear.Count() >= STORY_CLEAR_FLAGS);
    Check(d.m_vStock.Count() >= 1);
    d.StepSelection(d.m_nLives, d.m_nLap);
    const std::string bytes = FileOf(d);
    cPlayData again;
    cMemorySource reread(bytes);
    Check(again.LoadFrom(reread) == 1);
    Check(FileOf(again) == bytes);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* lpData, size_t nSize)
{
    g_Platform.pfnMessageBox = SilentBox;
    g_Platform.pfnCloseWindow = NoClose;
    if (nSize < 1) return 0;
    if (lpData[0] == 'K')
        KeyConfigCase(lpData + 1, nSize - 1);
    else if (lpData[0] == 'O')
        OptionCase(lpData + 1, nSize - 1);
    else
        PlayDataCase(lpData + 1, nSize - 1);
    return 0;
}
