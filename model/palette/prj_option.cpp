/*
 * Keeps the project-wide defaults for new entries and the inheritance presets, and converts option
 * files of older versions to the current layout. A preset is picked by PRESET_... and then by kind
 * (0 block, 1 character, 2 item), and the arrays and helper tables here follow that order. Load
 * takes the file's version from g_nLoadVersion, which must be set beforehand, reads only the parts
 * that version holds, then runs Upgrade and FitFlagSizes in that order. What an old file lacks
 * keeps the value the object had, so loading expects an object fresh from SetDefault.
 */
#include "model/palette/prj_option.h"

#include "base/log/log.h"
#include "model/editor/edit_config.h"

#include <string>

const char* const PRJ_OPTION_PATH = "data\\PrjOption.dat";

// The rows follow OLD_STAGE_MOVE, OLD_STAGE_KEEP and OLD_STAGE_DELETE; a new mode goes before the
// closing empty text and needs a larger array here and in the header.
const char* const OldStageModeNames[4] = {
    "旧バージョンのステージファイルを「old_ver」フォルダへ移動(推奨)",
    "旧バージョンのステージファイルをそのまま残す",
    "旧バージョンのステージファイルを削除",
    "",
};

cEdPrjOption g_EdPrjOption;

namespace {

// Indexed by kind. The values are compile-time constants, so the table is already filled when the
// constructor of g_EdPrjOption above reads it through DefaultPresetFlags.
const int32_t s_anGroups[3] = {cEdBlock::INHERIT_GROUPS, cEdChara::INHERIT_GROUPS, cEdItem::INHERIT_GROUPS};

// Older files store the options of versions before 130 and the window placements of the Editor
// (71 to 129) in this file.
enum { OLD_PLACEMENT_COUNT = 11 };

// Inserts a flag at nAt into the vectors of one kind of the presets read from the file: 0 in the
// "ステージ" preset, 1 in the two placing presets.
void InsertPresetFlag(cInheritFlags* lpPresets[3], const bool* lpRead, int32_t nSize, int32_t nAt)
{
    // A vector that was not read already has every group, so an insertion would shift its flags
    // onto the wrong groups.
    for (int32_t p = 0; p < PRESET_COUNT; p++)
        if (lpRead[p]) InsertInheritFlag(*lpPresets[p], nSize, nAt, p == PRESET_STAGE ? 0 : 1);
}

void ResizePresetFlags(cInheritFlags* lpPresets[3], const bool* lpRead, int32_t nSize)
{
    for (int32_t p = 0; p < PRESET_COUNT; p++)
        if (lpRead[p]) ResizeInheritFlags(*lpPresets[p], nSize);
}

// A damaged file may hold flag vectors shorter (or longer) than their kind has groups; the pages
// and the palettes' SetInherit index them up to the group count. Each is brought to its size
// (missing flags 0) and the load reports once what it mended.
void FitPresetFlags(cInheritFlags* lpPresets[3], int32_t nSize, const char* lpKind, std::string& strMended)
{
    static const char* const s_lpPreset[3] = {"ステージ", "コモン→配置", "ステージ→配置"};
    for (int32_t p = 0; p < PRESET_COUNT; p++) {
        if (lpPresets[p]->Count() == nSize) continue;
        // Noted before the resize so that the report shows the count found: 12 item flags in the
        // stage preset add " アイテム(ステージ)=12", and the vector then becomes 13 long.
        strMended += std::string(" ") + lpKind + "(" + s_lpPreset[p] + ")=" + std::to_string(lpPresets[p]->Count());
        ResizeInheritFlags(*lpPresets[p], nSize);
    }
}

template <class T>
void ClearFlags(T& entry)
{
    for (uint8_t& flag : entry.m_bbInherit) flag = 0;
}

}  // namespace

cInheritFlags DefaultPresetFlags(int32_t nPreset, int32_t nKind)
{
    // An unknown kind gives an empty vector, which must not be indexed. An unknown preset is not
    // refused: it gets the flags of a placing preset.
    if (nKind < 0 || nKind > 2) return cInheritFlags();
    if (nPreset == PRESET_STAGE) return cInheritFlags(static_cast<size_t>(s_anGroups[nKind]), 0);
    // The placing presets leave out the appearance conditions of every kind and, for
    // characters, facing right, the group and the held item.
    cInheritFlags flags(static_cast<size_t>(s_anGroups[nKind]), 1);
    // An item gets 13 flags with 12 set, a character 37 with 33 set. The indexes are group numbers
    // of the current layout, so a group inserted before one of them means renumbering here.
    switch (nKind) {
    case PALETTE_BLOCK: flags[1] = 0; break;
    case PALETTE_CHARA: flags[4] = flags[5] = flags[33] = flags[35] = 0; break;
    case PALETTE_ITEM: flags[1] = 0; break;
    }
    return flags;
}

