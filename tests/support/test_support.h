// Shared test fixtures: a fresh temporary folder per test and recorders bound to the platform hooks.
#pragma once
#include "base/platform.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// A new empty folder, removed with its contents at the end of the test.
class cTempDir {
public:
    cTempDir();
    ~cTempDir();
    const std::string& Path() const { return m_path; }
    // The folder joined with a name, with the project's '\' separator.
    std::string operator/(const std::string& name) const { return m_path + "\\" + name; }

private:
    std::string m_path;
};

// The platform hooks bound to recorders for the life of the object, restored afterwards.
class cHookRecorder {
public:
    cHookRecorder();
    ~cHookRecorder();

    struct CLOSE {
        void* hWnd;
        int nAction;
    };
    struct BOX {
        void* hOwner;
        std::string text, caption;
        unsigned uType;
    };
    std::vector<CLOSE> closes;
    std::vector<BOX> boxes;
    // The answers of the boxes in the order they are shown; nBoxAnswer once they run out.
    std::vector<int> answers;
    int nBoxAnswer = BOX_ANSWER_OK;
    int nBeeps = 0;
    uint32_t nTime = 0;  // the clock the timers read

private:
    PLATFORMHOOKS m_saved;
    void* m_savedMainWnd;
};

// The whole content of a file ("" when it cannot be read), and whether it exists.
std::string ReadFileBytes(const std::string& path);
bool FileExists(const std::string& path);
void WriteFileBytes(const std::string& path, const std::string& bytes);
// The four bytes of a 32-bit field of a file, lowest first.
std::string Le32Bytes(int32_t v);
// The "key=value" lines of a text (a state file of the Game's test mode) as key -> value.
std::map<std::string, std::string> KeyValueLines(const std::string& text);
