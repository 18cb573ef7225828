/*
 * Keeps ranking lists sorted, stores them in one file per game mode and stage key, and lays out
 * one list for drawing. Reading and writing nest: the set handles its own record stream and the
 * list count, each list its flag and place count, and each place its members. LoadRanking and
 * SaveRanking share the set's m_strUnreadablePath, by which a failed load makes the next save to
 * the same path move the old file aside before writing.
 */
#include "game/play/ranking.h"

#include "base/helpers.h"
#include "base/log/log.h"
#include "base/platform.h"
#include "base/text_limit.h"
#include "model/database/list_fallback.h"

namespace {

// Higher-is-better flag of each kind's list in a reset set.
const int32_t kHigherBetter[RANKING_LISTS] = {1, 1, 0, 1, 1};

// Smallest stream of one place: its two counts, two members, one empty name.
enum { ENTRY_MIN_BYTES = 20, LIST_MIN_BYTES = 16 };

// Indexed by game mode, so the order must follow the GAMEMODE_ values.
const char* const kRankingFolders[] = {"user_data\\story\\", "user_data\\challenge\\", "user_data\\free\\"};
// Has no dot of its own; the stage key is expected to end with one.
const char kRankingExt[] = "rkg";

bool PathExists(const std::string& path) { return g_Platform.pfnPathExists(path.c_str()); }

}  // namespace

const char* const g_lpRankingModeNames[RANKING_MODES] = {
    "手動登録（登録名入力）",
    "手動登録（登録名固定）",
    "自動登録（登録名入力）",
    "自動登録（登録名固定）",
};

// ---- places ----

void cRankingEntry::RegisterMembers(int32_t)
{
    // Clearing first keeps a repeated call from registering a member twice. The order of the calls
    // fixes the order in the file.
    ClearMemberList();
    AddMember(&m_bValid);
    AddString(&m_strName);
    AddMember(&m_nValue);
}

// ---- lists ----

cRanking::cRanking()
{
    RegisterMembers(DATA_VERSION_CURRENT);
    m_vEntry.resize(RANKING_PLACES);
}

// The places are not registered, because Load and Save handle them after the record stream.
void cRanking::RegisterMembers(int32_t)
{
    ClearMemberList();
    AddMember(&m_bHigherBetter);
}

void cRanking::InitEntries()
{
    RegisterMembers(DATA_VERSION_CURRENT);
    // This clears the flag too, so unlike a newly constructed list the result ranks lower values
    // first until the caller sets m_bHigherBetter.
    ClearData();
    m_vEntry.clear();
    m_vEntry.resize(RANKING_PLACES);
}

void cRanking::Load(cByteSource& file)
{
    cSaveRecord::Load(file);
    int32_t nCount = 0;
    if (!file.ReadCount(nCount, ENTRY_MIN_BYTES)) return;
    // Fewer than 20 places, even none, are accepted, and the list then keeps that shorter length.
    if (nCount > RANKING_PLACES) {
        file.Fail("ランキングの順位数が多すぎます");
        return;
    }
    m_vEntry.clear();
    m_vEntry.resize(static_cast<size_t>(nCount));
    for (int32_t i = 0; i < nCount && file.IsGood(); i++) m_vEntry[i].Load(file);
}

void cRanking::Save(cByteSink& file)
{
    cSaveRecord::Save(file);
    SaveList(m_vEntry, file);
}

// Stops at the first free place, so taken places must come before free ones. With higher-is-better
// places 900, 500, free, the value 500 passes both taken places, since neither comparison is
// strictly true, and gets 2.
int32_t cRanking::FindRank(int32_t nValue) const
{
    for (int32_t i = 0; i < m_vEntry.Count(); i++) {
        const cRankingEntry& e = m_vEntry[i];
        if (!e.m_bValid) return i;
        if (m_bHigherBetter ? nValue > e.m_nValue : nValue < e.m_nValue) return i;
    }
    return -1;
}

