// Fuzz target over the loaders of the palette entries, the common palette, the project options and
// the Editor configuration: whatever the bytes, a load either succeeds, and then the record
// re-saves and reloads to the same bytes, or fails and leaves the record as it was. Odd-sized
// inputs are read by the Game's rules (carriage returns and test-play flows removed, palettes
// padded without the project options). A stage palette of two entries per list is named so that
// source-2 parents resolve. ASan and UBSan watch every read, upgrade and inheritance.
#include "model/editor/edit_config.h"
#include "model/palette/palette.h"
#include "model/palette/prj_option.h"
#include "tests/support/fuzz_support.h"

namespace {

void SmallScreen(int* pnWidth, int* pnHeight)
{
    *pnWidth = 800;
    *pnHeight = 600;
}

template <class R>
void TryRecord(const uint8_t* lpData, size_t nSize, R record)
{
    const std::string before = FileOf(record);
    cMemorySource source(lpData, nSize);
    if (!record.LoadFrom(source)) {
        Check(FileOf(record) == before);
        return;
    }
    CheckRoundTrip(record);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* lpData, size_t nSize)
{
    g_Platform.pfnMessageBox = SilentBox;
    g_Platform.pfnGetScreenSize = SmallScreen;
    const int32_t bGame = static_cast<int32_t>(nSize & 1);
    SetDataVersion(DATA_VERSION_CURRENT, bGame);
    g_nModelSide = bGame ? MODEL_GAME : MODEL_EDITOR;
    g_bTestPlayStart = 0;

    static cEdPalette s_Stage;
    if (s_Stage.m_vBlock.size() < 2) {
        s_Stage.m_vBlock.resize(2);
        s_Stage.m_vChara.resize(2);
        s_Stage.m_vItem.resize(2);
        g_EdCommonPalette.CheckData();
    }
    cStagePaletteScope stage(s_Stage.Lists());

    cEdBlock block;
    block.m_nGraphic = 2;
    TryRecord(lpData, nSize, block);
    cEdChara chara;
    chara.m_FlowList.resize(1);
    chara.m_FlowList[0].m_CondList.resize(1);
    TryRecord(lpData, nSize, chara);
    TryRecord(lpData, nSize, cEdItem());
    TryRecord(lpData, nSize, cEdPalette());
    TryRecord(lpData, nSize, cEdPrjOption());
    TryRecord(lpData, nSize, cEditConfig());
    TryRecord(lpData, nSize, cEdWindowPlace());
    return 0;
}
