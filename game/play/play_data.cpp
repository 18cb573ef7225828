/*
 * Carries the state of a game between memory and its save files and applies the rules that change
 * it during play. Loading runs the record stream, the save time, the stock and the lists in a
 * fixed order, then fills in what older versions lack and normalizes the result; saving normalizes
 * first and writes the same order. The stage functions work on the same members: ResetStageStart
 * takes a snapshot that RestoreStageStart puts back. Ranges, lives and the start cell come from
 * g_PlayRules, which must be filled before these functions run.
 */
#include "game/play/play_data.h"

#include "base/helpers.h"
#include "base/log/log.h"
#include "base/log/msgbox.h"
#include "base/strings.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <ctime>

const char* const g_lpStorySlotBase = "user_data\\story\\Story";
const char* const g_lpChallengePath = "user_data\\challenge\\Challenge.dat";

namespace {

const char kSaveFailed[] = "%s のセーブに失敗！";

void ReadSaveTime(cByteSource& file, SAVETIME& t)
{
    uint16_t w[8] = {};
    file.ReadElements(w, 8, 2);
    t = SAVETIME{w[0], w[1], w[2], w[3], w[4], w[5], w[6], w[7]};
}

void WriteSaveTime(cByteSink& file, const SAVETIME& t)
{
    // The words stand in the field order of SAVETIME, day of week before day, and ReadSaveTime
    // relies on the same order.
    const uint16_t w[8] = {t.wYear, t.wMonth, t.wDayOfWeek, t.wDay, t.wHour, t.wMinute, t.wSecond, t.wMilliseconds};
    file.WriteElements(w, 8, 2);
}

// A vector that the flows and the map index by fixed numbers keeps at least that many entries.
void PadTo(cVector<int32_t>& v, int32_t nCount)
{
    if (v.Count() < nCount) v.resize(static_cast<size_t>(nCount), 0);
}

}  // namespace

// Comparing bytes works because the struct is eight uint16_t without padding.
bool operator==(const SAVETIME& a, const SAVETIME& b) { return memcmp(&a, &b, sizeof(SAVETIME)) == 0; }

SAVETIME GetLocalSaveTime()
{
    const time_t now = time(nullptr);
    struct tm local {};
#ifdef _WIN32
    localtime_s(&local, &now);
#else
    localtime_r(&now, &local);
#endif
    SAVETIME t{};
    t.wYear = static_cast<uint16_t>(local.tm_year + 1900);
    t.wMonth = static_cast<uint16_t>(local.tm_mon + 1);
    t.wDayOfWeek = static_cast<uint16_t>(local.tm_wday);
    t.wDay = static_cast<uint16_t>(local.tm_mday);
    t.wHour = static_cast<uint16_t>(local.tm_hour);
    t.wMinute = static_cast<uint16_t>(local.tm_min);
    // A leap second can give 60, which is held to 59. The milliseconds stay 0, since struct tm has
    // none.
    t.wSecond = static_cast<uint16_t>(local.tm_sec > 59 ? 59 : local.tm_sec);
    return t;
}

void cStageScore::RegisterMembers(int32_t)
{
    ClearMemberList();
    AddMember(&m_nBest);
    AddString(&m_strKey);
}

void cChallengeWorld::RegisterMembers(int32_t)
{
    ClearMemberList();
    AddMember(&m_bCleared);
    AddMember(&m_nBest);
}

// The registration order is the layout of the file, so a member may not move, and a new one needs
// its own version test. The tests do not run in ascending order: m_nMapView (194) stands before
// m_bGaveUp (190). A file of version 185, for example, holds 24 of the 28 integers, without the
// map view, the give-up flag and the saved map position.
void cPlayDataBase::RegisterMembers(int32_t nVersion)
{
    ClearMemberList();
    AddMember(&m_bStockPresent);
    AddMember(&m_nMapX);
    AddMember(&m_nMapY);
    AddMember(&m_nEventSlot);
    AddMember(&m_nLap);
    AddMember(&m_nStage);
    AddMember(&m_nPart);
    AddMember(&m_nEntryLives);
    AddMember(&m_nLives);
    AddMember(&m_nPartScore);
    AddMember(&m_nWorldScore);
    AddMember(&m_nTotalScore);
    AddMember(&m_nRestTime);
    AddMember(&m_nClearTime);
    if (VersionAtLeast(nVersion, 182)) {
        AddMember(&m_nRestHP);
        AddMember(&m_nRestSP);
    }
    AddMember(&m_bMultiPart);
    AddMember(&m_nBgm);
    if (VersionAtLeast(nVersion, 166)) AddMember(&m_bBgmLoop);
    if (VersionAtLeast(nVersion, 194)) AddMember(&m_nMapView);
    if (VersionAtLeast(nVersion, 190)) AddMember(&m_bGaveUp);
    if (VersionAtLeast(nVersion, 191)) {
        AddMember(&m_nSavedMapX);
        AddMember(&m_nSavedMapY);
    }
    AddMember(&m_nChallengeOpen);
    AddMember(&m_nSlot);
    if (VersionAtLeast(nVersion, 169)) AddMember(&m_bAutoSave);
    AddMember(&m_bRankingView);
    AddMember(&m_nRankingKind);
    AddString(&m_strStageKey);
    AddString(&m_strRankingName);
}

