// The Editor's working state of its stage editor and entry editors: the open stage and its
// modified flags, layer and pen, the brush, the entry editors' links, the clipboards, the range
// and pen anchors and the undo and redo snapshots. Not saved: only the stage path reaches the
// Editor configuration, copied there at shut-down. The operations on it belong to the Editor's
// shell and editors; this record holds the members with their initial values.
#pragma once
#include "model/flow/condition.h"
#include "model/flow/flow.h"
#include "model/flow/key_cond.h"
#include "model/palette/block.h"
#include "model/palette/chara.h"
#include "model/palette/item.h"

#include <boost/shared_ptr.hpp>

#include <string>

class cEdStage;
class cStageToolHost;
class cBlockDataWnd;
class cCharaDataWnd;
class cItemDataWnd;
class cFlowPage;
class cAnimePage;

// A cell range: the pen and brush of a layer while another layer is active.
struct LayerPenRecord {
    int32_t nX;
    int32_t nY;
    int32_t nWidth;
    int32_t nHeight;
};

class cStageEditState {
public:
    cStageEditState();
    ~cStageEditState();
    cStageEditState(const cStageEditState&) = delete;
    cStageEditState& operator=(const cStageEditState&) = delete;

    // Back to the state of no open stage: flags, layer, pens and palette-window values 0, no
    // edited entries or open data windows, no range start (-1, -1), no drag, a 1 x 1 brush of one
    // default entry per kind, the entry clipboard empty, no stage path. The undo snapshots, the
    // per-layer pen records and the list clipboards stay.
    void Reset();

    // Undo storage (defined with the stage editor, editor/shell/stage_undo.cpp).
    // Empties the six snapshot vectors and both step counts.
    void ClearUndo();
    // ClearUndo, then N undo and N redo snapshot slots for a stage of that width (or row pitch:
    // the pitch of a pitch is itself) and height, N lowered (into s_nUndoLimit) when free memory
    // is below S + 2 S N: to (free - S) / (2 S), 0 below S. N <= 0 leaves no undo. A slot takes
    // its layers when a step first goes into it: the arming itself holds no cell.
    void SetupUndo(int32_t nCount, int32_t nWidth, int32_t nHeight);
    // One step onto the undo stack (or the redo stack): the stage's layers named by nFlags (1
    // blocks, 2 characters, 4 items) become the newest step; the oldest falls off a full stack.
    // Nothing without undo storage or while a test play runs.
    void PushUndoStep(int32_t nFlags, const cEdStage& stage, bool bRedoStack);
    // The newest undo (redo) step back into the stage, the current layers pushed onto the other
    // stack first. 1 when a step was taken.
    int Undo(cEdStage& stage);
    int Redo(cEdStage& stage);

    // Layers and pens (defined with the stage tools, editor/shell/stage_tools.cpp).
    // m_nPen and its drag class m_nPenMode (pens 3 and 4 share class 3).
    void SetPen(int32_t nPen);
    // The layer to edit (0 blocks, 1 characters, 2 items): SetLayer also makes it the layer to
    // return to, SetLayerForEdit keeps the current one for that; NextLayer goes 0, 1, 2, 0.
    // ApplyLayer keeps each layer's selection and brush size in its LayerPenRecord, sets the pen
    // again, empties the palette entry clipboard and tells the host.
    void SetLayer(int32_t nLayer, cStageToolHost& host);
    void SetLayerForEdit(int32_t nLayer, cStageToolHost& host);
    void NextLayer(cStageToolHost& host);
    void ApplyLayer(int32_t nLayer, cStageToolHost& host);
    // The current layer's selection and brush size into its record, and back from a layer's
    // record (a size the layer's brush cannot hold is fitted to it, FitBrush).
    void SaveLayerPen();
    void LoadLayerPen(int32_t nLayer);
    // The brush size kept within the brush of the layer: at least 1 x 1 and never more cells
    // than the layer's brush holds (an empty brush gets one default entry).
    void FitBrush(int32_t nLayer);
    // The palette windows' right-click mode; the palette entry clipboard is emptied.
    void SetRightClickMode(int32_t nMode);
    // Empties the palette entry clipboard.
    void ClearClipboard();
    // After a change of the common palette, which re-inherits the open stage's palette entries
    // and placed cells from it and checks them against it: the common palette and the open stage
    // are both modified (the stage's file no longer holds what the stage shows).
    void MarkCommonPaletteChanged();

    int32_t m_nCursorX = 0;         // the cursor cell
    int32_t m_nCursorY = 0;
    int32_t m_nCursorViewX = 0;     // its top-left corner in the view, in dots
    int32_t m_nCursorViewY = 0;
    int32_t m_nRangePrevWidth = 1;  // the brush size before the range drag began
    int32_t m_nRangePrevHeight = 1;

