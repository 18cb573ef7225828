// Replays: the player's input of one stage, frame by frame, with what is needed to play the stage
// again identically: the stage itself, the random seed of the attempt and the play data as the
// stage started. The input is kept as two run-length streams of 16-bit words, player 1's direction
// word and button word, each a list of values and a list of how many frames each value lasted; the
// two streams are independent, so their runs end at different frames.
//
// While a stage is played the Game records into buffer 0 of g_aReplay; every new attempt moves
// buffer 0 to buffer 1 (F1 saves the last attempt, F2 the one before). During playback buffer 0
// holds the replay being played.
//
// Replay file ("<stage>_00.rpl4_420" in user_data\rpl4\), little-endian:
//   int32 data version;
//   the stage in the body format of a stage file in the Game's form (placed entries preceded by
//   int32 0), ending with the stage end marker: the settings, ranking items, auto-vanish sets,
//   background layers and variable names of the keep stage, the stage palette and the placed
//   layers of the work stage;
//   the replay's record stream (int32 1, the seed, int32 0), then the direction values (uint32
//   count + count x u16), the button values (uint32 count + count x u16), the direction runs
//   (uint32 count + count x uint32), the button runs (uint32 count + count x uint32);
//   the play data as the stage started (absent in files of version 172 and older).
//
// Damaged files. LoadFile reads every part into scratch copies and takes them over only when all
// of it was read and is playable: value and run counts that differ, a run of 0, a stage without a
// player, or a file of a newer data version are refused, and then nothing changes.
#pragma once
#include "base/containers.h"
#include "game/play/chara_stock.h"
#include "model/record/record.h"
#include "model/stage/stage.h"

#include <cstdint>
#include <string>

enum {
    REPLAY_BUFFERS = 2,
    REPLAY_PLAYDATA_VERSION = 173,  // files of older versions have no play data
    REPLAY_PROPOSALS = 9,           // candidate digits i and j of a proposed name: 0 .. 8 each
};

class cReplay : public cSaveRecord {
    SAVE_RECORD(cReplay)
    // Empty streams, seed 0, positions 0.
    cReplay();
    // Registers the seed (the one member, at every version).
    void RegisterMembers(int32_t nVersion) override;
    // The record stream, then the four lists in file order; counts are checked against the bytes
    // left, and differing value and run counts or a run of 0 are damaged data.
    void Load(cByteSource& file) override;
    void Save(cByteSink& file) override;

    // Seed 0, empty streams, positions 0.
    void Clear();
    // The streams and the seed of another replay (not its playback positions).
    void Assign(const cReplay& other);
    // Appends one frame: each stream lengthens its last run when the word repeats, else starts a
    // new value with run 1.
    void RecordFrame(uint16_t nDir, uint16_t nButton);
    // The next frame's words: 0 when a frame was produced, 1 when either stream has ended
    // (nothing written).
    int32_t PlayFrame(uint16_t& nDir, uint16_t& nButton);
    // Playback from the first frame.
    void Rewind();
    // Frames that playback produces: the shorter of the two streams' total runs.
    int64_t FrameCount() const;
    // Nothing recorded (no direction values).
    bool Empty() const { return m_vDirValue.empty(); }

    // Writes the replay file: the stage from the work stage (palette and placed layers) and the
    // keep stage (everything else), this replay and the play data snapshot. 1 when written; 0 when
    // the file cannot be created or written (the previous file unchanged). The stages in memory
    // are not changed.
    int32_t SaveFile(const char* lpPath, const cEdStage& stage, const cEdStage& keep, cPlayData& snapshot);
    // Reads a replay file: the stage into the work stage (the keep stage takes its settings and
    // no entries), the streams and seed into this replay, the play data (version 173 and later).
    // 1 when read; 0 when the file cannot be opened or is refused (see the file comment), and then
    // nothing changed. The playback positions are not touched; stage.m_strLoadPath is not set.
    int32_t LoadFile(const char* lpPath, cEdStage& stage, cEdStage& keep, cPlayData& data);
    // The same with the whole file (from its data version on) in a byte sink / source.
    int32_t SaveTo(cByteSink& file, const cEdStage& stage, const cEdStage& keep, cPlayData& snapshot);
    int32_t LoadFrom(cByteSource& file, cEdStage& stage, cEdStage& keep, cPlayData& data);

    // ---- saved ----
    cVector<uint16_t> m_vDirValue;
    cVector<uint16_t> m_vButtonValue;
    cVector<uint32_t> m_vDirRun;
    cVector<uint32_t> m_vButtonRun;
    int32_t m_nSeed = 0;
    // ---- playback position (not saved) ----
    int32_t m_nDirPos = 0;
    int32_t m_nButtonPos = 0;
    int32_t m_nDirCount = 0;
    int32_t m_nButtonCount = 0;
};

// Writes part 2 of a replay file: a copy of the work stage with the keep stage's settings,
// normalised as a stage save normalises, in the Game's form. The stages themselves do not change.
void SaveStageForReplay(const cEdStage& stage, cByteSink& file, const cEdStage& keep);

// One replay buffer: the recording and the play data as its stage started.
struct REPLAYBUFFER {
    cReplay replay;
    cPlayData start;
};
// Buffer 0: the attempt being played (or played back), buffer 1: the attempt before it
// (game/shell/globals.cpp).
extern REPLAYBUFFER g_aReplay[REPLAY_BUFFERS];
// Empties both buffers' recordings.
void ClearReplays();

// The replay file name proposed for a stage file: the stage's file name with its extension
// replaced, "_ij" before the extension and "rpl4_420" as extension (Stage.stg4_420 gives
// Stage_00.rpl4_420), for the first i, j (0..8, j fastest) whose file does not exist in
// user_data\rpl4\ (pfnExists is asked with "user_data\rpl4\<name>"); the last candidate (_88) when
// all exist. "" for an empty stage path.
std::string ProposeReplayName(const std::string& stagePath, bool (*pfnExists)(const char* lpPath));
// "rpl4_420": the extension of the replay files this program writes.
std::string ReplayExtension();
