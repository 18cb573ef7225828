/*
 * Turns keyboard and joystick state into one direction word, its number and one button word, then
 * filters and records them. PollDefault and PollConfigured exclude each other through config.bUse,
 * and the one that does not apply returns 0 and changes nothing. RepeatDirection and
 * TriggerButtons then remove bits from those same words, so the history and the event lists record
 * whatever is left when they are called. The recorders count calls as frames and therefore belong
 * once in each frame.
 */
#include "game/play/player_input.h"

#include <climits>


cInputDevice::~cInputDevice() = default;

namespace {

const int32_t kAxisLow = 10000;
// 55535 is 65535 - 10000, so on an axis of 0 to 65535 both ends have equal width and everything
// between counts as centred.
const int32_t kAxisHigh = 55535;

// The keys of buttons 1 to 8 in the default polling.
const int32_t s_anButtonKey[INPUT_BUTTONS] = {'Z', 'X', 'C', 'V', 'A', 'S', 'D', 'F'};

void CountUp(int32_t& nFrames)
{
    if (nFrames < INT32_MAX) nFrames++;
}

// The tests of the direction lists: the whole word must match, so that a diagonal counts
// neither as left nor as up; list 9 is any direction.
bool DirListHolds(int nList, uint16_t nDir)
{
    // Lists 0 to 8 are no direction, the four single bits, then the four diagonals as sums of two
    // bits, such as 5 = 1 + 4.
    static const uint16_t s_anWord[KEYEVENT_DIR_LISTS - 1] = {0, 1, 2, 4, 8, 5, 9, 6, 10};
    if (nList == KEYEVENT_DIR_LISTS - 1) return (nDir & 15) != 0;
    return nDir == s_anWord[nList];
}

bool ButtonListHolds(int nList, uint16_t nButton)
{
    // List 0 holds while no button is down; list n tests bit n - 1, so list 3 tests the value 4.
    if (nList == 0) return nButton == 0;
    return (nButton & (1u << (nList - 1))) != 0;
}

void RecordEvents(cVector<KEYEVENT>& list, bool bHolds)
{
    // The newest run stands at the front. A change of state drops the oldest entry and inserts a
    // run of one frame, so the list keeps its length; otherwise the front run grows. Three held
    // frames and a release leave {0, 1} followed by {1, 3}.
    if (list.Count() != KEYEVENT_COUNT) list.assign(KEYEVENT_COUNT, KEYEVENT{0, 0});
    KEYEVENT& newest = list[0];
    if (!newest.bPressed && bHolds) {
        list.pop_back();
        list.insert(list.begin(), KEYEVENT{1, 1});
    } else if (newest.bPressed && !bHolds) {
        list.pop_back();
        list.insert(list.begin(), KEYEVENT{0, 1});
    } else {
        CountUp(newest.nFrames);
    }
}

// Auto-repeat of one axis: the bits of the axis pass when they changed since last frame, and
// while unchanged only on the delay-th frame and every interval-th frame after it.
void RepeatAxis(uint16_t& nDir, uint16_t nLast, uint16_t nAxisBits, int32_t& nCounter, uint32_t nDelay,
                uint32_t nInterval)
{
    if ((nDir & nAxisBits) != (nLast & nAxisBits)) {
        nCounter = 0;
        return;
    }
    CountUp(nCounter);
    const uint32_t nCount = static_cast<uint32_t>(nCounter);
    // An interval of 0 would divide by zero; it repeats on every frame after the delay.
    const uint32_t nStep = nInterval ? nInterval : 1;
    // The count must have reached the delay and be a multiple of the interval: delay 20 and
    // interval 5 pass counts 20, 25 and 30.
    if (nCount < nDelay || nCount % nStep != 0) nDir = static_cast<uint16_t>(nDir & ~nAxisBits);
}

}  // namespace

// Numbers the directions 1 to 9 in rows of three from the top: up with left is 4 - 3 = 1, centre
// is 5, down with right is 6 + 3 = 9. Left beats right and up beats down.
int32_t DirectionNumber(uint16_t nDir)
{
    int32_t n = (nDir & DIRKEY_LEFT) ? 4 : (nDir & DIRKEY_RIGHT) ? 6 : 5;
    if (nDir & DIRKEY_UP)
        n -= 3;
    else if (nDir & DIRKEY_DOWN)
        n += 3;
    return n;
}

