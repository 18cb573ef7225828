// Sound effects against a DirectSound of the tests (and, once, the platform's own).
#include "base/log/log.h"
#include "game/media/sound_effects.h"
#include "tests/base/sound/sound_fixtures.h"
#include "tests/support/test_support.h"

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

// One recorded call on a fake buffer. Only n1 carries information: the position for
// SetCurrentPosition, the flags for Play, 0 for Stop.
struct CALL {
    std::string what;
    DWORD n1, n2;
};

// In-memory sound buffer that counts references but never deletes itself. cFakeDS owns it, so a
// test can still read m_nRefs, m_nVolume and calls after the code under test has released it.
class cFakeBuffer : public IDirectSoundBuffer {
public:
    cFakeBuffer(std::shared_ptr<std::vector<uint8_t>> data, DWORD nFlags, const WAVEFORMATEX* lpFormat)
        : m_data(std::move(data)), m_nFlags(nFlags)
    {
        // DirectSound wants a null format in a primary buffer's description, so m_format then
        // stays zeroed until SetFormat fills it.
        if (lpFormat) m_format = *lpFormat;
    }
    STDMETHOD(QueryInterface)(REFIID, void**) override { return E_NOINTERFACE; }
    STDMETHOD_(ULONG, AddRef)() override { return ++m_nRefs; }
    STDMETHOD_(ULONG, Release)() override { return --m_nRefs; }
    STDMETHOD(GetCaps)(LPDSBCAPS) override { return E_NOTIMPL; }
    STDMETHOD(GetCurrentPosition)(LPDWORD, LPDWORD) override { return E_NOTIMPL; }
    STDMETHOD(GetFormat)(LPWAVEFORMATEX, DWORD, LPDWORD) override { return E_NOTIMPL; }
    STDMETHOD(GetVolume)(LPLONG lp) override
    {
        *lp = m_nVolume;
        return DS_OK;
    }
    STDMETHOD(GetPan)(LPLONG) override { return E_NOTIMPL; }
    STDMETHOD(GetFrequency)(LPDWORD) override { return E_NOTIMPL; }
    STDMETHOD(GetStatus)(LPDWORD) override { return E_NOTIMPL; }
    STDMETHOD(Initialize)(LPDIRECTSOUND, LPCDSBUFFERDESC) override { return E_NOTIMPL; }
    STDMETHOD(Lock)(DWORD, DWORD, LPVOID* lp1, LPDWORD n1, LPVOID* lp2, LPDWORD n2, DWORD nFlags) override
    {
        // Only a lock of the entire buffer is served. It comes back as one region covering all the
        // data, so the second region, which real buffers use for wrap-around, is null and empty.
        if (nFlags != DSBLOCK_ENTIREBUFFER) return DSERR_INVALIDPARAM;
        *lp1 = m_data->data();
        *n1 = static_cast<DWORD>(m_data->size());
        if (lp2) *lp2 = nullptr;
        if (n2) *n2 = 0;
        return DS_OK;
    }
    STDMETHOD(Play)(DWORD, DWORD, DWORD nFlags) override
    {
        // n1 keeps the flags, which is how a test tells a looping play from a single one.
        calls.push_back({"Play", nFlags, 0});
        return DS_OK;
    }
    STDMETHOD(SetCurrentPosition)(DWORD n) override
    {
        calls.push_back({"SetCurrentPosition", n, 0});
        return DS_OK;
    }
    STDMETHOD(SetFormat)(LPCWAVEFORMATEX lp) override
    {
        m_format = *lp;
        return DS_OK;
    }
    STDMETHOD(SetVolume)(LONG n) override
    {
        m_nVolume = n;
        return DS_OK;
    }
    STDMETHOD(SetPan)(LONG) override { return E_NOTIMPL; }
    STDMETHOD(SetFrequency)(DWORD) override { return E_NOTIMPL; }
    STDMETHOD(Stop)() override
    {
        calls.push_back({"Stop", 0, 0});
        return DS_OK;
    }
    STDMETHOD(Unlock)(LPVOID, DWORD, LPVOID, DWORD) override { return DS_OK; }
    STDMETHOD(Restore)() override { return DS_OK; }

    // Shared between an original and its duplicates, as DirectSound duplicates share sample
    // memory; the volume, reference count and call list stay separate per buffer.
    std::shared_ptr<std::vector<uint8_t>> m_data;
    DWORD m_nFlags;
    WAVEFORMATEX m_format = {};
    LONG m_nVolume = 0;
    // Starts at 1 for the reference that the creator receives, so balanced use ends at exactly 0.
    ULONG m_nRefs = 1;
    // Holds Play, Stop and SetCurrentPosition in call order. Locking and volume changes are not
    // recorded, so loading a sound adds nothing here.
    std::vector<CALL> calls;
};

