// The preview of background music from a dialog's choice: the music of a Bgm entry plays through
// the Editor's music player on its first channel, looped and restarted, until the dialog stops it.
// The player sits behind a seam so that a test can put a recorder in its place.
#pragma once
#include "base/sound/bgm.h"

#include <windows.h>

#include <cstdint>
#include <string>

// The music player of the Editor's previews (one channel, one slot: "bgm\Free.ogg" or
// "bgm\Free.mid"), set up and released by the Editor's start-up and shut-down.
extern cBgm g_EditorBgm;

// What the preview asks of a music player (the calls of cBgm it makes).
class cMusicPlayer {
public:
    virtual ~cMusicPlayer() = default;
    // 1 when the file is taken as music nSlot.
    virtual int SetFile(int nSlot, const char* lpPath) = 0;
    // 1 when it plays (or had nothing to do), 0 on failure.
    virtual int Play(int nChannel, int nSlot, int bLoop, int nStopMode, int bForce) = 0;
    virtual void Stop() = 0;
};

// The player the previews use: the Editor's (g_EditorBgm) unless a test has put another in place.
cMusicPlayer& MusicPreviewPlayer();
// Puts the player in place (null: the Editor's again); returns the one it replaces, or null when
// that was the Editor's.
cMusicPlayer* SetMusicPreviewPlayer(cMusicPlayer* lpPlayer);

// Plays the music of Bgm entry nValue: music 0 of the player gets the entry's file and plays on
// channel 0, looped, MIDI stop mode 0, forced. Values below 1 ("stop") and past the last entry do
// nothing and leave any music playing (0). A file the player does not take or cannot play shows
// "読み込み失敗！" over the window (0); 1 when it plays.
int PlayMusicEntry(HWND hWnd, int32_t nValue);
// The music file at the path the same way: 1 when it plays, 0 after "読み込み失敗！".
int PlayMusicFile(HWND hWnd, const std::string& strPath);
// Stops whatever the preview plays.
void StopMusicPreview();
