// Shared pieces of the database tests: files written in the layout of an older data version, and
// a fixture that runs each test in an empty project folder (the current folder).
#pragma once
#include "tests/model/record/record_fixture.h"

#include <filesystem>

// A list file as a program of data version nVersion writes it.
template <class T>
std::string ListFileAt(cVector<T>& list, int32_t nVersion)
{
    SetDataVersion(nVersion, 0);
    cMemorySink sink;
    EXPECT_EQ(SaveListTo(list, sink), 1);
    SetDataVersion(DATA_VERSION_CURRENT, 0);
    return sink.Bytes();
}

// The list read from a list file's bytes (a failed load fails the test).
template <class T>
cVector<T> ListFromFile(const std::string& bytes)
{
    cVector<T> list;
    cMemorySource source(bytes);
    EXPECT_EQ(LoadListFrom(list, source), 1);
    return list;
}

// The list as the current version writes it.
template <class T>
std::string ListBytes(cVector<T>& list)
{
    cMemorySink sink;
    EXPECT_EQ(SaveListTo(list, sink), 1);
    return sink.Bytes();
}

// Runs in an empty project folder; the report log lies outside it.
class ProjectFolderTest : public RecordTest {
protected:
    void SetUp() override
    {
        RecordTest::SetUp();
        m_saved = std::filesystem::current_path();
        std::filesystem::current_path(project.Path());
    }
    void TearDown() override
    {
        std::filesystem::current_path(m_saved);
        RecordTest::TearDown();
    }
    // A path in the project folder.
    std::string At(const std::string& path) const { return project / path; }
    void MakeFolder(const std::string& path) const { std::filesystem::create_directories(Native(At(path))); }
    static std::string Native(std::string path)
    {
#ifndef _WIN32
        for (char& c : path)
            if (c == '\\') c = '/';
#endif
        return path;
    }

    cTempDir project;

private:
    std::filesystem::path m_saved;
};
