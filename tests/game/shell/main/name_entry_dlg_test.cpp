// The ranking name entry dialog in this process: which text it edits (the options' name in the
// options, the stage scene's ranking name during a stage, nothing otherwise), driven from a second
// thread as a player would: type, then Enter.
#include "game/play/option_data.h"
#include "game/play/scene.h"
#include "game/shell/name_entry_dlg.h"
#include "game/stage/scene/stage_scene.h"
#include "tests/support/process_support.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <thread>

namespace {

HWND FindOwnDialog()
{
    struct FIND {
        DWORD nPid;
        HWND hFound;
    } find = {GetCurrentProcessId(), nullptr};
    EnumWindows(
        [](HWND h, LPARAM l) -> BOOL {
            FIND* f = reinterpret_cast<FIND*>(l);
            DWORD nPid = 0;
            GetWindowThreadProcessId(h, &nPid);
            char szClass[16] = "";
            GetClassNameA(h, szClass, sizeof(szClass));
            if (nPid != f->nPid || std::string(szClass) != "#32770" || !IsWindowVisible(h)) return TRUE;
            f->hFound = h;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&find));
    return find.hFound;
}

// Runs the name entry while a second thread types the text into it and presses Enter; the text
// the edit showed when the dialog opened.
std::string EnterName(const char* lpTyped)
{
    std::string shown = "<no dialog>";
    std::thread player([&] {
        HWND hDlg = nullptr;
        if (!WaitFor("the name entry dialog", [&] { return (hDlg = FindOwnDialog()) != nullptr; })) return;
        HWND hEdit = GetDlgItem(hDlg, IDC_NAMEENTRY_EDIT);
        char sz[32] = "";
        SendMessageA(hEdit, WM_GETTEXT, sizeof(sz), reinterpret_cast<LPARAM>(sz));
        shown = sz;
        SendMessageA(hEdit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(lpTyped));
        PostMessageA(hEdit, WM_KEYDOWN, VK_RETURN, 0);
        PostMessageA(hEdit, WM_KEYUP, VK_RETURN, 0);
    });
    RunNameEntry(nullptr);
    player.join();
    return shown;
}

}  // namespace

TEST(NameEntryDialog, EditsTheOptionsNameInTheOptionsAndTheRankingNameInAStage)
{
    g_OptionData.m_strName = "opt";
    g_SceneManager.m_nStartType = 0;

    g_SceneManager.m_nScene = SCENE_OPTION;
    EXPECT_EQ(EnterName("あいう"), "opt");
    EXPECT_EQ(g_OptionData.m_strName, "あいう");

    cStageScene* lpStage = new cStageScene();
    g_lpStageScene = lpStage;
    lpStage->m_strRankingName = "run";
    g_SceneManager.m_nScene = SCENE_STAGE;
    EXPECT_EQ(EnterName("xy"), "run");
    EXPECT_EQ(lpStage->m_strRankingName, "xy");
    EXPECT_EQ(g_OptionData.m_strName, "あいう") << "the options' name stays";
    delete lpStage;
    EXPECT_EQ(g_lpStageScene, nullptr);

    // Neither: the box edits nothing.
    g_SceneManager.m_nScene = SCENE_TITLE;
    EXPECT_EQ(NameEntryTarget(), nullptr);
    EnterName("zz");
    EXPECT_EQ(g_OptionData.m_strName, "あいう");
    g_SceneManager.m_nScene = SCENE_TITLE;
}