void cPlayDataBase::Load(cByteSource& file)
{
    cSaveRecord::Load(file);
    ReadSaveTime(file, m_SaveTime);
    LoadStock(file);
    LoadListFresh(m_vStageScore, file);
    LoadListFresh(m_vChallenge, file);
    LoadIntList(m_vClear, file);
    LoadIntList(m_vVar, file);
    // Members that the file's version lacks were not read and still hold whatever the record had
    // before, so they get their defaults here. Normalize comes last so that it sees the final
    // values.
    FixOlderVersion(g_nLoadVersion);
    Normalize();
}

void cPlayDataBase::Save(cByteSink& file)
{
    Normalize();
    // The current world event is a run-time reference; its slot in the file carries nothing.
    m_nEventSlot = 0;
    cSaveRecord::Save(file);
    WriteSaveTime(file, m_SaveTime);
    SaveStock(file);
    SaveList(m_vStageScore, file);
    SaveList(m_vChallenge, file);
    SaveIntList(m_vClear, file);
    SaveIntList(m_vVar, file);
}

// Each version number here pairs with the same number in RegisterMembers; a member added there
// under a new version needs its default here.
void cPlayDataBase::FixOlderVersion(int32_t nVersion)
{
    if (!VersionAtLeast(nVersion, 166)) m_bBgmLoop = 1;
    if (!VersionAtLeast(nVersion, 169)) m_bAutoSave = 0;
    if (!VersionAtLeast(nVersion, 182)) m_nRestHP = m_nRestSP = 0;
    if (!VersionAtLeast(nVersion, 190)) m_bGaveUp = 0;
    if (!VersionAtLeast(nVersion, 191)) m_nSavedMapX = m_nSavedMapY = 0;
    if (!VersionAtLeast(nVersion, 194)) m_nMapView = 0;
}

void cPlayDataBase::Normalize()
{
    const PLAYRULES& rules = g_PlayRules;
    // A position off the map goes to the start cell, not to the nearest edge.
    if (m_nMapX < 0 || m_nMapX >= rules.nMapWidth) m_nMapX = rules.nMapStartX;
    if (m_nMapY < 0 || m_nMapY >= rules.nMapHeight) m_nMapY = rules.nMapStartY;

    const int32_t nWorlds = rules.nChallengeWorlds < 0 ? 0 : rules.nChallengeWorlds;
    // Records beyond the project's world count are dropped, and missing ones are added as
    // uncleared with best score 0.
    m_vChallenge.resize(static_cast<size_t>(nWorlds));
    if (m_nChallengeOpen > nWorlds) m_nChallengeOpen = nWorlds;

    // -1 stands for no slot, so it is a valid value here.
    if (m_nSlot < -1 || m_nSlot >= STORY_SLOTS) m_nSlot = -1;
    if (m_nRankingKind < 0 || m_nRankingKind >= RANKING_KINDS) m_nRankingKind = 0;
    PadTo(m_vVar, COMMON_VARIABLES);
    PadTo(m_vClear, STORY_CLEAR_FLAGS);
    if (StockCount() < 1) ResetStock(1);
}

void cPlayDataBase::ResetPlayData()
{
    // Registration precedes ClearData, and the values other than zero are set after it.
    RegisterMembers(g_nDataVersion);
    ClearData();
    ResetStock(1);
    m_vClear.assign(STORY_CLEAR_FLAGS, 0);
    m_vClear[0] = 1;
    m_vVar.assign(COMMON_VARIABLES, 0);
    m_vStageScore.clear();
    m_vChallenge.clear();
    m_nChallengeOpen = 1;
    m_nSlot = -1;
    m_strRankingName = "aaa";
}

