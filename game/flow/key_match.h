// The key-condition matcher: a flow's sequence of key conditions compared with player 1's recent
// key events. Every key slot (direction lists 0..9 as key bytes 0..9, button lists 0..8 as key
// bytes 10..18) keeps a read point in its event list: the event it lies in (0 = newest) and the
// run, the frames from that event's start up to the read point, the read point counted. Runs are
// 64-bit: an event's length may be the int32 maximum and a read point may lie after now.
#pragma once
#include "base/containers.h"
#include "game/play/player_input.h"
#include "model/flow/key_cond.h"

#include <cstdint>

class cCharaBase;
class cFlowInstance;

// The read points of all key slots.
struct KEYREADPOINTS {
    int32_t anPos[KEY_COND_KEYS];
    int64_t anRun[KEY_COND_KEYS];
};

// Every read point at the present frame: the newest event with its whole length.
void ResetKeyReadPoints(KEYREADPOINTS& points, const cPlayerInput& input);

// Moves every slot's read point: nFrames <= 0 back in time, > 0 forward. Back: a point before an
// event's first frame lies in the next older event (a point past the oldest kept event stays in
// it, its run below 1). Forward: a point after the newest event's last frame stays in the newest
// event with a run beyond its length. Forward by n undoes back by n within the kept events.
void StepKeyHistory(int32_t* lpPos, int64_t* lpRun, const cPlayerInput& input, int64_t nFrames);

// One key of a key condition against a slot's event at the read point with its run: "押" wants a
// press of any run of 1 or more with the any-length flag, else a run within the press times;
// "離" a release with a run of 1 or more; other key bytes fail.
bool TestKeyEvent(const KEYEVENT& event, int64_t nRun, const cEdKeyCond& keyCond, int32_t nKeyByte);

// The key condition at the read points: each tested key (with the facing-relative flag and the
// character facing left, ← and → swap, as do the diagonals) against its slot. A passing key lowers
// nMinimum to its run (0 counts as unset). Judge type 0: no key failed; 1: a key passed (the scan
// stops there); 2: exactly one key passed; other types pass.
bool MatchKeyStep(const cEdKeyCond& keyCond, const int32_t* lpPos, const int64_t* lpRun, int64_t& nMinimum,
                  const cPlayerInput& input, bool bFacingLeft);

// The sequence (oldest condition first) against the input, newest condition first: each earlier
// condition must hold just before the keys of the later one went into their state, with up to
// nTolerance frames of slack further back and one frame later. An empty list fails.
bool MatchKeySequence(const cPlayerInput& input, bool bFacingLeft, const cVector<cEdKeyCond*>& list,
                      int32_t nTolerance);
// The same against player 1's input record, with the character's facing (false without input).
bool MatchKeySequence(const cCharaBase* lpChara, const cVector<cEdKeyCond*>& list, int32_t nTolerance);

// The key gate of a flow for the triggers. No key conditions: pass. With the flow's hold flag
// ("押しっ放しによる連続実行を許可") it passes whenever the sequence matches; otherwise only on the
// first test that matches after one that did not. A match still held in an always-flow with a
// group marks that group running and ended in the character, so that the group's later flows
// wait while the sequence is held.
bool KeyConditionGate(cCharaBase* lpChara, cFlowInstance& flow);
