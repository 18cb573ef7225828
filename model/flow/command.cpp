#include "model/flow/command.h"

#include "model/flow/flow.h"

#include <climits>

namespace {

// What one upgrade row does to the commands of its kind.
enum {
    UP_RESIZE,       // bring the parameters to nSize
    UP_RESIZE_SET,   // bring to nSize, then p[nAt] = nValue
    UP_INSERT,       // bring to nSize, insert nValue at nAt
    UP_STATUS_ROWS,  // status rows p[4] / p[13] of characters from nAt on + 1
    UP_STATUS2_ROW,  // state row p[1] of characters from nAt on + 1
    UP_GRAPHIC,      // shot graphic p[1] + 1 (at most 119)
    UP_SHOT_GRAPHIC  // the shot record's graphic + 1 (at most 119)
};

struct CMDUPGRADE {
    int32_t nBelow;      // applies to files of versions below this
    int32_t nCharaKind;  // character kind
    int32_t nItemKind;   // item kind, -1: character commands only
    int nAction;
    int32_t nSize;       // the parameter count the row works on
    int32_t nAt;
    int32_t nValue;
};

// In order; each row sees the parameters as the rows before left them. A row that reads or
// writes parameters by position first brings the list to the count it works on, so that a short
// list from an old or damaged file is never read past its end.
const CMDUPGRADE kUpgrades[] = {
    {145, CMD_STAGE_CLEAR, 2, UP_RESIZE, 5, 0, 0},
    {166, CMD_BGM, 20, UP_RESIZE_SET, 2, 1, 1},
    {168, CMD_STATUS, 7, UP_STATUS_ROWS, 18, 10, 0},
    {189, CMD_TARGET, 6, UP_INSERT, 10, 2, 0},
    {194, CMD_PICTURE, 16, UP_INSERT, 11, 6, 1},
    {195, CMD_CHARA_EFFECT, 14, UP_INSERT, 3, 1, 0},
    {195, CMD_SCREEN_EFFECT, 15, UP_INSERT, 3, 1, 0},
    {203, CMD_SUMMON_CHARA, -1, UP_RESIZE, 0, 0, 0},
    {203, CMD_SUMMON_ITEM, -1, UP_RESIZE, 0, 0, 0},
    {203, CMD_FLOW, -1, UP_RESIZE, 3, 0, 0},
    {203, CMD_STATUS, 7, UP_STATUS_ROWS, 18, 5, 0},
    {210, CMD_STATUS2, 8, UP_STATUS2_ROW, 3, 6, 0},
    {219, CMD_GRAPHIC, 10, UP_GRAPHIC, 3, 0, 0},
    {220, CMD_SHOT, -1, UP_SHOT_GRAPHIC, 0, 0, 0},
};

// One row higher; the largest value stays (only a damaged file holds it).
int32_t NextRow(int32_t n) { return n < INT32_MAX ? n + 1 : n; }

// A graphic number one higher, at most 119.
int32_t NextGraphic(int64_t n) { return n + 1 > SHOT_GRAPHIC_MAX ? int32_t(SHOT_GRAPHIC_MAX) : static_cast<int32_t>(n + 1); }

void Resize(cVector<int32_t>& p, int32_t nSize) { p.resize(static_cast<size_t>(nSize), 0); }

}  // namespace

cEdCommand::cEdCommand()
{
    RegisterMembers(DATA_VERSION_CURRENT);
    SetDefault();
}

cEdCommand::cEdCommand(const cEdCommand& source) : cSaveRecord(source) { CopyFrom(source); }

cEdCommand::cEdCommand(cEdCommand&& source) noexcept
    : cSaveRecord(source),
      m_nOwner(source.m_nOwner),
      m_nKind(source.m_nKind),
      m_strText(std::move(source.m_strText)),
      m_nTime(source.m_nTime),
      m_nTimePerClone(source.m_nTimePerClone),
      m_bParallel(source.m_bParallel),
      m_nSound(source.m_nSound),
      m_bSoundOnScreenOnly(source.m_bSoundOnScreenOnly),
      m_nAnime(source.m_nAnime),
      m_ParamList(std::move(source.m_ParamList)),
      m_spMove(std::move(source.m_spMove)),
      m_spShot(std::move(source.m_spShot)),
      m_FlowList(std::move(source.m_FlowList))
{
}

cEdCommand& cEdCommand::operator=(const cEdCommand& source)
{
    if (this != &source) {
        cSaveRecord::operator=(source);
        CopyFrom(source);
    }
    return *this;
}

cEdCommand& cEdCommand::operator=(cEdCommand&& source) noexcept
{
    if (this != &source) {
        m_nOwner = source.m_nOwner;
        m_nKind = source.m_nKind;
        m_strText = std::move(source.m_strText);
        m_nTime = source.m_nTime;
        m_nTimePerClone = source.m_nTimePerClone;
        m_bParallel = source.m_bParallel;
        m_nSound = source.m_nSound;
        m_bSoundOnScreenOnly = source.m_bSoundOnScreenOnly;
        m_nAnime = source.m_nAnime;
        m_ParamList = std::move(source.m_ParamList);
        m_spMove = std::move(source.m_spMove);
        m_spShot = std::move(source.m_spShot);
        m_FlowList = std::move(source.m_FlowList);
    }
    return *this;
}

