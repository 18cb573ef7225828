// The project options (data\PrjOption.dat): the default block, character and item from which new
// palette entries are made, the three inheritance presets (source and flags per kind), the Game
// program used for test plays, and what happens to an older stage file that is saved over.
#pragma once
#include "model/palette/block.h"
#include "model/palette/chara.h"
#include "model/palette/item.h"

#include <string>

extern const char* const PRJ_OPTION_PATH;

// The three presets: a new entry of the stage palette, an entry of the common palette placed on
// the stage, an entry of the stage palette placed on the stage.
enum { PRESET_STAGE = 0, PRESET_COMMON_PUT = 1, PRESET_STAGE_PUT = 2, PRESET_COUNT = 3 };

// What saving over a stage file of an older data version does with it (OldStageModeNames).
enum { OLD_STAGE_MOVE = 0, OLD_STAGE_KEEP = 1, OLD_STAGE_DELETE = 2 };

class cEdPrjOption : public cSaveRecord {
    SAVE_RECORD(cEdPrjOption)

public:
    cEdPrjOption();
    // The record's members 0 and the defaults: find the Game automatically, default entries with
    // graphic 1, sources 0 / 1 / 2 of the presets and their full-size flag vectors.
    void SetDefault();
    void RegisterMembers(int32_t nVersion) override;
    // The stream, the default entries (from 120), the window placements that versions 71 to 129
    // carry (skipped), the flag lists of the file's version, the upgrades of older files, every
    // flag list brought to its kind's size (a damaged file; reported); then the default entries'
    // flags all 0.
    void Load(cByteSource& file) override;
    // The stream, the three default entries and the nine flag lists.
    void Save(cByteSink& file) override;

    // The source of a preset (PRESET_...) for a kind (PALETTE_...).
    int32_t PresetSource(int32_t nPreset, int32_t nKind) const;
    // The flags of a preset for a kind.
    const cInheritFlags& PresetFlags(int32_t nPreset, int32_t nKind) const;

    cEdBlock m_DefBlock;
    cEdChara m_DefChara;
    cEdItem m_DefItem;
    int32_t m_nSrcStage[3] = {0, 0, 0};      // block, character, item
    int32_t m_nSrcCommonPut[3] = {0, 0, 0};
    int32_t m_nSrcStagePut[3] = {0, 0, 0};
    cInheritFlags m_bbInheritStage[3];       // 11, 37 and 13 flags
    cInheritFlags m_bbInheritCommonPut[3];
    cInheritFlags m_bbInheritStagePut[3];
    int32_t m_bAutoFindGame = 0;
    std::string m_strGamePath;
    int32_t m_nOldStageMode = 0;             // OLD_STAGE_...

private:
    void Upgrade();
    // Every flag vector brought to its kind's group count (a damaged file), with one report line.
    void FitFlagSizes();
    // Values of files older than 130 that nothing uses.
    int32_t m_nObsolete = 0;
    std::string m_strObsolete;
};

// The flag vectors of the presets as a new project has them, for a kind (PALETTE_...).
cInheritFlags DefaultPresetFlags(int32_t nPreset, int32_t nKind);

// Choice list of m_nOldStageMode, closed by an empty text.
extern const char* const OldStageModeNames[4];

// The project options of the program.
extern cEdPrjOption g_EdPrjOption;
