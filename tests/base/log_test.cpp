/*
 * Checks the report log, the error log, the message boxes, and the texts made for system versions
 * and window messages. The log tests share a fixture that points both logs at files in a fresh
 * folder, then read those files back byte by byte. The box tests use a recorder that collects
 * boxes, beeps and close requests, so they can be counted and compared. The log settings and the
 * full-screen switch are global, so tests set the state they need and put back what would disturb
 * others.
 */
#include "base/fs.h"
#include "base/log/log.h"
#include "base/log/msgbox.h"
#include "base/log/msgname.h"
#include "base/log/sysinfo.h"
#include "tests/support/test_support.h"

#include <cstdio>

namespace {

// Gives each log test an empty report log and a named, enabled error log in its own folder.
class LogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        report = dir / "Report_Test.txt";
        error = dir / "EC_Test.txt";
        // A fatal failure here makes the test body be skipped, so no test runs on a report log
        // that could not be created.
        ASSERT_EQ(InitReportLog(report.c_str()), 1);
        InitErrorLog(1, error.c_str());
    }
    // The setting outlives the test, so the error log is switched off before later tests could
    // write into this test's folder.
    void TearDown() override { InitErrorLog(0, ""); }
    cTempDir dir;
    std::string report, error;
};

TEST_F(LogTest, ReportLogIsCreatedEmptyAndAppendedLineByLine)
{
    EXPECT_EQ(ReadFileBytes(report), "");
    EXPECT_EQ(ReportLog("App : ver %s", "420"), 1);
    EXPECT_EQ(ReportLog("n=%d", 7), 1);
    EXPECT_EQ(ReadFileBytes(report), "App : ver 420\r\nn=7\r\n");
    // A second start truncates.
    ASSERT_EQ(InitReportLog(report.c_str()), 1);
    EXPECT_EQ(ReadFileBytes(report), "");
}

TEST_F(LogTest, ReportLogIsReopenedAndNeverRecreated)
{
    ReportLog("one");
    FileRemove(report.c_str());
    // The append needs the file to exist: after the removal the call returns 0 and leaves no new
    // file behind.
    EXPECT_EQ(ReportLog("two"), 0);
    EXPECT_FALSE(FileExists(report));
}

TEST_F(LogTest, TextsWithDirectivesAreWrittenVerbatim)
{
    // These two calls take finished text. If it went through a formatter, %s and %n would fetch
    // arguments that were never passed, and %% would shrink to a single sign.
    ErrorLog("%s%n%%");
    ReportLogText("%s%n%%");
    EXPECT_EQ(ReadFileBytes(error), "%s%n%%\r\n");
    EXPECT_EQ(ReadFileBytes(report), "%s%n%%\r\n");
}

TEST_F(LogTest, ErrorLogStartsAfreshAtTheFirstLineOfARun)
{
    WriteFileBytes(error, "old run\r\n");
    // Naming the file again arms the truncation for the next write: "a" then replaces the old run
    // and "b2" is appended to it.
    InitErrorLog(1, error.c_str());
    EXPECT_EQ(ReadFileBytes(error), "old run\r\n");  // naming it writes nothing
    ErrorLog("a");
    ErrorLogF("b%d", 2);
    EXPECT_EQ(ReadFileBytes(error), "a\r\nb2\r\n");
}

TEST_F(LogTest, DisabledErrorLogCreatesNoFileAndDebugBoxesStaySilent)
{
    cHookRecorder hooks;
    // SetUp had enabled the log; the flag alone must silence it, although a usable name is passed.
    InitErrorLog(0, error.c_str());
    ErrorLog("x");
    ErrorLogF("%d", 1);
    EXPECT_EQ(DebugBoxF("%s", "hidden"), 0);
    EXPECT_FALSE(FileExists(error));
    EXPECT_TRUE(hooks.boxes.empty());
}

