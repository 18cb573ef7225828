// The Editor's file dialogs as the portable code sees them: what a dialog asks for, and the
// binding to the platform's open and save dialogs (the Editor binds them at start; until then
// every dialog counts as cancelled).
#pragma once
#include <string>
#include <vector>

// The length of a path edit that a file choice fills (the dialogs' template, stage palette, back
// image and output folder), in bytes.
enum { PATH_FIELD_BYTES = 260 };

struct FILECHOICE {
    const char* lpFolder;       // the folder it opens in, relative to the project folder
    const char* lpTitle;
    const char* lpDescription;  // the filter's text, e.g. "StageFile ( *.stg4_* )"
    const char* lpPattern;      // the filter's pattern, e.g. "*.stg4_*"
    const char* lpDefExt;       // appended to a name typed without one; null for none
};

struct FILECHOICEHOOKS {
    // One existing file: 1 with its path (as the platform gives it, usually full), 0 when
    // cancelled. The path is emptied first.
    int (*pfnOpen)(void* hOwner, const FILECHOICE& choice, std::string& path);
    // A file to write: path holds the proposed name (empty for none); 1 with the chosen path, 0
    // when cancelled (the path then unchanged).
    int (*pfnSave)(void* hOwner, const FILECHOICE& choice, std::string& path);
    // Existing files, several at once: 1 with one path per chosen file appended to paths (as the
    // platform gives them, usually full), 0 when cancelled.
    int (*pfnOpenMany)(void* hOwner, const FILECHOICE& choice, std::vector<std::string>& paths);
    // A folder, the browser opening at choice.lpFolder (its title choice.lpTitle; the other fields
    // unused): 1 with the chosen folder (usually full), 0 when cancelled (the path then empty).
    int (*pfnFolder)(void* hOwner, const FILECHOICE& choice, std::string& path);
};

extern FILECHOICEHOOKS g_FileChoice;
// The unbound hooks: both cancel.
FILECHOICEHOOKS NoFileChoice();
// Binds the platform's dialogs (the Editor's start).
void BindFileDialogs();
