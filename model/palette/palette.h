// The common palette: the block, character and item entries that every stage of the project can
// place and inherit from, kept in data\CommonPalette.cplt4. Entry 0 of each list is the blank
// entry that erases a cell; every list holds at least two entries after a load or a save, and no
// entry of the common palette inherits.
#pragma once
#include "model/palette/block.h"
#include "model/palette/chara.h"
#include "model/palette/item.h"

// The common palette's file under the project folder (the factory copy is the same name under
// default\).
extern const char* const COMMON_PALETTE_PATH;

class cEdPalette : public cSaveRecord {
    SAVE_RECORD(cEdPalette)

public:
    cEdPalette();
    // Registers nothing: the palette is its three lists.
    void RegisterMembers(int32_t nVersion) override { ClearMemberList(); }
    // Every list emptied and given one default entry.
    void SetDefaultPalette();
    // The (empty) stream and the three lists; entry 0 of each list becomes the blank entry,
    // every inheritance flag 0; then CheckData.
    void Load(cByteSource& file) override;
    // CheckData, the stream, then the three lists.
    void Save(cByteSink& file) override;

    // Pads each list to two entries (the Editor makes a padded entry 1 a copy of the project
    // options' default entry; the Game pads with default entries), then every entry's own and
    // reference validation, blocks first, then characters, then items.
    void CheckData();
    // Every entry's own validation, then, when bWithReferences is set, every entry's reference
    // validation in the same order.
    void CheckEntries(int bWithReferences);

    // The three lists as the inheritance of other entries sees them.
    PALETTELISTS Lists() const;

    cEdBlockList m_vBlock;
    cEdCharaList m_vChara;
    cEdItemList m_vItem;
};

// List readers and writers (shared with the stage palette): a reader reads the count, empties the
// list, fills it with that many default entries and loads each in order; a writer writes the count
// and each entry.
void LoadBlockList(cEdBlockList& list, cByteSource& file);
void LoadCharaList(cEdCharaList& list, cByteSource& file);
void LoadItemList(cEdItemList& list, cByteSource& file);
void SaveBlockList(cEdBlockList& list, cByteSink& file);
void SaveCharaList(cEdCharaList& list, cByteSink& file);
void SaveItemList(cEdItemList& list, cByteSink& file);

// The common palette of the program.
extern cEdPalette g_EdCommonPalette;
