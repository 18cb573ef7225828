/*
 * Checks the table of standard bitmaps against rows written out by hand, and the links between
 * rows that share a picture. The table and g_StdSurfaces run in parallel, so one index names both
 * a bitmap's load data and its surface. Row numbers are fixed positions: inserting a row shifts
 * the ones after it and breaks the expectations here. The link test changes the global surfaces,
 * so it clears their links before and after its work.
 */
#include "game/play/std_bitmaps.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// The expected values of one table row, in a shorter form than BMPLOADDATA: the index map flag and
// the mirror height have no field, because ExpectRow wants 0 for both.
struct ROW {
    const char* lpFile;
    int32_t nKey, nMem, nShare, nOptional, nMirror, nW, nH;
};

void ExpectRow(int n, const ROW& r)
{
    const BMPLOADDATA& row = g_StdBitmapTable[n];
    EXPECT_STREQ(row.szFileName, r.lpFile) << "row " << n;
    EXPECT_EQ(row.bColorKey, r.nKey) << "row " << n;
    EXPECT_EQ(row.nMemType, r.nMem) << "row " << n;
    EXPECT_EQ(row.bShare, r.nShare) << "row " << n;
    EXPECT_EQ(row.bIndexMap, 0) << "row " << n;
    EXPECT_EQ(row.bOptional, r.nOptional) << "row " << n;
    EXPECT_EQ(row.nMirrorW, r.nMirror) << "row " << n;
    EXPECT_EQ(row.nMirrorH, 0) << "row " << n;
    EXPECT_EQ(row.nWidth, r.nW) << "row " << n;
    EXPECT_EQ(row.nHeight, r.nH) << "row " << n;
}

}  // namespace

TEST(StdBitmaps, FixedRows)
{
    // Rows can repeat a file with other settings: 20 and 21 both load Shot.bmp, the second with a
    // mirror width of 16, and 38 and 39 are their shared counterparts. Rows 63 to 68 bring their
    // own width and height, while the rows above them have 0 there.
    const struct {
        int n;
        ROW row;
    } cases[] = {
        {0, {"bmp\\plt\\Palette.bmp", 0, 1, 0, 0, 0, 0, 0}},  {1, {"bmp\\Debug.bmp", 1, 0, 0, 0, 0, 0, 0}},
        {2, {"bmp\\Block.bmp", 1, 0, 0, 0, 0, 0, 0}},         {3, {"bmp\\Block.bmp", 1, 1, 1, 0, 0, 0, 0}},
        {20, {"bmp\\Shot.bmp", 1, 0, 0, 0, 0, 0, 0}},         {21, {"bmp\\Shot.bmp", 1, 0, 0, 0, 16, 0, 0}},
        {38, {"bmp\\Shot.bmp", 1, 1, 1, 0, 0, 0, 0}},         {39, {"bmp\\Shot.bmp", 1, 1, 1, 0, 16, 0, 0}},
        {40, {"bmp\\Item.bmp", 1, 0, 0, 0, 0, 0, 0}},         {41, {"bmp\\Item.bmp", 1, 1, 1, 0, 0, 0, 0}},
        {42, {"bmp\\Item_Mini.bmp", 1, 0, 0, 0, 0, 0, 0}},    {43, {"bmp\\Mark.bmp", 1, 0, 0, 0, 0, 0, 0}},
        {44, {"bmp\\Mark.bmp", 1, 1, 1, 0, 0, 0, 0}},         {45, {"bmp\\Window.bmp", 0, 0, 0, 0, 0, 0, 0}},
        {46, {"bmp\\StatusWindow.bmp", 0, 0, 0, 0, 0, 0, 0}}, {47, {"bmp\\Title.bmp", 0, 0, 0, 0, 0, 0, 0}},
        {48, {"bmp\\GameMode.bmp", 1, 0, 0, 1, 0, 0, 0}},     {49, {"bmp\\Accessory.bmp", 1, 0, 0, 0, 0, 0, 0}},
        {50, {"bmp\\Symbol.bmp", 1, 0, 0, 0, 0, 0, 0}},       {51, {"bmp\\Word.bmp", 1, 0, 0, 0, 0, 0, 0}},
        {52, {"bmp\\WorldMapChip.bmp", 1, 0, 0, 0, 0, 0, 0}}, {53, {"bmp\\WorldEvent.bmp", 1, 1, 0, 0, 0, 0, 0}},
        {54, {"bmp\\WorldBack.bmp", 0, 1, 0, 1, 0, 0, 0}},    {55, {"背景その1.bmp", 0, 0, 0, 1, 0, 0, 0}},
        {56, {"背景その2.bmp", 1, 0, 0, 1, 0, 0, 0}},         {62, {"背景その8.bmp", 1, 0, 0, 1, 0, 0, 0}},
        {63, {"E", 1, 1, 0, 0, 0, 256, 960}},                 {64, {"E", 1, 1, 0, 0, 0, 256, 960}},
        {65, {"E", 1, 1, 0, 0, 0, 640, 480}},                 {66, {"E", 0, 1, 0, 0, 0, 640, 480}},
        {67, {"E", 1, 0, 0, 0, 0, 640, 480}},                 {68, {"E", 1, 1, 1, 0, 0, 640, 480}},
    };
    for (const auto& c : cases) ExpectRow(c.n, c.row);
}

