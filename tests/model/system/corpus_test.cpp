// The stored seed corpus of the settings fuzz target: every file is still what the seed writer
// makes and loads.
#include "model/worldmap/worldmap.h"
#include "tests/model/system/seeds.h"
#include "tests/model/record/record_fixture.h"
#include "tests/model/system/system_files.h"

namespace {

using SettingsCorpusTest = RecordTest;

TEST_F(SettingsCorpusTest, StoredSeedsAreTheWrittenOnesAndLoad)
{
    for (const SETTINGSSEED& seed : SettingsSeedFiles()) {
        ExpectStoredSeed(TS_SETTINGS_CORPUS_DIR, "make_settings_seeds", seed);
        if (seed.name.rfind("system", 0) == 0) {
            cEdSystem rec;
            EXPECT_EQ(LoadBytes(rec, seed.bytes), 1) << seed.name;
        } else {
            cEdWorldMap rec;
            EXPECT_EQ(LoadBytes(rec, seed.bytes), 1) << seed.name;
        }
    }
    EXPECT_TRUE(hooks.boxes.empty());
}

}  // namespace
