// Shared helpers of the palette tests: the flow fixture (database lists of five records, the
// Editor's rules) with a fresh common palette, fresh project options and no stage palette, and
// helpers that write record streams of an older data version.
#pragma once
#include "model/palette/palette.h"
#include "model/palette/prj_option.h"
#include "tests/model/flow/flow_fixture.h"

// The record stream alone (no file head) as a program of data version nVersion writes it.
template <class R>
std::string StreamAtVersion(R& record, int32_t nVersion)
{
    const int32_t nSaved = g_nDataVersion;
    g_nDataVersion = nVersion;
    cMemorySink sink;
    record.Save(sink);
    g_nDataVersion = nSaved;
    EXPECT_TRUE(sink.IsGood());
    return sink.Bytes();
}

// A byte list as the files keep it.
inline std::string FlagBytes(const cInheritFlags& flags)
{
    cBytes bytes;
    bytes.I32(flags.Count());
    for (uint8_t flag : flags) bytes.I8(flag);
    return bytes;
}

class PaletteTest : public FlowTest {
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
    static void ResetGlobals()
    {
        g_EdCommonPalette = cEdPalette();
        g_EdPrjOption = cEdPrjOption();
        SetStagePaletteLists(PALETTELISTS());
    }

    // A palette of n default entries of each kind; entries from 1 on get graphic i.
    static void FillPalette(cEdPalette& palette, int32_t n)
    {
        palette.m_vBlock.assign(static_cast<size_t>(n), cEdBlock());
        palette.m_vChara.assign(static_cast<size_t>(n), cEdChara());
        palette.m_vItem.assign(static_cast<size_t>(n), cEdItem());
        for (int32_t i = 1; i < n; i++) {
            palette.m_vBlock[i].m_nGraphic = static_cast<int16_t>(i);
            palette.m_vChara[i].m_nGraphic = static_cast<int16_t>(i);
            palette.m_vItem[i].m_nGraphic = static_cast<int16_t>(i);
        }
    }
};
