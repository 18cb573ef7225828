// The seed files of the flow fuzz target: small valid files of the flow records, made by the
// code under test. tests/model/flow/corpus holds them as files (written by make_flow_seeds); the
// corpus test checks that the stored files are still exactly these and load.
#pragma once
#include <string>
#include <vector>

enum { SEED_FLOW, SEED_FLOW_LIST, SEED_COMMAND, SEED_CONDITION, SEED_KEY_COND, SEED_MOVE, SEED_SHOT };

struct FLOWSEED {
    std::string name;
    std::string bytes;
    int nType;       // SEED_...: the record the file holds
    bool bCurrent;   // written at version 420: re-saves byte-identically
};

// Built with the built-in database (the seeds' references lie within it).
std::vector<FLOWSEED> FlowSeedFiles();
