/*
 * Maps item numbers to the fields that hold the values, and keeps the width and ranges of each
 * item. The three Ref functions return a cStatusRef, a small handle through which callers read and
 * write without knowing the field's type, and which is empty when there is no such value. Some
 * values have a second, derived form in the running stage, so whoever writes through a handle
 * calls the matching After function once the write is done. Limits in the tables are applied by
 * the callers; the handle itself guards only the width.
 */
#include "game/flow/status_fields.h"

#include "game/play/chara_stock.h"
#include "game/play/std_bitmaps.h"
#include "game/stage/chara/chara_base.h"
#include "game/stage/draw/stage_graphics.h"
#include "game/stage/scene/stage_scene.h"
#include "game/stage/start/play_stage.h"

// The rows are indexed by the STATUS_ item numbers, so their order must match the enum, and each
// width must match the field that CharaStatusRef returns. The first range serves comparisons and
// the second operations: the contact power compares within 0 to 999999 but can be driven down to
// -999999.
const STATUSFIELD g_CharaStatusItems[CHARA_STATUS_ITEMS] = {
    {STATUS_WIDTH_32, -999999, 999999, -999999, 999999},  // キャラ変数
    {STATUS_WIDTH_32, 0, 999999, 0, 999999},              // HP
    {STATUS_WIDTH_32, 0, 999999, 0, 999999},              // SP
    {STATUS_WIDTH_32, 0, 999999, 0, 999999},              // 最大HP
    {STATUS_WIDTH_32, 0, 999999, 0, 999999},              // 最大SP
    {STATUS_WIDTH_8, 0, 99, 0, 99},                       // キャラID
    {STATUS_WIDTH_8, 0, 7, 0, 7},                         // Z座標
    {STATUS_WIDTH_16, 0, 119, 0, 119},                    // マーク番号
    {STATUS_WIDTH_8, 0, 40, 0, 40},                       // 視界範囲(hbl)
    {STATUS_WIDTH_32, 0, 999999, -999999, 999999},        // 体当たりの威力
    {STATUS_WIDTH_8, -20, 20, -20, 20},                   // 体当たりの衝撃
    {STATUS_WIDTH_32, 0, 999999, 0, 999999},              // 防御力
    {STATUS_WIDTH_8, 0, 20, 0, 20},                       // 衝撃耐性
    {STATUS_WIDTH_16, 0, 200, 0, 200},                    // 止まりやすさ
    {STATUS_WIDTH_32, 0, 999999, -999999, 999999},        // 獲得スコア
};

// The rows follow the SYSTEM_ numbers. The lives range does not contain the unlimited marker, so
// callers test for the marker before they use the range.
const STATUSFIELD g_SystemStatusItems[SYSTEM_STATUS_ITEMS] = {
    {STATUS_WIDTH_32, 0, 999, 0, 999},            // 時間
    {STATUS_WIDTH_32, -480, 480, -480, 480},      // 横スクロール速度
    {STATUS_WIDTH_32, -480, 480, -480, 480},      // 縦スクロール速度
    {STATUS_WIDTH_32, 0, 999999, 0, 999999},      // スコア
    {STATUS_WIDTH_32, 0, 99, 0, 99},              // 残り人数
};

int32_t cStatusRef::Width() const
{
    // Each constructor fills one pointer and leaves the others null, so the order of these tests
    // does not matter.
    if (m_lpInt) return STATUS_WIDTH_32;
    if (m_lpShort) return STATUS_WIDTH_16;
    if (m_lpChar) return STATUS_WIDTH_8;
    return 0;
}

int32_t cStatusRef::Get() const
{
    if (m_lpInt) return *m_lpInt;
    if (m_lpShort) return *m_lpShort;
    if (m_lpChar) return *m_lpChar;
    return 0;
}

void cStatusRef::Set(int64_t n) const
{
    // At most one of the three tests passes, and an empty handle drops the value silently. The
    // function can be const because it changes the field pointed at, not the handle.
    if (m_lpInt) *m_lpInt = static_cast<int32_t>(HoldToRange(n, INT32_MIN, INT32_MAX));
    // Holding comes before the cast, which alone would wrap: 40000 is stored as 32767 rather than
    // -25536.
    if (m_lpShort) *m_lpShort = static_cast<int16_t>(HoldToRange(n, INT16_MIN, INT16_MAX));
    if (m_lpChar) *m_lpChar = static_cast<int8_t>(HoldToRange(n, INT8_MIN, INT8_MAX));
}

