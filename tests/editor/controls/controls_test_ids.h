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

#define IDD_VALUES 310
#define IDC_EV8 1400
#define IDC_SP8 1401
#define IDC_EVU8 1402
#define IDC_SPU8 1403
#define IDC_EV16 1404
#define IDC_EVU16 1405
#define IDC_SPU16 1406
#define IDC_EV32 1407
#define IDC_EV32S 1408
#define IDC_SP32 1409
#define IDC_EVU32 1410
#define IDC_EVD 1411
#define IDC_SPD 1412
#define IDC_EVDN 1413
#define IDC_SLIDER 1420
#define IDC_SLIDEREDIT 1421
#define IDC_SLIDER2 1422
#define IDD_LISTS 330
#define IDC_LIST_SINGLE 1500
#define IDC_LIST_MULTI 1501
#define IDC_LIST_FRAMES 1502
#define IDD_LIST_KEYS 340
#define IDC_KEYS_APPEND 1510
#define IDC_KEYS_INSERT 1511
#define IDC_KEYS_EDIT 1512
// A host page with a list of test records and the flow page's flow, key-condition and command
// lists (their ids as the Editor's flow page has them), and small element dialogs.
#define IDD_LIST_HOST 350
#define IDC_HOST_RECS 1530
#define IDC_HOST_FLOWS 1082
#define IDC_HOST_KEYS 1094
#define IDC_HOST_CMDS 1095
#define IDD_ELEM_PLAIN 351
#define IDD_ELEM_KEY 204   // the key-condition dialog's id
#define IDD_ELEM_CMD 205   // the character command picker's id
#define IDD_ELEM_CMD2 216  // the item command picker's id
#define IDC_CANCEL 1001
