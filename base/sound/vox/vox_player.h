// The player object of the OGG module Vox.dll. The module exports CreateVox (no arguments, a
// new player or null); the music player uses the object through these operations, in this
// order of the operation table, and ends it with Destroy.
#pragma once
#include <cstdint>

enum : int32_t { VOX_REPEAT_ENDLESS = 0x7FFFFFFF };

class IVoxPlayer {
public:
    // 0: loads an OGG Vorbis file (path relative to the current folder); non-zero on success.
    virtual uint8_t Load(const char* lpFileName) = 0;
    // 1: starts playing from the beginning; non-zero when a file is loaded (also when there is
    // no output device: it then plays silently and GetStatusText says why).
    virtual uint8_t Play() = 0;
    // 2: stops playing.
    virtual uint8_t Stop() = 0;
    // 3: stops and forgets the loaded file (called before each load).
    virtual uint8_t Reset() = 0;
    // 4: passes after the first: 0 plays once, VOX_REPEAT_ENDLESS repeats endlessly.
    virtual uint8_t SetRepeatCount(int32_t nCount) = 0;
    // 5: non-zero while the output plays.
    virtual uint8_t IsPlaying() = 0;
    // 6: why the last Play gives no sound ("" when the output is open); valid until the next call.
    virtual const char* GetStatusText() = 0;
    // 7: frames of one pass of the loaded file (0 without one).
    virtual int64_t GetLength() = 0;
    // 8: sample rate and channel count of the loaded file (0 without one).
    virtual void GetFormat(int32_t* lpnRate, int32_t* lpnChannels) = 0;
    // 9: stops and destroys the object.
    virtual void Destroy() = 0;

protected:
    ~IVoxPlayer() = default;
};

// The export's name and type.
#define VOX_CREATE_EXPORT "CreateVox"
typedef IVoxPlayer* (*LPCREATEVOX)();
