// The fixture of the factory tests: the factory copy written into a fresh project folder (the
// current folder during the test), and the media that the native build generates (MEDIA_DIR).
#pragma once
#include "tests/support/test_support.h"

#include <filesystem>
#include <string>
#include <vector>

// Every file of the factory copy.
std::vector<std::string> FactoryFiles();
// The generated media folder ("" when MEDIA_DIR is not set).
std::string MediaDir();
// A project path ('\' separated) as a path of this platform.
std::string NativePath(std::string path);
// A media file named by a project path exists among the generated media.
bool MediaExists(const std::string& projectPath);

class FactoryTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // The ten lists read from the factory copy into g_EdDatabase, as the records' checks need.
    void LoadFactoryDatabase();

    cTempDir m_project;
    std::filesystem::path m_previous;
};
