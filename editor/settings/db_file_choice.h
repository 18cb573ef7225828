// The files the database window's records name, as the pages' "参照" chooses them: the folder,
// title and filter of each page's chooser, the length of the path boxes and the choice itself under
// the project's rule (ChooseProjectFile).
#pragma once
#include "editor/shell/file_choice.h"

#include <cstdint>
#include <string>

// The length of a page's path box (bitmaps, wave and music files), in bytes.
enum { DB_PATH_BYTES = 259 };

// What "参照" of the tab's page asks for (the sword types' two bitmaps share one); null for a tab
// whose records name no file.
const FILECHOICE* FindDbFileChoice(int32_t nTab);

// "参照" of the tab's page over hOwner: ChooseProjectFile with the tab's choice and a path box's
// length. 1 with the chosen file relative to the project folder; 0, the path unchanged, when the
// author cancels, when the file is refused (outside the project folder, a path too long: with a
// box) or when the tab names no file.
int ChooseDbFile(void* hOwner, int32_t nTab, std::string& path);
