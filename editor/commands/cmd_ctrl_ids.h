// The ids of the controls that the command kinds' dialogs share (no window headers: the kinds'
// portable rules name them too).
#pragma once

// The controls most kinds share.
enum {
    IDC_CMD_OK = 1000,
    IDC_CMD_CANCEL = 1001,
    IDC_CMD_TIME = 1113,              // "実行時間(1/10s)", 1 to 9999
    IDC_CMD_TIME_SPIN = 1114,
    IDC_CMD_TIME_PER_CLONE = 1115,    // "＋分身値×", -500 to 500
    IDC_CMD_TIME_PER_CLONE_SPIN = 1116,
    IDC_CMD_PARALLEL = 1117,          // "並列実行"
    IDC_CMD_SOUND = 1131,             // "効果音" (the movement kinds: the distance unit)
    IDC_CMD_ANIME = 1263,             // "アニメ"
    IDC_CMD_SOUND_ON_SCREEN = 1435,   // "使用者が画面外なら再生しない"
};
