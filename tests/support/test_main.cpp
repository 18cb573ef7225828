// The main of the Windows test programs: GoogleTest's, with the result of the run also written to
// the file that TS_TEST_RESULT names (tools/wine-run.sh sets it) before the program ends. Wine's
// server ends a program by force when its process takes more than a moment to go after its last
// thread has ended, as it may on a busy machine; the run's own result is then still known.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    std::printf("Running main() from tests/support/test_main.cpp\n");
    std::fflush(stdout);
    testing::InitGoogleTest(&argc, argv);
    const int nResult = RUN_ALL_TESTS();
    if (const char* lpPath = std::getenv("TS_TEST_RESULT")) {
        if (FILE* fp = std::fopen(lpPath, "w")) {
            std::fprintf(fp, "%d\n", nResult);
            std::fclose(fp);
        }
    }
    return nResult;
}
