// The replay record: its record stream with the four run lists, and recording and playing back the
// two run-length streams.
#include "game/stage/replay/replay.h"

#include <cstdint>

namespace {

const char kRunCountDiffers[] = "リプレイの入力値と長さの数が一致しません";
const char kEmptyRun[] = "リプレイに長さ 0 の入力があります";

// A list of 16-bit words: resized to the count, then read over.
void LoadWordList(cVector<uint16_t>& list, cByteSource& file)
{
    int32_t nCount = 0;
    if (!file.ReadCount(nCount, 2)) return;
    list.assign(static_cast<size_t>(nCount), 0);
    if (nCount) file.ReadElements(list.data(), nCount, 2);
}

void SaveWordList(const cVector<uint16_t>& list, cByteSink& file)
{
    file.WriteI32(list.Count());
    if (!list.empty()) file.WriteElements(list.data(), list.Count(), 2);
}

// The values and runs of one stream belong together, and every value lasts at least one frame.
void CheckStream(const cVector<uint16_t>& values, const cVector<uint32_t>& runs, cByteSource& file)
{
    if (!file.IsGood()) return;
    if (values.size() != runs.size()) {
        file.Fail(kRunCountDiffers);
        return;
    }
    for (uint32_t nRun : runs) {
        if (nRun == 0) {
            file.Fail(kEmptyRun);
            return;
        }
    }
}

// One frame appended to a stream. A run that has reached the largest count starts a new value
// with the same word, so that no run ever wraps to 0.
void AppendFrame(cVector<uint16_t>& values, cVector<uint32_t>& runs, uint16_t nWord)
{
    if (!values.empty() && values.back() == nWord && runs.back() < UINT32_MAX) {
        runs.back()++;
        return;
    }
    values.push_back(nWord);
    runs.push_back(1);
}

// The value at the stream's position; the position moves on when that value's run is complete.
uint16_t NextWord(const cVector<uint16_t>& values, const cVector<uint32_t>& runs, int32_t& nPos, int32_t& nCount)
{
    const uint16_t nWord = values[nPos];
    nCount++;
    if (static_cast<uint32_t>(nCount) >= runs[nPos]) {
        nCount = 0;
        nPos++;
    }
    return nWord;
}

bool StreamEnded(const cVector<uint16_t>& values, const cVector<uint32_t>& runs, int32_t nPos)
{
    return nPos < 0 || nPos >= values.Count() || nPos >= runs.Count();
}

int64_t TotalFrames(const cVector<uint32_t>& runs)
{
    int64_t nTotal = 0;
    for (uint32_t nRun : runs) nTotal += nRun;
    return nTotal;
}

}  // namespace

cReplay::cReplay() { RegisterMembers(DATA_VERSION_CURRENT); }

void cReplay::RegisterMembers(int32_t)
{
    ClearMemberList();
    AddMember(&m_nSeed);
}

void cReplay::Load(cByteSource& file)
{
    cSaveRecord::Load(file);
    LoadWordList(m_vDirValue, file);
    LoadWordList(m_vButtonValue, file);
    LoadIntList(m_vDirRun, file);
    LoadIntList(m_vButtonRun, file);
    CheckStream(m_vDirValue, m_vDirRun, file);
    CheckStream(m_vButtonValue, m_vButtonRun, file);
}

void cReplay::Save(cByteSink& file)
{
    cSaveRecord::Save(file);
    SaveWordList(m_vDirValue, file);
    SaveWordList(m_vButtonValue, file);
    SaveIntList(m_vDirRun, file);
    SaveIntList(m_vButtonRun, file);
}

void cReplay::Clear()
{
    ClearData();
    m_vDirValue.clear();
    m_vButtonValue.clear();
    m_vDirRun.clear();
    m_vButtonRun.clear();
    Rewind();
}

void cReplay::Assign(const cReplay& other)
{
    if (&other == this) return;
    m_vDirValue = other.m_vDirValue;
    m_vButtonValue = other.m_vButtonValue;
    m_vDirRun = other.m_vDirRun;
    m_vButtonRun = other.m_vButtonRun;
    m_nSeed = other.m_nSeed;
}

void cReplay::RecordFrame(uint16_t nDir, uint16_t nButton)
{
    AppendFrame(m_vDirValue, m_vDirRun, nDir);
    AppendFrame(m_vButtonValue, m_vButtonRun, nButton);
}

int32_t cReplay::PlayFrame(uint16_t& nDir, uint16_t& nButton)
{
    if (StreamEnded(m_vDirValue, m_vDirRun, m_nDirPos) || StreamEnded(m_vButtonValue, m_vButtonRun, m_nButtonPos))
        return 1;
    nDir = NextWord(m_vDirValue, m_vDirRun, m_nDirPos, m_nDirCount);
    nButton = NextWord(m_vButtonValue, m_vButtonRun, m_nButtonPos, m_nButtonCount);
    return 0;
}

void cReplay::Rewind()
{
    m_nDirPos = 0;
    m_nButtonPos = 0;
    m_nDirCount = 0;
    m_nButtonCount = 0;
}

int64_t cReplay::FrameCount() const
{
    const int64_t nDir = TotalFrames(m_vDirRun);
    const int64_t nButton = TotalFrames(m_vButtonRun);
    return nDir < nButton ? nDir : nButton;
}

void ClearReplays()
{
    for (REPLAYBUFFER& buffer : g_aReplay) buffer.replay.Clear();
}
