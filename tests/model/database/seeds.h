// The seed files of the database fuzz target: the built-in lists and a few fuller and older
// files, made by the code under test. tests/model/database/corpus holds them as files (written
// by make_database_seeds); the corpus test checks that the stored files are still exactly these.
#pragma once
#include "tests/model/record/seeds.h"

std::vector<SEEDFILE> DatabaseSeedFiles();