TEST(StdBitmaps, CharacterSheetRows)
{
    for (int c = 1; c <= 8; c++) {
        const std::string file = "bmp\\Character" + std::to_string(c) + ".bmp";
        const int32_t nOptional = c > 1 ? 1 : 0;  // a project without Character2..8 starts
        // Each sheet has two neighbouring rows, plain and with mirror width 32, and a shared pair
        // 18 rows later. Sheet 1 uses 4, 5, 22 and 23; sheet 8 uses 18, 19, 36 and 37.
        const int first = 4 + 2 * (c - 1);
        ExpectRow(first, {file.c_str(), 1, 0, 0, nOptional, 0, 0, 0});
        ExpectRow(first + 1, {file.c_str(), 1, 0, 0, nOptional, 32, 0, 0});
        ExpectRow(first + 18, {file.c_str(), 1, 1, 1, nOptional, 0, 0, 0});
        ExpectRow(first + 19, {file.c_str(), 1, 1, 1, nOptional, 32, 0, 0});
    }
}

TEST(StdBitmaps, DigitRows)
{
    for (const BMPLOADDATA& row : g_DigitBitmapTable) {
        EXPECT_STREQ(row.szFileName, "");
        EXPECT_EQ(row.bColorKey, 1);
        // Apart from the colour key these eight numbers are expected to be 0, so they are checked
        // through one sum.
        EXPECT_EQ(row.nMemType + row.bShare + row.bIndexMap + row.bOptional + row.nMirrorW + row.nMirrorH +
                      row.nWidth + row.nHeight,
                  0);
    }
}

TEST(StdBitmaps, SharedRowsLinkToTheirPartners)
{
    // Starts without links, so any link found below was set by LinkSharedSurfaces.
    for (DDSURFACEDATA& sd : g_StdSurfaces) sd.lpShareSD = nullptr;
    LinkSharedSurfaces();
    int nLinked = 0;
    for (int n = 0; n < STD_SURFACE_COUNT; n++) {
        const DDSURFACEDATA* lpLink = g_StdSurfaces[n].lpShareSD;
        if (!g_StdBitmapTable[n].bShare) {
            EXPECT_EQ(lpLink, nullptr) << n;
            continue;
        }
        nLinked++;
        ASSERT_NE(lpLink, nullptr) << n;
        // The distance from the start of the array is the partner's index, which also finds its
        // row in the bitmap table.
        const int nPartner = static_cast<int>(lpLink - g_StdSurfaces);
        // The partner is the same picture with a texture of its own.
        EXPECT_EQ(g_StdBitmapTable[nPartner].bShare, 0) << n;
        EXPECT_STREQ(g_StdBitmapTable[nPartner].szFileName, g_StdBitmapTable[n].szFileName) << n;
        EXPECT_EQ(g_StdBitmapTable[nPartner].nMirrorW, g_StdBitmapTable[n].nMirrorW) << n;
        EXPECT_EQ(g_StdBitmapTable[nPartner].nWidth, g_StdBitmapTable[n].nWidth) << n;
    }
    // Block, then 16 character rows and 2 shot rows, then Item, Mark and row 68: 22 shared rows in
    // all.
    EXPECT_EQ(nLinked, 1 + 18 + 1 + 1 + 1);
    EXPECT_EQ(g_StdSurfaces[22].lpShareSD, &g_StdSurfaces[4]);
    EXPECT_EQ(g_StdSurfaces[68].lpShareSD, &g_StdSurfaces[67]);
    // Removes the links again, as the surfaces are global and other tests may use them.
    for (DDSURFACEDATA& sd : g_StdSurfaces) sd.lpShareSD = nullptr;
}
