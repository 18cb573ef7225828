// The Editor's resource ids, one list for editor.rc and the code: the templates, the menus and
// keys tables, the icon, and the controls and commands the code reaches by id. Plain #define lines,
// since the resource compiler's preprocessor reads no C++. The dialogs reuse control numbers, so a
// number may have several names, one for each dialog that binds it; each group below names what
// one dialog or window uses. The numbers are those of the stored templates: never renumber one.
#pragma once

// The bitmap conversion tool, dialog 188 "ビットマップ変換ツール".
#define IDD_BMP_CONVERT           188
#define IDC_BMPCONV_LIST          1328
#define IDC_BMPCONV_ADD           1008  // "リストへ追加"
#define IDC_BMPCONV_CLEAR         1009  // "リストのクリア"
#define IDC_BMPCONV_USE_TRANS     1334  // "透過色を使用している"
#define IDC_BMPCONV_TRANS         1329
#define IDC_BMPCONV_TRANS_SPIN    1330
#define IDC_BMPCONV_REPLACE_LINE  1338  // "線色を置換する"
#define IDC_BMPCONV_LINE_IN       1339
#define IDC_BMPCONV_LINE_IN_SPIN  1340
#define IDC_BMPCONV_LINE_OUT      1341
#define IDC_BMPCONV_LINE_OUT_SPIN 1342
#define IDC_BMPCONV_OVERWRITE     1331  // "入力と同じ（※上書きする）"
#define IDC_BMPCONV_FOLDER        1332
#define IDC_BMPCONV_BROWSE        1333  // "参照"
#define IDC_BMPCONV_CONVERT       1007  // "変換！！"

// The character group window, dialog 271 "キャラのグループ情報".
// The window's dialog template and the ids of its boxes: group 0 has its own id, groups 1 to 40
// and 41 to 59 follow two runs.
#define IDD_CHARA_GROUP    271
#define IDC_CHARA_GROUP_0  1453
#define IDC_CHARA_GROUP_1  1413  // groups 1 .. 40: 1413 .. 1452
#define IDC_CHARA_GROUP_41 1454  // groups 41 .. 59: 1454 .. 1472

// The small borrowed dialogs: the value input 101, the string input 102 and the busy notice 132.
#define IDD_INPUT_VALUE  101
#define IDD_INPUT_STRING 102
#define IDD_BUSY         132

// Their controls.
#define IDC_INPUT_OK      1000  // "OK", the default button
#define IDC_INPUT_CANCEL  1001  // "ｷｬﾝｾﾙ"
#define IDC_INPUT_EDIT    1003  // the value or text edit
#define IDC_INPUT_SPIN    1011  // the value edit's up-down
#define IDC_BUSY_TEXT     1017  // the busy notice's message
#define IDC_INPUT_PICTURE 1075  // an empty picture beside the edit

// The new stage dialog 247 "ステージの新規作成".
#define IDD_NEW_STAGE                 247
#define IDC_NEW_STAGE_TEMPLATE        1247  // edit: the template stage path
#define IDC_NEW_STAGE_TEMPLATE_BROWSE 1248  // "参照"
#define IDC_NEW_STAGE_PALETTE         1310  // combo: the stage palette choice
#define IDC_NEW_STAGE_PALETTE_FILE    1311  // edit: the stage palette file
#define IDC_NEW_STAGE_PALETTE_BROWSE  1312  // "参照"
#define IDC_NEW_STAGE_OK              1000
#define IDC_NEW_STAGE_CANCEL          1001

// The palette windows: dialog 103 with its chip area, toolbar 122, window menu 168 and entry popup
// menu 179.
#define IDD_PALETTE         103
#define IDC_PALETTE_CHIPS   1006
#define IDC_PALETTE_TOOLBAR 122
#define IDC_PALETTE_STATUS  1
#define IDR_PALETTE_MENU    168
#define IDR_PALETTE_POPUP   179

// The palette windows' commands.
// toolbar: the stage editor's pens, then the right-click mode of every palette window
#define IDM_PALETTE_PEN_NORMAL    40044
#define IDM_PALETTE_PEN_LINE      40045
#define IDM_PALETTE_PEN_RECT      40046
#define IDM_PALETTE_PEN_FILL      40047
#define IDM_PALETTE_PEN_EDIT      40087
#define IDM_PALETTE_RCLICK_EDIT   40139
#define IDM_PALETTE_RCLICK_MENU   40140
// window menu 168
#define IDM_PALETTE_COUNT         40088
#define IDM_PALETTE_MOVE          40089
// entry popup menu 179
#define IDM_PALETTE_EDIT          40141
#define IDM_PALETTE_CUT           40142
#define IDM_PALETTE_COPY          40143
#define IDM_PALETTE_PASTE         40144
#define IDM_PALETTE_DELETE        40145
#define IDM_PALETTE_INSERT_NEW    40146
#define IDM_PALETTE_INSERT_COPIED 40147
#define IDM_PALETTE_APPEND_COPIED 40151
#define IDM_PALETTE_APPEND_NEW    40152

// The stage settings' page "高度な設定2", dialog 242 (its controls are in the page's tables).
#define IDD_STAGE_ADVANCED2 242

// The stage settings' page "高度な設定", dialog 241.
#define IDD_STAGE_ADVANCED           241
#define IDC_ADV_FRAME_RATE           11222  // 30..120
#define IDC_ADV_FRAME_RATE_SPIN      11167
#define IDC_ADV_HIT_LEVEL            1271   // combo, stored row + 1
#define IDC_ADV_SHOT_PRECISION       1279   // combo, stored row
#define IDC_ADV_USE_Z                1272
#define IDC_ADV_NO_DAMAGE_OFF_SCREEN 1273
// Removal row i (group i / 4 in DIRSET order, side i % 4 in DIR_SET order): check, edit, spin.
#define IDC_ADV_VANISH_CHECK         1434
#define IDC_ADV_VANISH_EDIT          11223
#define IDC_ADV_VANISH_SPIN          11168

// The stage background dialog 136 "背景".
#define IDD_STAGE_BACK              136
#define IDC_STAGE_BACK_FRONT        1181  // check: drawn in front of the characters
#define IDC_STAGE_BACK_SHOW_FIRST   1182  // check: shown from the start
#define IDC_STAGE_BACK_FILL         1250  // check: a plain colour instead of the bitmap
#define IDC_STAGE_BACK_COLOR        1251  // value: colour number 16..207
#define IDC_STAGE_BACK_COLOR_SPIN   1252
#define IDC_STAGE_BACK_FILE         1253  // text: the bitmap, relative to the project folder
#define IDC_STAGE_BACK_BROWSE       1254  // "参照"
#define IDC_STAGE_BACK_PREVIEW      1255  // picture 32x32: the colour number's palette colour
#define IDC_STAGE_BACK_SPEED_X      1256  // real: horizontal scroll speed -640..640
#define IDC_STAGE_BACK_SPEED_X_SPIN 1257
#define IDC_STAGE_BACK_AUTO_X       1258  // check: horizontal auto-scroll
#define IDC_STAGE_BACK_SPEED_Y      1259  // real: vertical scroll speed -480..480
#define IDC_STAGE_BACK_SPEED_Y_SPIN 1260
#define IDC_STAGE_BACK_AUTO_Y       1261  // check: vertical auto-scroll
#define IDC_STAGE_BACK_OK           1000
#define IDC_STAGE_BACK_CANCEL       1001

// The stage settings' page "基本設定", dialog 144.
#define IDD_STAGE_BASIC         144
#define IDC_STAGE_NAME          1002
#define IDC_STAGE_WIDTH         11210
#define IDC_STAGE_WIDTH_SPIN    11212
#define IDC_STAGE_HEIGHT        11211
#define IDC_STAGE_HEIGHT_SPIN   11166
#define IDC_STAGE_RESIZE_X      1286
#define IDC_STAGE_RESIZE_Y      1287
#define IDC_STAGE_LIMIT_LEFT_ON 1265   // 1265 + i with the edit 11214 + 2 i and the text 1429 + i
#define IDC_STAGE_LIMIT_LEFT    11214
#define IDC_STAGE_SCROLL_X      1263
#define IDC_STAGE_AUTO_X        1256
#define IDC_STAGE_SCROLL_Y      1264
#define IDC_STAGE_AUTO_Y        1259
#define IDC_STAGE_TIME_ON       1269
#define IDC_STAGE_TIME          1258
#define IDC_STAGE_WARNING       1262
#define IDC_STAGE_GRAVITY       11223
#define IDC_STAGE_MUSIC         11222
#define IDC_STAGE_MUSIC_PLAY    1217
#define IDC_STAGE_NO_CLEAR_WAIT 1285
#define IDC_STAGE_RANKING_FIRST 1316   // 1316 to 1320
#define IDC_STAGE_BACK_INSERT   1219
#define IDC_STAGE_BACK_EDIT     1220
#define IDC_STAGE_BACK_DELETE   1221
#define IDC_STAGE_BACK_LIST     1222
#define IDC_STAGE_MEMORY        1427   // consumption and limit
#define IDC_STAGE_MEMORY_NOTE   1428   // the undo steps that fit, when fewer than the setting
#define IDC_STAGE_HIDDEN_FIRST  1429   // 1429 to 1432: left, right, top, bottom

