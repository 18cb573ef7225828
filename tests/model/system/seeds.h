// Seed files of the settings fuzz target: small valid System.dat and WorldMap.dat files made by
// the code under test (current and older data versions). tests/model/system/corpus holds them
// (written by make_settings_seeds); the corpus test checks that each still loads.
#pragma once
#include <string>
#include <vector>

struct SETTINGSSEED {
    std::string name;
    std::string bytes;
};

std::vector<SETTINGSSEED> SettingsSeedFiles();
