// A stand-in for the Game program of a test play: it writes the command line it was given (the
// part after the program's name, as the Game's WinMain receives it) to "<program>.txt" beside
// itself and ends at once.
#include <windows.h>

#include <cstdio>
#include <cstring>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR lpCmdLine, int)
{
    char szPath[MAX_PATH + 8] = {};
    const DWORD nLength = GetModuleFileNameA(nullptr, szPath, MAX_PATH);
    if (nLength == 0 || nLength >= MAX_PATH) return 2;
    std::strcat(szPath, ".txt");
    FILE* fp = std::fopen(szPath, "wb");
    if (!fp) return 3;
    const size_t nText = lpCmdLine ? std::strlen(lpCmdLine) : 0;
    const bool bWritten = std::fwrite(lpCmdLine ? lpCmdLine : "", 1, nText, fp) == nText;
    return std::fclose(fp) == 0 && bWritten ? 0 : 4;
}
