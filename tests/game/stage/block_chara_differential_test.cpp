// The block-character pass with the index of the block characters that the play frame keeps against
// the walk of the whole list, on random scenes made from seeds: block characters moving about a
// small area among walking objects, objects that fly and meet blocks or die on them, riders, dead
// and inactive characters, and between one object's pass and the next what flows do meanwhile:
// summons (some taken out again at once), characters appended, erased, killed, switched off and on,
// characters whose entry turns into a block character or stops being one, and block characters
// moved by their set moves or scaled. Both must give the same results, positions, flags and triggers in the
// same order and leave the same scene. The index itself is checked against the list it follows
// after each kind of change: its block characters, and the character it finds by each id.
#include "game/flow/trigger.h"
#include "game/stage/block/block_chara_index.h"
#include "game/stage/block/block_map.h"
#include "game/stage/scene/chara_pass.h"
#include "model/palette/palette.h"
#include "tests/game/stage/chara_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

std::vector<std::string> s_passLog;

void NotePassTrigger(const cCharaBase* lpObject, int32_t nTrigger)
{
    s_passLog.push_back("trigger " + std::to_string(nTrigger) + " on " + std::to_string(lpObject->m_nId));
}

// What was done to the scenes between the passes, over all the runs.
struct TALLY {
    int32_t nSummoned = 0;
    int32_t nErased = 0;
    int32_t nTurned = 0;
    int32_t nMoved = 0;
};

class BlockCharaDifferential : public CharaFixture {
protected:
    BlockCharaDifferential() : m_pfnSavedTrigger(g_pfnTriggerFired), m_savedCommon(g_EdCommonPalette)
    {
        FillBlockMapEmpty();
        g_EdCommonPalette = cEdPalette();
        g_EdCommonPalette.CheckData();
        g_pfnTriggerFired = NotePassTrigger;
    }
    ~BlockCharaDifferential() override
    {
        g_pfnTriggerFired = m_pfnSavedTrigger;
        g_EdCommonPalette = m_savedCommon;
    }

    // The box: w x h dots with its top-left on (x, y), moved by (vx, vy) in this step.
    static void Place(cCharaBase& obj, double x, double y, int32_t w, int32_t h, double vx, double vy)
    {
        obj.m_nWidth = obj.m_nBaseWidth = w;
        obj.m_nHeight = obj.m_nBaseHeight = h;
        obj.m_dX = x;
        obj.m_dY = y;
        obj.ClampX(-1);
        obj.ClampY(-1);
        obj.m_dVx = vx;
        obj.m_dVy = vy;
        obj.m_PrevRect = DRECT{obj.m_dX - vx, obj.m_dY - vy, obj.m_dRight - vx, obj.m_dBottom - vy};
    }

    // An object on the 200 x 200 dots from (400, 400): block characters large and slow, the others
    // smaller, walking or flying (colliding, dying on blocks, or through them), some riding.
    void Shape(cDice& d, cCharaBase& obj, bool bBlock)
    {
        const int32_t w = bBlock ? d.Int(16, 64) : d.Int(12, 40);
        const int32_t h = bBlock ? d.Int(8, 48) : d.Int(12, 40);
        Place(obj, d.Half(400, 600), d.Half(400, 600), w, h, d.Half(-3, 3), d.Half(-4, 4));
        if (bBlock) return;
        const int32_t nMoves[] = {0, 0, 0, 0, 2, 2, 3, 1};
        obj.SetMoveType(nMoves[d.Int(0, 7)]);
        if (d.Chance(30)) {
            obj.m_bOnBlockChara = 1;
            obj.m_nMoveState20 = d.Int(1, scene.m_nNextCharaId);
            obj.m_ContactRect = DRECT{obj.m_dX - d.Int(-3, 3), obj.m_dBottom + 1, obj.m_dX + 40, obj.m_dBottom + 20};
        }
    }

    cChara& Append(cDice& d)
    {
        scene.m_lCharas.emplace_back();
        cChara& c = scene.m_lCharas.back();
        c.m_nId = scene.m_nNextCharaId++;
        c.m_nKind = 1;
        c.m_Entry.m_bBlock = static_cast<int8_t>(d.Chance(40));
        c.m_bActive = d.Chance(92);
        c.m_bDead = d.Chance(5);
        Shape(d, c, c.m_Entry.m_bBlock != 0);
        return c;
    }

