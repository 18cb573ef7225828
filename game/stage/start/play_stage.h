// The two stage records of play. The work stage is the record the stage loader reads into and
// that play uses (the logic sub-step values N, N as a double, N squared and the gravity per
// sub-step are its m_nSubSteps, m_dSubSteps, m_dSubSteps2 and m_dGravityStep); the keep stage
// holds the loaded settings that every restart of the stage copies back into the work stage.
#pragma once
#include "model/stage/stage.h"

extern cEdStage g_PlayStage;
extern cEdStage g_KeepStage;
