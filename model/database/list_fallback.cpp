/*
 * Prepares the place of a data file that could not be used, so that a fallback can be written
 * there. PrepareFallback decides whether the path may be written, moves a damaged file aside
 * through KeepDamagedFile and records the outcome in a note. If the later write fails,
 * NoteNotWritten corrects that note.
 */
#include "model/database/list_fallback.h"

#include "base/fs.h"
#include "base/log/log.h"
#include "base/platform.h"

#include <utility>

namespace {

bool PathExists(const std::string& path) { return g_Platform.pfnPathExists(path.c_str()); }

}  // namespace

int KeepDamagedFile(const char* lpPath, std::string* lpAside)
{
    for (int n = 1; n <= 999; n++) {
        std::string aside = std::string(lpPath) + ".damaged";
        if (n > 1) aside += std::to_string(n);
        if (PathExists(aside)) continue;
        if (FileReplace(lpPath, aside.c_str())) {
            ReportLog("%s : 読み込めないため %s に移しました", lpPath, aside.c_str());
            if (lpAside) *lpAside = aside;
            return 1;
        }
        // Taken names are passed over, but a failed move ends the search; no further name is
        // tried.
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
        // A leading backslash has no folder name before it.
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

int PrepareFallback(const char* lpDataPath, int bNewer, DATAFILENOTES* lpNotes)
{
    DATAFILENOTE note{lpDataPath, DATA_FILE_NEWER, ""};
    if (bNewer) {
        ReportLog("%s : 新しいバージョンのファイルのため、読み込まずにそのまま残します", lpDataPath);
    } else {
        // A missing file is the ordinary case: no note, and the path is free.
        if (!PathExists(lpDataPath)) return 1;
        note.nState = KeepDamagedFile(lpDataPath, &note.strAside) ? DATA_FILE_MOVED : DATA_FILE_STUCK;
    }
    // A newer or stuck file still occupies the path, so only a moved one allows writing.
    const int bMayWrite = note.nState == DATA_FILE_MOVED;
    if (lpNotes) lpNotes->push_back(std::move(note));
    return bMayWrite;
}

void NoteNotWritten(const char* lpDataPath, DATAFILENOTES* lpNotes)
{
    if (!lpNotes) return;
    // The list may also hold notes of other files, hence the path comparison.
    for (DATAFILENOTE& note : *lpNotes)
        if (note.nState == DATA_FILE_MOVED && note.strPath == lpDataPath) note.nState = DATA_FILE_MOVED_UNWRITTEN;
}

}  // namespace list_fallback_detail
