/*
 * Sorts files by their version head and puts a question before a save over a newer one;
 * DataFileHead reads the head itself instead of through ReadDataHead, so g_nLoadVersion keeps its
 * value and no box appears.
 */
#include "model/record/newer_file.h"

#include "base/helpers.h"
#include "base/log/log.h"
#include "base/log/msgbox.h"

int DataFileHead(const char* lpPath)
{
    if (!lpPath || !*lpPath) return DATA_HEAD_OTHER;
    cFileSource file(lpPath);
    int32_t nVersion = 0;
    if (!file.IsOpen() || !file.ReadI32(nVersion) || !IsNewerDataVersion(nVersion)) return DATA_HEAD_OTHER;
    // A head of -1 counts as newer when compared unsigned, then fails the test above 0 and gives
    // DATA_HEAD_BEYOND.
    return nVersion > 0 && nVersion <= DATA_VERSION_MAX ? DATA_HEAD_NEWER : DATA_HEAD_BEYOND;
}

int IsNewerDataFile(const char* lpPath) { return DataFileHead(lpPath) == DATA_HEAD_NEWER ? 1 : 0; }

int ConfirmOverwriteNewer(const char* lpPath)
{
    // Missing files and heads beyond the valid range are also saved over without a question.
    if (!IsNewerDataFile(lpPath)) return 1;
    std::string question;
    StrAppendF(question, "%s は新しいバージョンのファイルです。上書きして保存しますか？", lpPath);
    if (MsgBoxActive(question.c_str(), "保存確認", BOX_YESNO | BOX_ICONWARNING) == BOX_ANSWER_YES) return 1;
    ReportLog("%s : 新しいバージョンのファイルのため、保存せずに残しました", lpPath);
    return 0;
}

int SaveProjectFile(cSaveRecord& record, const char* lpPath)
{
    if (!ConfirmOverwriteNewer(lpPath)) return PROJECT_SAVE_KEPT;
    return record.Save(lpPath) ? PROJECT_SAVE_WRITTEN : PROJECT_SAVE_FAILED;
}
