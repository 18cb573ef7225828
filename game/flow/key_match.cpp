/*
 * Decides whether the player's recent key events fulfil a flow's sequence of key conditions.
 * MatchKeySequence puts a read point on the newest event of each slot, tests the newest condition
 * there, then walks the read points back in time and tests the earlier conditions one by one.
 * KEYSLOTS gives uniform access to the direction and button lists, StepBack and StepForward move a
 * read point, and MatchStep judges one condition and reports how far to go back. KeyConditionGate
 * sits on top and turns a held match into a single pass unless the flow allows repeating.
 */
#include "game/flow/key_match.h"

#include "game/flow/flow_instance.h"
#include "game/flow/trigger.h"
#include "game/stage/chara/chara_base.h"

namespace {

enum { JUDGE_ALL = 0, JUDGE_ANY = 1, JUDGE_ONE = 2 };

// The event lists of the 19 slots of one input (direction lists for key bytes 0..9, button lists
// for 10..18), looked up once per match. A list the input does not have, or a shorter one, holds
// releases of length 0 where it has no events, as a freshly reset list does.
struct KEYSLOTS {
    // Borrowed pointers into the input's lists: a KEYSLOTS must not outlive the input or a change
    // to its lists. A null pointer comes with a count of 0, so At does not follow it.
    const KEYEVENT* apEvents[KEY_COND_KEYS];
    int32_t anCount[KEY_COND_KEYS];

    explicit KEYSLOTS(const cPlayerInput& input)
    {
        for (int32_t i = 0; i < KEY_COND_KEYS; i++) {
            const bool bDir = i < KEYEVENT_DIR_LISTS;
            const cVector<cVector<KEYEVENT>>& lists = bDir ? input.m_vDirEvents : input.m_vButtonEvents;
            // Button lists count from 0 again, so slot 12 reads button list 2.
            const int32_t nList = bDir ? i : i - KEYEVENT_DIR_LISTS;
            const bool bHas = nList < lists.Count();
            apEvents[i] = bHas ? lists[nList].data() : nullptr;
            anCount[i] = bHas ? lists[nList].Count() : 0;
        }
    }
    KEYEVENT At(int32_t nSlot, int32_t nPos) const
    {
        if (nPos < 0 || nPos >= anCount[nSlot]) return KEYEVENT{0, 0};
        return apEvents[nSlot][nPos];
    }
};

// The direction slot a key byte tests for a character facing left with the facing-relative flag:
// ← and → swap, and so do the diagonals that hold them.
int32_t MirroredSlot(int32_t nSlot)
{
    // The table is its own inverse: key byte 5 reads slot 7 and key byte 7 reads slot 5, while 0,
    // 3, 4 and 9 stay where they are.
    static const int8_t s_anMirror[KEYEVENT_DIR_LISTS] = {0, 2, 1, 3, 4, 7, 8, 5, 6, 9};
    return s_anMirror[nSlot];
}

// Moves one read point back; nFrames is zero or negative. A run that falls below 0 crosses into
// the older event and gains its length. With lengths 3 (newest) and 10, five frames back from run
// 3 gives -2, then position 1 with run 8.
void StepBack(int32_t& nPos, int64_t& nRun, const KEYSLOTS& slots, int32_t nSlot, int64_t nFrames)
{
    nRun += nFrames;
    while (nRun < 0) {
        if (nPos + 1 >= KEYEVENT_COUNT) {
            // The negative run is kept on the oldest position, so that an equal step forward can
            // return to the starting point.
            nPos = KEYEVENT_COUNT - 1;
            break;
        }
        nPos++;
        nRun += slots.At(nSlot, nPos).nFrames;
    }
    // Run 0 is the frame before the event's first one, so it becomes the last frame of the older
    // event. In the example above, three frames back gives position 1 with run 10.
    if (nRun == 0 && nPos + 1 < KEYEVENT_COUNT) {
        nPos++;
        nRun = slots.At(nSlot, nPos).nFrames;
    }
}

// The reverse of StepBack: five frames forward from position 1, run 8 of 10 gives 13, then
// position 0 with run 3. A run equal to the length still belongs to the event, hence the test with
// <=.
void StepForward(int32_t& nPos, int64_t& nRun, const KEYSLOTS& slots, int32_t nSlot, int64_t nFrames)
{
    nRun += nFrames;
    while (nPos > 0) {
        const int64_t nLength = slots.At(nSlot, nPos).nFrames;
        if (nRun <= nLength) break;
        nRun -= nLength;
        nPos--;
    }
}

// The slots a match moves: all of them, or those a sequence tests.
struct SLOTSET {
    int32_t nCount = 0;
    int8_t anSlot[KEY_COND_KEYS];