void cRanking::Insert(const std::string& name, int32_t nValue)
{
    const int32_t nPlace = FindRank(nValue);
    cRankingEntry entry(name, nValue);
    if (nPlace >= 0 && nPlace < m_vEntry.Count())
        m_vEntry.insert(m_vEntry.begin() + nPlace, entry);
    else
        m_vEntry.push_back(entry);
    // One entry was added in either branch, so dropping the last restores the length. Inserting
    // 700 into a full list that starts 900, 500 pushes the rest down and loses the last place; a
    // value without a rank was itself appended last and is what goes.
    m_vEntry.pop_back();
}

// ---- the set ----

cRankingSet::cRankingSet()
{
    RegisterMembers(DATA_VERSION_CURRENT);
    Reset();
}

// With nothing registered, m_strUnreadablePath stays out of the file.
void cRankingSet::RegisterMembers(int32_t) { ClearMemberList(); }

// Leaves m_strUnreadablePath alone; LoadRanking sets or clears it after calling this.
void cRankingSet::Reset()
{
    m_vList.clear();
    m_vList.resize(RANKING_LISTS);
    for (int32_t k = 0; k < RANKING_LISTS; k++) m_vList[k].m_bHigherBetter = kHigherBetter[k];
}

void cRankingSet::Load(cByteSource& file)
{
    cSaveRecord::Load(file);
    int32_t nCount = 0;
    if (!file.ReadCount(nCount, LIST_MIN_BYTES)) return;
    // True for files up to version 180, the only ones allowed a different number of lists.
    const bool bOld = !VersionAtLeast(g_nLoadVersion, RANKING_OLD_VERSION + 1);
    if (!bOld && nCount != RANKING_LISTS) {
        file.Fail("ランキングの種類の数が違います");
        return;
    }
    m_vList.clear();
    // Lists are added one at a time, so a failing read ends the growth, whatever count the file
    // gave.
    for (int32_t i = 0; i < nCount && file.IsGood(); i++) {
        m_vList.emplace_back();
        m_vList[i].Load(file);
    }
    if (!bOld || !file.IsGood()) return;
    // An old file with 7 lists loses lists 5 and 6 here; one with 3 gets lists 3 and 4 from the
    // loop below.
    if (m_vList.Count() > RANKING_LISTS) m_vList.erase(m_vList.begin() + RANKING_LISTS, m_vList.end());
    // Lists that the older file did not hold start empty, ordered as their kind is.
    for (int32_t k = m_vList.Count(); k < RANKING_LISTS; k++) {
        m_vList.emplace_back();
        m_vList[k].m_bHigherBetter = kHigherBetter[k];
    }
    // Overrides whatever flags an old file stored for these two lists; lists 0 to 2 keep theirs.
    m_vList[3].m_bHigherBetter = 1;
    m_vList[4].m_bHigherBetter = 1;
}

void cRankingSet::Save(cByteSink& file)
{
    cSaveRecord::Save(file);
    SaveList(m_vList, file);
}

// ---- files ----

int RankingPath(std::string& out, int32_t nMode, const char* lpKey)
{
    if (nMode < GAMEMODE_STORY || nMode > GAMEMODE_FREE) return 0;
    const std::string key = lpKey ? lpKey : "";
    const size_t nSep = key.find_last_of('\\');
    const std::string name = nSep == std::string::npos ? key : key.substr(nSep + 1);
    out = std::string(kRankingFolders[nMode]) + name + kRankingExt;
    return 1;
}

namespace {

// Whether the file's head is a data version this program may read; a newer one is refused with a
// report-log line only (the record's own reading would show a message box).
bool HeadReadable(const std::string& path)
{
    cFileSource file(path.c_str());
    int32_t nVersion = 0;
    if (!file.ReadI32(nVersion)) {
        ReportLog("%s : 壊れたデータです（%s）", path.c_str(), file.FailReason());
        return false;
    }
    // Compared as unsigned, so a negative version counts as a huge one and is refused as well.
    if (static_cast<uint32_t>(nVersion) > static_cast<uint32_t>(g_nDataVersion)) {
        ReportLog("%s : データバージョン %d のファイルは読み込めません（このプログラムは %d）", path.c_str(), nVersion,
                  g_nDataVersion);
        return false;
    }
    return true;
}

}  // namespace

