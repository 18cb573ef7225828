#include "game/shell/game_globals.h"

#include "game/shell/core/std_bitmaps.h"

int32_t g_bFromEditor = 0;
std::atomic<uint8_t> g_bGameStarted{0};
int32_t g_nScreenBpp = 0;
int32_t g_bPresentByCopy = 0;
int32_t g_bTestPlay = 0;
int32_t g_bChallengeCourse = 0;
SYSTEMINIDATA g_SystemIni = {};

cFont g_Fonts[GAME_FONT_COUNT];
// Face (replaced at start-up by the face of the system data), character width, height, cell
// width, line height, colour, box image row, frame thickness, frame colour, symbol image row.
FONTLOADDATA g_FontTable[GAME_FONT_COUNT] = {
    {"ＭＳ ゴシック", 0, 9, 10, 10, 241, 45, 1, 240, 50},
    {"ＭＳ ゴシック", 0, 15, 16, 16, 241, 45, 1, 240, 50},
    {"ＭＳ ゴシック", 0, 15, 16, 16, 242, 45, 1, 240, 50},
    {"ＭＳ ゴシック", 0, 30, 32, 32, 241, 45, 1, 240, 50},
};

cBgm g_Bgm;
char g_szBgmOggNames[BGM_GAME_SLOTS][PATH_BUF] = {
    "bgm\\Title.ogg", "bgm\\WorldMap.ogg", "bgm\\Challenge.ogg", "bgm\\Option.ogg", "bgm\\Stage.ogg"};
char g_szBgmMidiNames[BGM_GAME_SLOTS][BGM_MIDI_NAME_BUF] = {
    "bgm\\Title.mid", "bgm\\WorldMap.mid", "bgm\\Challenge.mid", "bgm\\Option.mid", "bgm\\Stage.mid"};

cDSSoundTable g_SoundTable;
cDSSoundList g_SoundList;

const char* const GAME_FOLDERS[] = {
    "user_data", "user_data\\story", "user_data\\challenge", "user_data\\free", "user_data\\rpl4", "data",
    "data\\database", "data\\stg4", "data\\stg4\\old_ver", "data\\work", "data\\plt4", "bmp", "bmp\\back",
    "bmp\\chara_sp", "bmp\\effect", "bmp\\picture", "bmp\\sword", "bmp\\convert", "bmp\\plt", "bmp\\hbt", "wave",
    "bgm",
};
const int GAME_FOLDER_COUNT = static_cast<int>(sizeof(GAME_FOLDERS) / sizeof(GAME_FOLDERS[0]));
