// Seed files of the stage fuzz target: small valid stage and stage palette files made by the code
// under test (Editor and Game forms, current and older data versions). tests/model/stage/corpus
// holds them (written by make_stage_seeds); the corpus test checks that each is still what the
// writer makes and that each loads.
#pragma once
#include <string>
#include <vector>

struct STAGESEED {
    std::string name;
    std::string bytes;
};

std::vector<STAGESEED> StageSeedFiles();
