// The factory copies of the default project's stages (default\stg4\): "はじまりの砂浜", the default
// stage (Default.stg4_420) that world 1 plays and the Editor opens first; "砂の城" (Castle.stg4_420)
// that world 2 plays, with a time limit and the status bar; and the challenge course c01-1. Each is
// a short level of the default sheets: the player stands on the ground at the left, walks, jumps
// and shoots past enemies, pits and spikes, and takes the goal at the right.
#pragma once
#include <cstdint>
#include <string>

class cEdStage;

enum { FSTAGE_BEACH = 0, FSTAGE_CASTLE = 1, FSTAGE_CHALLENGE = 2, FSTAGE_COUNT = 3 };

// A stage's factory path (default\stg4\...) and the path the programs play it from (data\stg4\...,
// once the factory folder is copied to data), both with the current data version.
std::string FactoryStagePath(int32_t nStage = FSTAGE_BEACH);
std::string FactoryDataStagePath(int32_t nStage);
// The stage's file name without its folder.
std::string FactoryStageFile(int32_t nStage);
// The player's cell, the same in every factory stage.
enum { FACTORY_PLAYER_X = 2, FACTORY_PLAYER_Y = 12 };

// The stage as the factory copy holds it. Its placed entries inherit from the common palette in
// g_EdCommonPalette (which must hold the factory palette) with the project options' preset for
// placed common entries (g_EdPrjOption).
void BuildFactoryStage(cEdStage& stage, int32_t nStage = FSTAGE_BEACH);
// Builds every stage and writes it to its factory path (default\stg4\ must exist); the paths not
// written are added to lpFailed, one per line. 1 when all were written.
int SaveFactoryStages(std::string* lpFailed = nullptr);
