// The stage an author makes in the authoring walk, built natively with the data model as the
// Editor holds it when Ctrl+S writes it: the record the walk's saved file is compared with, and
// the stage other end-to-end tests lay into a project without driving the Editor.
//
// Interface kept stable (MYSTAGESTEPS, the MYSTAGE_* cells, BuildMyStage, MyStageFileName): other
// tests build on it; add fields with their defaults, never change the meaning of one.
//
// The steps, in the Editor's own terms:
// - Ctrl+N, the new stage dialog with an empty template path and the palette choice the fresh
//   configuration holds ("データなし"): the built-in default stage (20 x 15 cells), each stage
//   palette list one new entry, padded by CheckData with the project's default entry as entry 1;
// - the common block palette's ground block as the brush (a copy inheriting from its common twin
//   by the "コモン→配置" preset), painted by the rectangle pen over the two bottom rows and a wall
//   three blocks high on them at each end;
// - the common palette's player on the ground at the left, the stage palette's entry 1 (the
//   project's default character: a computer enemy without flows) on the ground further right, each
//   a brush copy inheriting by its source's preset and put with cEdStage::PutChara; the enemy turned
//   by the range tool's R to face right;
// - the enemy's character window (a right double click): its flow page gives the placed entry its
//   first flow (timing "常時"), "継承" of the flows cleared, one "地上折り返し移動" inserted through
//   the picker with the time and the speed typed, OK;
// - "ステージの設定": the name and the time limit.
//
// The project's records must be in the globals (g_EdCommonPalette, g_EdPrjOption, g_EdDatabase),
// as cFixtureProject loads them, and g_nModelSide must be MODEL_EDITOR.
#pragma once
#include "model/flow/command_kinds.h"
#include "model/palette/prj_option.h"
#include "model/record/version.h"
#include "model/stage/stage.h"
#include "model/stage/stage_tables.h"

#include <cstdint>
#include <string>

// Cells of the stage (the built-in default stage is 20 x 15 cells).
enum {
    MYSTAGE_WIDTH = 20,
    MYSTAGE_HEIGHT = 15,
    MYSTAGE_GROUND_ROW = 13,  // the top ground row; row 14 below it
    MYSTAGE_STAND_ROW = 12,   // the characters' row, on the ground
    MYSTAGE_WALL_TOP = 10,    // the walls: rows 10 to 12 of columns 0 and 19
    MYSTAGE_WALL_LEFT = 0,
    MYSTAGE_WALL_RIGHT = 19,
};

struct MYSTAGESTEPS {
    std::string strName = "MyStage";  // "ステージ名" (typed: ASCII)
    int32_t nTimeLimit = 120;         // "制限時間あり" on, seconds
    int32_t nGroundBlock = 1;         // common palette block entry ("砂地")
    int32_t nPlayerEntry = 1;         // common palette character entry ("主人公")
    int32_t nEnemyEntry = 1;          // stage palette character entry (the project's default)
    int32_t nPlayerX = 2;             // columns on MYSTAGE_STAND_ROW
    int32_t nEnemyX = 12;
    int8_t bEnemyFacesRight = 1;      // turned by the range tool
    int16_t nCmdTime = 10;            // "地上折り返し移動": tenths of a second
    int16_t nCmdSpeed = 20;           // tenths of a dot a frame
};

// The file's name in data\stg4\ at the current data version ("MyStage.stg4_420").
inline std::string MyStageFileName(const MYSTAGESTEPS& steps = MYSTAGESTEPS())
{
    return steps.strName + "." + STAGE_EXT + "_" + std::to_string(DATA_VERSION_CURRENT);
}