// The stage editor's commands: menu 128, keys table 105 and the toolbar.
#define IDM_NEW_STAGE_KEY      40003  // Ctrl+N
#define IDM_NEW_STAGE          40079
#define IDM_OPEN_STAGE_KEY     40004  // Ctrl+O
#define IDM_OPEN_STAGE         40074
#define IDM_CLOSE_STAGE        40130
#define IDM_SAVE_KEY           40005  // Ctrl+S
#define IDM_SAVE               40077
#define IDM_SAVE_AS            40076
#define IDM_SAVE_PALETTE       40129
#define IDM_UNDO_KEY           40011  // Ctrl+Z
#define IDM_UNDO               40052
#define IDM_REDO_KEY           40010  // Ctrl+Y
#define IDM_REDO               40053
#define IDM_LAYER_BLOCK_BUTTON 40048
#define IDM_LAYER_CHARA_BUTTON 40049
#define IDM_LAYER_ITEM_BUTTON  40050
#define IDM_LAYER_BLOCK        40054
#define IDM_LAYER_CHARA        40055
#define IDM_LAYER_ITEM         40056
#define IDM_CLEAR_ALL          40161
#define IDM_CLEAR_BLOCKS       40057
#define IDM_CLEAR_CHARAS       40058
#define IDM_CLEAR_ITEMS        40059
#define IDM_VIEW_COMMON        40148
#define IDM_VIEW_STAGE         40149
#define IDM_VIEW_GROUP         40150
#define IDM_STAGE_SETTINGS     40013
#define IDM_LOAD_STAGE_PALETTE 40083
#define IDM_SAVE_STAGE_PALETTE 40084
#define IDM_STAGE_OPTIONS      40085
#define IDM_EDIT_OPTIONS       40086  // no menu item: reached by its id only
#define IDM_DATABASE           40063
#define IDM_WORLD_MAP          40064
#define IDM_SYSTEM             40122
#define IDM_PROJECT_OPTIONS    40062
#define IDM_BITMAP_TOOL        40061
#define IDM_TEST_PLAY_KEY      40006  // Ctrl+T, and the F5 key of the window
#define IDM_TEST_PLAY          40060
#define IDM_TEST_PLAY_BUTTON   40081
#define IDM_TEST_PLAY_F5       40165  // F5 of the keys table
#define IDM_TEST_GAME          40131
#define IDM_TEST_GAME_KEY      40133  // Ctrl+G, and the F7 key of the window
#define IDM_TEST_GAME_BUTTON   40134

// The stage editor's window: dialog 104, menu 128, keys table 105, the toolbar, the status bar, the
// view and the icon.
#define IDD_STAGE_EDITOR  104
#define IDR_STAGE_MENU    128
#define IDR_STAGE_KEYS    105
#define IDC_STAGE_TOOLBAR 124
#define IDC_STAGE_STATUS  1
#define IDC_STAGE_VIEW    1006
#define IDI_EDITOR        103

// The dialogs' own scroll bars (the stage editor's, the world map's), given to the dialog code at
// start-up.
#define IDC_DLG_HSCROLL 1008
#define IDC_DLG_VSCROLL 1009

// The character window's page 1, dialog 140.
#define IDD_CHARA_PAGE1          140
#define IDC_CHARA_SOURCE         1268
#define IDC_CHARA_PARENT         1269
#define IDC_CHARA_INHERIT_FIRST  1024  // 1024 to 1032: flags 0 to 8
#define IDC_CHARA_NAME           1002
#define IDC_CHARA_CONTROL        1256
#define IDC_CHARA_PLAYER_NO      1257
#define IDC_CHARA_CONDS          1044
#define IDC_CHARA_COND_INSERT    1041
#define IDC_CHARA_COND_EDIT      1042
#define IDC_CHARA_COND_DELETE    1043
#define IDC_CHARA_FACE_RIGHT     1052
#define IDC_CHARA_PREVIEW        1060
#define IDC_CHARA_HIDDEN_PICTURE 1006

// The character window's page 2, dialog 200.
// Page 2's controls.
#define IDD_CHARA_PAGE2             200
#define IDC_CHARA2_GRAPHIC_KIND     1254
#define IDC_CHARA2_GRAPHIC          1036
#define IDC_CHARA2_GRAPHIC_SPIN     1037
#define IDC_CHARA2_GRAPHIC_LIST     1446   // "一覧"
#define IDC_CHARA2_SHIFT            1038
#define IDC_CHARA2_SHIFT_SPIN       1039
#define IDC_CHARA2_ANIME_SET        1263
#define IDC_CHARA2_Z                1256
#define IDC_CHARA2_Z_SPIN           1257
#define IDC_CHARA2_TRANSPARENT      1258
#define IDC_CHARA2_START_EFFECT     1270
#define IDC_CHARA2_START_RUN        1452
#define IDC_CHARA2_START_LOOP       1186
#define IDC_CHARA2_DEATH_EFFECT     1264
#define IDC_CHARA2_DEATH_RUN        1179
#define IDC_CHARA2_MARK_SHOW        1260
#define IDC_CHARA2_MARK             11040
#define IDC_CHARA2_MARK_SPIN        1047
#define IDC_CHARA2_MARK_LIST        1445   // "一覧"
#define IDC_CHARA2_FIX_DIR          1059
#define IDC_CHARA2_FLIGHT           1265
#define IDC_CHARA2_INVINCIBLE       1261
#define IDC_CHARA2_INVINCIBLE_FX    1271
#define IDC_CHARA2_BLOCK            1262
#define IDC_CHARA2_GIANT            1266
#define IDC_CHARA2_SCROLL_SYNC      1061
#define IDC_CHARA2_SIGHT            1267
#define IDC_CHARA2_SIGHT_RANGE      1268
#define IDC_CHARA2_SIGHT_RANGE_SPIN 1269
#define IDC_CHARA2_PREVIEW          1060
#define IDC_CHARA2_PREVIEW2         1070

// The character window's page 3, dialog 143.
// Page 3's controls.
#define IDD_CHARA_PAGE3             143
#define IDC_CHARA3_HP               1061
#define IDC_CHARA3_HP_SPIN          1062
#define IDC_CHARA3_SP               1063
#define IDC_CHARA3_SP_SPIN          1064
#define IDC_CHARA3_BODY_RANGE       1231
#define IDC_CHARA3_BODY_POWER       1065
#define IDC_CHARA3_BODY_POWER_SPIN  1066
#define IDC_CHARA3_BODY_IMPACT      1067
#define IDC_CHARA3_BODY_IMPACT_SPIN 1068
#define IDC_CHARA3_BODY_EFFECT      1230
#define IDC_CHARA3_DEFENCE          1081
#define IDC_CHARA3_DEFENCE_SPIN     1082
#define IDC_CHARA3_RESIST           1069
#define IDC_CHARA3_RESIST_SPIN      1070
#define IDC_CHARA3_STOP_EASE        1259
#define IDC_CHARA3_STOP_EASE_SPIN   1260
#define IDC_CHARA3_AREA             1257
#define IDC_CHARA3_ACT_MODE         1078
#define IDC_CHARA3_HAS_GROUP        1180
#define IDC_CHARA3_GROUP            1079
#define IDC_CHARA3_GROUP_SPIN       1080
#define IDC_CHARA3_SCORE            1071
#define IDC_CHARA3_SCORE_SPIN       1072
#define IDC_CHARA3_HOLD_ITEM        1077
#define IDC_CHARA3_PREVIEW          1060
#define IDC_CHARA3_HIDDEN_FIRST     1073  // "EX" (1073, 1074) and "お金" (1075, 1076): on the form,
#define IDC_CHARA3_HIDDEN_LAST      1076  // hidden, not bound

// The condition chooser, dialog 170 "条件".
#define IDD_COND_CHOOSER          170
#define IDC_COND_CHOOSER_FIRST    1267  // buttons 1267 to 1273, kinds 1 to 7
#define IDC_COND_CHOOSER_DISTANCE 1273

// The buttons every condition kind dialog shares.
#define IDC_COND_KIND_OK     1000
#define IDC_COND_KIND_CANCEL 1001

// The variable, state and distance condition dialogs 196, 197, 218, 275 and 219.
#define IDD_COND_COMMON_VAR    196
#define IDD_COND_STAGE_VAR     197
#define IDD_COND_CHARA_VAR     218
#define IDD_COND_STATE         275
#define IDD_COND_DISTANCE      219
#define IDC_COND_COMMON_VAR    1045   // combo: common variable (row 0 is variable 1)
#define IDC_COND_VALUE         1046   // value: the constant, -999999..999999
#define IDC_COND_VALUE_SPIN    1047
#define IDC_COND_COMPARE       1048   // combo: comparison / sense / inside or outside
#define IDC_COND_STAGE_VAR     1049   // combo: stage variable (dialog 197)
#define IDC_COND_DIRECTION     1049   // combo: direction of the distance (dialog 219)
#define IDC_COND_RENAME        1050   // button "_": rename the chosen variable
#define IDC_COND_CHARA_VAR     1429   // combo: character variable 1..8
#define IDC_COND_SUBJECT       11174  // combo: subject (dialog 275)
#define IDC_COND_STATE         1173   // combo: state (dialog 275)
#define IDC_COND_DISTANCE      1183   // value: distance in hbl, 0..40
#define IDC_COND_DISTANCE_SPIN 1184

