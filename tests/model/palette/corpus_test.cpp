// The stored seed corpus of the palette fuzz target: still exactly what the code writes, and every
// seed loads (and re-saves byte-identically when it was written at version 420).
#include "model/editor/edit_config.h"
#include "tests/model/palette/palette_fixture.h"
#include "tests/model/palette/palette_seeds.h"

namespace {

class PaletteCorpusTest : public PaletteTest {
protected:
    template <class R>
    static std::string Resaved(const std::string& bytes)
    {
        R record;
        EXPECT_EQ(LoadBytes(record, bytes), 1);
        return FileOf(record);
    }
};

TEST_F(PaletteCorpusTest, StoredSeedsAreCurrentAndLoad)
{
    g_EdDatabase.SetDefault();
    for (const PALETTESEED& seed : PaletteSeedFiles()) {
        SCOPED_TRACE(seed.name);
        const std::string stored = ReadFileBytes(std::string(TS_PALETTE_CORPUS_DIR) + "/" + seed.name);
        EXPECT_EQ(stored, seed.bytes) << "run make_palette_seeds to write the corpus again";

        std::string resaved;
        switch (seed.nType) {
        case SEED_BLOCK: resaved = Resaved<cEdBlock>(seed.bytes); break;
        case SEED_CHARA: resaved = Resaved<cEdChara>(seed.bytes); break;
        case SEED_ITEM: resaved = Resaved<cEdItem>(seed.bytes); break;
        case SEED_PALETTE: resaved = Resaved<cEdPalette>(seed.bytes); break;
        case SEED_PRJ_OPTION: resaved = Resaved<cEdPrjOption>(seed.bytes); break;
        default: resaved = Resaved<cEditConfig>(seed.bytes); break;
        }
        if (seed.bCurrent) EXPECT_EQ(resaved, seed.bytes);
        else EXPECT_EQ(resaved.substr(0, 4), Head420());
    }
}

}  // namespace