// Stand-alone DirectSound device that keeps each buffer it creates and can be told to fail at a
// chosen step through its result fields.
class cFakeDS : public IDirectSound {
public:
    STDMETHOD(QueryInterface)(REFIID, void**) override { return E_NOINTERFACE; }
    STDMETHOD_(ULONG, AddRef)() override { return ++m_nRefs; }
    STDMETHOD_(ULONG, Release)() override { return --m_nRefs; }
    STDMETHOD(CreateSoundBuffer)(LPCDSBUFFERDESC lpDesc, LPLPDIRECTSOUNDBUFFER lplp, IUnknown*) override
    {
        bool bPrimary = lpDesc->dwFlags & DSBCAPS_PRIMARYBUFFER;
        // Primary and secondary buffers fail independently, so a test can break initialisation or
        // loading alone. On failure nothing is added to buffers and *lplp is left untouched.
        if (bPrimary ? nPrimaryResult != DS_OK : nCreateResult != DS_OK) return bPrimary ? nPrimaryResult : nCreateResult;
        // The 0xEE fill makes bytes that a load did not write stand out when the contents are
        // compared with the samples.
        auto data = std::make_shared<std::vector<uint8_t>>(lpDesc->dwBufferBytes, 0xEE);
        // The vector holds pointers, so its growth moves the pointers and not the buffers;
        // addresses already handed out stay valid.
        buffers.push_back(std::make_unique<cFakeBuffer>(data, lpDesc->dwFlags, lpDesc->lpwfxFormat));
        *lplp = buffers.back().get();
        return DS_OK;
    }
    STDMETHOD(GetCaps)(LPDSCAPS) override { return E_NOTIMPL; }
    STDMETHOD(DuplicateSoundBuffer)(LPDIRECTSOUNDBUFFER lpOriginal, LPLPDIRECTSOUNDBUFFER lplp) override
    {
        // The old value is tested before the decrement: with 1 left, the first duplicate succeeds
        // and the second fails.
        if (nDuplicatesLeft-- == 0) return DSERR_OUTOFMEMORY;
        cFakeBuffer* lpSource = static_cast<cFakeBuffer*>(lpOriginal);
        // Passing on m_data gives the duplicate the same sample bytes, while its reference count
        // starts again at 1.
        buffers.push_back(std::make_unique<cFakeBuffer>(lpSource->m_data, lpSource->m_nFlags, &lpSource->m_format));
        *lplp = buffers.back().get();
        return DS_OK;
    }
    STDMETHOD(SetCooperativeLevel)(HWND hWnd, DWORD nLevel) override
    {
        // The arguments are recorded even when nCoopResult makes the call fail.
        hCoopWnd = hWnd;
        nCoopLevel = nLevel;
        return nCoopResult;
    }
    STDMETHOD(Compact)() override { return DS_OK; }
    STDMETHOD(GetSpeakerConfig)(LPDWORD) override { return E_NOTIMPL; }
    STDMETHOD(SetSpeakerConfig)(DWORD) override { return E_NOTIMPL; }
    STDMETHOD(Initialize)(LPCGUID) override { return DS_OK; }

    // Returns the n-th non-primary buffer in creation order, originals and duplicates alike, or
    // null when there are not that many. The primary buffer is left out so that indexes match the
    // buffers of the loaded sounds.
    cFakeBuffer* Secondary(size_t n)
    {
        std::vector<cFakeBuffer*> v;
        for (auto& b : buffers)
            if (!(b->m_nFlags & DSBCAPS_PRIMARYBUFFER)) v.push_back(b.get());
        return n < v.size() ? v[n] : nullptr;
    }
    // True only if the device and its buffers all stand at exactly 0. The counts are unsigned, so
    // one Release too many wraps to a huge value and fails this check as well.
    bool AllReleased() const
    {
        for (auto& b : buffers)
            if (b->m_nRefs != 0) return false;
        return m_nRefs == 0;
    }

    ULONG m_nRefs = 1;
    HRESULT nCreateResult = DS_OK, nPrimaryResult = DS_OK, nCoopResult = DS_OK, nFactoryResult = DS_OK;
    int nDuplicatesLeft = 1000;
    HWND hCoopWnd = nullptr;
    DWORD nCoopLevel = 0;
    std::vector<std::unique_ptr<cFakeBuffer>> buffers;
};

