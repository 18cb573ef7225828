// Background music of both programs: the music manager cBgm plays a slot's OGG Vorbis file
// through the OGG module (Vox.dll, wrapped by cVox) or its MIDI file through the MIDI stream
// players. Called from the user-interface thread only.
#pragma once
#ifdef _WIN32
#include "base/containers.h"
#include "base/fs.h"
#include "base/sound/midi_stream.h"
#include "base/sound/vox/vox_player.h"

#include <string>
#include <windows.h>

enum { BGM_MIDI_NAME_BUF = 264 };

// The Game's slots (title, world map, challenge, option, stage) start with these names; before it
// plays a slot the Game writes the music's file into it. The Editor's one slot previews music.
enum { BGM_GAME_SLOTS = 5 };
extern const char* const g_lpGameBgmOggNames[BGM_GAME_SLOTS];
extern const char* const g_lpGameBgmMidiNames[BGM_GAME_SLOTS];
extern const char* const g_lpEditorBgmOggName;
extern const char* const g_lpEditorBgmMidiName;

enum { BGM_KIND_ANY = 0, BGM_KIND_OGG = 1, BGM_KIND_MIDI = 2 };
enum { BGM_ACTIVE_NONE = 0, BGM_ACTIVE_OGG = 1, BGM_ACTIVE_MIDI = 2 };

// The OGG module, loaded at run time by full path from the program's own folder.
class cVox {
public:
    ~cVox() { Release(); }
    // Loads the module and finds CreateVox; 0 (with the box "oggの初期化に失敗！") when either fails.
    int Init();
    // One player per channel; 0 (after OutOfMemory) when the array or a player cannot be made.
    int CreatePlayers(int nChannels);
    // Plays the file on the channel, looping or once; 0 when the name is empty, the file is
    // missing or cannot be loaded.
    int Play(int nChannel, const char* lpFileName, int bLoop);
    void Stop();
    // Destroys the players and unloads the module; the result of unloading (0 when not loaded).
    int Release();

    IVoxPlayer** m_lplpPlayer = nullptr;
    int m_nChannels = 0;
    int m_nCurrent = -1;
    HMODULE m_hModule = nullptr;
    LPCREATEVOX m_lpCreateVox = nullptr;
    // The module's full path; empty means "Vox.dll" beside the program.
    std::string m_strModulePath;

private:
    void DestroyPlayers();
    std::string m_strLastStatus;
};

class cBgm {
public:
    ~cBgm() { Release(); }
    // 1, or 0 when the OGG module cannot be loaded (the manager then stays disabled).
    int Init(int nChannels, char (*lpOggNames)[PATH_BUF], char (*lpMidiNames)[BGM_MIDI_NAME_BUF], int nSlots);
    int SetChannels(int nChannels);
    // 1 when the file is recognised as OGG or MIDI by its extension, else 0.
    int SetFile(int nSlot, const char* lpPath);
    // 1 playing (or nothing to do), 0 failed. nStopMode: how the MIDI players stop when OGG starts.
    int Play(int nChannel, int nSlot, int bLoop, int nStopMode, int bForce);
    void Stop();
    void Release();

    int m_bEnabled = 0;
    cVox m_Vox;
    char (*m_lpOggNames)[PATH_BUF] = nullptr;
    cMidiList m_MidiList;
    char (*m_lpMidiNames)[BGM_MIDI_NAME_BUF] = nullptr;
    int m_nCurrentSlot = -1;
    cVector<int> m_vKind;
    cVector<int> m_vActive;

private:
    bool SlotInRange(int nSlot);
};
#endif
