// Templates and item ids of the dialog framework tests (shared by the resource script and the
// tests). OK, Cancel and the dialogs' own scroll bars carry the ids the programs use.
#pragma once

#define IDD_TEST_CTRLS 100
#define IDD_TEST_SCROLL 101
#define IDD_TEST_PAGE_A 102
#define IDD_TEST_PAGE_B 103
#define IDD_TEST_TOOL 104

#define IDC_OK 1000
#define IDC_CANCEL 1001
#define IDC_HSCROLL 1008
#define IDC_VSCROLL 1009
#define IDC_EDIT 1100
#define IDC_COMBO 1101
#define IDC_LIST 1102
#define IDC_CHECK 1103
#define IDC_STATIC_TEXT 1104
#define IDC_BUTTON 1105
#define IDC_PICTURE 1106
#define IDC_BAR 1107