// The data move dialog 138 "データの移動".
#define IDD_DATA_MOVE           138
#define IDC_DATA_MOVE_FROM      1038  // value edit: the first entry of the range
#define IDC_DATA_MOVE_FROM_SPIN 1039
#define IDC_DATA_MOVE_TO        1004  // value edit: the last entry of the range
#define IDC_DATA_MOVE_TO_SPIN   1012
#define IDC_DATA_MOVE_DEST      1005  // value edit: the destination
#define IDC_DATA_MOVE_DEST_SPIN 1013
#define IDC_DATA_MOVE_OP        1040  // combo: DATAMOVE_MOVE, DATAMOVE_COPY, DATAMOVE_DELETE
#define IDC_DATA_MOVE_PICTURE   1006  // not used: hidden
#define IDC_DATA_MOVE_OK        1000
#define IDC_DATA_MOVE_CANCEL    1001

// The stepping controls every entry page shares.
#define IDC_ENTRY_PREV   1021  // "←"
#define IDC_ENTRY_NEXT   1022  // "→"
#define IDC_ENTRY_NUMBER 1023  // "No.%d"

// The flow page, dialog 201.
#define IDD_FLOW_PAGE           201
#define IDC_FLOW_INHERIT        1024  // inheritance flag 36
#define IDC_FLOW_HIDDEN_PICTURE 1006
#define IDC_FLOW_TEST           1046  // hidden "テスト"
#define IDC_FLOW_PREVIEW        1060  // the chip of the working entry
#define IDC_FLOW_INSERT         1066
#define IDC_FLOW_DELETE         1067
#define IDC_FLOW_CMD_INSERT     1068
#define IDC_FLOW_CMD_DELETE     1069
#define IDC_FLOW_CMD_EDIT       1070
#define IDC_FLOW_KEY_EASE       1081
#define IDC_FLOW_LIST           1082
#define IDC_FLOW_COND_INSERT    1083
#define IDC_FLOW_COND_EDIT      1084
#define IDC_FLOW_COND_DELETE    1085
#define IDC_FLOW_COND_LIST      1086
#define IDC_FLOW_COND_MODE      1087
#define IDC_FLOW_COND_ONCE      1088
#define IDC_FLOW_TIMING         1089
#define IDC_FLOW_KEY_EASE_SPIN  1090
#define IDC_FLOW_KEY_INSERT     1091
#define IDC_FLOW_KEY_EDIT       1092
#define IDC_FLOW_KEY_DELETE     1093
#define IDC_FLOW_KEY_LIST       1094
#define IDC_FLOW_CMD_LIST       1095
#define IDC_FLOW_ID             1096
#define IDC_FLOW_GROUP          1097
#define IDC_FLOW_TEST_PLAY      1416
#define IDC_FLOW_NOTE           1417
#define IDC_FLOW_KEY_REPEAT     1433
#define IDC_FLOW_OK             1000
#define IDC_FLOW_CANCEL         1001

// The graphic chooser, dialog 276 "グラフィック".
#define IDD_GRAPHIC         276
#define IDC_GRAPHIC_PICTURE 1006

// The key condition dialog 204 "キー条件".
#define IDD_KEY_COND            204
#define IDC_KEY_COND_FIRST      1038  // value: first allowed press time (1/60 s), 1..999
#define IDC_KEY_COND_FIRST_SPIN 1039
#define IDC_KEY_COND_FACING     1108  // check: "→" is the front, "←" the back
#define IDC_KEY_COND_LAST       1109  // value: last allowed press time, first..999
#define IDC_KEY_COND_LAST_SPIN  1110
#define IDC_KEY_COND_UNLIMITED  1111  // check: "1～∞"
#define IDC_KEY_COND_JUDGE      1112  // combo: how the keys combine
#define IDC_KEY_COND_PICTURE    1075
#define IDC_KEY_COND_OK         1000
#define IDC_KEY_COND_CANCEL     1001

// What the block window's page and the item window's page 1 share.
// Controls shared by the block page and item page 1.
#define IDC_LOOK_SOURCE         1268
#define IDC_LOOK_PARENT         1269
#define IDC_LOOK_INHERIT_FIRST  1024
#define IDC_LOOK_NAME           1002
#define IDC_LOOK_CONDS          1044
#define IDC_LOOK_COND_INSERT    1041
#define IDC_LOOK_COND_EDIT      1042
#define IDC_LOOK_COND_DELETE    1043
#define IDC_LOOK_COND_MODE      1255
#define IDC_LOOK_COND_ONCE      1051
#define IDC_LOOK_GRAPHIC        1036
#define IDC_LOOK_GRAPHIC_SPIN   1037
#define IDC_LOOK_GRAPHIC_KIND   1254
#define IDC_LOOK_GRAPHIC_LIST   1446   // "一覧"
#define IDC_LOOK_FRAME          1038
#define IDC_LOOK_FRAME_SPIN     1039
#define IDC_LOOK_TRANSPARENT    1258
#define IDC_LOOK_MARK_SHOW      1260
#define IDC_LOOK_MARK           11040
#define IDC_LOOK_MARK_SPIN      1047
#define IDC_LOOK_MARK_LIST      1445   // "一覧"
#define IDC_LOOK_PREVIEW        1060
#define IDC_LOOK_PREVIEW2       1070
#define IDC_LOOK_HIDDEN_PICTURE 1006

// The block window's page, dialog 137.
// The block page's own controls.
#define IDD_BLOCK_PAGE          137
#define IDC_BLOCK_FRONT         1181
#define IDC_BLOCK_TYPE          1259
#define IDC_BLOCK_IGNORE_FORCE  1262
#define IDC_BLOCK_ACTION        1263
#define IDC_BLOCK_ACTION_X      1130
#define IDC_BLOCK_ACTION_X_SPIN 1087
#define IDC_BLOCK_ITEM_SOURCE   1270
#define IDC_BLOCK_ITEM          12640
#define IDC_BLOCK_NO_SUMMON     1182

// The item window's pages 1 and 2, dialogs 202 and 203.
// Item page 1's and page 2's own controls.
#define IDD_ITEM_PAGE1           202
#define IDD_ITEM_PAGE2           203
#define IDC_ITEM_OFFSET_X        1040
#define IDC_ITEM_OFFSET_X_SPIN   1045
#define IDC_ITEM_OFFSET_Y        1048
#define IDC_ITEM_OFFSET_Y_SPIN   1049
#define IDC_ITEM_Z               1256
#define IDC_ITEM_Z_SPIN          1257
#define IDC_ITEM_UNBOUND_INHERIT 1032  // page 1's ninth "継承→", hidden
#define IDC_ITEM_SHOW_ON_TAKE    1177
#define IDC_ITEM_TAKE_MODE       1265
#define IDC_ITEM_GIANT           1266
#define IDC_ITEM_SOUND           1131
#define IDC_ITEM_CMDS            1095
#define IDC_ITEM_CMD_INSERT      1068
#define IDC_ITEM_CMD_EDIT        1070
#define IDC_ITEM_CMD_DELETE      1069

// The status condition dialogs 269 "ステータス条件" and 274 "ステータス条件2".
#define IDD_COND_STATUS         269
#define IDD_COND_STATUS2        274
// Dialog 269, left side.
#define IDC_SCOND_LEFT_TYPE     11175  // "ステータス" / "変数"
#define IDC_SCOND_LEFT_SUBJECT  1400   // subject with "システム"
#define IDC_SCOND_LEFT_ITEM     1401   // character or system status item
#define IDC_SCOND_LEFT_SCOPE    11176  // "コモン変数" / "ステージ変数"
#define IDC_SCOND_LEFT_VAR      1402   // character variable, or common or stage variable
#define IDC_SCOND_LEFT_RENAME   1405   // "_"
// Dialog 269, right side.
#define IDC_SCOND_RIGHT_TYPE    11177  // "定数" / "乱数" / "ステータス" / "変数"
#define IDC_SCOND_CONST         1403
#define IDC_SCOND_CONST_SPIN    1404
#define IDC_SCOND_RAND_MIN      1048
#define IDC_SCOND_RAND_MIN_SPIN 1053
#define IDC_SCOND_RAND_MAX      1054
#define IDC_SCOND_RAND_MAX_SPIN 1055
#define IDC_SCOND_RIGHT_SUBJECT 11178
#define IDC_SCOND_RIGHT_ITEM    1176
#define IDC_SCOND_RIGHT_SCOPE   11179
#define IDC_SCOND_RIGHT_VAR     1051
#define IDC_SCOND_RIGHT_RENAME  1052   // "_"
#define IDC_SCOND_PERCENT       1175   // "％で指定"
#define IDC_SCOND_COMPARE       1407
// Dialog 274.
#define IDC_SCOND2_SUBJECT      11174
#define IDC_SCOND2_STATE        1173
#define IDC_SCOND2_VALUE        1397
#define IDC_SCOND2_COMPARE      1048

// The commands ウエイト (207), ジャンプ (243) and 向き変更 (263).
#define IDD_CMD_WAIT             207   // "ウエイト"
#define IDD_CMD_JUMP             243   // "ジャンプ"
#define IDD_CMD_DIRECTION        263   // "向き変更"
#define IDC_DIRECTION_FACING     1127  // "向き": a row of FacingNames
#define IDC_JUMP_TYPE            1178  // "ジャンプタイプ": a row of JumpTypeNames
#define IDC_JUMP_MAX_HEIGHT      1305
#define IDC_JUMP_MAX_HEIGHT_SPIN 1306
#define IDC_JUMP_MIN_HEIGHT      1307
#define IDC_JUMP_MIN_HEIGHT_SPIN 1308
#define IDC_JUMP_MAX_SPEED       1309
#define IDC_JUMP_MAX_SPEED_SPIN  1310
#define IDC_JUMP_MIN_SPEED       1311
#define IDC_JUMP_MIN_SPEED_SPIN  1312

