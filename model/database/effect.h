// Effect records: animated bitmap effects (data\database\Effect.dat), effects on a character's
// picture (CharaEffect.dat) and on the whole screen (ScrEffect.dat). A character or screen
// effect is a kind and five parameters; effect_vocab.h gives each kind its texts and ranges.
#pragma once
#include "model/record/record_list.h"

#include <string>

// One frame of a bitmap effect ("アニメ").
class cEdEffectFrame : public cSaveRecord {
    SAVE_RECORD(cEdEffectFrame)
    cEdEffectFrame();
    void SetDefault();
    void RegisterMembers(int32_t nVersion) override;
    bool operator==(const cEdEffectFrame& other) const { return IsEqual(*this, other) != 0; }
    bool operator!=(const cEdEffectFrame& other) const { return !(*this == other); }

    int32_t m_nFrame = 0;  // "コマ"
    int32_t m_nTime = 1;   // "表示時間(1/10s)"
};

// A bitmap effect: the bitmap is cut into cells of the given size; the frames show them in turn.
class cEdEffect : public cSaveRecord {
    SAVE_RECORD(cEdEffect)
    enum { NAME_IS_FILE_VERSION = 151 };
    cEdEffect();
    void SetDefault();
    void RegisterMembers(int32_t nVersion) override;
    void Load(cByteSource& file) override;
    void Save(cByteSink& file) override;
    bool operator==(const cEdEffect& other) const;
    bool operator!=(const cEdEffect& other) const { return !(*this == other); }

    int32_t m_bNameIsFile = 0;  // "ファイル名と同じ"
    int32_t m_nWidth = 32;      // "横幅" of a cell
    int32_t m_nHeight = 32;     // "縦幅" of a cell
    int32_t m_bAllowGiant = 0;  // "巨大化を許可"
    std::string m_strName;
    std::string m_strPath;  // the bitmap, relative to the project folder
    cVector<cEdEffectFrame> m_vFrame;
};

enum { EFFECT_PARAM_COUNT = 5, EFFECT_KIND_NONE = 0 };

// The layout of character and screen effects: a kind and its five parameters (parameter 1 is
// the running time in 1/10 s for every kind).
class cEdKindEffect : public cSaveRecord {
public:
    void SetDefault();
    void RegisterMembers(int32_t nVersion) override;
    bool operator==(const cEdKindEffect& other) const { return IsEqual(*this, other) != 0; }
    bool operator!=(const cEdKindEffect& other) const { return !(*this == other); }

    int32_t m_nKind = 1;  // EFFECT_KIND_NONE, or a kind of the vocabulary
    int32_t m_anParam[EFFECT_PARAM_COUNT] = {};
    std::string m_strName;

protected:
    cEdKindEffect() = default;
};

class cEdCharaEffect : public cEdKindEffect {
    SAVE_RECORD(cEdCharaEffect)
    cEdCharaEffect();
};

class cEdScrEffect : public cEdKindEffect {
    SAVE_RECORD(cEdScrEffect)
    cEdScrEffect();
};
