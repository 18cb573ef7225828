// Summary lines of the graphic, animation, effect, picture, screen, sound and code kinds, and of
// the item kind フローの変更.
#include "base/helpers.h"
#include "editor/commands/cmd_text.h"
#include "editor/commands/cmd_text_parts.h"
#include "model/flow/param_layout.h"

#include <cstdint>
#include <string>

namespace {

// Time zero and the kind.
void ZeroAndKind(std::string& strText, const cEdCommand& cmd)
{
    // Writes 0 instead of the command's stored time, so a value left in m_nTime does not show.
    // With the parallel flag the part reads "P-0".
    CmdTimeText(strText, cmd, 0);
    CmdKindAndSeparator(strText, cmd);
}

// The fixed time part of a command that removes what it showed: "P-0" and a separator, whatever
// the parallel flag (the kind text then adds a second separator).
void RemovalTimePart(std::string& strText)
{
    // The prefix is written literally, as CmdTimeText would leave it out for a command that is not
    // parallel. With the kind text after it the line starts "P-0 ◆ ◆" and the kind name follows.
    strText += "P-0";
    CmdSeparator(strText);
}

// Kinds 29 and 30: the entry, its run mode and loop flag.
void KindEffectLine(std::string& strText, const cEdCommand& cmd, int32_t nTime, const char* lpName)
{
    // Character and screen effects keep their settings at the same parameter positions, so one
    // routine serves both. Time and name come from the caller because they are read from different
    // database lists.
    CmdTimeText(strText, cmd, nTime);
    CmdKindAndSeparator(strText, cmd);
    // Entry 0 means no effect. The time part is already written by now, and the run mode and loop
    // flag are left out because they would describe nothing.
    if (CmdParam(cmd, PARAM_CHARA_EFFECT_ENTRY) == 0) {
        strText += " なし";
        return;
    }
    strText += ' ';
    strText += lpName;
    const int32_t nRun = CmdParam(cmd, PARAM_CHARA_EFFECT_RUN);
    // Run mode 0 is the plain case and is not mentioned. Mode 2, the round trip, shows its name
    // here and has also doubled the time at the front.
    if (nRun != 0) {
        strText += ' ';
        strText += CmdChoice(EffectRunNames, nRun);
    }
    if (CmdParam(cmd, PARAM_CHARA_EFFECT_LOOP) != 0) strText += " ループ実行";
}

// For kinds that take no time and have just a name to show. An empty name leaves the line ending
// in a space.
void NameAfterZero(std::string& strText, const cEdCommand& cmd, const char* lpName)
{
    ZeroAndKind(strText, cmd);
    strText += ' ';
    strText += lpName;
}

}  // namespace

void CmdTextGraphic(std::string& strText, const cEdCommand& cmd) { ZeroAndKind(strText, cmd); }

void CmdTextBaseAnimSet(std::string& strText, const cEdCommand& cmd)
{
    NameAfterZero(strText, cmd, AnimeSetName(CmdParam(cmd, PARAM_DB_ENTRY)));
}

void CmdTextAnime(std::string& strText, const cEdCommand& cmd)
{
    // The number is read once so that time and name describe the same record. Entry 0 is an
    // ordinary animation here, unlike in the effect and picture lines, where it stands for
    // removal.
    const int32_t nAnime = CmdParam(cmd, PARAM_DB_ENTRY);
    CmdTimeText(strText, cmd, AnimeTime(nAnime));
    CmdKindAndSeparator(strText, cmd);
    strText += ' ';
    strText += AnimeName(nAnime);
}

void CmdTextEffect(std::string& strText, const cEdCommand& cmd)
{
    const int32_t nEffect = CmdParam(cmd, PARAM_EFFECT_ENTRY);
    // A command without this parameter reads as 0 too and is therefore shown as a removal.
    if (nEffect == 0) {
        RemovalTimePart(strText);
        CmdKindAndSeparator(strText, cmd);
        strText += " エフェクトの消去";
        return;
    }
    CmdTimeText(strText, cmd, EffectTime(nEffect));
    CmdKindAndSeparator(strText, cmd);
    strText += ' ';
    strText += EffectName(nEffect);
}

void CmdTextCharaEffect(std::string& strText, const cEdCommand& cmd)
{
    const int32_t nEntry = CmdParam(cmd, PARAM_CHARA_EFFECT_ENTRY);
    // The run mode has to be passed on, as it changes the duration: an entry of 30 shows 60 when
    // run as a round trip.
    const int32_t nTime = CharaEffectTime(nEntry, CmdParam(cmd, PARAM_CHARA_EFFECT_RUN));
    KindEffectLine(strText, cmd, nTime, CharaEffectName(nEntry));
}

