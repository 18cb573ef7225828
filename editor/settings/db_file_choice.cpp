/*
 * Maps a tab of the database window to the folder, title and filter of its file chooser.
 * ChooseDbFile looks the tab up with FindDbFileChoice and passes the entry on with the path length
 * limit.
 */
#include "editor/settings/db_file_choice.h"

#include "model/database/database.h"

namespace {

struct DBFILECHOICE {
    int32_t nTab;
    FILECHOICE choice;
};

const DBFILECHOICE kChoices[] = {
    {DB_BMP_CHARA_EXC, {"bmp\\chara_sp\\", "専用bmpの選択", "BitmapFile ( *.bmp )", "*.bmp", "bmp"}},
    {DB_SWORD_TYPE, {"bmp\\sword\\", "ビットマップの選択", "BitmapFile ( *.bmp )", "*.bmp", "bmp"}},
    {DB_EFFECT, {"bmp\\effect\\", "ビットマップの選択", "BitmapFile ( *.bmp )", "*.bmp", "bmp"}},
    {DB_PICTURE, {"bmp\\picture\\", "ビットマップの選択", "BitmapFile ( *.bmp )", "*.bmp", "bmp"}},
    {DB_SOUND, {"wave", "効果音の選択", "WaveFile ( *.wav )", "*.wav", "wav"}},
    {DB_BGM, {"bgm\\", "BGMの選択", "BgmFile ( *.mid;*.ogg )", "*.mid;*.ogg", "mid"}},
};

}  // namespace

const FILECHOICE* FindDbFileChoice(int32_t nTab)
{
    for (const DBFILECHOICE& c : kChoices)
        if (c.nTab == nTab) return &c.choice;
    // A tab without an entry gives null, which ChooseDbFile turns into 0 without opening a
    // chooser.
    return nullptr;
}

int ChooseDbFile(void* hOwner, int32_t nTab, std::string& path)
{
    const FILECHOICE* lpChoice = FindDbFileChoice(nTab);
    return lpChoice ? ChooseProjectFile(hOwner, *lpChoice, path, DB_PATH_BYTES) : 0;
}
