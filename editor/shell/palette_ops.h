// The entry operations of the palette windows without a window: cut, copy, paste, insert and
// delete of single entries through the popup menu, the change of the entry count, the brush taken
// from the selected entry, and what each leaves behind: the clipboard and the selection following
// the entries they name, the placed cells and inheriting entries re-inherited and checked.
//
// Entries are named by index everywhere (inheritance parents, the selection, the clipboard). An
// insertion or deletion keeps the clipboard and the selection on their entries, but never
// renumbers inheritance parents: an entry that inherited from index n inherits from whatever
// entry holds n afterwards, and one whose index now lies past the end loses its parent.
//
// A palette window is named by its source (PALETTE_SOURCE_COMMON, PALETTE_SOURCE_STAGE) and kind
// (PALETTE_BLOCK, PALETTE_CHARA, PALETTE_ITEM). The common palette is g_EdCommonPalette, the
// defaults of new entries and of the brush come from g_EdPrjOption; the stage and the edit state
// are given.
#pragma once
#include "editor/shell/palette_ids.h"
#include "editor/shell/palette_select.h"

#include <cstdint>

class cEdStage;
class cStageEditState;

// The range of the count dialog's value: the entries without entry 0.
enum { PLT_COUNT_MIN = 1, PLT_COUNT_MAX = 999 };

// What the entry operations need of the palette windows and the stage editor.
class cPaletteOpsHost {
public:
    virtual ~cPaletteOpsHost() = default;
    // The palette window of that source and kind fitted to its number of entries and redrawn.
    virtual void RelayoutPalette(int32_t nSource, int32_t nKind) = 0;
    // The stage editor's view redrawn.
    virtual void RedrawStage() = 0;
    // Opens the data window of the entry (the state is prepared: selection, brush, open-from
    // mode and edited index); every registered window is disabled until it closes.
    virtual void OpenEntryDataWindow(int32_t nSource, int32_t nKind, int32_t nIndex) {}
};

// The operations of one palette window (its source and kind) over the stage and the edit state.
class cPaletteOps {
public:
    cPaletteOps(cStageEditState& state, cEdStage& stage, int32_t nSource, int32_t nKind);

    int32_t Source() const { return m_nSource; }
    int32_t Kind() const { return m_nKind; }
    // The number of entries of the window's list.
    int32_t EntryCount() const;

    // ---- single entries (index: an entry of this window's list) ----
    // Each change of the list sets its modified flag (MarkListChanged).
    // The clipboard of the kind becomes a new copy of the entry (the previous copy released).
    // 0 for an index outside the list.
    int CopyToClipboard(int32_t nIndex);
    // The entry (an index past the end: the last) becomes a copy of the clipboard entry; in the
    // common palette it inherits nothing, in a stage palette it keeps a common-palette parent.
    // 0 without a clipboard entry of the kind.
    int PasteAt(int32_t nIndex);
    // Inserts a copy of the project options' default entry before the index (at or past the end:
    // appended); in a stage palette it inherits by the stage defaults from the same index. A
    // clipboard entry of this list at or behind the index moves up with its entry.
    void InsertNewAt(int32_t nIndex);
    // Inserts the clipboard entry before the index (InsertNewAt, then PasteAt); a cut entry is
    // then deleted from its own list (the twin window's list is relaid out through the host) and
    // the clipboard emptied, so a cut followed by this moves the entry. 0 without a clipboard
    // entry of the kind.
    int InsertCopiedAt(int32_t nIndex, cPaletteOpsHost& host);
    // Removes the entry (nothing for entry 0, the blank entry, or past the end). The clipboard of this list empties when it held
    // the entry and moves down when it was behind; a selection of this list (from entry 1) that
    // was the entry falls back to 0, one behind moves down, and either reloads the brush.
    void DeleteAt(int32_t nIndex);

    // ---- selection and brush ----
    // The selected entry (of m_nSelSource's list) into brush cell 0 of the kind
    // (LoadPaletteBrush; a selection past the end falls back to entry 0).
    void LoadBrush();
    // Prepares the data window of an entry: selection, brush of one plain copy, the open-from
    // mode (2 common, 1 stage) and the edited index of the kind. 0 (nothing changes) for -1 or
    // an index past the end.
    int PrepareEntryEdit(int32_t nIndex);

    // ---- commands ----
    // Runs a popup command on the selected entry with its finishing steps (re-inheritance,
    // checks, relayout, stage redraw and, where the command reloads it, the brush). The appends
    // (40151, 40152) insert behind the last entry, whatever the count. 0 when the
    // command is not a popup command, the selection is not an entry of this window, or the
    // item is disabled for it (PalettePopupStates; the caller beeps).
    int RunCommand(int32_t nId, cPaletteOpsHost& host);
    // The count dialog's starting value: the entries without entry 0.
    int32_t CountValue() const;
    // Applies a confirmed count dialog: the list gets value + 1 entries (new ones copies of the
    // default entry; in a stage palette inheriting by the stage defaults from their own index),
    // then re-inheritance, modified flag, clipboard emptied, checks, relayout, stage redraw and
    // the brush. 0 (nothing changes) for a value outside 1 .. 999.
    int ChangeCount(int32_t nValue, cPaletteOpsHost& host);
    // What a confirmed data move leaves behind, the list already changed: the kind's edited index
    // and a selection of this list lowered to the last entry when past the end, the stage
    // editor's range forgotten (its cells stay as they are), the clipboard emptied (its index may
    // name another entry now), the re-inheritance of the list, its modified flag, checks,
    // relayout, stage redraw and the brush.
    void FinishDataMove(cPaletteOpsHost& host);

private:
    template <class Fn>
    decltype(auto) ForKind(Fn&& fn);
    template <class Fn>
    decltype(auto) ForKind(Fn&& fn) const;
    template <class T>
    int PasteEntry(int32_t nIndex);
    // The list changed: a stage palette marks the stage modified; the common palette marks
    // itself and the open stage, whose entries are re-inherited from it and checked against it.
    void MarkListChanged();
    // Re-inheritance after this list changed: full for the common palette, otherwise the placed
    // cells of source 2 only (bFull forces the full one).
    void Reinherit(bool bFull);
    void CheckAll();
    void Finish(cPaletteOpsHost& host, bool bLoadBrush);

    cStageEditState& m_state;
    cEdStage& m_stage;
    int32_t m_nSource;
    int32_t m_nKind;
};
