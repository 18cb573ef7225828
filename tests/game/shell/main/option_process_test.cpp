// The option scene in the real Game under Wine: its menu on screen, value edits with wrap-around,
// Option.dat written when it is left, and the ranking name entry as a real dialog.
#include "tests/game/shell/main/game_process_fixture.h"

#include <tlhelp32.h>

#include <functional>

namespace {

// Title with the option entry alone: one decide enters the options.
const char kToOptions[] = "wait:0.1;5:Z;wait:5.1;";

class OptionProcess : public GameProcess {
protected:
    // The system data of the project with a change.
    void ChangeSystem(const std::function<void(cEdSystem&)>& fn)
    {
        SetCurrentDirectoryA(m_dir.Path().c_str());
        cEdSystem sys;
        for (int32_t i = 0; i < sys.m_TitleMenu.Count(); i++) sys.m_TitleMenu[i].m_bEnable = i == 5;
        for (int32_t i = 0; i < sys.m_OptionMenu.Count(); i++) sys.m_OptionMenu[i].m_bEnable = 1;
        fn(sys);
        EXPECT_EQ(sys.Save("data\\System.dat"), 1);
        SetCurrentDirectoryA(m_szOldDir);
    }

    GAMEPROC& StartScript(const std::string& script)
    {
        CreateDirectoryA((m_dir / "user_data").c_str(), nullptr);
        return Start("", SW_SHOWNORMAL, {{"TS_GAME_TEST_INPUT", script}});
    }


    // The dumps beside the test program, for a look at a failure.
    void KeepDumps(const std::string& prefix)
    {
        for (int k = 1; k <= 4; k++) {
            const std::string name = "GameDump_" + std::to_string(k) + ".bmp";
            if (FileExists(m_dir / name))
                WriteFileBytes(std::string(m_szOldDir) + "\\" + prefix + name, File(name.c_str()));
        }
    }

    // Pixels in a rectangle that are drawn (not the box's inside colour) in one dump and not in
    // the other: the shapes of texts, whatever colour the menu's colour cycle gives them.
    static int CountChanged(const DUMP& a, const DUMP& b, int x0, int y0, int x1, int y1)
    {
        const uint32_t backA = a.At(600, 400), backB = b.At(600, 400);
        int n = 0;
        for (int y = y0; y < y1; y++)
            for (int x = x0; x < x1; x++) n += (a.At(x, y) != backA) != (b.At(x, y) != backB);
        return n;
    }

    // The int32 at an offset of Option.dat.
    int32_t OptionInt(size_t nOffset)
    {
        const std::string bytes = File("user_data\\Option.dat");
        if (bytes.size() < nOffset + 4) return INT32_MIN;
        uint32_t v = 0;
        for (int i = 3; i >= 0; i--) v = v << 8 | static_cast<uint8_t>(bytes[nOffset + i]);
        return static_cast<int32_t>(v);
    }
    std::string OptionName()
    {
        const std::string bytes = File("user_data\\Option.dat");
        const int32_t n = OptionInt(28);
        if (n < 1 || bytes.size() < 32 + static_cast<size_t>(n)) return "<bad>";
        return bytes.substr(32, static_cast<size_t>(n) - 1);
    }

    // The texts of a dialog box the process shows (an error box, say), for a failure message.
    static std::string BoxTexts(const GAMEPROC& g)
    {
        std::string texts;
        HWND hBox = FindProcessWindow(g.pi.dwProcessId, "#32770", nullptr);
        for (HWND h = hBox ? GetWindow(hBox, GW_CHILD) : nullptr; h; h = GetWindow(h, GW_HWNDNEXT)) {
            char sz[256] = "";
            GetWindowTextA(h, sz, sizeof(sz));
            texts += std::string(sz) + "|";
        }
        return texts;
    }
    // Waits for the end; on a time-out says which box held the Game.
    int WaitEnd(GAMEPROC& g, const char* lpFile = __builtin_FILE(), int nLine = __builtin_LINE())
    {
        if (WaitForSingleObject(g.pi.hProcess, ScaledMs(kTimeoutMs)) == WAIT_TIMEOUT) {
            ReportGaveUp("the Game to end", kTimeoutMs, lpFile, nLine);
            ADD_FAILURE_AT(lpFile, nLine) << "the Game did not end; box: " << BoxTexts(g);
        }
        return WaitExit(g, kTimeoutMs, lpFile, nLine);
    }

