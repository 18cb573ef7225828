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
    return hooks;
}

FILECHOICEHOOKS g_FileChoice = NoFileChoice();
