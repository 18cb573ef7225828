// The database records: defaults, the layout of each data version, and the conversions of
// older files (below and at each threshold).
#include "model/database/effect_vocab.h"
#include "model/database/database.h"
#include "model/database/gval_info.h"
#include "tests/model/database/database_fixture.h"

namespace {

using DatabaseRecordTest = RecordTest;

// The member count that a record of this class writes at a data version: the four bytes after
// the file head and the list count of a one-record list file.
template <class T>
int32_t MemberCountAt(int32_t nVersion)
{
    // Saves a single default record at the wanted version and reads back the first three integers.
    // nMembers starts at -1, a count that no case expects, so a read that leaves it unset cannot
    // pass for a record with 0 members.
    cVector<T> list(1);
    const std::string bytes = ListFileAt(list, nVersion);
    cMemorySource source(bytes);
    int32_t nHead = 0, nCount = 0, nMembers = -1;
    source.ReadI32(nHead);
    source.ReadI32(nCount);
    source.ReadI32(nMembers);
    EXPECT_EQ(nHead, nVersion);
    return nMembers;
}

TEST_F(DatabaseRecordTest, EachVersionWritesTheMembersItKnows)
{
    // The function pointer holds one instance of the template for each record class, so a single
    // table can cover them all. Where a class gained members, the rows stand in pairs on both
    // sides of the threshold: a sword position has 2 members at 137 and 10 at 138.
    const struct {
        const char* name;
        int32_t (*count)(int32_t);
        int32_t nVersion, nMembers;
    } cases[] = {
        {"frame", MemberCountAt<cEdAnimeFrame>, 1, 3},
        {"anime before samples", MemberCountAt<cEdAnime>, 54, 0},
        {"anime with samples", MemberCountAt<cEdAnime>, 55, 3},
        {"anime set before flying", MemberCountAt<cEdAnimeSet>, 118, 2},
        {"anime set with flying", MemberCountAt<cEdAnimeSet>, 119, 3},
        {"special bitmap 151", MemberCountAt<cEdBmp_CharaExc>, 151, 0},
        {"special bitmap 152", MemberCountAt<cEdBmp_CharaExc>, 152, 1},
        {"special bitmap 171", MemberCountAt<cEdBmp_CharaExc>, 171, 1},
        {"special bitmap 172", MemberCountAt<cEdBmp_CharaExc>, 172, 3},
        {"sword position 137", MemberCountAt<cEdSwordPos>, 137, 2},
        {"sword position 138", MemberCountAt<cEdSwordPos>, 138, 10},
        {"sword type 150", MemberCountAt<cEdSwordType>, 150, 0},
        {"sword type 151", MemberCountAt<cEdSwordType>, 151, 1},
        {"effect 150", MemberCountAt<cEdEffect>, 150, 3},
        {"effect 151", MemberCountAt<cEdEffect>, 151, 4},
        {"effect frame", MemberCountAt<cEdEffectFrame>, 1, 2},
        {"character effect", MemberCountAt<cEdCharaEffect>, 1, 2},
        {"screen effect", MemberCountAt<cEdScrEffect>, 1, 2},
        {"picture 150", MemberCountAt<cEdPicture>, 150, 0},
        {"picture 151", MemberCountAt<cEdPicture>, 151, 1},
        {"sound 150", MemberCountAt<cEdSound>, 150, 0},
        {"sound 151", MemberCountAt<cEdSound>, 151, 1},
        {"music 150", MemberCountAt<cEdBgm>, 150, 0},
        {"music 420", MemberCountAt<cEdBgm>, 420, 1},
        {"variable name", MemberCountAt<cEdGValInfo>, 420, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.count(c.nVersion), c.nMembers);
    }
}

TEST_F(DatabaseRecordTest, NewRecordsHoldTheirDefaults)
{
    cEdAnime anime;
    // The count is asserted, not just expected, because the lines below index the first frame.
    ASSERT_EQ(anime.m_vFrame.Count(), 1);
    EXPECT_EQ(anime.m_vFrame[0].m_nTime, 1);
    EXPECT_EQ(anime.m_vFrame[0].m_nFrame, 0);
    EXPECT_EQ(anime.m_vFrame[0].m_bCommand, 0);
    EXPECT_EQ(anime.m_nSampleKind, ANIME_SAMPLE_CHARA);

    cEdAnimeSet set;
    EXPECT_EQ(set.m_nInvincibleOffset, 4);
    EXPECT_EQ(set.m_nBlockOffset, 8);
    EXPECT_EQ(set.m_nFlyOffset, 0);
    ASSERT_EQ(set.m_vAnime.Count(), 4);
    // An animation set starts with these four animations. The load of sets below version 128
    // brings older files to the same four places, and gives the names of the last two to entries 2
    // and 3.
    const char* names[] = {"立ち", "立ち移動", "飛行", "飛行移動"};
    for (int i = 0; i < 4; i++) {
        EXPECT_EQ(set.m_vAnime[i].m_strName, names[i]);
        EXPECT_EQ(set.m_vAnime[i].m_vFrame.Count(), 1);
    }

    cEdBmp_CharaExc bmp;
    EXPECT_EQ(bmp.m_bGiant, 0);
    EXPECT_EQ(bmp.m_nGiantSize, 2);

    cEdSwordType sword;
    ASSERT_EQ(sword.m_vPos.Count(), 1);
    EXPECT_EQ(sword.m_vPos[0].m_nTime, 1);
    EXPECT_EQ(sword.m_vPos[0].m_bMirrorX, 1);
    EXPECT_EQ(sword.m_vPos[0].m_bMirrorY, 0);
    // A position made on its own has time 0, while the one inside a new sword type has time 1, so
    // the two defaults must not be taken for each other.
    EXPECT_EQ(cEdSwordPos().m_nTime, 0);

    cEdEffect effect;
    EXPECT_EQ(effect.m_nWidth, 32);
    EXPECT_EQ(effect.m_nHeight, 32);
    EXPECT_EQ(effect.m_bAllowGiant, 0);
    EXPECT_TRUE(effect.m_vFrame.empty());
    EXPECT_EQ(cEdEffectFrame().m_nFrame, 0);
    EXPECT_EQ(cEdEffectFrame().m_nTime, 1);

    const cEdCharaEffect chara;
    const cEdScrEffect screen;
    // Both classes are viewed through their common base, so one loop checks the kind and the
    // parameters of the two.
    for (const cEdKindEffect* e : {static_cast<const cEdKindEffect*>(&chara), static_cast<const cEdKindEffect*>(&screen)}) {
        EXPECT_EQ(e->m_nKind, 1);
        for (int32_t p : e->m_anParam) EXPECT_EQ(p, 0);
    }
    EXPECT_EQ(cEdSound().m_bNameIsFile, 0);
    EXPECT_TRUE(cEdGValInfo().m_strName.empty());
}

// Below version 128 a set is cut or filled up to four animations, and entries 2 and 3 take the
// flying names even when the file had names for them. With version 118 and six stored animations,
// entries 4 and 5 are dropped, and entry 2 keeps its frame 102 but changes from "file2" to "飛行".
// From 128 on the list stays as stored, whether shorter or longer than four.
TEST_F(DatabaseRecordTest, AnimeSetIsResizedToFourAnimationsBelowVersion128)
{
    const struct {
        int32_t nVersion;
        int nStored;       // animations in the file
        int nLoaded;       // animations after the load
        bool bRenamed;     // entries 2 and 3 get the flying names
        int32_t nFly;      // flying offset after the load (the file holds 7 from version 119)
    } cases[] = {
        {118, 2, 4, true, 0}, {118, 6, 4, true, 0}, {119, 2, 4, true, 7}, {120, 2, 4, true, 7},
        {127, 5, 4, true, 7}, {128, 2, 2, false, 7}, {128, 5, 5, false, 7}, {420, 6, 6, false, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "version " << c.nVersion << ", " << c.nStored << " animations");
        cVector<cEdAnimeSet> list(1);
        cEdAnimeSet& set = list[0];
        // The value 7 is written only from version 119 on. At 118 the member is not in the file,
        // so the load must give 0.
        set.m_nFlyOffset = 7;
        set.m_nInvincibleOffset = 11;
        // Replaces the four animations that a new set holds, so the file has exactly nStored of
        // them.
        set.m_vAnime.assign(static_cast<size_t>(c.nStored), cEdAnime());
        for (int i = 0; i < c.nStored; i++) {
            set.m_vAnime[i].m_strName = "file" + std::to_string(i);
            // The number 100 + i marks each animation, so a kept one can be told from an added
            // one, whose frame is 0, even after its name was changed.
            set.m_vAnime[i].m_vFrame[0].m_nFrame = 100 + i;
        }
        cVector<cEdAnimeSet> loaded = ListFromFile<cEdAnimeSet>(ListFileAt(list, c.nVersion));
        ASSERT_EQ(loaded.Count(), 1);
        const cEdAnimeSet& got = loaded[0];
        EXPECT_EQ(got.m_nInvincibleOffset, 11);
        EXPECT_EQ(got.m_nFlyOffset, c.nFly);
        ASSERT_EQ(got.m_vAnime.Count(), c.nLoaded);
        for (int i = 0; i < c.nLoaded; i++) {
            SCOPED_TRACE(i);
            const cEdAnime& a = got.m_vAnime[i];
            // Animations from the file keep their frames; added ones are default animations.
            if (i < c.nStored) EXPECT_EQ(a.m_vFrame[0].m_nFrame, 100 + i);
            else {
                ASSERT_EQ(a.m_vFrame.Count(), 1);
                EXPECT_EQ(a.m_vFrame[0].m_nFrame, 0);
            }
            // Starts from the stored name, or from an empty one for an added animation. The two
            // lines below then override it, because the renaming wins over both: for version 127
            // with five stored, entry 3 goes from "file3" to "飛行移動".
            std::string expected = i < c.nStored ? "file" + std::to_string(i) : "";
            if (c.bRenamed && i == 2) expected = "飛行";
            if (c.bRenamed && i == 3) expected = "飛行移動";
            EXPECT_EQ(a.m_strName, expected);
        }
    }
}

TEST_F(DatabaseRecordTest, AnimeBeforeVersion55CarriesNoSampleMembers)
{
    // Hand-made version-54 file: one animation, member count 0, its name, two frames.
    const std::string v54 = cBytes()
                                .I32(54)
                                .I32(1)
                                .I32(0)
                                .I32(1)
                                .Str("walk")
                                .I32(2)
                                .I32(3).I32(7).I32(2).I32(1).I32(0)
                                .I32(3).I32(9).I32(4).I32(0).I32(0);
    // Each frame in these bytes is the member count 3, then frame, time and command, then the
    // string count 0. The first one therefore reads as frame 7, time 2, command 1.
    cVector<cEdAnime> list = ListFromFile<cEdAnime>(v54);
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list[0].m_strName, "walk");
    // Nothing in the file gives the sample values, so the kind must come out as 1 and the number
    // and start cell as 0.
    EXPECT_EQ(list[0].m_nSampleKind, 1);
    EXPECT_EQ(list[0].m_nSampleNo, 0);
    EXPECT_EQ(list[0].m_nSampleStart, 0);
    ASSERT_EQ(list[0].m_vFrame.Count(), 2);
    EXPECT_EQ(list[0].m_vFrame[0].m_nFrame, 7);
    EXPECT_EQ(list[0].m_vFrame[0].m_nTime, 2);
    EXPECT_EQ(list[0].m_vFrame[0].m_bCommand, 1);
    EXPECT_EQ(list[0].m_vFrame[1].m_nFrame, 9);

