// A fresh project folder made the current folder for the life of the object (the previous one
// restored afterwards): the folder that the file choices make paths relative to.
#pragma once
#include "tests/support/test_support.h"

#include <filesystem>

class cInProject {
public:
    cInProject() : m_saved(std::filesystem::current_path()) { std::filesystem::current_path(m_Project.Path()); }
    ~cInProject() { std::filesystem::current_path(m_saved); }
    const cTempDir& Project() const { return m_Project; }

private:
    cTempDir m_Project;
    std::filesystem::path m_saved;
};
