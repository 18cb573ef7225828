// Finding the Game program of a project: the Game's marker is its string resource 1, which reads
// "GAME" (the Editor's reads "EDITOR"). The programs are read as data, their code never runs.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The string nId of the RT_STRING table of a Windows program image (its file's bytes): the
// resource block nId / 16 + 1, its first language, the counted string nId % 16. False when the
// string is empty or missing, and for every image that is not well formed (any header, table,
// entry or string reaching past the file, its section or the resource's size). Never reads
// outside [lpImage, lpImage + nSize).
bool LoadStringResource(const uint8_t* lpImage, size_t nSize, uint32_t nId, std::u16string& text);
// The same, converted to the programs' narrow text (Shift-JIS): ASCII and half-width katakana
// are converted, any other character becomes '?'.
bool LoadStringResource(const uint8_t* lpImage, size_t nSize, uint32_t nId, std::string& text);
std::string NarrowResourceText(const std::u16string& text);

// String nId of the program file at a project path; false when the file cannot be read or has
// no such string.
bool ReadStringResource(const char* lpPath, uint32_t nId, std::u16string& text);
bool ReadStringResource(const char* lpPath, uint32_t nId, std::string& text);
// The file's string 1 reads "GAME" (exact, case-sensitive).
bool IsGameProgram(const char* lpPath);

// The names of the "*.exe" files of the current folder (the project folder) through the
// platform's listing, in its order; 0 when there are none.
int ListExeFiles(std::vector<std::string>& names);
// The first of those that is a Game program; empty when none is.
std::string FindGameByResource();
// The Game program of the project (g_EdPrjOption): with the automatic search the program found
// by its resource, otherwise the configured path when that file exists; empty when there is none.
// The caller tells the author.
std::string FindGameProgram();
