// The stored seed corpus of the palette fuzz target: still exactly what the code writes, and every
// seed loads (and re-saves byte-identically when it was written at version 420).
#include "model/editor/edit_config.h"
#include "tests/model/palette/palette_fixture.h"
#include "tests/model/palette/palette_seeds.h"

namespace {

using PaletteCorpusTest = PaletteTest;

TEST_F(PaletteCorpusTest, StoredSeedsAreCurrentAndLoad)
{
    g_EdDatabase.SetDefault();
    for (const PALETTESEED& seed : PaletteSeedFiles()) {
        SCOPED_TRACE(seed.name);
        ExpectStoredSeed(TS_PALETTE_CORPUS_DIR, "make_palette_seeds", seed);

        std::string resaved;
        switch (seed.nType) {
        case SEED_BLOCK: resaved = Resaved<cEdBlock>(seed.bytes); break;
        case SEED_CHARA: resaved = Resaved<cEdChara>(seed.bytes); break;
        case SEED_ITEM: resaved = Resaved<cEdItem>(seed.bytes); break;
        case SEED_PALETTE: resaved = Resaved<cEdPalette>(seed.bytes); break;
        case SEED_PRJ_OPTION: resaved = Resaved<cEdPrjOption>(seed.bytes); break;
        default: resaved = Resaved<cEditConfig>(seed.bytes); break;
        }
        ExpectResaved(seed, resaved);
    }
}

}  // namespace
