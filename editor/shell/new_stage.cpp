#include "editor/shell/new_stage.h"

#include "base/fs.h"
#include "base/log/msgbox.h"
#include "editor/shell/stage_save.h"
#include "editor/shell/stage_undo.h"
#include "model/editor/edit_config.h"
#include "model/editor/stage_edit_state.h"
#include "model/palette/inherit.h"
#include "model/palette/palette.h"
#include "model/palette/prj_option.h"
#include "model/stage/stage.h"

namespace {

const char kBusyMessage[] = "ステージを作成しています...";
const char kBusyCaption[] = "ステージの新規作成";

void ShowBusy()
{
    if (g_pfnShowBusy) g_pfnShowBusy(kBusyMessage, kBusyCaption);
}

void CloseBusy()
{
    if (g_pfnCloseBusy) g_pfnCloseBusy();
}

// A stage palette list as a copy of the common palette's list of its kind: entry 0 a plain
// default entry, every further entry inheriting from its common twin by the project options'
// preset for new stage palette entries.
template <class T>
void CopyCommonList(cVector<T>& dest, const cVector<T>& common, int32_t nKind)
{
    dest = common;
    if (dest.empty()) return;
    dest[0].SetDefault();
    const int32_t nSrc = g_EdPrjOption.PresetSource(PRESET_STAGE, nKind);
    const cInheritFlags& flags = g_EdPrjOption.PresetFlags(PRESET_STAGE, nKind);
    for (int32_t i = 1; i < dest.Count(); i++) SetInherit<T>(dest[i], nKind, nSrc, i, flags);
}

// The palette choice on the new stage; lpRead holds the stage palette file's lists for choice 3.
void ApplyPaletteChoice(cEdStage& stage, int32_t nChoice, cEdStage* lpRead)
{
    cStagePaletteScope scope(stage.PaletteLists());
    switch (nChoice) {
    case NEW_PALETTE_EMPTY:
        ResetEntries(stage.m_vPalBlock, 1);
        ResetEntries(stage.m_vPalChara, 1);
        ResetEntries(stage.m_vPalItem, 1);
        break;
    case NEW_PALETTE_COMMON:
        CopyCommonList(stage.m_vPalBlock, g_EdCommonPalette.m_vBlock, PALETTE_BLOCK);
        CopyCommonList(stage.m_vPalChara, g_EdCommonPalette.m_vChara, PALETTE_CHARA);
        CopyCommonList(stage.m_vPalItem, g_EdCommonPalette.m_vItem, PALETTE_ITEM);
        break;
    case NEW_PALETTE_FILE:
        if (!lpRead) return;
        stage.m_vPalBlock.swap(lpRead->m_vPalBlock);
        stage.m_vPalChara.swap(lpRead->m_vPalChara);
        stage.m_vPalItem.swap(lpRead->m_vPalItem);
        break;
    default:
        break;
    }
}

}  // namespace

int CreateNewStage(void* hOwner)
{
    cStageEditState& state = g_StageEditState;
    const std::string templ = g_EditConfig.m_strTemplateStage;
    const std::string paletteFile = g_EditConfig.m_strPaletteFile;
    const int32_t nChoice = g_EditConfig.m_nNewStagePalette;
    ShowBusy();

    // The stage palette file is read before anything of the open stage changes.
    cEdStage read;
    if (nChoice == NEW_PALETTE_FILE) {
        if (!FsPathExists(paletteFile.c_str())) {
            CloseBusy();
            ErrorBoxOwnerF(hOwner, "ステージパレットファイル %s が見つかりません！", paletteFile.c_str());
            return 0;
        }
        if (!read.LoadPalette(paletteFile.c_str())) {
            CloseBusy();
            ErrorBoxOwnerF(hOwner, "ステージパレットファイル %s の読み込みに失敗しました！", paletteFile.c_str());
            return 0;
        }
    }

    // The history's memory goes to the template; a load that fails leaves the open stage as it
    // was (a record load takes over only what it read completely).
    state.ClearUndo();
    if (!templ.empty()) {
        if (!g_EdStage.LoadNewestVersion(templ.c_str(), "stg4")) {
            CloseBusy();
            RearmUndo();
            ErrorBoxOwnerF(hOwner, "ステージファイル %s が見つかりません！", templ.c_str());
            return 0;
        }
    } else {
        g_EdStage.SetDefault();
    }

    ApplyPaletteChoice(g_EdStage, nChoice, &read);
    g_EdStage.CheckData();
    if (nChoice != NEW_PALETTE_KEEP) {
        // Placed cells of the stage palette follow the lists they now refer to.
        g_EdStage.ReinheritPlacedBlocks();
        g_EdStage.ReinheritPlacedCharas();
        g_EdStage.ReinheritPlacedItems();
    }

    state.m_bStageOpen = 1;
    state.m_strStagePath.clear();
    g_EditConfig.Save(EDIT_CONFIG_PATH);
    CloseBusy();
    return 1;
}
