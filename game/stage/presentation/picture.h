// The pictures of a stage: a picture of the Picture database shown at a place, behind or in front
// of the characters, until a key, the end of the stage or a time. Each picture of the stage
// scene's m_lPictures has the surface of the same index in g_vPictureSurfaces (its load row in
// g_vPictureRows); the picture command loads it.
#pragma once
#include "base/containers.h"
#include "game/media/surface_data.h"

#include <cstdint>

enum {
    PICTURE_UNTIL_KEY = 0,    // "進行キーが押されるまで表示"
    PICTURE_UNTIL_END = 1,    // "ステージ終了まで表示"
    PICTURE_TIMED = 2,        // "時間で指定"
};

class cPicture {
public:
    // Fills the record; stretched unless the magnification is 100 (%).
    void Set(int32_t nPicture, double x, double y, int32_t nWidth, int32_t nHeight, int32_t bInFront,
             int32_t nMagnification, int32_t nDisplayMode, int32_t nFrames, int32_t bPauses);
    // One frame from picture surface nIndex onto the surface; 1 when a timed picture's frames have
    // run out. bPaused: a nested frame loop draws; only a picture that pauses the game counts then.
    int32_t Draw(DDSURFACEDATA* lpSurface, int32_t nIndex, int32_t bPaused);

    int32_t m_nPicture = 0;
    double m_dX = 0;               // top-left in stage dots
    double m_dY = 0;
    int32_t m_nWidth = 0;          // drawn size ("表示倍率(%)" applied)
    int32_t m_nHeight = 0;
    int32_t m_bStretched = 0;
    int32_t m_bInFront = 0;        // "キャラより手前に表示"
    int32_t m_nDisplayMode = 0;    // "表示時間"
    int32_t m_nFramesLeft = 0;
    int32_t m_bPauses = 0;         // "一時停止"
    int32_t m_bEnded = 0;          // ended in a nested loop's draw, erased by the game thread's next
};

extern cVector<DDSURFACEDATA> g_vPictureSurfaces;
extern cVector<BMPLOADDATA> g_vPictureRows;
