// The Editor's own settings between runs (e_data\EditConfig.dat): where its windows were, which
// tool windows were shown, the last open stage, the last choices of the new-stage dialog, the
// pages last shown in the entry editors, the stage-resize directions, the world map editor's
// palette options and the bitmap conversion tool's settings. The Game never reads it.
#pragma once
#include "model/record/record_list.h"

#include <string>

extern const char* const EDIT_CONFIG_PATH;

// Placement of one window.
class cEdWindowPlace : public cSaveRecord {
    SAVE_RECORD(cEdWindowPlace)

public:
    cEdWindowPlace();
    // Everything 0, shown 1.
    void SetDefault();
    void RegisterMembers(int32_t nVersion) override;
    // The stream, then the position pulled onto the present screen (ClampToScreen).
    void Load(cByteSource& file) override;
    // Stores the placement (stored = 1).
    void SetPlacement(int32_t nX, int32_t nY, int32_t nWidth, int32_t nHeight);
    // The left edge limited to 0 .. the screen width and the top edge to 0 .. the screen height
    // (g_Platform.pfnGetScreenSize); a window that would then still start at or beyond the right
    // or bottom edge is moved back so that it ends at that edge (or starts at 0 when it is larger
    // than the screen).
    void ClampToScreen();

    int32_t m_bStored = 0;  // (72) a placement has been stored
    int32_t m_nX = 0;
    int32_t m_nY = 0;
    int32_t m_nWidth = 0;
    int32_t m_nHeight = 0;
    int32_t m_bShown = 0;   // (122) the tool window is shown
};

// The eleven placements, in file order.
enum {
    PLACE_STAGE_EDITOR = 0,
    PLACE_COMMON_BLOCK,
    PLACE_STAGE_BLOCK,
    PLACE_COMMON_CHARA,
    PLACE_STAGE_CHARA,
    PLACE_COMMON_ITEM,
    PLACE_STAGE_ITEM,
    PLACE_CHARA_GROUP,
    PLACE_WORLD_MAP,
    PLACE_MAP_CHIP,
    PLACE_MAP_EVENT,
    PLACE_COUNT
};

class cEditConfig : public cSaveRecord {
    SAVE_RECORD(cEditConfig)

public:
    cEditConfig();
    // The defaults of every member and string, every placement at its default.
    void SetDefault();
    void RegisterMembers(int32_t nVersion) override;
    // The stream, the placements (files of 130 and later), the values that older files lack,
    // then the mirrored shown flags.
    void Load(cByteSource& file) override;
    // The mirrored shown flags, the stream, then the eleven placements.
    void Save(cByteSink& file) override;
    // The common palettes of characters and items follow the common block palette's shown flag,
    // the stage palettes of characters and items the stage block palette's.
    void MirrorShownFlags();

    int32_t m_nStatusBarHeight = 0;   // (288)
    int32_t m_nToolBarHeight = 0;     // (288)
    int32_t m_nNewStagePalette = 0;   // (130) row of NewStagePaletteNames
    int32_t m_nBlockPage = 0;         // (95) pages last shown in the data windows
    int32_t m_nCharaPage = 0;         // (95)
    int32_t m_nItemPage = 0;          // (95)
    int32_t m_nResizeDirX = 0;        // (198) row of the horizontal resize directions
    int32_t m_nResizeDirY = 0;        // (198)
    int32_t m_bEditPlacedEvent = 0;   // world map event palette
    int32_t m_bEditBeforePlacing = 0;
    int32_t m_bAutoWorldNumber = 0;
    int32_t m_bConvTransparent = 0;   // bitmap conversion tool
    int32_t m_nConvTransColor = 0;
    int32_t m_bConvReplaceLine = 0;   // (87)
    int32_t m_nConvLineIn = 0;        // (87)
    int32_t m_nConvLineOut = 0;       // (87)
    int32_t m_bConvOverwrite = 0;

    std::string m_strLastStage;       // (73)
    std::string m_strTemplateStage;   // (130)
    std::string m_strPaletteFile;     // (130)
    std::string m_strConvOutput;

    cEdWindowPlace m_Place[PLACE_COUNT];

private:
    // Strings that older files carry and nothing uses.
    std::string m_strScratch;
};

// Choices of the new-stage dialog's "ステージパレット", closed by an empty text.
extern const char* const NewStagePaletteNames[5];

// The Editor's configuration.
extern cEditConfig g_EditConfig;