    static SLOTSET All()
    {
        SLOTSET set;
        for (int32_t i = 0; i < KEY_COND_KEYS; i++) set.anSlot[set.nCount++] = static_cast<int8_t>(i);
        return set;
    }
};

void StepSlots(int32_t* lpPos, int64_t* lpRun, const KEYSLOTS& slots, const SLOTSET& set, int64_t nFrames)
{
    for (int32_t k = 0; k < set.nCount; k++) {
        const int32_t i = set.anSlot[k];
        // Zero frames also goes to StepBack, which still moves a read point with run 0 into the
        // older event.
        if (nFrames <= 0)
            StepBack(lpPos[i], lpRun[i], slots, i, nFrames);
        else
            StepForward(lpPos[i], lpRun[i], slots, i, nFrames);
    }
}

}  // namespace

void ResetKeyReadPoints(KEYREADPOINTS& points, const cPlayerInput& input)
{
    const KEYSLOTS slots(input);
    for (int32_t i = 0; i < KEY_COND_KEYS; i++) {
        points.anPos[i] = 0;
        points.anRun[i] = slots.At(i, 0).nFrames;
    }
}

void StepKeyHistory(int32_t* lpPos, int64_t* lpRun, const cPlayerInput& input, int64_t nFrames)
{
    StepSlots(lpPos, lpRun, KEYSLOTS(input), SLOTSET::All(), nFrames);
}

namespace {

// nRun is how long the key had been in its state at the read point, not the event's full length.
// With press times 5 to 10, a key held for 7 frames passes and one held for 11 fails. A slot
// without events has run 0 and so does not count as released either.
inline bool TestEvent(const KEYEVENT& event, int64_t nRun, const cEdKeyCond& keyCond, int32_t nKeyByte)
{
    switch (nKeyByte) {
    case KEY_STATE_PRESSED:
        if (!event.bPressed) return false;
        if (keyCond.m_bPressUnlimited) return nRun >= 1;
        return keyCond.m_nPressMin <= nRun && nRun <= keyCond.m_nPressMax;
    case KEY_STATE_RELEASED: return !event.bPressed && nRun >= 1;
    default: return false;
    }
}

}  // namespace

bool TestKeyEvent(const KEYEVENT& event, int64_t nRun, const cEdKeyCond& keyCond, int32_t nKeyByte)
{
    return TestEvent(event, nRun, keyCond, nKeyByte);
}

namespace {

bool MatchStep(const cEdKeyCond& keyCond, const int32_t* lpPos, const int64_t* lpRun, int64_t& nMinimum,
               const KEYSLOTS& slots, bool bFacingLeft)
{
    const bool bMirror = keyCond.m_bFacingRelative && bFacingLeft;
    const int32_t nJudge = keyCond.m_nJudgeType;
    const int8_t* lpKeys = keyCond.m_KeyList.data();
    const int32_t nKeys = keyCond.m_KeyList.Count() < KEY_COND_KEYS ? keyCond.m_KeyList.Count() : KEY_COND_KEYS;
    int64_t nMin = nMinimum;
    int32_t nPassed = 0;
    int32_t nFailed = 0;
    for (int32_t i = 0; i < nKeys; i++) {
        const int32_t nKeyByte = lpKeys[i];
        if (nKeyByte == KEY_STATE_ANY) continue;
        const int32_t nSlot = i < KEYEVENT_DIR_LISTS && bMirror ? MirroredSlot(i) : i;
        const int64_t nRun = lpRun[nSlot];
        if (TestEvent(slots.At(nSlot, lpPos[nSlot]), nRun, keyCond, nKeyByte)) {
            nPassed++;
            // Keeps the shortest run, which belongs to the key that changed last: runs 12 and 4
            // give 4, and four frames back is just before that key changed. A non-zero minimum
            // from the caller takes part in the comparison, so it can be lowered but not raised.
            if (nMin == 0 || nMin > nRun) nMin = nRun;
            // Keys after the first passing one do not affect the minimum, so the slot order
            // matters here.
            if (nJudge == JUDGE_ANY) break;
        } else {
            nFailed++;
        }
    }
    nMinimum = nMin;
    // When no key is tested both counts are 0: type 0 passes and leaves the minimum as it was,
    // types 1 and 2 fail.
    switch (nJudge) {
    case JUDGE_ALL: return nFailed == 0;
    case JUDGE_ANY: return nPassed >= 1;
    case JUDGE_ONE: return nPassed == 1;
    default: return true;
    }
}

}  // namespace

bool MatchKeyStep(const cEdKeyCond& keyCond, const int32_t* lpPos, const int64_t* lpRun, int64_t& nMinimum,
                  const cPlayerInput& input, bool bFacingLeft)
{
    return MatchStep(keyCond, lpPos, lpRun, nMinimum, KEYSLOTS(input), bFacingLeft);
}