    // Version 55 on: sample number (16-bit), kind (8-bit), start cell (16-bit), in this order.
    const std::string v55 = cBytes()
                                .I32(55)
                                .I32(1)
                                .I32(3).I16(12).I8(4).I16(-3)
                                .I32(1)
                                .Str("x")
                                .I32(0);
    list = ListFromFile<cEdAnime>(v55);
    // The three members have different widths, so a wrong width or order would shift everything
    // read after them. The negative start cell also shows that the 16-bit value is read with its
    // sign.
    EXPECT_EQ(list[0].m_nSampleNo, 12);
    EXPECT_EQ(list[0].m_nSampleKind, 4);
    EXPECT_EQ(list[0].m_nSampleStart, -3);
    // A stored count of 0 frames is kept as it is, although a new animation starts with one frame.
    EXPECT_TRUE(list[0].m_vFrame.empty());
}

// The name-follows-file flag of every record that has it: cleared when the file is older than
// 153, kept from 153 on; version 152 of a special bitmap and 151 of the others carry it.
TEST_F(DatabaseRecordTest, NameFollowsFileIsClearedBelowVersion153)
{
    const struct {
        const char* name;
        int32_t nVersion;
        int32_t nExpected;
    } versions[] = {{"150", 150, 0}, {"151", 151, 0}, {"152", 152, 0}, {"153", 153, 1}, {"420", 420, 1}};

    // The record argument serves only to give the type T; its value is not used. Each version gets
    // a fresh list with the flag set to 1, so a 0 after the load means that the file had no flag
    // or that the load cleared it.
    auto check = [&](const char* lpName, auto record) {
        using T = decltype(record);
        for (const auto& v : versions) {
            SCOPED_TRACE(testing::Message() << lpName << " at " << v.name);
            cVector<T> list(1);
            list[0].m_bNameIsFile = 1;
            list[0].m_strName = "name";
            cVector<T> loaded = ListFromFile<T>(ListFileAt(list, v.nVersion));
            EXPECT_EQ(loaded[0].m_bNameIsFile, v.nExpected);
            // Clearing the flag must leave the name itself alone.
            EXPECT_EQ(loaded[0].m_strName, "name");
        }
    };
    check("special bitmap", cEdBmp_CharaExc());
    check("sword type", cEdSwordType());
    check("effect", cEdEffect());
    check("picture", cEdPicture());
    check("sound", cEdSound());
    check("music", cEdBgm());

    // A hand-made version-152 picture that holds the flag 1.
    const std::string v152 = cBytes().I32(152).I32(1).I32(1).I32(1).I32(2).Str("p").Str("bmp\\picture\\p.bmp");
    // These bytes do not come from the save code and hold the flag as 1, so the 0 below can only
    // be the work of the load.
    cVector<cEdPicture> pictures = ListFromFile<cEdPicture>(v152);
    EXPECT_EQ(pictures[0].m_bNameIsFile, 0);
    EXPECT_EQ(pictures[0].m_strPath, "bmp\\picture\\p.bmp");
}

