/*
 * Holds the animation rules shared by the database pages and the pattern dialog as functions
 * without window access: row texts, sample limits, and the conversion of frames and sample values
 * into what the preview plays and draws. AnimePreviewAnimation supplies the player's frames,
 * AnimePreviewFrame turns the player's cell into a graphic frame, and AnimePreviewChara packs that
 * into an entry to draw.
 */
#include "editor/settings/db_anime_rules.h"

#include "base/strings.h"

#include <climits>

// Cell 3 with time 5 reads "3-5", with the run mark in front if the frame runs a command.
void AnimeFrameRowText(std::string& strText, int32_t, const cEdAnimeFrame& frame)
{
    StrFormat(strText, frame.m_bCommand ? "実行 %d-%d" : "%d-%d", static_cast<int>(frame.m_nFrame),
              static_cast<int>(frame.m_nTime));
}

void AnimeSetRowText(std::string& strText, int32_t, const cEdAnime& anime)
{
    StrFormat(strText, "%s ×%d", anime.m_strName.c_str(), static_cast<int>(anime.m_vFrame.size()));
}

ANIMESAMPLERULE AnimeSampleRule(int32_t nKind, int32_t nCharaExcRecords)
{
    // These values serve the kinds without a case below: start box disabled and its range left
    // alone, numbers 1 to 119, chooser enabled.
    ANIMESAMPLERULE rule = {false, false, 0, 0, 1, 119, true};
    switch (nKind) {
    case ANIME_SAMPLE_CHARA:
        rule.bStartEnabled = rule.bStartRanged = true;
        rule.nStartMax = 19;
        break;
    case ANIME_SAMPLE_CHARA_EXC:
        rule.bStartEnabled = rule.bStartRanged = true;
        rule.nStartMax = 239;
        // Record 0 is no bitmap; with no other record the box still has a range to clamp into.
        rule.nNumberMax = nCharaExcRecords - 1 < 1 ? 1 : nCharaExcRecords - 1;
        rule.bChooserEnabled = false;
        break;
    default:
        break;
    }
    return rule;
}

cAnimation AnimePreviewAnimation(const cVector<cEdAnimeFrame>& vFrames)
{
    cAnimation anim;
    for (const cEdAnimeFrame& frame : vFrames) {
        // Multiplied in 64 bits and then capped, so a very long display time cannot overflow into
        // a negative duration.
        const int64_t nTicks = static_cast<int64_t>(frame.m_nTime) * ANIME_TICKS_PER_TENTH;
        anim.push_back(ANIMFRAME{frame.m_nFrame, nTicks > INT32_MAX ? INT32_MAX : static_cast<int32_t>(nTicks), 0});
    }
    // Makes the player start over after the last frame. It is added for an empty frame list too,
    // so the animation has at least one entry.
    anim.push_back(ANIMFRAME{ANIM_CODE_RESTART, 0, 0});
    return anim;
}

bool IsFlyingSetRow(int32_t nRow) { return nRow == ANIMESET_FLY || nRow == ANIMESET_FLY_MOVE; }

int32_t AnimePreviewFrame(int32_t nStart, int32_t nCell, int32_t nSetRow, int32_t nFlyOffset)
{
    // Start 3, cell 2 and offset 8 give frame 13 on a flying row and 5 on others. The 64-bit sum
    // is capped to the 32-bit range.
    int64_t n = static_cast<int64_t>(nStart) + nCell;
    if (IsFlyingSetRow(nSetRow)) n += nFlyOffset;
    return n > INT32_MAX ? INT32_MAX : n < INT32_MIN ? INT32_MIN : static_cast<int32_t>(n);
}

// Frame 40000 becomes -1 here, where a plain 16-bit cast would give -25536.
cEdChara AnimePreviewChara(int32_t nKind, int32_t nNumber, int32_t nFrame)
{
    cEdChara entry;
    entry.m_nGraphicKind = static_cast<int8_t>(nKind);
    entry.m_nGraphic = static_cast<int16_t>(nNumber);
    // A frame beyond the field draws nothing rather than a wrapped cell.
    entry.m_nGraphicShift = static_cast<int16_t>(nFrame > INT16_MAX ? -1 : nFrame < INT16_MIN ? -1 : nFrame);
    return entry;
}

// Returns true only if it added the default frame; existing frames are left untouched.
bool PadAnimeFrames(cEdAnime& anime)
{
    if (!anime.m_vFrame.empty()) return false;
    anime.m_vFrame.push_back(cEdAnimeFrame());
    return true;
}

void CopySetSample(cEdAnimeSet& set, int32_t nIndex)
{
    // The check also covers an empty set, so reading animation 0 below is valid. Index 0 copies
    // the sample onto itself and changes nothing.
    if (nIndex < 0 || nIndex >= set.m_vAnime.Count()) return;
    const cEdAnime& first = set.m_vAnime[0];
    cEdAnime& anime = set.m_vAnime[nIndex];
    anime.m_nSampleKind = first.m_nSampleKind;
    anime.m_nSampleNo = first.m_nSampleNo;
    anime.m_nSampleStart = first.m_nSampleStart;
}