// FakeCreate is called through a plain function pointer that carries no context, so the device it
// hands out has to be reachable globally.
cFakeDS* g_lpFake = nullptr;

HRESULT WINAPI FakeCreate(LPCGUID, LPDIRECTSOUND* lplp, LPUNKNOWN)
{
    // A factory failure returns before *lplp is written, so the caller gets no device and has no
    // reference to give back.
    if (g_lpFake->nFactoryResult != DS_OK) return g_lpFake->nFactoryResult;
    *lplp = g_lpFake;
    return DS_OK;
}

// Routes DS_Init to the fake device and gives each test its own log files and a small PCM wave
// file.
class SoundEffectsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_lpFake = &fake;
        // Kept so that TearDown can put the platform's function back; the platform test at the end
        // depends on that.
        m_saved = g_pfnDirectSoundCreate;
        g_pfnDirectSoundCreate = FakeCreate;
        ASSERT_EQ(InitReportLog((dir / "Report.txt").c_str()), 1);
        InitErrorLog(1, (dir / "EC.txt").c_str());
        wav = dir / "hit.wav";
        WriteFileBytes(wav, AsString(WaveFile(1, 1, 22050, 8, samples)));
    }
    void TearDown() override
    {
        // Runs while fake still exists, because members are destroyed after TearDown. Some tests
        // have already called DS_UnInit themselves, so it must tolerate a second call.
        DS_UnInit();
        g_pfnDirectSoundCreate = m_saved;
        InitErrorLog(0, "");
    }
    std::string ErrorLogText() { return ReadFileBytes(dir / "EC.txt"); }
    // Gives a record with a null lplpBuffer, the state the tests read as "nothing loaded".
    DSSOUNDDATA Empty()
    {
        DSSOUNDDATA s;
        std::memset(&s, 0, sizeof(s));
        return s;
    }
    // Joins the recorded calls into one string so that their order is compared too. Each call ends
    // with a space, hence the trailing space in the expected texts.
    std::string PlayCalls(cFakeBuffer* b)
    {
        std::string s;
        for (const CALL& c : b->calls) s += c.what + "(" + std::to_string(c.n1) + ") ";
        return s;
    }

    cTempDir dir;
    cFakeDS fake;
    std::string wav;
    BYTES samples = {0x80, 0xA0, 0xC0, 0xA0, 0x80, 0x60};
    // An arbitrary value that is not a real window; the fake only stores it for comparison.
    HWND hWnd = reinterpret_cast<HWND>(static_cast<uintptr_t>(0x4242));
    HRESULT(WINAPI* m_saved)(LPCGUID, LPDIRECTSOUND*, LPUNKNOWN) = nullptr;
};

TEST_F(SoundEffectsTest, InitSetsUpThePrimaryBuffer)
{
    ASSERT_TRUE(DS_Init(hWnd, 22050, 8, 1));
    EXPECT_EQ(g_lpDS, &fake);
    EXPECT_EQ(fake.hCoopWnd, hWnd);
    EXPECT_EQ(fake.nCoopLevel, static_cast<DWORD>(DSSCL_PRIORITY));
    ASSERT_EQ(fake.buffers.size(), 1u);
    cFakeBuffer& primary = *fake.buffers[0];
    EXPECT_EQ(primary.m_nFlags, static_cast<DWORD>(DSBCAPS_PRIMARYBUFFER | DSBCAPS_CTRLVOLUME | DSBCAPS_CTRLPAN));
    EXPECT_EQ(primary.m_format.wFormatTag, WAVE_FORMAT_PCM);
    EXPECT_EQ(primary.m_format.nChannels, 1);
    EXPECT_EQ(primary.m_format.nSamplesPerSec, 22050u);
    // Derived values: 1 channel x 8 bits / 8 = 1 byte per block, and 22050 blocks x 1 byte = 22050
    // bytes per second.
    EXPECT_EQ(primary.m_format.nBlockAlign, 1);
    EXPECT_EQ(primary.m_format.nAvgBytesPerSec, 22050u);
    EXPECT_EQ(primary.m_format.wBitsPerSample, 8);
    DS_UnInit();
    EXPECT_TRUE(fake.AllReleased());
    EXPECT_EQ(g_lpDS, nullptr);
}

