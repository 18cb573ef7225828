#include "editor/shell/bmp_convert_file.h"

#include "base/fs.h"
#include "base/log/msgbox.h"
#include "base/paths.h"
#include "model/record/byte_stream.h"
#include "model/record/data_file.h"

#include <cstdio>
#include <vector>

namespace {

// Appends up to nCount bytes of the file; false on a read error.
bool ReadMore(FILE* fp, std::vector<uint8_t>& bytes, uint64_t nCount)
{
    uint8_t chunk[65536];
    while (nCount > 0) {
        const size_t nWant = nCount < sizeof chunk ? static_cast<size_t>(nCount) : sizeof chunk;
        const size_t nRead = std::fread(chunk, 1, nWant, fp);
        bytes.insert(bytes.end(), chunk, chunk + nRead);
        nCount -= nRead;
        if (nRead < nWant) return !std::ferror(fp);
    }
    return true;
}

// The file's bitmap: its beginning, and the rest only when the headers pass and only as far as the
// bitmap reaches, so that nothing is held for what the file does not contain. False when the file
// cannot be opened or read.
bool ReadBitmapFile(const char* lpPath, std::vector<uint8_t>& bytes)
{
    FILE* fp = FileOpen(lpPath, "rb");
    if (!fp) return false;
    bool bOk = ReadMore(fp, bytes, BMP_FILE_HEADER + BMP_INFO_HEADER + BMP_COLOR_TABLE);
    uint64_t nNeeded = 0;
    if (bOk && CheckConvertHeaders(bytes.data(), bytes.size(), nNeeded) == BMPCONVERT_OK && nNeeded > bytes.size())
        bOk = ReadMore(fp, bytes, nNeeded - bytes.size());
    std::fclose(fp);
    return bOk;
}

}  // namespace

bool IsConvertibleName(const char* lpPath) { return lpPath && HasExtension(lpPath, "bmp"); }

std::string ConvertOutputPath(const std::string& input, const std::string& folder, int bOverwrite)
{
    if (bOverwrite) return input;
    const size_t nSlash = input.rfind('\\');
    return folder + (nSlash == std::string::npos ? input : input.substr(nSlash));
}

int ConvertBitmapFile(void* hOwner, const char* lpOutput, const char* lpInput, const BMPCOLOR drawing[256],
                      const BMPCOLOR second[256], const BMPCONVERTOPTIONS& options)
{
    std::vector<uint8_t> input;
    if (!ReadBitmapFile(lpInput, input)) {
        ErrorBoxOwnerF(hOwner, "%s のロードに失敗！", lpInput);
        return 0;
    }
    std::vector<uint8_t> output;
    const int nResult = ConvertBitmap(input.data(), input.size(), drawing, second, options, output);
    if (nResult == BMPCONVERT_NOT_256) {
        ErrorBoxOwnerF(hOwner, "%s は256色ではありません！", lpInput);
        return 0;
    }
    if (nResult != BMPCONVERT_OK) {
        ErrorBoxOwnerF(hOwner, "%s のロードに失敗！", lpInput);
        return 0;
    }
    input.clear();
    input.shrink_to_fit();

    const std::string temp = TempSavePath(lpOutput);
    cFileSink file(lpOutput, temp.c_str());
    if (!file.IsOpen()) {
        ErrorBoxOwnerF(hOwner, "%s のオープンに失敗！", lpOutput);
        return 0;
    }
    const bool bWritten = file.Write(output.data(), output.size());
    if (!bWritten || !file.Commit()) {
        ErrorBoxOwnerF(hOwner, "%s の書き込みに失敗しました。元のファイルは変更していません。", lpOutput);
        return 0;
    }
    return 1;
}
