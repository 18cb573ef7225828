/*
 * Connects the inheritance presets of a project options record with the control ids that show
 * them. Two lookups turn a preset and kind into the address of a flag vector or source member, and
 * BindPrjInheritChecks uses the first of them to pair the flat id table with single flags. The
 * pairing rests on position alone, so the table, the loop order and the group counts have to
 * change together.
 */
#include "editor/settings/prj_inherit_table.h"

#include "model/palette/inherit.h"

// Block rows 0 to 10, character rows 0 to 36, item rows 0 to 12; within each kind the columns
// "ステージ", "コモン→配置", "ステージ→配置" one after the other.
const int32_t PrjInheritCheckIds[PRJ_INHERIT_CHECK_COUNT + 1] = {
    // block, "ステージ"
    1257, 1258, 1259, 1260, 1261, 1262, 1263, 1264, 1265, 11301, 1366,
    // block, "コモン→配置"
    1307, 1308, 1309, 1310, 1311, 1312, 1313, 1314, 1315, 1328, 1367,
    // block, "ステージ→配置"
    1188, 1189, 1190, 1191, 1192, 1193, 1194, 1195, 1196, 11300, 1365,
    // character, "ステージ"
    1268, 1269, 1270, 1271, 1272, 1273, 1274, 1275, 1276, 1277, 1278, 1279, 1280, 1281, 1282, 1283, 1284, 1285,
    1286, 1287, 1288, 1289, 1290, 1291, 1292, 1293, 1294, 1295, 1296, 1297, 1298, 1299, 1301, 1303, 1369, 1371,
    1375,
    // character, "コモン→配置"
    1330, 1331, 1332, 1333, 1334, 1335, 1336, 1337, 1338, 1339, 1340, 1341, 1342, 1343, 1344, 1345, 1346, 1347,
    1348, 1349, 1316, 1317, 1318, 1319, 1320, 1321, 1322, 1323, 1324, 1325, 1326, 1327, 1329, 1370, 1373, 1374,
    1376,
    // character, "ステージ→配置"
    1197, 1198, 1199, 1200, 1201, 1202, 1203, 1204, 1205, 1206, 1207, 1208, 1209, 1210, 1211, 1212, 1213, 1214,
    1215, 1216, 1217, 1218, 1219, 1220, 1221, 1222, 1223, 1224, 1225, 1226, 1227, 1228, 1300, 1302, 1368, 1372,
    1377,
    // item, "ステージ"
    1229, 1243, 1244, 1245, 1246, 1247, 1248, 1249, 1250, 1251, 1252, 1253, 1363,
    // item, "コモン→配置"
    1350, 1351, 1352, 1353, 1354, 1355, 1356, 1357, 1358, 1359, 1360, 1361, 1364,
    // item, "ステージ→配置"
    1242, 1231, 1232, 1233, 1234, 1235, 1236, 1237, 1238, 1239, 1240, 1241, 1362,
    -1,
};

// Grouped by kind, then by preset, like the check box table. The page's combo i is built from row
// i.
const PRJINHERITCOMBO PrjInheritCombos[PRJ_INHERIT_COMBO_COUNT] = {
    {1255, PALETTE_BLOCK, PRESET_STAGE}, {1304, PALETTE_BLOCK, PRESET_COMMON_PUT}, {1256, PALETTE_BLOCK, PRESET_STAGE_PUT},
    {1266, PALETTE_CHARA, PRESET_STAGE}, {1305, PALETTE_CHARA, PRESET_COMMON_PUT}, {1267, PALETTE_CHARA, PRESET_STAGE_PUT},
    {1230, PALETTE_ITEM, PRESET_STAGE},  {1306, PALETTE_ITEM, PRESET_COMMON_PUT},  {1254, PALETTE_ITEM, PRESET_STAGE_PUT},
};

cInheritFlags* PresetFlagsOf(cEdPrjOption& option, int32_t nPreset, int32_t nKind)
{
    // The kind indexes arrays in the record directly, so anything outside 0 to 2 is turned away
    // before the preset is looked at.
    if (nKind < 0 || nKind > 2) return nullptr;
    switch (nPreset) {
    case PRESET_STAGE: return &option.m_bbInheritStage[nKind];
    case PRESET_COMMON_PUT: return &option.m_bbInheritCommonPut[nKind];
    case PRESET_STAGE_PUT: return &option.m_bbInheritStagePut[nKind];
    default: return nullptr;
    }
}

// The inheritance page binds the result without a null test, so each row of PrjInheritCombos must
// name a valid preset and kind.
int32_t* PresetSourceOf(cEdPrjOption& option, int32_t nPreset, int32_t nKind)
{
    if (nKind < 0 || nKind > 2) return nullptr;
    switch (nPreset) {
    case PRESET_STAGE: return &option.m_nSrcStage[nKind];
    case PRESET_COMMON_PUT: return &option.m_nSrcCommonPut[nKind];
    case PRESET_STAGE_PUT: return &option.m_nSrcStagePut[nKind];
    default: return nullptr;
    }
}

std::vector<PRJINHERITCHECK> BindPrjInheritChecks(cEdPrjOption& option)
{
    static const int32_t s_anGroups[3] = {cEdBlock::INHERIT_GROUPS, cEdChara::INHERIT_GROUPS, cEdItem::INHERIT_GROUPS};
    std::vector<PRJINHERITCHECK> vChecks;
    // One cursor runs through the whole table and is not reset between kinds or presets. With 11,
    // 37 and 13 rows per column, the first character flag of "ステージ→配置" is at index 3 * 11 + 2 * 37
    // = 107, which is id 1197; the full walk takes 3 * (11 + 37 + 13) = 183 ids.
    const int32_t* lpId = PrjInheritCheckIds;
    for (int32_t nKind = 0; nKind < 3; nKind++) {
        // The PRESET_ values must count up in the order of the table's columns, or flags get the
        // ids of another preset.
        for (int32_t nPreset = 0; nPreset < PRESET_COUNT; nPreset++) {
            cInheritFlags& flags = *PresetFlagsOf(option, nPreset, nKind);
            for (int32_t nFlag = 0; nFlag < s_anGroups[nKind]; nFlag++) {
                // The closing -1 is met only when the groups outnumber the ids; the flags still to
                // come then stay unbound.
                if (*lpId < 0) return vChecks;
                // lpFlag points into the record's own vector, so a caller writes the option
                // through it, and resizing that vector makes it stale.
                vChecks.push_back({static_cast<uint16_t>(*lpId), nKind, nPreset, nFlag, &flags[nFlag]});
                lpId++;
            }
        }
    }
    return vChecks;
}

const char* const* PrjInheritSourceNames(int32_t nPreset)
{
    // This choice must agree with PrjInheritPaletteSource, since the second text here names the
    // source that function returns.
    return nPreset == PRESET_STAGE_PUT ? InheritSrcStageNames : InheritSrcCommonNames;
}

int32_t PrjInheritPaletteSource(int32_t nPreset) { return nPreset == PRESET_STAGE_PUT ? INHERIT_STAGE : INHERIT_COMMON; }
