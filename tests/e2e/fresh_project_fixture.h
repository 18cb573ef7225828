// An author's fresh project for the end-to-end tests: the default project as the run command lays
// it out (its folders, the programs of this build beside them, no data\ yet) in a temporary folder,
// the Game's screen options a DirectDraw window (Xvfb changes no display mode), and the Game's test
// mode put into this process's environment so that the Editor hands it on to the Game it starts.
// The Editor and every Game it started end with the test, pass or fail.
#pragma once
#include "model/record/version.h"
#include "tests/support/editor_driver.h"
#include "tests/support/process_support.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

class cFreshProjectTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_nDataVersion = DATA_VERSION_CURRENT;
        g_nModelSide = MODEL_EDITOR;
        ASSERT_TRUE(CopyTree(WinePath(TS_DEFAULT_PROJECT_DIR), m_dir.Path())) << TS_DEFAULT_PROJECT_DIR;
        RemoveDirectoryTree(m_dir / "data");
        for (const char* lpFile : {"Editor.exe", "Game.exe", "Vox.dll"})
            ASSERT_TRUE(CopyFileA(ProgramBesideTest(lpFile).c_str(), (m_dir / lpFile).c_str(), FALSE)) << lpFile;
        ASSERT_EQ(GetFileAttributesA((m_dir / "data").c_str()), INVALID_FILE_ATTRIBUTES) << "a fresh project";
        WriteFileBytes(m_dir / "System.ini", "Direct3D=0\nWindowMode=1\nBpp=0\nVSync=0\nShowFps=0\nExit\n");
        m_dump = m_dir / "GameDump.bmp";
    }
    void TearDown() override
    {
        for (DWORD nPid : m_vGames) EndProcessById(nPid);
        if (m_lpEditor) {
            for (DWORD nPid : GamesOf(m_lpEditor->Pid())) EndProcessById(nPid);
            m_lpEditor.reset();  // ends the Editor
        }
        for (const char* lpVar : {"TS_GAME_TEST_INPUT", "TS_GAME_TEST_DUMP", "TS_GAME_TEST_SEED"})
            SetEnvironmentVariableA(lpVar, nullptr);
    }

    // The Game's test mode for the Games the Editor starts from now: the input script, the dumps
    // at m_dump, a fixed seed.
    void SetGameVariables(const std::string& script)
    {
        SetEnvironmentVariableA("TS_GAME_TEST_INPUT", script.c_str());
        SetEnvironmentVariableA("TS_GAME_TEST_DUMP", m_dump.c_str());
        SetEnvironmentVariableA("TS_GAME_TEST_SEED", "1");
    }
    // The Editor of the project's folder, not yet started.
    cEditorDriver& NewEditor()
    {
        m_lpEditor.reset(new cEditorDriver(m_dir.Path(), m_dir / "Editor.exe"));
        return *m_lpEditor;
    }

    // The files of the script's k-th DUMP (from 1): the back buffer, its state file, the stage's.
    std::string DumpPath(int k) const
    {
        std::string path = m_dump;
        path.insert(path.rfind('.'), "_" + std::to_string(k));
        return path;
    }
    std::map<std::string, std::string> GameState(int k) const { return KeyValueLines(ReadFileBytes(DumpPath(k) + ".txt")); }
    std::string StageState(int k) const { return ReadFileBytes(DumpPath(k) + ".stage.txt"); }

    cTempDir m_dir;
    std::string m_dump;
    std::unique_ptr<cEditorDriver> m_lpEditor;
    std::vector<DWORD> m_vGames;  // the Games the test saw started
};
