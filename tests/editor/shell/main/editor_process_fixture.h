// The Editor program as a process for the tests: the default project as tools/layout.sh lays it
// out, copied into a temporary folder and changed by each test, Editor.exe started in it, its
// windows and message boxes watched and answered from this process, and its files read back.
#pragma once
#include "model/editor/edit_config.h"
#include "model/record/version.h"
#include "tests/support/process_support.h"
#include "tests/support/test_support.h"

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

// The default stage as the Editor remembers it.
constexpr char kDefaultStage[] = ".\\data\\stg4\\Default.stg4_420";
constexpr char kTitle[] = "テッサロイ4";
constexpr char kDefaultStageTitle[] = "テッサロイ4  .\\data\\stg4\\Default.stg4_420";

inline std::string EditorPath() { return ProgramBesideTest("Editor.exe"); }

struct EDITORPROC {
    PROCESS_INFORMATION pi = {};
    bool bRunning = false;
    DWORD Pid() const { return pi.dwProcessId; }
};

// What was seen of a process while waiting for its end.
struct EXITSEEN {
    int nCode = -1;                    // -1: ended by force after the timeout
    std::vector<std::string> boxes;    // texts of the message boxes shown (each answered)
    std::vector<std::string> captions; // and their captions
    bool bFrame = false;               // a "Tessaroy4" window existed at some moment
};

