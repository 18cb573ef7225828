// Fuzz target of the code-execution checker: any text checked. No crash, sanitizer report or
// endless work; false exactly when a box was shown, and never more than one; a text the check
// passed, run by the Game's evaluator over a context of plain values, shows no box but that of a
// zero divisor; and a text the check refused for zero divisors alone does not run there.
// With TS_CODE_SEEDS set to a folder, the target writes the statements of the shared table there
// as its seeds and ends.
#include "base/log/log.h"
#include "base/platform.h"
#include "editor/commands/code_check.h"
#include "game/flow/code_eval.h"
#include "tests/support/code_statement_table.h"
#include "tests/support/code_world.h"
#include "tests/support/fuzz_support.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

const char kZeroDivisor[] = "0除算が行われました！(";

int g_nBoxes = 0;
int g_nZeroDivisorBoxes = 0;
std::string g_strLastBox;

int RecordBox(void*, const char* lpText, const char*, unsigned)
{
    g_nBoxes++;
    g_strLastBox = lpText ? lpText : "";
    if (g_strLastBox.rfind(kZeroDivisor, 0) == 0) g_nZeroDivisorBoxes++;
    return BOX_ANSWER_OK;
}

// The statement run by the Game's evaluator over plain values: 1 when it ran.
int32_t RunInGame(const std::string& text)
{
    cCodeWorld w;
    return RunCode(text.c_str(), w.ctx);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    const char* lpDir = std::getenv("TS_CODE_SEEDS");
    if (!lpDir) return 0;
    int n = 0;
    for (const CODESTATEMENT& row : g_CodeStatements) {
        const std::string path = std::string(lpDir) + "/statement_" + std::to_string(n++) + ".txt";
        FILE* f = std::fopen(path.c_str(), "wb");
        if (!f) std::exit(1);
        std::fwrite(row.lpText, 1, std::strlen(row.lpText), f);
        std::fclose(f);
    }
    std::exit(0);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (text.find('\0') != std::string::npos) return 0;  // the edit control holds no nulls

    g_Platform.pfnMessageBox = RecordBox;
    InitErrorLog(1, "fuzz_code_check_error_log.txt");  // the Game's debug boxes show too
    g_nBoxes = 0;
    g_nZeroDivisorBoxes = 0;
    const bool bPassed = CheckCode(text.c_str());
    Check(bPassed == (g_nBoxes == 0));
    Check(g_nBoxes <= 1);  // the first error ends the check
    Check(bPassed == (s_bCodeError == 0));
    if (!bPassed) {
        // A divisor the check knows to be 0 is 0 in the Game too, whatever its state.
        if (g_nZeroDivisorBoxes == g_nBoxes) Check(RunInGame(text) == 0);
        return 0;
    }

    RunInGame(text);
    Check(g_nBoxes == 0 || (g_nBoxes == 1 && g_nZeroDivisorBoxes == 1));
    return 0;
}
