// The status stock: parts of a player character's state carried from a cleared stage into the
// next one, chosen by the stock flags of the system data (PLAYRULES::abStock, STOCK_...).
//
// A stock record is its own record stream (int32 5: remaining HP, remaining SP, remaining time,
// lives, music entry; no strings) followed by the complete stream of the embedded character entry.
// The play data keeps one stock per player (element 0 = player 1) after its save time.
//
// The entry class is a template parameter, so that the stock works with the palette's character
// entry. Its owner provides, found by argument-dependent lookup:
//   void CopyStockField(ENTRY& to, const ENTRY& from, int nFlag)
//       copies the fields of one entry flag (STOCK_GRAPHIC .. STOCK_SIGHT, STOCK_MAX_HP ..
//       STOCK_FLOWS; STOCK_FLOWS copies the whole flow list);
//   void SetStockEffect(ENTRY& to, int16_t nEffect)
//       the character effect (a store takes the character's current effect, not its entry's);
//   void FixStockGraphic(ENTRY& e)
//       a 0 in the first graphic field becomes 1.
#pragma once
#include "game/play/play_data.h"

template <class ENTRY>
class cCarryOverOf : public cSaveRecord {
    SAVE_RECORD(cCarryOverOf)
    cCarryOverOf() { RegisterMembers(DATA_VERSION_CURRENT); }
    void RegisterMembers(int32_t) override
    {
        ClearMemberList();
        AddMember(&m_nHP);
        AddMember(&m_nSP);
        AddMember(&m_nTime);
        AddMember(&m_nLives);
        AddMember(&m_nBgm);
    }
    void Load(cByteSource& file) override
    {
        cSaveRecord::Load(file);
        m_Entry.Load(file);
    }
    void Save(cByteSink& file) override
    {
        cSaveRecord::Save(file);
        m_Entry.Save(file);
    }

    ENTRY m_Entry;
    int32_t m_nHP = 0;     // STOCK_HP
    int32_t m_nSP = 0;     // STOCK_SP
    int32_t m_nTime = 0;   // STOCK_TIME
    int32_t m_nLives = 0;  // STOCK_LIVES
    int32_t m_nBgm = 0;    // STOCK_BGM
};

// The play data with its stock list.
template <class ENTRY>
class cPlayDataOf : public cPlayDataBase {
    SAVE_RECORD(cPlayDataOf)
    using cCarryOver = cCarryOverOf<ENTRY>;

    cPlayDataOf() : m_vStock(1) {}

    // After a cleared stage: the stock is present from now on, and stock i takes what the flags
    // name from the player character (cur, its HP, SP and current effect), the remaining time,
    // the lives and the music entry.
    void StoreCarryOver(int32_t i, const ENTRY& cur, int32_t nHP, int32_t nSP, int16_t nEffect, int32_t nTime,
                        int32_t nLives, int32_t nBgm)
    {
        const uint8_t* flag = g_PlayRules.abStock;
        m_bStockPresent = 1;
        cCarryOver& stock = m_vStock[i];
        for (int f = STOCK_GRAPHIC; f <= STOCK_FLOWS; f++) {
            if (!flag[f] || f == STOCK_HP || f == STOCK_SP) continue;
            if (f == STOCK_CHARA_EFFECT)
                SetStockEffect(stock.m_Entry, nEffect);
            else
                CopyStockField(stock.m_Entry, cur, f);
        }
        if (flag[STOCK_HP]) stock.m_nHP = nHP;
        if (flag[STOCK_SP]) stock.m_nSP = nSP;
        if (flag[STOCK_TIME]) stock.m_nTime = nTime;
        if (flag[STOCK_LIVES]) stock.m_nLives = nLives;
        if (flag[STOCK_BGM]) stock.m_nBgm = nBgm;
    }

    // Before the player object of the next stage is built: the entry fields into the stage's
    // player entry e, the time limit and music entry into the stage, the lives into the record.
    void ApplyCarryOver(int32_t i, ENTRY& e, int32_t& nStageTimeLimit, int32_t& nStageBgm)
    {
        if (m_bStockPresent == 0) return;
        const uint8_t* flag = g_PlayRules.abStock;
        const cCarryOver& stock = m_vStock[i];
        for (int f = STOCK_GRAPHIC; f <= STOCK_FLOWS; f++) {
            if (!flag[f] || f == STOCK_HP || f == STOCK_SP) continue;
            CopyStockField(e, stock.m_Entry, f);
            if (f == STOCK_GRAPHIC) FixStockGraphic(e);
        }
        if (flag[STOCK_TIME]) nStageTimeLimit = stock.m_nTime;
        if (flag[STOCK_LIVES]) m_nLives = stock.m_nLives;
        if (flag[STOCK_BGM]) nStageBgm = stock.m_nBgm;
    }

    // After each player object is built: its current HP and SP.
    void ApplyCarryOverCounts(int32_t i, int32_t* lpHP, int32_t* lpSP)
    {
        if (m_bStockPresent == 0) return;
        const cCarryOver& stock = m_vStock[i];
        if (g_PlayRules.abStock[STOCK_HP]) *lpHP = stock.m_nHP;
        if (g_PlayRules.abStock[STOCK_SP]) *lpSP = stock.m_nSP;
    }

    cVector<cCarryOver> m_vStock;

protected:
    void LoadStock(cByteSource& file) override { LoadListFresh(m_vStock, file); }
    void SaveStock(cByteSink& file) override { SaveList(m_vStock, file); }
    void ResetStock(int32_t nCount) override
    {
        m_vStock.clear();
        m_vStock.resize(static_cast<size_t>(nCount));
    }
    int32_t StockCount() const override { return m_vStock.Count(); }
};
