// The Editor's start in a project folder: the offer to create data\ from the factory copy, the
// project folders, the report log, the single instance, and an idle Editor that sleeps.
#include "tests/editor/shell/main/editor_process_fixture.h"

#include <string>

namespace {

// Files of the folder tree below "from" that are missing or differ in "to" ("" when all match).
std::string CompareTrees(const std::string& from, const std::string& to)
{
    std::string diff;
    WIN32_FIND_DATAA fd;
    HANDLE h = FindFirstFileA((from + "\\*").c_str(), &fd);
    if (h == INVALID_HANDLE_VALUE) return "cannot list " + from;
    do {
        const std::string name = fd.cFileName;
        if (name == "." || name == "..") continue;
        if (fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
            diff += CompareTrees(from + "\\" + name, to + "\\" + name);
        } else if (!FileExists(to + "\\" + name)) {
            diff += "missing " + to + "\\" + name + "\n";
        } else if (ReadFileBytes(from + "\\" + name) != ReadFileBytes(to + "\\" + name)) {
            diff += "differs " + to + "\\" + name + "\n";
        }
    } while (FindNextFileA(h, &fd));
    FindClose(h);
    return diff;
}

const char* const kProjectFolders[] = {
    "e_data", "e_bmp", "user_data", "user_data\\story", "user_data\\challenge", "user_data\\free",
    "user_data\\rpl4", "data", "data\\database", "data\\stg4", "data\\stg4\\old_ver", "data\\work",
    "data\\plt4", "bmp", "bmp\\back", "bmp\\chara_sp", "bmp\\effect", "bmp\\picture",
    "bmp\\sword", "bmp\\convert", "bmp\\plt", "bmp\\hbt", "wave", "bgm",
};

bool IsFolder(const std::string& path)
{
    const DWORD n = GetFileAttributesA(path.c_str());
    return n != INVALID_FILE_ATTRIBUTES && (n & FILE_ATTRIBUTE_DIRECTORY);
}

using EditorStart = EditorProcess;

TEST_F(EditorStart, WithOnlyTheFactoryCopyYesCopiesItToDataAndStarts)
{
    ASSERT_FALSE(IsFolder(m_dir / "data"));
    // Folders of the project that the layout does not make: the Editor creates them.
    RemoveDirectoryTree(m_dir / "e_bmp");
    RemoveDirectoryTree(m_dir / "user_data");
    EDITORPROC& e = Start();
    const MSGBOXSEEN box = WaitForMessageBox(e.Pid(), kTimeoutMs, e.pi.hProcess);
    ASSERT_NE(box.hWnd, nullptr) << "no question";
    EXPECT_EQ(box.text, "データが存在しません！デフォルトデータを作成しますか？\n");
    EXPECT_EQ(box.caption, "デフォルトデータ作成の確認");
    EXPECT_FALSE(FindProcessWindow(e.Pid(), "Tessaroy4", nullptr)) << "the frame before the answer";
    ASSERT_TRUE(AnswerMessageBox(box.hWnd, IDYES));

    HWND hFrame = WaitForFrame(e);
    ASSERT_NE(hFrame, nullptr) << "box: " << WindowText(GetDlgItem(FindMessageBox(e.Pid()), kBoxTextId));
    EXPECT_EQ(FindMessageBox(e.Pid()), nullptr) << "the question is asked once";
    EXPECT_EQ(CompareTrees(m_dir / "default", m_dir / "data"), "");
    for (const char* lpFolder : kProjectFolders) EXPECT_TRUE(IsFolder(m_dir / lpFolder)) << lpFolder;
    const std::string report = File("Report_Editor.txt");
    EXPECT_EQ(report.rfind("App : ver 420\r\nOS : ", 0), 0u) << report;
    for (const char* lpLine : {"\r\nDirectX : ", "\r\nCPU : ", "\r\nMem Total : ", "\r\nVir Free : ", "\r\nHD Free : "})
        EXPECT_NE(report.find(lpLine), std::string::npos) << lpLine;
    // The system, and nothing that failed: the laid-out project holds every file the start opens
    // (the sound preview's wave\free.wav among them).
    const size_t nLastLine = report.find("\r\nHD Free : ");
    ASSERT_NE(nLastLine, std::string::npos);
    EXPECT_EQ(report.find("\r\n", nLastLine + 2), report.size() - 2) << report;
    EXPECT_EQ(ExitByEscape(e, hFrame), 0);
}

TEST_F(EditorStart, WithOnlyTheFactoryCopyNoEndsWithoutDataOrWindow)
{
    const std::string config = File("e_data\\EditConfig.dat");
    ASSERT_FALSE(config.empty());
    EDITORPROC& e = Start();
    const MSGBOXSEEN box = WaitForMessageBox(e.Pid(), kTimeoutMs, e.pi.hProcess);
    ASSERT_NE(box.hWnd, nullptr) << "no question";
    EXPECT_EQ(box.caption, "デフォルトデータ作成の確認");
    EXPECT_TRUE(AnswerMessageBox(box.hWnd, IDNO));
    const EXITSEEN seen = WaitExitSeeing(e);
    EXPECT_EQ(seen.nCode, 0);
    EXPECT_TRUE(seen.boxes.empty()) << seen.boxes[0];
    EXPECT_FALSE(seen.bFrame);
    EXPECT_FALSE(IsFolder(m_dir / "data"));
    EXPECT_TRUE(File("e_data\\EditConfig.dat") == config) << "a failed start writes no configuration";
}

TEST_F(EditorStart, WithoutDataAndFactoryCopyEndsWithoutAMessage)
{
    RemoveDirectoryTree(m_dir / "default");
    EDITORPROC& e = Start();
    const EXITSEEN seen = WaitExitSeeing(e);
    EXPECT_EQ(seen.nCode, 0);
    EXPECT_TRUE(seen.boxes.empty()) << seen.boxes[0];
    EXPECT_FALSE(seen.bFrame);
    EXPECT_FALSE(IsFolder(m_dir / "data"));
}

TEST_F(EditorStart, ASecondEditorInTheProjectTellsAndEndsTheFirstRunsOn)
{
    MakeData();
    const STARTED first = StartToStageEditor();
    ASSERT_NE(first.hFrame, nullptr);

    EDITORPROC& second = Start();
    const MSGBOXSEEN box = WaitForMessageBox(second.Pid(), kTimeoutMs, second.pi.hProcess);
    ASSERT_NE(box.hWnd, nullptr);
    EXPECT_EQ(box.text, "既に起動しています");
    EXPECT_EQ(box.caption, "二重起動");
    EXPECT_TRUE(AnswerMessageBox(box.hWnd, IDOK));
    const EXITSEEN seen = WaitExitSeeing(second);
    EXPECT_EQ(seen.nCode, 0);
    EXPECT_TRUE(seen.boxes.empty()) << seen.boxes[0];

    EXPECT_TRUE(IsRunning(first.lpProc->pi.hProcess));
    EXPECT_TRUE(IsWindow(first.hFrame));
    EXPECT_EQ(FindMessageBox(first.lpProc->Pid()), nullptr);
    EXPECT_EQ(ExitByEscape(*first.lpProc, first.hFrame), 0);
}

// An Editor that waits for input sleeps in its loop: over a few idle seconds it uses a small part
// of one processor (the bound is generous; a spinning loop uses all of it).
TEST_F(EditorStart, AnIdleEditorDoesNotSpin)
{
    MakeData();
    const STARTED s = StartToStageEditor();
    ASSERT_NE(s.hStageEditor, nullptr);
    PumpFor(1000);
    auto cpu = [&]() -> ULONGLONG {
        FILETIME created, exited, kernel, user;
        if (!GetProcessTimes(s.lpProc->pi.hProcess, &created, &exited, &kernel, &user)) return 0;
        auto u64 = [](const FILETIME& f) { return (static_cast<ULONGLONG>(f.dwHighDateTime) << 32) | f.dwLowDateTime; };
        return u64(kernel) + u64(user);
    };
    const ULONGLONG nCpuBefore = cpu();
    const DWORD nWallStart = GetTickCount();
    PumpFor(3000);
    const ULONGLONG nCpu100ns = cpu() - nCpuBefore;
    const ULONGLONG nWall100ns = static_cast<ULONGLONG>(GetTickCount() - nWallStart) * 10000;
    EXPECT_LT(nCpu100ns, nWall100ns / 4) << "CPU " << nCpu100ns / 10000 << " ms over " << nWall100ns / 10000
                                         << " ms";
    EXPECT_EQ(ExitByEscape(*s.lpProc, s.hFrame), 0);
}

}  // namespace