void CmdTextScreenEffect(std::string& strText, const cEdCommand& cmd)
{
    // The character effect positions are used on purpose of the shared layout; only the lists
    // behind the time and the name differ.
    const int32_t nEntry = CmdParam(cmd, PARAM_CHARA_EFFECT_ENTRY);
    const int32_t nTime = ScreenEffectTime(nEntry, CmdParam(cmd, PARAM_CHARA_EFFECT_RUN));
    KindEffectLine(strText, cmd, nTime, ScreenEffectName(nEntry));
}

void CmdTextPicture(std::string& strText, const cEdCommand& cmd)
{
    const int32_t nPicture = CmdParam(cmd, PARAM_PICTURE_ENTRY);
    // Entry 0 removes the picture. This returns before the show mode is looked at, so a leftover
    // mode or time has no influence on the line.
    if (nPicture == 0) {
        RemovalTimePart(strText);
        CmdKindAndSeparator(strText, cmd);
        strText += " ピクチャーの消去";
        return;
    }
    // Only the timed mode follows the parallel flag. Waiting for a key has no known length and
    // shows "?", and showing until the stage ends is always written with "P-". An unknown mode
    // adds no time part, so the line then begins with the separator.
    switch (CmdParam(cmd, PARAM_PICTURE_SHOW)) {
    case SHOW_UNTIL_KEY: strText += "?"; break;
    case SHOW_UNTIL_STAGE_END: strText += "P-∞"; break;
    case SHOW_FOR_TIME: CmdTimeText(strText, cmd, CmdParam(cmd, PARAM_PICTURE_TIME)); break;
    default: break;
    }
    CmdKindAndSeparator(strText, cmd);
    strText += ' ';
    strText += PictureName(nPicture);
}

void CmdTextScreenColor(std::string& strText, const cEdCommand& cmd)
{
    const bool bFlash = CmdParam(cmd, PARAM_COLOR_FLASH) != 0;
    const int32_t nTime = CmdParam(cmd, PARAM_COLOR_TIME);
    const int32_t nFlashes = CmdParam(cmd, PARAM_COLOR_FLASHES);
    // Flashing repeats the colour time: 30 with 4 flashes shows 120. The product is formed in 64
    // bits before clamping, and without flashing the count is ignored.
    CmdTimeText(strText, cmd, bFlash ? Saturate32(int64_t(nTime) * nFlashes) : nTime);
    CmdKindAndSeparator(strText, cmd);
    // Restoring needs no colour values, so the line ends here. The time part above still applies,
    // including the multiplication by the flashes.
    if (CmdParam(cmd, PARAM_COLOR_RESTORE) != 0) {
        strText += " 元に戻す";
        return;
    }
    // Red 255 at half strength reads " R255 G0 B0 50%". The casts give the variadic call the int
    // that %d expects.
    StrAppendF(strText, " R%d G%d B%d %d%%", int(CmdParam(cmd, PARAM_COLOR_R)), int(CmdParam(cmd, PARAM_COLOR_G)),
               int(CmdParam(cmd, PARAM_COLOR_B)), int(CmdParam(cmd, PARAM_COLOR_STRENGTH)));
    if (bFlash) StrAppendF(strText, " 瞬間表示 × %d", int(nFlashes));
}

void CmdTextBackground(std::string& strText, const cEdCommand& cmd)
{
    ZeroAndKind(strText, cmd);
    // The layer number is printed as stored, without a range check. An unknown action leaves its
    // place empty after "を".
    StrAppendF(strText, " %d番 を %s", int(CmdParam(cmd, PARAM_BACK_LAYER)),
               CmdChoice(BackActionNames, CmdParam(cmd, PARAM_BACK_ACTION)));
}

void CmdTextSound(std::string& strText, const cEdCommand& cmd)
{
    NameAfterZero(strText, cmd, SoundName(CmdParam(cmd, PARAM_DB_ENTRY)));
}

void CmdTextBgm(std::string& strText, const cEdCommand& cmd)
{
    // The entry is read from a BGM position of its own, not from PARAM_DB_ENTRY as for sounds.
    NameAfterZero(strText, cmd, BgmName(CmdParam(cmd, PARAM_BGM_ENTRY)));
}

// The name is the command's own text instead of a database entry, and it is appended whole,
// without shortening.
void CmdTextCode(std::string& strText, const cEdCommand& cmd) { NameAfterZero(strText, cmd, cmd.m_strText.c_str()); }

void CmdTextFlowChange(std::string& strText, const cEdCommand& cmd) { ZeroAndKind(strText, cmd); }