TEST_F(SoundEffectsTest, FailedInitLeavesTheGameMuteAndSaysWhy)
{
    // Each row names the result field to break through a member pointer, so one loop body covers
    // the three steps of initialisation.
    struct CASE {
        HRESULT cFakeDS::*lpResult;
        const char* lpErrorLine;
        const char* lpStep;
    } cases[] = {
        {&cFakeDS::nFactoryResult, "DIRECTSOUNDCREATE_ERR!", "DirectSoundCreate"},
        {&cFakeDS::nCoopResult, "SETCOOPERATIVELEVEL_ERR!", "SetCooperativeLevel"},
        {&cFakeDS::nPrimaryResult, "CREATESOUNDBUFFER_ERR!", "CreateSoundBuffer"},
    };
    for (const CASE& c : cases) {
        // A new device per row starts with one reference and no buffers, so nothing carries over
        // from the previous failure.
        cFakeDS local;
        g_lpFake = &local;
        local.*(c.lpResult) = DSERR_NODRIVER;
        InitErrorLog(1, (dir / "EC.txt").c_str());
        ASSERT_EQ(InitReportLog((dir / "Report.txt").c_str()), 1);
        EXPECT_FALSE(DS_Init(hWnd, 22050, 8, 1)) << c.lpStep;
        EXPECT_EQ(g_lpDS, nullptr);
        // If the factory fails, the device was never handed out and keeps its count of 1. After a
        // later failure DS_Init holds a reference and must drop it to 0.
        EXPECT_EQ(local.m_nRefs, c.lpResult == &cFakeDS::nFactoryResult ? 1u : 0u) << c.lpStep;  // released
        EXPECT_EQ(ErrorLogText(), std::string(c.lpErrorLine) + "\r\n");
        EXPECT_EQ(ReadFileBytes(dir / "Report.txt"),
                  std::string("DirectSound ") + c.lpStep + " 失敗 (0x88780078)：効果音は鳴りません\r\n");
        // Everything else succeeds silently.
        DSSOUNDDATA sound = Empty();
        // Without a device a load reports success but leaves the record empty, so callers need no
        // special case for a mute game.
        EXPECT_TRUE(DS_LoadSound(&sound, wav.c_str(), 2, 0));
        EXPECT_EQ(sound.lplpBuffer, nullptr);
        DS_Play(&sound, 0);
        EXPECT_EQ(DS_SetVolume(&sound, 0, -100, 0), 0);
        EXPECT_EQ(local.Secondary(0), nullptr);
    }
    // The last local device no longer exists here, so the global must point back at the fixture's.
    g_lpFake = &fake;
}

TEST_F(SoundEffectsTest, DuplicatesShareTheDataAndRotate)
{
    ASSERT_TRUE(DS_Init(hWnd, 22050, 8, 1));
    DSSOUNDDATA sound = Empty();
    ASSERT_TRUE(DS_LoadSound(&sound, wav.c_str(), 3, 0));
    EXPECT_STREQ(sound.szFileName, wav.c_str());
    ASSERT_EQ(sound.nBufferCount, 3);
    // Index 0 is the buffer that was created and filled; 1 and 2 are its duplicates.
    cFakeBuffer* b[3] = {fake.Secondary(0), fake.Secondary(1), fake.Secondary(2)};
    ASSERT_NE(b[2], nullptr);
    EXPECT_EQ(*b[0]->m_data, samples);
    // Comparing shared pointers tests for the same storage, which is stricter than equal bytes.
    EXPECT_EQ(b[1]->m_data, b[0]->m_data);  // shared
    EXPECT_EQ(b[0]->m_nFlags, static_cast<DWORD>(DSBCAPS_STATIC | DSBCAPS_CTRLVOLUME | DSBCAPS_CTRLPAN |
                                                 DSBCAPS_CTRLFREQUENCY | DSBCAPS_GETCURRENTPOSITION2));
    EXPECT_EQ(b[0]->m_format.nSamplesPerSec, 22050u);

    // Four plays over three buffers go to 0, 1, 2 and 0 again. Buffer 0 therefore shows two
    // rounds, and nNext ends at 4 mod 3 = 1. Each round stops and rewinds first, so a buffer that
    // is still playing starts over.
    for (int i = 0; i < 4; i++) DS_Play(&sound, 0);
    EXPECT_EQ(PlayCalls(b[0]), "Stop(0) SetCurrentPosition(0) Play(0) Stop(0) SetCurrentPosition(0) Play(0) ");
    EXPECT_EQ(PlayCalls(b[1]), "Stop(0) SetCurrentPosition(0) Play(0) ");
    EXPECT_EQ(PlayCalls(b[2]), "Stop(0) SetCurrentPosition(0) Play(0) ");
    EXPECT_EQ(sound.nNext, 1);
    // nNext is 1, so the looping play lands on the second buffer.
    DS_Play(&sound, 1);
    EXPECT_EQ(b[1]->calls.back().n1, static_cast<DWORD>(DSBPLAY_LOOPING));

    DS_ReleaseSound(&sound);
    EXPECT_EQ(sound.lplpBuffer, nullptr);
    for (cFakeBuffer* p : b) EXPECT_EQ(p->m_nRefs, 0u);
}