cPlayerInput::cPlayerInput()
    : m_vDirEvents(KEYEVENT_DIR_LISTS), m_vButtonEvents(KEYEVENT_BUTTON_LISTS)
{
}

void cPlayerInput::SetRepeat(uint32_t nDelay, uint32_t nInterval)
{
    m_nRepeatDelay = nDelay;
    m_nRepeatInterval = nInterval;
}

void cPlayerInput::SetPadButtonMasks()
{
    for (int i = 0; i < INPUT_BUTTONS; i++) m_anPadMask[i] = static_cast<uint16_t>(1u << i);
}

int32_t cPlayerInput::TestPadAxis(const PADSTATE& pad, uint16_t nAxis)
{
    switch (nAxis) {
    case PADAXIS_X_LOW: return pad.nX <= static_cast<uint32_t>(kAxisLow);
    case PADAXIS_X_HIGH: return pad.nX >= static_cast<uint32_t>(kAxisHigh);
    case PADAXIS_Y_LOW: return pad.nY <= static_cast<uint32_t>(kAxisLow);
    case PADAXIS_Y_HIGH: return pad.nY >= static_cast<uint32_t>(kAxisHigh);
    // A code that names no axis end gives 0, so PollConfigured can go on to test it as a button
    // mask.
    default: return 0;
    }
}

bool cPlayerInput::ReadPadWithRetry(cInputDevice& device, int32_t nPad, int32_t nRetryPeriod, PADSTATE& pad)
{
    // After a failed read the device is left alone for twice the retry period. A period of 60
    // skips the next 120 calls, and the one after them reads again.
    if (m_bPadOk == 0 && m_nPadRetry > 0) {
        m_nPadRetry--;
        return false;
    }
    if (!device.ReadPad(nPad, pad)) {
        m_bPadOk = 0;
        // Doubled in 64 bits so that a large period cannot overflow; a negative one gives 0, which
        // retries on the next call.
        const int64_t nWait = 2 * static_cast<int64_t>(nRetryPeriod);
        m_nPadRetry = nWait > INT32_MAX ? INT32_MAX : nWait < 0 ? 0 : static_cast<int32_t>(nWait);
        return false;
    }
    m_bPadOk = 1;
    return true;
}

int32_t cPlayerInput::PollDefault(cInputDevice& device, const KEYCONFIGDATA& config, int32_t nPad, int32_t nSources,
                                  int32_t nRetryPeriod)
{
    if (config.bUse) return 0;
    bool bPadDir = false, bPadButtons = false;
    PADSTATE pad{};
    // The pad is read even when it is not among the sources, so its retry state keeps advancing.
    if (ReadPadWithRetry(device, nPad, nRetryPeriod, pad) && (nSources & INPUT_FROM_PAD)) {
        int32_t nNum = 5;
        uint16_t nDir = 0;
        if (pad.nX <= static_cast<uint32_t>(kAxisLow)) {
            nDir = DIRKEY_LEFT;
            nNum = 4;
        } else if (pad.nX >= static_cast<uint32_t>(kAxisHigh)) {
            nDir = DIRKEY_RIGHT;
            nNum = 6;
        }
        if (pad.nY <= static_cast<uint32_t>(kAxisLow)) {
            nDir |= DIRKEY_UP;
            nNum -= 3;
        } else if (pad.nY >= static_cast<uint32_t>(kAxisHigh)) {
            nDir |= DIRKEY_DOWN;
            nNum += 3;
        }
        uint16_t nButton = 0;
        for (int i = 0; i < INPUT_BUTTONS; i++)
            if (pad.nButtons & m_anPadMask[i]) nButton |= static_cast<uint16_t>(1u << i);
        m_nDirNum = nNum;
        m_nDir = nDir;
        m_nButton = nButton;
        bPadDir = nNum != 5;
        bPadButtons = nButton != 0;
    }
    if (nSources & INPUT_FROM_KEYBOARD) {
        // Direction and buttons fall back to the keyboard separately: a pushed stick with no pad
        // button pressed still lets the keys supply the buttons.
        if (!bPadDir) {
            static const struct {
                int32_t nKey;
                uint16_t nBit;
                int32_t nStep;
            } s_aArrow[4] = {{VKEY_LEFT, DIRKEY_LEFT, -1}, {VKEY_RIGHT, DIRKEY_RIGHT, 1}, {VKEY_UP, DIRKEY_UP, -3},
                             {VKEY_DOWN, DIRKEY_DOWN, 3}};
            m_nDirNum = 5;
            m_nDir = 0;
            // Opposite keys held together set both bits, while their steps cancel and leave the
            // number at 5.
            for (const auto& arrow : s_aArrow)
                if (device.KeyHeld(arrow.nKey)) {
                    m_nDir |= arrow.nBit;
                    m_nDirNum += arrow.nStep;
                }
        }
        if (!bPadButtons) {
            m_nButton = 0;
            for (int i = 0; i < INPUT_BUTTONS; i++)
                if (device.KeyHeld(s_anButtonKey[i])) m_nButton |= static_cast<uint16_t>(1u << i);
        }
    }
    return 1;
}

