// Seed files of the fuzz target over ranking files: whole files as the rankings write them.
#pragma once
#include <string>
#include <vector>

struct RANKINGSEED {
    std::string name;
    std::string bytes;
};

std::vector<RANKINGSEED> RankingSeedFiles();
// A version-180 file holding the given number of lists (list 0 holds one place taken).
std::string OldRankingFile(int nLists);