TEST_F(DatabaseRecordTest, SpecialBitmapBeforeVersion172IsNoGiant)
{
    cVector<cEdBmp_CharaExc> list(1);
    list[0].m_bGiant = 1;
    list[0].m_nGiantSize = 7;
    // At 171 the save leaves out both giant members, so the values 1 and 7 are lost and the load
    // gives 0 and 2. At 172 the record has three members instead of one and both values come back.
    cVector<cEdBmp_CharaExc> v171 = ListFromFile<cEdBmp_CharaExc>(ListFileAt(list, 171));
    EXPECT_EQ(v171[0].m_bGiant, 0);
    EXPECT_EQ(v171[0].m_nGiantSize, 2);
    cVector<cEdBmp_CharaExc> v172 = ListFromFile<cEdBmp_CharaExc>(ListFileAt(list, 172));
    EXPECT_EQ(v172[0].m_bGiant, 1);
    EXPECT_EQ(v172[0].m_nGiantSize, 7);
}

TEST_F(DatabaseRecordTest, SwordPositionOfVersion137HasOnlyItsOffsets)
{
    // One sword type (version 137: no flag member, three strings) with one position of two members.
    const std::string v137 =
        cBytes().I32(137).I32(1).I32(0).I32(3).Str("s").Str("").Str("").I32(1).I32(2).I32(-5).I32(6).I32(0);
    // The last part of the bytes is the position: count 1, member count 2, the offsets -5 and 6,
    // and the string count 0.
    cVector<cEdSwordType> list = ListFromFile<cEdSwordType>(v137);
    ASSERT_EQ(list[0].m_vPos.Count(), 1);
    const cEdSwordPos& pos = list[0].m_vPos[0];
    EXPECT_EQ(pos.m_nX, -5);
    EXPECT_EQ(pos.m_nY, 6);
    // Members that version 137 lacks get fixed values: mirrored in X, and 0 for the rest. The time
    // is 0 here, not the 1 that the position of a new sword type has.
    EXPECT_EQ(pos.m_bMirrorX, 1);
    EXPECT_EQ(pos.m_bMirrorY, 0);
    EXPECT_EQ(pos.m_nDirection, 0);
    EXPECT_EQ(pos.m_nSrcX + pos.m_nSrcY + pos.m_nWidth + pos.m_nHeight + pos.m_nTime, 0);

    // From 138 on every member is read as stored.
    cVector<cEdSwordType> types(1);
    // p refers to the entry inside the list, so the changes below are part of what is saved, and p
    // still holds the original for the comparison at the end.
    cEdSwordPos& p = types[0].m_vPos[0];
    p.m_bMirrorX = 0;
    p.m_bMirrorY = 1;
    p.m_nDirection = SWORD_DOWN;
    p.m_nSrcX = 3;
    p.m_nHeight = 40;
    p.m_nTime = 9;
    cVector<cEdSwordType> v138 = ListFromFile<cEdSwordType>(ListFileAt(types, 138));
    EXPECT_TRUE(v138[0].m_vPos[0] == p);
}

