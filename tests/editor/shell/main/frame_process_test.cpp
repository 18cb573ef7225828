// The Editor's hidden host frame, driven from this process: its window, the notices it takes from
// other processes, Escape and the orderly exit, the recreation of the stage editor, and the
// minimise / restore protocol of the tool windows.
#include "tests/editor/shell/main/editor_process_fixture.h"

#include <cstdint>
#include <string>

namespace {

class EditorFrame : public EditorProcess {
protected:
    void SetUp() override
    {
        EditorProcess::SetUp();
        MakeData();
        RememberStage(kDefaultStage);
    }
};

TEST_F(EditorFrame, IsOneHiddenOneDotWindowOutsideTheDesktopThatOwnsTheStageEditor)
{
    const STARTED s = StartToStageEditor(kDefaultStageTitle);
    ASSERT_NE(s.hStageEditor, nullptr);
    EXPECT_EQ(ProcessWindows(s.lpProc->Pid(), "Tessaroy4").size(), 1u);
    RECT rcClient = {}, rcWindow = {};
    GetClientRect(s.hFrame, &rcClient);
    GetWindowRect(s.hFrame, &rcWindow);
    EXPECT_EQ(rcClient.right - rcClient.left, 1);
    EXPECT_EQ(rcClient.bottom - rcClient.top, 1);
    EXPECT_EQ(rcWindow.left, 9999);
    EXPECT_EQ(rcWindow.top, 9999);
    EXPECT_EQ(GetWindow(s.hStageEditor, GW_OWNER), s.hFrame);
    EXPECT_EQ(ExitByEscape(*s.lpProc, s.hFrame), 0);
}

// Notices of another process: malformed ones (no room for the value, no data) are ignored, and so
// is a well-formed end notice as far as the Editor's life goes: it runs on with its windows.
TEST_F(EditorFrame, TakesCopyDataFromAnotherProcessWithoutFaltering)
{
    const STARTED s = StartToStageEditor(kDefaultStageTitle);
    ASSERT_NE(s.hStageEditor, nullptr);
    struct NOTICE {
        const char* lpWhat;
        ULONG_PTR nKind;
        DWORD cbData;
        bool bData;
        int32_t nValue;
    };
    const NOTICE notices[] = {
        {"cbData 0 with data", 0, 0, true, 1},
        {"cbData 4 without data", 0, 4, false, 1},
        {"cbData 2", 0, 2, true, 1},
        {"kind 1 (start)", 1, 4, true, 7},
        {"kind 0 value 0", 0, 4, true, 0},
        {"kind 0 value 1 (end)", 0, 4, true, 1},
        {"kind 9", 9, 4, true, 1},
    };
    for (const NOTICE& n : notices) {
        SCOPED_TRACE(n.lpWhat);
        int32_t nValue = n.nValue;
        COPYDATASTRUCT cds = {n.nKind, n.cbData, n.bData ? &nValue : nullptr};
        DWORD_PTR nResult = 0;
        const LRESULT nAnswered = SendMessageTimeoutA(s.hFrame, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&cds),
                                                      SMTO_NORMAL, ScaledMs(kTimeoutMs), &nResult);
        if (!nAnswered) ReportGaveUp("the frame to answer the notice", kTimeoutMs, __FILE__, __LINE__);
        EXPECT_NE(nAnswered, 0) << "not answered";
        PumpFor(200);
        ASSERT_TRUE(IsRunning(s.lpProc->pi.hProcess));
        EXPECT_TRUE(IsWindow(s.hFrame));
        EXPECT_TRUE(IsWindow(s.hStageEditor));
        EXPECT_EQ(FindMessageBox(s.lpProc->Pid()), nullptr);
    }
    EXPECT_EQ(ExitByEscape(*s.lpProc, s.hFrame), 0);
}

