// The repair of a damaged stage file from the copy that the Editor's stage save keeps in
// data\work\ while it writes (see stage_recover.cpp for how that save and this repair fit together).
#pragma once
#include <string>

// Tests the stage file (a project-relative path, as a rule with a leading ".\") and, when it is
// damaged, replaces it by its copy "data\work\<file name>":
// - a file of version 174 or later whose last four bytes are not the end marker, or a file too
//   short to hold its version and marker, is damaged;
// - a missing file whose copy waits in data\work\ is what a save that moved the file aside and
//   was cut off before the new file was in place leaves, and is restored the same way.
// The copy replaces the damaged file by one rename, and the user is told ("ファイルの復旧").
// Nothing is deleted unless the copy is there and loads as a whole stage: without such a copy,
// for an absolute path (whose copy cannot be told apart from another folder's file of the same
// name), or when the rename fails,
// the file is left as it is and the user is told in one error box that names the file and why it
// cannot be repaired (the report log has the detail).
// 1: the file needs no repair or was repaired; 0: it is damaged, was left as it is, and the user
// has been told (a loader then adds no message of its own for that file).
int RecoverStageFile(const char* lpPath);

// The copy of a stage file in data\work\ (data\work\ and the part of the path after its last '\').
std::string StageBackupPath(const char* lpPath);
