/*
 * Builds the seed files in memory and returns them with their names. The records are filled from
 * fixed numbers, so the seeds' contents do not vary with outside input. One entry is saved under
 * an older data version, which needs a temporary change to the global version.
 */
#include "tests/model/record/seeds.h"

#include "tests/model/record/sample_records.h"

namespace {

template <class R>
std::string FileOf(R& record)
{
    cMemorySink sink;
    record.SaveTo(sink);
    return sink.Bytes();
}

template <class T>
std::string ListFileOf(cVector<T>& list)
{
    cMemorySink sink;
    SaveListTo(list, sink);
    return sink.Bytes();
}

}  // namespace

std::vector<SEEDFILE> SampleSeedFiles()
{
    std::vector<SEEDFILE> seeds;
    cSampleEntry full;
    full.Fill(7);
    seeds.push_back({"entry_full.dat", FileOf(full), true});
    cSampleEntry plain;
    seeds.push_back({"entry_default.dat", FileOf(plain), true});

    cSampleEntry old;
    old.Fill(4);
    int32_t nVersion = g_nDataVersion;
    // Version 299 leaves m_nAdded out of the stream. The previous value is restored right after,
    // or the later seeds would be old files too.
    g_nDataVersion = cSampleEntry::ADDED_VERSION - 1;
    seeds.push_back({"entry_v299.dat", FileOf(old), false});
    g_nDataVersion = nVersion;

    cVector<cSampleEntry> three(3);
    for (int i = 0; i < 3; i++) three[i].Fill(i + 1);
    seeds.push_back({"list_three.dat", ListFileOf(three), true});
    cVector<cSampleEntry> none;
    seeds.push_back({"list_empty.dat", ListFileOf(none), true});

    cSampleNode node;
    node.m_nValue = 1;
    node.m_spChild.reset(new cSampleNode());
    node.m_spChild->m_nValue = 2;
    // The third node has no child, which ends the chain.
    node.m_spChild->m_spChild.reset(new cSampleNode());
    seeds.push_back({"node_chain.dat", FileOf(node), true});
    return seeds;
}
