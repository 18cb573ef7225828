/*
 * Does the portable part of the system report: naming a Windows version, comparing version pairs,
 * parsing the DirectX version text and printing a filled SYSTEMREPORT. The functions keep no state
 * and make no system queries. The platform side gathers the values first and passes them in.
 */
#include "base/log/sysinfo.h"

#include "base/strings.h"

#include <cstdlib>
#include <cstring>

const char* OSVersionName(int nPlatformId, int nMajor, int nMinor, int* pnOutMajor, int* pnOutMinor)
{
    // An unknown platform id keeps this pair and the empty name; the pair is still written to the
    // outputs.
    int outMajor = 5, outMinor = 1;
    const char* lpName = "";
    switch (nPlatformId) {
    case 0:
        lpName = "Windows 3.1";
        outMajor = 1;
        outMinor = 0;
        break;
    case 1:
        // The major number becomes 1 whatever nMajor is: 4.10 gives the pair 1.10, which
        // VersionAtLeast ranks below the 3.x to 6.x pairs of platform 2.
        outMajor = 1;
        outMinor = nMinor;
        lpName = nMinor == 0 ? "Windows 95" : nMinor == 10 ? "Windows 98" : nMinor == 90 ? "Windows Me" : "";
        break;
    case 2:
        outMajor = nMajor;
        outMinor = nMinor;
        // A pair outside this list, such as 6.2, keeps the empty name but still passes its real
        // numbers out.
        if (nMajor == 3)
            lpName = "Windows NT 3.51";
        else if (nMajor == 4)
            lpName = "Windows NT 4.0";
        else if (nMajor == 5 && nMinor == 0)
            lpName = "Windows 2000";
        else if (nMajor == 5 && nMinor == 1)
            lpName = "Windows XP";
        else if (nMajor == 5 && nMinor == 2)
            lpName = "Windows XP Professional x64 Edition ?";
        else if (nMajor == 6 && nMinor == 0)
            lpName = "Windows Vista";
        else if (nMajor == 6 && nMinor == 1)
            lpName = "Windows 7";
        break;
    default:
        break;
    }
    if (pnOutMajor) *pnOutMajor = outMajor;
    if (pnOutMinor) *pnOutMinor = outMinor;
    return lpName;
}

std::string OSVersionText(const char* lpName, const char* lpServicePack, int nPlatformId, int nBuild)
{
    std::string text;
    StrFormat(text, "%s %s PID %d Build %d", lpName, lpServicePack, nPlatformId, nBuild);
    return text;
}

// Major decides first: with 6.1 running, 5.2 passes by its lower major, 6.1 by its equal minor,
// and 6.2 fails.
bool VersionAtLeast(int nMajor, int nMinor, int a, int b) { return a < nMajor || (a == nMajor && nMinor >= b); }

uint16_t ParseDirectXVersion(const char* lpVersion)
{
    if (!lpVersion) return 0;
    const char* p = std::strchr(lpVersion, '.');
    if (!p) return 0;
    p++;
    // Base 10 is explicit because base 0 would read "09" as octal. For "4.09.00.0904" this gives 9
    // and the next field 0, so the result is 9 * 256 + 0 = 0x900; the last field is ignored.
    long second = std::strtol(p, nullptr, 10);
    const char* q = std::strchr(p, '.');
    long third = q ? std::strtol(q + 1, nullptr, 10) : 0;
    return static_cast<uint16_t>(second * 256 + third);
}

void WriteSystemReport(FILE* fp, const SYSTEMREPORT& r)
{
    const double MB = 1048576.0;
    std::string line;
    // The CR is written explicitly, so a stream in Windows text mode would turn each line end into
    // CR CR LF.
    auto put = [&](const std::string& s) {
        std::fwrite(s.data(), 1, s.size(), fp);
        std::fwrite("\r\n", 1, 2, fp);
    };
    put(StrFormat(line, "OS : %s", r.osText.c_str()));
    // Printed in hexadecimal, so 0x900 appears as 900.
    put(StrFormat(line, "DirectX : %x", r.nDirectX));
    // Hz becomes MHz and the fraction is cut off: 2999.9 MHz prints as 2999.
    put(StrFormat(line, "CPU : %s %s %d", r.vendor.c_str(), r.brand.c_str(), static_cast<int>(r.dClockHz * 0.000001)));
    put(StrFormat(line, "Mem Total : %.3fMB", r.dMemTotal / MB));
    put(StrFormat(line, "Mem Free : %3.fMB", r.dMemFree / MB));
    put(StrFormat(line, "Vir Total : %.3fMB", r.dVirTotal / MB));
    put(StrFormat(line, "Vir Free : %3.fMB", r.dVirFree / MB));
    put(StrFormat(line, "HD Free : %3.fMB", r.nDiskFree / MB));
}
