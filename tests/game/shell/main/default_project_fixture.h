// The default project for the Game under Wine, laid out as tools/layout.sh lays it out (the
// generated media, the factory copy, the programs, and data\ as the Editor makes it), copied into
// each test's folder; and the "key value" lines of the native plays' result files.
#pragma once
#include "tests/game/shell/main/game_process_fixture.h"

#include <cstdlib>
#include <string>

// The value of the line "key value" of a native play's result file; -1 without one.
inline int ResultValue(const std::string& text, const std::string& key)
{
    const size_t n = text.find(key + " ");
    return n == std::string::npos ? -1 : std::atoi(text.c_str() + n + key.size() + 1);
}

class DefaultProjectFolder : public GameProcess {
protected:
    void SetUp() override
    {
        GetCurrentDirectoryA(sizeof(m_szOldDir), m_szOldDir);
        ASSERT_TRUE(CopyTree(WinePath(TS_DEFAULT_PROJECT_DIR), m_dir.Path()))
            << "the project laid out by tools/layout.sh: " << TS_DEFAULT_PROJECT_DIR;
        // data\ from the factory copy, as the Editor makes it at its first start (the Game reads
        // data\ only).
        ASSERT_TRUE(CopyTree(m_dir / "default", m_dir / "data"));
        // Windowed, without waiting for the screen.
        SetIni("Direct3D=0\nWindowMode=1\nBpp=0\nVSync=0\nShowFps=1\nExit\n");
        CreateDirectoryA((m_dir / "user_data").c_str(), nullptr);
        CreateDirectoryA((m_dir / "user_data\\rpl4").c_str(), nullptr);
    }
};
