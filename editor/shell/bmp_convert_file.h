// The bitmap conversion tool's files: which dropped or chosen paths it takes, where each output
// goes, and the conversion of one file on disk with the tool's messages.
#pragma once
#include "editor/shell/bmp_convert.h"

#include <string>

// A file the tool takes: its extension is exactly "bmp" (case-sensitive).
bool IsConvertibleName(const char* lpPath);
// The output path of an input: the input itself when overwriting, otherwise the folder text
// followed by the input's last component with its leading '\' (the whole input when it has none).
std::string ConvertOutputPath(const std::string& input, const std::string& folder, int bOverwrite);

// Reads the input, converts it (ConvertBitmap) and writes the output through a temporary file in
// the output's folder that replaces the output only when completely written. 1 on success; 0
// after an error box owned by hOwner ("%s のロードに失敗！", "%s は256色ではありません！",
// "%s のオープンに失敗！" or the failed write), with any existing output left as it was.
int ConvertBitmapFile(void* hOwner, const char* lpOutput, const char* lpInput, const BMPCOLOR drawing[256],
                      const BMPCOLOR second[256], const BMPCONVERTOPTIONS& options);
