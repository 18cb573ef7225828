// The shared parts of the command summary lines, the project names they read and the two tables.
#include "editor/commands/cmd_text.h"

#include "base/helpers.h"
#include "base/strings.h"
#include "editor/commands/cmd_text_parts.h"
#include "editor/commands/text_context.h"
#include "model/flow/choice_list.h"

#include <cstdarg>
#include <cstdint>

namespace {

// The name of element n of a list of named records, "" outside it (never the checked access,
// which would end the Editor on a bad number).
template <class V>
const char* NameAt(const V* lpList, int32_t n)
{
    // The null test must come first: PaletteEntryName passes a null list when no palette applies.
    // A list of three records accepts 0 to 2, while -1 and 3 give "".
    if (!lpList || n < 0 || n >= static_cast<int32_t>(lpList->size())) return "";
    // The pointer refers to the string inside the record, not to a copy. It must be used before
    // the project data changes, so the formatters append it at once.
    return (*lpList)[n].m_strName.c_str();
}

// The context is read anew on each call and the pointer may be null, so the name and time
// functions below test it before they take the address of a list.
const cEdDatabase* Database() { return FlowTextContext().lpDatabase; }

// Adds the frame times of entry n in 64 bits and clamps after every frame, so a long list can't
// overflow the running sum. A null list or an entry outside it counts as 0, the time shown for a
// missing record.
template <class V>
int32_t FrameSum(const V* lpList, int32_t n, bool bCap)
{
    if (!lpList || n < 0 || n >= static_cast<int32_t>(lpList->size())) return 0;
    int64_t nSum = 0;
    for (const auto& frame : (*lpList)[n].m_vFrame) {
        nSum = Saturate32(nSum + frame.m_nTime);
        // The cap works on the running sum, not on the finished total, and only from above. Frames
        // of 9000 and 2000 stop at 9999.
        if (bCap && nSum > 9999) nSum = 9999;
    }
    return static_cast<int32_t>(nSum);
}

// The duration is the first parameter of the entry, and the round trip doubles it: 30 becomes 60.
// The doubling runs in 64 bits, so 1500000000 gives 3000000000 and is then clamped to 2147483647
// instead of wrapping.
template <class V>
int32_t KindEffectTime(const V* lpList, int32_t n, int32_t nRunMode)
{
    if (!lpList || n < 0 || n >= static_cast<int32_t>(lpList->size())) return 0;
    const int64_t nTime = (*lpList)[n].m_anParam[0];
    enum { RUN_ROUND_TRIP = 2 };  // "往復実行" of EffectRunNames
    return Saturate32(nRunMode == RUN_ROUND_TRIP ? nTime * 2 : nTime);
}

}  // namespace

// ---- shared parts ----

void CmdTimeText(std::string& strText, const cEdCommand& cmd, int32_t nTime)
{
    // The flag is compared with 1, so any other non-zero value prints the time without the prefix.
    StrAppendF(strText, cmd.m_bParallel == 1 ? "P-%d" : "%d", static_cast<int>(nTime));
}

// The text is formatted into a fixed buffer before the prefix is added, so "P-" does not count
// towards the length limit. Existing content of strText is kept.
void CmdFormatParallel(std::string& strText, const cEdCommand& cmd, const char* lpFormat, ...)
{
    char szBuf[256];
    va_list args;
    va_start(args, lpFormat);
    FormatInto(szBuf, sizeof(szBuf), lpFormat, args);
    va_end(args);
    if (cmd.m_bParallel == 1) strText += "P-";
    strText += szBuf;
}

// The mark has a leading space but no trailing one. Whatever follows it has to bring its own
// space, which is why the detail parts of the lines begin with " ".
void CmdSeparator(std::string& strText) { strText += " ◆"; }

// The space is appended before the lookup result is tested, so an unknown kind leaves the same
// frame with an empty name. The owner selects the table, as the same kind number means different
// commands for characters and items.
void CmdKindText(std::string& strText, const cEdCommand& cmd)
{
    CmdSeparator(strText);
    const CMDKINDNAME* lpKind = FindCmdKind(cmd.m_nOwner, cmd.m_nKind);
    strText += ' ';
    if (lpKind && lpKind->lpName) strText += lpKind->lpName;
}

// The middle part of most lines. It goes after the time part and before the details, since
// everything here only appends and the call order is the text order.
void CmdKindAndSeparator(std::string& strText, const cEdCommand& cmd)
{
    CmdKindText(strText, cmd);
    CmdSeparator(strText);
}

