#include "editor/shell/file_choice.h"

namespace {

int Cancelled(void*, const FILECHOICE&, std::string&) { return 0; }

}  // namespace

FILECHOICEHOOKS NoFileChoice()
{
    FILECHOICEHOOKS hooks;
    hooks.pfnOpen = [](void* hOwner, const FILECHOICE& choice, std::string& path) {
        path.clear();
        return Cancelled(hOwner, choice, path);
    };
    hooks.pfnSave = Cancelled;
    hooks.pfnOpenMany = [](void*, const FILECHOICE&, std::vector<std::string>&) { return 0; };
    hooks.pfnFolder = [](void*, const FILECHOICE&, std::string& path) {
        path.clear();
        return 0;
    };
    return hooks;
}

FILECHOICEHOOKS g_FileChoice = NoFileChoice();
