/*
 * Frames data files with a version head and makes a save all or nothing. A load goes through
 * OpenLoadFile, which returns a source standing just behind the head, so the caller reads the body
 * next. A save runs from OpenSaveFile through the caller's writes to CloseDataFile, whose result
 * tells whether the target was replaced. The version read lands in the global g_nLoadVersion,
 * which opening another file before the body is read would overwrite.
 */
#include "model/record/data_file.h"

#include "base/fs.h"
#include "base/log/log.h"
#include "base/log/msgbox.h"
#include "model/record/version.h"

namespace {

const char kNewerVersion[] = "新しいバージョンのプログラムで保存されたファイルです";
const char kReadOnly[] = "読み取り専用のファイルです";

}  // namespace

int ReadDataHead(cByteSource& file)
{
    int32_t nVersion = 0;
    if (!file.ReadI32(nVersion)) {
        ReportDamagedFile(file);
        return 0;
    }
    if (IsNewerDataVersion(nVersion)) {
        ReportLog("%s : データバージョン %d のファイルは読み込めません（このプログラムは %d）", file.Name().c_str(),
                  nVersion, g_nDataVersion);
        file.Fail(kNewerVersion);
        if (!file.CallerTells())
            ErrorBoxF("%s\nこのファイルは新しいバージョン（%d）のプログラムで保存されています。\n"
                      "このプログラム（%d）では読み込めません。",
                      file.Name().c_str(), nVersion, g_nDataVersion);
        return 0;
    }
    // Set only after the version check, so a refused file leaves the previous value in place.
    g_nLoadVersion = nVersion;
    return 1;
}

void WriteDataHead(cByteSink& file) { file.WriteI32(g_nDataVersion); }

std::unique_ptr<cFileSource> OpenLoadFile(const char* lpPath)
{
    if (!lpPath || !*lpPath) lpPath = "err";
    std::unique_ptr<cFileSource> file(new cFileSource(lpPath));
    if (!file->IsOpen() || !ReadDataHead(*file)) return nullptr;
    return file;
}

std::string TempSavePath(const char* lpPath)
{
    std::string path = lpPath ? lpPath : "";
    size_t nSep = path.find_last_of("\\/");
    size_t nName = nSep == std::string::npos ? 0 : nSep + 1;
    std::string name = path.substr(nName);
    // Only the name part changes: for "d.1/A.x" nName is 4, and the result is "d.1/~A_x.tmp".
    for (char& c : name)
        if (c == '.') c = '_';
    return path.substr(0, nName) + "~" + name + ".tmp";
}

std::unique_ptr<cFileSink> OpenSaveFile(const char* lpPath)
{
    if (!lpPath || !*lpPath) return nullptr;
    // Windows would refuse to replace it at the end; refused here on every platform, before
    // anything is written.
    if (FsIsReadOnly(lpPath)) {
        ReportLog("%s : 保存できませんでした（%s）", lpPath, kReadOnly);
        return nullptr;
    }
    std::unique_ptr<cFileSink> file(new cFileSink(lpPath, TempSavePath(lpPath).c_str()));
    if (!file->IsOpen()) {
        ReportLog("%s : 保存できませんでした（ファイルを作成できません）", lpPath);
        return nullptr;
    }
    WriteDataHead(*file);
    return file;
}

bool CanReplaceDataFile(const char* lpPath)
{
    if (!lpPath || !*lpPath || FsIsReadOnly(lpPath)) return false;
    if (FsPathExists(lpPath)) {
        // "r+b" asks for write access without emptying the file, which "wb" would do.
        FILE* fp = FileOpen(lpPath, "r+b");
        if (!fp) return false;
        FileClose(fp);
    }
    const std::string temp = TempSavePath(lpPath);
    FILE* fp = FileOpen(temp.c_str(), "wb");
    if (!fp) return false;
    FileClose(fp);
    FileRemove(temp.c_str());
    return true;
}

void CloseDataFile(std::unique_ptr<cFileSource>& file) { file.reset(); }

int CloseDataFile(std::unique_ptr<cFileSink>& file)
{
    // A null sink gives 0 as a failed commit does, so the result of OpenSaveFile can be passed on
    // unchecked.
    if (!file) return 0;
    int nResult = file->Commit();
    // Logged before the reset, because the path and the reason come from the sink.
    if (!nResult) ReportLog("%s : 保存できませんでした（%s）", file->TargetPath().c_str(), file->FailReason());
    file.reset();
    return nResult;
}

void ReportDamagedFile(const cByteSource& file)
{
    ReportLog("%s : 壊れたデータです（%s）", file.Name().c_str(), file.FailReason());
}
