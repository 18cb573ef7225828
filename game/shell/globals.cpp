// The Game's long-lived objects, defined in one place so that they are built in this order before
// WinMain and destroyed in the reverse order after it. The records of the project that the Editor
// shares (common palette, system data, database, world map) belong to the model library; the
// objects of the platform exist in the Windows builds only (the native builds link the rest into
// their tests). Every program and test that uses these objects links this file's object library.
#include "game/play/chara_stock.h"
#include "game/play/key_config.h"
#include "game/play/menu_cursor.h"
#include "game/play/option_data.h"
#include "game/play/play_data.h"
#include "game/play/player_input.h"
#include "game/play/ranking.h"
#include "game/play/start_flags.h"
#include "game/play/std_bitmaps.h"
#include "game/shell/logic/game_data.h"
#include "game/stage/presentation/effect_state.h"
#include "game/stage/replay/replay.h"
#include "game/stage/start/play_stage.h"
#include "game/stage/start/start_tables.h"

#ifdef _WIN32
#include "game/shell/game_globals.h"
#include "game/shell/game_wnd.h"

// The game window object and the worker threads (their destructors end the threads).
cGameWnd g_GameWnd;
cThread thGame, thPause, thSave, thLoad;
#endif

// The menus' cursor stack.
cHistory g_MenuCursor;

// The key configuration block and the players' input records (player 0 only).
KEYCONFIGDATA g_KeyConfig;
cVector<cPlayerInput> g_vPlayerInput(1);

// The standard surfaces, empty until the screen layer creates them.
DDSURFACEDATA g_StdSurfaces[STD_SURFACE_COUNT] = {};

#ifdef _WIN32
cFont g_Fonts[GAME_FONT_COUNT];
// Face (replaced at start-up by the face of the system data), character width, height, cell
// width, line height, colour, box image row, frame thickness, frame colour, symbol image row.
FONTLOADDATA g_FontTable[GAME_FONT_COUNT] = {
    {"ＭＳ ゴシック", 0, 9, 10, 10, 241, 45, 1, 240, 50},
    {"ＭＳ ゴシック", 0, 15, 16, 16, 241, 45, 1, 240, 50},
    {"ＭＳ ゴシック", 0, 15, 16, 16, 242, 45, 1, 240, 50},
    {"ＭＳ ゴシック", 0, 30, 32, 32, 241, 45, 1, 240, 50},
};
#endif

// The digit surfaces, one per font.
DDSURFACEDATA g_DigitSurfaces[DIGIT_SURFACE_COUNT] = {};