// The controls the command kinds' dialogs share.
// The controls most kinds share.
#define IDC_CMD_OK                  1000
#define IDC_CMD_CANCEL              1001
#define IDC_CMD_TIME                1113  // "実行時間(1/10s)", 1 to 9999
#define IDC_CMD_TIME_SPIN           1114
#define IDC_CMD_TIME_PER_CLONE      1115  // "＋分身値×", -500 to 500
#define IDC_CMD_TIME_PER_CLONE_SPIN 1116
#define IDC_CMD_PARALLEL            1117  // "並列実行"
#define IDC_CMD_SOUND               1131  // "効果音" (the movement kinds: the distance unit)
#define IDC_CMD_ANIME               1263  // "アニメ"
#define IDC_CMD_SOUND_ON_SCREEN     1435  // "使用者が画面外なら再生しない"

// The commands that act on the game: フローの操作, メッセージ, ゲームウエイト, ステージクリア and ワープ.
#define IDD_CMD_FLOW_OPERATION 225  // "フローの操作"
#define IDD_CMD_MESSAGE        239  // "メッセージ"
#define IDD_CMD_GAME_WAIT      244  // "ゲームウエイト"
#define IDD_CMD_STAGE_CLEAR    245  // "ステージクリア"
#define IDD_CMD_WARP           264  // "ワープ"

// Their controls.
// フローの操作
#define IDC_FLOWOP_OPERATION    1178   // "操作"
#define IDC_FLOWOP_TARGET       11175  // "操作対象"
#define IDC_FLOWOP_ID           1096   // "ID"
// ステージクリア
#define IDC_CLEAR_MODE          1313   // "ステージの移行"
#define IDC_CLEAR_STAGE         1314   // "番号"
#define IDC_CLEAR_STAGE_SPIN    1315
#define IDC_CLEAR_WARP          1437   // "ワールドマップ上のワープ"
#define IDC_CLEAR_X             1316
#define IDC_CLEAR_X_SPIN        1317
#define IDC_CLEAR_Y             1318
#define IDC_CLEAR_Y_SPIN        1319
// ゲームウエイト: the shared time edit holds parameter 0 here, not the command's time.
#define IDC_GAME_WAIT_TIME      IDC_CMD_TIME
#define IDC_GAME_WAIT_TIME_SPIN IDC_CMD_TIME_SPIN
// メッセージ
#define IDC_MSG_TEXT            1002
#define IDC_MSG_VARS            1235   // "#C1～255. でコモン変数、 #S1～255. でステージ変数を表示"
#define IDC_MSG_COMMON_VAR      1046   // "コモン変数": the dialog's own choice
#define IDC_MSG_COMMON_RENAME   1378
#define IDC_MSG_STAGE_VAR       1050   // "ステージ変数": the dialog's own choice
#define IDC_MSG_STAGE_RENAME    1051
#define IDC_MSG_POSITION        1232   // "表示位置"
#define IDC_MSG_X               1206
#define IDC_MSG_X_SPIN          1207
#define IDC_MSG_Y               1210
#define IDC_MSG_Y_SPIN          1211
#define IDC_MSG_SHIFT_X         1040
#define IDC_MSG_SHIFT_X_SPIN    1045
#define IDC_MSG_SHIFT_Y         1048
#define IDC_MSG_SHIFT_Y_SPIN    1049
#define IDC_MSG_FIT             1234   // "ウインドウが画面からはみ出ないように自動調整"
#define IDC_MSG_SHOW            1233   // "表示時間"
#define IDC_MSG_TIME            IDC_CMD_TIME  // parameter 7 here, not the command's time
#define IDC_MSG_TIME_SPIN       IDC_CMD_TIME_SPIN
#define IDC_MSG_PAUSE           1231   // "一時停止"
// ワープ: the movement dialogs' ids (1127, 1128, 1122, 11240, 1129, 1135, 1137, 1144, 1388,
// 1390, 1145), bound to the warp's own fields of the movement record.

// The commands of the character's look: グラフィックの変更, 基本アニメセットの変更 and アニメの実行.
#define IDD_CMD_GRAPHIC             232   // "グラフィックの変更"
#define IDD_CMD_ANIME_SET           230   // "基本アニメセットの変更"
#define IDD_CMD_ANIME_RUN           227   // "アニメの実行"
#define IDC_GRAPHIC_CMD_KIND        1254  // "グラフィック": GraphicSheetNames
#define IDC_GRAPHIC_CMD_NUMBER      1036  // after "の"
#define IDC_GRAPHIC_CMD_NUMBER_SPIN 1037
#define IDC_GRAPHIC_CMD_LIST        1446  // "一覧"
#define IDC_GRAPHIC_CMD_SHIFT       1038  // "ズレ"
#define IDC_GRAPHIC_CMD_SHIFT_SPIN  1039
#define IDC_GRAPHIC_CMD_PREVIEW     1070  // 32 x 32
#define IDC_ANIME_SET_CMD_SET       1223  // "アニメセット"
// アニメの実行 binds "アニメ" (IDC_CMD_ANIME) to its parameter 0.

// The command pickers and the item command "フローの変更".
#define IDD_CMD_SELECT      205  // the character commands' picker
#define IDD_ITEM_CMD_SELECT 216  // the item commands' picker
#define IDD_CMD_FLOW_CHANGE 217  // the item command "フローの変更"

// The item command "フローの変更", dialog 217.
#define IDC_FLOW_CHANGE_ID        1096  // "削除ID": a row of ChangeFlowDeleteNames (parameter 1)
#define IDC_FLOW_CHANGE_OPERATION 1178  // "操作": a row of ChangeFlowOperationNames (parameter 0)
#define IDC_FLOW_CHANGE_FLOWS     1179  // "フローの設定": the nested flow page

// The commands 効果音の再生, BGMの再生 and コードの実行.
#define IDD_CMD_SOUND 228  // "効果音の再生"
#define IDD_CMD_BGM   229  // "BGMの再生"
#define IDD_CMD_CODE  252  // "コードの実行"

// Their controls.
// 効果音の再生: the shared sound box holds parameter 0 here, not the command's sound member.
#define IDC_SOUND_CMD_ENTRY     IDC_CMD_SOUND  // "効果音"
#define IDC_SOUND_CMD_ON_SCREEN IDC_CMD_SOUND_ON_SCREEN  // "キャラが画面外なら再生しない"
// BGMの再生
#define IDC_BGM_CMD_ENTRY       11222  // "BGM"
#define IDC_BGM_CMD_PLAY        1309   // "再生"
#define IDC_BGM_CMD_LOOP        1168   // "ループ再生"
// コードの実行
#define IDC_CODE_TEXT           1377   // "コード"
#define IDC_CODE_COMMON_VAR     1045   // "コモン変数": the dialog's own choice
#define IDC_CODE_COMMON_RENAME  1378
#define IDC_CODE_STAGE_VAR      1049   // "ステージ変数": the dialog's own choice
#define IDC_CODE_STAGE_RENAME   1051

// The movement commands.
// Templates of the movement kinds.
#define IDD_CMD_STRAIGHT_MOVE        208
#define IDD_CMD_GROUND_TURN_MOVE     259
#define IDD_CMD_CIRCLE_MOVE          260
#define IDD_CMD_CHARGE_MOVE          261
#define IDD_CMD_HOMING_MOVE          214
#define IDD_CMD_AVOID_OFFSCREEN_MOVE 262
#define IDD_CMD_DISABLE_MOVE         273

