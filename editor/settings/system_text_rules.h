// Tabs "4", "5" and "6" of the system settings without a window: the rows of the status window,
// the three menus, the terms and the System.ini keys with their control ids and limits, the enable
// rule of tab 4 and how a key row binds its default by the key's kind.
#pragma once
#include "editor/settings/system_rule_types.h"
#include "editor/shell/editor_ids.h"
#include "model/system/system.h"

#include <cstdint>

// Limits of tab 4's edits (bytes) and of tab 6's (the key names and the text defaults).
enum {
    SYSTEM_STATUS_CAPTION_LIMIT = 5,
    SYSTEM_MENU_TEXT_LIMIT = 8,
    SYSTEM_INI_KEY_LIMIT = 64,
    SYSTEM_INI_TEXT_LIMIT = 260,
    SYSTEM_INI_VALUE_MIN = 0,
    SYSTEM_INI_VALUE_MAX = 99,
};

// One field of the status window: "表示", "シンボルを表示", "文字", and either "最大桁数" with its
// spin and range or "数値を表示" (the id not used is 0).
struct SYSSTATUSROW {
    const char* lpGroup;
    uint16_t nShowId;
    uint16_t nSymbolId;
    uint16_t nCaptionId;
    uint16_t nDigitsId;
    uint16_t nDigitsSpinId;
    int32_t nDigitsMin;
    int32_t nDigitsMax;
    uint16_t nNumberId;
};
extern const SYSSTATUSROW SystemStatusRows[SYSTEM_STATUS_COUNT];

// One menu entry: its check (label = the entry's standard name and " → ") and its text edit.
struct SYSMENUROW {
    uint16_t nCheckId;
    uint16_t nEditId;
    const char* lpLabel;
};
// The three menus of tab 4, each with its list of the record and its group label.
struct SYSMENU {
    const char* lpGroup;
    const SYSMENUROW* lpRows;
    int32_t nRows;
    cVector<cEdSystemText> cEdSystem::*lpList;
};
enum { SYSTEM_MENU_COUNT = 3 };
extern const SYSMENU SystemMenus[SYSTEM_MENU_COUNT];

// One term of tab 5: its edit, its byte limit and the label before it.
struct SYSTERMROW {
    uint16_t nEditId;
    int32_t nLimit;
    const char* lpLabel;
};
extern const SYSTERMROW SystemTermRows[SYSTEM_TERM_COUNT];

// One key of tab 6: the label, the identifier edit, the default control and its spin (0 for the
// text row of the template).
struct SYSINIROW {
    const char* lpLabel;
    uint16_t nKeyId;
    uint16_t nDefaultId;
    uint16_t nSpinId;
};
extern const SYSINIROW SystemIniRows[SYSTEM_INI_KEY_COUNT];

// How a key row binds its default control: a value edit 0..99 on the default number or a text
// edit of 260 bytes on the default text. Kind 0 and kind 1 decide; a kind the record does not
// know binds as the row's template was made (a spin for rows 0 to 4, text for row 5), which is
// also how the Game reads the row.
enum { SYSINI_BIND_VALUE = 0, SYSINI_BIND_TEXT = 1 };
int32_t SystemIniBinding(int32_t nRow, int32_t nKind);

// The status items' rule: while "表示" is set, "シンボルを表示" and "最大桁数" (with its spin) are
// enabled and "文字" exactly while "シンボルを表示" is clear; while "表示" is clear all of them are
// disabled. "数値を表示" is never switched. Appends to vOut.
void StatusItemRules(const SYSSTATUSROW& row, bool bShow, bool bSymbol, SYSCTRLSTATES& vOut);

// Tab 4's whole rule over its check boxes: the five status items, then every menu entry's text
// edit enabled exactly while its check is set.
SYSCTRLSTATES SystemPage4Rules(const SYSCTRLREAD& read);
