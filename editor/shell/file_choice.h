// The Editor's file dialogs as the portable code sees them: what a dialog asks for, the binding
// to the platform's open and save dialogs (the Editor binds them at start; until then every dialog
// counts as cancelled), and the rule by which a chosen file becomes a path the project keeps.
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

// Where a chosen file lies for the project (ProjectFilePath).
enum {
    PROJECT_FILE_INSIDE = 0,    // inside the project folder: the path made relative to it
    PROJECT_FILE_OUTSIDE = 1,   // outside it (another drive, a way up out of it), or the folder unreadable
    PROJECT_FILE_TOO_LONG = 2,  // its path is longer than the field or the path buffer holds
};

// A chosen file (a full path, as the platform gives it) as the project refers to it: relative to
// the project folder, the current folder, without a leading ".\" (so bmp\back\sky.bmp). A project
// is moved and shared as one folder, and a file outside it would not be found there: for such a
// file, or a relative path longer than nMaxBytes, the reason, with the path unchanged.
int ProjectFilePath(std::string& path, size_t nMaxBytes);

// "参照" of a file the project refers to: the open dialog of the choice, then ProjectFilePath. A
// file outside the project folder is refused with an error box over hOwner that says where it must
// lie (in the project folder, such as in the choice's folder), a path too long with one that says
// so. 1 with the relative path; 0 when cancelled or refused.
int ChooseProjectFile(void* hOwner, const FILECHOICE& choice, std::string& path, size_t nMaxBytes);

extern FILECHOICEHOOKS g_FileChoice;
// The unbound hooks: both cancel.
FILECHOICEHOOKS NoFileChoice();
// Binds the platform's dialogs (the Editor's start).
void BindFileDialogs();