// Their controls.
// The controls of the movement dialogs (1113, 1115, 1117 and 1263 are the shared ones; 1131 is
// the distance unit here).
#define IDC_MOVE_TIME_MODE                  1126   // "設定タイプ" (time, speed, distance)
#define IDC_MOVE_SPEED                      1118   // "速度" (kind 4: "速度(増加角度)")
#define IDC_MOVE_SPEED_SPIN                 1119
#define IDC_MOVE_SPEED_PER_CLONE            1120
#define IDC_MOVE_SPEED_PER_CLONE_SPIN       1121
#define IDC_MOVE_DISTANCE                   1122   // "距離"
#define IDC_MOVE_DISTANCE_SPIN              1123
#define IDC_MOVE_DISTANCE_PER_CLONE         11240
#define IDC_MOVE_DISTANCE_PER_CLONE_SPIN    11270
#define IDC_MOVE_UNIT                       IDC_CMD_SOUND  // "(hbl)で指定", "(dot)で指定"
#define IDC_MOVE_RATIO                      1440   // the live ratio text
#define IDC_MOVE_RATIO_NOTE                 1441
#define IDC_MOVE_INERTIA                    1143   // "慣性"
#define IDC_MOVE_MAX_SPEED                  1139
#define IDC_MOVE_MAX_SPEED_SPIN             1140
#define IDC_MOVE_TURN_BRAKE                 1141   // "方向転換時の速度修正"
#define IDC_MOVE_TURN_BRAKE_SPIN            1142
#define IDC_MOVE_NO_ANIME                   1400   // "移動アニメにしない"
// 直線移動
#define IDC_MOVE_DIR_MODE                   1127
#define IDC_MOVE_DIR                        1128   // also 画面外回避移動
#define IDC_MOVE_REVERSE_ON_TURN            1398
#define IDC_MOVE_TARGET_BASE                1129
#define IDC_MOVE_TARGET_X_ON                1397
#define IDC_MOVE_TARGET_X                   1135   // also the deviation X of 突撃移動 and 誘導移動
#define IDC_MOVE_TARGET_X_SPIN              1136
#define IDC_MOVE_TARGET_DOT_X               1137
#define IDC_MOVE_TARGET_DOT_X_SPIN          1138
#define IDC_MOVE_MIRROR_X                   1144
#define IDC_MOVE_TARGET_Y_ON                1149
#define IDC_MOVE_TARGET_Y                   1388
#define IDC_MOVE_TARGET_Y_SPIN              1389
#define IDC_MOVE_TARGET_DOT_Y               1390
#define IDC_MOVE_TARGET_DOT_Y_SPIN          1391
#define IDC_MOVE_MIRROR_Y                   1145
#define IDC_MOVE_STOP_AT_TARGET             1146   // kinds 4, 5, 6: "横方向の移動を無効化"
#define IDC_MOVE_SMOOTH                     1147
#define IDC_MOVE_ANGLE                      1130
#define IDC_MOVE_ANGLE_SPIN                 1132
#define IDC_MOVE_ANGLE_PER_CLONE            1133
#define IDC_MOVE_ANGLE_PER_CLONE_SPIN       1134
#define IDC_MOVE_MIRROR_ROTATION            1150
#define IDC_MOVE_NO_MOVE_X                  1396
#define IDC_MOVE_NO_MOVE_Y                  1148
#define IDC_MOVE_KEEP_FACING                1399
// 円移動
#define IDC_MOVE_ROTATION                   1264
#define IDC_MOVE_START_ANGLE                1382
#define IDC_MOVE_START_ANGLE_SPIN           1383
#define IDC_MOVE_START_ANGLE_PER_CLONE      1384
#define IDC_MOVE_START_ANGLE_PER_CLONE_SPIN 1385
#define IDC_MOVE_END_ANGLE                  1124
#define IDC_MOVE_END_ANGLE_SPIN             1125
#define IDC_MOVE_END_ANGLE_PER_CLONE        11241
#define IDC_MOVE_END_ANGLE_PER_CLONE_SPIN   11271
#define IDC_MOVE_RADIUS                     1183
#define IDC_MOVE_RADIUS_SPIN                1184
#define IDC_MOVE_RADIUS_PER_CLONE           1386
#define IDC_MOVE_RADIUS_PER_CLONE_SPIN      1387
// 誘導移動
#define IDC_MOVE_INACCURACY                 1169
#define IDC_MOVE_INACCURACY_SPIN            1170
#define IDC_MOVE_INACCURACY_PER_CLONE       1171
#define IDC_MOVE_INACCURACY_PER_CLONE_SPIN  1172

// The commands of effects, pictures and the screen.
#define IDD_CMD_CHARA_EFFECT  213  // "キャラエフェクトの実行"
#define IDD_CMD_SCREEN_EFFECT 231  // "画面エフェクトの実行"
#define IDD_CMD_PICTURE       233  // "ピクチャーの表示"
#define IDD_CMD_EFFECT        234  // "エフェクトの実行"
#define IDD_CMD_SCREEN_COLOR  238  // "画面の色を変更"
#define IDD_CMD_BACKGROUND    240  // "背景の変更"

// Their controls.
// エフェクトの実行 and ピクチャーの表示 (the position, the shift and the scale they share).
#define IDC_EFFECT_CMD_ENTRY          1230  // "エフェクト": "エフェクトの消去", then the Effect database
#define IDC_PICTURE_CMD_ENTRY         1234  // "ピクチャー": "ピクチャーの消去", then the Picture database
#define IDC_SCREEN_CMD_POSITION       1232  // "表示位置": EffectPositionNames
#define IDC_SCREEN_CMD_X              1206  // "座標X(bl)"
#define IDC_SCREEN_CMD_X_SPIN         1207
#define IDC_SCREEN_CMD_Y              1210  // "座標Y(bl)"
#define IDC_SCREEN_CMD_Y_SPIN         1211
#define IDC_SCREEN_CMD_SHIFT_X        1040  // "表示位置のズレX(dot)"
#define IDC_SCREEN_CMD_SHIFT_X_SPIN   1045
#define IDC_SCREEN_CMD_SHIFT_Y        1048  // "表示位置のズレY(dot)"
#define IDC_SCREEN_CMD_SHIFT_Y_SPIN   1049
#define IDC_SCREEN_CMD_SCALE          1208  // "表示倍率(%)"; 画面の色を変更: "瞬間表示回数"
#define IDC_SCREEN_CMD_SCALE_SPIN     1209
#define IDC_SCREEN_CMD_PAUSE          1231  // "一時停止"
#define IDC_PICTURE_CMD_FRONT         1181  // "キャラより手前に表示"
#define IDC_PICTURE_CMD_SHOW          1233  // "表示時間": ShowTimeNames
#define IDC_PICTURE_CMD_TIME          IDC_CMD_TIME  // "時間(1/10s)": parameter 9, not the command's time
#define IDC_PICTURE_CMD_TIME_SPIN     IDC_CMD_TIME_SPIN
// キャラエフェクトの実行, 画面エフェクトの実行.
#define IDC_CHARA_EFFECT_CMD_ENTRY    1264  // "キャラエフェクト": "なし", then the CharaEffect database
#define IDC_SCREEN_EFFECT_CMD_ENTRY   1235  // "画面エフェクト": "なし", then the ScrEffect database
#define IDC_EFFECT_CMD_RUN            1178  // "実行タイプ": EffectRunNames
#define IDC_EFFECT_CMD_LOOP           1168  // "ループ実行"
// 画面の色を変更: four sliders, each with a read-only number box bound to the same parameter.
#define IDC_COLOR_CMD_R               1245
#define IDC_COLOR_CMD_G               1246
#define IDC_COLOR_CMD_B               1247
#define IDC_COLOR_CMD_STRENGTH        1251  // "%"
#define IDC_COLOR_CMD_R_NUMBER        1242
#define IDC_COLOR_CMD_G_NUMBER        1243
#define IDC_COLOR_CMD_B_NUMBER        1244
#define IDC_COLOR_CMD_STRENGTH_NUMBER 1250
#define IDC_COLOR_CMD_RESTORE         1241  // "元の色に戻す"
#define IDC_COLOR_CMD_TIME            IDC_CMD_TIME  // "変更に要する時間(1/10s)": parameter 5, not the command's time
#define IDC_COLOR_CMD_TIME_SPIN       IDC_CMD_TIME_SPIN
#define IDC_COLOR_CMD_FLASH           1248  // "瞬間表示"
#define IDC_COLOR_CMD_FLASHES         1208  // "瞬間表示回数"
#define IDC_COLOR_CMD_FLASHES_SPIN    1209
#define IDC_COLOR_CMD_PREVIEW         1249  // the colour, 32 x 32
// 背景の変更.
#define IDC_BACK_CMD_LAYER            1259  // "背景番号"
#define IDC_BACK_CMD_LAYER_SPIN       1260
#define IDC_BACK_CMD_ACTION           1261  // after "を": BackActionNames

// The shot and the summons.
// Templates.
#define IDD_CMD_SHOT         209  // "ショット"
#define IDD_CMD_SUMMON_CHARA 256  // "キャラ召喚"
#define IDD_CMD_SUMMON_ITEM  257  // "アイテム召喚"
#define IDD_CMD_SUMMON_BLOCK 258  // "ブロック召喚"

