// A stand-in for the Editor's file dialogs: records what each dialog asked for and answers with a
// scripted path (empty: the author cancels).
#pragma once
#include "editor/shell/file_choice.h"

#include <string>
#include <vector>

struct cFileChoiceRecorder {
    struct ASKED {
        bool bSave;
        std::string folder, title, description, pattern, defExt, proposed;
    };
    std::vector<ASKED> asked;
    std::vector<std::string> answers;  // in order; once they run out, cancel

    cFileChoiceRecorder()
    {
        s_lpCurrent = this;
        g_FileChoice.pfnOpen = [](void*, const FILECHOICE& choice, std::string& path) {
            path.clear();
            return s_lpCurrent->Answer(false, choice, path);
        };
        g_FileChoice.pfnSave = [](void*, const FILECHOICE& choice, std::string& path) {
            return s_lpCurrent->Answer(true, choice, path);
        };
    }
    ~cFileChoiceRecorder()
    {
        g_FileChoice = NoFileChoice();
        s_lpCurrent = nullptr;
    }

private:
    int Answer(bool bSave, const FILECHOICE& choice, std::string& path)
    {
        asked.push_back({bSave, choice.lpFolder, choice.lpTitle, choice.lpDescription, choice.lpPattern,
                         choice.lpDefExt ? choice.lpDefExt : "(none)", path});
        const size_t n = asked.size() - 1;
        if (n >= answers.size() || answers[n].empty()) return 0;
        path = answers[n];
        return 1;
    }
    static inline cFileChoiceRecorder* s_lpCurrent = nullptr;
};
