// The templates and item ids of the Editor's small borrowed dialogs: the value input (101), the
// string input (102) and the busy notice (132) of editor.rc.
#pragma once

enum {
    IDD_INPUT_VALUE = 101,
    IDD_INPUT_STRING = 102,
    IDD_BUSY = 132,
};

enum {
    IDC_INPUT_OK = 1000,       // "OK", the default button
    IDC_INPUT_CANCEL = 1001,   // "ｷｬﾝｾﾙ"
    IDC_INPUT_EDIT = 1003,     // the value or text edit
    IDC_INPUT_SPIN = 1011,     // the value edit's up-down
    IDC_BUSY_TEXT = 1017,      // the busy notice's message
    IDC_INPUT_PICTURE = 1075,  // an empty picture beside the edit
};