    void MakeScene(uint32_t nSeed)
    {
        scene.m_lCharas.clear();
        scene.m_vCharaGroups.assign(STAGE_GROUPS, cList<cCharaBase*>());
        scene.m_vPlayers[0] = cPlayer();
        scene.m_nNextCharaId = 1;
        cDice d(nSeed);
        cPlayer& p = Player1();
        p.m_nKind = 0;
        Shape(d, p, false);
        for (int32_t i = d.Int(6, 40); i > 0; i--) Append(d);
    }

    cList<cChara>::iterator Pick(cDice& d)
    {
        auto it = scene.m_lCharas.begin();
        std::advance(it, d.Int(0, static_cast<int32_t>(scene.m_lCharas.size()) - 1));
        return it;
    }

    // What the flows of the character about to move may do to the list before its pass.
    void Flows(cDice& d, TALLY& tally)
    {
        if (!d.Chance(30)) return;
        if (scene.m_lCharas.empty()) {
            Append(d);
            return;
        }
        switch (d.Int(0, 6)) {
        case 0: {
            // A summon stays where it stands in no block character.
            cEdChara entry = CharaEntry(static_cast<int8_t>(d.Chance(30) ? 2 : 0));
            entry.m_bBlock = static_cast<int8_t>(d.Chance(50));
            entry.m_nClones = static_cast<int16_t>(d.Int(0, 1));
            const size_t nBefore = scene.m_lCharas.size();
            scene.SummonChara(scene.m_lCharas, d.Int(380, 580), d.Int(380, 580), d.Int(0, 3), d.Int(0, 1), cEdShot(),
                              entry, &scene.m_nNextCharaId);
            tally.nSummoned += static_cast<int32_t>(scene.m_lCharas.size() - nBefore);
            break;
        }
        case 1: Append(d); break;
        case 2:
            EraseChara(scene.m_lCharas, Pick(d));
            tally.nErased++;
            break;
        case 3: {
            cChara& c = *Pick(d);
            if (d.Chance(50))
                c.m_bActive = !c.m_bActive;
            else
                c.m_bDead = 1;
            break;
        }
        case 6: {
            // A character moved by its set moves, or scaled as a status command scales its subject
            // (a block character's box is looked up anew).
            cChara& c = *Pick(d);
            if (d.Chance(50)) {
                c.m_dX += d.Half(-12, 12);
                c.OnMovedX();
                c.m_dY += d.Half(-12, 12);
                c.OnMovedY();
            } else {
                const int32_t nScale = d.Int(1, 2);
                c.SetScale(nScale, c.m_Entry.m_nGiant);
                c.m_Entry.m_nGiant = static_cast<int8_t>(nScale);
            }
            tally.nMoved++;
            break;
        }
        default: {
            // The entry turns into a block character or stops being one, by an assignment.
            cChara& c = *Pick(d);
            cChara changed(c);
            changed.m_Entry.m_bBlock = static_cast<int8_t>(!changed.m_Entry.m_bBlock);
            c = changed;
            tally.nTurned++;
            break;
        }
        }
    }

    static std::string Dump(const cCharaBase& c)
    {
        std::ostringstream out;
        out.precision(17);
        out << c.m_nId << " box " << c.m_dX << " " << c.m_dY << " " << c.m_dRight << " " << c.m_dBottom << " v "
            << c.m_dVx << " " << c.m_dVy << " inertia " << c.m_dInertiaX << " " << c.m_dInertiaY << " contact "
            << c.m_bContactLeft << c.m_bContactRight << c.m_bContactUp << c.m_bContactDown << " ride "
            << c.m_bOnBlockChara << " " << c.m_nMoveState20 << " " << c.m_ContactRect.dLeft << " "
            << c.m_ContactRect.dTop << " pushed " << c.m_nMoveState18 << " jump " << c.m_bJumping << c.m_bJumpCut
            << c.m_nMoveState6 << c.m_nMoveState7 << c.m_bAirborne << " block " << int32_t(c.m_Entry.m_bBlock)
            << " dead " << c.m_bDead << " active " << c.m_bActive;
        return out.str();
    }

