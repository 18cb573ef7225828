// Tab "3" of the system settings without a window: the ids of the stock checks, the sound-effect
// and music rows, the rule of the transparent colour edits, the music combo's rows and the file a
// sound row's "参照" chooses.
#pragma once
#include "base/containers.h"
#include "editor/settings/system_rule_types.h"
#include "editor/shell/editor_ids.h"
#include "editor/shell/file_choice.h"
#include "model/database/database.h"
#include "model/system/system.h"
#include "model/system/system_tables.h"

#include <cstdint>
#include <string>
#include <vector>

enum {
    SYSTEM_SOUND_PATH_BYTES = 260,  // text limit of a sound-effect edit
};

// Check k of "ストックの対象" edits stock flag k.
extern const uint16_t SystemStockCheckIds[SYSTEM_STOCK_COUNT];
// The stock flag of a check box, -1 for any other id.
int32_t SystemStockFlagOfCheck(uint16_t nId);

// Row k of "効果音" edits sound-effect file k.
struct SYSTEMSOUNDROW {
    uint16_t nEdit;    // the file's path, relative to the project folder
    uint16_t nBrowse;  // "参照"
    uint16_t nPlay;    // "再生"
};
extern const SYSTEMSOUNDROW SystemSoundRows[SYSTEM_SOUND_LIST_COUNT];
// The row whose "参照" (bBrowse) or "再生" button has the id; -1 for none.
int32_t SystemSoundRowOfButton(uint16_t nId, bool bBrowse);

// Row k of "BGM" edits music choice k and loop flag k.
struct SYSTEMMUSICROW {
    uint16_t nCombo;  // the entry of the music database, 0 "なし"
    uint16_t nPlay;   // "再生"
    uint16_t nLoop;   // "ループ再生"
};
extern const SYSTEMMUSICROW SystemMusicRows[SYSTEM_BGM_COUNT];
// The row whose "再生" has the id; -1 for none.
int32_t SystemMusicRowOfPlay(uint16_t nId);

// The R, G, B edits of the transparent colour.
extern const uint16_t SystemTransColorIds[3];
// The R, G, B edits enabled exactly while the format combo (1409) shows the 24-bit format (row 1);
// row 0 and no selection disable them.
SYSCTRLSTATES SystemPage3Rules(const SYSCTRLREAD& read);

// The music combo's rows: "なし", then "%s %s" of the three-digit number and the name of each
// music entry from entry 1 ("なし" alone for a database without entries). Row i stands for entry i.
void MakeSystemMusicRows(std::vector<std::string>& vRows, const cVector<cEdBgm>& vBgm);

// What "参照" of a sound row asks for.
extern const FILECHOICE SystemSoundChoice;
// "参照" of a sound row over hOwner: ChooseProjectFile with SystemSoundChoice and the edit's length,
// the chosen file's path relative to the project folder into strText. False, strText unchanged,
// when the author cancels or the file is refused (outside the project folder, a path too long:
// with a box).
bool ChooseSystemSound(void* hOwner, std::string& strText);