cEdPrjOption::cEdPrjOption()
{
    RegisterMembers(DATA_VERSION_CURRENT);
    SetDefault();
}

void cEdPrjOption::SetDefault()
{
    // This leaves m_nOldStageMode at 0, which is OLD_STAGE_MOVE.
    ClearData();
    m_bAutoFindGame = 1;
    m_strGamePath.clear();
    m_DefBlock = cEdBlock();
    m_DefChara = cEdChara();
    m_DefItem = cEdItem();
    m_DefBlock.m_nGraphic = 1;
    m_DefChara.m_nGraphic = 1;
    m_DefItem.m_nGraphic = 1;
    for (int32_t k = 0; k < 3; k++) {
        m_nSrcStage[k] = INHERIT_NONE;
        m_nSrcCommonPut[k] = INHERIT_COMMON;
        m_nSrcStagePut[k] = INHERIT_STAGE;
        m_bbInheritStage[k] = DefaultPresetFlags(PRESET_STAGE, k);
        m_bbInheritCommonPut[k] = DefaultPresetFlags(PRESET_COMMON_PUT, k);
        m_bbInheritStagePut[k] = DefaultPresetFlags(PRESET_STAGE_PUT, k);
    }
}

void cEdPrjOption::RegisterMembers(int32_t nVersion)
{
    // The list is rebuilt for the version asked for, so the tests and their order must stay as the
    // old files were written. At version 60, for example, the stage and stage placing sources are
    // registered but the common placing sources, which begin at 70, are not.
    ClearMemberList();
    if (!VersionAtLeast(nVersion, 130)) AddMember(&m_nObsolete);
    if (VersionAtLeast(nVersion, 51))
        for (int32_t k = 0; k < 3; k++) AddMember(&m_nSrcStage[k]);
    if (VersionAtLeast(nVersion, 70))
        for (int32_t k = 0; k < 3; k++) AddMember(&m_nSrcCommonPut[k]);
    if (VersionAtLeast(nVersion, 51))
        for (int32_t k = 0; k < 3; k++) AddMember(&m_nSrcStagePut[k]);
    AddMember(&m_bAutoFindGame);
    if (VersionAtLeast(nVersion, 142)) AddMember(&m_nOldStageMode);
    if (!VersionAtLeast(nVersion, 130)) AddString(&m_strObsolete, 3);
    AddString(&m_strGamePath);
}

void cEdPrjOption::Load(cByteSource& file)
{
    const int32_t nVersion = g_nLoadVersion;
    cSaveRecord::Load(file);
    if (VersionAtLeast(nVersion, 120)) {
        m_DefBlock.Load(file);
        m_DefChara.Load(file);
        m_DefItem.Load(file);
    }
    if (VersionAtLeast(nVersion, 71) && !VersionAtLeast(nVersion, 130)) {
        // Read into a throwaway object only to move the stream on to the flag lists, which would
        // otherwise be read from placement bytes. The loop ends early once the source has failed.
        for (int32_t i = 0; i < OLD_PLACEMENT_COUNT && file.IsGood(); i++) {
            cEdWindowPlace place;
            place.Load(file);
        }
    }
    if (VersionAtLeast(nVersion, 50))
        for (int32_t k = 0; k < 3; k++) LoadByteList(m_bbInheritStage[k], file);
    if (VersionAtLeast(nVersion, 70))
        for (int32_t k = 0; k < 3; k++) LoadByteList(m_bbInheritCommonPut[k], file);
    if (VersionAtLeast(nVersion, 50))
        for (int32_t k = 0; k < 3; k++) LoadByteList(m_bbInheritStagePut[k], file);
    // Upgrade has to come before the size fitting: it puts new flags at their group's position,
    // whereas fitting only corrects the length.
    if (nVersion < DATA_VERSION_CURRENT) Upgrade();
    FitFlagSizes();
    // Entries made from these defaults, including those that pad the common palette, start without
    // inheritance.
    ClearFlags(m_DefBlock);
    ClearFlags(m_DefChara);
    ClearFlags(m_DefItem);
}