TEST_F(LogTest, ReportLogAndErrorCutsAt1023Characters)
{
    std::string longText(3000, 'x');
    ReportLogAndError("%s", longText.c_str());
    // The cut applies to the text and not to the line end: 3000 characters become 1023 plus
    // "\r\n", 1025 bytes in each file.
    EXPECT_EQ(ReadFileBytes(report), std::string(1023, 'x') + "\r\n");
    EXPECT_EQ(ReadFileBytes(error), std::string(1023, 'x') + "\r\n");
}

TEST(MsgBox, ErrorConventions)
{
    cHookRecorder hooks;
    // This test has no fixture, so it sets the disabled error log itself; the last part, on the
    // system-resource failure, depends on it.
    InitErrorLog(0, "");
    ErrorBoxF("%s %d", "失敗", 3);
    OutOfMemory();
    // Set before ConfirmExit, which returns true for this answer.
    hooks.nBoxAnswer = BOX_ANSWER_YES;
    EXPECT_TRUE(ConfirmExit(nullptr));
    ASSERT_EQ(hooks.boxes.size(), 3u);
    EXPECT_EQ(hooks.boxes[0].text, "失敗 3");
    EXPECT_EQ(hooks.boxes[0].caption, "エラー");
    EXPECT_EQ(hooks.boxes[1].text, "メモリが不足しています！");
    EXPECT_EQ(hooks.boxes[2].text, "終了しますか？\n");
    EXPECT_EQ(hooks.boxes[2].caption, "終了確認");
    EXPECT_EQ(hooks.boxes[2].uType, unsigned(BOX_YESNO));
    ASSERT_EQ(hooks.closes.size(), 1u);  // OutOfMemory closes the main window by posting
    EXPECT_EQ(hooks.closes[0].nAction, CLOSE_POST);

    // A system-resource failure beeps and closes without a box while the error log is disabled.
    SystemResourceError();
    EXPECT_EQ(hooks.boxes.size(), 3u);
    EXPECT_EQ(hooks.nBeeps, 1);
    // One close came from OutOfMemory, the second from SystemResourceError.
    EXPECT_EQ(hooks.closes.size(), 2u);
}

TEST(MsgBox, FullScreenDisplayTakesTheBox)
{
    cHookRecorder hooks;
    // Static because a lambda without captures is needed to convert to a plain function pointer,
    // and such a lambda cannot reach an ordinary local.
    static int s_nFullScreenBoxes = 0;
    g_pfnFullScreenMsgBox = [](const char*, const char*, unsigned) {
        s_nFullScreenBoxes++;
        return int(BOX_ANSWER_OK);
    };
    g_bFullScreenDisplay = true;
    ErrorBox("x");
    // No answer was set in the recorder, and whatever it returns by default does not count as Yes.
    EXPECT_TRUE(ConfirmExit(nullptr) == false);  // the exit question always uses the platform box
    // Both globals are reset so that later tests get the platform box again.
    g_bFullScreenDisplay = false;
    g_pfnFullScreenMsgBox = nullptr;
    EXPECT_EQ(s_nFullScreenBoxes, 1);
    // The one recorded box is the exit question; ErrorBox went to the full-screen function.
    EXPECT_EQ(hooks.boxes.size(), 1u);
}