namespace mystage_detail {

// A palette entry as the brush holds it after a palette window's click: a copy inheriting from
// it by the preset of entries placed from that palette.
template <class T>
T Brush(const cVector<T>& list, int32_t nKind, int32_t nIndex, int32_t nPreset)
{
    T entry = list[nIndex];
    SetInherit(entry, nKind, g_EdPrjOption.PresetSource(nPreset, nKind), nIndex,
               g_EdPrjOption.PresetFlags(nPreset, nKind));
    return entry;
}

// The command the picker's "地上折り返し移動" and its dialog make: a new movement record, the
// dialog's new-command values, then the typed time and speed. OK reads every edit as it shows
// its value: the distance (unused while the time and the speed are given) shows the least value
// of its range, 1, not the new record's 0.
inline cEdCommand GroundTurnCommand(int16_t nTime, int16_t nSpeed)
{
    cEdCommand cmd;
    cmd.m_nOwner = CMD_OWNER_CHARA;
    cmd.m_nKind = CMD_MOVE_TURN;
    cmd.NewMove();
    cmd.m_nTime = nTime;
    cmd.m_spMove->m_nMaxSpeed = 200;
    cmd.m_spMove->m_nDistance = 1;
    cmd.m_spMove->m_nSpeed = nSpeed;
    return cmd;
}

}  // namespace mystage_detail

inline void BuildMyStage(cEdStage& stage, const MYSTAGESTEPS& steps = MYSTAGESTEPS())
{
    using namespace mystage_detail;
    // The new stage.
    stage.SetDefault();
    ResetEntries(stage.m_vPalBlock, 1);
    ResetEntries(stage.m_vPalChara, 1);
    ResetEntries(stage.m_vPalItem, 1);
    stage.CheckData();
    stage.ReinheritPlacedBlocks();
    stage.ReinheritPlacedCharas();
    stage.ReinheritPlacedItems();

    cStagePaletteScope scope(stage.PaletteLists());
    // The ground and the walls.
    const cEdBlock ground =
        Brush(g_EdCommonPalette.m_vBlock, PALETTE_BLOCK, steps.nGroundBlock, PRESET_COMMON_PUT);
    for (int32_t y = MYSTAGE_GROUND_ROW; y < stage.m_nHeight; y++)
        for (int32_t x = 0; x < stage.m_nWidth; x++) stage.m_vBlock[stage.CellIndex(x, y)] = ground;
    for (int32_t y = MYSTAGE_WALL_TOP; y < MYSTAGE_GROUND_ROW; y++) {
        stage.m_vBlock[stage.CellIndex(MYSTAGE_WALL_LEFT, y)] = ground;
        stage.m_vBlock[stage.CellIndex(MYSTAGE_WALL_RIGHT, y)] = ground;
    }

    // The player and the enemy.
    stage.PutChara(stage.CellIndex(steps.nPlayerX, MYSTAGE_STAND_ROW),
                   Brush(g_EdCommonPalette.m_vChara, PALETTE_CHARA, steps.nPlayerEntry, PRESET_COMMON_PUT));
    const int32_t nEnemyCell = stage.CellIndex(steps.nEnemyX, MYSTAGE_STAND_ROW);
    stage.PutChara(nEnemyCell, Brush(stage.m_vPalChara, PALETTE_CHARA, steps.nEnemyEntry, PRESET_STAGE_PUT));
    cEdChara& enemy = stage.m_vChara[nEnemyCell];
    if (steps.bEnemyFacesRight) enemy.m_bFaceRight = static_cast<int8_t>(enemy.m_bFaceRight ? 0 : 1);

    // The enemy's flow.
    if (enemy.m_FlowList.empty()) enemy.m_FlowList.push_back(cEdFlow());
    enemy.m_bbInherit[cEdChara::INHERIT_GROUP_FLOWS] = 0;
    enemy.m_FlowList[0].m_CmdList.push_back(GroundTurnCommand(steps.nCmdTime, steps.nCmdSpeed));

    // The settings.
    stage.m_strName = steps.strName;
    stage.m_bTimeLimit = 1;
    stage.m_nTimeLimit = steps.nTimeLimit;
    stage.CheckData();
}
