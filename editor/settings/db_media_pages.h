// The three media pages of the database window: pictures ("ピクチャー", bitmaps under bmp\picture\),
// sound effects ("効果音", wave files under wave\) and music ("BGM", MIDI or OGG files under bgm\).
// Each record is a name, the flag "ファイル名と同じ" and a path chosen with "参照"; the sound-effect
// and music pages play the path with "再生".
#pragma once
#include "editor/settings/db_record_page.h"
#include "model/database/media.h"

// What "再生" does on a media page.
enum { DBPLAY_NONE = 0, DBPLAY_SOUND = 1, DBPLAY_MUSIC = 2 };

template <class T>
class cDbMediaPage : public cDbRecordPage<T> {
public:
    cDbMediaPage(int32_t nTab, cVector<T>& vDb, cWnd* lpOwner, cWndList* lpWndList, int32_t nPlay);

protected:
    bool OnPageCommand(uint16_t nId, uint16_t nCode) override;

private:
    int32_t m_nPlay;
};

class cPicturePage : public cDbMediaPage<cEdPicture> {
public:
    cPicturePage(cWnd* lpOwner, cWndList* lpWndList);
};

class cSoundPage : public cDbMediaPage<cEdSound> {
public:
    cSoundPage(cWnd* lpOwner, cWndList* lpWndList);
};

class cBgmPage : public cDbMediaPage<cEdBgm> {
public:
    cBgmPage(cWnd* lpOwner, cWndList* lpWndList);
};

