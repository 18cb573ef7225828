// The running state of the flows of one character: one flow instance per flow of its palette
// entry, one command instance per command of the flow, and the animation cues that a flow plays
// before its commands. Times are counted in logic steps (a drawn frame runs N of them).
//
// The instances point into the character's own copy of its entry (definition, key conditions,
// commands); whoever copies instances into another object relinks them to that object's entry.
#pragma once
#include "base/containers.h"
#include "model/flow/flow.h"

#include <cstdint>

class cCharaBase;

// An animation that a flow starts before one of its commands, so that the animation ends when the
// command starts. Skip and length count drawn frames.
struct ANIMCUE {
    int32_t nStart;   // the flow's step count at which the animation starts
    int16_t nAnime;   // animation database entry
    int16_t nSkip;    // frames of the animation skipped at its start
    int16_t nLength;  // frames still to play
    int16_t nHold;    // the command's time in 1/10 s x 6 frames
    int32_t bLoop;    // 0 for jump and sword commands, else 1 (the hold frame is lengthened)
};

// One recorded position of a movement command (the target positions of a homing move).
struct CMDWORK {
    double dX;
    double dY;
};

// The running state of one command of a flow.
class cCommandInstance {
public:
    // Starts again: remaining = total time; done, step counter, started flag and the two phase
    // accumulators 0; the record's kind and parallel flag taken anew.
    void Restart();
    // One step of the command: the stage's current command becomes this one and the executor of
    // its kind runs for the current character. 1 when it has finished: a command of total time
    // T >= 1 runs on T steps, one of time 0 on one step.
    int32_t Step();

    cEdCommand* m_lpDef = nullptr;  // the command record (in the owner's entry)
    int32_t m_bDone = 0;            // finished in this run of the flow
    int32_t m_nTotalTime = 0;       // logic steps the command runs
    int32_t m_nRemaining = 0;       // logic steps left; 0 = not started
    // The record's kind and parallel flag as the stepping reads them, taken by Restart (beside
    // the times, so that a step reads one place of memory per command).
    int8_t m_nKind = 0;
    int8_t m_bParallel = 0;
    int8_t m_nTurn = 0;             // direction or rotation sense of the movement
    double m_dSpeed = 0;            // dots per logic step

    // ---- work values of the executors ----
    int32_t m_bStarted = 0;
    int32_t m_nStepCount = 0;
    int32_t m_nLastFacing = 0;
    int32_t m_nDirection = 0;  // facing result: 0 none, 1 left, 2 right
    int32_t m_nAngle = 0;      // degrees
    int32_t m_nTargetX = 0;    // target offsets in dots
    int32_t m_nTargetY = 0;
    int32_t m_nRadius = 0;     // circle radius in dots x N, or the homing delay in steps
    int32_t m_nStartAngle = 0; // circle phases x N
    int32_t m_nEndAngle = 0;
    double m_dVx = 0;          // motion of the step
    double m_dVy = 0;
    double m_dPhaseX = 0;      // phase accumulators
    double m_dPhaseY = 0;
    cList<CMDWORK> m_lWork;

    double m_dSpeed2 = 0;  // second speed (the inertia's maximum) in dots per logic step
};

// The running state of one flow of one character.
class cFlowInstance {
public:
    // Starts the flow (called by the triggers and by the flow operation "開始") for the stage's
    // current character: from command 0 with every command not done; an always-flow with a group
    // marks the group running and started. A stage-start flow (trigger 18) with commands runs at
    // once: each of its parallel commands of kind 16 and above takes one step, then it ends.
    void Start();
    // One logic step; 1 when the flow has reached its end (the caller then ends it). Commands
    // before the current one that are parallel and not done run beside it; a run of parallel
    // commands starts in one step; a command that is not parallel starts in the step after the
    // one that finished the command before it. An executor's abort ends the step at once; a
    // command that starts its own flow again ends it before anything of the step is recorded, so
    // that the flow begins at command 0 on the next step.
    int32_t Step();
    // Ends the flow: inactive, every command's remaining time 0 (done flags stay); a flow with a
    // group marks that group ended in the character. Nothing when the flow is not active.
    void End(cCharaBase& chara);
    void Pause() { m_bPaused = 1; }
    void Resume() { m_bPaused = 0; }
    // Permanent stop: never stepped or started again. A running flow's commands lose their time
    // and its group is marked ended as by End, but the flow stays active.
    void Stop(cCharaBase& chara);

    int32_t m_nIndex = 0;                  // position in the character's flow vector
    int32_t m_nSerial = 0;                 // tags the animations the flow starts
    cEdFlow* m_lpDef = nullptr;            // the flow record (in the owner's entry)
    int32_t m_bCondMetOnce = 0;            // the conditions held once
    cVector<cEdKeyCond*> m_vKeyConds;      // the flow's key conditions, in list order
    int32_t m_bKeyEdge = 0;                // the key sequence matched in the previous test
    cVector<cCommandInstance> m_vCommands; // one per command, in list order
    cVector<ANIMCUE> m_vCues;

    // ---- state words ----
    int32_t m_bActive = 0;
    int32_t m_bPaused = 0;        // "一時停止" / "再開"
    int32_t m_bStopped = 0;       // "永久停止": never cleared
    int32_t m_bDeleted = 0;       // removed at the end of the character's flow run
    int32_t m_nCurrent = 0;       // the command the flow has reached
    int32_t m_nSteps = 0;         // logic steps completed since the start
    int32_t m_nKeySnapshot = 0;   // direction slot held when the flow started (0 none, 1..8)
    int32_t m_bStarted = 0;       // started in this drawn frame
    int32_t m_bMessageHold = 0;   // a message that keeps its window open has finished
    int32_t m_bAbort = 0;         // an executor ends the current step of the flow
    int32_t m_bRunningAtOnce = 0; // a stage-start flow's immediate run is under way (a Start
                                  // from one of its own commands does not run it again)
    int32_t m_bRestarted = 0;     // Start ran since this flow's step began: a command of the step
                                  // started the flow again, and the step ends at once, leaving
                                  // the fresh start as it is
};

// The movement set-up of the commands with a distance: the distance in dots (the value plus the
// clone value times its factor; half blocks x 16 unless the unit is dots), then by the setting
// type: 1 (time and distance) speed = distance / total time (a time of 0: the distance, covered in
// its one step); 2 (speed and distance) total time = distance / speed, truncated and held to int32
// (a speed of 0 or one that is not finite keeps the time); 0 changes nothing. Needs the command's
// movement.
void TimeToSpeed(cCommandInstance& cmd, int32_t nClone);
