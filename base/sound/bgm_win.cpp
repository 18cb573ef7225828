/*
 * Chooses between OGG and MIDI for each music slot and silences the other side once one has
 * started. SetFile records a slot's file name and kind from the extension, and Play uses that kind
 * to decide which side to try, OGG first. The OGG side loads its module at run time and makes its
 * players through the exported function, so players have to go before the module does. SetFile,
 * Play and Stop have no effect until Init has succeeded.
 */
#include "base/sound/bgm.h"

#include "base/log/log.h"
#include "base/log/msgbox.h"
#include "base/paths.h"
#include "base/platform.h"

#include <cstring>
#include <new>

const char* const g_lpGameBgmOggNames[BGM_GAME_SLOTS] = {"bgm\\Title.ogg", "bgm\\WorldMap.ogg", "bgm\\Challenge.ogg",
                                                        "bgm\\Option.ogg", "bgm\\Stage.ogg"};
const char* const g_lpGameBgmMidiNames[BGM_GAME_SLOTS] = {"bgm\\Title.mid", "bgm\\WorldMap.mid", "bgm\\Challenge.mid",
                                                         "bgm\\Option.mid", "bgm\\Stage.mid"};
const char* const g_lpEditorBgmOggName = "bgm\\Free.ogg";
const char* const g_lpEditorBgmMidiName = "bgm\\Free.mid";

namespace {

// "Vox.dll" in the folder of the running program (never the current folder, which is the
// project folder: a project from someone else must not be able to bring a library).
std::string ModuleBesideProgram()
{
    char szPath[MAX_PATH] = "";
    DWORD n = GetModuleFileNameA(nullptr, szPath, sizeof(szPath));
    // GetModuleFileNameA returns the buffer size when the path was cut short, so that counts as a
    // failure too. The empty result makes Init skip the loading.
    if (n == 0 || n >= sizeof(szPath)) return "";
    char* lpSlash = std::strrchr(szPath, '\\');
    if (!lpSlash) return "";
    // Cuts behind the backslash: "C:\Game\Game.exe" leaves "C:\Game\", which gives
    // "C:\Game\Vox.dll".
    lpSlash[1] = 0;
    return std::string(szPath) + "Vox.dll";
}

}  // namespace