void cPlayDataBase::NewStoryGame()
{
    const PLAYRULES& rules = g_PlayRules;
    ResetPlayData();
    m_nMapX = rules.nMapStartX;
    m_nMapY = rules.nMapStartY;
    m_nLap = 0;
    if (rules.abInfiniteLives[GAMEMODE_STORY]) {
        m_nEntryLives = m_nLives = UNLIMITED_VALUE;
    } else {
        // Initial lives of 3 give m_nEntryLives 3 and m_nLives 2.
        m_nEntryLives = rules.anLives[GAMEMODE_STORY];
        m_nLives = rules.anLives[GAMEMODE_STORY] - 1;
    }
}

// A finite count is kept as loaded. Only the 999999 mark is replaced, when the project's rule for
// the mode is no longer unlimited.
void cPlayDataBase::ApplyLivesRule(int32_t nMode)
{
    const int32_t m = std::clamp(nMode, 0, GAMEMODE_RULES - 1);
    if (g_PlayRules.abInfiniteLives[m]) {
        m_nEntryLives = m_nLives = UNLIMITED_VALUE;
    } else if (m_nLives == UNLIMITED_VALUE) {
        m_nLives = g_PlayRules.anLives[m];
    }
}

// ---- save files ----

void StorySlotPath(std::string& path, int32_t nSlot)
{
    std::string number;
    NumToStr(number, nSlot + 1, 2, true, false);
    StrFormat(path, "%s%s.dat", g_lpStorySlotBase, number.c_str());
}

int cPlayDataBase::SaveStorySlot(int32_t nSlot, cVector<STORYSLOT>& slots)
{
    std::string path;
    StorySlotPath(path, nSlot);
    // The stamp is part of the file, so it is set before saving; the list entry follows only after
    // success. nSlot must be a valid index of slots.
    m_SaveTime = GetLocalSaveTime();
    if (!Save(path.c_str())) {
        ErrorBoxF(kSaveFailed, path.c_str());
        return 0;
    }
    STORYSLOT& slot = slots[nSlot];
    slot.bUsed = 1;
    slot.Time = m_SaveTime;
    return 1;
}

int cPlayDataBase::LoadStorySlot(int32_t nSlot)
{
    std::string path;
    StorySlotPath(path, nSlot);
    Load(path.c_str());
    ApplyLivesRule(GAMEMODE_STORY);
    return 1;
}

int cPlayDataBase::LoadChallenge()
{
    if (!Load(g_lpChallengePath)) return 0;
    ApplyLivesRule(GAMEMODE_CHALLENGE);
    return 1;
}

int cPlayDataBase::SaveChallenge()
{
    if (Save(g_lpChallengePath)) return 1;
    ErrorBoxF(kSaveFailed, g_lpChallengePath);
    return 0;
}

void BuildSlotList(cVector<STORYSLOT>& slots, const cPlayDataBase& reader)
{
    for (int32_t i = 0; i < slots.Count(); i++) {
        std::string path;
        StorySlotPath(path, i);
        std::unique_ptr<cFileSource> file = OpenLoadFile(path.c_str());
        if (file) {
            // A new copy for every file keeps values of one slot out of the next, and cloning the
            // reader gives the class that knows how to read the stock.
            std::unique_ptr<cSaveRecord> fresh = reader.CloneRecord();
            cPlayDataBase& record = static_cast<cPlayDataBase&>(*fresh);
            record.RegisterMembers(DATA_VERSION_CURRENT);
            record.ClearData();
            // The save time is not a registered member, so it is reset on its own.
            record.m_SaveTime = SAVETIME{};
            record.Load(*file);
            slots[i].bUsed = 1;
            slots[i].Time = record.m_SaveTime;
        } else {
            // Time keeps its old value here, which is why FormatSlotLabel tests bUsed before it
            // reads the time.
            slots[i].bUsed = 0;
        }
        CloseDataFile(file);
    }
}

std::string FormatSlotLabel(const STORYSLOT& slot)
{
    std::string text;
    if (slot.bUsed)
        StrFormat(text, "%04d/%02d/%02d %02d:%02d\n", slot.Time.wYear, slot.Time.wMonth, slot.Time.wDay,
                  slot.Time.wHour, slot.Time.wMinute);
    return text;
}

// ---- stage values ----

void cPlayDataBase::SetStageFile(const char* lpName)
{
    // The key is the file name up to and including a dot, without the extension. "Cave-1.dat"
    // gives "Cave." and sets m_bMultiPart; "Cave.dat" gives the same key with the flag at 0. A
    // null name or one with neither mark gives an empty key.
    m_strStageKey = lpName ? lpName : "";
    m_bMultiPart = 0;
    std::string& key = m_strStageKey;
    for (size_t i = key.size(); i-- > 0;) {
        if (key[i] == '-' && i + 1 < key.size() && key[i + 1] == '1') {
            m_bMultiPart = 1;
            key.resize(i);
            key += '.';
            return;
        }
    }
    const size_t nDot = key.rfind('.');
    if (nDot == std::string::npos)
        key.clear();
    else
        key.resize(nDot + 1);
}

