#include "game/stage/scene/state_dump.h"

#include "base/random.h"
#include "base/strings.h"
#include "game/play/chara_stock.h"
#include "game/play/play_data.h"
#include "game/stage/block/block_map.h"
#include "game/stage/scene/stage_scene.h"
#include "game/stage/start/play_stage.h"

#include <cinttypes>
#include <cstdarg>
#include <cstring>

namespace {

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
    std::memcpy(&n, &d, sizeof(n));
    std::string s;
    StrFormat(s, "%016" PRIx64, n);
    return s;
}

void Object(std::string& text, const char* lpClass, const cObject& o)
{
    AppendFormat(text, "%s id=%d x=%s y=%s vx=%s vy=%s facing=%d group=%d active=%d onscreen=%d", lpClass, o.m_nId,
                 Bits(o.m_dX).c_str(), Bits(o.m_dY).c_str(), Bits(o.m_dVx).c_str(), Bits(o.m_dVy).c_str(),
                 o.m_nFacing, o.m_nGroup, o.m_bActive, o.m_bOnScreen);
}

// A running character or screen effect: its number, run type, loop, direction, frame and values.
void EffectState(std::string& text, const CHARAEFFECTSTATE& e)
{
    AppendFormat(text, "%d,%d,%d,%d,%d,%s,%s", e.nId, e.nRunType, e.bLoop, e.bReversedNow, e.nTicks,
                 Bits(e.v.dCurrent).c_str(), Bits(e.v.dScrValue).c_str());
}

// The non-zero entries of a variable list as "index:value", comma-separated.
void NonZero(std::string& text, const cVector<int32_t>& vars)
{
    bool bFirst = true;
    for (int32_t i = 0; i < vars.Count(); i++) {
        if (vars[i] == 0) continue;
        AppendFormat(text, bFirst ? "%d:%d" : ",%d:%d", i, vars[i]);
        bFirst = false;
    }
}

// What the flows and the presentation commands leave on a character, on a line of its own below
// it: its look (graphic, base animation set and frame, the animations its flows started, its
// character effect), its states, its target, its variables and the state of each flow.
void CharaDetails(std::string& text, const cCharaBase& c)
{
    const cEdChara& e = c.m_Entry;
    AppendFormat(text, "  look graphic=%d,%d,%d cell=%d animset=%d anim=%d,%d,%d flowanims=", e.m_nGraphicKind,
                 e.m_nGraphic, e.m_nGraphicShift, c.m_nGraphicCell, e.m_nAnimeSet, c.m_Anim.m_nAnimation,
                 c.m_Anim.m_nFrame, c.m_Anim.m_nTick);
    bool bFirst = true;
    for (const cFlowAnim& a : c.m_lFlowEffects) {
        AppendFormat(text, "%s%d:%d,%d,%d,%d", bFirst ? "" : ";", a.m_nFlowSerial, a.m_Anim.m_nFrame, a.m_Anim.m_nTick,
                     a.m_nRemaining, a.m_bEnding);
        bFirst = false;
    }
    text += " effect=";
    EffectState(text, c.m_Effect);
    AppendFormat(text, " states=%d,%d,%d,%d,%d target=%d vars=", e.m_bTransparent, e.m_bFixDir, e.m_nInvincible,
                 e.m_nGiant, c.m_bScrollSync, c.m_lpTarget ? c.m_lpTarget->m_nId : -1);
    NonZero(text, c.m_vVars);
    text += " flows=";
    bFirst = true;
    for (const cFlowInstance& f : c.m_vFlows) {
        AppendFormat(text, "%s%d%d%d%d:%d:%d", bFirst ? "" : ",", f.m_bActive, f.m_bPaused, f.m_bStopped, f.m_bDeleted,
                     f.m_nCurrent, f.m_nSteps);
        bFirst = false;
    }
    text += "\n";
}

void Chara(std::string& text, const char* lpClass, const cCharaBase& c)
{
    Object(text, lpClass, c);
    AppendFormat(text, " hp=%d sp=%d dead=%d kind=%d\n", c.m_nHP, c.m_nSP, c.m_bDead, c.m_nKind);
    CharaDetails(text, c);
}

