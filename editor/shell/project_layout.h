// The fixed layout of a project folder as the Editor sees it: the folders it creates at every
// start, the paths of the project files and the file extensions. Every path is relative to the
// project folder, which is the program's current folder.
#pragma once

// The folders created at every start, in this order.
extern const char* const EDITOR_FOLDERS[];
extern const int EDITOR_FOLDER_COUNT;

extern const char* const DATA_FOLDER;           // "data"
extern const char* const FACTORY_FOLDER;        // "default"
extern const char* const OLD_STAGE_FOLDER;      // "data\stg4\old_ver\"
// (The save backups' folder data\work\ is STAGE_BACKUP_FOLDER of the stage model.)
extern const char* const SYSTEM_DATA_PATH;      // "data\System.dat"
extern const char* const WORLDMAP_DATA_PATH;    // "data\WorldMap.dat"
// The default stage without its version digits ("data\stg4\Default.stg4"; the files are
// "Default.stg4_" and three digits), and its factory copy.
extern const char* const DEFAULT_STAGE_BASE;
extern const char* const FACTORY_DEFAULT_STAGE_BASE;

extern const char* const EXT_COMMON_PALETTE;    // "cplt4"
extern const char* const EXT_STAGE_STEM;        // "stg4" (a stage file: "stg4_" and the version)
extern const char* const EXT_STAGE_PALETTE;     // "plt4"
extern const char* const EXT_RANKING;           // "rkg"

// Creates the folders of EDITOR_FOLDERS in order; an existing folder stays and a failure is
// ignored. Returns how many of them exist afterwards.
int CreateProjectFolders();
