// The main of the Windows test programs: GoogleTest's, with the result of the run also written to
// the file that TS_TEST_RESULT names (tools/wine-run.sh sets it), as soon as the run is over and
// before its summary is printed. Wine's server ends a program by force when its process takes more
// than a moment to go once it is ending, as it may on a busy machine; the run's own result is then
// still known.
//
// Each test starts with the pointer in the screen's bottom-right corner. A window that is shown
// under the display's pointer gets a crossing event with that point, and a busy program reads it
// late: Wine then moves the cursor back there, in the middle of the input a test sends since, with
// the button the test holds (a drag began at one place went on at the other). Where the pointer
// stands on no window, no window shown at a program's start gets such an event.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <cstdlib>

namespace {

class cPointerParking : public testing::EmptyTestEventListener {
public:
    void OnTestStart(const testing::TestInfo&) override
    {
        INPUT in = {};
        in.type = INPUT_MOUSE;
        in.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
        in.mi.dx = 65535;
        in.mi.dy = 65535;
        SendInput(1, &in, sizeof in);
    }
};

class cResultFile : public testing::EmptyTestEventListener {
public:
    // End events reach the listeners last added first: this one before the summary's printer.
    void OnTestProgramEnd(const testing::UnitTest& unit) override
    {
        const char* lpPath = std::getenv("TS_TEST_RESULT");
        if (!lpPath) return;
        // Binary: the script reads a bare number (a text file's line would end in "\r\n").
        if (FILE* fp = std::fopen(lpPath, "wb")) {
            std::fprintf(fp, "%d\n", unit.Passed() ? 0 : 1);
            std::fclose(fp);
        }
    }
};

}  // namespace

int main(int argc, char** argv)
{
    std::printf("Running main() from tests/support/test_main.cpp\n");
    std::fflush(stdout);
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new cPointerParking);
    testing::UnitTest::GetInstance()->listeners().Append(new cResultFile);
    return RUN_ALL_TESTS();
}