TEST_F(SoundEffectsTest, VolumeIsSetOnEveryBufferAndClamped)
{
    ASSERT_TRUE(DS_Init(hWnd, 22050, 8, 1));
    DSSOUNDDATA sound = Empty();
    ASSERT_TRUE(DS_LoadSound(&sound, wav.c_str(), 2, -300));
    EXPECT_EQ(fake.Secondary(0)->m_nVolume, -300);
    EXPECT_EQ(fake.Secondary(1)->m_nVolume, -300);
    // The rows run in order and relative ones build on what came before. Buffer 0 goes to -9800,
    // then -9800 - 500 = -10300 is held at -10000, then adding 20000 is held at 0. Buffer indexes
    // 2 and -1 lie outside the two loaded buffers and give 0.
    struct CASE {
        int nBuffer, nVolume, bRelative, nResult;
    } cases[] = {
        {0, -9800, 0, -9800}, {0, -500, 1, -10000}, {0, 20000, 1, 0},  {1, -20000, 0, -10000},
        {1, 500, 0, 0},       {1, 100, 1, 0},       {2, -100, 0, 0},   {-1, -100, 0, 0},
    };
    for (const CASE& c : cases) {
        EXPECT_EQ(DS_SetVolume(&sound, c.nBuffer, c.nVolume, c.bRelative), c.nResult) << c.nBuffer << " " << c.nVolume;
        if (c.nBuffer == 0 || c.nBuffer == 1) {
            EXPECT_EQ(DS_GetVolume(&sound, c.nBuffer), c.nResult);
        }
    }
    EXPECT_EQ(DS_GetVolume(&sound, 2), 0);
}

TEST_F(SoundEffectsTest, CompressedOrBrokenFilesAreRefused)
{
    ASSERT_TRUE(DS_Init(hWnd, 22050, 8, 1));
    std::string adpcm = dir / "adpcm.wav";
    // Format tag 2 is ADPCM. The load has to refuse it before creating a buffer, which the null
    // Secondary(0) below confirms.
    WriteFileBytes(adpcm, AsString(WaveFile(2, 1, 22050, 4, samples)));
    DSSOUNDDATA sound = Empty();
    EXPECT_FALSE(DS_LoadSound(&sound, adpcm.c_str(), 2, 0));
    EXPECT_EQ(ErrorLogText(), adpcm + "読み込み失敗！\r\n");
    EXPECT_EQ(sound.lplpBuffer, nullptr);
    EXPECT_EQ(fake.Secondary(0), nullptr);
    DS_Play(&sound, 0);  // stays silent

    // A duplicate that cannot be made: the effect is refused and nothing is left behind.
    InitErrorLog(1, (dir / "EC.txt").c_str());
    // Three buffers need two duplicates. The first succeeds and the second fails, so the original
    // and one duplicate exist by then and both must be released.
    fake.nDuplicatesLeft = 1;
    EXPECT_FALSE(DS_LoadSound(&sound, wav.c_str(), 3, 0));
    EXPECT_EQ(ErrorLogText(), wav + "のメモリ共用バッファの生成失敗！\r\n");
    EXPECT_EQ(sound.lplpBuffer, nullptr);
    EXPECT_EQ(fake.Secondary(0)->m_nRefs, 0u);
    EXPECT_EQ(fake.Secondary(1)->m_nRefs, 0u);

    InitErrorLog(1, (dir / "EC.txt").c_str());
    fake.nCreateResult = DSERR_OUTOFMEMORY;
    EXPECT_FALSE(DS_LoadSound(&sound, wav.c_str(), 1, 0));
    EXPECT_EQ(ErrorLogText(), wav + "生成失敗！\r\n");
}