void cEdPrjOption::Upgrade()
{
    const int32_t v = g_nLoadVersion;
    // Only the flag vectors that the file holds are upgraded; the others keep the defaults of a
    // new project, which already have every group.
    const bool abRead[3] = {VersionAtLeast(v, 50), VersionAtLeast(v, 70), VersionAtLeast(v, 50)};
    cInheritFlags* lpBlock[3] = {&m_bbInheritStage[0], &m_bbInheritCommonPut[0], &m_bbInheritStagePut[0]};
    cInheritFlags* lpChara[3] = {&m_bbInheritStage[1], &m_bbInheritCommonPut[1], &m_bbInheritStagePut[1]};
    cInheritFlags* lpItem[3] = {&m_bbInheritStage[2], &m_bbInheritCommonPut[2], &m_bbInheritStagePut[2]};
    const int32_t nBlock = cEdBlock::INHERIT_GROUPS, nChara = cEdChara::INHERIT_GROUPS, nItem = cEdItem::INHERIT_GROUPS;

    // The steps run from oldest to newest, because each index counts in the layout its
    // predecessors left. For version 150 the character flag inserted at 27 moves to 28 when 24 is
    // inserted and to 29 when 21 is; for version 205 only the insertion at 21 runs.
    if (v < 81) ResizePresetFlags(lpChara, abRead, nChara);
    if (v < 88) {
        InsertPresetFlag(lpBlock, abRead, nBlock, 5);
        InsertPresetFlag(lpChara, abRead, nChara, 14);
        InsertPresetFlag(lpItem, abRead, nItem, 7);
    }
    if (v < 92) ResizePresetFlags(lpBlock, abRead, nBlock);
    if (v < 105) InsertPresetFlag(lpChara, abRead, nChara, 3);
    // Files before 142 do not hold this member.
    if (v < 142) m_nOldStageMode = OLD_STAGE_MOVE;
    if (v < 168) InsertPresetFlag(lpChara, abRead, nChara, 27);
    if (v < 201) InsertPresetFlag(lpChara, abRead, nChara, 24);
    if (v < 210) InsertPresetFlag(lpChara, abRead, nChara, 21);
}

void cEdPrjOption::FitFlagSizes()
{
    cInheritFlags* lpBlock[3] = {&m_bbInheritStage[0], &m_bbInheritCommonPut[0], &m_bbInheritStagePut[0]};
    cInheritFlags* lpChara[3] = {&m_bbInheritStage[1], &m_bbInheritCommonPut[1], &m_bbInheritStagePut[1]};
    cInheritFlags* lpItem[3] = {&m_bbInheritStage[2], &m_bbInheritCommonPut[2], &m_bbInheritStagePut[2]};
    // Collects the findings of all nine vectors, so that one load writes at most one log line.
    std::string strMended;
    FitPresetFlags(lpBlock, cEdBlock::INHERIT_GROUPS, "ブロック", strMended);
    FitPresetFlags(lpChara, cEdChara::INHERIT_GROUPS, "キャラ", strMended);
    FitPresetFlags(lpItem, cEdItem::INHERIT_GROUPS, "アイテム", strMended);
    if (!strMended.empty()) ReportLog("プロジェクトオプションの継承フラグの数を補正しました :%s", strMended.c_str());
}

void cEdPrjOption::Save(cByteSink& file)
{
    // The sequence must match what Load reads for the current version: members, default entries,
    // then the lists by preset and within a preset by kind.
    cSaveRecord::Save(file);
    m_DefBlock.Save(file);
    m_DefChara.Save(file);
    m_DefItem.Save(file);
    for (int32_t k = 0; k < 3; k++) SaveByteList(m_bbInheritStage[k], file);
    for (int32_t k = 0; k < 3; k++) SaveByteList(m_bbInheritCommonPut[k], file);
    for (int32_t k = 0; k < 3; k++) SaveByteList(m_bbInheritStagePut[k], file);
}

int32_t cEdPrjOption::PresetSource(int32_t nPreset, int32_t nKind) const
{
    if (nKind < 0 || nKind > 2) return INHERIT_NONE;
    switch (nPreset) {
    case PRESET_STAGE: return m_nSrcStage[nKind];
    case PRESET_COMMON_PUT: return m_nSrcCommonPut[nKind];
    case PRESET_STAGE_PUT: return m_nSrcStagePut[nKind];
    default: return INHERIT_NONE;
    }
}

const cInheritFlags& cEdPrjOption::PresetFlags(int32_t nPreset, int32_t nKind) const
{
    // Static because a reference is returned. It is empty, so callers that index up to the group
    // count must pass a valid preset and kind; a valid pair refers to the live member, which
    // changes with the next Load or SetDefault.
    static const cInheritFlags s_None;
    if (nKind < 0 || nKind > 2) return s_None;
    switch (nPreset) {
    case PRESET_STAGE: return m_bbInheritStage[nKind];
    case PRESET_COMMON_PUT: return m_bbInheritCommonPut[nKind];
    case PRESET_STAGE_PUT: return m_bbInheritStagePut[nKind];
    default: return s_None;
    }
}