// The hash of the graphic and the type of every cell of the block map, in cell order (block
// summons change it).
uint64_t BlockMapHash()
{
    std::string bytes;
    bytes.reserve(static_cast<size_t>(g_vBlockMap.Count()) * 3);
    for (const cEdBlock& b : g_vBlockMap) {
        const uint16_t nGraphic = static_cast<uint16_t>(b.m_nGraphic);
        bytes += static_cast<char>(nGraphic & 0xFF);
        bytes += static_cast<char>(nGraphic >> 8);
        bytes += static_cast<char>(b.m_nBlockType);
    }
    return StateHash(bytes);
}

// A message's text on one line: its line ends written as the two characters \r and \n.
std::string OneLine(const std::string& text)
{
    std::string line;
    for (char c : text) {
        if (c == '\r')
            line += "\\r";
        else if (c == '\n')
            line += "\\n";
        else
            line += c;
    }
    return line;
}

// The stage's own state beside its objects: the block map (as a hash), the variables, the screen
// effect and colour, the background layers shown, the scroll modes and the stage that follows;
// then every message (without its window's size, which the font of each build measures), effect
// and picture.
void Presentation(std::string& text, const cStageScene& scene)
{
    AppendFormat(text, "blocks=%016" PRIx64 "\nvars common=", BlockMapHash());
    NonZero(text, g_PlayData.m_vVar);
    text += " stage=";
    NonZero(text, scene.m_vStageVars);
    text += "\nscreen effect=";
    EffectState(text, scene.m_ScrEffect);
    const SCREENCOLOR& c = scene.m_ScreenColor;
    AppendFormat(text, " color=%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d back=", c.bActive, c.nRed, c.nGreen, c.nBlue,
                 c.nPercent, c.bRestore, c.nFadeFrames, c.bFlash, c.nRepeats, c.nCounter, c.nRepeatCounter, c.nAlpha);
    for (const cEdStageBack& back : g_PlayStage.m_vBack) text += back.m_bShowFirst ? '1' : '0';
    AppendFormat(text, " scrollmode=%d,%d next=%d\n", g_PlayStage.m_nScrollModeX, g_PlayStage.m_nScrollModeY,
                 scene.m_nNextStage);
    for (const cMessage& m : scene.m_lMessages)
        AppendFormat(text,
                     "message kind=%d pos=%d,%d,%d,%d,%d show=%d frames=%d pauses=%d ended=%d object=%d text=%s\n",
                     m.m_nKind, m.m_nPositionMode, m.m_nCellX, m.m_nCellY, m.m_nOffsetX, m.m_nOffsetY,
                     m.m_nDisplayMode, m.m_nFramesLeft, m.m_bPauses, m.m_bEnded, m.m_nObjectId,
                     OneLine(m.m_strText).c_str());
    for (const cEffect& f : scene.m_lEffects)
        AppendFormat(text, "effect id=%d x=%s y=%s w=%d h=%d frame=%d,%d pauses=%d ended=%d\n", f.m_nEffect,
                     Bits(f.m_dX).c_str(), Bits(f.m_dY).c_str(), f.m_nWidth, f.m_nHeight, f.m_Anim.m_nFrame,
                     f.m_Anim.m_nTick, f.m_bPauses, f.m_bEnded);
    for (const cPicture& p : scene.m_lPictures)
        AppendFormat(text, "picture id=%d x=%s y=%s w=%d h=%d front=%d show=%d frames=%d pauses=%d ended=%d\n",
                     p.m_nPicture, Bits(p.m_dX).c_str(), Bits(p.m_dY).c_str(), p.m_nWidth, p.m_nHeight, p.m_bInFront,
                     p.m_nDisplayMode, p.m_nFramesLeft, p.m_bPauses, p.m_bEnded);
}

}  // namespace

std::string StageStateText(const cStageScene& scene)
{
    std::string text;
    AppendFormat(text, "state=%d substate=%d steps=%d frames=%d time=%d limit=%d end=%d ready=%d,%d\n", scene.m_nState,
                 scene.m_nSubState, scene.m_nLogicStepCount, scene.m_nPlayFrames, scene.m_nPlayTime,
                 scene.m_nTimeLimit, scene.m_nEndRequest, scene.m_nReadyCounter, scene.m_nReadyCounter2);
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
    Presentation(text, scene);
    return text;
}

uint64_t StateHash(const std::string& text)
{
    // FNV-1a, 64 bits: the same value for the same text in every build.
    uint64_t nHash = 0xcbf29ce484222325ull;
    for (unsigned char c : text) {
        nHash ^= c;
        nHash *= 0x100000001b3ull;
    }
    return nHash;
}

uint64_t StageStateHash(const cStageScene& scene) { return StateHash(StageStateText(scene)); }