// Columns: file ("E" = blank), colour key, memory (0 video, 1 system), shared in Direct3D,
// reserved, optional, mirror cell width, mirror cell height, blank width, blank height. Rows 55..62
// are placeholders that a stage overwrites with its background layers.
BMPLOADDATA g_StdBitmapTable[STD_SURFACE_COUNT] = {
    {"bmp\\plt\\Palette.bmp", 0, 1, 0, 0, 0, 0, 0, 0, 0},  // 0
    {"bmp\\Debug.bmp", 1, 0, 0, 0, 0, 0, 0, 0, 0},  // 1
    {"bmp\\Block.bmp", 1, 0, 0, 0, 0, 0, 0, 0, 0},  // 2
    {"bmp\\Block.bmp", 1, 1, 1, 0, 0, 0, 0, 0, 0},  // 3
    {"bmp\\Character1.bmp", 1, 0, 0, 0, 0, 0, 0, 0, 0},  // 4
    {"bmp\\Character1.bmp", 1, 0, 0, 0, 0, 32, 0, 0, 0},  // 5
    {"bmp\\Character2.bmp", 1, 0, 0, 0, 1, 0, 0, 0, 0},  // 6
    {"bmp\\Character2.bmp", 1, 0, 0, 0, 1, 32, 0, 0, 0},  // 7
    {"bmp\\Character3.bmp", 1, 0, 0, 0, 1, 0, 0, 0, 0},  // 8
    {"bmp\\Character3.bmp", 1, 0, 0, 0, 1, 32, 0, 0, 0},  // 9
    {"bmp\\Character4.bmp", 1, 0, 0, 0, 1, 0, 0, 0, 0},  // 10
    {"bmp\\Character4.bmp", 1, 0, 0, 0, 1, 32, 0, 0, 0},  // 11
    {"bmp\\Character5.bmp", 1, 0, 0, 0, 1, 0, 0, 0, 0},  // 12
    {"bmp\\Character5.bmp", 1, 0, 0, 0, 1, 32, 0, 0, 0},  // 13
    {"bmp\\Character6.bmp", 1, 0, 0, 0, 1, 0, 0, 0, 0},  // 14
    {"bmp\\Character6.bmp", 1, 0, 0, 0, 1, 32, 0, 0, 0},  // 15
    {"bmp\\Character7.bmp", 1, 0, 0, 0, 1, 0, 0, 0, 0},  // 16
    {"bmp\\Character7.bmp", 1, 0, 0, 0, 1, 32, 0, 0, 0},  // 17
    {"bmp\\Character8.bmp", 1, 0, 0, 0, 1, 0, 0, 0, 0},  // 18
    {"bmp\\Character8.bmp", 1, 0, 0, 0, 1, 32, 0, 0, 0},  // 19
    {"bmp\\Shot.bmp", 1, 0, 0, 0, 0, 0, 0, 0, 0},  // 20
    {"bmp\\Shot.bmp", 1, 0, 0, 0, 0, 16, 0, 0, 0},  // 21
    {"bmp\\Character1.bmp", 1, 1, 1, 0, 0, 0, 0, 0, 0},  // 22
    {"bmp\\Character1.bmp", 1, 1, 1, 0, 0, 32, 0, 0, 0},  // 23
    {"bmp\\Character2.bmp", 1, 1, 1, 0, 1, 0, 0, 0, 0},  // 24
    {"bmp\\Character2.bmp", 1, 1, 1, 0, 1, 32, 0, 0, 0},  // 25
    {"bmp\\Character3.bmp", 1, 1, 1, 0, 1, 0, 0, 0, 0},  // 26
    {"bmp\\Character3.bmp", 1, 1, 1, 0, 1, 32, 0, 0, 0},  // 27
    {"bmp\\Character4.bmp", 1, 1, 1, 0, 1, 0, 0, 0, 0},  // 28
    {"bmp\\Character4.bmp", 1, 1, 1, 0, 1, 32, 0, 0, 0},  // 29
    {"bmp\\Character5.bmp", 1, 1, 1, 0, 1, 0, 0, 0, 0},  // 30
    {"bmp\\Character5.bmp", 1, 1, 1, 0, 1, 32, 0, 0, 0},  // 31
    {"bmp\\Character6.bmp", 1, 1, 1, 0, 1, 0, 0, 0, 0},  // 32
    {"bmp\\Character6.bmp", 1, 1, 1, 0, 1, 32, 0, 0, 0},  // 33
    {"bmp\\Character7.bmp", 1, 1, 1, 0, 1, 0, 0, 0, 0},  // 34
    {"bmp\\Character7.bmp", 1, 1, 1, 0, 1, 32, 0, 0, 0},  // 35
    {"bmp\\Character8.bmp", 1, 1, 1, 0, 1, 0, 0, 0, 0},  // 36
    {"bmp\\Character8.bmp", 1, 1, 1, 0, 1, 32, 0, 0, 0},  // 37
    {"bmp\\Shot.bmp", 1, 1, 1, 0, 0, 0, 0, 0, 0},  // 38
    {"bmp\\Shot.bmp", 1, 1, 1, 0, 0, 16, 0, 0, 0},  // 39
    {"bmp\\Item.bmp", 1, 0, 0, 0, 0, 0, 0, 0, 0},  // 40
    {"bmp\\Item.bmp", 1, 1, 1, 0, 0, 0, 0, 0, 0},  // 41
    {"bmp\\Item_Mini.bmp", 1, 0, 0, 0, 0, 0, 0, 0, 0},  // 42
    {"bmp\\Mark.bmp", 1, 0, 0, 0, 0, 0, 0, 0, 0},  // 43
    {"bmp\\Mark.bmp", 1, 1, 1, 0, 0, 0, 0, 0, 0},  // 44
    {"bmp\\Window.bmp", 0, 0, 0, 0, 0, 0, 0, 0, 0},  // 45
    {"bmp\\StatusWindow.bmp", 0, 0, 0, 0, 0, 0, 0, 0, 0},  // 46
    {"bmp\\Title.bmp", 0, 0, 0, 0, 0, 0, 0, 0, 0},  // 47
    {"bmp\\GameMode.bmp", 1, 0, 0, 0, 1, 0, 0, 0, 0},  // 48
    {"bmp\\Accessory.bmp", 1, 0, 0, 0, 0, 0, 0, 0, 0},  // 49
    {"bmp\\Symbol.bmp", 1, 0, 0, 0, 0, 0, 0, 0, 0},  // 50
    {"bmp\\Word.bmp", 1, 0, 0, 0, 0, 0, 0, 0, 0},  // 51
    {"bmp\\WorldMapChip.bmp", 1, 0, 0, 0, 0, 0, 0, 0, 0},  // 52
    {"bmp\\WorldEvent.bmp", 1, 1, 0, 0, 0, 0, 0, 0, 0},  // 53
    {"bmp\\WorldBack.bmp", 0, 1, 0, 0, 1, 0, 0, 0, 0},  // 54
    {"背景その1.bmp", 0, 0, 0, 0, 1, 0, 0, 0, 0},  // 55
    {"背景その2.bmp", 1, 0, 0, 0, 1, 0, 0, 0, 0},  // 56
    {"背景その3.bmp", 1, 0, 0, 0, 1, 0, 0, 0, 0},  // 57
    {"背景その4.bmp", 1, 0, 0, 0, 1, 0, 0, 0, 0},  // 58
    {"背景その5.bmp", 1, 0, 0, 0, 1, 0, 0, 0, 0},  // 59
    {"背景その6.bmp", 1, 0, 0, 0, 1, 0, 0, 0, 0},  // 60
    {"背景その7.bmp", 1, 0, 0, 0, 1, 0, 0, 0, 0},  // 61
    {"背景その8.bmp", 1, 0, 0, 0, 1, 0, 0, 0, 0},  // 62
    {"E", 1, 1, 0, 0, 0, 0, 0, 256, 960},  // 63
    {"E", 1, 1, 0, 0, 0, 0, 0, 256, 960},  // 64
    {"E", 1, 1, 0, 0, 0, 0, 0, 640, 480},  // 65
    {"E", 0, 1, 0, 0, 0, 0, 0, 640, 480},  // 66
    {"E", 1, 0, 0, 0, 0, 0, 0, 640, 480},  // 67
    {"E", 1, 1, 1, 0, 0, 0, 0, 640, 480},  // 68
};

