/*
 * Turns a script text into sections of frame ranges and plays them back as held keys.
 * ParseInputScript splits the text at semicolons and hands each part to the wait or the range
 * parser. The device then keeps a section, a frame and a waiting flag, which KeyHeld reads and
 * NextFrame advances. NextFrame has to run once after each game frame, because the script's time
 * moves by nothing else.
 */
#include "game/play/input_script.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

namespace {

struct KEYNAME {
    const char* lpName;
    int32_t nKey;
};

// These names match in capitals only, and they are tried before the other forms of a key.
const KEYNAME kKeyNames[] = {
    {"LEFT", VKEY_LEFT}, {"RIGHT", VKEY_RIGHT}, {"UP", VKEY_UP},       {"DOWN", VKEY_DOWN},
    {"SPACE", 0x20},     {"RETURN", 0x0D},      {"ESCAPE", 0x1B},      {"DUMP", INPUTKEY_DUMP},
    {"CLOSE", INPUTKEY_CLOSE},
};

enum { VKEY_F1_CODE = 0x70, FUNCTION_KEYS = 12 };

bool ParseKey(const std::string& name, int32_t& nKey)
{
    for (const KEYNAME& k : kKeyNames)
        if (name == k.lpName) {
            nKey = k.nKey;
            return true;
        }
    // Virtual-key codes of letters and digits equal their capital ASCII codes, so "z" and "Z" name
    // the same key. A lone "F" is taken here as the letter, not as a function key.
    if (name.size() == 1 && std::isalnum(static_cast<unsigned char>(name[0]))) {
        nKey = std::toupper(static_cast<unsigned char>(name[0]));
        return true;
    }
    if (name.size() >= 2 && name.size() <= 3 && name[0] == 'F' && std::isdigit(static_cast<unsigned char>(name[1]))) {
        const int n = std::atoi(name.c_str() + 1);
        // atoi stops at the first character that is no digit, so "F1x" would pass as F1 without
        // the test of the third character. "F12" gives 0x70 + 12 - 1 = 0x7B.
        if (n < 1 || n > FUNCTION_KEYS || (name.size() == 3 && !std::isdigit(static_cast<unsigned char>(name[2]))))
            return false;
        nKey = VKEY_F1_CODE + n - 1;
        return true;
    }
    if (name.size() > 2 && name.size() <= 4 && name[0] == '0' && (name[1] == 'x' || name[1] == 'X')) {
        char* lpEnd = nullptr;
        const long n = std::strtol(name.c_str() + 2, &lpEnd, 16);
        // The whole rest must be hexadecimal and the value 1 to 255, so the codes of DUMP and
        // CLOSE can be reached by name only.
        if (*lpEnd != 0 || n <= 0 || n > 0xFF) return false;
        nKey = static_cast<int32_t>(n);
        return true;
    }
    return false;
}

// A frame number: decimal digits only, at most nine of them.
bool ParseFrame(const std::string& text, int32_t& nFrame)
{
    // Nine digits reach at most 999999999, which fits an int32, so atoi cannot overflow.
    if (text.empty() || text.size() > 9) return false;
    for (char c : text)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    nFrame = std::atoi(text.c_str());
    return true;
}

std::vector<std::string> Split(const std::string& text, char cSep)
{
    std::vector<std::string> parts;
    size_t nPos = 0;
    for (;;) {
        const size_t nEnd = text.find(cSep, nPos);
        // Neighbouring separators yield an empty part, and an empty text yields one empty part.
        parts.push_back(text.substr(nPos, nEnd == std::string::npos ? std::string::npos : nEnd - nPos));
        if (nEnd == std::string::npos) return parts;
        nPos = nEnd + 1;
    }
}

bool ParseRange(const std::string& part, INPUTSCRIPTRANGE& range)
{
    const size_t nColon = part.find(':');
    if (nColon == std::string::npos) return false;
    const std::string frames = part.substr(0, nColon);
    const size_t nDash = frames.find('-');
    if (nDash == std::string::npos) {
        if (!ParseFrame(frames, range.nFrom)) return false;
        // A single frame is a range that starts and ends on it: "10:Z" becomes 10 to 10.
        range.nTo = range.nFrom;
    } else if (!ParseFrame(frames.substr(0, nDash), range.nFrom) || !ParseFrame(frames.substr(nDash + 1), range.nTo) ||
               range.nTo < range.nFrom) {
        return false;
    }
    // An empty name fails in ParseKey, so "5:" and "5:Z++X" are both malformed.
    for (const std::string& name : Split(part.substr(nColon + 1), '+')) {
        int32_t nKey = 0;
        if (!ParseKey(name, nKey)) return false;
        range.keys.push_back(nKey);
    }
    return true;
}

// "wait:S.T" with S and T frame-like numbers.
bool ParseWait(const std::string& part, INPUTSCRIPTSECTION& section)
{
    // Skips the five characters of "wait:"; "wait:1.2" leaves "1.2", scene 1 and state 2.
    // ParseFrame refuses a minus sign, so a script cannot spell the -1 that marks a section
    // without a wait.
    const std::string body = part.substr(5);
    const size_t nDot = body.find('.');
    return nDot != std::string::npos && ParseFrame(body.substr(0, nDot), section.nWaitScene) &&
           ParseFrame(body.substr(nDot + 1), section.nWaitState);
}

}  // namespace

