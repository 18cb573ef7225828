// Shared helpers of the flow record tests: the record fixture with a database of known sizes and
// the Editor's rules, and helpers that write a record as a file of an older data version.
#pragma once
#include "model/database/database.h"
#include "model/flow/choice_list.h"
#include "model/flow/flow.h"
#include "model/system/system.h"
#include "tests/model/record/record_fixture.h"

class FlowTest : public RecordTest {
protected:
    void SetUp() override
    {
        RecordTest::SetUp();
        g_nModelSide = MODEL_EDITOR;
        g_bTestPlayStart = 0;
        g_EdSystem.m_bTestFlowAlways = 0;
        g_EdDatabase.SetDefault();
        SetDatabaseSizes(5);
    }
    void TearDown() override
    {
        g_nModelSide = MODEL_EDITOR;
        g_bTestPlayStart = 0;
        g_EdSystem.m_bTestFlowAlways = 0;
        g_EdDatabase.SetDefault();
        RecordTest::TearDown();
    }
    // Every list of the database that commands refer to gets n records.
    static void SetDatabaseSizes(int32_t n)
    {
        cEdDatabase& db = g_EdDatabase;
        db.m_vAnimeSet.resize(static_cast<size_t>(n));
        db.m_vAnime.resize(static_cast<size_t>(n));
        db.m_vSwordType.resize(static_cast<size_t>(n));
        db.m_vEffect.resize(static_cast<size_t>(n));
        db.m_vCharaEffect.resize(static_cast<size_t>(n));
        db.m_vScrEffect.resize(static_cast<size_t>(n));
        db.m_vPicture.resize(static_cast<size_t>(n));
        db.m_vSound.resize(static_cast<size_t>(n));
        db.m_vBgm.resize(static_cast<size_t>(n));
    }

    // The file that a program of data version nVersion writes of the record: its head and the
    // members that version registers.
    template <class R>
    static std::string FileAtVersion(R& record, int32_t nVersion)
    {
        const int32_t nSaved = g_nDataVersion;
        g_nDataVersion = nVersion;
        cMemorySink sink;
        EXPECT_EQ(record.SaveTo(sink), 1);
        g_nDataVersion = nSaved;
        return sink.Bytes();
    }
    // The record read back from such a file by this program.
    template <class R>
    static R ReadAtVersion(R record, int32_t nVersion)
    {
        const std::string bytes = FileAtVersion(record, nVersion);
        R loaded;
        EXPECT_EQ(LoadBytes(loaded, bytes), 1);
        return loaded;
    }
};
