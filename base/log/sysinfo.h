// The system report written into the report log at start-up, and the system queries behind it.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>

struct CPUINFO {
    char szBrand[256];
    char szVendor[256];
    int32_t bMMX;
    int32_t bSSE;
    int32_t bSSE2;
    int32_t b3DNow;
    int32_t bExt3DNow;
    double dClock;  // Hz
};

// What the report prints, gathered by the platform side.
struct SYSTEMREPORT {
    std::string osText;
    uint16_t nDirectX = 0;
    std::string vendor, brand;
    double dClockHz = 0;
    double dMemTotal = 0, dMemFree = 0, dVirTotal = 0, dVirFree = 0;  // bytes
    int32_t nDiskFree = 0;                                           // bytes, clamped
};

// The Windows name of a version record (platform id, major, minor) and the pair that
// IsOSVersionAtLeast compares against (left unchanged when the row gives none).
const char* OSVersionName(int nPlatformId, int nMajor, int nMinor, int* pnOutMajor, int* pnOutMinor);
// "OS" line text: name, service pack, platform id and build.
std::string OSVersionText(const char* lpName, const char* lpServicePack, int nPlatformId, int nBuild);
// The DirectX "Version" value "4.09.00.0904" as second field x 256 + third field (0x900).
uint16_t ParseDirectXVersion(const char* lpVersion);
// Writes the eight lines of the system report.
void WriteSystemReport(FILE* fp, const SYSTEMREPORT& report);
// (a, b) is at most the running version pair (nMajor, nMinor).
bool VersionAtLeast(int nMajor, int nMinor, int a, int b);

// Platform side (Windows).
const char* GetOSVersionText(char* lpText, int* pnMajor, int* pnMinor);
bool IsOSVersionAtLeast(int nMajor, int nMinor);
uint16_t GetDirectXVersion();
uint64_t GetAvailPhysMemory();
void GetCpuInfo(CPUINFO* lpInfo);
double MeasureCpuClock();
int32_t GetDiskFreeBytes(const char* lpFolder);
// "App : ver" is written by the caller; this appends the system report; 1, or 0 without a log.
int ReportSystemInfo();
void SetWaitCursor();
void SetArrowCursor();
