// The seed files of the record fuzz target: small valid files of the sample records, made by the
// code under test. tests/model/record/corpus holds them as files (written by make_record_seeds);
// the corpus test checks that the stored files are still exactly these.
#pragma once
#include <string>
#include <vector>

struct SEEDFILE {
    std::string name;
    std::string bytes;
    bool bCurrent;  // written at version 420: re-saves byte-identically
};

std::vector<SEEDFILE> SampleSeedFiles();