class EditorProcess : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_nDataVersion = DATA_VERSION_CURRENT;
        g_nModelSide = MODEL_EDITOR;
        ASSERT_TRUE(CopyTree(WinePath(TS_DEFAULT_PROJECT_DIR), m_dir.Path()))
            << "the project laid out by tools/layout.sh (CTest fixture default_project): " << TS_DEFAULT_PROJECT_DIR;
        // Only the project: the programs the layout puts beside it are not the ones under test.
        DeleteFileA((m_dir / "Editor.exe").c_str());
        DeleteFileA((m_dir / "Game.exe").c_str());
    }
    void TearDown() override
    {
        for (const auto& lp : m_vStarted) End(*lp);
    }

    // data\ as the Editor's first start makes it (a copy of the factory folder).
    void MakeData() { ASSERT_TRUE(CopyTree(m_dir / "default", m_dir / "data")); }

    // The last stage of the Editor configuration set to the path (the rest as it was).
    void RememberStage(const std::string& path)
    {
        cEditConfig config;
        config.Load((m_dir / "e_data\\EditConfig.dat").c_str());
        config.m_strLastStage = path;
        ASSERT_EQ(config.Save((m_dir / "e_data\\EditConfig.dat").c_str()), 1);
    }
    // The palette and group windows switched off in the configuration, as the view menu does: the
    // tests that click into the stage view keep it uncovered on the test screen.
    void HideToolWindowsInConfig()
    {
        cEditConfig config;
        ASSERT_EQ(config.Load((m_dir / "e_data\\EditConfig.dat").c_str()), 1);
        for (int32_t n = PLACE_COMMON_BLOCK; n <= PLACE_CHARA_GROUP; n++) config.m_Place[n].m_bShown = 0;
        ASSERT_EQ(config.Save((m_dir / "e_data\\EditConfig.dat").c_str()), 1);
    }
    // The last stage of the configuration in the project; "<unreadable>" when it does not load.
    std::string LastStage()
    {
        cEditConfig config;
        if (!config.Load((m_dir / "e_data\\EditConfig.dat").c_str())) return "<unreadable>";
        return config.m_strLastStage;
    }

    // Starts the Editor in the project, shown normally.
    EDITORPROC& Start()
    {
        m_vStarted.emplace_back(new EDITORPROC);
        EDITORPROC& e = *m_vStarted.back();
        e.bRunning = StartProgramIn(EditorPath(), m_dir.Path(), e.pi);
        EXPECT_TRUE(e.bRunning) << EditorPath();
        return e;
    }

    // Waits for the end, answering every message box that comes on the way with the answer
    // (recording its text) and noting whether the frame window ever existed.
    EXITSEEN WaitExitSeeing(EDITORPROC& e, int nAnswer = IDOK, const char* lpFile = __builtin_FILE(),
                            int nLine = __builtin_LINE())
    {
        EXITSEEN seen;
        if (!e.bRunning) return seen;
        HWND hAnswered = nullptr;
        WaitFor(
            "the Editor to end, its boxes answered",
            [&] {
                if (!IsRunning(e.pi.hProcess)) return true;
                if (FindProcessWindow(e.Pid(), "Tessaroy4", nullptr)) seen.bFrame = true;
                HWND hBox = FindMessageBox(e.Pid());
                if (hBox && hBox != hAnswered) {
                    // Its text may be set a moment after it shows.
                    seen.boxes.push_back(MessageBoxText(hBox));
                    seen.captions.push_back(WindowText(hBox));
                    PostMessageA(hBox, WM_COMMAND, static_cast<WPARAM>(nAnswer), 0);
                    hAnswered = hBox;
                }
                return false;
            },
            kTimeoutMs, lpFile, nLine);
        seen.nCode = WaitExit(e, lpFile, nLine);
        return seen;
    }

    // Waits for the end; the exit code, or -1 after ending it by force.
    int WaitExit(EDITORPROC& e, const char* lpFile = __builtin_FILE(), int nLine = __builtin_LINE())
    {
        if (!e.bRunning) return -1;
        const int nCode = WaitExitCode(e.pi.hProcess, kTimeoutMs, lpFile, nLine);
        if (nCode == -1) ADD_FAILURE() << "the Editor did not end in time";
        End(e);
        return nCode;
    }

    void End(EDITORPROC& e)
    {
        if (!e.bRunning) return;
        EndStartedProgram(e.pi);
        e.bRunning = false;
    }

    // The frame window (class "Tessaroy4", title "テッサロイ4"); null when it did not come.
    HWND WaitForFrame(EDITORPROC& e, const char* lpFile = __builtin_FILE(), int nLine = __builtin_LINE())
    {
        return WaitForWindow(e.Pid(), "Tessaroy4", kTitle, false, lpFile, nLine);
    }

    // The stage editor: a visible dialog of the process owned by the frame that is not a message
    // box, with the title when one is given; null when none came in time.
    HWND WaitForStageEditor(EDITORPROC& e, HWND hFrame, const char* lpTitle = nullptr, HWND hNot = nullptr,
                            const char* lpFile = __builtin_FILE(), int nLine = __builtin_LINE())
    {
        HWND hFound = nullptr;
        WaitFor(
            "the stage editor",
            [&] {
                HWND h = FindStageEditor(e, hFrame);
                if (h && h != hNot && (!lpTitle || WindowText(h) == lpTitle)) hFound = h;
                return hFound || !IsRunning(e.pi.hProcess);
            },
            kTimeoutMs, lpFile, nLine);
        return hFound;
    }
    HWND FindStageEditor(EDITORPROC& e, HWND hFrame)
    {
        for (HWND h : ProcessWindows(e.Pid(), "#32770"))
            if (IsWindowVisible(h) && !IsMessageBox(h) && GetWindow(h, GW_OWNER) == hFrame) return h;
        return nullptr;
    }

    // Starts the Editor on a project whose data\ exists and waits for the frame and the stage
    // editor (with the title when given). Fails the test when either does not come.
    struct STARTED {
        EDITORPROC* lpProc = nullptr;
        HWND hFrame = nullptr;
        HWND hStageEditor = nullptr;
    };
    STARTED StartToStageEditor(const char* lpTitle = nullptr, const char* lpFile = __builtin_FILE(),
                               int nLine = __builtin_LINE())
    {
        STARTED s;
        s.lpProc = &Start();
        s.hFrame = WaitForFrame(*s.lpProc, lpFile, nLine);
        if (!s.hFrame) {
            const MSGBOXSEEN box = WaitForMessageBox(s.lpProc->Pid(), 1000, s.lpProc->pi.hProcess, lpFile, nLine);
            ADD_FAILURE() << "no frame window; box shown: \"" << box.text << "\"";
            return s;
        }
        s.hStageEditor = WaitForStageEditor(*s.lpProc, s.hFrame, lpTitle, nullptr, lpFile, nLine);
        // The title comes before the tool windows: the start is over when the Editor waits for
        // input.
        if (s.hStageEditor) WaitInputIdle(s.lpProc->pi.hProcess, kTimeoutMs, lpFile, nLine);
        if (!s.hStageEditor) {
            HWND h = FindStageEditor(*s.lpProc, s.hFrame);
            ADD_FAILURE() << "no stage editor" << (lpTitle ? std::string(" titled \"") + lpTitle + "\"" : "")
                          << "; found: " << (h ? "\"" + WindowText(h) + "\"" : "none")
                          << "; box: \"" << WindowText(GetDlgItem(FindMessageBox(s.lpProc->Pid()), kBoxTextId))
                          << "\"";
        }
        return s;
    }

    // Escape in the frame, answered Yes: the end of an orderly exit (boxes after the question
    // are failures, answered No so that nothing is saved). The exit code.
    int ExitByEscape(EDITORPROC& e, HWND hFrame, const char* lpFile = __builtin_FILE(), int nLine = __builtin_LINE())
    {
        PostMessageA(hFrame, WM_KEYDOWN, VK_ESCAPE, 0);
        const MSGBOXSEEN box = WaitForMessageBox(e.Pid(), kTimeoutMs, e.pi.hProcess, lpFile, nLine);
        EXPECT_EQ(box.text, "終了しますか？\n");
        EXPECT_EQ(box.caption, "終了確認");
        if (!box.hWnd) return WaitExit(e, lpFile, nLine);
        EXPECT_TRUE(AnswerMessageBox(box.hWnd, IDYES, lpFile, nLine));
        const EXITSEEN seen = WaitExitSeeing(e, IDNO, lpFile, nLine);
        for (size_t i = 0; i < seen.boxes.size(); i++)
            ADD_FAILURE() << "a further box at the exit: " << seen.captions[i] << ": " << seen.boxes[i];
        return seen.nCode;
    }

    // The same with a modified stage: Yes to the question, then No to the stage's save question.
    int ExitByEscapeAsked(EDITORPROC& e, HWND hFrame, const char* lpFile = __builtin_FILE(),
                          int nLine = __builtin_LINE())
    {
        PostMessageA(hFrame, WM_KEYDOWN, VK_ESCAPE, 0);
        MSGBOXSEEN box = WaitForMessageBox(e.Pid(), kTimeoutMs, e.pi.hProcess, lpFile, nLine);
        EXPECT_EQ(box.text, "終了しますか？\n");
        if (!box.hWnd) return WaitExit(e, lpFile, nLine);
        EXPECT_TRUE(AnswerMessageBox(box.hWnd, IDYES, lpFile, nLine));
        box = WaitForMessageBox(e.Pid(), kTimeoutMs, e.pi.hProcess, lpFile, nLine);
        EXPECT_EQ(box.text, "ステージが変更された可能性があります。\n保存しますか？");
        if (!box.hWnd) return WaitExit(e, lpFile, nLine);
        EXPECT_TRUE(AnswerMessageBox(box.hWnd, IDNO, lpFile, nLine));
        const EXITSEEN seen = WaitExitSeeing(e, IDNO, lpFile, nLine);
        for (size_t i = 0; i < seen.boxes.size(); i++)
            ADD_FAILURE() << "a further box at the exit: " << seen.captions[i] << ": " << seen.boxes[i];
        return seen.nCode;
    }

    std::string File(const std::string& name) { return ReadFileBytes(m_dir / name); }

    cTempDir m_dir;
    std::vector<std::unique_ptr<EDITORPROC>> m_vStarted;
};