BMPLOADDATA g_DigitBitmapTable[DIGIT_SURFACE_COUNT] = {
    {"", 1, 0, 0, 0, 0, 0, 0, 0, 0},
    {"", 1, 0, 0, 0, 0, 0, 0, 0, 0},
    {"", 1, 0, 0, 0, 0, 0, 0, 0, 0},
    {"", 1, 0, 0, 0, 0, 0, 0, 0, 0},
};

#ifdef _WIN32
// The sound effects and the music player with its default music names.
cDSSoundTable g_SoundTable;
cDSSoundList g_SoundList;
cBgm g_Bgm;
char g_szBgmOggNames[BGM_GAME_SLOTS][PATH_BUF] = {
    "bgm\\Title.ogg", "bgm\\WorldMap.ogg", "bgm\\Challenge.ogg", "bgm\\Option.ogg", "bgm\\Stage.ogg"};
char g_szBgmMidiNames[BGM_GAME_SLOTS][BGM_MIDI_NAME_BUF] = {
    "bgm\\Title.mid", "bgm\\WorldMap.mid", "bgm\\Challenge.mid", "bgm\\Option.mid", "bgm\\Stage.mid"};
#endif

// The database's run-time frame tables and the prepared character and screen effects.
FRAMETABLE g_vAnimeTable;
FRAMETABLE g_vEffectTable;
EFFECTTABLE g_vCharaEffectTableA, g_vCharaEffectTableB;
EFFECTTABLE g_vScrEffectTableA, g_vScrEffectTableB;

// The work stage of play and the keep stage that restarts copy their settings from.
cEdStage g_PlayStage;
cEdStage g_KeepStage;

// The rules of the project that the play data follows, the record of the game in progress, the
// player's options and the story slot list.
PLAYRULES g_PlayRules = {};
cPlayData g_PlayData;
// The rankings of the stage last loaded, in the reset shape until then.
cRankingSet g_RankingSet;
// The replay buffers, each with the play data as its stage started.
REPLAYBUFFER g_aReplay[REPLAY_BUFFERS];
cOptionData g_OptionData;
cVector<STORYSLOT> g_vStorySlot(STORY_SLOTS, STORYSLOT{0, {}});

// Start-up state.
int32_t g_bFromEditor = 0;
#ifdef _WIN32
std::atomic<uint8_t> g_bGameStarted{0};
int32_t g_nScreenBpp = 0;
int32_t g_bPresentByCopy = 0;
#endif
int32_t g_bTestPlay = 0;
int32_t g_bChallengeCourse = 0;
#ifdef _WIN32
SYSTEMINIDATA g_SystemIni = {};
#endif

// The folders that start-up creates, in order.
const char* const GAME_FOLDERS[] = {
    "user_data", "user_data\\story", "user_data\\challenge", "user_data\\free", "user_data\\rpl4", "data",
    "data\\database", "data\\stg4", "data\\stg4\\old_ver", "data\\work", "data\\plt4", "bmp", "bmp\\back",
    "bmp\\chara_sp", "bmp\\effect", "bmp\\picture", "bmp\\sword", "bmp\\convert", "bmp\\plt", "bmp\\hbt", "wave",
    "bgm",
};
const int GAME_FOLDER_COUNT = static_cast<int>(sizeof(GAME_FOLDERS) / sizeof(GAME_FOLDERS[0]));
