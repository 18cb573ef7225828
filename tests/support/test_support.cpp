/*
 * Gives tests a throwaway folder, a recorder in place of the platform hooks, and helpers that
 * read, write and decode files. While a cHookRecorder lives, code that calls through g_Platform
 * leaves its calls in the recorder's lists and gets back the answers and time the test set there.
 * The destructors undo both fixtures, so a test only has to keep the objects in scope.
 */
#include "tests/support/test_support.h"

#include "base/fs.h"

#ifdef _WIN32
#include <windows.h>
#endif

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <random>

namespace {
// The hook lambdas capture nothing, so they reach their recorder through this pointer. Only one
// recorder may live at a time: the destructor leaves null here, not an earlier recorder.
cHookRecorder* s_pRecorder = nullptr;

std::string NativeName(const std::string& path)
{
    std::string p = path;
#ifndef _WIN32
    for (char& c : p)
        if (c == '\\') c = '/';
#endif
    return p;
}
}  // namespace

cTempDir::cTempDir()
{
    static std::atomic<int> s_nSerial{0};
    std::random_device rd;
    auto base = std::filesystem::temp_directory_path();
    // create_directory returns false when the name is already taken, and the loop then draws
    // another; other failures throw.
    for (;;) {
        auto dir = base / ("tstest_" + std::to_string(rd()) + "_" + std::to_string(s_nSerial++));
        if (std::filesystem::create_directory(dir)) {
            m_path = dir.string();
            break;
        }
    }
}

cTempDir::~cTempDir()
{
    // With an error code, a folder that cannot be removed does not throw out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(m_path, ec);
}

cHookRecorder::cHookRecorder() : m_saved(g_Platform), m_savedMainWnd(g_hMainWnd.load())
{
    s_pRecorder = this;
    g_Platform.pfnCloseWindow = [](void* hWnd, int nAction) { s_pRecorder->closes.push_back({hWnd, nAction}); };
    g_Platform.pfnMessageBox = [](void* hOwner, const char* lpText, const char* lpCaption, unsigned uType) {
        cHookRecorder& r = *s_pRecorder;
        r.boxes.push_back({hOwner, lpText, lpCaption, uType});
        // The box is already recorded, so its index is size - 1: with two answers, the second box
        // gets answers[1] and the third nBoxAnswer.
        return r.boxes.size() <= r.answers.size() ? r.answers[r.boxes.size() - 1] : r.nBoxAnswer;
    };
    g_Platform.pfnGetActiveWindow = []() -> void* { return nullptr; };
    g_Platform.pfnBeep = []() { s_pRecorder->nBeeps++; };
    g_Platform.pfnGetTime = []() { return s_pRecorder->nTime; };
    g_hMainWnd = reinterpret_cast<void*>(static_cast<uintptr_t>(0x1234));
}

cHookRecorder::~cHookRecorder()
{
    g_Platform = m_saved;
    g_hMainWnd = m_savedMainWnd;
    s_pRecorder = nullptr;
}

std::string ReadFileBytes(const std::string& path)
{
#ifdef _WIN32
    // Opened sharing everything, deletion too: the programs put their files in place by renaming a
    // new file over the old one, and an open that does not share deletion fails while the rename's
    // handle is still open (on a busy machine a test reads the file in that moment).
    HANDLE h = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                           OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return "";
    std::string bytes;
    char buf[4096];
    DWORD n = 0;
    while (ReadFile(h, buf, sizeof buf, &n, nullptr) && n > 0) bytes.append(buf, n);
    CloseHandle(h);
    return bytes;
#else
    FILE* fp = FileOpen(path.c_str(), "rb");
    if (!fp) return "";
    std::string s;
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof(buf), fp)) > 0) s.append(buf, n);
    std::fclose(fp);
    return s;
#endif
}

bool FileExists(const std::string& path) { return std::filesystem::exists(NativeName(path)); }

void WriteFileBytes(const std::string& path, const std::string& bytes)
{
    FILE* fp = FileOpen(path.c_str(), "wb");
    // A fatal assertion returns from this function only; the calling test runs on.
    ASSERT_NE(fp, nullptr) << path;
    std::fwrite(bytes.data(), 1, bytes.size(), fp);
    std::fclose(fp);
}

std::string Le32Bytes(int32_t v)
{
    std::string s(4, '\0');
    // Shifting the unsigned value keeps negatives well defined: -2 gives FE FF FF FF.
    for (int i = 0; i < 4; i++) s[i] = static_cast<char>(static_cast<uint32_t>(v) >> (8 * i));
    return s;
}

std::map<std::string, std::string> KeyValueLines(const std::string& text)
{
    std::map<std::string, std::string> values;
    size_t nPos = 0;
    while (nPos < text.size()) {
        size_t nEnd = text.find('\n', nPos);
        if (nEnd == std::string::npos) nEnd = text.size();
        const std::string line = text.substr(nPos, nEnd - nPos);
        const size_t nEq = line.find('=');
        // The first '=' splits, so "a=b=c" gives a -> "b=c". Lines without one are skipped, and a
        // repeated key keeps its last value.
        if (nEq != std::string::npos) values[line.substr(0, nEq)] = line.substr(nEq + 1);
        nPos = nEnd + 1;
    }
    return values;
}
