// How the Editor's save and this repair fit together.
//
// The Editor saves the open stage over its own file by writing a temporary file beside it and
// renaming that over the file only when every byte was written (cSaveRecord::Save by path), so
// the file itself always holds a whole stage: the previous one until the rename, the new one
// after it. Before the write it copies the file to data\work\ under its own name, and it deletes
// the copy afterwards. A save that is cut off (the program ends, the disk is full) therefore
// leaves the previous file whole, and perhaps a stale copy, which is never used while the file is
// sound and is replaced by the next save.
// A stage file without its end marker comes from copies and saves of other programs and from
// damaged disks; a missing file whose copy waits in data\work\ comes from a cut-off save of an
// older Editor, which moved the file to data\work\ before it wrote the new one. RecoverStageFile
// treats both alike: the file is replaced by the copy in one rename, so that at no moment neither
// exists.
#include "model/stage/stage_recover.h"

#include "base/fs.h"
#include "base/log/log.h"
#include "base/log/msgbox.h"
#include "model/record/byte_stream.h"
#include "model/stage/stage.h"
#include "model/stage/stage_tables.h"

#include <cstdio>
#include <cstring>

namespace {

enum { STAGE_SOUND, STAGE_DAMAGED, STAGE_MISSING };

int32_t LittleEndian(const unsigned char* p)
{
    return static_cast<int32_t>(static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
                                (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24));
}

// Whether the file is sound: older than version 174 (not tested), or ending with the marker.
int TestStageFile(const char* lpPath)
{
    FILE* fp = FileOpen(lpPath, "rb");
    if (!fp) return g_Platform.pfnPathExists(lpPath) ? STAGE_SOUND : STAGE_MISSING;
    unsigned char head[4], tail[4];
    int nState = STAGE_DAMAGED;
    if (std::fread(head, 1, 4, fp) == 4) {
        const int32_t nVersion = LittleEndian(head);
        if (nVersion >= 0 && nVersion < STAGE_TESTED_VERSION) {
            nState = STAGE_SOUND;
        } else if (std::fseek(fp, -4, SEEK_END) == 0 && std::ftell(fp) >= 4 && std::fread(tail, 1, 4, fp) == 4) {
            nState = LittleEndian(tail) == STAGE_END_MARKER ? STAGE_SOUND : STAGE_DAMAGED;
        }
    }
    std::fclose(fp);
    return nState;
}

// Whether the copy reads as a whole stage: a copy is used only once it has been loaded (a copy
// that a cut-off save left empty or short would otherwise take the place of all the author had).
bool BackupLoads(const std::string& backup)
{
    if (TestStageFile(backup.c_str()) != STAGE_SOUND) return false;
    cFileSource file(backup.c_str());
    file.LeaveMessagesToCaller();
    cEdStage probe;
    return file.IsOpen() && probe.LoadFrom(file) == 1;
}

void CannotRepair(const char* lpPath, const char* lpWhy)
{
    ReportLog("%s : 破損したステージファイルを復旧できません（%s）", lpPath, lpWhy);
    ErrorBoxF("ステージファイル %s は破損しています。\n%s", lpPath, lpWhy);
}

}  // namespace

std::string StageBackupPath(const char* lpPath)
{
    const char* lpName = lpPath ? std::strrchr(lpPath, '\\') : nullptr;
    lpName = lpName ? lpName + 1 : (lpPath ? lpPath : "");
    return std::string(STAGE_BACKUP_FOLDER) + lpName;
}

int RecoverStageFile(const char* lpPath)
{
    if (!lpPath || !*lpPath) return 1;
    // The file under the project folder: only a literal ".\" in front is dropped.
    const char* lpFile = (lpPath[0] == '.' && lpPath[1] == '\\') ? lpPath + 2 : lpPath;
    const int nState = TestStageFile(lpFile);
    if (nState == STAGE_SOUND) return 1;

    const std::string backup = StageBackupPath(lpFile);
    const bool bBackup = !FsIsAbsolute(lpFile) && g_Platform.pfnPathExists(backup.c_str());
    const bool bBackupLoads = bBackup && BackupLoads(backup);
    if (bBackup && !bBackupLoads) ReportLog("%s : バックアップファイル %s を読み込めません", lpPath, backup.c_str());
    if (nState == STAGE_MISSING) {
        // Nothing to open and nothing usable waiting: the caller reports the missing file.
        if (!bBackupLoads) return 1;
    } else if (FsIsAbsolute(lpFile)) {
        CannotRepair(lpPath, "プロジェクトフォルダの外のファイルは復旧できません。");
        return 0;
    } else if (!bBackup) {
        CannotRepair(lpPath, "バックアップファイルがないため、復旧できません。");
        return 0;
    } else if (!bBackupLoads) {
        CannotRepair(lpPath, "バックアップファイルも読み込めないため、復旧できません。");
        return 0;
    }
    if (!FileReplace(backup.c_str(), lpFile)) {
        ReportLog("%s : %s で置き換えられませんでした", lpPath, backup.c_str());
        CannotRepair(lpPath, "破損ファイルの削除に失敗しました！");
        return 0;
    }
    ReportLog("%s : %s から復旧しました", lpPath, backup.c_str());
    std::string text;
    StrFormat(text, "破損ファイル %s を復旧しました！\n※ただし、前回の更新内容が保存されていない可能性があります…", lpPath);
    MsgBoxActive(text.c_str(), "ファイルの復旧", BOX_OK);
    return 1;
}
