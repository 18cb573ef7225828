/*
 * Queries Windows and the processor for the values of the system report and appends them to the
 * report log. ReportSystemInfo drives the work: it fills a SYSTEMREPORT from the version, DirectX,
 * processor, memory and disk queries, then opens the log and hands both to WriteSystemReport. A
 * failed DirectX or disk query yields 0, so the report is still written. The call blocks for about
 * a second, because GetCpuInfo measures the clock.
 */
#include "base/log/log.h"
#include "base/log/sysinfo.h"
#include "base/strings.h"

#include <windows.h>
#include <cpuid.h>
#include <x86intrin.h>

#include <cstring>

const char* GetOSVersionText(char* lpText, int* pnMajor, int* pnMinor)
{
    // Used when lpText is null. The next such call, including the one inside IsOSVersionAtLeast,
    // overwrites it, so a caller that keeps the text must copy it.
    static char s_szText[512];
    OSVERSIONINFOA vi;
    std::memset(&vi, 0, sizeof(vi));
    // Windows recognises the structure by this size, so it must be set before the call.
    vi.dwOSVersionInfoSize = sizeof(vi);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    // From Windows 8.1 on, this call reports 6.2 to a program whose manifest does not declare
    // support for the newer system.
    GetVersionExA(&vi);
#pragma GCC diagnostic pop
    const char* lpName = OSVersionName(static_cast<int>(vi.dwPlatformId), static_cast<int>(vi.dwMajorVersion),
                                       static_cast<int>(vi.dwMinorVersion), pnMajor, pnMinor);
    std::string text = OSVersionText(lpName, vi.szCSDVersion, static_cast<int>(vi.dwPlatformId),
                                     static_cast<int>(vi.dwBuildNumber));
    char* out = lpText ? lpText : s_szText;
    // A buffer given by the caller must hold at least 256 bytes.
    CopyInto(out, lpText ? 256 : sizeof(s_szText), text.c_str());
    return out;
}

bool IsOSVersionAtLeast(int nMajor, int nMinor)
{
    int major = 5, minor = 1;
    GetOSVersionText(nullptr, &major, &minor);
    return VersionAtLeast(major, minor, nMajor, nMinor);
}

uint16_t GetDirectXVersion()
{
    HKEY hKey;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, "Software\\Microsoft\\DirectX", 0, KEY_QUERY_VALUE, &hKey) != ERROR_SUCCESS)
        return 0;
    char value[257] = "";
    DWORD nSize = 256, nType = 0;
    LONG r = RegQueryValueExA(hKey, "Version", nullptr, &nType, reinterpret_cast<BYTE*>(value), &nSize);
    RegCloseKey(hKey);
    if (r != ERROR_SUCCESS || nType != REG_SZ) return 0;
    // Registry strings may be stored without a terminator. Only 256 bytes are offered to the
    // query, so this extra byte ends a value that fills them all; a longer value makes the query
    // fail and gives 0.
    value[256] = 0;
    return ParseDirectXVersion(value);
}

uint64_t GetAvailPhysMemory()
{
    MEMORYSTATUSEX ms;
    // The call fails unless the structure's size is set first.
    ms.dwLength = sizeof(ms);
    if (!GlobalMemoryStatusEx(&ms)) return 0;
    return ms.ullAvailPhys;
}

double MeasureCpuClock()
{
    LARGE_INTEGER c0, c1, c2, f;
    // Two reads in a row: their distance approximates the cost of one read and is subtracted from
    // the measured span below.
    QueryPerformanceCounter(&c0);
    QueryPerformanceCounter(&c1);
    unsigned long long t0 = __rdtsc();
    // The unsigned subtraction in the loop stays right when the tick count wraps at 2^32
    // milliseconds.
    DWORD start = GetTickCount();
    // Busy the whole second (the processor stays at its working clock), but each turn lets any
    // other thread that is ready run first: a program started beside others takes only what
    // they leave.
    while (GetTickCount() - start < 1000) Sleep(0);
    QueryPerformanceCounter(&c2);
    unsigned long long t1 = __rdtsc();
    QueryPerformanceFrequency(&f);
    double elapsed = static_cast<double>((c2.QuadPart - c1.QuadPart) - (c1.QuadPart - c0.QuadPart));
    if (elapsed <= 0 || f.QuadPart == 0) return 0;
    // Counter ticks divided by seconds: 3,000,000,000 ticks over 10,000,000 counts at 10,000,000
    // counts per second give 3 GHz. On processors whose time stamp counter runs at a constant
    // rate, this is that rate, not the momentary core clock.
    return static_cast<double>(t1 - t0) / (elapsed / static_cast<double>(f.QuadPart));
}

