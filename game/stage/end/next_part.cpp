// The parts of a multi-part stage: "c01-1", "c01-2", ... share the stage key "c01.", and each
// part is looked up as the newest numbered version of its file.
#include "base/paths.h"
#include "base/strings.h"
#include "game/play/chara_stock.h"
#include "game/play/play_data.h"
#include "game/stage/scene/stage_scene.h"
#include "model/stage/stage_tables.h"

int32_t cStageScene::NextPartFile(std::string& path, int32_t nPart)
{
    path.clear();
    const cPlayData& data = g_PlayData;
    if (!data.m_bMultiPart || nPart == 0) return 0;
    // The key ends with the "." that followed the stage's name.
    std::string stem = data.m_strStageKey;
    if (!stem.empty()) stem.pop_back();
    std::string name;
    StrFormat(name, "%s-%d.%s", stem.c_str(), nPart, STAGE_EXT);
    if (FindNewestVersionStr(path, name, STAGE_EXT)) return 1;
    path.clear();
    return 0;
}

int32_t cStageScene::IsLastPart(int32_t nPart)
{
    std::string path;
    return NextPartFile(path, nPart) ? 0 : 1;
}
