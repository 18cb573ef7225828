// Shared pieces of the stage tests: the flow fixture (database lists of five records, the
// Editor's rules) with a fresh common palette, fresh project options and no stage palette named,
// and small builders of stages with placed entries.
#pragma once
#include "base/fs.h"
#include "model/palette/prj_option.h"
#include "model/stage/stage.h"
#include "tests/model/flow/flow_fixture.h"

#include <filesystem>
#include <string>

class StageTest : public FlowTest {
protected:
    void SetUp() override
    {
        FlowTest::SetUp();
        ResetGlobals();
    }
    void TearDown() override
    {
        ResetGlobals();
        FlowTest::TearDown();
    }

public:
    static void ResetGlobals()
    {
        g_EdCommonPalette = cEdPalette();
        g_EdPrjOption = cEdPrjOption();
        SetStagePaletteLists(PALETTELISTS());
    }

    // A placed entry with a graphic (occupied) and a name.
    template <class T>
    static T Entry(int32_t nGraphic, const std::string& name = "")
    {
        T entry;
        entry.m_nGraphic = static_cast<int16_t>(nGraphic);
        entry.m_strName = name;
        return entry;
    }
    static cEdChara Player(int32_t nGraphic = 7)
    {
        cEdChara chara = Entry<cEdChara>(nGraphic, "player");
        chara.m_nControl = 0;
        return chara;
    }
    static cEdChara Enemy(int32_t nGraphic = 8)
    {
        cEdChara chara = Entry<cEdChara>(nGraphic, "enemy");
        chara.m_nControl = 1;
        return chara;
    }
    // A stage of the given size (direction 0) whose every cell holds entries named after their
    // column and row, with graphic 1 + x + 100 y (a "marked" stage); no player.
    static void MarkCells(cEdStage& stage)
    {
        for (int32_t y = 0; y < stage.m_nHeight; y++) {
            for (int32_t x = 0; x < stage.m_nWidth; x++) {
                const int32_t n = stage.CellIndex(x, y);
                const int32_t g = Mark(x, y);
                stage.m_vBlock[n] = Entry<cEdBlock>(g);
                stage.m_vChara[n] = Enemy(g);
                stage.m_vItem[n] = Entry<cEdItem>(g);
            }
        }
    }
    static int32_t Mark(int32_t x, int32_t y) { return 1 + x + 100 * y; }

    // The whole stage file as Save writes it.
    static std::string StageFile(cEdStage& stage)
    {
        cMemorySink sink;
        EXPECT_EQ(stage.SaveTo(sink), 1);
        return sink.Bytes();
    }
};

// The stage fixture run inside its temporary folder as the project folder, with the folders the
// stage files live in (data\stg4) and the backup folder (data\work).
class StageFolderTest : public StageTest {
protected:
    void SetUp() override
    {
        StageTest::SetUp();
        m_saved = std::filesystem::current_path();
        std::filesystem::current_path(dir.Path());
        ASSERT_TRUE(FolderCreate("data"));
        ASSERT_TRUE(FolderCreate("data\\stg4"));
        ASSERT_TRUE(FolderCreate("data\\work"));
    }
    void TearDown() override
    {
        std::filesystem::current_path(m_saved);
        StageTest::TearDown();
    }
    // data\ empty again with its stage folders (a test that starts over within its folder).
    static void FreshDataFolder()
    {
        std::filesystem::remove_all("data");
        for (const char* lpFolder : {"data", "data\\stg4", "data\\work"}) ASSERT_TRUE(FolderCreate(lpFolder));
    }

    std::filesystem::path m_saved;
};

// Where a little-endian int32 sits in the bytes; npos when absent, and a failure when it occurs
// more than once (the caller picks a value that is unique in the file).
inline size_t FindUniqueI32Pair(const std::string& bytes, int32_t a, int32_t b)
{
    std::string pattern;
    for (int32_t v : {a, b})
        for (int i = 0; i < 4; i++) pattern.push_back(static_cast<char>((static_cast<uint32_t>(v) >> (8 * i)) & 0xFF));
    const size_t nAt = bytes.find(pattern);
    EXPECT_NE(nAt, std::string::npos);
    if (nAt != std::string::npos) {
        EXPECT_EQ(bytes.find(pattern, nAt + 1), std::string::npos);
    }
    return nAt;
}

// Overwrites the int32 at a position.
inline void PutI32(std::string& bytes, size_t nAt, int32_t v)
{
    for (int i = 0; i < 4; i++) bytes[nAt + i] = static_cast<char>((static_cast<uint32_t>(v) >> (8 * i)) & 0xFF);
}

inline int32_t GetI32(const std::string& bytes, size_t nAt)
{
    uint32_t u = 0;
    for (int i = 0; i < 4; i++) u |= static_cast<uint32_t>(static_cast<uint8_t>(bytes[nAt + i])) << (8 * i);
    return static_cast<int32_t>(u);
}
