/*
 * Writes the state of a stage as lines of text and reduces that text to a 64-bit hash. The scene's
 * counters and the play data come first, then one line for each object in the order of its list,
 * so the same objects in another order give another text. The hash is taken from the text alone,
 * so a value that is not written there cannot change it.
 */
#include "game/stage/state_dump.h"

#include "base/random.h"
#include "base/strings.h"
#include "game/shell/core/chara_stock.h"
#include "game/shell/core/play_data.h"
#include "game/stage/stage_scene.h"

#include <cinttypes>
#include <cstdarg>
#include <cstring>

namespace {

// Formats into a string of its own and then appends it, so what text already holds stays as it is.
void AppendFormat(std::string& text, const char* lpFormat, ...) TS_PRINTF(2, 3);
void AppendFormat(std::string& text, const char* lpFormat, ...)
{
    std::string line;
    va_list args;
    va_start(args, lpFormat);
    StrFormatV(line, lpFormat, args);
    va_end(args);
    text += line;
}

// The 64 bits of a double in hexadecimal (the same text in every build).
std::string Bits(double d)
{
    uint64_t n = 0;
    // Copying the bytes keeps the exact bit pattern, where a cast would convert the value. 1.0
    // gives 3ff0000000000000, and 0.0 and -0.0 give different texts although they compare equal.
    std::memcpy(&n, &d, sizeof(n));
    std::string s;
    StrFormat(s, "%016" PRIx64, n);
    return s;
}

// Writes the part that all objects share and leaves the line open. The caller adds its own fields
// or just the line end.
void Object(std::string& text, const char* lpClass, const cObject& o)
{
    AppendFormat(text, "%s id=%d x=%s y=%s vx=%s vy=%s facing=%d group=%d active=%d onscreen=%d", lpClass, o.m_nId,
                 Bits(o.m_dX).c_str(), Bits(o.m_dY).c_str(), Bits(o.m_dVx).c_str(), Bits(o.m_dVy).c_str(),
                 o.m_nFacing, o.m_nGroup, o.m_bActive, o.m_bOnScreen);
}

void Chara(std::string& text, const char* lpClass, const cCharaBase& c)
{
    Object(text, lpClass, c);
    AppendFormat(text, " hp=%d sp=%d dead=%d kind=%d\n", c.m_nHP, c.m_nSP, c.m_bDead, c.m_nKind);
}

}  // namespace

std::string StageStateText(const cStageScene& scene)
{
    std::string text;
    AppendFormat(text, "state=%d substate=%d steps=%d frames=%d time=%d limit=%d end=%d ready=%d,%d\n", scene.m_nState,
                 scene.m_nSubState, scene.m_nLogicStepCount, scene.m_nPlayFrames, scene.m_nPlayTime,
                 scene.m_nTimeLimit, scene.m_nEndRequest, scene.m_nReadyCounter, scene.m_nReadyCounter2);
    // The random state tells apart two plays that look the same now but would draw different
    // numbers next.
    AppendFormat(text, "scroll=%s,%s random=%08" PRIx32 " seed=%d\n", Bits(scene.m_ScrollX.m_dPos).c_str(),
                 Bits(scene.m_ScrollY.m_dPos).c_str(), GetRandomState(), scene.m_nRandomSeed);
    AppendFormat(text, "lives=%d part=%d score=%d world=%d total=%d\n", g_PlayData.m_nLives, g_PlayData.m_nPart,
                 g_PlayData.m_nPartScore, g_PlayData.m_nWorldScore, g_PlayData.m_nTotalScore);
    for (const cPlayer& p : scene.m_vPlayers) Chara(text, "player", p);
    for (const cChara& c : scene.m_lCharas) Chara(text, "chara", c);
    for (const cItem& i : scene.m_lItems) {
        Object(text, "item", i);
        text += "\n";
    }
    for (const cShot& s : scene.m_lShots) {
        Object(text, "shot", s);
        text += "\n";
    }
    return text;
}

uint64_t StateHash(const std::string& text)
{
    // FNV-1a, 64 bits: the same value for the same text in every build.
    uint64_t nHash = 0xcbf29ce484222325ull;
    // The loop variable is unsigned because a plain char may be signed. A byte of 0x80 or above
    // would then be sign-extended and change the upper bits of the hash as well.
    for (unsigned char c : text) {
        nHash ^= c;
        // The unsigned product wraps modulo 2 to the 64th, which the algorithm relies on. An empty
        // text skips the loop and gives the start value.
        nHash *= 0x100000001b3ull;
    }
    return nHash;
}

uint64_t StageStateHash(const cStageScene& scene) { return StateHash(StageStateText(scene)); }
