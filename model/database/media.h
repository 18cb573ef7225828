// Pictures (data\database\Picture.dat), sound effects (Sound.dat) and music (Bgm.dat): each a
// name and a media file chosen in the Editor, which commands refer to by position.
#pragma once
#include "model/record/record_list.h"

#include <string>

// The layout shared by the three: the name-follows-file flag, the name and the file path.
class cEdMediaFile : public cSaveRecord {
public:
    enum { NAME_IS_FILE_VERSION = 151 };
    void SetDefault() { ClearData(); }
    void RegisterMembers(int32_t nVersion) override;
    void Load(cByteSource& file) override;
    bool operator==(const cEdMediaFile& other) const { return IsEqual(*this, other) != 0; }
    bool operator!=(const cEdMediaFile& other) const { return !(*this == other); }

    int32_t m_bNameIsFile = 0;  // "ファイル名と同じ"
    std::string m_strName;
    std::string m_strPath;  // relative to the project folder

protected:
    cEdMediaFile() = default;
};

// A bitmap shown as a picture (chosen in bmp\picture\).
class cEdPicture : public cEdMediaFile {
    SAVE_RECORD(cEdPicture)
    cEdPicture();
};

// A sound effect (a WAV file chosen in wave\).
class cEdSound : public cEdMediaFile {
    SAVE_RECORD(cEdSound)
    cEdSound();
};

// Background music (a MIDI or OGG Vorbis file chosen in bgm\).
class cEdBgm : public cEdMediaFile {
    SAVE_RECORD(cEdBgm)
    cEdBgm();
};
