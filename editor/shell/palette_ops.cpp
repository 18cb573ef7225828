// The palette windows' entry operations over the common palette, the stage and the edit state.
#include "editor/shell/palette_ops.h"

#include "editor/shell/stage_tools.h"
#include "model/editor/stage_edit_state.h"
#include "model/palette/palette.h"
#include "model/palette/prj_option.h"
#include "model/stage/stage.h"

#include <algorithm>
#include <type_traits>

namespace {

// Where each kind keeps its lists, clipboard, brush and defaults.
template <class T>
struct KindTraits;

// The accessors return references, so the generic code below changes the real lists, clipboard and
// edited index in place. Each kind needs the same set of names, because the ForKind callbacks are
// compiled for all three.
template <>
struct KindTraits<cEdBlock> {
    static constexpr int32_t KIND = PALETTE_BLOCK;
    static cEdBlockList& Common() { return g_EdCommonPalette.m_vBlock; }
    static cEdBlockList& Stage(cEdStage& stage) { return stage.m_vPalBlock; }
    static boost::shared_ptr<cEdBlock>& Clip(cStageEditState& state) { return state.m_spClipBlock; }
    static cEdBlockList& Brush(cStageEditState& state) { return state.m_vBrushBlock; }
    static int32_t& EditIndex(cStageEditState& state) { return state.m_nEditBlock; }
    static const cEdBlock& Default() { return g_EdPrjOption.m_DefBlock; }
    static void ReinheritFull(cEdStage& stage) { stage.ReinheritBlocks(); }
    static void ReinheritPlaced(cEdStage& stage) { stage.ReinheritPlacedBlocks(); }
};

template <>
struct KindTraits<cEdChara> {
    static constexpr int32_t KIND = PALETTE_CHARA;
    static cEdCharaList& Common() { return g_EdCommonPalette.m_vChara; }
    static cEdCharaList& Stage(cEdStage& stage) { return stage.m_vPalChara; }
    static boost::shared_ptr<cEdChara>& Clip(cStageEditState& state) { return state.m_spClipChara; }
    static cEdCharaList& Brush(cStageEditState& state) { return state.m_vBrushChara; }
    static int32_t& EditIndex(cStageEditState& state) { return state.m_nEditChara; }
    static const cEdChara& Default() { return g_EdPrjOption.m_DefChara; }
    static void ReinheritFull(cEdStage& stage) { stage.ReinheritCharas(); }
    static void ReinheritPlaced(cEdStage& stage) { stage.ReinheritPlacedCharas(); }
};

template <>
struct KindTraits<cEdItem> {
    static constexpr int32_t KIND = PALETTE_ITEM;
    static cEdItemList& Common() { return g_EdCommonPalette.m_vItem; }
    static cEdItemList& Stage(cEdStage& stage) { return stage.m_vPalItem; }
    static boost::shared_ptr<cEdItem>& Clip(cStageEditState& state) { return state.m_spClipItem; }
    static cEdItemList& Brush(cStageEditState& state) { return state.m_vBrushItem; }
    static int32_t& EditIndex(cStageEditState& state) { return state.m_nEditItem; }
    static const cEdItem& Default() { return g_EdPrjOption.m_DefItem; }
    static void ReinheritFull(cEdStage& stage) { stage.ReinheritItems(); }
    static void ReinheritPlaced(cEdStage& stage) { stage.ReinheritPlacedItems(); }
};

// Any source other than the common one gives the stage's list; the constructor has already reduced
// the source to one of the two.
template <class T>
cVector<T>& ListOf(cEdStage& stage, int32_t nSource)
{
    return nSource == PALETTE_SOURCE_COMMON ? KindTraits<T>::Common() : KindTraits<T>::Stage(stage);
}

// Makes an entry inherit by a preset of the project options for its kind.
template <class T>
void InheritByPreset(T& entry, int32_t nPreset, int32_t nParent)
{
    // Source and flags come from the preset, the parent index from the caller. Callers here pass
    // the entry's own index, so a new entry 5 names parent 5 of the preset's source.
    const int32_t nKind = KindTraits<T>::KIND;
    SetInherit(entry, nKind, g_EdPrjOption.PresetSource(nPreset, nKind), nParent,
               g_EdPrjOption.PresetFlags(nPreset, nKind));
}

// Whether a popup command is enabled for an entry; false for ids that are not popup items.
bool PopupEnabled(const cStageEditState& state, int32_t nIndex, int32_t nId)
{
    // The loop reads each slot, so PalettePopupStates has to fill all PALETTE_POPUP_ITEMS of them.
    PALETTEPOPUPITEM items[PALETTE_POPUP_ITEMS];
    PalettePopupStates(state, nIndex, items);
    for (const PALETTEPOPUPITEM& item : items)
        if (item.nId == nId) return item.bEnabled != 0;
    return false;
}

}  // namespace

