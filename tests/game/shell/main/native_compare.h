// The comparison of the Game's play of a stored replay with the native build's: the state hash
// lines of both ("frame hash", one per play frame), and at the first frame where they differ both
// states as text, the native one from the states file that the native build writes of the replay
// (every frame's dump after a line "== frame n"), the Game's from a second run of the Game that
// dumps that frame. Portable: the native tests check it on texts.
#pragma once
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

namespace native_compare {

// Line i (from 0) of a text without its line end; false past the last line.
inline bool LineAt(const std::string& text, size_t& nPos, std::string& line)
{
    if (nPos >= text.size()) return false;
    const size_t nEnd = text.find('\n', nPos);
    line = text.substr(nPos, nEnd == std::string::npos ? std::string::npos : nEnd - nPos);
    nPos = nEnd == std::string::npos ? text.size() : nEnd + 1;
    return true;
}

// The first line where the two hash texts differ, with its frame number (the number at the start
// of the native line, else of the Game's); -1 when the texts are equal.
inline int32_t FirstDifferingFrame(const std::string& native, const std::string& game, std::string& nativeLine,
                                   std::string& gameLine)
{
    size_t nA = 0, nB = 0;
    for (;;) {
        nativeLine.clear();
        gameLine.clear();
        const bool bA = LineAt(native, nA, nativeLine);
        const bool bB = LineAt(game, nB, gameLine);
        if (!bA && !bB) return -1;
        if (bA && bB && nativeLine == gameLine) continue;
        return std::atoi((bA ? nativeLine : gameLine).c_str());
    }
}

// The dump of play frame n in a states text ("" when the text holds none).
inline std::string FrameState(const std::string& states, int32_t nFrame)
{
    const std::string header = "== frame " + std::to_string(nFrame) + "\n";
    size_t nStart = std::string::npos;
    if (states.compare(0, header.size(), header) == 0)
        nStart = header.size();
    else if (size_t n = states.find("\n" + header); n != std::string::npos)
        nStart = n + 1 + header.size();
    if (nStart == std::string::npos) return "";
    const size_t nEnd = states.find("\n== frame ", nStart - 1);  // an empty dump ends at once
    return states.substr(nStart, nEnd == std::string::npos ? std::string::npos : nEnd + 1 - nStart);
}

// The first line where two dumps differ, as "line n:\n  native: ...\n  Game:   ...\n".
inline std::string FirstDifferingLine(const std::string& native, const std::string& game)
{
    size_t nA = 0, nB = 0;
    for (int32_t nLine = 1;; nLine++) {
        std::string a, b;
        const bool bA = LineAt(native, nA, a);
        const bool bB = LineAt(game, nB, b);
        if (!bA && !bB) return "";
        if (bA == bB && a == b) continue;
        return "line " + std::to_string(nLine) + ":\n  native: " + (bA ? a : "(none)") +
               "\n  Game:   " + (bB ? b : "(none)") + "\n";
    }
}

// "" when the Game's hashes equal the native ones. Else a report: the first differing frame
// with both hash lines, the first line where the two states of that frame differ, and both whole
// states. The native states are read from nativeStatesPath (the report says so when the file is
// missing or holds no such frame); gameStateOf(n) gives the Game's dump of play frame n.
inline std::string CompareWithNative(const std::string& nativeHashes, const std::string& gameHashes,
                                     const std::string& nativeStatesPath,
                                     const std::function<std::string(int32_t)>& gameStateOf)
{
    std::string nativeLine, gameLine;
    const int32_t nFrame = FirstDifferingFrame(nativeHashes, gameHashes, nativeLine, gameLine);
    if (nFrame < 0) return "";
    std::string report = "first differing frame " + std::to_string(nFrame) + " (native | Game): " +
                         (nativeLine.empty() ? "(none)" : nativeLine) + " | " +
                         (gameLine.empty() ? "(none)" : gameLine) + "\n";
    std::string nativeState;
    std::ifstream in(nativeStatesPath, std::ios::binary);
    if (!in) {
        report += "the native states file " + nativeStatesPath +
                  " is missing: the native build writes it (its target replay_states)\n";
    } else {
        std::ostringstream all;
        all << in.rdbuf();
        nativeState = FrameState(all.str(), nFrame);
        if (nativeState.empty()) report += "the native states file " + nativeStatesPath + " has no frame " +
                                           std::to_string(nFrame) + "\n";
    }
    const std::string gameState = gameStateOf ? gameStateOf(nFrame) : std::string();
    if (gameState.empty()) report += "the Game wrote no state of frame " + std::to_string(nFrame) + "\n";
    if (!nativeState.empty() && !gameState.empty()) {
        const std::string line = FirstDifferingLine(nativeState, gameState);
        report += line.empty() ? "the two states are equal as text\n" : "first difference of the states, " + line;
    }
    report += "---- native state of frame " + std::to_string(nFrame) + " ----\n" + nativeState;
    report += "---- Game state of frame " + std::to_string(nFrame) + " ----\n" + gameState;
    return report;
}

}  // namespace native_compare