    // One object's pass as the play frame runs it, and what the block characters around it are then.
    void PassOf(cDice& d, cCharaBase& obj)
    {
        cList<cChara>& list = scene.m_lCharas;
        const DRECT rStart = DRECT{obj.m_dX, obj.m_dY, obj.m_dRight, obj.m_dBottom};
        if (obj.m_bOnBlockChara) scene.FollowRide(obj, list);
        obj.m_dX += d.Half(-2, 2) + obj.m_dVx / 2;
        obj.OnMovedX();
        obj.m_dY += d.Half(-2, 3) + obj.m_dVy / 2;
        obj.OnMovedY();
        const int32_t nResult = scene.BlockCharaCollisions(obj, list);
        std::ostringstream line;
        line << "pass " << nResult << " " << Dump(obj) << " solid " << scene.HitsSolidChara(obj, list) << " feet "
             << cStageScene::HitsBlockCharaAtFeet(obj, list, obj.m_nMoveState20) << " below "
             << cStageScene::StandsOnBlockChara(obj, list) << cStageScene::TouchesBlockCharaBelow(obj, list)
             << " enclosed " << cStageScene::IsEnclosed(obj, rStart, list);
        s_passLog.push_back(line.str());
    }

    struct RUN {
        std::vector<std::string> log;
        std::string state;
    };

    // Four logic steps of the scene made from the seed: the block characters move, then player 1,
    // then the other characters; with bIndexed each step runs with the index of the block
    // characters.
    RUN Play(uint32_t nSeed, bool bIndexed, TALLY& tally)
    {
        MakeScene(nSeed);
        cDice d(nSeed ^ 0xB10Cu);
        s_passLog.clear();
        cList<cChara>& list = scene.m_lCharas;
        auto takesPart = [](const cChara& c) { return !c.m_bDead && c.m_bActive; };
        for (int32_t nStep = 0; nStep < 4; nStep++) {
            std::unique_ptr<cBlockCharaIndex> lpIndex;
            if (bIndexed) lpIndex.reset(new cBlockCharaIndex(list));
            Player1().ClearContactFlags();
            for (cChara& c : list) {
                c.ClearContactFlags();
                c.SavePrevPosition();
            }
            Player1().SavePrevPosition();
            {
                cCharaPass pass(list);
                while (cChara* lpChara = pass.Next()) {
                    if (!lpChara->m_Entry.m_bBlock || !takesPart(*lpChara)) continue;
                    Flows(d, tally);
                    if (!pass.Current()) continue;
                    lpChara->m_dVx = d.Half(-4, 4);
                    lpChara->m_dVy = d.Half(-4, 4);
                    lpChara->m_dX += lpChara->m_dVx;
                    lpChara->m_dY += lpChara->m_dVy;
                    lpChara->OnMovedX();
                    lpChara->OnMovedY();
                }
            }
            Flows(d, tally);
            PassOf(d, Player1());
            cCharaPass pass(list);
            while (cChara* lpChara = pass.Next()) {
                if (lpChara->m_Entry.m_bBlock || !takesPart(*lpChara)) continue;
                Flows(d, tally);
                if (!pass.Current()) continue;
                PassOf(d, *lpChara);
            }
        }
        RUN run{s_passLog, Dump(Player1()) + "\n"};
        for (const cChara& c : list) run.state += Dump(c) + "\n";
        return run;
    }

private:
    void (*m_pfnSavedTrigger)(const cCharaBase*, int32_t);
    cEdPalette m_savedCommon;
};

TEST_F(BlockCharaDifferential, TheIndexMeetsWhatTheWalkOfTheWholeListMeets)
{
    TALLY tally;
    int32_t nSqueezed = 0, nRidden = 0, nMet = 0, nPasses = 0;
    for (uint32_t nSeed = 1; nSeed <= 300; nSeed++) {
        TALLY ignored;
        const RUN plain = Play(nSeed, false, tally);
        const RUN indexed = Play(nSeed, true, ignored);
        ASSERT_EQ(indexed.log, plain.log) << "seed " << nSeed;
        ASSERT_EQ(indexed.state, plain.state) << "seed " << nSeed;
        ASSERT_EQ(cBlockCharaIndex::Of(scene.m_lCharas), nullptr);
        for (const std::string& line : plain.log) {
            nPasses += line.rfind("pass ", 0) == 0;
            nSqueezed += line.rfind("pass 2 ", 0) == 0;
            nRidden += line.rfind("trigger 17 ", 0) == 0;
            nMet += line.rfind("trigger 5 ", 0) == 0;
        }
    }
    // The scenes are crowded and busy enough to exercise what matters.
    EXPECT_GT(nPasses, 10000);
    EXPECT_GT(nMet, 2000);
    EXPECT_GT(nRidden, 300);
    EXPECT_GT(nSqueezed, 200);
    EXPECT_GT(tally.nSummoned, 100);
    EXPECT_GT(tally.nErased, 300);
    EXPECT_GT(tally.nTurned, 300);
    EXPECT_GT(tally.nMoved, 300);
}

