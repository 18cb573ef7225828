#include "model/database/list_fallback.h"

#include "base/fs.h"
#include "base/log/log.h"
#include "base/platform.h"

namespace {

bool PathExists(const std::string& path) { return g_Platform.pfnPathExists(path.c_str()); }

}  // namespace

int KeepDamagedFile(const char* lpPath)
{
    for (int n = 1; n <= 999; n++) {
        std::string aside = std::string(lpPath) + ".damaged";
        if (n > 1) aside += std::to_string(n);
        if (PathExists(aside)) continue;
        if (FileReplace(lpPath, aside.c_str())) {
            ReportLog("%s : 読み込めないため %s に移しました", lpPath, aside.c_str());
            return 1;
        }
        break;
    }
    ReportLog("%s : 読み込めないファイルを移せないため、上書きせずに残します", lpPath);
    return 0;
}

int CreateParentFolders(const char* lpPath)
{
    const std::string path = lpPath ? lpPath : "";
    int bOk = 1;
    for (size_t nSep = path.find('\\'); nSep != std::string::npos; nSep = path.find('\\', nSep + 1)) {
        if (nSep == 0) continue;
        if (!FolderCreate(path.substr(0, nSep).c_str())) bOk = 0;
    }
    return bOk;
}

std::string FactoryPath(const char* lpDataPath)
{
    std::string path = lpDataPath ? lpDataPath : "";
    static const char s_szData[] = "data\\";
    if (path.compare(0, sizeof(s_szData) - 1, s_szData) == 0) return "default\\" + path.substr(sizeof(s_szData) - 1);
    return "default\\" + path;
}

namespace list_fallback_detail {

int PrepareFallback(const char* lpDataPath)
{
    if (!PathExists(lpDataPath)) return 1;
    return KeepDamagedFile(lpDataPath);
}

}  // namespace list_fallback_detail
