// Ids of the control kit test's dialog template.
#pragma once

#define IDD_KIT 200
#define IDC_OK 1000
#define IDC_NAME 1200
#define IDC_PATH 1201
#define IDC_MEMO 1202
#define IDC_PROBE1 1210
#define IDC_PROBE2 1211
#define IDC_PROBE3 1212
#define IDC_PLIST 1213
#define IDC_LABEL 1220
#define IDC_CAPTION 1221
