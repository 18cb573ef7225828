// The key script of a scripted play as it is kept beside its test: one range of the Game's input
// script (game/play/input_script.h) per line, "from-to:KEYS" with frames counted from the
// first frame of play, and lines starting with '#' as comments. Both the native plays and the
// tests of the real Game read it, so it is header-only.
#pragma once
#include <string>

// The script as one line of the input script's parts, separated by ';'.
inline std::string KeyScriptParts(const std::string& fileText)
{
    std::string parts;
    size_t nPos = 0;
    while (nPos < fileText.size()) {
        size_t nEnd = fileText.find('\n', nPos);
        if (nEnd == std::string::npos) nEnd = fileText.size();
        std::string line = fileText.substr(nPos, nEnd - nPos);
        nPos = nEnd + 1;
        const size_t nFirst = line.find_first_not_of(" \t\r");
        if (nFirst == std::string::npos || line[nFirst] == '#') continue;
        line = line.substr(nFirst, line.find_last_not_of(" \t\r") + 1 - nFirst);
        if (!parts.empty()) parts += ';';
        parts += line;
    }
    return parts;
}
