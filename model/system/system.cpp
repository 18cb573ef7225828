/*
 * Reads, writes and checks the system settings record. Construction registers the members in the
 * current layout and fills in the built-in settings, so a record is usable before a file is read.
 * Load takes the member stream and then the lists in one fixed order, leaving out what the file's
 * version did not have yet; Upgrade, RepairFixed and CheckData then bring the result to the
 * current form. Save writes the same order without version tests.
 */
#include "model/system/system.h"

#include "base/log/log.h"
#include "model/database/database.h"
#include "model/system/text_list.h"

cEdSystem g_EdSystem;

cEdSystem::cEdSystem()
{
    RegisterMembers(DATA_VERSION_CURRENT);
    SetDefaultSystem();
}

// The order of the calls is the file layout, and each test names the first version that has the
// member. A version 186 file thus has m_b1UpOnClear but no colour format; Upgrade supplies the
// latter. A new member needs its test here and its value there.
void cEdSystem::RegisterMembers(int32_t nVersion)
{
    ClearMemberList();
    if (VersionAtLeast(nVersion, 185)) AddMember(&m_b1UpOnClear);
    AddMember(&m_n1UpScore);
    AddMember(&m_bHideObjectsPaused);
    AddMember(&m_bSymbolText);
    if (VersionAtLeast(nVersion, 205)) AddMember(&m_nFont);
    if (VersionAtLeast(nVersion, 170)) AddMember(&m_bEvenSpacing);
    if (VersionAtLeast(nVersion, 113)) AddMember(&m_bTestFlowAlways);
    if (VersionAtLeast(nVersion, 184)) AddMember(&m_bReplaySave);
    if (VersionAtLeast(nVersion, 157)) AddMember(&m_bTitlePicture);
    AddMember(&m_bStoryShareLives);
    if (VersionAtLeast(nVersion, 191)) {
        AddMember(&m_bStoryDeathToMap);
        AddMember(&m_bStoryMapLives);
    }
    AddMember(&m_nChallengeWorlds);
    AddMember(&m_bChallengeAllWorlds);
    if (VersionAtLeast(nVersion, 167)) {
        AddMember(&m_bStoryHighScore);
        AddMember(&m_bStoryTotalScore);
    }
    if (VersionAtLeast(nVersion, 188)) AddMember(&m_bStoryRestoreVars);
    if (VersionAtLeast(nVersion, 224)) AddMember(&m_bStoryPauseRetry);
    if (VersionAtLeast(nVersion, 167)) {
        AddMember(&m_bChallengeHighScore);
        AddMember(&m_bChallengeTotalScore);
    }
    if (VersionAtLeast(nVersion, 188)) AddMember(&m_bChallengeRestoreVars);
    if (VersionAtLeast(nVersion, 224)) AddMember(&m_bChallengePauseRetry);
    if (VersionAtLeast(nVersion, 188)) AddMember(&m_bFreeRestoreVars);
    if (VersionAtLeast(nVersion, 192)) AddMember(&m_bTestRestoreVars);
    if (VersionAtLeast(nVersion, 187)) {
        AddMember(&m_nColorFormat);
        AddMember(&m_nTransRed);
        AddMember(&m_nTransGreen);
        AddMember(&m_nTransBlue);
    }
    if (VersionAtLeast(nVersion, 214)) AddMember(&m_bOldAutoScroll);
    // Both bounds matter: a version 259 file holds this value and a version 260 file does not. A
    // wrong bound would shift the reading of what follows.
    if (VersionAtLeast(nVersion, 221) && !VersionAtLeast(nVersion, 260)) AddMember(&m_nObsolete);
    if (VersionAtLeast(nVersion, 261)) AddMember(&m_bOldGiantFlyStart);
    if (VersionAtLeast(nVersion, 272)) AddMember(&m_bCommandDeathEffect);
    if (VersionAtLeast(nVersion, 287)) AddMember(&m_bInvincibleEffect);
    if (VersionAtLeast(nVersion, 289)) AddMember(&m_bInvincibleColorAnim);
    AddString(&m_strTitle);
}

void cEdSystem::Load(cByteSource& file)
{
    cSaveRecord::Load(file);
    const int32_t nVersion = g_nLoadVersion;
    LoadByteList(m_StockList, file);
    LoadListFresh(m_StatusList, file);
    LoadIntList(m_LivesList, file);
    if (VersionAtLeast(nVersion, 191)) LoadIntList(m_InfiniteLivesList, file);
    // Below 186 the file has no ranking list, so m_RankingList is not filled here, and Upgrade
    // only edits the rows it finds.
    if (VersionAtLeast(nVersion, 186)) LoadListFresh(m_RankingList, file);
    LoadTextList(m_TermList, file);
    LoadTextList(m_SoundList, file);
    LoadIntList(m_BgmList, file);
    if (VersionAtLeast(nVersion, 202)) LoadByteList(m_BgmLoopList, file);
    LoadListFresh(m_TitleMenu, file);
    LoadListFresh(m_MapMenu, file);
    LoadListFresh(m_OptionMenu, file);
    LoadListFresh(m_IniKeyList, file);
    // After a failed read the record keeps what was read so far, neither upgraded nor repaired.
    if (!file.IsGood()) return;

    // Upgrading comes before the repair, so that a list which Upgrade brings to its current length
    // is not reported as damaged.
    if (!VersionAtLeast(nVersion, DATA_VERSION_CURRENT)) Upgrade(nVersion);
    if (RepairFixed())
        ReportLog("%s : システム設定のリストの長さや番号が不正だったため修正しました", file.Name().c_str());
    CheckData();
}

void cEdSystem::Save(cByteSink& file)
{
    // This corrects the record in memory too, not just the file.
    CheckData();
    cSaveRecord::Save(file);
    SaveByteList(m_StockList, file);
    SaveList(m_StatusList, file);
    SaveIntList(m_LivesList, file);
    SaveIntList(m_InfiniteLivesList, file);
    SaveList(m_RankingList, file);
    SaveTextList(m_TermList, file);
    SaveTextList(m_SoundList, file);
    SaveIntList(m_BgmList, file);
    SaveByteList(m_BgmLoopList, file);
    SaveList(m_TitleMenu, file);
    SaveList(m_MapMenu, file);
    SaveList(m_OptionMenu, file);
    SaveList(m_IniKeyList, file);
}

void cEdSystem::CheckData() { CheckData(g_EdDatabase.m_vBgm.Count()); }

// With 3 rows of music, entries -1 and 3 both become 0. With an empty database every entry becomes
// 0, so the music database has to be loaded before the system settings.
void cEdSystem::CheckData(int32_t nMusicCount)
{
    for (int32_t i = 0; i < m_BgmList.Count(); i++)
        if (m_BgmList[i] < 0 || m_BgmList[i] >= nMusicCount) m_BgmList[i] = 0;
}