int32_t cPlayerInput::PollConfigured(cInputDevice& device, const KEYCONFIGDATA& config, int32_t nPlayers,
                                     int32_t nRetryPeriod)
{
    if (!config.bUse) return 0;
    // The counts come from the player's file: held to the joysticks and entries that exist.
    int32_t nPads = config.nPads < 0 ? 0 : config.nPads > PAD_MAX ? PAD_MAX : config.nPads;
    int32_t nEntries = config.nEntries < 0 ? 0 : config.nEntries > KEYCONFIG_ENTRIES ? KEYCONFIG_ENTRIES : config.nEntries;
    PADSTATE aPad[PAD_MAX] = {};
    bool abPadOk[PAD_MAX] = {};
    for (int32_t j = 0; j < nPads; j++) abPadOk[j] = ReadPadWithRetry(device, j, nRetryPeriod, aPad[j]);

    auto active = [&](const KEYCONFIGENTRY& entry, bool bDirection) {
        if (entry.nDevice == KEYCONFIG_KEYBOARD) return device.KeyHeld(entry.nCode);
        // A pad outside the configured count, or one whose read failed in this call, counts as not
        // pressed.
        if (entry.nDevice < 0 || entry.nDevice >= nPads || !abPadOk[entry.nDevice]) return false;
        const PADSTATE& pad = aPad[entry.nDevice];
        if (bDirection && TestPadAxis(pad, entry.nCode)) return true;
        return (entry.nCode & pad.nButtons) != 0;
    };

    // The block holds the entries of one player; every player writes into this record.
    if (nPlayers > 1) nPlayers = 1;
    for (int32_t p = 0; p < nPlayers; p++) {
        m_nDirNum = 5;
        m_nDir = 0;
        m_nButton = 0;
        // Entries 0 to 3 are left, right, up and down, tested whatever nEntries says. The else
        // branches keep opposite directions from being set together.
        if (active(config.aEntry[0], true)) {
            m_nDir |= DIRKEY_LEFT;
            m_nDirNum -= 1;
        } else if (active(config.aEntry[1], true)) {
            m_nDir |= DIRKEY_RIGHT;
            m_nDirNum += 1;
        }
        if (active(config.aEntry[2], true)) {
            m_nDir |= DIRKEY_UP;
            m_nDirNum -= 3;
        } else if (active(config.aEntry[3], true)) {
            m_nDir |= DIRKEY_DOWN;
            m_nDirNum += 3;
        }
        // Buttons start at entry 4, so nEntries of 6 allows only the first two.
        for (int32_t j = 0; j < INPUT_BUTTONS && j + 4 < nEntries; j++)
            if (active(config.aEntry[j + 4], false)) m_nButton |= static_cast<uint16_t>(1u << j);
    }
    return 1;
}

void cPlayerInput::RepeatDirection()
{
    // The unfiltered direction goes into the history, four bits per call, before RepeatAxis clears
    // bits. If the filtered word were stored, a suppressed frame would look like a release and
    // restart the delay. m_nDirNum is not filtered.
    m_nRepeatHistory = static_cast<uint16_t>((m_nRepeatHistory << 4) | (m_nDir & 15));
    const uint16_t nLast = static_cast<uint16_t>((m_nRepeatHistory >> 4) & 15);
    RepeatAxis(m_nDir, nLast, DIRKEY_LEFT | DIRKEY_RIGHT, m_nRepeatH, m_nRepeatDelay, m_nRepeatInterval);
    RepeatAxis(m_nDir, nLast, DIRKEY_UP | DIRKEY_DOWN, m_nRepeatV, m_nRepeatDelay, m_nRepeatInterval);
}

