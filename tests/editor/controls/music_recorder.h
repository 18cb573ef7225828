// A music player for the music preview's tests: it records what the preview asks, one text per call
// ("file <slot> <path>", "play <channel> <slot> loop <l> mode <m> force <f>", "stop"), takes every
// file and plays with a chosen result.
#pragma once
#include "editor/controls/music_preview.h"

#include <string>
#include <vector>

class cMusicRecorder : public cMusicPlayer {
public:
    std::vector<std::string> calls;
    int nPlayResult = 1;

    // Put in place of the Editor's player for the recorder's lifetime.
    cMusicRecorder() { SetMusicPreviewPlayer(this); }
    ~cMusicRecorder() override { SetMusicPreviewPlayer(nullptr); }
    cMusicRecorder(const cMusicRecorder&) = delete;
    cMusicRecorder& operator=(const cMusicRecorder&) = delete;

    int SetFile(int nSlot, const char* lpPath) override
    {
        calls.push_back("file " + std::to_string(nSlot) + " " + lpPath);
        return 1;
    }
    int Play(int nChannel, int nSlot, int bLoop, int nStopMode, int bForce) override
    {
        calls.push_back("play " + std::to_string(nChannel) + " " + std::to_string(nSlot) + " loop " +
                        std::to_string(bLoop) + " mode " + std::to_string(nStopMode) + " force " +
                        std::to_string(bForce));
        return nPlayResult;
    }
    void Stop() override { calls.push_back("stop"); }
};
