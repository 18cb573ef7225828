// Seed files of the fuzz target over the player's files. A seed is one tag byte ('K' the key
// configuration, 'O' Option.dat, 'P' a play data file: a story slot or Challenge.dat) and the
// file's bytes.
#pragma once
#include <string>
#include <vector>

struct PLAYERSEED {
    std::string name;
    std::string bytes;
};

std::vector<PLAYERSEED> PlayerSeedFiles();
