// Fuzz target over the record and list loaders: whatever the bytes, a load either succeeds, and
// then the record re-saves and reloads to the same bytes, or fails and leaves the record or list
// exactly as it was. ASan and UBSan watch every read.
#include "tests/model/record/sample_records.h"
#include "tests/support/fuzz_support.h"

namespace {

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* lpData, size_t nSize)
{
    g_Platform.pfnMessageBox = SilentBox;
    SetDataVersion(DATA_VERSION_CURRENT, static_cast<int32_t>(nSize & 1));

    {
        cSampleEntry rec;
        rec.Fill(3);
        const cSampleEntry before(rec);
        cMemorySource source(lpData, nSize);
        if (rec.LoadFrom(source)) CheckRoundTrip(rec);
        else Check(rec == before);
    }
    {
        cVector<cSampleEntry> list(2);
        list[0].Fill(5);
        list[1].Fill(6);
        const cVector<cSampleEntry> before(list);
        cMemorySource source(lpData, nSize);
        if (LoadListFrom(list, source)) {
            cMemorySink sink;
            Check(SaveListTo(list, sink) == 1);
            cVector<cSampleEntry> again;
            const std::string saved = sink.Bytes();
            cMemorySource reread(saved);
            Check(LoadListFrom(again, reread) == 1);
            cMemorySink resaved;
            Check(SaveListTo(again, resaved) == 1);
            Check(resaved.Bytes() == saved);
        } else {
            Check(list.Count() == 2 && list[0] == before[0] && list[1] == before[1]);
        }
    }
    {
        cSampleNode node;
        node.m_nValue = 9;
        cMemorySource source(lpData, nSize);
        if (node.LoadFrom(source)) CheckRoundTrip(node);
        else Check(node.m_nValue == 9 && !node.m_spChild);
    }
    return 0;
}