// ---- cPaletteOps ----

cPaletteOps::cPaletteOps(cStageEditState& state, cEdStage& stage, int32_t nSource, int32_t nKind)
    : m_state(state),
      m_stage(stage),
      m_nSource(nSource == PALETTE_SOURCE_STAGE ? PALETTE_SOURCE_STAGE : PALETTE_SOURCE_COMMON),
      m_nKind(nKind == PALETTE_CHARA || nKind == PALETTE_ITEM ? nKind : PALETTE_BLOCK)
{
}

// Turns the runtime kind into a compile-time type: the callback gets a typed null pointer, takes
// the type from it and must not dereference it. The callback has to return the same type for all
// three kinds. As the return type is deduced, this definition must stay ahead of its uses.
template <class Fn>
decltype(auto) cPaletteOps::ForKind(Fn&& fn)
{
    switch (m_nKind) {
    case PALETTE_CHARA: return fn(static_cast<cEdChara*>(nullptr));
    case PALETTE_ITEM: return fn(static_cast<cEdItem*>(nullptr));
    default: return fn(static_cast<cEdBlock*>(nullptr));
    }
}

template <class Fn>
decltype(auto) cPaletteOps::ForKind(Fn&& fn) const
{
    // Casting const away only reuses the switch above, which changes no member. A callback can
    // still write through the state and stage references, so const callers must pass one that only
    // reads.
    return const_cast<cPaletteOps*>(this)->ForKind(std::forward<Fn>(fn));
}

int32_t cPaletteOps::EntryCount() const
{
    return ForKind([&](auto* tag) {
        using T = std::remove_pointer_t<decltype(tag)>;
        return ListOf<T>(m_stage, m_nSource).Count();
    });
}

int cPaletteOps::CopyToClipboard(int32_t nIndex)
{
    return ForKind([&](auto* tag) {
        using T = std::remove_pointer_t<decltype(tag)>;
        const cVector<T>& list = ListOf<T>(m_stage, m_nSource);
        if (nIndex < 0 || nIndex >= list.Count()) return 0;
        // The clipboard owns a separate copy, so later edits or the deletion of the entry do not
        // reach it. The clip flags, index and source are not set here; RunCommand does that after
        // success.
        KindTraits<T>::Clip(m_state) = boost::shared_ptr<T>(new T(list[nIndex]));
        return 1;
    });
}

// Overwrites the entry without setting a modified flag; PasteAt does that once this returns 1.
template <class T>
int cPaletteOps::PasteEntry(int32_t nIndex)
{
    const boost::shared_ptr<T>& clip = KindTraits<T>::Clip(m_state);
    cVector<T>& list = ListOf<T>(m_stage, m_nSource);
    if (!clip || list.empty()) return 0;
    // In a list of 10 entries, 12 becomes 9 and -3 becomes 0. The empty list had to be refused
    // first, since the clamp would give index 0 there as well.
    nIndex = std::max(0, std::min(nIndex, list.Count() - 1));
    T& entry = list[nIndex];
    entry = *clip;
    // The common palette inherits from nothing; a stage palette keeps common-palette parents only.
    if (m_nSource == PALETTE_SOURCE_COMMON || entry.m_nInheritSrc == INHERIT_STAGE) entry.m_nInheritSrc = INHERIT_NONE;
    return 1;
}

int cPaletteOps::PasteAt(int32_t nIndex)
{
    const int nDone = ForKind([&](auto* tag) {
        using T = std::remove_pointer_t<decltype(tag)>;
        return PasteEntry<T>(nIndex);
    });
    if (nDone) MarkListChanged();
    return nDone;
}

