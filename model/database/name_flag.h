// The flag "ファイル名と同じ" that several database records share: the record's name follows the
// name of its chosen file. Files older than this version may hold any value there; it is cleared
// when they are read.
#pragma once

enum { NAME_IS_FILE_VALID_VERSION = 153 };
