/*
 * Finds the parent lists that inheritance and reference checks work on, and edits the flag
 * vectors. Source 1 leads to the global common palette, source 2 to whatever SetStagePaletteLists
 * stored last, so results for source 2 depend on that call coming first.
 */
#include "model/palette/inherit.h"

#include "base/log/msgbox.h"
#include "model/palette/palette.h"

const char* const InheritSrcNames[4] = {"継承しない", "コモンパレット", "ステージパレット", ""};
const char* const InheritSrcCommonNames[3] = {"継承しない", "コモンパレット", ""};
const char* const InheritSrcStageNames[3] = {"継承しない", "ステージパレット", ""};
const char* const InheritSrcNoneNames[2] = {"継承しない", ""};

namespace {

// Holds pointers only: the lists named here must outlive their use or be replaced by another
// SetStagePaletteLists.
PALETTELISTS s_StagePalette;

template <class T>
int32_t CountOf(const cVector<T>* lpList)
{
    return lpList ? lpList->Count() : 0;
}

}  // namespace

PALETTELISTS CommonPaletteLists() { return g_EdCommonPalette.Lists(); }

// Returns the live variable, so a caller that wants to restore it later must copy it, as
// cStagePaletteScope does.
const PALETTELISTS& StagePaletteLists() { return s_StagePalette; }

void SetStagePaletteLists(const PALETTELISTS& lists) { s_StagePalette = lists; }

PALETTECOUNTS CountsOf(const PALETTELISTS& lists)
{
    PALETTECOUNTS counts;
    counts.nBlocks = CountOf(lists.lpBlocks);
    counts.nCharas = CountOf(lists.lpCharas);
    counts.nItems = CountOf(lists.lpItems);
    return counts;
}

PALETTECOUNTS CommonPaletteCounts() { return CountsOf(CommonPaletteLists()); }

PALETTECOUNTS StagePaletteCounts()
{
    const PALETTELISTS& lists = s_StagePalette;
    // One named list is enough to count normally: with only a block list of 5 the counts are 5, 0
    // and 0.
    if (lists.lpBlocks || lists.lpCharas || lists.lpItems) return CountsOf(lists);
    // None named: no index from 0 up is out of range (a negative one still is).
    PALETTECOUNTS any;
    any.nBlocks = any.nCharas = any.nItems = INT32_MAX;
    return any;
}

// The unnamed pointer only selects the overload by its type; callers pass null.
const cVector<cEdBlock>* SourceList(int32_t nSrc, const cEdBlock*)
{
    if (nSrc == INHERIT_COMMON) return &g_EdCommonPalette.m_vBlock;
    if (nSrc == INHERIT_STAGE) return s_StagePalette.lpBlocks;
    return nullptr;
}

const cVector<cEdChara>* SourceList(int32_t nSrc, const cEdChara*)
{
    if (nSrc == INHERIT_COMMON) return &g_EdCommonPalette.m_vChara;
    if (nSrc == INHERIT_STAGE) return s_StagePalette.lpCharas;
    return nullptr;
}

const cVector<cEdItem>* SourceList(int32_t nSrc, const cEdItem*)
{
    if (nSrc == INHERIT_COMMON) return &g_EdCommonPalette.m_vItem;
    if (nSrc == INHERIT_STAGE) return s_StagePalette.lpItems;
    return nullptr;
}

// Unlike StagePaletteCounts, an unnamed stage palette counts 0 here, so CheckInheritSource drops a
// parent in it.
int32_t SourceListCount(int32_t nSrc, int32_t nKind)
{
    switch (nKind) {
    case PALETTE_BLOCK: return CountOf(SourceList(nSrc, static_cast<const cEdBlock*>(nullptr)));
    case PALETTE_CHARA: return CountOf(SourceList(nSrc, static_cast<const cEdChara*>(nullptr)));
    case PALETTE_ITEM: return CountOf(SourceList(nSrc, static_cast<const cEdItem*>(nullptr)));
    default: return 0;
    }
}

void ResizeInheritFlags(cInheritFlags& flags, int32_t nSize)
{
    flags.resize(static_cast<size_t>(nSize > 0 ? nSize : 0), 0);
}

void InsertInheritFlag(cInheritFlags& flags, int32_t nSize, int32_t nAt, uint8_t nValue)
{
    ResizeInheritFlags(flags, nSize);
    if (nAt < 0 || nAt >= nSize) return;
    // Goes from the top down so that each flag is read before it is overwritten: 1 0 1 0 with a 1
    // inserted at 1 becomes 1 1 0 1.
    for (int32_t i = nSize - 1; i > nAt; i--) flags[i] = flags[i - 1];
    flags[nAt] = nValue;
}

void ReportInheritSizeMismatch()
{
    DebugBoxF("%s", "lpData->m_bbInherit.size() != DefInheritCheck.size()\nデフォルトの継承設定がおかしい？");
}
