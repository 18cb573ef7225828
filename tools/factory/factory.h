// The factory copy of a project: the folder default\ with the fixed-name project files and the
// default stage (default\stg4\), from which the programs make a new project's data\ folder
// and to which the project load falls back.
#pragma once
#include <string>

// The factory paths of the fixed-name files that are not database lists.
extern const char* const FACTORY_SYSTEM_PATH;       // "default\System.dat"
extern const char* const FACTORY_WORLDMAP_PATH;     // "default\WorldMap.dat"

// Writes default\ into the current folder (a project folder), every file through its record
// class with the current data version, and beside it e_data\EditConfig.dat, the Editor
// configuration of a fresh project (its last stage is the default stage). On the way the project
// globals (g_EdDatabase, g_EdSystem, g_EdCommonPalette, g_EdPrjOption, g_EdWorldMap, g_GValInfo)
// take the factory records, since the records check their references against them. 1 when every
// file was written; otherwise 0, and lpFailed (when given) lists the paths not written, one a line.
int WriteFactoryProject(std::string* lpFailed = nullptr);
