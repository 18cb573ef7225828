// The sound effect, music and code-execution commands without a window: their templates and
// control ids, the rows of their choice boxes, whether the music preview plays a choice, the cut
// of a code-execution text to what the command stores, and the values a new command starts with.
// All three are item commands too; their dialogs behave alike for both owners.
#pragma once
#include "editor/commands/cmd_ctrl_ids.h"
#include "editor/shell/editor_ids.h"
#include "model/database/media.h"
#include "model/record/record_list.h"

#include <cstdint>
#include <string>
#include <vector>

class cEdCommand;

// The rows of the sound effect box: one per Sound entry from entry 1 on ("001 name"); row 0 holds
// the value 1, so the value is the entry's index. There is no row for "none".
enum { SOUND_CMD_FIRST_VALUE = 1 };
void MakeSoundCmdNames(std::vector<std::string>& vNames, const cVector<cEdSound>& vSound);
// The rows of the music box: row 0 "BGMの停止" (the value 0 stops the music), row r "00r name" of
// Bgm entry r.
void MakeBgmCmdNames(std::vector<std::string>& vNames, const cVector<cEdBgm>& vBgm);

// Whether "再生" plays the music of value v among nCount Bgm entries: not "BGMの停止" (below 1)
// nor a value past the last entry.
bool MusicPreviewPlays(int32_t nValue, int32_t nCount);

// The code-execution text as the command stores it and the checker sees it: at most 100 bytes,
// cut between characters. A double-byte character that the cut would split is left out whole, and
// so is a lead byte that the cut would leave last without its partner (a reader would take the end
// of the text for its second byte). A text of 100 bytes or less stays as it is.
enum { CODE_TEXT_BYTES = 100 };
std::string CodeTextCut(const std::string& strText);

// New commands start with the time 0 and parallel execution; the sound and the music with entry 1.
void SetNewSoundCmdDefaults(cEdCommand& cmd);
void SetNewBgmCmdDefaults(cEdCommand& cmd);
void SetNewCodeCmdDefaults(cEdCommand& cmd);