bool MatchKeySequence(const cPlayerInput& input, bool bFacingLeft, const cVector<cEdKeyCond*>& list,
                      int32_t nTolerance)
{
    const int32_t nLast = list.Count() - 1;
    if (nLast < 0) return false;
    const KEYSLOTS slots(input);
    int32_t anPos[KEY_COND_KEYS];
    int64_t anRun[KEY_COND_KEYS];
    for (int32_t i = 0; i < KEY_COND_KEYS; i++) {
        anPos[i] = 0;
        anRun[i] = slots.At(i, 0).nFrames;
    }
    // Only the slots that some condition tests are read, so only they need moving.
    uint32_t nUsed = 0;
    for (int32_t k = 0; k <= nLast; k++) {
        if (!list[k]) continue;
        const cEdKeyCond& cond = *list[k];
        const bool bMirror = cond.m_bFacingRelative && bFacingLeft;
        const int32_t nKeys = cond.m_KeyList.Count() < KEY_COND_KEYS ? cond.m_KeyList.Count() : KEY_COND_KEYS;
        for (int32_t i = 0; i < nKeys; i++) {
            if (cond.m_KeyList[i] == KEY_STATE_ANY) continue;
            // The mirroring must agree with MatchStep; otherwise that would read a slot whose read
            // point was left behind.
            nUsed |= 1u << (i < KEYEVENT_DIR_LISTS && bMirror ? MirroredSlot(i) : i);
        }
    }
    SLOTSET used;
    for (int32_t i = 0; i < KEY_COND_KEYS; i++)
        if (nUsed & (1u << i)) used.anSlot[used.nCount++] = static_cast<int8_t>(i);
    // Reads the arrays by reference, so each call sees the present read points. A null entry in
    // the list fails.
    const auto Matches = [&](int32_t k, int64_t& nMinimum) {
        return list[k] && MatchStep(*list[k], anPos, anRun, nMinimum, slots, bFacingLeft);
    };

    int64_t nMinimum = 0;
    // The newest condition gets no slack: it must hold at the present frame.
    if (!Matches(nLast, nMinimum)) return false;
    for (int32_t k = nLast - 1; k >= 0; k--) {
        // Just before the keys of the later condition went into their state.
        StepSlots(anPos, anRun, slots, used, -nMinimum);
        // On success the read points stay where the condition held, and the next older condition
        // is searched from there.
        if (Matches(k, nMinimum)) continue;
        // Without tolerance the later frame is not tried either. With a tolerance of 3 the offsets
        // are tried in the order 0, -1, -2, -3, +1.
        if (nTolerance == 0) return false;
        bool bFound = false;
        int32_t nBack = 0;
        while (nBack < nTolerance) {
            StepSlots(anPos, anRun, slots, used, -1);
            nBack++;
            if (Matches(k, nMinimum)) {
                bFound = true;
                break;
            }
        }
        if (bFound) continue;
        // One frame later than where the condition was first tried.
        StepSlots(anPos, anRun, slots, used, nBack);
        StepSlots(anPos, anRun, slots, used, 1);
        if (!Matches(k, nMinimum)) return false;
    }
    return true;
}

bool MatchKeySequence(const cCharaBase* lpChara, const cVector<cEdKeyCond*>& list, int32_t nTolerance)
{
    if (g_vPlayerInput.empty()) return false;
    // Without a character the keys are not mirrored.
    const bool bFacingLeft = lpChara && lpChara->m_nFacing == 0;
    return MatchKeySequence(g_vPlayerInput[0], bFacingLeft, list, nTolerance);
}

bool KeyConditionGate(cCharaBase* lpChara, cFlowInstance& flow)
{
    if (flow.m_vKeyConds.empty()) return true;
    const cEdFlow* lpDef = flow.m_lpDef;
    const int32_t nTolerance = lpDef ? lpDef->m_nKeyTolerance : 0;
    const bool bMatch = MatchKeySequence(lpChara, flow.m_vKeyConds, nTolerance);
    // Repeating flows leave before m_bKeyEdge is read or written.
    if (lpDef && lpDef->m_bKeyRepeat) return bMatch;
    if (!bMatch) {
        flow.m_bKeyEdge = 0;
        return false;
    }
    // m_bKeyEdge remembers that the running match has already passed once. The results no, yes,
    // yes, no, yes let the flow through at the second and fifth test.
    if (flow.m_bKeyEdge) {
        const int32_t nGroup = lpDef ? lpDef->m_nGroup : 0;
        if (lpChara && lpDef && lpDef->m_nTrigger == TRIGGER_ALWAYS && nGroup != 0) {
            // Both lists are indexed by group number and checked separately, as their lengths may
            // differ. A group outside them still sets m_bFlowEnded.
            if (nGroup > 0 && nGroup < lpChara->m_vRunningIds.Count()) lpChara->m_vRunningIds[nGroup] = 1;
            if (nGroup > 0 && nGroup < lpChara->m_vEndedIds.Count()) lpChara->m_vEndedIds[nGroup] = 1;
            lpChara->m_bFlowEnded = 1;
        }
        return false;
    }
    flow.m_bKeyEdge = 1;
    return true;
}