void cPaletteOps::InsertNewAt(int32_t nIndex)
{
    // Has to be in place before InheritByPreset, because a preset may name this stage's palette as
    // the source.
    cStagePaletteScope scope(m_stage.PaletteLists());
    const int32_t nAt = ForKind([&](auto* tag) {
        using T = std::remove_pointer_t<decltype(tag)>;
        cVector<T>& list = ListOf<T>(m_stage, m_nSource);
        // Count() itself is allowed and appends: with 10 entries, index 12 becomes 10.
        const int32_t nPos = std::max(0, std::min(nIndex, list.Count()));
        list.Insert(static_cast<uint32_t>(nPos), KindTraits<T>::Default());
        if (m_nSource == PALETTE_SOURCE_STAGE) InheritByPreset(list[nPos], PRESET_STAGE, nPos);
        return nPos;
    });
    // An insertion at 4 moves a clipboard index of 6 to 7 and leaves 3 alone. InsertCopiedAt
    // relies on this to find the cut entry again.
    if (m_state.m_bClipValid && m_state.m_nClipSource == m_nSource && m_state.m_nClipIndex >= nAt)
        m_state.m_nClipIndex++;
    MarkListChanged();
}

int cPaletteOps::InsertCopiedAt(int32_t nIndex, cPaletteOpsHost& host)
{
    const bool bClip = ForKind([&](auto* tag) {
        using T = std::remove_pointer_t<decltype(tag)>;
        return static_cast<bool>(KindTraits<T>::Clip(m_state));
    });
    // Tested before the insertion, so that a refused call leaves no default entry behind.
    if (!bClip) return 0;
    // Fixed before the list grows, so that the insertion and the paste work on the same index.
    const int32_t nAt = std::max(0, std::min(nIndex, EntryCount()));
    // The default entry only makes room: PasteAt overwrites all of it, including the inheritance
    // set from the preset.
    InsertNewAt(nAt);
    PasteAt(nAt);
    if (m_state.m_bClipCut) {
        // The cut entry leaves its own list: this one, or the twin window's.
        const int32_t nClipSource = m_state.m_nClipSource;
        // Cut at 5 and inserted before 2, the old entry has moved to 6 and is deleted there. Cut
        // at 2 and inserted before 6, it is still at 2, and its copy ends up at 5 after the
        // deletion. The source was saved above because DeleteAt clears the clipboard when it
        // removes the entry the clipboard names.
        if (nClipSource == m_nSource) {
            DeleteAt(m_state.m_nClipIndex);
        } else {
            // A temporary object for the other source, so that the deletion marks that list as
            // changed and adjusts a selection in it. The insertion left the clipboard index alone,
            // as it belongs to the other list.
            cPaletteOps(m_state, m_stage, nClipSource, m_nKind).DeleteAt(m_state.m_nClipIndex);
            // The caller's Finish relays out only this window, so the twin is done here.
            host.RelayoutPalette(nClipSource, m_nKind);
        }
        m_state.ClearClipboard();
    }
    return 1;
}

void cPaletteOps::DeleteAt(int32_t nIndex)
{
    // Entry 0 is the blank entry that erases a cell: it stays.
    if (nIndex < 1 || nIndex >= EntryCount()) return;
    ForKind([&](auto* tag) {
        using T = std::remove_pointer_t<decltype(tag)>;
        cVector<T>& list = ListOf<T>(m_stage, m_nSource);
        list.Erase(static_cast<uint32_t>(nIndex));
    });
    MarkListChanged();
    // With the clipboard at 7, deleting 5 makes it 6 and deleting 7 empties it; a clipboard of the
    // other source keeps its index.
    if (m_state.m_bClipValid && m_state.m_nClipSource == m_nSource) {
        if (m_state.m_nClipIndex == nIndex)
            m_state.ClearClipboard();
        else if (m_state.m_nClipIndex > nIndex)
            m_state.m_nClipIndex--;
    }
    // With entry 7 selected, deleting 5 selects 6, deleting 7 selects 0 and deleting 9 changes
    // nothing. The brush is reloaded because its entry or index is no longer the same.
    if (m_state.m_nSelIndex >= 1 && m_state.m_nSelSource == m_nSource && m_state.m_nSelIndex >= nIndex) {
        m_state.m_nSelIndex = m_state.m_nSelIndex == nIndex ? 0 : m_state.m_nSelIndex - 1;
        LoadBrush();
    }
}