cEdCommand::~cEdCommand() = default;

void cEdCommand::CopyFrom(const cEdCommand& source)
{
    m_nOwner = source.m_nOwner;
    m_nKind = source.m_nKind;
    m_ParamList = source.m_ParamList;
    m_strText = source.m_strText;
    // The movement and shot records are never shared: the copy gets records of its own.
    m_spMove.reset();
    if (source.m_spMove) {
        NewMove();
        *m_spMove = *source.m_spMove;
    }
    m_spShot.reset();
    if (source.m_spShot) {
        NewShot();
        *m_spShot = *source.m_spShot;
    }
    m_nTime = source.m_nTime;
    m_nTimePerClone = source.m_nTimePerClone;
    m_bParallel = source.m_bParallel;
    m_nSound = source.m_nSound;
    m_bSoundOnScreenOnly = source.m_bSoundOnScreenOnly;
    m_nAnime = source.m_nAnime;
    m_FlowList = source.m_FlowList;
}

void cEdCommand::SetDefault()
{
    ClearData();
    m_spMove.reset();
    m_spShot.reset();
    m_bSoundOnScreenOnly = 1;
}

int cEdCommand::NewMove()
{
    m_spMove.reset(new cEdMove());
    return 1;
}

int cEdCommand::NewShot()
{
    m_spShot.reset(new cEdShot());
    return 1;
}

void cEdCommand::RegisterMembers(int32_t)
{
    ClearMemberList();
    AddMember(&m_nOwner);
    AddMember(&m_nKind);
    AddString(&m_strText);
    AddMember(&m_nTime);
    AddMember(&m_nTimePerClone);
    AddMember(&m_bParallel);
    AddMember(&m_nSound);
    AddMember(&m_bSoundOnScreenOnly);
    AddMember(&m_nAnime);
}

void cEdCommand::Load(cByteSource& file)
{
    cSaveRecord::Load(file);
    LoadOptional(m_spMove, file);
    LoadOptional(m_spShot, file);
    LoadListFresh(m_FlowList, file);
    LoadIntList(m_ParamList, file);
    if (g_nLoadVersion < DATA_VERSION_CURRENT) Upgrade();
    if (RemovesTestPlayFlows()) RemoveTestPlayFlows(m_FlowList);
    CheckData();
}

void cEdCommand::Upgrade()
{
    cVector<int32_t>& p = m_ParamList;
    for (const CMDUPGRADE& row : kUpgrades) {
        if (g_nLoadVersion >= row.nBelow) continue;
        if (m_nOwner == CMD_OWNER_CHARA ? m_nKind != row.nCharaKind : (row.nItemKind < 0 || m_nKind != row.nItemKind))
            continue;
        switch (row.nAction) {
        case UP_RESIZE:
            Resize(p, row.nSize);
            break;
        case UP_RESIZE_SET:
            Resize(p, row.nSize);
            p[row.nAt] = row.nValue;
            break;
        case UP_INSERT:
            Resize(p, row.nSize);
            for (int32_t i = row.nSize - 1; i > row.nAt; i--) p[i] = p[i - 1];
            p[row.nAt] = row.nValue;
            break;
        case UP_STATUS_ROWS:
            // The character status list gained a row: left side p[4] when it is a status of a
            // character (p[0] = 0, p[3] != 2), right side p[13] likewise (p[6] = 2, p[12] != 2).
            Resize(p, row.nSize);
            if (p[0] == 0 && p[3] != 2 && p[4] >= row.nAt) p[4] = NextRow(p[4]);
            if (p[6] == 2 && p[12] != 2 && p[13] >= row.nAt) p[13] = NextRow(p[13]);
            break;
        case UP_STATUS2_ROW:
            Resize(p, row.nSize);
            if (p[0] != 2 && p[1] >= row.nAt) p[1] = NextRow(p[1]);
            break;
        case UP_GRAPHIC:
            Resize(p, row.nSize);
            if (p[0] == 3) p[1] = NextGraphic(p[1]);
            break;
        case UP_SHOT_GRAPHIC:
            if (m_spShot) m_spShot->m_nGraphic = static_cast<int16_t>(NextGraphic(m_spShot->m_nGraphic));
            break;
        }
    }
}

void cEdCommand::Save(cByteSink& file)
{
    CheckData();
    cSaveRecord::Save(file);
    SaveOptional(m_spMove, file);
    SaveOptional(m_spShot, file);
    SaveList(m_FlowList, file);
    SaveIntList(m_ParamList, file);
}

