/*
 * Holds the entry lists that stages draw from and moves them between file and memory. Load reads
 * blocks, characters and items in the order in which Save writes them, strips inheritance and then
 * runs CheckData; Save runs CheckData first, so the lists are padded and validated before they are
 * written. Padding copies from g_EdPrjOption, so in the Editor the project options must be loaded
 * before the palette for a padded entry to be the project's own.
 */
#include "model/palette/palette.h"

#include "model/palette/prj_option.h"

const char* const COMMON_PALETTE_PATH = "data\\CommonPalette.cplt4";

// The constructor leaves out CheckData, which reads g_EdPrjOption: that global belongs to another
// source file and may be constructed after this one.
cEdPalette g_EdCommonPalette;

namespace {

template <class T>
void LoadEntryList(cVector<T>& list, cByteSource& file)
{
    LoadListFresh(list, file);
}

// Entry 0 is the blank entry, and no entry of the common palette inherits.
template <class T>
void MakeCommonList(cVector<T>& list)
{
    if (!list.empty()) list[0] = T();
    for (T& entry : list)
        for (uint8_t& flag : entry.m_bbInherit) flag = 0;
}

// At least two entries: the padded entry 1 is the project's default entry in the Editor.
template <class T>
void PadToTwoEntries(cVector<T>& list, const T& projectDefault)
{
    if (list.Count() >= 2) return;
    const bool bPadded = list.Count() < 2;
    // A list of 0 grows to two default entries and a list of 1 keeps its entry 0; the project
    // default only ever goes into entry 1.
    list.resize(2);
    if (bPadded && g_nModelSide == MODEL_EDITOR) list[1] = projectDefault;
}

}  // namespace

void LoadBlockList(cEdBlockList& list, cByteSource& file) { LoadEntryList(list, file); }
void LoadCharaList(cEdCharaList& list, cByteSource& file) { LoadEntryList(list, file); }
void LoadItemList(cEdItemList& list, cByteSource& file) { LoadEntryList(list, file); }
void SaveBlockList(cEdBlockList& list, cByteSink& file) { SaveList(list, file); }
void SaveCharaList(cEdCharaList& list, cByteSink& file) { SaveList(list, file); }
void SaveItemList(cEdItemList& list, cByteSink& file) { SaveList(list, file); }

cEdPalette::cEdPalette()
{
    RegisterMembers(DATA_VERSION_CURRENT);
    SetDefaultPalette();
}

void cEdPalette::SetDefaultPalette()
{
    ClearData();
    m_vBlock.assign(1, cEdBlock());
    m_vChara.assign(1, cEdChara());
    m_vItem.assign(1, cEdItem());
}

PALETTELISTS cEdPalette::Lists() const
{
    PALETTELISTS lists;
    lists.lpBlocks = &m_vBlock;
    lists.lpCharas = &m_vChara;
    lists.lpItems = &m_vItem;
    return lists;
}

void cEdPalette::Load(cByteSource& file)
{
    cSaveRecord::Load(file);
    LoadBlockList(m_vBlock, file);
    LoadCharaList(m_vChara, file);
    LoadItemList(m_vItem, file);
    // Done before CheckData pads. cEdPrjOption::Load clears the flags of its default entries as
    // well, so a padded entry brings no inheritance back.
    MakeCommonList(m_vBlock);
    MakeCommonList(m_vChara);
    MakeCommonList(m_vItem);
    CheckData();
}

void cEdPalette::Save(cByteSink& file)
{
    CheckData();
    cSaveRecord::Save(file);
    SaveBlockList(m_vBlock, file);
    SaveCharaList(m_vChara, file);
    SaveItemList(m_vItem, file);
}

void cEdPalette::CheckData()
{
    PadToTwoEntries(m_vBlock, g_EdPrjOption.m_DefBlock);
    PadToTwoEntries(m_vChara, g_EdPrjOption.m_DefChara);
    PadToTwoEntries(m_vItem, g_EdPrjOption.m_DefItem);

    // Counted after the padding, so a reference to an entry 1 that was just added is in range, and
    // from this object's own lists.
    const PALETTECOUNTS common = CountsOf(Lists());
    const PALETTECOUNTS stage = StagePaletteCounts();
    for (cEdBlock& entry : m_vBlock) {
        entry.CheckData();
        entry.CheckPaletteRefs(common, stage);
    }
    for (cEdChara& entry : m_vChara) {
        entry.CheckData();
        entry.CheckPaletteRefs(common, stage);
    }
    for (cEdItem& entry : m_vItem) {
        entry.CheckData();
        entry.CheckPaletteRefs(common, stage);
    }
}

void cEdPalette::CheckEntries(int bWithReferences)
{
    // No padding here: the list sizes stay as the caller made them.
    for (cEdBlock& entry : m_vBlock) entry.CheckData();
    for (cEdChara& entry : m_vChara) entry.CheckData();
    for (cEdItem& entry : m_vItem) entry.CheckData();
    if (!bWithReferences) return;
    const PALETTECOUNTS common = CountsOf(Lists());
    const PALETTECOUNTS stage = StagePaletteCounts();
    for (cEdBlock& entry : m_vBlock) entry.CheckPaletteRefs(common, stage);
    for (cEdChara& entry : m_vChara) entry.CheckPaletteRefs(common, stage);
    for (cEdItem& entry : m_vItem) entry.CheckPaletteRefs(common, stage);
}