void cPaletteOps::LoadBrush()
{
    // A preset of source 2 names this stage's palette.
    cStagePaletteScope scope(m_stage.PaletteLists());
    // The selection's source decides, not this object's, so the brush may be loaded from the other
    // window's palette.
    const PALETTELISTS lists =
        m_state.m_nSelSource == PALETTE_SOURCE_STAGE ? m_stage.PaletteLists() : CommonPaletteLists();
    LoadPaletteBrush(m_state, lists, m_nKind, g_EdPrjOption);
}

int cPaletteOps::PrepareEntryEdit(int32_t nIndex)
{
    // Checked before the first write, so a refused index leaves the selection and the brush as
    // they were.
    if (nIndex < 0 || nIndex >= EntryCount()) return 0;
    m_state.m_nSelSource = m_nSource;
    m_state.m_nSelIndex = nIndex;
    m_state.m_nBrushWidth = 1;
    m_state.m_nBrushHeight = 1;
    m_state.m_nOpenFrom = m_nSource == PALETTE_SOURCE_COMMON ? 2 : 1;
    ForKind([&](auto* tag) {
        using T = std::remove_pointer_t<decltype(tag)>;
        cVector<T>& brush = KindTraits<T>::Brush(m_state);
        // A larger brush keeps its other cells; the width and height of 1 set above limit it to
        // cell 0.
        if (brush.empty()) brush.assign(1, T());
        brush[0] = ListOf<T>(m_stage, m_nSource)[nIndex];
        KindTraits<T>::EditIndex(m_state) = nIndex;
    });
    return 1;
}

void cPaletteOps::MarkListChanged()
{
    if (m_nSource == PALETTE_SOURCE_COMMON)
        m_state.MarkCommonPaletteChanged();
    else
        m_state.m_bStageModified = 1;
}

void cPaletteOps::Reinherit(bool bFull)
{
    ForKind([&](auto* tag) {
        using T = std::remove_pointer_t<decltype(tag)>;
        // Finish asks for the full pass even for a stage palette, while ChangeCount and
        // FinishDataMove leave the choice to the source.
        if (bFull || m_nSource == PALETTE_SOURCE_COMMON)
            KindTraits<T>::ReinheritFull(m_stage);
        else
            KindTraits<T>::ReinheritPlaced(m_stage);
    });
}

void cPaletteOps::CheckAll()
{
    // Both palettes are checked whichever list changed, since entries refer to each other by index
    // across them. The scope covers only the check of the common palette.
    m_stage.CheckEntries(1);
    cStagePaletteScope scope(m_stage.PaletteLists());
    g_EdCommonPalette.CheckEntries(1);
}

void cPaletteOps::Finish(cPaletteOpsHost& host, bool bLoadBrush)
{
    // Inherited values are renewed first, so that the checks, the redraw and the brush all work on
    // the final entries. The modified flag is not set here; the operation run before has done it.
    Reinherit(true);
    CheckAll();
    host.RelayoutPalette(m_nSource, m_nKind);
    host.RedrawStage();
    if (bLoadBrush) LoadBrush();
}

