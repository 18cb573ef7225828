// Ids of the Editor control tests' dialog template.
#pragma once

#define IDD_CHOICES 300
#define IDC_OK 1000
#define IDC_COMBO8 1300
#define IDC_COMBO16 1301
#define IDC_COMBO32 1302
#define IDC_CHECK8 1310
#define IDC_CHECKU8 1311
#define IDC_CHECK32 1312
#define IDC_PLAIN 1313