TEST(SystemReport, WindowsNames)
{
    // The returned version is not always the one passed in: id 1 with 4.90 gives 1.90, id 0 with
    // 3.10 gives 1.0 and the unknown id 3 gives 5.1. An empty name can still come with a version,
    // as for id 2 with 6.2.
    struct CASE {
        int id, major, minor;
        const char* name;
        int outMajor, outMinor;
    } cases[] = {
        {0, 3, 10, "Windows 3.1", 1, 0},     {1, 4, 0, "Windows 95", 1, 0},
        {1, 4, 10, "Windows 98", 1, 10},     {1, 4, 90, "Windows Me", 1, 90},
        {1, 4, 20, "", 1, 20},               {2, 4, 0, "Windows NT 4.0", 4, 0},
        {2, 5, 1, "Windows XP", 5, 1},       {2, 6, 1, "Windows 7", 6, 1},
        {2, 6, 2, "", 6, 2},                 {3, 10, 0, "", 5, 1},
    };
    for (const CASE& c : cases) {
        // Starting at -1 exposes an output that was never written.
        int major = -1, minor = -1;
        EXPECT_STREQ(OSVersionName(c.id, c.major, c.minor, &major, &minor), c.name) << c.id << " " << c.major;
        EXPECT_EQ(major, c.outMajor);
        EXPECT_EQ(minor, c.outMinor);
    }
    // Both texts are empty, yet their separating blanks remain, hence the two leading spaces.
    EXPECT_EQ(OSVersionText("", "", 2, 9200), "  PID 2 Build 9200");
    EXPECT_TRUE(VersionAtLeast(6, 1, 6, 0));
    // The major number decides first, so the higher minor of 5.1 does not lift it above 6.0.
    EXPECT_FALSE(VersionAtLeast(5, 1, 6, 0));
}

TEST(SystemReport, DirectXVersionAndLines)
{
    // The second field becomes the high byte and the third the low byte: 09 and 00 give 0x900, 08
    // and 01 give 0x801.
    EXPECT_EQ(ParseDirectXVersion("4.09.00.0904"), 0x900);
    EXPECT_EQ(ParseDirectXVersion("4.08.01"), 0x801);
    EXPECT_EQ(ParseDirectXVersion(""), 0);

    cTempDir dir;
    std::string path = dir / "r.txt";
    SYSTEMREPORT r;
    r.osText = "Windows 7 Service Pack 1 PID 2 Build 7601";
    r.nDirectX = 0x900;
    r.vendor = "GenuineIntel";
    r.brand = "";
    // The clock is cut to whole megahertz, 2999 and not 3000, whereas free sizes are rounded: 2.6
    // becomes 3, and 2147483647 bytes become 2048MB. Totals keep three decimals.
    r.dClockHz = 2999999999.0;
    r.dMemTotal = 1048576.0 * 1.5;
    r.dMemFree = 1048576.0 * 2.6;
    r.dVirTotal = 1048576.0 * 4;
    r.dVirFree = 1048576.0;
    r.nDiskFree = 2147483647;
    FILE* fp = FileOpen(path.c_str(), "wb");
    ASSERT_NE(fp, nullptr);
    WriteSystemReport(fp, r);
    // Closing flushes the buffered text, so the file must be closed before it is read back.
    std::fclose(fp);
    EXPECT_EQ(ReadFileBytes(path),
              "OS : Windows 7 Service Pack 1 PID 2 Build 7601\r\n"
              "DirectX : 900\r\n"
              "CPU : GenuineIntel  2999\r\n"
              "Mem Total : 1.500MB\r\n"
              "Mem Free :   3MB\r\n"
              "Vir Total : 4.000MB\r\n"
              "Vir Free :   1MB\r\n"
              "HD Free : 2048MB\r\n");
}

TEST(MessageNames, FirstListedNameWins)
{
    // Several messages can share one number, for example 0x0100 is also WM_KEYDOWN, so the order
    // of the name table decides. A number without a name comes back as decimal text, as 0x7FFF
    // does.
    EXPECT_STREQ(GetMessageName(0x0000), "WM_NULL");
    EXPECT_STREQ(GetMessageName(0x0100), "WM_KEYFIRST");
    EXPECT_STREQ(GetMessageName(0x0200), "WM_MOUSEFIRST");
    EXPECT_STREQ(GetMessageName(0x010F), "WM_IME_COMPOSITION");
    EXPECT_STREQ(GetMessageName(0x0400), "WM_USER");
    EXPECT_STREQ(GetMessageName(0x8000), "WM_APP");
    EXPECT_STREQ(GetMessageName(0x7FFF), "32767");
}

}  // namespace