// The total grows only by the improvement, so replaying a stage does not count it twice. With a
// best of 500, a result of 800 adds 300 to the total, and a result of 400 changes nothing. A new
// key adds its full value.
void cPlayDataBase::AddStageScore(const std::string& key, int32_t nValue)
{
    for (int32_t i = 0; i < m_vStageScore.Count(); i++) {
        cStageScore& entry = m_vStageScore[i];
        if (entry.m_strKey != key) continue;
        if (entry.m_nBest < nValue) {
            m_nTotalScore += nValue - entry.m_nBest;
            entry.m_nBest = nValue;
        }
        return;
    }
    m_vStageScore.emplace_back(key, nValue);
    m_nTotalScore += nValue;
}

int32_t cPlayDataBase::GetStageScore(const std::string& key) const
{
    for (const cStageScore& entry : m_vStageScore)
        if (entry.m_strKey == key) return entry.m_nBest;
    // An unknown stage gives the same 0 as a stage scored at 0.
    return 0;
}

// Must run before RestoreStageStart: m_vStartVar begins empty, and restoring from it would empty
// the common variables too.
void cPlayDataBase::ResetStageStart()
{
    m_vStartVar = m_vVar;
    m_nStartLives = m_nLives;
    m_nStartWorldScore = m_nWorldScore;
}

void cPlayDataBase::ClearRankingValues()
{
    m_nWorldScore = m_nRestTime = m_nClearTime = m_nRestHP = m_nRestSP = 0;
}

// With bAlways the variables, lives and world score all return to the snapshot. Otherwise the
// lives stay as they are and the rules decide about the variables.
int32_t cPlayDataBase::RestoreStageStart(int32_t bAlways, int32_t nGameMode, int32_t bTestPlay)
{
    // Stays true for a mode outside story to free, so a replay restores the variables.
    bool bRestoreVars = true;
    if (!bAlways) {
        if (bTestPlay)
            bRestoreVars = g_PlayRules.bTestRestoreVars != 0;
        else if (nGameMode >= GAMEMODE_STORY && nGameMode <= GAMEMODE_FREE)
            bRestoreVars = g_PlayRules.abRestoreVars[nGameMode] != 0;
    }
    if (bRestoreVars) m_vVar = m_vStartVar;
    if (bAlways) m_nLives = m_nStartLives;
    m_nWorldScore = m_nStartWorldScore;
    return m_nWorldScore;
}

// The stage scores and the total are kept, so on the next lap AddStageScore still counts only
// improvements.
void cPlayDataBase::NextLap()
{
    if (m_nLap < INT32_MAX) m_nLap++;
    for (int32_t& flag : m_vClear) flag = 0;
    m_nMapX = g_PlayRules.nMapStartX;
    m_nMapY = g_PlayRules.nMapStartY;
}

void cPlayDataBase::StepSelection(int32_t nMode, int32_t nCount)
{
    const uint8_t* enabled = g_PlayRules.aabRankingKind[std::clamp(nMode, 0, GAMEMODE_RULES - 1)];
    int32_t nEnabled = 0;
    for (int k = 0; k < RANKING_KINDS; k++) nEnabled += enabled[k] ? 1 : 0;
    // With no kind enabled the searches below would never end.
    if (nEnabled == 0) return;
    int32_t& kind = m_nRankingKind;
    kind = std::clamp(kind, 0, RANKING_KINDS - 1);
    // A count of 0 moves only if the current kind is disabled, on to the next enabled one.
    if (nCount == 0) {
        while (!enabled[kind]) kind = (kind + 1) % RANKING_KINDS;
        return;
    }
    // After the first step the kind cycles over the enabled kinds, so the count is taken modulo.
    const int64_t nAbs = nCount < 0 ? -static_cast<int64_t>(nCount) : nCount;
    // At least one step is taken, because the current kind may be disabled and only the first step
    // brings it into the cycle. With three kinds enabled, a count of 7 gives 1 + 6 % 3 = 1 step.
    // The 64-bit absolute value also holds for INT32_MIN.
    const int64_t nSteps = 1 + (nAbs - 1) % nEnabled;
    // Adding 4 modulo 5 steps back by one without a negative remainder: from kind 0 it gives 4.
    const int32_t nDelta = nCount > 0 ? 1 : RANKING_KINDS - 1;
    for (int64_t i = 0; i < nSteps; i++) {
        do kind = (kind + nDelta) % RANKING_KINDS;
        while (!enabled[kind]);
    }
}