int32_t cEdCommand::KindParamCount() const
{
    const CMDKINDNAME* lpKind = FindCmdKind(m_nOwner, m_nKind);
    return lpKind ? lpKind->nParams : 0;
}

void cEdCommand::CheckData() { CheckData(FlowDatabaseRefs()); }

void cEdCommand::CheckData(const FLOWDBREFS& refs)
{
    if (!IndexInRange(m_nAnime, refs.nAnimes)) m_nAnime = 0;
    if (!IndexInRange(m_nSound, refs.nSounds)) m_nSound = 0;
    // Every reader indexes the kind tables with the kind: a kind that its table does not have
    // (only a damaged file holds one) becomes no command.
    if (!FindCmdKind(m_nOwner, m_nKind)) m_nKind = 0;
    Resize(m_ParamList, KindParamCount());

    cVector<int32_t>& p = m_ParamList;
    switch (CharaKindOf(m_nOwner, m_nKind)) {
    case CMD_SWORD:
        if (m_spShot) {
            if (!IndexInRange(m_spShot->m_nMoveType, refs.nSwordTypes)) m_spShot->m_nMoveType = 0;
            // No sword type at all: no time to take over.
            if (refs.nSwordTypes > 0) m_nTime = static_cast<int16_t>(FlowSwordTypeTime(m_spShot->m_nMoveType));
        }
        break;
    case CMD_ANIME_SET: p[0] = RepairIndex(p[0], refs.nAnimeSets, 0); break;
    case CMD_ANIME: p[0] = RepairIndex(p[0], refs.nAnimes, 1); break;
    case CMD_EFFECT: p[0] = RepairIndex(p[0], refs.nEffects, 1); break;
    case CMD_CHARA_EFFECT: p[0] = RepairIndex(p[0], refs.nCharaEffects, 1); break;
    case CMD_SCREEN_EFFECT: p[0] = RepairIndex(p[0], refs.nScrEffects, 1); break;
    case CMD_PICTURE: p[0] = RepairIndex(p[0], refs.nPictures, 1); break;
    case CMD_SOUND: p[0] = RepairIndex(p[0], refs.nSounds, 1); break;
    case CMD_BGM: p[0] = RepairIndex(p[0], refs.nBgms, 1); break;
    default: break;
    }

    for (cEdFlow& flow : m_FlowList) flow.CheckData(refs);
}

void cEdCommand::CheckPaletteRefs(const PALETTECOUNTS& common, const PALETTECOUNTS& stage)
{
    cVector<int32_t>& p = m_ParamList;
    switch (CharaKindOf(m_nOwner, m_nKind)) {
    case CMD_SHOT:
    case CMD_SWORD:
        if (m_spShot) {
            cEdShot& shot = *m_spShot;
            if ((shot.m_nDropPalette == DROP_COMMON && !IndexInRange(shot.m_nDropItem, common.nItems)) ||
                (shot.m_nDropPalette == DROP_STAGE && !IndexInRange(shot.m_nDropItem, stage.nItems))) {
                shot.m_nDropPalette = DROP_NONE;
                shot.m_nDropItem = 0;
            }
        }
        break;
    case CMD_SUMMON_BLOCK:
    case CMD_SUMMON_CHARA:
    case CMD_SUMMON_ITEM:
        if (m_spShot && (m_spShot->m_nSummonPalette == SUMMON_COMMON || m_spShot->m_nSummonPalette == SUMMON_STAGE)) {
            cEdShot& shot = *m_spShot;
            const PALETTECOUNTS& palette = shot.m_nSummonPalette == SUMMON_COMMON ? common : stage;
            int32_t nKind = CharaKindOf(m_nOwner, m_nKind);
            int32_t nCount = nKind == CMD_SUMMON_BLOCK ? palette.nBlocks
                           : nKind == CMD_SUMMON_CHARA ? palette.nCharas
                                                       : palette.nItems;
            shot.m_nSummonEntry = static_cast<int16_t>(RepairIndex(shot.m_nSummonEntry, nCount, 1));
        }
        break;
    case CMD_GET_ITEM:
        if (p.Count() >= 2 && (p[0] == 0 || p[0] == 1)) p[1] = RepairIndex(p[1], p[0] == 0 ? common.nItems : stage.nItems, 1);
        break;
    default: break;
    }
    for (cEdFlow& flow : m_FlowList) flow.CheckPaletteRefs(common, stage);
}

bool cEdCommand::operator==(const cEdCommand& other) const
{
    if (!IsEqual(*this, other)) return false;
    if (static_cast<bool>(m_spMove) != static_cast<bool>(other.m_spMove)) return false;
    if (m_spMove && *m_spMove != *other.m_spMove) return false;
    if (static_cast<bool>(m_spShot) != static_cast<bool>(other.m_spShot)) return false;
    if (m_spShot && *m_spShot != *other.m_spShot) return false;
    return m_ParamList == other.m_ParamList && m_FlowList == other.m_FlowList;
}
