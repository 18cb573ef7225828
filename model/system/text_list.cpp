/*
 * Stores a list of texts as a count followed by lengths and zero-ended bytes, in one layout shared
 * by both functions. Failures are kept in the source or sink, so the caller has to ask it
 * afterwards; a failed load leaves the texts read so far in the list.
 */
#include "model/system/text_list.h"

#include <algorithm>
#include <climits>

void LoadTextList(cVector<std::string>& list, cByteSource& file)
{
    list.clear();
    int32_t nCount = 0;
    // Every text takes at least its 4-byte length.
    if (!file.ReadCount(nCount, 4)) return;
    std::string buffer;
    for (int32_t i = 0; i < nCount && file.IsGood(); i++) {
        int32_t nLength = 0;
        if (!file.ReadI32(nLength)) return;
        // Checked before the buffer grows, so a damaged length cannot ask for gigabytes.
        if (nLength < 1 || (nLength > 1 && static_cast<uint64_t>(nLength) > file.Remaining())) {
            file.Fail("文字列の長さが不正です");
            return;
        }
        list.emplace_back();
        if (nLength == 1) continue;
        buffer.resize(static_cast<size_t>(nLength));
        if (!file.Read(&buffer[0], buffer.size())) return;
        // The first zero ends the text, even when the stated length goes on behind it.
        size_t nText = buffer.find('\0');
        if (nText == std::string::npos) {
            file.Fail("文字列に終端がありません");
            return;
        }
        std::string& text = list.back();
        text.assign(buffer, 0, nText);
        if (g_bDeleteCR) text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
    }
}

void SaveTextList(const cVector<std::string>& list, cByteSink& file)
{
    file.WriteI32(list.Count());
    for (int32_t i = 0; i < list.Count() && file.IsGood(); i++) {
        const std::string& str = list[i];
        size_t nText = std::min(str.find('\0'), str.size());
        // The stored length counts the closing zero, so nText + 1 must still fit in 32 signed
        // bits.
        if (nText >= static_cast<size_t>(INT32_MAX)) {
            file.Fail("文字列が長すぎます");
            return;
        }
        file.WriteI32(static_cast<int32_t>(nText + 1));
        if (nText) {
            file.Write(str.data(), nText);
            file.Write("", 1);
        }
    }
}
