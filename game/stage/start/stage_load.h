// Loading a stage file for play: the file is found (the newest version of a name, when asked),
// checked for its end marker, read into the work stage g_PlayStage by the loader procedure, and
// its settings are copied into the keep stage that every restart of the stage starts from.
//
// The loader procedure runs through a hook: the Game runs it on its loader thread (thLoad) while
// the calling thread goes on handling its window messages; without a binding (native builds, the
// stage harness) it runs at once on the calling thread. A loader that is asked to stop gives up
// at its next read of the file and leaves the work stage as it was.
#pragma once
#include "model/record/byte_stream.h"
#include "model/stage/stage.h"

#include <cstdint>
#include <memory>

// Loads a stage file for play into g_PlayStage; 1 when it can be played. With bNewest the name
// stands for its newest version ("name.stg4_999" down to "_000"); without it the name is the
// path. The path, relative to the project folder, becomes the work stage's m_strLoadPath and
// the flag its m_bRelativePath. With a keep stage, the stage's settings, background layers,
// variable names, auto-vanish sets and ranking items are copied into it and its six entry lists
// (stage palette and placed layers) are emptied.
// 0: no version of the name exists (nothing shown); a damaged file (CheckStageFile); a file
// that cannot be read ("ステージファイル %s の読み込みに失敗しました！"); no player placed
// ("主人公が配置されていないのでプレイできません！" and a close request); a load that was
// stopped or given up by the loader hook (nothing shown). A name longer than a path can be is
// never cut to another name: it is treated as a file that does not exist. bChosen: the player
// chose the file (the free-play chooser); a damaged file or one without a player is then only
// reported, without the close request, and the Game stays where it was.
int LoadStage(const char* lpFileName, int32_t bNewest, cEdStage* lpKeep, int32_t bChosen = 0);

// What every restart of a stage copies from the keep stage into the work stage (and a load from the
// work stage into the keep stage): the settings and strings, the ranking items, the auto-vanish
// sets, the background layers and the variable names; the entries stay.
void CopyStageSettings(cEdStage& to, const cEdStage& from);
// The keep stage of a loaded stage: its settings (CopyStageSettings) and no entries of its own
// (stage palette and placed layers empty).
void KeepSettings(cEdStage& keep, const cEdStage& stage);

// Checks that a stage file of version 174 or later ends with the end marker; 0 after the box
// "ステージファイル %s が破損しています！" and a close request (none when the player chose the file,
// bChosen), else 1 (also for a file that cannot be opened or read: the loader reports that).
int CheckStageFile(const char* lpPath, int32_t bChosen = 0);

// The loader procedure: reads g_PlayStage from its m_strLoadPath and sets its m_bLoaded when
// all of it was read.
void StageLoaderProc();

struct STAGELOADERHOOKS {
    // Runs the loader procedure to its end: 1 when it ran and LoadStage goes on with what it
    // read; 0 when the caller gave the load up (its thread was asked to quit, or its window to
    // close), after the procedure has been stopped and has ended.
    int (*pfnRun)(void (*lpProc)());
    // True when the loader procedure is asked to stop (checked before every read of the file).
    bool (*pfnShouldStop)();
    // Opens the stage file for the loader procedure; null when it cannot be opened. The
    // default is a file source that checks pfnShouldStop before every read.
    std::unique_ptr<cByteSource> (*pfnOpenSource)(const char* lpPath);
};

// The hooks; set at start-up before any load.
extern STAGELOADERHOOKS g_StageLoaderHooks;
// Their defaults: the procedure runs on the calling thread and is never asked to stop.
STAGELOADERHOOKS DefaultStageLoaderHooks();
// The default file source of the loader.
std::unique_ptr<cByteSource> OpenStageLoaderFile(const char* lpPath);
