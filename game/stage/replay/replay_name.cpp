// The names of replay files: their extension and the name proposed for a stage's replay.
#include "base/paths.h"
#include "game/stage/replay/replay.h"

namespace {

const char kReplayFolder[] = "user_data\\rpl4\\";

}  // namespace

std::string ReplayExtension() { return "rpl4_" + std::to_string(DATA_VERSION_CURRENT); }

std::string ProposeReplayName(const std::string& stagePath, bool (*pfnExists)(const char* lpPath))
{
    if (stagePath.empty()) return "";
    // The stage's file name with the replay extension in place of its own.
    std::string name = stagePath.substr(stagePath.find_last_of("\\/") + 1);
    const size_t nDot = name.rfind('.');
    if (nDot != std::string::npos) name.erase(nDot);
    name += "." + ReplayExtension();

    char szCandidate[PATH_BUF] = "";
    for (int i = 0; i < REPLAY_PROPOSALS; i++) {
        for (int j = 0; j < REPLAY_PROPOSALS; j++) {
            if (!MakeNumberedName(szCandidate, name.c_str(), i, j)) return "";
            const std::string path = kReplayFolder + std::string(szCandidate);
            if (!pfnExists || !pfnExists(path.c_str())) return szCandidate;
        }
    }
    return szCandidate;
}