int cPaletteOps::RunCommand(int32_t nId, cPaletteOpsHost& host)
{
    const bool bAppend = nId == IDM_PALETTE_APPEND_COPIED || nId == IDM_PALETTE_APPEND_NEW;
    const int32_t nSel = m_state.m_nSelIndex;
    const bool bOnEntry = m_state.m_nSelSource == m_nSource && nSel >= 0 && nSel < EntryCount();
    // The appends need no entry: without one they follow the rule of entry 0.
    if (!bOnEntry && !bAppend) return 0;
    // An id that is not a popup item also ends here. An append without a selected entry is judged
    // by the state of entry 0.
    if (!PopupEnabled(m_state, bOnEntry ? nSel : 0, nId)) return 0;

    switch (nId) {
    case IDM_PALETTE_EDIT:
        // Comes before the window is opened, which relies on the selection, brush, open-from mode
        // and edited index set here. The result needs no test, as nSel was checked above.
        PrepareEntryEdit(nSel);
        host.OpenEntryDataWindow(m_nSource, m_nKind, nSel);
        CheckAll();
        m_state.ClearClipboard();
        host.RedrawStage();
        return 1;
    case IDM_PALETTE_CUT:
    case IDM_PALETTE_COPY:
        // The copy is made first, so a failure leaves the clip fields untouched. A cut takes
        // nothing out of the list yet: it only sets m_bClipCut, and InsertCopiedAt removes the
        // entry later.
        if (!CopyToClipboard(nSel)) return 0;
        m_state.m_bClipValid = 1;
        m_state.m_bClipCut = nId == IDM_PALETTE_CUT;
        m_state.m_nClipIndex = nSel;
        m_state.m_nClipSource = m_nSource;
        return 1;
    case IDM_PALETTE_PASTE:
        if (!PasteAt(nSel)) return 0;
        Finish(host, true);
        return 1;
    case IDM_PALETTE_INSERT_COPIED:
        if (!InsertCopiedAt(nSel, host)) return 0;
        Finish(host, true);
        return 1;
    case IDM_PALETTE_APPEND_COPIED:
        // EntryCount() is one past the last entry, so 10 entries give index 10. The brush is not
        // reloaded by Finish, because appending leaves the selected entry in place; if a cut
        // entry's removal shifts the selection, DeleteAt reloads it.
        if (!InsertCopiedAt(EntryCount(), host)) return 0;
        Finish(host, false);
        return 1;
    case IDM_PALETTE_INSERT_NEW:
        InsertNewAt(nSel);
        // The selection index is still nSel, which now holds the new entry, so the brush is loaded
        // from that one.
        Finish(host, true);
        return 1;
    case IDM_PALETTE_APPEND_NEW:
        InsertNewAt(EntryCount());
        Finish(host, false);
        return 1;
    case IDM_PALETTE_DELETE:
        DeleteAt(nSel);
        // DeleteAt may have loaded the brush already, but before the re-inheritance; Finish loads
        // it again afterwards.
        Finish(host, true);
        return 1;
    default:
        return 0;
    }
}

// A list of 11 entries gives 10; an empty one gives 0 instead of -1.
int32_t cPaletteOps::CountValue() const { return std::max(0, EntryCount() - 1); }

int cPaletteOps::ChangeCount(int32_t nValue, cPaletteOpsHost& host)
{
    if (nValue < PLT_COUNT_MIN || nValue > PLT_COUNT_MAX) return 0;
    // Entry 0 is not part of the value, so the limit of 999 makes a list of 1000 entries.
    const int32_t nSize = nValue + 1;
    {
        // The inner block ends this scope before the re-inheritance; CheckAll and LoadBrush open
        // their own.
        cStagePaletteScope scope(m_stage.PaletteLists());
        ForKind([&](auto* tag) {
            using T = std::remove_pointer_t<decltype(tag)>;
            cVector<T>& list = ListOf<T>(m_stage, m_nSource);
            const int32_t nOld = list.Count();
            // Growing from 11 entries with value 15 gives 16, and in a stage palette entries 11 to
            // 15 then inherit by the preset. Shrinking drops entries from the end, and the loop
            // below does not run.
            list.resize(static_cast<size_t>(nSize), KindTraits<T>::Default());
            if (m_nSource == PALETTE_SOURCE_STAGE)
                for (int32_t i = nOld; i < nSize; i++) InheritByPreset(list[i], PRESET_STAGE, i);
        });
    }
    Reinherit(false);
    MarkListChanged();
    // After shrinking, the clipboard's index could lie past the end, so it is dropped whichever
    // way the count changed.
    m_state.ClearClipboard();
    CheckAll();
    host.RelayoutPalette(m_nSource, m_nKind);
    host.RedrawStage();
    LoadBrush();
    return 1;
}

void cPaletteOps::FinishDataMove(cPaletteOpsHost& host)
{
    // Taken from the list as the move left it: 20 entries give 19, an empty list gives 0.
    const int32_t nLast = std::max(0, EntryCount() - 1);
    ForKind([&](auto* tag) {
        using T = std::remove_pointer_t<decltype(tag)>;
        int32_t& nEdit = KindTraits<T>::EditIndex(m_state);
        nEdit = std::min(nEdit, nLast);
    });
    // A selection in the other source is left alone, and -1 stays -1.
    if (m_state.m_nSelSource == m_nSource) m_state.m_nSelIndex = std::min(m_state.m_nSelIndex, nLast);
    // The range of the stage editor is forgotten, its cells are not touched.
    ForgetRange(m_state);
    m_state.ClearClipboard();
    // The indices are lowered before this point, so the redraw and LoadBrush no longer meet one
    // past the end of this list.
    Reinherit(false);
    MarkListChanged();
    CheckAll();
    host.RelayoutPalette(m_nSource, m_nKind);
    host.RedrawStage();
    LoadBrush();
}
