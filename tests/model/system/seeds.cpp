/*
 * Makes the System.dat and WorldMap.dat seeds in memory. Current files go through the record's own
 * SaveTo, older settings files through SystemFileAt, which writes the layout of the wanted
 * version. Records are changed step by step between saves, so the order of the statements decides
 * what each file holds.
 */
#include "tests/model/system/seeds.h"

#include "model/system/system.h"
#include "model/worldmap/worldmap.h"
#include "tests/model/system/system_files.h"

namespace {

template <class R>
std::string FileBytes(R& record)
{
    cMemorySink sink;
    record.SaveTo(sink);
    return sink.Bytes();
}

}  // namespace

std::vector<SETTINGSSEED> SettingsSeedFiles()
{
    std::vector<SETTINGSSEED> seeds;
    cEdSystem system;
    seeds.push_back({"system_default.dat", FileBytes(system)});
    system.m_strTitle = "ゲーム";
    system.m_TermList[3] = "最高点";
    system.m_SoundList[0] = "cursor.wav";
    system.m_BgmList[0] = 1;
    seeds.push_back({"system_changed.dat", FileBytes(system)});
    // Older versions, each at a boundary of the layout.
    for (int32_t nVersion : {150, 190, 230, 285}) {
        // For example, 190 is the last version without the infinite lives list, which SystemFileAt
        // writes from 191 on.
        cEdSystem old;
        seeds.push_back({"system_v" + std::to_string(nVersion) + ".dat", SystemFileAt(old, nVersion)});
    }

    cEdWorldMap map;
    seeds.push_back({"worldmap_default.dat", FileBytes(map)});
    map.SetSize(24, 16);
    map.GetCells()[3] = 7;
    cEdWorldEvent event;
    event.m_strName = "城";
    event.m_PageList[0].m_nWorldNo = 1;
    event.m_PageList.emplace_back();
    map.PutEvent(event, 5, 6);
    seeds.push_back({"worldmap_events.dat", FileBytes(map)});
    return seeds;
}
