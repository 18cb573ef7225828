/*
 * Steps a replay through the stage harness and turns each new play frame into a hash line and, on
 * request, a state dump. PlayReplayFileStates first copies a file into the harness's project, then
 * hands over to PlayReplayStates. Failures come back as false with an optional reason.
 * cFixedRecording separately swaps the global recording settings for its lifetime.
 */
#include "tests/game/stage/replay_states.h"

#include "game/stage/replay/replay.h"
#include "game/stage/replay/replay_keys.h"
#include "game/stage/scene/state_dump.h"
#include "model/system/system.h"
#include "tests/game/stage/harness/stage_harness.h"
#include "tests/support/test_support.h"

#include <cinttypes>
#include <cstdio>
#include <filesystem>

namespace {

// Frames the playback may take beyond the replay's before it counts as stuck outside play.
enum { SPARE_FRAMES = 1000 };

bool Fail(std::string* lpFailure, const std::string& why)
{
    if (lpFailure) *lpFailure = why;
    return false;
}

std::string FrameHeader(int32_t nFrame) { return "== frame " + std::to_string(nFrame) + "\n"; }

}  // namespace

bool PlayReplayStates(cStageHarness& h, const std::string& replayPath, int32_t nLastFrame, std::string& hashes,
                      std::string* lpStates, std::string* lpFailure)
{
    hashes.clear();
    if (lpStates) lpStates->clear();
    if (!h.StartReplay(replayPath)) return Fail(lpFailure, "the replay " + replayPath + " did not load");
    // The length is known only once StartReplay has filled buffer 0.
    if (nLastFrame < 0) nLastFrame = static_cast<int32_t>(g_aReplay[0].replay.FrameCount());
    int32_t nLast = -1;
    // Starting from -1 makes play frame 0 count as new. A 120-frame replay gets at most 1120 steps
    // and, if none is skipped, yields 121 lines, 0 to 120.
    for (int32_t i = 0; i < nLastFrame + SPARE_FRAMES && nLast < nLastFrame; i++) {
        h.Step();
        const cStageScene* lpScene = h.Scene();
        // Steps outside play or without a new play frame add no line but still use up the step
        // limit.
        if (!lpScene || lpScene->m_nState != STAGE_PLAY || lpScene->m_nPlayFrames == nLast) continue;
        nLast = lpScene->m_nPlayFrames;
        const std::string text = StageStateText(*lpScene);
        char szLine[64];
        std::snprintf(szLine, sizeof(szLine), "%d %016" PRIx64 "\n", nLast, StateHash(text));
        hashes += szLine;
        if (lpStates) *lpStates += FrameHeader(nLast) + text;
    }
    // On failure the lines and dumps gathered so far stay in the caller's strings.
    if (nLast != nLastFrame) return Fail(lpFailure, "the playback ended at frame " + std::to_string(nLast));
    return true;
}

cFixedRecording::cFixedRecording(int32_t nSeed)
    : m_bReplaySave(g_EdSystem.m_bReplaySave), m_bFixed(g_bFixedRecordingSeed), m_nSeed(g_nFixedRecordingSeed)
{
    g_EdSystem.m_bReplaySave = 1;
    g_bFixedRecordingSeed = 1;
    g_nFixedRecordingSeed = nSeed;
}

cFixedRecording::~cFixedRecording()
{
    g_EdSystem.m_bReplaySave = m_bReplaySave;
    g_bFixedRecordingSeed = m_bFixed;
    g_nFixedRecordingSeed = m_nSeed;
}

bool PlayReplayFileStates(const std::string& replayFile, int32_t nLastFrame, std::string& hashes,
                          std::string* lpStates, std::string* lpFailure)
{
    const std::string bytes = ReadFileBytes(replayFile);
    // An empty file is reported as unreadable too.
    if (bytes.empty()) return Fail(lpFailure, "cannot read " + replayFile);
    cStageHarness h;
    if (!h.Ready()) return Fail(lpFailure, h.Failure());
    const std::string name = std::filesystem::path(replayFile).filename().string();
    std::filesystem::create_directories("user_data/rpl4");
    WriteFileBytes("user_data/rpl4/" + name, bytes);
    // Reading the copy back reports a failed or short write here, not later as a replay that did
    // not load.
    if (ReadFileBytes("user_data/rpl4/" + name) != bytes)
        return Fail(lpFailure, "cannot copy " + replayFile + " into the project");
    return PlayReplayStates(h, "user_data\\rpl4\\" + name, nLastFrame, hashes, lpStates, lpFailure);
}
