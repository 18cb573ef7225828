// What the three kinds of palette entry share for inheritance: the inheritance sources and their
// lists, the flag vectors, and the operations Inherit, SetInherit and the source and parent rule
// of CheckData as templates over the entry class.
//
// An entry names a parent by source (0 none, 1 common palette, 2 stage palette) and index in the
// list of its own kind there; index 0 is never a parent. m_bbInherit holds one flag per group of
// the class (T::INHERIT_GROUPS); a set flag makes T::CopyGroup(i, parent) copy that group's fields.
//
// Source 1 is the common palette (g_EdCommonPalette). Source 2 is the stage palette that the stage
// record announces with SetStagePaletteLists (or cStagePaletteScope): the palette of the stage
// being read while its placed entries load, and of the open stage otherwise. Without one, every
// parent of source 2 is out of range.
#pragma once
#include "base/containers.h"
#include "model/flow/flow_refs.h"

#include <cstdint>
#include <utility>

class cEdBlock;
class cEdChara;
class cEdItem;

// Inheritance sources.
enum { INHERIT_NONE = 0, INHERIT_COMMON = 1, INHERIT_STAGE = 2 };
// Palette kinds (the kind argument of SetInherit).
enum { PALETTE_BLOCK = 0, PALETTE_CHARA = 1, PALETTE_ITEM = 2 };

// One flag per inheritance group; also the type of the project options' presets.
using cInheritFlags = cVector<uint8_t>;

// The three entry lists of one palette (null: no such list, an empty one).
struct PALETTELISTS {
    const cVector<cEdBlock>* lpBlocks = nullptr;
    const cVector<cEdChara>* lpCharas = nullptr;
    const cVector<cEdItem>* lpItems = nullptr;
};

// The lists of the common palette (g_EdCommonPalette).
PALETTELISTS CommonPaletteLists();
// The stage palette that source 2 names now.
const PALETTELISTS& StagePaletteLists();
void SetStagePaletteLists(const PALETTELISTS& lists);

// Names a stage palette for the time of a scope and restores the previous one afterwards.
class cStagePaletteScope {
public:
    explicit cStagePaletteScope(const PALETTELISTS& lists) : m_Saved(StagePaletteLists()) { SetStagePaletteLists(lists); }
    ~cStagePaletteScope() { SetStagePaletteLists(m_Saved); }
    cStagePaletteScope(const cStagePaletteScope&) = delete;
    cStagePaletteScope& operator=(const cStagePaletteScope&) = delete;

private:
    PALETTELISTS m_Saved;
};

// The entry counts of a palette's lists, and of the common and the current stage palette (the
// arguments of the CheckPaletteRefs operations). With no stage palette named (every list null),
// a reference into the stage palette cannot be judged: StagePaletteCounts then takes every index
// from 0 up as in range, so that a check keeps what the palette of the stage that uses the entry
// may make valid (the common palette's entries serve every stage).
PALETTECOUNTS CountsOf(const PALETTELISTS& lists);
PALETTECOUNTS CommonPaletteCounts();
PALETTECOUNTS StagePaletteCounts();

// The list of an entry class in the palette of a source; null for source 0 and other values.
const cVector<cEdBlock>* SourceList(int32_t nSrc, const cEdBlock*);
const cVector<cEdChara>* SourceList(int32_t nSrc, const cEdChara*);
const cVector<cEdItem>* SourceList(int32_t nSrc, const cEdItem*);
// The size of the list of a kind (PALETTE_...) in the palette of a source; 0 for no list.
int32_t SourceListCount(int32_t nSrc, int32_t nKind);

// A parent index is in range when, read as a signed 16-bit number, it is at least 0 and below
// the list's size.
inline bool ParentInRange(int16_t nParent, int32_t nCount) { return IndexInRange(nParent, nCount); }

// Brings a flag vector to nSize flags (new flags 0, extra flags dropped), then moves the flags
// from nAt up one place (the last one drops out) and sets flag nAt to nValue. The way older files
// gain the inheritance groups that later versions added.
void InsertInheritFlag(cInheritFlags& flags, int32_t nSize, int32_t nAt, uint8_t nValue);
// Brings a flag vector to nSize flags (new flags 0).
void ResizeInheritFlags(cInheritFlags& flags, int32_t nSize);

// Applies the entry's inheritance from a parent list as that list stands (null: no list).
template <class T>
void InheritFromList(T& entry, const cVector<T>* lpList)
{
    if (entry.m_nParent == 0) return;
    if (entry.m_nInheritSrc != INHERIT_COMMON && entry.m_nInheritSrc != INHERIT_STAGE) return;
    const int32_t nCount = lpList ? lpList->Count() : 0;
    if (!ParentInRange(entry.m_nParent, nCount)) {
        entry.m_nInheritSrc = INHERIT_NONE;  // the index stays
        return;
    }
    const T& parent = (*lpList)[entry.m_nParent];
    int32_t nGroups = entry.m_bbInherit.Count();
    if (nGroups > T::INHERIT_GROUPS) nGroups = T::INHERIT_GROUPS;
    for (int32_t i = 0; i < nGroups; i++)
        if (entry.m_bbInherit[i]) entry.CopyGroup(i, parent);
}

// Inherit: the entry's inheritance from its parent in the source palette as it stands now.
template <class T>
void InheritEntry(T& entry)
{
    InheritFromList(entry, SourceList(entry.m_nInheritSrc, static_cast<const T*>(nullptr)));
}

// The source and parent rule of CheckData: a parent out of range of its source list drops both
// the source and the parent (the flags stay).
template <class T>
void CheckInheritSource(T& entry, int32_t nSourceCount)
{
    if (entry.m_nInheritSrc != INHERIT_COMMON && entry.m_nInheritSrc != INHERIT_STAGE) return;
    if (ParentInRange(entry.m_nParent, nSourceCount)) return;
    entry.m_nInheritSrc = INHERIT_NONE;
    entry.m_nParent = 0;
}

// Reports a preset whose length differs from the entry's flag vector (debug box only).
void ReportInheritSizeMismatch();

// SetInherit (nKind: the entry's palette kind, PALETTE_...): makes the entry inherit from a
// parent with the given default flags. An out-of-range parent of source 1 or 2 leaves an entry
// that inherits nothing (source, parent and every flag 0, the flag count kept); otherwise the
// source, the parent and the flags (taking the preset's size) are stored and the inheritance is
// applied.
template <class T>
void SetInherit(T& entry, int32_t nKind, int32_t nSrc, int32_t nParent, cInheritFlags defInheritCheck)
{
    if ((nSrc == INHERIT_COMMON || nSrc == INHERIT_STAGE) &&
        !ParentInRange(static_cast<int16_t>(nParent), SourceListCount(nSrc, nKind))) {
        entry.m_nInheritSrc = INHERIT_NONE;
        entry.m_nParent = 0;
        for (uint8_t& flag : entry.m_bbInherit) flag = 0;
        return;
    }
    entry.m_nInheritSrc = static_cast<int8_t>(nSrc);
    entry.m_nParent = static_cast<int16_t>(nParent);
    if (entry.m_bbInherit.size() != defInheritCheck.size()) ReportInheritSizeMismatch();
    entry.m_bbInherit = std::move(defInheritCheck);
    InheritEntry(entry);
}

// Choice lists of the inheritance source ("継承パレット"), each closed by an empty text.
extern const char* const InheritSrcNames[4];
extern const char* const InheritSrcCommonNames[3];
extern const char* const InheritSrcStageNames[3];  // the second row stands for source 2
extern const char* const InheritSrcNoneNames[2];