// The result stays a fraction so that rounding happens once, when it is written. Speed 20 over 3
// hbl is 48 dots, hence 480 / 120, shown as 4.0. Any unit other than 1 is taken as hbl.
DECIMALFRACTION CmdEstimatedTimeFraction(int32_t nSpeed, int32_t nDistance, int32_t nUnit)
{
    // 0/1 keeps the denominator non-zero for whoever divides the fraction later.
    if (nSpeed == 0) return {0, 1};
    // D / (speed / 10) / 6 = D * 10 / (speed * 6), D in dots (1 hbl = 16 dots).
    const int64_t nDots = nUnit == 1 ? int64_t(nDistance) : int64_t(nDistance) * 16;
    // Both products are formed in 64 bits. The largest 32-bit distance times 16 and times 10 still
    // fits.
    return {nDots * 10, int64_t(nSpeed) * 6};
}

// The same value as a double. The movement lines use the fraction form instead, which keeps binary
// rounding out of the text.
double CmdEstimatedTime(int32_t nSpeed, int32_t nDistance, int32_t nUnit)
{
    return DecimalValue(CmdEstimatedTimeFraction(nSpeed, nDistance, nUnit));
}

// Going from 0 to 360 degrees at speed 6 gives 3600 / 36, that is 100. The end angle is widened
// before the subtraction, so angles at opposite 32-bit limits don't overflow.
DECIMALFRACTION CmdEstimatedTime2Fraction(int32_t nEnd, int32_t nStart, int32_t nSpeed)
{
    if (nSpeed == 0) return {0, 1};
    // (end - start) / speed * 10 / 6, without an absolute value.
    return {(int64_t(nEnd) - nStart) * 10, int64_t(nSpeed) * 6};
}

double CmdEstimatedTime2(int32_t nEnd, int32_t nStart, int32_t nSpeed)
{
    return DecimalValue(CmdEstimatedTime2Fraction(nEnd, nStart, nSpeed));
}

// ---- reads ----

int32_t CmdParam(const cEdCommand& cmd, int32_t n)
{
    // The lists can be shorter than a formatter expects. The 0 returned then is indistinguishable
    // from a stored 0, so a missing entry number is treated like entry 0.
    return n >= 0 && n < cmd.m_ParamList.Count() ? cmd.m_ParamList[n] : 0;
}

// A write outside the list is dropped. The list is not extended, so a caller can't add a parameter
// this way.
void SetCmdParam(cEdCommand& cmd, int32_t n, int32_t nValue)
{
    if (n >= 0 && n < cmd.m_ParamList.Count()) cmd.m_ParamList[n] = nValue;
}

const char* CmdChoice(const char* const* lpList, int32_t nRow) { return TextListRow(lpList, nRow); }

// Both limits are tested before the cast, so the cast never changes the value: 3000000000 becomes
// 2147483647 and 120 stays 120.
int32_t Saturate32(int64_t n)
{
    if (n > INT32_MAX) return INT32_MAX;
    if (n < INT32_MIN) return INT32_MIN;
    return static_cast<int32_t>(n);
}

// The name functions from here to BgmName share one pattern: without a database they give "",
// otherwise n is a zero-based index into the list that NameAt checks.
const char* AnimeSetName(int32_t n) { return Database() ? NameAt(&Database()->m_vAnimeSet, n) : ""; }
const char* AnimeName(int32_t n) { return Database() ? NameAt(&Database()->m_vAnime, n) : ""; }
const char* SwordTypeName(int32_t n) { return Database() ? NameAt(&Database()->m_vSwordType, n) : ""; }
const char* EffectName(int32_t n) { return Database() ? NameAt(&Database()->m_vEffect, n) : ""; }
const char* CharaEffectName(int32_t n) { return Database() ? NameAt(&Database()->m_vCharaEffect, n) : ""; }
const char* ScreenEffectName(int32_t n) { return Database() ? NameAt(&Database()->m_vScrEffect, n) : ""; }
const char* PictureName(int32_t n) { return Database() ? NameAt(&Database()->m_vPicture, n) : ""; }
const char* SoundName(int32_t n) { return Database() ? NameAt(&Database()->m_vSound, n) : ""; }
const char* BgmName(int32_t n) { return Database() ? NameAt(&Database()->m_vBgm, n) : ""; }