cStatusRef CharaStatusRef(cCharaBase& chara, int32_t nItem, int32_t nVar)
{
    // The current HP and SP live in the character and their maxima in its entry, under the same
    // member names, so the two must not be mixed up.
    cEdChara& e = chara.m_Entry;
    switch (nItem) {
    case STATUS_VAR:
        // The number is used as the index without subtracting one, so variable 8 needs a vector of
        // at least nine elements.
        if (nVar < 0 || nVar >= chara.m_vVars.Count()) return cStatusRef();
        // The handle points at the element itself, so use it at once and do not keep it past a
        // change in the vector's size.
        return cStatusRef(&chara.m_vVars[nVar]);
    case STATUS_HP: return cStatusRef(&chara.m_nHP);
    case STATUS_SP: return cStatusRef(&chara.m_nSP);
    case STATUS_MAX_HP: return cStatusRef(&e.m_nHP);
    case STATUS_MAX_SP: return cStatusRef(&e.m_nSP);
    case STATUS_CHARA_ID: return cStatusRef(&e.m_nCharaID);
    case STATUS_Z: return cStatusRef(&e.m_nZ);
    case STATUS_MARK: return cStatusRef(&e.m_nMark);
    case STATUS_SIGHT: return cStatusRef(&e.m_nSightRange);
    case STATUS_POWER: return cStatusRef(&e.m_nBodyPower);
    case STATUS_IMPACT: return cStatusRef(&e.m_nBodyImpact);
    case STATUS_DEFENCE: return cStatusRef(&e.m_nDefence);
    case STATUS_IMPACT_RESIST: return cStatusRef(&e.m_nImpactResist);
    case STATUS_STOP_EASE: return cStatusRef(&e.m_nStopEase);
    case STATUS_SCORE: return cStatusRef(&e.m_nScore);
    default: return cStatusRef();
    }
}

cStatusRef SystemStatusRef(int32_t nItem)
{
    switch (nItem) {
    case SYSTEM_TIME: {
        cStageScene* lpScene = StageScene();
        // The time belongs to the scene and is missing without one; the other system values are
        // globals and can be reached at any time.
        return lpScene ? cStatusRef(&lpScene->m_nTimeLimit) : cStatusRef();
    }
    case SYSTEM_SCROLL_X: return cStatusRef(&g_PlayStage.m_nAutoScrollX);
    case SYSTEM_SCROLL_Y: return cStatusRef(&g_PlayStage.m_nAutoScrollY);
    case SYSTEM_SCORE: return cStatusRef(&g_PlayData.m_nTotalScore);
    case SYSTEM_LIVES: return cStatusRef(&g_PlayData.m_nLives);
    default: return cStatusRef();
    }
}

cStatusRef VariableRef(int32_t nKind, int32_t nIndex)
{
    cVector<int32_t>* lpVars = nullptr;
    if (nKind == 0) {
        lpVars = &g_PlayData.m_vVar;
    } else if (nKind == 1) {
        cStageScene* lpScene = StageScene();
        if (lpScene) lpVars = &lpScene->m_vStageVars;
    }
    // A null vector stands for both an unknown kind and a missing scene, and has to be tested
    // before Count is called.
    if (!lpVars || nIndex < 0 || nIndex >= lpVars->Count()) return cStatusRef();
    return cStatusRef(&(*lpVars)[nIndex]);
}

cCharaBase* StatusSubject(cCharaBase* lpChara, int32_t nSubject)
{
    if (!lpChara) return nullptr;
    if (nSubject == STATUS_SELF) return lpChara;
    // This may be null, so callers check the result before using it.
    if (nSubject == STATUS_TARGET) return lpChara->m_lpTarget;
    return nullptr;
}

void AfterCharaStatusChange(cCharaBase& chara, int32_t nItem)
{
    if (nItem == STATUS_STOP_EASE) {
        // The braking used while running is a converted copy of the entry's value, and without
        // this line the character would go on braking as before.
        chara.m_dBraking = SpeedToStep(chara.m_Entry.m_nStopEase);
        return;
    }
    if (nItem != STATUS_SIGHT || chara.m_nKind != 0) return;
    // The radius in dots is renewed for a player even when the checks below find no mask to
    // rebuild.
    chara.m_nSightRange = HblToDot(chara.m_Entry.m_nSightRange);
    cStageScene* lpScene = StageScene();
    // The first player's sight setting decides whether there is a mask, whichever player was
    // changed.
    if (!lpScene || lpScene->m_vPlayers.empty() || lpScene->m_vPlayers[0].m_Entry.m_nSight == 0) return;
    lpScene->CreateSightMask(&g_StdSurfaces[STD_SIGHT_MASK], &g_StdSurfaces[STD_SIGHT_HOLE]);
}

void AfterSystemStatusChange(int32_t nItem)
{
    cStageScene* lpScene = StageScene();
    if (!lpScene) return;
    // The speed is read back from g_PlayStage, so the new value must be stored before this call.
    // Time, score and lives need nothing further.
    if (nItem == SYSTEM_SCROLL_X)
        lpScene->m_ScrollX.SetAutoScroll(g_PlayStage.m_nScrollModeX != 0, g_PlayStage.m_nAutoScrollX);
    else if (nItem == SYSTEM_SCROLL_Y)
        lpScene->m_ScrollY.SetAutoScroll(g_PlayStage.m_nScrollModeY != 0, g_PlayStage.m_nAutoScrollY);
}
