#include "game/shell/logic/system_ini.h"

#include "base/containers.h"
#include "base/strings.h"

#include <climits>
#include <cstring>

std::vector<SYSTEMINIKEY> BuiltInSystemIniKeys()
{
    return {
        {"Direct3D", 1, ""}, {"WindowMode", 0, ""}, {"Bpp", 0, ""},
        {"VSync", 2, ""},    {"ShowFps", 1, ""},    {"FreeStage", 0, ""},
    };
}

namespace {

// The record of a field through the checked access (a short list reports the index and uses
// record 0).
const SYSTEMINIKEY& KeyRecord(const std::vector<SYSTEMINIKEY>& keys, int nIndex)
{
    const cVector<SYSTEMINIKEY>& v = static_cast<const cVector<SYSTEMINIKEY>&>(keys);
    return v[nIndex];
}

int32_t* IntField(SYSTEMINIDATA& data, int nIndex)
{
    switch (nIndex) {
    case SYSTEMINI_DIRECT3D: return &data.Direct3D;
    case SYSTEMINI_WINDOWMODE: return &data.WindowMode;
    case SYSTEMINI_BPP: return &data.Bpp;
    case SYSTEMINI_VSYNC: return &data.VSync;
    case SYSTEMINI_SHOWFPS: return &data.ShowFps;
    }
    return nullptr;
}

// A growing text of at most SYSTEMINI_TEXT_MAX bytes; bytes past that mark it as too long.
struct INITEXT {
    char sz[SYSTEMINI_TEXT_MAX + 1];
    int nLen;
    bool bTooLong;
    void Clear()
    {
        nLen = 0;
        sz[0] = 0;
        bTooLong = false;
    }
    void Add(int c)
    {
        if (nLen >= SYSTEMINI_TEXT_MAX) {
            bTooLong = true;
            return;
        }
        sz[nLen++] = static_cast<char>(c);
        sz[nLen] = 0;
    }
};

void ApplySetting(SYSTEMINIDATA& data, const std::vector<SYSTEMINIKEY>& keys, const INITEXT& key, const INITEXT& value)
{
    for (size_t i = 0; i < keys.size(); i++) {
        if (keys[i].strKey != key.sz) continue;
        if (i < SYSTEMINI_FREESTAGE) {
            *IntField(data, static_cast<int>(i)) = IniTextToInt(value.sz);
        } else if (i == SYSTEMINI_FREESTAGE) {
            if (value.nLen >= 2 && value.nLen <= PATH_MAX_CHARS)
                CopyInto(data.FreeStage, sizeof(data.FreeStage), value.sz);
        }
        return;
    }
}

}  // namespace

int32_t IniTextToInt(const char* lpText)
{
    const char* p = lpText;
    while (*p == ' ' || (*p >= '\t' && *p <= '\r')) p++;
    bool bNegative = false;
    if (*p == '+' || *p == '-') bNegative = *p++ == '-';
    int64_t n = 0;
    for (; *p >= '0' && *p <= '9'; p++) {
        n = n * 10 + (*p - '0');
        if (n > static_cast<int64_t>(INT32_MAX) + 1) n = static_cast<int64_t>(INT32_MAX) + 1;
    }
    if (bNegative) n = -n;
    if (n > INT32_MAX) n = INT32_MAX;
    return static_cast<int32_t>(n);
}

void SetSystemIniDefaults(SYSTEMINIDATA& data, const std::vector<SYSTEMINIKEY>& keys)
{
    for (int i = 0; i < SYSTEMINI_FREESTAGE; i++) *IntField(data, i) = KeyRecord(keys, i).nDefault;
    CopyInto(data.FreeStage, sizeof(data.FreeStage), KeyRecord(keys, SYSTEMINI_FREESTAGE).strDefault.c_str());
}

int ReadSystemIni(const char* lpPath, SYSTEMINIDATA& data, const std::vector<SYSTEMINIKEY>& keys)
{
    FILE* fp = FileOpen(lpPath, "rb");
    if (!fp) return 0;
    static thread_local INITEXT key, value;
    int nResult = 0;
    int nLines = 0, nSettings = 0;
    for (;;) {
        if (nLines >= SYSTEMINI_MAX_LINES) {
            nResult = 1;
            break;
        }
        // The key part.
        key.Clear();
        int c;
        for (;;) {
            c = fgetc(fp);
            if (c == EOF || c == 0 || c == '=' || c == '\n') break;
            if (c == ' ' || c == '\t' || c == '\r') continue;
            key.Add(c);
        }
        // A key part past its buffer is no line of a settings file: the file is not text.
        if (c == EOF || key.bTooLong) break;
        // A NUL after a setting ends the settings (padding); before any, the file is not text (a
        // picture, a UTF-16 file, a file of zeros).
        if (c == 0) {
            nResult = nSettings > 0;
            break;
        }
        nLines++;
        if (c == '\n') {
            if (strcmp(key.sz, "Exit") == 0) {
                nResult = 1;
                break;
            }
            continue;
        }
        // The value.
        value.Clear();
        for (;;) {
            c = fgetc(fp);
            if (c == EOF || c == ' ' || c == '\t' || c == '/' || c == '\n' || c == 0) break;
            value.Add(c);
        }
        if (c == EOF || value.bTooLong) break;
        ApplySetting(data, keys, key, value);
        nSettings++;
    }
    fclose(fp);
    return nResult;
}
