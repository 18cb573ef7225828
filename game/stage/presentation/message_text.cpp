// The # references of a message text: "#C1." shows common variable 1, "#S12_3z." stage variable
// 12 in three digits with zeros in front.
#include "base/helpers.h"
#include "base/text_limit.h"
#include "game/play/chara_stock.h"
#include "game/play/play_data.h"
#include "game/stage/presentation/message.h"
#include "game/stage/scene/stage_scene.h"

namespace {

enum {
    FIRST_VARIABLE = 1,
    LAST_VARIABLE = 255,
    NUMBER_TOO_LARGE = LAST_VARIABLE + 1,  // a longer run of digits counts as this
};

struct REFERENCE {
    char cKind = 0;      // 'C', 'S' or 0
    int32_t nNumber = 0;
    int32_t nWidth = 0;
    bool bPlus = false;
    bool bZero = false;
    size_t nEnd = 0;     // the first byte after the reference
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Reads the reference whose "#" is at nHash.
REFERENCE ReadReference(const std::string& str, size_t nHash)
{
    REFERENCE r;
    bool bOptions = false;
    size_t i = nHash + 1;
    for (; i < str.size(); i++) {
        const char c = str[i];
        if (IsDigit(c)) {
            if (bOptions) {
                r.nWidth = c - '0';
            } else {
                r.nNumber = r.nNumber * 10 + (c - '0');
                if (r.nNumber > LAST_VARIABLE) r.nNumber = NUMBER_TOO_LARGE;
            }
        } else if (c == 'C' || c == 'c') {
            r.cKind = 'C';
        } else if (c == 'S' || c == 's') {
            r.cKind = 'S';
        } else if (c == '_') {
            bOptions = true;
        } else if (bOptions && (c == 'P' || c == 'p')) {
            r.bPlus = true;
        } else if (bOptions && (c == 'Z' || c == 'z')) {
            r.bZero = true;
        } else {
            if (c == '.') i++;
            break;
        }
    }
    r.nEnd = i;
    return r;
}

}  // namespace

void SubstituteVariables(std::string& strText)
{
    size_t i = 0;
    while (i < strText.size()) {
        const char c = strText[i];
        if (IsSjisLead(static_cast<uint8_t>(c))) {
            i += 2;  // the second byte of a double-byte character is never a reference
            continue;
        }
        if (c != '#') {
            i++;
            continue;
        }
        const REFERENCE r = ReadReference(strText, i);
        if (!r.cKind || r.nNumber < FIRST_VARIABLE || r.nNumber > LAST_VARIABLE) {
            i = r.nEnd;
            continue;
        }
        int32_t nValue = 0;
        if (r.cKind == 'C') {
            nValue = g_PlayData.m_vVar[r.nNumber];
        } else if (cStageScene* lpScene = StageScene()) {
            nValue = lpScene->m_vStageVars[r.nNumber];
        }
        std::string strValue;
        NumToStr(strValue, nValue, r.nWidth, r.bZero, r.bPlus);
        strText.replace(i, r.nEnd - i, strValue);
        i += strValue.size();
    }
}