TEST_F(SoundEffectsTest, LoadSoundsTakesEachRowsVolumeUnlessOverridden)
{
    ASSERT_TRUE(DS_Init(hWnd, 22050, 8, 1));
    cDSSoundList list(4);
    cDSSoundTable table(4);
    for (int i = 0; i < 4; i++) {
        CopyInto(list[i].szFileName, PATH_BUF, wav.c_str());
        list[i].nCount = 1;
        // Gives the rows 0, -100, -200 and -300, so each volume read back identifies its row.
        list[i].nVolume = -100 * i;
        std::memset(&table[i], 0, sizeof(DSSOUNDDATA));
    }
    CopyInto(list[2].szFileName, PATH_BUF, (dir / "none.wav").c_str());  // skipped, stays silent
    list[3].nCount = 0;                                                   // at least one buffer
    // An override of 0 means that each row's own volume applies. The result is 1 although row 2
    // names a file that does not exist.
    EXPECT_EQ(DS_LoadSounds(&table, &list, 0), 1);
    EXPECT_EQ(DS_GetVolume(&table[0], 0), 0);
    EXPECT_EQ(DS_GetVolume(&table[1], 0), -100);
    EXPECT_EQ(table[2].lplpBuffer, nullptr);
    EXPECT_EQ(table[3].nBufferCount, 1);
    EXPECT_EQ(DS_GetVolume(&table[3], 0), -300);

    // Loaded effects are kept; the others load with the override.
    LPDIRECTSOUNDBUFFER lpKept = table[0].lplpBuffer[0];
    CopyInto(list[2].szFileName, PATH_BUF, wav.c_str());
    // Only row 2 is still empty, so it alone loads, at -3000 instead of its own -200.
    EXPECT_EQ(DS_LoadSounds(&table, &list, -3000), 1);
    EXPECT_EQ(table[0].lplpBuffer[0], lpKept);
    EXPECT_EQ(DS_GetVolume(&table[0], 0), 0);
    EXPECT_EQ(DS_GetVolume(&table[2], 0), -3000);

    // The cursor sound: horizontal bits 0-1, vertical bits 2-3.
    cFakeBuffer* lpCursor = static_cast<cFakeBuffer*>(table[1].lplpBuffer[0]);
    // Flag 1 listens to the horizontal bits, 2 to the vertical ones and 3 to both. Input 0x4 with
    // flag 1 is silent because the direction is not listened to; 0x30 is silent because it lies
    // outside both pairs.
    struct CASE {
        uint32_t nInput;
        int nFlags;
        size_t nPlays;
    } cases[] = {{0x1, 1, 1}, {0x2, 1, 1}, {0x4, 1, 0}, {0x8, 2, 1}, {0x1, 2, 0}, {0x0, 3, 0}, {0x30, 3, 0}};
    for (const CASE& c : cases) {
        lpCursor->calls.clear();
        DS_PlayCursor(c.nInput, c.nFlags, 1);
        // One play is three recorded calls: Stop, SetCurrentPosition and Play.
        EXPECT_EQ(lpCursor->calls.size(), 3 * c.nPlays) << c.nInput << " " << c.nFlags;
    }

    // Has to run while the local table exists, since it clears the table's records in place.
    DS_UnInit();  // releases every effect of the table
    EXPECT_TRUE(fake.AllReleased());
    EXPECT_EQ(table[0].lplpBuffer, nullptr);
}

// Does not use the fixture, so DS_Init reaches the real DirectSound. A machine without a sound
// device is accepted as long as the report log gives the reason.
TEST(SoundEffectsPlatform, RealDirectSoundWorksOrSaysWhyNot)
{
    cTempDir dir;
    ASSERT_EQ(InitReportLog((dir / "Report.txt").c_str()), 1);
    std::string wav = dir / "a.wav";
    // 2205 bytes at 22050 per second are a tenth of a second, and 0x80 is silence in unsigned
    // 8-bit samples.
    WriteFileBytes(wav, AsString(WaveFile(1, 1, 22050, 8, BYTES(2205, 0x80))));
    bool bOk = DS_Init(GetDesktopWindow(), 22050, 8, 1);
    std::string log = ReadFileBytes(dir / "Report.txt");
    if (!bOk) {
        EXPECT_NE(log.find("効果音は鳴りません"), std::string::npos) << log;
    }
    DSSOUNDDATA sound = {};
    // Succeeds in both outcomes: with a device the sound loads, without one the call is a silent
    // success.
    EXPECT_TRUE(DS_LoadSound(&sound, wav.c_str(), 2, -1000));
    DS_Play(&sound, 0);
    DS_ReleaseSound(&sound);
    DS_UnInit();
    EXPECT_EQ(g_lpDS, nullptr);
}

}  // namespace
