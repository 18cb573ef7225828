#include "editor/commands/media_rules.h"

#include "base/name_list.h"
#include "base/text_limit.h"
#include "editor/commands/cmd_text_parts.h"
#include "model/flow/command.h"
#include "model/flow/param_layout.h"

namespace {

// The time and flag every new command of the three kinds starts with.
void SetNewMediaCmd(cEdCommand& cmd)
{
    cmd.m_nTime = 0;
    cmd.m_bParallel = 1;
}

}  // namespace

void MakeSoundCmdNames(std::vector<std::string>& vNames, const cVector<cEdSound>& vSound)
{
    MakeNameList(vNames, vSound, nullptr, SOUND_CMD_FIRST_VALUE, 3, 0);
}

void MakeBgmCmdNames(std::vector<std::string>& vNames, const cVector<cEdBgm>& vBgm)
{
    MakeNameList(vNames, vBgm, "BGMの停止", 0, 3, 0);
    // The stop is offered even before the database has its first record.
    if (vNames.empty()) vNames.emplace_back("BGMの停止");
}

bool MusicPreviewPlays(int32_t nValue, int32_t nCount) { return nValue >= 1 && nValue < nCount; }

std::string CodeTextCut(const std::string& strText)
{
    if (strText.size() <= CODE_TEXT_BYTES) return strText;
    size_t nEnd = 0, nLast = 0;  // the cut, the start of the last character kept
    while (nEnd < strText.size()) {
        const bool bPair = nEnd + 1 < strText.size() && IsSjisLead(static_cast<uint8_t>(strText[nEnd])) &&
                           IsSjisTrail(static_cast<uint8_t>(strText[nEnd + 1]));
        const size_t nBytes = bPair ? 2 : 1;
        if (nEnd + nBytes > CODE_TEXT_BYTES) break;
        nLast = nEnd;
        nEnd += nBytes;
    }
    if (nEnd - nLast == 1 && IsSjisLead(static_cast<uint8_t>(strText[nLast]))) nEnd = nLast;
    return strText.substr(0, nEnd);
}

void SetNewSoundCmdDefaults(cEdCommand& cmd)
{
    SetNewMediaCmd(cmd);
    SetCmdParam(cmd, 0, SOUND_CMD_FIRST_VALUE);
}

void SetNewBgmCmdDefaults(cEdCommand& cmd)
{
    SetNewMediaCmd(cmd);
    SetCmdParam(cmd, PARAM_BGM_ENTRY, 1);
}

void SetNewCodeCmdDefaults(cEdCommand& cmd) { SetNewMediaCmd(cmd); }