void GetCpuInfo(CPUINFO* lpInfo)
{
    std::memset(lpInfo, 0, sizeof(*lpInfo));
    unsigned a, b, c, d;
    if (__get_cpuid_max(0, nullptr) != 0) {
        __cpuid(0, a, b, c, d);
        if (a != 0) {
            // The processor spells its vendor name in the order EBX, EDX, ECX. The 12 characters
            // need no terminator here because the structure was zeroed.
            std::memcpy(lpInfo->szVendor + 0, &b, 4);
            std::memcpy(lpInfo->szVendor + 4, &d, 4);
            std::memcpy(lpInfo->szVendor + 8, &c, 4);
            __cpuid(1, a, b, c, d);
            lpInfo->bMMX = (d >> 23) & 1;
            lpInfo->bSSE = (d >> 25) & 1;
            lpInfo->bSSE2 = (d >> 26) & 1;
            // The extended leaves have their own maximum, and asking beyond it returns meaningless
            // data, so each group is checked before it is read.
            unsigned ext = __get_cpuid_max(0x80000000, nullptr);
            if (ext >= 0x80000001) {
                __cpuid(0x80000001, a, b, c, d);
                lpInfo->bExt3DNow = (d >> 30) & 1;
                lpInfo->b3DNow = (d >> 31) & 1;
                if (ext >= 0x80000004) {
                    // Three leaves of four registers with 4 bytes each make the 48 bytes of the
                    // brand text.
                    unsigned regs[12];
                    for (unsigned leaf = 0; leaf < 3; leaf++)
                        __cpuid(0x80000002 + leaf, regs[leaf * 4], regs[leaf * 4 + 1], regs[leaf * 4 + 2], regs[leaf * 4 + 3]);
                    std::memcpy(lpInfo->szBrand, regs, 48);
                    lpInfo->szBrand[48] = 0;
                }
            }
        }
    }
    lpInfo->dClock = MeasureCpuClock();
}

int32_t GetDiskFreeBytes(const char* lpFolder)
{
    typedef BOOL(WINAPI * GETDISKFREESPACEEX)(LPCSTR, PULARGE_INTEGER, PULARGE_INTEGER, PULARGE_INTEGER);
    HMODULE hKernel = GetModuleHandleA("kernel32.dll");
    if (!hKernel) return 0;
    // Looked up at run time, so a kernel32 without this export gives 0 here instead of keeping the
    // program from loading.
    GETDISKFREESPACEEX pfn = reinterpret_cast<GETDISKFREESPACEEX>(
        reinterpret_cast<void*>(GetProcAddress(hKernel, "GetDiskFreeSpaceExA")));
    if (!pfn) return 0;
    ULARGE_INTEGER avail, total, free;
    if (!pfn(lpFolder, &avail, &total, &free)) return 0;
    // The result must fit a signed 32-bit integer, so 2 GiB or more is reported as 2147483647.
    if (avail.QuadPart > 2147483647ULL) return 2147483647;
    return static_cast<int32_t>(avail.QuadPart);
}

int ReportSystemInfo()
{
    SYSTEMREPORT r;
    r.osText = GetOSVersionText(nullptr, nullptr, nullptr);
    r.nDirectX = GetDirectXVersion();
    CPUINFO cpu;
    GetCpuInfo(&cpu);
    r.vendor = cpu.szVendor;
    r.brand = cpu.szBrand;
    r.dClockHz = cpu.dClock;
    MEMORYSTATUS ms;
    ms.dwLength = sizeof(ms);
    GlobalMemoryStatus(&ms);
    r.dMemTotal = static_cast<double>(ms.dwTotalPhys);
    r.dMemFree = static_cast<double>(ms.dwAvailPhys);
    // The virtual figures describe the address space of this process, not the paging file.
    r.dVirTotal = static_cast<double>(ms.dwTotalVirtual);
    r.dVirFree = static_cast<double>(ms.dwAvailVirtual);
    // A null folder means the disk of the current folder.
    r.nDiskFree = GetDiskFreeBytes(nullptr);
    FILE* fp = OpenReportLogForAppend();
    if (!fp) return 0;
    WriteSystemReport(fp, r);
    std::fclose(fp);
    return 1;
}

void SetWaitCursor() { SetCursor(LoadCursor(nullptr, IDC_WAIT)); }
void SetArrowCursor() { SetCursor(LoadCursor(nullptr, IDC_ARROW)); }