    // ---- stage ----
    std::string m_strStagePath;     // relative to the project folder, with the leading ".\"
    int32_t m_bStageOpen = 0;
    int32_t m_bStageModified = 0;
    int32_t m_bPaletteModified = 0;  // the common palette
    int32_t m_bWorldMapModified = 0;

    // ---- tools ----
    int32_t m_nLayer = 0;           // 0 blocks, 1 characters, 2 items
    int32_t m_nPrevLayer = 0;       // the layer to return to when an entry editor closes
    int32_t m_nPen = 0;             // 0 普通, 1 直線, 2 矩形, 3 塗り潰し, 4 パラメーターの編集
    int32_t m_nPenMode = 0;         // 0 point, 1 line, 2 rectangle, 3 fill and edit, 5 range
    int32_t m_nRightClickMode = 0;  // the palette windows' mode

    // ---- brush: m_nBrushWidth x m_nBrushHeight cells per kind, row by row ----
    cEdBlockList m_vBrushBlock;
    cEdCharaList m_vBrushChara;
    cEdItemList m_vBrushItem;

    // ---- entry editors ----
    int32_t m_nEditBlock = 0;       // index of the entry each data window edits
    int32_t m_nEditChara = 0;
    int32_t m_nEditItem = 0;
    int32_t m_nOpenFrom = 0;        // where the edited entry comes from (0 .. 3)
    cEdBlock* m_lpEditBlock = nullptr;  // the entry each data window edits: the placed cell's, a palette
    cEdChara* m_lpEditChara = nullptr;  // copy's element or the project's default entry
    cEdItem* m_lpEditItem = nullptr;
    cBlockDataWnd* m_lpBlockDataWnd = nullptr;
    cCharaDataWnd* m_lpCharaDataWnd = nullptr;
    cItemDataWnd* m_lpItemDataWnd = nullptr;
    int32_t m_nGraphicTarget = 0;   // arguments of the running graphic chooser
    int32_t m_nGraphicSheet = 0;
    int32_t m_nCmdContext = 0;      // the command dialogs work for the item data window
    cFlowPage* m_lpFlowPage = nullptr;
    int32_t m_nFlowNest = 0;        // nesting of flow pages (flow-change command)
    int32_t m_nFlowNestIndex = 0;
    int32_t m_nEntryEditMode = 0;

    // ---- clipboards ----
    cEdCondList m_vCondClip;        // appearance conditions of the data windows
    cEdFlowList m_vFlowClip;        // the flow page's four lists
    cEdCondList m_vFlowCondClip;
    cEdKeyCondList m_vKeyCondClip;
    cEdCommandList m_vCmdClip;
    cEdCommandList m_vItemCmdClip;  // the item data window's commands
    cAnimePage* m_lpAnimePage = nullptr;
    boost::shared_ptr<cEdBlock> m_spClipBlock;  // the palette windows' entry clipboard
    boost::shared_ptr<cEdChara> m_spClipChara;
    boost::shared_ptr<cEdItem> m_spClipItem;

    // ---- palette windows ----
    int32_t m_nSelSource = 0;       // 0 common, 1 stage palette window
    int32_t m_nSelIndex = 0;        // -1 after a range pick-up
    int32_t m_bClipValid = 0;
    int32_t m_nClipIndex = 0;
    int32_t m_nClipSource = 0;
    int32_t m_bClipCut = 0;

    // ---- range and pens ----
    int32_t m_nRangeStartX = -1;    // -1: none
    int32_t m_nRangeStartY = -1;
    int32_t m_nBrushWidth = 1;
    int32_t m_nBrushHeight = 1;
    int32_t m_bDragging = 0;
    // The left button has been held since a press in the view or since a held move came into it
    // from another window; a move or release without it ends the stroke.
    int32_t m_bLeftStroke = 0;
    int32_t m_nLineStartX = 0;
    int32_t m_nLineStartY = 0;
    int32_t m_nRectX = 0;
    int32_t m_nRectY = 0;
    int32_t m_nRectWidth = 0;
    int32_t m_nRectHeight = 0;
    LayerPenRecord m_LayerPen[3];

    // ---- undo: one snapshot per step and layer, step 0 the newest ----
    cVector<cEdBlockList> m_vUndoBlock;
    cVector<cEdCharaList> m_vUndoChara;
    cVector<cEdItemList> m_vUndoItem;
    cVector<cEdBlockList> m_vRedoBlock;
    cVector<cEdCharaList> m_vRedoChara;
    cVector<cEdItemList> m_vRedoItem;
    cVector<int32_t> m_vUndoFlags;  // per step: 1 blocks, 2 characters, 4 items
    cVector<int32_t> m_vRedoFlags;
    int32_t m_nUndoSteps = 0;
    int32_t m_nRedoSteps = 0;
};

// The Editor's working state.
extern cStageEditState g_StageEditState;
