// Shared pieces of the record tests: a byte builder for hand-made streams and a fixture that
// resets the data-model globals, binds the platform hooks to recorders and opens a report log.
#pragma once
#include "base/log/log.h"
#include "model/record/record_list.h"
#include "tests/model/record/sample_records.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

// Little-endian bytes, built field by field.
class cBytes {
public:
    cBytes& I8(int v) { m_s.push_back(static_cast<char>(v)); return *this; }
    cBytes& I16(int v) { I8(v & 0xFF); return I8((v >> 8) & 0xFF); }
    cBytes& I32(int64_t v)
    {
        uint32_t u = static_cast<uint32_t>(v);
        for (int i = 0; i < 4; i++) I8(static_cast<int>((u >> (8 * i)) & 0xFF));
        return *this;
    }
    cBytes& Raw(const std::string& s) { m_s += s; return *this; }
    // A string as the stream keeps it: L = text + 1, then the text and its zero byte.
    cBytes& Str(const std::string& s)
    {
        I32(static_cast<int64_t>(s.size()) + 1);
        if (!s.empty()) Raw(s).I8(0);
        return *this;
    }
    const std::string& str() const { return m_s; }
    operator std::string() const { return m_s; }

private:
    std::string m_s;
};

class RecordTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetDataVersion(DATA_VERSION_CURRENT, 0);
        g_nLoadVersion = DATA_VERSION_CURRENT;
        report = dir / "Report_Test.txt";
        ASSERT_EQ(InitReportLog(report.c_str()), 1);
    }
    void TearDown() override
    {
        SetDataVersion(DATA_VERSION_CURRENT, 0);
        g_nLoadVersion = DATA_VERSION_CURRENT;
        // Nothing read from a file may ever ask the main window to close.
        EXPECT_TRUE(hooks.closes.empty());
    }
    // The report log's lines so far.
    std::string ReportText() const { return ReadFileBytes(report); }

    // The whole file of a record / a list, as SaveTo / SaveListTo write it.
    template <class R>
    static std::string FileOf(R& record)
    {
        cMemorySink sink;
        EXPECT_EQ(record.SaveTo(sink), 1);
        return sink.Bytes();
    }
    template <class T>
    static std::string ListFileOf(cVector<T>& list)
    {
        cMemorySink sink;
        EXPECT_EQ(SaveListTo(list, sink), 1);
        return sink.Bytes();
    }
    template <class R>
    static int LoadBytes(R& record, const std::string& bytes)
    {
        cMemorySource source(bytes);
        return record.LoadFrom(source);
    }
    template <class T>
    static int LoadListBytes(cVector<T>& list, const std::string& bytes)
    {
        cMemorySource source(bytes);
        return LoadListFrom(list, source);
    }
    // The bytes loaded into a fresh record of type R and saved again.
    template <class R>
    static std::string Resaved(const std::string& bytes)
    {
        R record;
        EXPECT_EQ(LoadBytes(record, bytes), 1);
        return FileOf(record);
    }

    cHookRecorder hooks;
    cTempDir dir;
    std::string report;
};

// The head of every file these programs write: data version 420.
inline std::string Head420() { return cBytes().I32(DATA_VERSION_CURRENT); }

// A seed of a stored fuzz corpus: the folder still holds exactly the bytes the code writes (the
// seed-writer program writes them again). Then the seed's re-save: byte-identical for a seed
// written at the current version, else a file of the current version.
template <class SEED>
void ExpectStoredSeed(const char* lpCorpusDir, const char* lpWriter, const SEED& seed)
{
    EXPECT_EQ(ReadFileBytes(std::string(lpCorpusDir) + "/" + seed.name), seed.bytes)
        << "run " << lpWriter << " to write the corpus again";
}
template <class SEED>
void ExpectResaved(const SEED& seed, const std::string& resaved)
{
    if (seed.bCurrent)
        EXPECT_EQ(resaved, seed.bytes);
    else
        EXPECT_EQ(resaved.substr(0, 4), Head420());
}