// After each kind of change to the list the index holds exactly the characters whose entry is a
// block character, in list order, and no erased one; and it finds by each id the first character
// of the list with that id, none for an id that no character has.
TEST_F(BlockCharaDifferential, TheIndexFollowsTheList)
{
    cList<cChara>& list = scene.m_lCharas;
    auto add = [&](bool bBlock) {
        list.emplace_back();
        list.back().m_nId = scene.m_nNextCharaId++;
        list.back().m_Entry.m_bBlock = static_cast<int8_t>(bBlock);
        return std::prev(list.end());
    };
    auto expected = [&] {
        std::vector<cChara*> v;
        for (cChara& c : list)
            if (c.m_Entry.m_bBlock) v.push_back(&c);
        return v;
    };
    auto at = [&](int32_t n) { return std::next(list.begin(), n); };
    auto expectIds = [&](cBlockCharaIndex& index) {
        std::vector<int32_t> ids{-1, scene.m_nNextCharaId};
        for (const cChara& c : list) ids.push_back(c.m_nId);
        for (const int32_t nId : ids) {
            const cChara* lpFirst = nullptr;
            for (const cChara& c : list) {
                if (c.m_nId == nId) {
                    lpFirst = &c;
                    break;
                }
            }
            EXPECT_EQ(index.FindId(nId), lpFirst) << "id " << nId;
        }
    };
    for (bool bBlock : {false, true}) add(bBlock), add(!bBlock), add(bBlock);
    cBlockCharaIndex index(list);
    EXPECT_EQ(cBlockCharaIndex::Of(list), &index);
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"nothing", [] {}},
        {"appended", [&] { add(true), add(false), add(true); }},
        {"the last node looked at erased, then appended",
         [&] {
             EraseChara(list, std::prev(list.end()));
             add(true);
         }},
        {"a plain last node erased, then appended",
         [&] {
             add(false);
             EXPECT_EQ(std::vector<cChara*>(index.Charas().begin(), index.Charas().end()), expected());
             EraseChara(list, std::prev(list.end()));
             add(true);
         }},
        {"the first erased", [&] { EraseChara(list, list.begin()); }},
        {"a character erased and another appended with its id",
         [&] {
             const int32_t nId = at(1)->m_nId;
             EraseChara(list, at(1));
             add(true)->m_nId = nId;
         }},
        {"the id of a later character taken by an assignment",
         [&] {
             cChara copy(*at(3));
             copy.m_Entry.m_bBlock = at(0)->m_Entry.m_bBlock;
             *at(0) = copy;
         }},
        {"the first of two characters with one id erased", [&] { EraseChara(list, at(0)); }},
        {"one in the middle erased", [&] { EraseChara(list, at(2)); }},
        {"turned into a block character by an assignment",
         [&] {
             cChara& c = *at(1);
             cChara changed(c);
             changed.m_Entry.m_bBlock = static_cast<int8_t>(!c.m_Entry.m_bBlock);
             c = changed;
         }},
        {"turned by its set-up",
         [&] {
             cEdChara entry = CharaEntry();
             entry.m_bBlock = static_cast<int8_t>(!at(0)->m_Entry.m_bBlock);
             at(0)->Setup(at(0)->m_nId, entry, nullptr, 100.0, 200.0, 0);
         }},
        {"emptied and filled again",
         [&] {
             cBlockCharaIndex::BeforeClear(list);
             list.clear();
             add(true), add(false);
         }},
        {"the only node erased, then appended",
         [&] {
             while (list.size() > 1) EraseChara(list, list.begin());
             index.Charas();
             EraseChara(list, list.begin());
             add(false), add(true);
         }},
    };
    for (const auto& change : changes) {
        SCOPED_TRACE(change.first);
        change.second();
        EXPECT_EQ(std::vector<cChara*>(index.Charas().begin(), index.Charas().end()), expected());
        expectIds(index);
    }
    {
        // A nested index of another list leaves this one to this list.
        cList<cChara> other;
        cBlockCharaIndex inner(other);
        EXPECT_EQ(cBlockCharaIndex::Of(list), &index);
        EXPECT_EQ(cBlockCharaIndex::Of(other), &inner);
    }
}

}  // namespace