// Escape asks; No keeps the Editor, Yes ends it, which saves the variable names and remembers
// the open stage.
TEST_F(EditorFrame, EscapeAsksNoKeepsTheEditorYesEndsItAndSavesWhatTheNextStartNeeds)
{
    const STARTED s = StartToStageEditor(kDefaultStageTitle);
    ASSERT_NE(s.hStageEditor, nullptr);
    // The files as the exit writes them, not as the start or the test left them.
    const std::string names = File("data\\GValInfo.dat");
    ASSERT_FALSE(names.empty());
    ASSERT_TRUE(DeleteFileA((m_dir / "data\\GValInfo.dat").c_str()));
    ASSERT_TRUE(DeleteFileA((m_dir / "e_data\\EditConfig.dat").c_str()));

    PostMessageA(s.hFrame, WM_KEYDOWN, VK_ESCAPE, 0);
    const MSGBOXSEEN box = WaitForMessageBox(s.lpProc->Pid(), kTimeoutMs, s.lpProc->pi.hProcess);
    ASSERT_NE(box.hWnd, nullptr);
    EXPECT_EQ(box.text, "終了しますか？\n");
    EXPECT_EQ(box.caption, "終了確認");
    ASSERT_TRUE(AnswerMessageBox(box.hWnd, IDNO));
    PumpFor(500);
    EXPECT_TRUE(IsRunning(s.lpProc->pi.hProcess));
    EXPECT_TRUE(IsWindow(s.hFrame));
    EXPECT_TRUE(IsWindowVisible(s.hStageEditor));
    EXPECT_EQ(FindMessageBox(s.lpProc->Pid()), nullptr);

    EXPECT_EQ(ExitByEscape(*s.lpProc, s.hFrame), 0);
    EXPECT_EQ(File("data\\GValInfo.dat"), names);
    EXPECT_EQ(LastStage(), kDefaultStage);
}

// The stage editor's request after a new, opened or closed stage: each one gives a new stage
// editor window on the same open stage.
TEST_F(EditorFrame, TwoRecreationRequestsInARowGiveANewStageEditorEachOnTheSameStage)
{
    const STARTED s = StartToStageEditor(kDefaultStageTitle);
    ASSERT_NE(s.hStageEditor, nullptr);
    HWND hPrevious = s.hStageEditor;
    for (int i = 0; i < 2; i++) {
        SCOPED_TRACE(i);
        PostMessageA(s.hFrame, WM_USER, 1, 0);
        HWND hNew = WaitForStageEditor(*s.lpProc, s.hFrame, kDefaultStageTitle, hPrevious);
        ASSERT_NE(hNew, nullptr) << "found: " << WindowText(FindStageEditor(*s.lpProc, s.hFrame));
        EXPECT_FALSE(IsWindow(hPrevious)) << "the previous one stays";
        hPrevious = hNew;
    }
    EXPECT_EQ(ExitByEscape(*s.lpProc, s.hFrame), 0);
}

// Minimising the stage editor hides it and minimises the frame; an activation of the application
// from another thread brings both back.
TEST_F(EditorFrame, MinimisingTheStageEditorHidesItAndAnActivationRestoresIt)
{
    const STARTED s = StartToStageEditor(kDefaultStageTitle);
    ASSERT_NE(s.hStageEditor, nullptr);
    PostMessageA(s.hStageEditor, WM_SYSCOMMAND, SC_MINIMIZE, 0);
    WaitFor("the stage editor hidden and the frame minimised",
            [&] { return !IsWindowVisible(s.hStageEditor) && IsIconic(s.hFrame); });
    EXPECT_FALSE(IsWindowVisible(s.hStageEditor)) << "the stage editor stays shown after the minimise";
    EXPECT_TRUE(IsIconic(s.hFrame)) << "the frame is not minimised with the stage editor";

    DWORD_PTR nResult = 0;
    if (!SendMessageTimeoutA(s.hFrame, WM_ACTIVATEAPP, 1, static_cast<LPARAM>(GetCurrentThreadId()), SMTO_NORMAL,
                             ScaledMs(kTimeoutMs), &nResult))
        ReportGaveUp("the frame to answer the activation", kTimeoutMs, __FILE__, __LINE__);
    WaitFor("the stage editor shown and the frame restored",
            [&] { return IsWindowVisible(s.hStageEditor) && !IsIconic(s.hFrame); });
    EXPECT_TRUE(IsWindowVisible(s.hStageEditor)) << "the activation did not show the stage editor again";
    EXPECT_FALSE(IsIconic(s.hFrame)) << "the activation did not restore the frame";
    EXPECT_EQ(ExitByEscape(*s.lpProc, s.hFrame), 0);
}

}  // namespace