bool ParseInputScript(const std::string& script, std::vector<INPUTSCRIPTSECTION>& out, std::string* lpError)
{
    // The first section has no wait and takes the ranges that precede any "wait:" part. It stays
    // empty when the script begins with a wait.
    out.assign(1, INPUTSCRIPTSECTION());
    for (const std::string& part : Split(script, ';')) {
        // Empty parts are skipped, so a semicolon at the end does no harm.
        if (part.empty()) continue;
        bool bGood;
        if (part.compare(0, 5, "wait:") == 0) {
            // The section is added before its wait is parsed; if that fails, the clear below
            // removes it with the rest.
            out.emplace_back();
            bGood = ParseWait(part, out.back());
        } else {
            INPUTSCRIPTRANGE range{0, 0, {}};
            bGood = ParseRange(part, range);
            if (bGood) out.back().ranges.push_back(range);
        }
        if (!bGood) {
            out.clear();
            if (lpError) *lpError = part;
            return false;
        }
    }
    return true;
}

namespace {

// The last frame of a section's ranges (-1 without ranges).
int32_t LastFrame(const INPUTSCRIPTSECTION& section)
{
    // With -1, even frame 0 lies past the end, so a section without ranges is left at the first
    // NextFrame that finds it not waiting.
    int32_t n = -1;
    for (const INPUTSCRIPTRANGE& r : section.ranges)
        if (r.nTo > n) n = r.nTo;
    return n;
}

}  // namespace

cScriptInputDevice::cScriptInputDevice(std::vector<INPUTSCRIPTSECTION> sections) : m_vSections(std::move(sections))
{
    // KeyHeld and WaitMet index the current section without a test, so there must be at least one.
    if (m_vSections.empty()) m_vSections.emplace_back();
}

bool cScriptInputDevice::KeyHeld(int32_t nVirtualKey)
{
    if (m_bWaiting) return false;
    const int32_t nSection = m_nSection.load();
    const int32_t nFrame = m_nFrame.load();
    // Ranges may overlap; a key is held if any range covering the frame lists it.
    for (const INPUTSCRIPTRANGE& r : m_vSections[static_cast<size_t>(nSection)].ranges) {
        if (nFrame < r.nFrom || nFrame > r.nTo) continue;
        for (int32_t nKey : r.keys)
            if (nKey == nVirtualKey) return true;
    }
    return false;
}

bool cScriptInputDevice::WaitMet(int32_t nScene, int32_t nState) const
{
    const INPUTSCRIPTSECTION& s = m_vSections[static_cast<size_t>(m_nSection.load())];
    return s.nWaitScene == nScene && s.nWaitState == nState;
}

void cScriptInputDevice::NextFrame(int32_t nScene, int32_t nState)
{
    if (!m_bWaiting) {
        const int32_t nFrame = m_nFrame + 1;
        const size_t nSection = static_cast<size_t>(m_nSection.load());
        // The last section has no successor, so its frame count simply goes on and no key is held
        // past its ranges.
        if (nFrame <= LastFrame(m_vSections[nSection]) || nSection + 1 >= m_vSections.size()) {
            m_nFrame = nFrame;
            return;
        }
        m_nSection = static_cast<int32_t>(nSection + 1);
        m_bWaiting = true;
    }
    // This also runs in the call that has just begun the wait, so a wait already met costs no
    // extra frame. With "0-1:Z;wait:1.1;0:X", the call after frame 1 enters section 1, and if
    // scene 1 is at state 1 the next poll sees frame 0 and X held.
    if (WaitMet(nScene, nState)) {
        m_bWaiting = false;
        m_nFrame = 0;
    }
}