int LoadRanking(cRankingSet& set, int32_t nMode, const char* lpKey)
{
    std::string path;
    if (!RankingPath(path, nMode, lpKey) || !PathExists(path)) {
        set.Reset();
        set.m_strUnreadablePath.clear();
        return 0;
    }
    // The record's Load writes the report-log line of damaged data itself.
    if (HeadReadable(path) && set.Load(path.c_str())) {
        set.m_strUnreadablePath.clear();
        return 1;
    }
    // A failed read may have left the set partly filled, so it is emptied before the path is
    // remembered.
    set.Reset();
    set.m_strUnreadablePath = path;
    return 0;
}

int SaveRanking(cRankingSet& set, int32_t nMode, const char* lpKey, std::string* lpPath)
{
    std::string path;
    if (!RankingPath(path, nMode, lpKey)) return 0;
    // Handed out before any step that can fail, so the caller can name the file in its message.
    if (lpPath) *lpPath = path;
    CreateParentFolders(path.c_str());
    if (!set.m_strUnreadablePath.empty() && set.m_strUnreadablePath == path && PathExists(path)) {
        // If the old file cannot be moved, nothing is written and the path stays remembered, so a
        // later save tries again.
        if (!KeepDamagedFile(path.c_str())) return 0;
    }
    // Forgotten once handled, otherwise the next save would move aside the file written now.
    if (set.m_strUnreadablePath == path) set.m_strUnreadablePath.clear();
    return set.Save(path.c_str());
}

// Only the seconds wrap at 60, while minutes grow without limit: 6159 gives 1, 61 % 60 = 1 and 59,
// so "01:01.59".
std::string FormatTime(int32_t nHundredths)
{
    std::string minutes, seconds, hundredths;
    NumToStr(minutes, nHundredths / 6000, 2, true, false);
    NumToStr(seconds, (nHundredths / 100) % 60, 2, true, false);
    NumToStr(hundredths, nHundredths % 100, 2, true, false);
    std::string out;
    StrAppendF(out, "%s:%s.%s", minutes.c_str(), seconds.c_str(), hundredths.c_str());
    return out;
}

// ---- layouts ----

void RankingListLayout(const cRanking& list, int32_t x, int32_t y, int32_t nKind, const char* lpKindName,
                       const char* lpHint, int32_t nHighlight, TEXTPANEL& out)
{
    out = TEXTPANEL{};
    out.nBoxX = x + 1;
    out.nBoxY = y + 1;
    out.nBoxW = 270;
    out.nBoxH = 350;
    std::string title;
    StrAppendF(title, "ランキング    %s", lpKindName ? lpKindName : "");
    out.texts.push_back({x, y, title});
    const int32_t nPlaces = list.m_vEntry.Count();
    // Digits of the first place's value, which serve as the column width. If that has 5 digits it
    // starts at x + 144, and a 3-digit value at x + 16 * (5 + 9 - 3) = x + 176.
    const int32_t w = nKind == RANKING_KIND_CLEAR_TIME ? 8 : GetDigitNum(nPlaces ? list.m_vEntry[0].m_nValue : 0);
    for (int32_t i = 0; i < nPlaces; i++) {
        const cRankingEntry& e = list.m_vEntry[i];
        if (!e.m_bValid) continue;
        const int32_t ry = y + 16 * (i + 1);
        out.texts.push_back({x + 16, ry, std::to_string(i + 1)});
        out.texts.push_back({x + 64, ry, e.m_strName});
        if (nKind == RANKING_KIND_CLEAR_TIME)
            out.texts.push_back({x + 144, ry, FormatTime(e.m_nValue)});
        else
            out.texts.push_back({x + 16 * (w + 9 - GetDigitNum(e.m_nValue)), ry, std::to_string(e.m_nValue)});
    }
    // Centres the hint on the middle of the box, x + 136, counting 16 pixels per character: 10
    // characters start at x + 56.
    if (lpHint) out.texts.push_back({x + 136 - 8 * CountChars(lpHint), y + 16 * nPlaces + 16, lpHint});
    if (nHighlight != -1) out.markers.push_back({x, y + 16 * nHighlight + 16});
}