// Their launch controls; the shot's own.
// Controls of the shot dialog; the summons share the launch ones (count, pattern, its parameters,
// direction, deviations) and reuse some ids for fields of their own (below).
#define IDC_SHOT_GRAPHIC                 1036
#define IDC_SHOT_GRAPHIC_SPIN            1037
#define IDC_SHOT_CHOOSE                  1446   // "一覧"
#define IDC_SHOT_PREVIEW                 1070
#define IDC_SHOT_TRANSPARENT             1147
#define IDC_SHOT_Z                       1256
#define IDC_SHOT_Z_SPIN                  1257
#define IDC_SHOT_PATTERN                 12641  // "フォーメーション"
#define IDC_SHOT_PATTERN_PARAM           1041   // 1041 to 1043
#define IDC_SHOT_PATTERN_LABEL           1151   // 1151 to 1153
#define IDC_SHOT_COUNT                   1069
#define IDC_SHOT_COUNT_SPIN              1071
#define IDC_SHOT_CLONES                  1259
#define IDC_SHOT_CLONES_SPIN             1260
#define IDC_SHOT_DIR                     1128
#define IDC_SHOT_AIM                     1063   // "ターゲットを狙って角度を設定"
#define IDC_SHOT_ANGLE                   1130
#define IDC_SHOT_ANGLE_SPIN              1132
#define IDC_SHOT_ANGLE_PER_CLONE         1133
#define IDC_SHOT_ANGLE_PER_CLONE_SPIN    1134
#define IDC_SHOT_MIRROR_ROTATION         1158
#define IDC_SHOT_SPREAD                  11135
#define IDC_SHOT_SPREAD_SPIN             11136
#define IDC_SHOT_SHIFT_BY_ANGLE          1062   // "角度に応じて発射位置を変更"
#define IDC_SHOT_SHIFT_X                 1040
#define IDC_SHOT_SHIFT_X_SPIN            1045
#define IDC_SHOT_SHIFT_X_PER_CLONE       1046
#define IDC_SHOT_SHIFT_X_PER_CLONE_SPIN  1047
#define IDC_SHOT_MIRROR_X                1053
#define IDC_SHOT_SHIFT_Y                 1048
#define IDC_SHOT_SHIFT_Y_SPIN            1049
#define IDC_SHOT_SHIFT_Y_PER_CLONE       1050
#define IDC_SHOT_SHIFT_Y_PER_CLONE_SPIN  1054
#define IDC_SHOT_MIRROR_Y                1055
#define IDC_SHOT_FACTION                 1261
#define IDC_SHOT_FACTION_SPIN            1262
#define IDC_SHOT_USER_FACTION            1148   // "使用者と同じ"
#define IDC_SHOT_SCALE                   1266   // "巨大化"
#define IDC_SHOT_MOVE_TYPE               1265
#define IDC_SHOT_MOVE_PARAM_1            1044
#define IDC_SHOT_MOVE_PARAM_2            1058
#define IDC_SHOT_MOVE_PARAM_3            1060
#define IDC_SHOT_MOVE_LABEL              1154   // 1154 to 1156
#define IDC_SHOT_SCROLL_SYNC             1064
#define IDC_SHOT_SPEED                   1118
#define IDC_SHOT_SPEED_SPIN              1119
#define IDC_SHOT_SPEED_PER_CLONE         1120
#define IDC_SHOT_SPEED_PER_CLONE_SPIN    1121
#define IDC_SHOT_ACCEL_ON                1177
#define IDC_SHOT_ACCEL                   1126
#define IDC_SHOT_ACCEL_SPIN              1127
#define IDC_SHOT_ACCEL_PER_CLONE         1129
#define IDC_SHOT_ACCEL_PER_CLONE_SPIN    1135
#define IDC_SHOT_RANGE_ON                1176
#define IDC_SHOT_RANGE                   1122
#define IDC_SHOT_RANGE_SPIN              1123
#define IDC_SHOT_RANGE_PER_CLONE         11240
#define IDC_SHOT_RANGE_PER_CLONE_SPIN    11270
#define IDC_SHOT_NO_VANISH_AT_END        1157
#define IDC_SHOT_LIFETIME_ON             1393
#define IDC_SHOT_LIFETIME                1394
#define IDC_SHOT_LIFETIME_SPIN           1395
#define IDC_SHOT_LIFETIME_PER_CLONE      11241
#define IDC_SHOT_LIFETIME_PER_CLONE_SPIN 11271
#define IDC_SHOT_VANISH_ON_SHOT          1146
#define IDC_SHOT_VANISH_VALUE            1124
#define IDC_SHOT_VANISH_VALUE_SPIN       1125
#define IDC_SHOT_PASS_BLOCKS             1149
#define IDC_SHOT_PASS_CHARAS             1150
#define IDC_SHOT_POWER                   1065
#define IDC_SHOT_POWER_SPIN              1066
#define IDC_SHOT_IMPACT                  1067
#define IDC_SHOT_IMPACT_SPIN             1068
#define IDC_SHOT_EFFECT                  1230
#define IDC_SHOT_DROP_PALETTE            1270   // "取得アイテム"
#define IDC_SHOT_DROP_ITEM               12640

// The up-downs of the pattern's parameters.
#define IDC_SHOT_PATTERN_SPIN_1 1051
#define IDC_SHOT_PATTERN_SPIN_2 1052
#define IDC_SHOT_PATTERN_SPIN_3 1056

// The up-downs of the movement type's parameters.
#define IDC_SHOT_MOVE_SPIN_1 1057
#define IDC_SHOT_MOVE_SPIN_2 1059
#define IDC_SHOT_MOVE_SPIN_3 1061

// The summons' own controls.
// Controls of the summon dialogs of their own.
#define IDC_SUMMON_PALETTE        1379
#define IDC_SUMMON_ENTRY          1385
#define IDC_SUMMON_MODE           1129  // ブロック召喚: "召喚タイプ"
#define IDC_SUMMON_FACTION_SOURCE 1129  // キャラ召喚: "勢力"
#define IDC_SUMMON_FAIL_ON_PLAYER 1054
#define IDC_SUMMON_FAIL_ON_ENEMY  1057
#define IDC_SUMMON_ZERO_SCORE     1381
#define IDC_SUMMON_REVERSE_FACING 1382
// キャラ召喚 and アイテム召喚: the lifetime, kept in the shot's range members.
#define IDC_SUMMON_LIFETIME_ON    1393
#define IDC_SUMMON_LIFETIME       1394  // 1 to 9999
#define IDC_SUMMON_LIFETIME_SPIN  1395

// The commands ステータスの操作, ターゲットの設定, ステータスの操作2 and アイテムの取得.
#define IDD_CMD_STATUS   215  // "ステータスの操作"
#define IDD_CMD_TARGET   265  // "ターゲットの設定"
#define IDD_CMD_STATUS2  266  // "ステータスの操作2"
#define IDD_CMD_ITEM_GET 268  // "アイテムの取得"

// Their controls.
// ターゲットの設定
#define IDC_TARGET_WHO                 1390   // "対象"
#define IDC_TARGET_RANGE               1391   // "対象範囲"
#define IDC_TARGET_FACTION             1261   // "対象勢力", 0 to 7
#define IDC_TARGET_FACTION_SPIN        1262
#define IDC_TARGET_ALL_FACTIONS        1397   // "全勢力"
#define IDC_TARGET_BY_ID               1395   // "対象キャラID"
#define IDC_TARGET_ID                  1263   // 0 to 98
#define IDC_TARGET_ID_SPIN             1264
#define IDC_TARGET_NOT_SELF            1392   // "自分は対象外"
#define IDC_TARGET_NOT_INVINCIBLE_HIT  1393
#define IDC_TARGET_NOT_INVINCIBLE_PASS 1396
#define IDC_TARGET_NOT_BLOCK_CHARA     1394   // "ブロックキャラは対象外"
// ステータスの操作, left side
#define IDC_STATUS_LEFT_KIND           11175
#define IDC_STATUS_LEFT_OWNER          1400
#define IDC_STATUS_LEFT_ITEM           1401
#define IDC_STATUS_LEFT_SCOPE          11176
#define IDC_STATUS_LEFT_VAR            1402
#define IDC_STATUS_LEFT_RENAME         1405
#define IDC_STATUS_BAR                 1398   // "キャラの頭上にバーを表示"
#define IDC_STATUS_INVINCIBLE_OFF      1399   // "対象キャラ（左辺）が無敵なら無効"
#define IDC_STATUS_OPERATION           1174
// right side
#define IDC_STATUS_RIGHT_KIND          11177
#define IDC_STATUS_CONST               1403
#define IDC_STATUS_CONST_SPIN          1404
#define IDC_STATUS_RAND_MIN            1048
#define IDC_STATUS_RAND_MIN_SPIN       1053
#define IDC_STATUS_RAND_MAX            1054
#define IDC_STATUS_RAND_MAX_SPIN       1055
#define IDC_STATUS_RIGHT_OWNER         11178
#define IDC_STATUS_RIGHT_ITEM          1176
#define IDC_STATUS_RIGHT_SCOPE         11179
#define IDC_STATUS_RIGHT_VAR           1051
#define IDC_STATUS_RIGHT_RENAME        1052
#define IDC_STATUS_PERCENT             1175   // "％で指定"
#define IDC_STATUS_PERCENT_MODE        11180
// ステータスの操作2
#define IDC_STATUS2_OWNER              11174
#define IDC_STATUS2_STATE              1173
#define IDC_STATUS2_VALUE              1397
// アイテムの取得
#define IDC_ITEM_GET_PALETTE           1408   // "取得アイテム"
#define IDC_ITEM_GET_ENTRY             1409
#define IDC_ITEM_GET_NOTE              1450   // shown only for commands of flows

// The command ソード, dialog 224.
#define IDD_CMD_SWORD          224    // "ソード"
#define IDC_SWORD_TYPE         1221   // "ソードタイプ": a row of the SwordType database from entry 0
#define IDC_SWORD_FACTION      1261   // "勢力" 0 to 7
#define IDC_SWORD_FACTION_SPIN 1262
#define IDC_SWORD_USER_FACTION 1148   // "使用者と同じ"
#define IDC_SWORD_SCALE        1266   // "巨大化": row r stores r + 1
#define IDC_SWORD_POWER        1065   // "威力" -999999 to 999999
#define IDC_SWORD_POWER_SPIN   1066
#define IDC_SWORD_IMPACT       1067   // "衝撃(hbl)" -20 to 20
#define IDC_SWORD_IMPACT_SPIN  1068
#define IDC_SWORD_EFFECT       1230   // "エフェクト": "なし", then the Effect database
#define IDC_SWORD_DROP_PALETTE 1270   // "取得アイテム": "なし", "コモンパレット"(, "ステージパレット")
#define IDC_SWORD_DROP_ITEM    12640  // "の": the palette's items from entry 1
#define IDC_SWORD_TRANSPARENT  1147   // "透明"
#define IDC_SWORD_Z            1256   // "Z座標" 0 to 7
#define IDC_SWORD_Z_SPIN       1257