// Palette 0 is the common one and palette 1 that of the stage. For another number, or when the
// chosen palette is not loaded, the three pointers stay null and NameAt turns that into "".
const char* PaletteEntryName(int32_t nWhich, int32_t nPalette, int32_t nEntry)
{
    const FLOWTEXTCONTEXT& context = FlowTextContext();
    const cEdBlockList* lpBlocks = nullptr;
    const cEdCharaList* lpCharas = nullptr;
    const cEdItemList* lpItems = nullptr;
    if (nPalette == 0 && context.lpCommonPalette) {
        lpBlocks = &context.lpCommonPalette->m_vBlock;
        lpCharas = &context.lpCommonPalette->m_vChara;
        lpItems = &context.lpCommonPalette->m_vItem;
    } else if (nPalette == 1 && context.lpStage) {
        lpBlocks = &context.lpStage->m_vPalBlock;
        lpCharas = &context.lpStage->m_vPalChara;
        lpItems = &context.lpStage->m_vPalItem;
    }
    // The three lists have different record types, so each case calls its own instance of NameAt.
    switch (nWhich) {
    case PALETTE_BLOCK: return NameAt(lpBlocks, nEntry);
    case PALETTE_CHARA: return NameAt(lpCharas, nEntry);
    case PALETTE_ITEM: return NameAt(lpItems, nEntry);
    default: return "";
    }
}

// Set 0 holds the common variables and set 1 those of the current stage. The common list pointer
// goes to NameAt unchecked because NameAt accepts null, whereas the stage must be tested before
// its member is addressed.
const char* VariableName(int32_t nSet, int32_t nVar)
{
    const FLOWTEXTCONTEXT& context = FlowTextContext();
    if (nSet == 0) return NameAt(context.lpCommonVarNames, nVar);
    if (nSet == 1 && context.lpStage) return NameAt(&context.lpStage->m_vGValInfo, nVar);
    return "";
}

// The number is written whether or not the entry has a name, so a broken reference can still be
// identified. lpName may be empty but not null, as it is appended to a std::string.
void AppendNumberedName(std::string& strText, int32_t nNumber, const char* lpName)
{
    std::string strNumber;
    NumToStrZero(strNumber, nNumber, 3);
    strText += " 「";
    strText += strNumber;
    strText += ' ';
    strText += lpName;
    strText += "」";
}

// Only the animation sum is capped. The effect sum below passes false and can grow to the 32-bit
// limit.
int32_t AnimeTime(int32_t nAnime) { return Database() ? FrameSum(&Database()->m_vAnime, nAnime, true) : 0; }
int32_t EffectTime(int32_t nEffect) { return Database() ? FrameSum(&Database()->m_vEffect, nEffect, false) : 0; }

int32_t CharaEffectTime(int32_t nEntry, int32_t nRunMode)
{
    return Database() ? KindEffectTime(&Database()->m_vCharaEffect, nEntry, nRunMode) : 0;
}

int32_t ScreenEffectTime(int32_t nEntry, int32_t nRunMode)
{
    return Database() ? KindEffectTime(&Database()->m_vScrEffect, nEntry, nRunMode) : 0;
}

// ---- tables ----

const CMDSUMMARYFN CharaCmdSummaries[CHARA_CMD_KINDS] = {
    nullptr,
    CmdTextWait, CmdTextStraightMove, CmdTextGroundTurnMove, CmdTextCircleMove, CmdTextChargeMove,
    CmdTextHomingMove, CmdTextAvoidOffscreenMove, CmdTextDisableMove, CmdTextDirection, CmdTextJump,
    CmdTextShot, CmdTextSword, CmdTextSummonBlock, CmdTextSummonChara, CmdTextSummonItem,
    CmdTextFlowOperation, CmdTextStageClear, CmdTextGameWait, CmdTextMessage, CmdTextWarp,
    CmdTextTarget, CmdTextStatus, CmdTextStatus2, CmdTextItemGet, CmdTextGraphic,
    CmdTextBaseAnimSet, CmdTextAnime, CmdTextEffect, CmdTextCharaEffect, CmdTextScreenEffect,
    CmdTextPicture, CmdTextScreenColor, CmdTextBackground, CmdTextSound, CmdTextBgm,
    CmdTextCode,
};

// The position in the table is the kind number, so the order must not change. From entry 2 on,
// each formatter sits 15 places before its place in the character table: item kind 2 is character
// kind 17, and 21 is 36.
const CMDSUMMARYFN ItemCmdSummaries[ITEM_CMD_KINDS] = {
    nullptr,
    CmdTextFlowChange,
    CmdTextStageClear, CmdTextGameWait, CmdTextMessage, CmdTextWarp, CmdTextTarget,
    CmdTextStatus, CmdTextStatus2, CmdTextItemGet, CmdTextGraphic, CmdTextBaseAnimSet,
    CmdTextAnime, CmdTextEffect, CmdTextCharaEffect, CmdTextScreenEffect, CmdTextPicture,
    CmdTextScreenColor, CmdTextBackground, CmdTextSound, CmdTextBgm, CmdTextCode,
};
