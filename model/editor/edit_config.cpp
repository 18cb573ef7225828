/*
 * Reads and writes the editor's settings and window places, in a layout that depends on the data
 * version. RegisterMembers selects the fields a version holds; Load reads those, then the places,
 * and sets values for some fields that older files lack. Each place is brought back onto the
 * screen as it is loaded. The shown flags of the character and item windows follow their block
 * window, and are copied from it after loading and before saving.
 */
#include "model/editor/edit_config.h"

#include "base/platform.h"

const char* const EDIT_CONFIG_PATH = "e_data\\EditConfig.dat";

const char* const NewStagePaletteNames[5] = {
    "上記ステージのパレットをそのまま使用",
    "データなし",
    "コモンパレットをコピー",
    "ステージパレットファイルからコピー",
    "",
};

cEditConfig g_EditConfig;

namespace {

// One edge limited to 0 .. the screen's extent; a window left starting at the far edge (nothing
// of it on the screen) ends at that edge instead.
int32_t ClampEdge(int32_t nPos, int32_t nSize, int32_t nScreen)
{
    // With a screen extent of 0 or less, every position ends up as 0.
    if (nScreen < 0) nScreen = 0;
    if (nPos < 0) nPos = 0;
    if (nPos > nScreen) nPos = nScreen;
    // On a screen 1024 wide, a window 300 wide at 2000 is first cut to 1024 and then put at 724.
    // At 1000 it stays, with 24 dots showing. One at least as wide as the screen goes to 0.
    if (nPos == nScreen && nScreen > 0) {
        const int32_t nVisible = nSize > 0 ? nSize : 1;
        nPos = nVisible < nScreen ? nScreen - nVisible : 0;
    }
    return nPos;
}

}  // namespace

// ---- cEdWindowPlace ----

cEdWindowPlace::cEdWindowPlace()
{
    RegisterMembers(DATA_VERSION_CURRENT);
    SetDefault();
}

void cEdWindowPlace::SetDefault()
{
    ClearData();
    m_bShown = 1;
}

void cEdWindowPlace::RegisterMembers(int32_t nVersion)
{
    ClearMemberList();
    if (VersionAtLeast(nVersion, 72)) AddMember(&m_bStored);
    AddMember(&m_nX);
    AddMember(&m_nY);
    AddMember(&m_nWidth);
    AddMember(&m_nHeight);
    if (VersionAtLeast(nVersion, 122)) AddMember(&m_bShown);
}

void cEdWindowPlace::Load(cByteSource& file)
{
    cSaveRecord::Load(file);
    ClampToScreen();
}

// Only the position changes; the size is kept even when it exceeds the screen.
void cEdWindowPlace::ClampToScreen()
{
    int nWidth = 0, nHeight = 0;
    g_Platform.pfnGetScreenSize(&nWidth, &nHeight);
    m_nX = ClampEdge(m_nX, m_nWidth, nWidth);
    m_nY = ClampEdge(m_nY, m_nHeight, nHeight);
}

// The values are taken as given. They are limited at the next Load, against the screen in use
// then.
void cEdWindowPlace::SetPlacement(int32_t nX, int32_t nY, int32_t nWidth, int32_t nHeight)
{
    m_bStored = 1;
    m_nX = nX;
    m_nY = nY;
    m_nWidth = nWidth;
    m_nHeight = nHeight;
}

// ---- cEditConfig ----

cEditConfig::cEditConfig()
{
    RegisterMembers(DATA_VERSION_CURRENT);
    SetDefault();
}

void cEditConfig::SetDefault()
{
    ClearData();
    m_nStatusBarHeight = 20;
    m_nToolBarHeight = 28;
    m_nNewStagePalette = 1;
    m_bEditBeforePlacing = 1;
    m_bAutoWorldNumber = 1;
    m_bConvTransparent = 1;
    m_nConvLineIn = 1;
    m_nConvLineOut = 15;
    m_strTemplateStage = "data\\stg4\\Default.stg4_***";
    m_strConvOutput = "bmp\\convert";
    m_strScratch.clear();
    // The places are not registered members, so they need their own reset.
    for (cEdWindowPlace& place : m_Place) place.SetDefault();
}

void cEditConfig::RegisterMembers(int32_t nVersion)
{
    ClearMemberList();
    if (VersionAtLeast(nVersion, 288)) {
        AddMember(&m_nStatusBarHeight);
        AddMember(&m_nToolBarHeight);
    }
    if (VersionAtLeast(nVersion, 130)) AddMember(&m_nNewStagePalette);
    if (VersionAtLeast(nVersion, 95)) {
        AddMember(&m_nBlockPage);
        AddMember(&m_nCharaPage);
        AddMember(&m_nItemPage);
    }
    if (VersionAtLeast(nVersion, 198)) {
        AddMember(&m_nResizeDirX);
        AddMember(&m_nResizeDirY);
    }
    AddMember(&m_bEditPlacedEvent);
    AddMember(&m_bEditBeforePlacing);
    AddMember(&m_bAutoWorldNumber);
    AddMember(&m_bConvTransparent);
    AddMember(&m_nConvTransColor);
    if (VersionAtLeast(nVersion, 87)) {
        AddMember(&m_bConvReplaceLine);
        AddMember(&m_nConvLineIn);
        AddMember(&m_nConvLineOut);
    }
    AddMember(&m_bConvOverwrite);

    // Takes up a text that files before 129 hold here and version 130 holds further down. Without
    // reading it, the strings after it would be taken from the wrong place; Load discards the
    // value.
    if (!VersionAtLeast(nVersion, 129)) AddString(&m_strScratch);
    if (VersionAtLeast(nVersion, 73)) AddString(&m_strLastStage);
    if (VersionAtLeast(nVersion, 130)) {
        AddString(&m_strTemplateStage);
        AddString(&m_strPaletteFile);
    }
    if (nVersion == 130) AddString(&m_strScratch);
    AddString(&m_strConvOutput);
}

void cEditConfig::Load(cByteSource& file)
{
    const int32_t nVersion = g_nLoadVersion;
    cSaveRecord::Load(file);
    m_strScratch.clear();
    // Older files end without places, so the places keep the values they had before the load.
    if (VersionAtLeast(nVersion, 130))
        for (cEdWindowPlace& place : m_Place) place.Load(file);
    if (nVersion < DATA_VERSION_CURRENT) {
        if (nVersion < 198) m_nResizeDirX = m_nResizeDirY = 0;
        // These repeat the heights in SetDefault; a change to one has to be made in both.
        if (nVersion < 288) {
            m_nStatusBarHeight = 20;
            m_nToolBarHeight = 28;
        }
    }
    MirrorShownFlags();
}

void cEditConfig::Save(cByteSink& file)
{
    // The block window's flag may have changed since the load, so the copies are renewed before
    // they are written. This changes the record itself, not just the file.
    MirrorShownFlags();
    cSaveRecord::Save(file);
    for (cEdWindowPlace& place : m_Place) place.Save(file);
}

void cEditConfig::MirrorShownFlags()
{
    m_Place[PLACE_COMMON_CHARA].m_bShown = m_Place[PLACE_COMMON_BLOCK].m_bShown;
    m_Place[PLACE_COMMON_ITEM].m_bShown = m_Place[PLACE_COMMON_BLOCK].m_bShown;
    m_Place[PLACE_STAGE_CHARA].m_bShown = m_Place[PLACE_STAGE_BLOCK].m_bShown;
    m_Place[PLACE_STAGE_ITEM].m_bShown = m_Place[PLACE_STAGE_BLOCK].m_bShown;
}
