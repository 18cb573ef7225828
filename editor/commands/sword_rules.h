// The sword command without a window: its dialog's control ids, the rows of its sword type list,
// the time a sword type gives the command, the enable rules, the values a new sword starts with,
// and what OK keeps of the obtained item (palette 1270 and entry 12640) when the palette shown
// has no entry list or the stored palette has no row in the list the dialog offers.
#pragma once
#include "editor/shell/editor_ids.h"

#include <cstdint>
#include <string>
#include <vector>

class cEdCommand;
class cEdDatabase;

// The sword type rows: one per SwordType record from entry 0, "00 name" (no "なし" row).
void MakeSwordTypeNames(std::vector<std::string>& vNames, const cEdDatabase& db);
// The effect rows: "なし", then "01 name" for Effect record 1 on.
void MakeEffectNames(std::vector<std::string>& vNames, const cEdDatabase& db);

// The time a sword of type nType gives its command: the type's total time (GetSwordTypeTime),
// brought into the time edit's range 1 to 9999 (a type of no time, or none, still takes 1).
int16_t SwordCommandTime(const cEdDatabase& db, int32_t nType);

// The enable rules over what the controls show: the faction only when "使用者と同じ" is clear, the
// item entry only while a palette is chosen (nPalette the palette the list follows).
struct SWORDCTRLSTATES {
    bool bFaction;
    bool bDropItem;
};
SWORDCTRLSTATES SwordCtrlStates(bool bUserFaction, int32_t nPalette);

// The values of a sword just inserted: a new shot record (its record defaults), passing blocks and
// characters, not vanishing on shots, power 10, Z order 3, animation 1, sound effect 1, effect 1.
// The time is the sword type's and is set by the dialog.
void SetNewSwordDefaults(cEdCommand& cmd);

// The obtained item of a shot or sword: the palette (DROP_...) and the entry in it.
struct DROPCHOICE {
    int32_t nPalette;
    int32_t nItem;
    bool operator==(const DROPCHOICE& o) const { return nPalette == o.nPalette && nItem == o.nItem; }
};
// A combo box with no row selected reads below its first row's value: the palette combo when the
// stored palette has no row in the list offered (a stage palette item where only the common palette
// is offered) and the author has chosen none, the entry combo when the stored entry is beyond the
// palette's items.
// The palette whose items the entry list shows: the one the combo shows, else the stored one.
int32_t DropListPalette(int32_t nShown, int32_t nStoredPalette);
// What OK stores after the controls were read: a palette without a row keeps the stored palette;
// with "なし" (whose entry list is empty) and with an entry without a row the stored entry number
// stays; otherwise what was read.
DROPCHOICE DropChoiceOnOk(const DROPCHOICE& read, const DROPCHOICE& stored);
