// A fresh project folder made the current folder for each test, with the project globals back at
// what a program has before it loads a project (also after the test), and the platform hooks
// bound to recorders.
#pragma once
#include "tests/support/test_support.h"

#include <filesystem>
#include <string>

class cProjectFolderTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Writes the factory copy default\ (the project globals are reset afterwards).
    void WriteFactory();
    // Copies default\ to data\ as the programs do for a new project.
    void CopyFactoryToData();

    cTempDir m_project;
    std::filesystem::path m_previous;
    cHookRecorder m_hooks;
};

// Resets the project globals and the stage-edit state.
void ResetProjectGlobals();
// The bytes a record's Save writes (through a scratch file of the current folder).
template <class R>
std::string SavedBytes(R& record)
{
    const char* lpScratch = "saved_bytes.tmp";
    if (!record.Save(lpScratch)) return "";
    std::string bytes = ReadFileBytes(lpScratch);
    std::filesystem::remove(lpScratch);
    return bytes;
}
