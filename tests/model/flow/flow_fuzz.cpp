// Fuzz target over the flow record loaders: whatever the bytes, a load either succeeds, and then
// the record re-saves and reloads to the same bytes, or fails and leaves the record or list as it
// was. Odd-sized inputs are read by the Game's rules (carriage returns removed, test-play flows
// removed). ASan and UBSan watch every read and every upgrade.
#include "model/flow/flow.h"
#include "tests/support/fuzz_support.h"

namespace {

// A record read from the bytes survives a save and a load unchanged; a failed load leaves it
// as it was.
template <class R>
void TryRecord(const uint8_t* lpData, size_t nSize, R record)
{
    const R before(record);
    cMemorySource source(lpData, nSize);
    if (!record.LoadFrom(source)) {
        Check(record == before);
        return;
    }
    CheckRoundTrip(record);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* lpData, size_t nSize)
{
    g_Platform.pfnMessageBox = SilentBox;
    const int32_t bGame = static_cast<int32_t>(nSize & 1);
    SetDataVersion(DATA_VERSION_CURRENT, bGame);
    g_nModelSide = bGame ? MODEL_GAME : MODEL_EDITOR;
    g_bTestPlayStart = 0;

    cEdFlow flow;
    flow.m_nTrigger = 4;
    flow.m_CmdList.resize(1);
    flow.m_CmdList[0].m_nKind = CMD_MOVE_LINE;
    flow.m_CmdList[0].NewMove();
    TryRecord(lpData, nSize, flow);

    cEdCommand cmd;
    cmd.m_nKind = CMD_SHOT;
    cmd.NewShot();
    TryRecord(lpData, nSize, cmd);

    TryRecord(lpData, nSize, cEdCondition());
    TryRecord(lpData, nSize, cEdKeyCond());
    TryRecord(lpData, nSize, cEdMove());
    TryRecord(lpData, nSize, cEdShot());

    cEdFlowList list(2, flow);
    const cEdFlowList before(list);
    cMemorySource source(lpData, nSize);
    if (LoadListFrom(list, source)) {
        cMemorySink sink;
        Check(SaveListTo(list, sink) == 1);
        const std::string saved = sink.Bytes();
        cEdFlowList again;
        cMemorySource reread(saved);
        Check(LoadListFrom(again, reread) == 1);
        cMemorySink resaved;
        Check(SaveListTo(again, resaved) == 1);
        Check(resaved.Bytes() == saved);
    } else {
        Check(list == before);
    }
    return 0;
}
