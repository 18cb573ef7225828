// Opening and closing data files. Every data file starts with the signed 32-bit data version of
// the program that wrote it; reading a file's head sets g_nLoadVersion.
#pragma once
#include "model/record/byte_stream.h"

#include <memory>
#include <string>

// Reads the data version at the head of a file into g_nLoadVersion; 1 when the body may be read.
// A head that cannot be read is damaged data (0, one report-log line). A file written by a newer
// data version than this program's (compared as unsigned numbers) is refused: the source fails
// with that reason, the report log gets a line, an error box says so (unless the caller tells the
// user itself, cByteSource::LeaveMessagesToCaller), and the result is 0.
int ReadDataHead(cByteSource& file);
// Writes g_nDataVersion as the head of a file.
void WriteDataHead(cByteSink& file);

// Opens a data file for reading and reads its head. A missing or empty path is replaced by "err".
// Null when the file cannot be opened or its head is refused (see ReadDataHead).
std::unique_ptr<cFileSource> OpenLoadFile(const char* lpPath);
// Opens a data file for writing and writes its head. The bytes go to a temporary file in the same
// folder (TempSavePath); the target is replaced only by a successful CloseDataFile. Null when the
// temporary file cannot be created, or when the target is a read-only file (refused alike on every
// platform, one report-log line; the caller's message names the file).
std::unique_ptr<cFileSink> OpenSaveFile(const char* lpPath);
// Whether a save could replace the file now, asked before a save of several files writes any of
// them: not read-only, opened for writing when it is there (not a folder, not held by another
// program), and its temporary file made and removed again beside it. The file is left as it is.
bool CanReplaceDataFile(const char* lpPath);
// Closes a file opened for reading (nothing when there is none).
void CloseDataFile(std::unique_ptr<cFileSource>& file);
// Completes a save: 1 when every write succeeded and the file is in place of the target; 0
// otherwise, with the previous file untouched and one report-log line. Nothing when there is none.
int CloseDataFile(std::unique_ptr<cFileSink>& file);

// The temporary file of a save: "~" and the file name with its dots as '_' and ".tmp", in the
// target's folder ("data\stg4\A.stg4_420" -> "data\stg4\~A_stg4_420.tmp"), so that no listing of
// the project's own extensions picks it up.
std::string TempSavePath(const char* lpPath);

// The report-log line of a load that found damaged data.
void ReportDamagedFile(const cByteSource& file);
