// A stage for the block-contact tests: the 40 x 30 stage of the geometry fixture with an empty
// block map, blocks put on map cells (columns and rows of the map, border included: cell (c, r)
// covers dots c x 32 .. c x 32 + 31 and r x 32 .. r x 32 + 31), objects given a box on map dots,
// and recorders of the triggers fired and of the main-window requests (sounds).
#pragma once
#include "game/flow/trigger.h"
#include "game/stage/block/block_map.h"
#include "game/stage/scene/requests.h"
#include "game/stage/scene/sound_requests.h"
#include "tests/game/stage/geometry_fixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

class BlockFixture : public GeometryFixture {
protected:
    struct FIRED {
        const cCharaBase* lpObject;
        int32_t nTrigger;
    };

    BlockFixture() : m_pfnSavedTrigger(g_pfnTriggerFired), m_pfnSavedRequest(g_pfnMainRequest)
    {
        FillBlockMapEmpty();
        s_fired.clear();
        s_requests.clear();
        g_pfnTriggerFired = RecordTrigger;
        g_pfnMainRequest = RecordRequest;
    }
    ~BlockFixture() override
    {
        g_pfnTriggerFired = m_pfnSavedTrigger;
        g_pfnMainRequest = m_pfnSavedRequest;
    }

    // A block with a picture of hit type 0 ("当たらない"), 1 ("当たる") or 2 ("主人公が当たると即死")
    // that lets no group through.
    static cEdBlock Block(int8_t nType)
    {
        cEdBlock b;
        b.m_nGraphic = 1;
        b.m_nBlockType = nType;
        b.m_nIgnoreForce = -1;
        return b;
    }
    static cEdBlock ActionBlock(int8_t nAction, int32_t nX)
    {
        cEdBlock b = Block(1);
        b.m_nAction = nAction;
        b.m_nActionX = nX;
        return b;
    }

    static int32_t Index(int32_t nColumn, int32_t nRow) { return BlockCellIndex(nColumn, nRow); }
    static cEdBlock* Cell(int32_t nColumn, int32_t nRow) { return &g_vBlockMap[Index(nColumn, nRow)]; }
    static void Put(int32_t nColumn, int32_t nRow, const cEdBlock& block) { *Cell(nColumn, nRow) = block; }
    // The same block on columns c0..c1 of a row.
    static void PutRow(int32_t c0, int32_t c1, int32_t nRow, const cEdBlock& block)
    {
        for (int32_t c = c0; c <= c1; c++) Put(c, nRow, block);
    }

    // The object's box: w x h dots at scale 1, multiplied by the entry's scale, its top-left on
    // (x, y); the far edges and the covered cells follow.
    static void Shape(cCharaBase& obj, double x, double y, int32_t w, int32_t h, int8_t nScale = 1)
    {
        obj.m_Entry.m_nGiant = nScale;
        obj.m_nBaseWidth = w;
        obj.m_nBaseHeight = h;
        obj.m_nWidth = w * nScale;
        obj.m_nHeight = h * nScale;
        obj.m_dX = x;
        obj.m_dY = y;
        obj.ClampX(-1);  // no hold: the far edge and the cells only
        obj.ClampY(-1);
    }
    // A computer character (walking, colliding with blocks) with its box.
    static void MakeChara(cChara& c, double x, double y, int32_t w = 32, int32_t h = 32, int8_t nScale = 1)
    {
        c.m_nKind = 1;
        Shape(c, x, y, w, h, nScale);
    }
    // Player 1 made anew (walking) with its box.
    cPlayer& MakePlayer(double x, double y, int32_t w = 32, int32_t h = 32)
    {
        scene.m_vPlayers[0] = cPlayer();
        cPlayer& p = Player1();
        p.m_nKind = 0;
        Shape(p, x, y, w, h);
        return p;
    }
    // The flying setting of the entry: 0 walks, 1 flies through blocks, 2 flies and collides, 3
    // flies and dies on blocks.
    static void SetFlying(cCharaBase& obj, int32_t nSetting) { obj.SetMoveType(nSetting); }

    // The triggers fired on the object, in order.
    static std::vector<int32_t> FiredOn(const cCharaBase& obj)
    {
        std::vector<int32_t> v;
        for (const FIRED& f : s_fired)
            if (f.lpObject == &obj) v.push_back(f.nTrigger);
        return v;
    }
    // Requests to play an entry of the sound table.
    static int32_t SoundRequests(int32_t nTableEntry)
    {
        int32_t n = 0;
        for (const MAINREQUEST& r : s_requests)
            if (r.nRequest == MAINREQUEST_PLAYSE && r.nParam1 == nTableEntry) n++;
        return n;
    }

    static std::vector<FIRED> s_fired;

private:
    static void RecordTrigger(const cCharaBase* lpObject, int32_t nTrigger) { s_fired.push_back({lpObject, nTrigger}); }

    void (*m_pfnSavedTrigger)(const cCharaBase*, int32_t);
    int32_t (*m_pfnSavedRequest)(const MAINREQUEST&);
};

inline std::vector<BlockFixture::FIRED> BlockFixture::s_fired;