TEST_F(DatabaseRecordTest, SoundOfVersion150IsWrittenBackWithItsFlag)
{
    const std::string v150 = cBytes().I32(150).I32(1).I32(0).I32(2).Str("se").Str("wave\\se.wav");
    // The version 150 record has no members and two strings. Written back, it takes the head 420
    // and gains one member, the flag with value 0, while the strings stay the same.
    cVector<cEdSound> list = ListFromFile<cEdSound>(v150);
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list[0].m_strName, "se");
    EXPECT_EQ(list[0].m_strPath, "wave\\se.wav");
    const std::string expected = cBytes().I32(420).I32(1).I32(1).I32(0).I32(2).Str("se").Str("wave\\se.wav");
    EXPECT_EQ(ListBytes(list), expected);
    // An empty path is the length 1 and nothing more.
    list[0].m_strPath.clear();
    EXPECT_EQ(ListBytes(list), cBytes().I32(420).I32(1).I32(1).I32(0).I32(2).Str("se").I32(1).str());
}

TEST_F(DatabaseRecordTest, EffectsRoundTripWithTheirLists)
{
    cVector<cEdEffect> effects(1);
    // The frame list is stored after the effect's own members and strings. Changing the last of
    // three frames shows that the whole list is read, not just its start.
    effects[0].m_vFrame.resize(3);
    effects[0].m_vFrame[2].m_nFrame = 5;
    effects[0].m_nWidth = 64;
    cVector<cEdEffect> loaded = ListFromFile<cEdEffect>(ListBytes(effects));
    EXPECT_TRUE(loaded[0] == effects[0]);

    // A list read over an effect with more frames keeps nothing of them.
    cVector<cEdEffect> target(1);
    // LoadListFrom fills a list that already exists, so old content could stay behind. The file
    // holds an effect without frames, and the six frames set here must be gone after the load.
    target[0].m_vFrame.resize(6);
    cVector<cEdEffect> one(1);
    const std::string bytes = ListBytes(one);
    cMemorySource again(bytes);
    ASSERT_EQ(LoadListFrom(target, again), 1);
    EXPECT_TRUE(target[0].m_vFrame.empty());

    // The values sit in the second record, so they come back right only if the first one was read
    // to its exact end.
    cVector<cEdScrEffect> screen(2);
    screen[1].m_nKind = 9;
    screen[1].m_anParam[4] = -3;
    screen[1].m_strName = "spin";
    cVector<cEdScrEffect> reread = ListFromFile<cEdScrEffect>(ListBytes(screen));
    EXPECT_TRUE(reread[1] == screen[1]);
}

