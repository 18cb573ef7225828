// The stage's state as the Game's test mode dumps it beside a frame ("<dump>.stage.txt": one
// line per object, "player id=.. x=.. y=.. vx=.. vy=.. ... dead=..", doubles as the hexadecimal
// digits of their 64 bits), read back by the end-to-end tests.
#pragma once
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <sstream>
#include <string>

// The double whose 64 bits the 16 hexadecimal digits give.
inline double DumpBitsToDouble(const std::string& hex)
{
    uint64_t n = 0;
    for (char c : hex) n = n << 4 | static_cast<uint64_t>(c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10);
    double d = 0;
    std::memcpy(&d, &n, sizeof d);
    return d;
}

// The "key=value" fields of the nIndex-th line (from 0) that starts with the word ("player",
// "chara", "item", "shot", or "state" for the stage's own line); empty when there is none.
inline std::map<std::string, std::string> DumpLine(const std::string& text, const std::string& word, int nIndex = 0)
{
    std::map<std::string, std::string> fields;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.compare(0, word.size() + 1, word + " ") != 0 || nIndex-- > 0) continue;
        std::istringstream words(line);
        std::string w;
        while (words >> w) {
            const size_t n = w.find('=');
            if (n != std::string::npos) fields[w.substr(0, n)] = w.substr(n + 1);
        }
        break;
    }
    return fields;
}

// An object's place and speed (dots, dots a logic step) and whether it died.
struct DUMPOBJECT {
    bool bFound = false;
    double x = 0, y = 0, vx = 0, vy = 0;
    int nFacing = 0;
    bool bDead = false;
};

inline DUMPOBJECT DumpObject(const std::string& text, const std::string& word, int nIndex = 0)
{
    DUMPOBJECT o;
    std::map<std::string, std::string> f = DumpLine(text, word, nIndex);
    if (f.empty()) return o;
    o.bFound = true;
    o.x = DumpBitsToDouble(f["x"]);
    o.y = DumpBitsToDouble(f["y"]);
    o.vx = DumpBitsToDouble(f["vx"]);
    o.vy = DumpBitsToDouble(f["vy"]);
    o.nFacing = std::atoi(f["facing"].c_str());
    o.bDead = f["dead"] != "0";
    return o;
}