    // Whether the process has the music player's module loaded (it is while the player is
    // initialised).
    static bool VoxLoaded(DWORD nPid)
    {
        HANDLE hSnap = CreateToolhelp32Snapshot(TH32CS_SNAPMODULE, nPid);
        if (hSnap == INVALID_HANDLE_VALUE) return false;
        MODULEENTRY32 me = {};
        me.dwSize = sizeof(me);
        bool bFound = false;
        for (BOOL b = Module32First(hSnap, &me); b && !bFound; b = Module32Next(hSnap, &me))
            bFound = _stricmp(me.szModule, "Vox.dll") == 0;
        CloseHandle(hSnap);
        return bFound;
    }
    bool WaitForDumpFile(int k, const char* lpFile = __builtin_FILE(), int nLine = __builtin_LINE())
    {
        const std::string name = "GameDump_" + std::to_string(k) + ".bmp.txt";
        return WaitFor(("the test mode's dump " + name).c_str(), [&] { return FileExists(m_dir / name); }, kTimeoutMs,
                       lpFile, nLine);
    }

    HWND WaitForDialog(DWORD nPid) { return WaitForWindow(nPid, "#32770", nullptr, true); }
    static std::string EditText(HWND hEdit)
    {
        char sz[64] = "";
        SendMessageA(hEdit, WM_GETTEXT, sizeof(sz), reinterpret_cast<LPARAM>(sz));
        return sz;
    }
};

TEST_F(OptionProcess, ValuesAreDrawnAtTheirColumnEditsWrapAndLeavingSavesTheFile)
{
    ChangeSystem([](cEdSystem&) {});
    // Dump 1: the menu. Volume (row 2): 7 up to 8, 9, 10, 0 (dump 2), then cancelled (dump 3).
    // Palette (row 0): down from 0 gives 23, decided (dump 4). Then back to the title.
    GAMEPROC& g = StartScript(std::string(kToOptions) +
                              "5:DUMP;10:DOWN;15:DOWN;20:Z;25:UP;30:UP;35:UP;40:UP;45:DUMP;50:X;55:DUMP;"
                              "60:UP;65:UP;70:Z;75:DOWN;80:Z;85:DUMP;90:X;wait:0.1;5:CLOSE");
    EXPECT_EQ(WaitEnd(g), 0);

    std::map<std::string, std::string> s1 = ScriptState(1), s2 = ScriptState(2), s3 = ScriptState(3), s4 = ScriptState(4);
    EXPECT_EQ(s1["scene"], "5");
    EXPECT_EQ(s1["state"], "1");
    EXPECT_EQ(s1["substate"], "1");
    EXPECT_EQ(s2["substate"], "2") << "editing the volume";
    EXPECT_EQ(s2["cursor"], "0,0") << "the edit's own cursor entry";
    EXPECT_EQ(s3["substate"], "1");
    EXPECT_EQ(s3["cursor"], "0,2") << "back on the volume row";
    EXPECT_EQ(s4["cursor"], "0,0");

    const DUMP d1 = ScriptDump(1), d2 = ScriptDump(2), d3 = ScriptDump(3), d4 = ScriptDump(4);
    ASSERT_EQ(d1.w, 640);
    ASSERT_EQ(d4.w, 640);
    const int yVolume = 96 + 2 * 16, yPalette = 96;
    // The volume's value changed from 7 to 0: only its value column changed on that row.
    EXPECT_GT(CountChanged(d1, d2, 208, yVolume, 640, yVolume + 16), 0);
    EXPECT_EQ(CountChanged(d1, d2, 0, yVolume, 192, yVolume + 16), 0);
    // Cancelled: the row is as before.
    EXPECT_EQ(CountChanged(d1, d3, 0, yVolume, 640, yVolume + 16), 0);
    // The palette variant 0 became 23: its value column changed, its label did not.
    EXPECT_GT(CountChanged(d1, d4, 208, yPalette, 640, yPalette + 16), 0);
    EXPECT_EQ(CountChanged(d1, d4, 0, yPalette, 192, yPalette + 16), 0);
    // Every listed value has text at x 208 (the name entry's "aaa" too); "back" has none.
    for (int row : {0, 1, 2, 3, 4})
        EXPECT_GT(CountOther(d1, 208, 96 + 16 * row, 240, 112 + 16 * row, d1.At(600, 400)), 0) << row;
    EXPECT_EQ(CountOther(d1, 208, 96 + 5 * 16, 400, 112 + 5 * 16, d1.At(600, 400)), 0);

    EXPECT_EQ(OptionInt(0), 420);
    EXPECT_EQ(OptionInt(8), 23) << "palette variant";
    EXPECT_EQ(OptionInt(12), 1) << "music";
    EXPECT_EQ(OptionInt(16), 7) << "volume back to its value before the edit";
    EXPECT_EQ(OptionName(), "aaa");
    if (HasFailure()) KeepDumps("OptionValues");
}

TEST_F(OptionProcess, WithEveryEntryDisabledThePaletteVariantIsListed)
{
    ChangeSystem([](cEdSystem& sys) {
        for (int32_t i = 0; i < sys.m_OptionMenu.Count(); i++) sys.m_OptionMenu[i].m_bEnable = 0;
    });
    GAMEPROC& g = StartScript(std::string(kToOptions) + "5:DUMP;10:Z;15:UP;20:Z;25:DOWN;30:DUMP;35:X;wait:0.1;5:CLOSE");
    EXPECT_EQ(WaitEnd(g), 0);
    const DUMP d1 = ScriptDump(1), d2 = ScriptDump(2);
    ASSERT_EQ(d1.w, 640);
    const uint32_t back = d1.At(600, 400);
    EXPECT_GT(CountOther(d1, 64, 96, 200, 112, back), 0) << "the palette entry's label";
    EXPECT_GT(CountOther(d1, 208, 96, 240, 112, back), 0) << "its value";
    EXPECT_EQ(CountOther(d1, 16, 112, 624, 460, back), 0) << "no other entry";
    EXPECT_EQ(ScriptState(2)["cursor"], "0,0") << "down wraps on the single row";
    EXPECT_EQ(OptionInt(8), 1);
    if (HasFailure()) KeepDumps("OptionSingle");
}

TEST_F(OptionProcess, NameEntryDialogEditsTheRegisteredName)
{
    ChangeSystem([](cEdSystem&) {});
    // Row 4 is the registered name; the dialog holds the game until it closes.
    GAMEPROC& g =
        StartScript(std::string(kToOptions) + "5:DOWN;10:DOWN;15:DOWN;20:DOWN;25:Z;30:DUMP;35:X;wait:0.1;5:CLOSE");
    HWND hMain = WaitForWindow(g.pi.dwProcessId, "Tessaroy4", nullptr, true);
    ASSERT_NE(hMain, nullptr);
    HWND hDlg = WaitForDialog(g.pi.dwProcessId);
    ASSERT_NE(hDlg, nullptr);
    RECT rcMain = {}, rcDlg = {};
    GetWindowRect(hMain, &rcMain);
    GetWindowRect(hDlg, &rcDlg);
    EXPECT_EQ(rcDlg.left - rcMain.left, 240);
    EXPECT_EQ(rcDlg.top - rcMain.top, 220);
    HWND hEdit = GetDlgItem(hDlg, 1003);
    ASSERT_NE(hEdit, nullptr);
    EXPECT_EQ(EditText(hEdit), "aaa");
    const DWORD nSel = static_cast<DWORD>(SendMessageA(hEdit, EM_GETSEL, 0, 0));
    EXPECT_EQ(LOWORD(nSel), 0);
    EXPECT_EQ(HIWORD(nSel), 3) << "the whole name is selected";
    char szStatic[64] = "";
    GetWindowTextA(GetDlgItem(hDlg, 1000), szStatic, sizeof(szStatic));
    EXPECT_STREQ(szStatic, "OK");

    // A typed character replaces the selected name; a fourth character is refused, a text of four
    // is cut to three; three double-byte characters are accepted.
    SendMessageA(hEdit, WM_CHAR, 'b', 0);
    EXPECT_EQ(EditText(hEdit), "b");
    SendMessageA(hEdit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("bcd"));
    SendMessageA(hEdit, EM_SETSEL, 3, 3);
    SendMessageA(hEdit, WM_CHAR, 'e', 0);
    EXPECT_EQ(EditText(hEdit), "bcd");
    SendMessageA(hEdit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("あいうえ"));
    EXPECT_EQ(EditText(hEdit), "あいう") << "cut to three characters";
    SendMessageA(hEdit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("bcd"));
    SendMessageA(hEdit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("あいう"));
    EXPECT_EQ(EditText(hEdit), "あいう");

    // Enter stores the name like OK; the game goes on.
    PostMessageA(hEdit, WM_KEYDOWN, VK_RETURN, 0);
    PostMessageA(hEdit, WM_KEYUP, VK_RETURN, 0);
    EXPECT_EQ(WaitEnd(g), 0);
    EXPECT_EQ(OptionName(), "あいう");
    EXPECT_EQ(ScriptState(1)["scene"], "5");
    const DUMP d = ScriptDump(1);
    ASSERT_EQ(d.w, 640);
    EXPECT_GT(CountOther(d, 208, 96 + 4 * 16, 260, 112 + 4 * 16, d.At(600, 400)), 0) << "the new name on screen";
}

TEST_F(OptionProcess, ClosingTheNameEntryKeepsTheName)
{
    ChangeSystem([](cEdSystem&) {});
    GAMEPROC& g = StartScript(std::string(kToOptions) + "5:DOWN;10:DOWN;15:DOWN;20:DOWN;25:Z;30:X;wait:0.1;5:CLOSE");
    HWND hDlg = WaitForDialog(g.pi.dwProcessId);
    ASSERT_NE(hDlg, nullptr);
    HWND hEdit = GetDlgItem(hDlg, 1003);
    SendMessageA(hEdit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("xyz"));
    EXPECT_EQ(EditText(hEdit), "xyz");
    PostMessageA(hDlg, WM_CLOSE, 0, 0);
    // The game thread goes on: it leaves the options and closes by its script.
    EXPECT_EQ(WaitEnd(g), 0);
    EXPECT_EQ(OptionName(), "aaa");
}

TEST_F(OptionProcess, MusicSwitchedOffStaysOffAndSwitchedOnStartsThePlayerAgain)
{
    ChangeSystem([](cEdSystem&) {});
    // In the options (dump 1), music (row 1) off, back to the title and into the options again
    // (dump 2); music on, back to the title (dump 3). Each dump is followed by two seconds without
    // input for the test's look.
    GAMEPROC& g = StartScript(std::string(kToOptions) +
                              "5:DUMP;125:DOWN;130:Z;135:UP;140:Z;145:X;wait:0.1;5:Z;wait:5.1;5:DUMP;"
                              "125:DOWN;130:Z;135:UP;140:Z;145:X;wait:0.1;5:DUMP;125:CLOSE");
    ASSERT_TRUE(WaitForDumpFile(1));
    EXPECT_TRUE(VoxLoaded(g.pi.dwProcessId)) << "music on at start-up";
    ASSERT_TRUE(WaitForDumpFile(2));
    EXPECT_FALSE(VoxLoaded(g.pi.dwProcessId)) << "released: the title's and the options' music requests did nothing";
    EXPECT_EQ(OptionInt(12), 0);
    ASSERT_TRUE(WaitForDumpFile(3));
    EXPECT_TRUE(VoxLoaded(g.pi.dwProcessId)) << "initialised again for the title";
    EXPECT_EQ(ScriptState(3)["scene"], "0");
    EXPECT_EQ(WaitEnd(g), 0);
    EXPECT_EQ(OptionInt(12), 1);
}

}  // namespace