// Lets a press through for one call, then blanks the masked buttons until a call finds all of them
// released. Another masked button pressed while the first is held is blanked as well. A mask of 0
// means all eight buttons; buttons outside the mask are not touched.
void cPlayerInput::TriggerButtons(uint16_t nMask)
{
    const uint16_t nMaskBits = nMask ? nMask : 0xFF;
    const uint16_t nEntry = m_nButton;
    for (int i = 0; i < INPUT_BUTTONS; i++) {
        const uint16_t nBit = static_cast<uint16_t>(1u << i);
        if (!(nMaskBits & nBit)) continue;
        if (m_bTriggerLatch && (nEntry & nBit)) m_nButton = static_cast<uint16_t>(m_nButton & ~nBit);
        if ((m_nButton & nBit) && !m_bTriggerLatch) {
            m_bTriggerLatch = 1;
            // Returns before any clearing, so buttons pressed in the same frame pass together.
            return;
        }
    }
    if (nEntry & nMaskBits)
        m_nButton = static_cast<uint16_t>(m_nButton & ~nMaskBits);
    else
        m_bTriggerLatch = 0;
}

void cPlayerInput::ResetDirection()
{
    m_nDir = 0;
    m_nDirNum = 5;
}

void cPlayerInput::ClearButtons() { m_nButton = 0; }

void cPlayerInput::ClearHistory()
{
    for (auto& ring : m_aHistory)
        for (auto& entry : ring) entry = KEYHISTORY{};
    m_anHistoryPos[0] = m_anHistoryPos[1] = 0;
}

void cPlayerInput::RecordHistory()
{
    const uint16_t anWord[2] = {m_nDir, m_nButton};
    for (int r = 0; r < 2; r++) {
        int32_t& nPos = m_anHistoryPos[r];
        // Wrapping by mask needs INPUT_HISTORY to be a power of two.
        nPos &= INPUT_HISTORY - 1;
        KEYHISTORY& newest = m_aHistory[r][nPos];
        if (newest.nWord == anWord[r]) {
            CountUp(newest.nFrames);
        } else {
            nPos = (nPos + 1) & (INPUT_HISTORY - 1);
            m_aHistory[r][nPos] = KEYHISTORY{anWord[r], 0, 1};
        }
    }
}

// Walks back over the runs, subtracting their lengths. With a newest run of 3 frames after one of
// 5, 4 frames ago means nLeft = 5; taking off 3 leaves 2, which lies in the older run. 0 gives the
// newest word.
uint16_t cPlayerInput::KeyAt(int32_t nRing, int32_t nFramesAgo) const
{
    const KEYHISTORY* ring = m_aHistory[nRing == HISTORY_BUTTON ? 1 : 0];
    int32_t nPos = m_anHistoryPos[nRing == HISTORY_BUTTON ? 1 : 0] & (INPUT_HISTORY - 1);
    int64_t nLeft = static_cast<int64_t>(nFramesAgo) + 1;
    // The bound ends the walk when the request reaches further back than the ring. Once the run is
    // found, the remaining passes change nothing.
    for (int i = 0; i < INPUT_HISTORY; i++) {
        if (nLeft > ring[nPos].nFrames) {
            nLeft -= ring[nPos].nFrames;
            nPos = (nPos + INPUT_HISTORY - 1) & (INPUT_HISTORY - 1);
        }
    }
    return ring[nPos].nWord;
}

void cPlayerInput::ResetKeyEvents()
{
    for (auto& list : m_vDirEvents) list.assign(KEYEVENT_COUNT, KEYEVENT{0, 0});
    for (auto& list : m_vButtonEvents) list.assign(KEYEVENT_COUNT, KEYEVENT{0, 0});
}

void cPlayerInput::RecordKeyEvents()
{
    if (m_vDirEvents.Count() != KEYEVENT_DIR_LISTS) m_vDirEvents.resize(KEYEVENT_DIR_LISTS);
    if (m_vButtonEvents.Count() != KEYEVENT_BUTTON_LISTS) m_vButtonEvents.resize(KEYEVENT_BUTTON_LISTS);
    // Every list is updated on each call, so a diagonal extends its own list and list 9 while the
    // lists of its single directions record a release.
    for (int i = 0; i < KEYEVENT_DIR_LISTS; i++) RecordEvents(m_vDirEvents[i], DirListHolds(i, m_nDir));
    for (int i = 0; i < KEYEVENT_BUTTON_LISTS; i++) RecordEvents(m_vButtonEvents[i], ButtonListHolds(i, m_nButton));
}