// The animation pattern dialog 221 "アニメパターン".
#define IDD_ANIME_PATTERN       221
#define IDC_ANIME_PAT_OK        1000
#define IDC_ANIME_PAT_CANCEL    1001
#define IDC_ANIME_PAT_INSERT    1066  // "挿入": a default frame before the current row
#define IDC_ANIME_PAT_DELETE    1067  // "削除": the selected frames, one always left
#define IDC_ANIME_PAT_PREVIEW   1070  // 32 x 32 still preview
#define IDC_ANIME_PAT_COMMAND   1201  // check "コマンドを実行する"
#define IDC_ANIME_PAT_CELL      1202  // value "コマ", 0..299
#define IDC_ANIME_PAT_CELL_SPIN 1203
#define IDC_ANIME_PAT_TIME      1204  // value "表示時間(1/10s)", 1..9999
#define IDC_ANIME_PAT_TIME_SPIN 1205
#define IDC_ANIME_PAT_LIST      1206  // the frames

// The database pages "基本アニメセット" (212) and "アニメ" (226).
#define IDD_DB_ANIME_SET                212
#define IDD_DB_ANIME                    226
#define IDC_DB_ANIME_KIND               1254  // "サンプル": the graphic kind
#define IDC_DB_ANIME_NUMBER             1036  // "の": the graphic number
#define IDC_DB_ANIME_NUMBER_SPIN        1037
#define IDC_DB_ANIME_START              1038  // "コマ（開始位置）"
#define IDC_DB_ANIME_START_SPIN         1039
#define IDC_DB_ANIME_CHOOSE             1446  // "一覧"
#define IDC_DB_ANIME_PREVIEW            1070
#define IDC_DB_ANIME_PATTERN            1226  // "パターンの編集" (animation page)
#define IDC_DB_ANIMESET_LIST            1160  // the set's four animations (set page)
#define IDC_DB_ANIMESET_EDIT            1067  // "編集" (set page)
#define IDC_DB_ANIMESET_FLY             1201  // "飛行時のコマのズレ"
#define IDC_DB_ANIMESET_FLY_SPIN        1202
#define IDC_DB_ANIMESET_INVINCIBLE      1199  // "無敵時のコマのズレ"
#define IDC_DB_ANIMESET_INVINCIBLE_SPIN 1200
#define IDC_DB_ANIMESET_BLOCK           1263  // "ブロック時のコマのズレ"
#define IDC_DB_ANIMESET_BLOCK_SPIN      1264

// The database page "キャラの専用bmp", dialog 141.
#define IDC_CHARA_SP_GIANT      14391  // "巨大キャラ"
#define IDC_CHARA_SP_GIANT_SIZE 1266   // the giant size n: row n - 2

// The database page "エフェクト", dialog 211.
#define IDD_DB_EFFECT           211
#define IDC_EFFECT_LIST         1158
#define IDC_EFFECT_WIDTH        11210  // "横幅" 1..640
#define IDC_EFFECT_WIDTH_SPIN   11212
#define IDC_EFFECT_HEIGHT       11211  // "縦幅" 1..480
#define IDC_EFFECT_HEIGHT_SPIN  11166
#define IDC_EFFECT_ALLOW_GIANT  1225   // "巨大化を許可"
#define IDC_EFFECT_FRAME_INSERT 1227   // "挿入"
#define IDC_EFFECT_FRAME_EDIT   1228   // "編集"
#define IDC_EFFECT_FRAME_DELETE 1229   // "削除"

// The effect page's frame list.
#define IDC_EFFECT_FRAME_LIST 1206

// The database pages "キャラエフェクト" (210) and "画面エフェクト" (235).
#define IDC_EFFECT_KIND   1040  // "効果"
#define IDC_EFFECT_NOTE   1455  // the kind's note
#define IDC_EFFECT_SWATCH 1185  // the colour swatch (character effects)

// The controls every database record page shares.
// The ids every record page shares.
#define IDC_DB_NEW          1066   // "新規"
#define IDC_DB_CLEAR        1056   // "クリア"
#define IDC_DB_COUNT        11071  // "データ数"
#define IDC_DB_NAME         1002   // "名称"
#define IDC_DB_PATH         1003   // "パス"
#define IDC_DB_BROWSE       1055   // "参照"
#define IDC_DB_NAME_IS_FILE 14390  // "ファイル名と同じ"
#define IDC_DB_PLAY         1309   // "再生"

// The database page "ソードタイプ", dialog 222.
#define IDD_DB_SWORD_TYPE       222
#define IDC_SWORD_TYPE_LIST     1207
#define IDC_SWORD_TYPE_BROWSE_L 1209  // "参照" of the left-facing bitmap
#define IDC_SWORD_TYPE_BROWSE_R 1211  // "参照" of the right-facing bitmap
#define IDC_SWORD_POS_EDIT      1212  // "編集"
#define IDC_SWORD_POS_DELETE    1213  // "削除"
#define IDC_SWORD_POS_INSERT    1214  // "挿入"

// The sword type page's paths and position list.
#define IDC_SWORD_TYPE_PATH_L 1208  // "ビットマップ（左向き用）": the path the name follows
#define IDC_SWORD_TYPE_PATH_R 1210  // "ビットマップ（右向き用）"
#define IDC_SWORD_POS_LIST    1215

// The edit options dialog 194 "エディットオプション".
#define IDD_EDIT_OPTION        194
#define IDC_EDIT_OPTION_OK     1000
#define IDC_EDIT_OPTION_CANCEL 1001

// The effect frame dialog 236 "アニメ".
#define IDD_EFFECT_FRAME           236
#define IDC_EFFECT_FRAME_CELL      1202  // "コマ" 0..640
#define IDC_EFFECT_FRAME_CELL_SPIN 1203
#define IDC_EFFECT_FRAME_TIME      1204  // "表示時間(1/10s)" 0..999
#define IDC_EFFECT_FRAME_TIME_SPIN 1205
#define IDC_EFFECT_FRAME_OK        1000
#define IDC_EFFECT_FRAME_CANCEL    1001

// The project options' page "全般", dialog 193.
#define IDD_PRJ_OPTION_GENERAL 193
#define IDC_PRJ_DEFAULT_BLOCK  1430  // "ブロック"
#define IDC_PRJ_DEFAULT_CHARA  1431  // "キャラ"
#define IDC_PRJ_DEFAULT_ITEM   1432  // "アイテム"
#define IDC_PRJ_OLD_STAGE      1436  // the older-version stage file's handling
#define IDC_PRJ_AUTO_GAME      1373  // "自動で取得"
#define IDC_PRJ_GAME_PATH      1372  // the Game program's path
#define IDC_PRJ_GAME_BROWSE    1371  // "参照"

// The project options' page "継承のデフォルト", dialog 146.
#define IDD_PRJ_OPTION_INHERIT 146

// The stage options dialog 195 "ステージオプション".
#define IDD_STAGE_OPTION           195
#define IDC_STAGE_OPTION_UNDO      1036  // "元に戻せる回数"
#define IDC_STAGE_OPTION_UNDO_SPIN 1037
#define IDC_STAGE_OPTION_WHEEL     1288  // "マウスホイールによるスクロール方向"
#define IDC_STAGE_OPTION_OK        1000
#define IDC_STAGE_OPTION_CANCEL    1001

// The sword position dialog 223 "ソードの位置".
#define IDD_SWORD_POS             223
#define IDC_SWORD_POS_X           1040   // "位置のズレX(dot)" -320..320
#define IDC_SWORD_POS_X_SPIN      1045
#define IDC_SWORD_POS_Y           1048   // "位置のズレY(dot)" -240..240
#define IDC_SWORD_POS_Y_SPIN      1049
#define IDC_SWORD_POS_MIRROR_X    1053   // "右向きなら反転" of the X offset
#define IDC_SWORD_POS_MIRROR_Y    1055   // "右向きなら反転" of the Y offset
#define IDC_SWORD_POS_DIRECTION   1128   // "方向": 前, 後, 上, 下
#define IDC_SWORD_POS_SRC_X       1216   // "X" of the bitmap 0..639
#define IDC_SWORD_POS_SRC_X_SPIN  1217
#define IDC_SWORD_POS_SRC_Y       1218   // "Y" of the bitmap 0..479
#define IDC_SWORD_POS_SRC_Y_SPIN  1219
#define IDC_SWORD_POS_WIDTH       11210  // "横幅" 0..640
#define IDC_SWORD_POS_WIDTH_SPIN  11212
#define IDC_SWORD_POS_HEIGHT      11211  // "縦幅" 0..480
#define IDC_SWORD_POS_HEIGHT_SPIN 11166
#define IDC_SWORD_POS_TIME        1113   // "表示時間(1/10s)" 0..999
#define IDC_SWORD_POS_TIME_SPIN   1114
#define IDC_SWORD_POS_OK          1000
#define IDC_SWORD_POS_CANCEL      1001

// The system settings' tab 1, dialog 248.
// Tab 1 (dialog 248).
#define IDC_SYS1_TITLE             1317  // "ゲームタイトル"
#define IDC_SYS1_HIDE_PAUSED       1318
#define IDC_SYS1_SYMBOL_TEXT       1319
#define IDC_SYS1_FONT              1454  // "フォント"
#define IDC_SYS1_FONT_SAMPLE       1076  // the font sample picture
#define IDC_SYS1_EVEN_SPACING      1349
#define IDC_SYS1_COMMAND_DEATH     1360
#define IDC_SYS1_1UP_ON_CLEAR      1357  // "ステージクリア時に1UP処理をする"
#define IDC_SYS1_1UP_SCORE         1327  // "スコア" ... "につき1UP"
#define IDC_SYS1_1UP_SCORE_SPIN    1328
#define IDC_SYS1_TEST_FLOW         1344
#define IDC_SYS1_REPLAY_SAVE       1356
#define IDC_SYS1_OLD_AUTOSCROLL    1358
#define IDC_SYS1_OLD_GIANT_FLY     1359
#define IDC_SYS1_INVINCIBLE_EFFECT 1361
#define IDC_SYS1_INVINCIBLE_ANIM   1362