TEST_F(DatabaseRecordTest, EffectVocabularyTables)
{
    // Each name table ends with an empty string. The loops stop there, so the counters hold the
    // number of names, and the + 1 below counts the closing entry too: 16 names give 17.
    int nChara = 0, nScreen = 0;
    while (*g_lpCharaEffectName[nChara]) nChara++;
    while (*g_lpScrEffectName[nScreen]) nScreen++;
    EXPECT_EQ(nChara + 1, 17);
    EXPECT_EQ(nScreen + 1, 14);
    EXPECT_STREQ(g_lpCharaEffectName[11], "レンズ");
    EXPECT_STREQ(g_lpScrEffectName[12], "モザイク");
    EXPECT_STREQ(g_lpCharaEffectNote[0], "Direct3D有効時：遅い\nDirect3D無効時：遅い");
    EXPECT_STREQ(g_lpScrEffectNote[0], "Direct3D有効時：\nDirect3D無効時：");
    // Names and notes are indexed from 0, so the entry at the kind count is the empty one that
    // closes the table. The parameter tables are indexed by the kind itself, which starts at 1.
    EXPECT_STREQ(g_lpCharaEffectNote[CHARA_EFFECT_KIND_COUNT], "");
    EXPECT_STREQ(g_lpScrEffectNote[SCR_EFFECT_KIND_COUNT], "");
    // Every used parameter has a range holding its default; the first is always the running time.
    for (int k = 1; k <= CHARA_EFFECT_KIND_COUNT; k++) {
        EXPECT_STREQ(g_CharaEffectParam[k][0].lpCaption, "実行時間(1/10s)");
        // An empty caption marks a parameter that the kind does not use, so its range is not
        // checked.
        for (const EFFECTPARAM& p : g_CharaEffectParam[k])
            if (*p.lpCaption) {
                EXPECT_TRUE(p.nMin <= p.nDefault && p.nDefault <= p.nMax) << k << p.lpCaption;
            }
    }
    for (int k = 1; k <= SCR_EFFECT_KIND_COUNT; k++)
        for (const EFFECTPARAM& p : g_ScrEffectParam[k])
            if (*p.lpCaption) {
                EXPECT_TRUE(p.nMin <= p.nDefault && p.nDefault <= p.nMax) << k << p.lpCaption;
            }
    // Kinds start at 1, so row 0 belongs to none and must stay blank.
    for (const EFFECTPARAM& p : g_CharaEffectParam[0]) EXPECT_STREQ(p.lpCaption, "");
}

