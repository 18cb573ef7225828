/*
 * Holds the project's folder names, paths and extensions as constant strings and creates the
 * folders by walking EDITOR_FOLDERS from first to last.
 */
#include "editor/shell/project_layout.h"

#include "base/fs.h"

// A parent stands before its subfolders, as "data", "data\stg4", "data\stg4\old_ver"; keep that
// order when adding one.
const char* const EDITOR_FOLDERS[] = {
    "e_data",
    "e_bmp",
    "user_data",
    "user_data\\story",
    "user_data\\challenge",
    "user_data\\free",
    "user_data\\rpl4",
    "data",
    "data\\database",
    "data\\stg4",
    "data\\stg4\\old_ver",
    "data\\work",
    "data\\plt4",
    "bmp",
    "bmp\\back",
    "bmp\\chara_sp",
    "bmp\\effect",
    "bmp\\picture",
    "bmp\\sword",
    "bmp\\convert",
    "bmp\\plt",
    "bmp\\hbt",
    "wave",
    "bgm",
};
// Taken from the array here, where its size is known; the header declares it without one.
const int EDITOR_FOLDER_COUNT = static_cast<int>(sizeof(EDITOR_FOLDERS) / sizeof(EDITOR_FOLDERS[0]));

const char* const DATA_FOLDER = "data";
const char* const FACTORY_FOLDER = "default";
const char* const OLD_STAGE_FOLDER = "data\\stg4\\old_ver\\";
const char* const SYSTEM_DATA_PATH = "data\\System.dat";
const char* const WORLDMAP_DATA_PATH = "data\\WorldMap.dat";
const char* const DEFAULT_STAGE_BASE = "data\\stg4\\Default.stg4";
const char* const FACTORY_DEFAULT_STAGE_BASE = "default\\stg4\\Default.stg4";

const char* const EXT_COMMON_PALETTE = "cplt4";
const char* const EXT_STAGE_STEM = "stg4";
const char* const EXT_STAGE_PALETTE = "plt4";
const char* const EXT_RANKING = "rkg";

int CreateProjectFolders()
{
    int nExisting = 0;
    // A failure does not end the loop, so the later folders are still tried and only the count is
    // lower.
    for (int i = 0; i < EDITOR_FOLDER_COUNT; i++)
        if (FolderCreate(EDITOR_FOLDERS[i])) nExisting++;
    return nExisting;
}
