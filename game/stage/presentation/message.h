// The stage's on-screen messages: the text windows of the message command, the item pictures
// rising over player 1, the extra-life icon and the invisible timer of the game-wait command. Each
// is a cMessage in the stage scene's message list, drawn in list order once per frame by Update,
// which places it, draws it and tells when it has ended.
#pragma once
#include "base/containers.h"
#include "game/media/surface_data.h"

#include <cstdint>
#include <string>

enum {
    MESSAGE_TIMER = 0,       // nothing drawn
    MESSAGE_TEXT = 1,        // a text window
    MESSAGE_ICON = 2,        // a graphic icon
    MESSAGE_EXTRA_LIFE = 3,  // the extra-life icon
};

// "表示位置".
enum {
    MESSAGE_AT_SCREEN_CENTRE = 0,  // "画面中央に表示"
    MESSAGE_ABOVE_SELF = 1,        // "自分の上に表示"
    MESSAGE_BELOW_SELF = 2,        // "自分の下に表示"
    MESSAGE_ON_SELF = 3,           // "自分の中心に表示"
    MESSAGE_ABOVE_PLAYER = 4,      // "主人公の上に表示"
    MESSAGE_BELOW_PLAYER = 5,      // "主人公の下に表示"
    MESSAGE_ON_PLAYER = 6,         // "主人公の中心に表示"
    MESSAGE_AT_SCREEN_CELL = 7,    // "画面座標で指定"
    MESSAGE_AT_STAGE_CELL = 8,     // "ステージ座標で指定"
};

// "表示時間".
enum {
    MESSAGE_UNTIL_KEY = 0,    // "進行キーが押されるまで表示"
    MESSAGE_UNTIL_END = 1,    // "ステージ終了まで表示"
    MESSAGE_FOR_FRAMES = 2,   // "時間で指定"
};

class cMessage {
public:
    DDSURFACEDATA* m_lpSurface = nullptr;        // a text window's picture, in g_lMessageSurfaces
    BMPLOADDATA* m_lpSurfaceCompanion = nullptr; // its row in g_lMessageRows
    int32_t m_nKind = MESSAGE_TIMER;
    std::string m_strText;
    int32_t m_nIconSource = 0;                   // DrawGraphicIcon's source kind, cell and frame
    int32_t m_nIconCell = 0;
    int32_t m_nIconFrame = 0;
    int32_t m_nPositionMode = 0;
    int32_t m_nCellX = 0;                        // blocks, modes 7 and 8
    int32_t m_nCellY = 0;
    int32_t m_nOffsetX = 0;                      // dots
    int32_t m_nOffsetY = 0;
    int32_t m_nWidth = 0;
    int32_t m_nHeight = 0;
    int32_t m_bKeepOnScreen = 0;                 // "ウインドウが画面からはみ出ないように自動調整"
    int32_t m_nDisplayMode = 0;
    int32_t m_nObjectId = 0;                     // placed at this object (modes 1 to 6)
    int32_t m_nFramesLeft = 0;                   // display mode 2
    int32_t m_bPauses = 0;                       // "一時停止": also counts down in a nested loop
    int32_t m_bZoomIn = 0;
    double m_dZoomStep = 0;
    int32_t m_bEnded = 0;                        // marked ended by a nested loop's draw

    // Fills the record: the text (with the # variables put in when bSubstitute), its window size
    // (the measured text plus a dot of margin on each side; icons 16 x 16; a timer 0 x 0), the
    // timing, and the zoom (display mode 0 without bNoZoom). A text window gets its surface in
    // g_lMessageSurfaces with the text drawn into it; when the surface cannot be made the main
    // window is asked to close and the message stays without a picture. lpText may be null.
    void Create(int32_t nKind, const char* lpText, int32_t nIconSource, int32_t nIconCell, int32_t nIconFrame,
                int32_t nPositionMode, int32_t nCellX, int32_t nCellY, int32_t nOffsetX, int32_t nOffsetY,
                int32_t bKeepOnScreen, int32_t nDisplayMode, int32_t nFrames, int32_t bPauses, int32_t nObjectId,
                int32_t bNoZoom, int32_t bSubstitute);
    // One frame: counts the time down (display mode 2; while bPaused, i.e. a nested frame loop
    // draws, only a message that pauses the game itself), places the message and draws it into
    // lpScreen. 1 when it has ended (a text window's surface is then released), else 0.
    int32_t Update(DDSURFACEDATA* lpScreen, int32_t bPaused);
    // Draws the text into the message's own surface.
    void RenderText(DDSURFACEDATA* lpSurface);
    // Where the message goes this frame (screen dots, kept on screen when asked); 0 when the
    // object it is placed at no longer exists.
    int32_t Place(int32_t* lpnX, int32_t* lpnY) const;
    // Releases the text window's surface (nothing for the other kinds or when already released).
    void ReleaseSurface();
};

// The text windows' surfaces and their rows.
extern cList<DDSURFACEDATA> g_lMessageSurfaces;
extern cList<BMPLOADDATA> g_lMessageRows;
// Releases every message surface and empties both lists.
void ReleaseMessageSurfaces();

// Puts the values of the references in the text: "#C" (or "#c") and a number 1..255 is that
// common variable, "#S" (or "#s") that stage variable; "_" starts the options: a digit is the
// least number of digits (blanks in front, or zeros with "z"), "p" a plus sign for values >= 0.
// A "." right after the reference belongs to it. Other references stay as written.
void SubstituteVariables(std::string& strText);