TEST_F(DatabaseRecordTest, ChoosingAnotherKindSetsItsDefaults)
{
    cEdCharaEffect effect;
    ASSERT_EQ(effect.m_nKind, 1);
    // The result is 1 when the kind really changes, and the five parameters then take the defaults
    // of the new kind. A caller can use the result to tell whether anything has to be shown again.
    EXPECT_EQ(ChangeEffectKind(effect, g_CharaEffectParam, CHARA_EFFECT_KIND_COUNT, 12), 1);
    EXPECT_EQ(effect.m_nKind, 12);
    const int32_t lens[5] = {10, 100, 5, 0, 0};
    for (int i = 0; i < 5; i++) EXPECT_EQ(effect.m_anParam[i], lens[i]);

    // The same kind again keeps what the author typed; a kind outside the table changes nothing.
    effect.m_anParam[1] = 42;
    // Both refusals give 0. Without the check for the same kind, choosing kind 12 again would put
    // the typed 42 back to 100.
    EXPECT_EQ(ChangeEffectKind(effect, g_CharaEffectParam, CHARA_EFFECT_KIND_COUNT, 12), 0);
    EXPECT_EQ(ChangeEffectKind(effect, g_CharaEffectParam, CHARA_EFFECT_KIND_COUNT, 17), 0);
    EXPECT_EQ(effect.m_nKind, 12);
    EXPECT_EQ(effect.m_anParam[1], 42);

    cEdScrEffect screen;
    // A new effect already has kind 1, so choosing 1 counts as no change.
    EXPECT_EQ(ChangeEffectKind(screen, g_ScrEffectParam, SCR_EFFECT_KIND_COUNT, 1), 0);
    EXPECT_EQ(ChangeEffectKind(screen, g_ScrEffectParam, SCR_EFFECT_KIND_COUNT, 5), 1);
    const int32_t split[5] = {10, 0, 480, 20, 0};
    for (int i = 0; i < 5; i++) EXPECT_EQ(screen.m_anParam[i], split[i]);
    // A kind outside the table gives a null pointer, which a caller must check before it reads a
    // parameter.
    EXPECT_EQ(EffectParams(g_ScrEffectParam, SCR_EFFECT_KIND_COUNT, -1), nullptr);
}

TEST_F(DatabaseRecordTest, GameRemovesCarriageReturnsFromEveryString)
{
    cVector<cEdAnimeSet> sets(1);
    sets[0].m_strName = "a\r\nb";
    sets[0].m_vAnime[1].m_strName = "c\r\nd";
    // The bytes are made before the switch below, so the file itself still holds both carriage
    // returns.
    const std::string bytes = ListBytes(sets);
    // The second argument 1 makes later loads drop carriage returns. The setting is shared by all
    // loads, so it goes back to 0 right after this one; otherwise the last check would read "a\nb"
    // as well.
    SetDataVersion(DATA_VERSION_CURRENT, 1);
    cVector<cEdAnimeSet> game = ListFromFile<cEdAnimeSet>(bytes);
    SetDataVersion(DATA_VERSION_CURRENT, 0);
    EXPECT_EQ(game[0].m_strName, "a\nb");
    // The removal also reaches the strings of records nested inside the list.
    EXPECT_EQ(game[0].m_vAnime[1].m_strName, "c\nd");
    EXPECT_EQ(ListFromFile<cEdAnimeSet>(bytes)[0].m_strName, "a\r\nb");
}

}  // namespace