// The system settings' tab 2, dialog 277.
// Tab 2 (dialog 277).
#define IDC_SYS2_SHARE_LIVES  1320  // "ストーリーモード全体で人数を共有"
#define IDC_SYS2_DEATH_TO_MAP 1356
#define IDC_SYS2_MAP_LIVES    1358
#define IDC_SYS2_WORLDS       1336  // "ワールド数"
#define IDC_SYS2_WORLDS_SPIN  1343

// The system settings' tab 3, dialog 249.
#define IDD_SYSTEM_PAGE3            249
#define IDC_SYSTEM_COLOR_FORMAT     1409  // combo of ColorFormatNames
#define IDC_SYSTEM_TRANS_RED        1410  // the transparent colour of 24-bit bitmaps, each with its up-down
#define IDC_SYSTEM_TRANS_RED_SPIN   1411
#define IDC_SYSTEM_TRANS_GREEN      1412
#define IDC_SYSTEM_TRANS_GREEN_SPIN 1413
#define IDC_SYSTEM_TRANS_BLUE       1414
#define IDC_SYSTEM_TRANS_BLUE_SPIN  1415

// The system settings' tabs 4, 5 and 6.
#define IDD_SYSTEM_PAGE4 250
#define IDD_SYSTEM_PAGE5 251
#define IDD_SYSTEM_PAGE6 272

// Tab 4's title picture switch.
// Tab 4: "タイトル画面では画像を表示" (the record's title picture switch).
#define IDC_SYSTEM_TITLE_PICTURE 1366

// The world map event dialog 161 "イベント".
#define IDD_WORLD_EVENT         161
#define IDC_WEV_OK              1000
#define IDC_WEV_CANCEL          1001
#define IDC_WEV_NAME            1002  // "イベント名", 20 bytes
#define IDC_WEV_GRAPHIC         1032  // "1" .. "N" of the event bitmap's rows
#define IDC_WEV_TYPE            1033  // "ワールド", "道", "壁"
#define IDC_WEV_PASS            1036  // "クリアしなくても通行可能"
#define IDC_WEV_PLAY            1037  // "クリア後でもプレイ可能"
#define IDC_WEV_INSERT          1066  // "挿入": a default page at the selection
#define IDC_WEV_DELETE          1067  // "削除": the selected pages, one always left
#define IDC_WEV_SAMPLE          1070  // 32 x 32 sample of the graphic
#define IDC_WEV_NEED_WORLD      1242  // the world that must be cleared, 0..999
#define IDC_WEV_NEED_WORLD_SPIN 1243
#define IDC_WEV_GAME_CLEAR      1244  // "しない", "2周目へ突入", "タイトルへ戻る"
#define IDC_WEV_WORLD_NO        1245  // "ワールド番号", 0..999
#define IDC_WEV_WORLD_NO_SPIN   1246
#define IDC_WEV_STAGE           1247  // "開始ステージ", 260 bytes
#define IDC_WEV_BROWSE          1248  // "参照"
#define IDC_WEV_VAR             1249  // "変数条件なし" or a common variable
#define IDC_WEV_RENAME          1250  // "_"
#define IDC_WEV_VALUE           1251  // the compared value
#define IDC_WEV_VALUE_SPIN      1252
#define IDC_WEV_COMPARE         1253  // "である" .. "より下"
#define IDC_WEV_PAGES           1254  // the pages
#define IDC_WEV_WORLD_NAME      1255  // "ワールド名", 20 bytes
#define IDC_WEV_SCORE           1256  // the least total score
#define IDC_WEV_SCORE_SPIN      1257

// The world map editor: dialog 152, menu 155, popup 163 and its commands.
// The window's dialog, menus and commands.
#define IDD_WORLD_MAP_EDITOR    152
#define IDR_WORLD_MAP_MENU      155
#define IDR_WORLD_MAP_POPUP     163
#define IDC_WORLD_MAP_VIEW      1006
#define IDC_WORLD_MAP_TOOLBAR   124
#define IDC_WORLD_MAP_STATUS    1
#define IDM_WORLD_SAVE          40015  // "上書き保存(&S)\tCtrl+S"
#define IDM_WORLD_SAVE_KEY      40005  // Ctrl+S of table 105
#define IDM_WORLD_EXIT          40055  // "終了(&E)"
#define IDM_WORLD_UNDO          40052  // "元に戻す(&U)\tCtrl+Z"
#define IDM_WORLD_UNDO_KEY      40011  // Ctrl+Z
#define IDM_WORLD_REDO          40053  // "やり直し(&R)\tCtrl+Y"
#define IDM_WORLD_REDO_KEY      40010  // Ctrl+Y
#define IDM_WORLD_CHIP_PALETTE  40073  // "マップチップ(&M)"
#define IDM_WORLD_EVENT_PALETTE 40050  // "イベント(&E)"
#define IDM_WORLD_CHIP_BUTTON   40071  // toolbar "マップチップパレット"
#define IDM_WORLD_EVENT_BUTTON  40072  // toolbar "イベントパレット"
#define IDM_WORLD_CLEAR_CHIPS   40066  // "全てのマップチップをクリア(&M)"
#define IDM_WORLD_CLEAR_EVENTS  40068  // "全てのイベントをクリア(&V)"
#define IDM_WORLD_SETTINGS      40056  // "ワールドマップの設定(&W)"
// The popup of event mode.
#define IDM_WORLD_EVENT_EDIT    50059  // "編集"
#define IDM_WORLD_EVENT_CUT     40038  // "切り取り"
#define IDM_WORLD_EVENT_COPY    40039  // "コピー"
#define IDM_WORLD_EVENT_PASTE   40040  // "貼り付け"
#define IDM_WORLD_EVENT_NEW     40028  // "新規作成"
#define IDM_WORLD_EVENT_DELETE  40043  // "削除"

// The world map palettes' event list: keys table 108 and popup menu 115.
// The list's keys (table 108) and popup (menu 115): cut, copy, paste and delete are the list's
// own; Ctrl+I and "新規挿入" insert through the event dialog as "挿入" does.
#define IDM_WPAL_CUT_KEY    40009
#define IDM_WPAL_COPY_KEY   40001
#define IDM_WPAL_PASTE_KEY  40007
#define IDM_WPAL_INSERT_KEY 40033
#define IDM_WPAL_DELETE_KEY 40032
#define IDM_WPAL_CUT        40038
#define IDM_WPAL_COPY       40039
#define IDM_WPAL_PASTE      40040
#define IDM_WPAL_INSERT     40042
#define IDM_WPAL_DELETE     40043

// The world map palettes, dialogs 154 "マップチップパレット" and 158 "イベントパレット".
#define IDD_MAP_CHIP_PALETTE         154
#define IDD_WORLD_EVENT_PALETTE      158
#define IDC_WPAL_VIEW                1006   // the chip palette's view; the event palette's black picture
#define IDC_WPAL_VSCROLL             1009   // the chip palette's scroll bar (rows)
#define IDC_WPAL_STATUS              1010   // the chip palette's status bar, made by the program
#define IDC_WPAL_EDIT_IF_PLACED      1037   // "配置済みなら編集"
#define IDC_WPAL_EDIT_BEFORE_PLACING 1035   // "配置直前に編集"
#define IDC_WPAL_AUTO_WORLD_NO       1036   // "ワールド番号を自動で振り分け"
#define IDC_WPAL_GROUP               1053   // "イベント一覧(テンプレート)"
#define IDC_WPAL_LIST                1241   // the templates
#define IDC_WPAL_INSERT              1066   // "挿入"
#define IDC_WPAL_EDIT                1226   // "編集"
#define IDC_WPAL_DELETE              1067   // "削除"
#define IDC_WPAL_COUNT               11071  // "ﾃﾞｰﾀ数"

// The world map settings dialog 153 "ワールドマップの設定".
#define IDD_WORLD_SETTINGS       153
#define IDC_WSET_OK              1000
#define IDC_WSET_CANCEL          1001
#define IDC_WSET_USE_PICTURE     1035   // "背景画像を使用する"
#define IDC_WSET_START_X         1213   // "初期位置 X", 0..199
#define IDC_WSET_START_X_SPIN    1214
#define IDC_WSET_START_Y         1215   // "初期位置 Y", 0..149
#define IDC_WSET_START_Y_SPIN    1216
#define IDC_WSET_PICTURE         1255   // "背景画像", 260 bytes
#define IDC_WSET_BROWSE          1256   // "参照"
#define IDC_WSET_BACK_COLOR      1257   // "背景色", 16..207
#define IDC_WSET_BACK_COLOR_SPIN 1258
#define IDC_WSET_SAMPLE          1259   // 32 x 32 sample of the background colour
#define IDC_WSET_WIDTH           11210  // "横幅", 20..200
#define IDC_WSET_HEIGHT          11211  // "縦幅", 15..150
#define IDC_WSET_WIDTH_SPIN      11212
#define IDC_WSET_HEIGHT_SPIN     11166