int cVox::Init()
{
    Release();
    std::string path = m_strModulePath.empty() ? ModuleBesideProgram() : m_strModulePath;
    DWORD nError = 0;
    if (!path.empty()) {
        // With this flag Windows looks for the libraries the module itself needs in the module's
        // folder, which requires a full path here.
        m_hModule = LoadLibraryExA(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
        if (!m_hModule) nError = GetLastError();
    }
    if (m_hModule) m_lpCreateVox = reinterpret_cast<LPCREATEVOX>(reinterpret_cast<void*>(GetProcAddress(m_hModule, VOX_CREATE_EXPORT)));
    // Release cleared the pointer above, so null covers both a module that did not load and one
    // without the export.
    if (!m_lpCreateVox) {
        if (!m_hModule)
            ReportLog("oggの初期化に失敗！ %s を読み込めません (%lu)：音楽はMIDIだけになります", path.c_str(), static_cast<unsigned long>(nError));
        else
            ReportLog("oggの初期化に失敗！ %s に %s がありません", path.c_str(), VOX_CREATE_EXPORT);
        if (m_hModule) FreeLibrary(m_hModule);
        m_hModule = nullptr;
        ErrorBoxF("oggの初期化に失敗！");
        return 0;
    }
    return 1;
}

void cVox::DestroyPlayers()
{
    if (!m_lplpPlayer) return;
    // Entries can be null when CreatePlayers stopped halfway; the array starts out all null for
    // this reason.
    for (int i = 0; i < m_nChannels; i++)
        if (m_lplpPlayer[i]) m_lplpPlayer[i]->Destroy();
    delete[] m_lplpPlayer;
    m_lplpPlayer = nullptr;
    m_nCurrent = -1;
}

int cVox::CreatePlayers(int nChannels)
{
    DestroyPlayers();
    m_nChannels = nChannels < 0 ? 0 : nChannels;
    if (!m_lpCreateVox) return 1;  // no module: no players, every Play fails
    m_lplpPlayer = new (std::nothrow) IVoxPlayer*[m_nChannels]();
    if (!m_lplpPlayer) {
        m_nChannels = 0;
        OutOfMemory();
        return 0;
    }
    for (int i = 0; i < m_nChannels; i++) {
        m_lplpPlayer[i] = m_lpCreateVox();
        if (!m_lplpPlayer[i]) {
            OutOfMemory();
            return 0;
        }
    }
    return 1;
}

// The checks on name, file and channel come before Stop, so failing them leaves the current music
// playing. A file that fails in Load has already silenced it.
int cVox::Play(int nChannel, const char* lpFileName, int bLoop)
{
    if (!lpFileName || !*lpFileName || !g_Platform.pfnPathExists(lpFileName)) return 0;
    if (nChannel < 0 || nChannel >= m_nChannels || !m_lplpPlayer || !m_lplpPlayer[nChannel]) return 0;
    Stop();
    IVoxPlayer* lpPlayer = m_lplpPlayer[nChannel];
    lpPlayer->Reset();
    if (!lpPlayer->Load(lpFileName)) {
        ReportLog("ogg %s を読み込めません", lpFileName);
        m_nCurrent = -1;
        return 0;
    }
    lpPlayer->SetRepeatCount(bLoop ? VOX_REPEAT_ENDLESS : 0);
    lpPlayer->Play();
    m_nCurrent = nChannel;
    // Why the music is silent, once per reason.
    std::string status = lpPlayer->GetStatusText();
    if (status != m_strLastStatus && !status.empty()) ReportLog("ogg %s : %s", lpFileName, status.c_str());
    // Stored even when empty, so a reason that disappears and comes back is logged again.
    m_strLastStatus = status;
    return 1;
}

void cVox::Stop()
{
    if (m_nCurrent < 0) return;
    if (m_lplpPlayer && m_nCurrent < m_nChannels && m_lplpPlayer[m_nCurrent]) m_lplpPlayer[m_nCurrent]->Stop();
    m_nCurrent = -1;
}

int cVox::Release()
{
    // The players' code lives in the module, so they must be destroyed before FreeLibrary.
    DestroyPlayers();
    m_nChannels = 0;
    m_lpCreateVox = nullptr;
    int nResult = 0;
    if (m_hModule) nResult = FreeLibrary(m_hModule) ? 1 : 0;
    m_hModule = nullptr;
    return nResult;
}

// The two name arrays are borrowed, not copied: they must hold nSlots entries each and outlive
// their use here, since SetFile writes into them and Play reads from them.
int cBgm::Init(int nChannels, char (*lpOggNames)[PATH_BUF], char (*lpMidiNames)[BGM_MIDI_NAME_BUF], int nSlots)
{
    m_bEnabled = 1;
    m_MidiList.DeleteAll();
    m_MidiList.m_vPlayers.clear();
    if (!m_Vox.Init()) {
        ErrorLog("m_Vox.Init失敗！");
        m_bEnabled = 0;
        return 0;
    }
    SetChannels(nChannels);
    m_lpOggNames = lpOggNames;
    m_lpMidiNames = lpMidiNames;
    m_vKind.assign(static_cast<size_t>(nSlots < 0 ? 0 : nSlots), BGM_KIND_ANY);
    m_nCurrentSlot = -1;
    return 1;
}

// Resizes the MIDI players, the OGG players and the active table together, so that one channel
// number is valid in all three. Existing OGG players are destroyed by this.
int cBgm::SetChannels(int nChannels)
{
    if (nChannels < 0) nChannels = 0;
    m_MidiList.Resize(nChannels);
    m_Vox.CreatePlayers(nChannels);
    m_vActive.assign(static_cast<size_t>(nChannels), BGM_ACTIVE_NONE);
    return 1;
}

// Also false while no name arrays are set, so callers may index the kinds and both arrays after a
// true result.
bool cBgm::SlotInRange(int nSlot)
{
    if (nSlot >= 0 && nSlot < m_vKind.Count() && m_lpOggNames && m_lpMidiNames) return true;
    if (!m_vKind.empty()) (void)m_vKind[nSlot];  // logs the bad slot and asks the window to close
    return false;
}

int cBgm::SetFile(int nSlot, const char* lpPath)
{
    if (!m_bEnabled) return 1;
    if (!SlotInRange(nSlot) || !lpPath) return 0;
    char szExt[PATH_BUF];
    if (!GetExtension(szExt, lpPath)) {
        m_lpOggNames[nSlot][0] = 0;
        m_lpMidiNames[nSlot][0] = 0;
        m_vKind[nSlot] = BGM_KIND_ANY;
        return 0;
    }
    if (std::strcmp(szExt, "mid") == 0 || std::strcmp(szExt, "MID") == 0) {
        char szMidi[PATH_BUF];
        ChangeExtension(szMidi, lpPath, "mid");
        CopyInto(m_lpMidiNames[nSlot], BGM_MIDI_NAME_BUF, szMidi);
        // The slot's old OGG name may remain, but this kind keeps Play from trying it.
        m_vKind[nSlot] = BGM_KIND_MIDI;
        return 1;
    }
    if (std::strcmp(szExt, "ogg") == 0 || std::strcmp(szExt, "OGG") == 0) {
        CopyInto(m_lpOggNames[nSlot], PATH_BUF, lpPath);
        m_vKind[nSlot] = BGM_KIND_OGG;
        return 1;
    }
    // For other extensions, including mixed case such as "Mid", both names get the path and the
    // kind stays open, so Play tries both sides although the result is 0.
    CopyInto(m_lpOggNames[nSlot], PATH_BUF, lpPath);
    CopyInto(m_lpMidiNames[nSlot], BGM_MIDI_NAME_BUF, lpPath);
    m_vKind[nSlot] = BGM_KIND_ANY;
    return 0;
}

// Asking for the slot that is already current succeeds without restarting it, unless forced. With
// an open kind and no playable OGG file, the slot falls through to its MIDI file.
int cBgm::Play(int nChannel, int nSlot, int bLoop, int nStopMode, int bForce)
{
    if (!m_bEnabled) return 1;
    if (nSlot == m_nCurrentSlot && !bForce) return 1;
    if (!SlotInRange(nSlot)) return 0;
    if (nChannel < 0 || nChannel >= m_vActive.Count()) {
        if (!m_vActive.empty()) (void)m_vActive[nChannel];
        return 0;
    }
    m_nCurrentSlot = nSlot;
    const int nKind = m_vKind[nSlot];
    if (nKind == BGM_KIND_ANY || nKind == BGM_KIND_OGG) {
        if (m_Vox.Play(nChannel, m_lpOggNames[nSlot], bLoop)) {
            m_vActive[nChannel] = BGM_ACTIVE_OGG;
            // The caller's stop mode applies only to an open kind; a slot fixed to OGG stops the
            // MIDI players with mode 0.
            m_MidiList.StopAll(nKind == BGM_KIND_ANY ? nStopMode : 0);
            return 1;
        }
    }
    if (nKind == BGM_KIND_ANY || nKind == BGM_KIND_MIDI) {
        if (m_MidiList.Play(nChannel, m_lpMidiNames[nSlot], bLoop)) {
            m_vActive[nChannel] = BGM_ACTIVE_MIDI;
            m_Vox.Stop();
            return 1;
        }
    }
    m_vActive[nChannel] = BGM_ACTIVE_NONE;
    // Forgets the slot, so the next request for it tries again instead of being taken as already
    // playing.
    m_nCurrentSlot = -1;
    m_Vox.Stop();
    m_MidiList.StopAll(0);
    return 0;
}

void cBgm::Stop()
{
    if (!m_bEnabled) return;
    m_MidiList.StopAll(0);
    m_Vox.Stop();
}

void cBgm::Release()
{
    if (!m_bEnabled) return;
    m_Vox.Release();
    m_MidiList.DeleteAll();
    m_MidiList.m_vPlayers.clear();
    // Makes a second call, such as the one from the destructor, return at once.
    m_bEnabled = 0;
}
