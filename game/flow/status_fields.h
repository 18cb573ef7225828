// The statuses that flows read and change: the fifteen status items of a character and the five
// system values, with their widths and ranges, and the places in the running stage that hold them.
// The status conditions, the status operation and the code-execution statements share this table.
#pragma once
#include <cstdint>

class cCharaBase;

enum {
    // Character status items (rows of the status list).
    STATUS_VAR = 0,         // キャラ変数 (with a variable number 1..8)
    STATUS_HP = 1,
    STATUS_SP = 2,
    STATUS_MAX_HP = 3,
    STATUS_MAX_SP = 4,
    STATUS_CHARA_ID = 5,
    STATUS_Z = 6,
    STATUS_MARK = 7,
    STATUS_SIGHT = 8,       // half blocks; players only
    STATUS_POWER = 9,
    STATUS_IMPACT = 10,
    STATUS_DEFENCE = 11,
    STATUS_IMPACT_RESIST = 12,
    STATUS_STOP_EASE = 13,
    STATUS_SCORE = 14,
    CHARA_STATUS_ITEMS = 15,

    // System values.
    SYSTEM_TIME = 0,
    SYSTEM_SCROLL_X = 1,
    SYSTEM_SCROLL_Y = 2,
    SYSTEM_SCORE = 3,
    SYSTEM_LIVES = 4,
    SYSTEM_STATUS_ITEMS = 5,

    // Whose status: the character itself, its target, the system.
    STATUS_SELF = 0,
    STATUS_TARGET = 1,
    STATUS_SYSTEM = 2,

    // Field widths in bytes (a code-execution operand writes 8-bit fields with width 0).
    STATUS_WIDTH_8 = 1,
    STATUS_WIDTH_16 = 2,
    STATUS_WIDTH_32 = 4,

    STATUS_VALUE_LIMIT = 999999,
    UNLIMITED_LIVES_VALUE = 999999,
};

// One status item: its width, the range a value of it is held to, and the range a status
// operation holds it to (wider for the contact power and the score given).
struct STATUSFIELD {
    int32_t nWidth;
    int32_t nMin;
    int32_t nMax;
    int32_t nOpMin;
    int32_t nOpMax;
};

extern const STATUSFIELD g_CharaStatusItems[CHARA_STATUS_ITEMS];
extern const STATUSFIELD g_SystemStatusItems[SYSTEM_STATUS_ITEMS];

// The place of one status value: an 8-, 16- or 32-bit field, or none.
class cStatusRef {
public:
    cStatusRef() = default;
    explicit cStatusRef(int32_t* lp) : m_lpInt(lp) {}
    explicit cStatusRef(int16_t* lp) : m_lpShort(lp) {}
    explicit cStatusRef(int8_t* lp) : m_lpChar(lp) {}

    bool IsValid() const { return m_lpInt || m_lpShort || m_lpChar; }
    // STATUS_WIDTH_8, _16 or _32; 0 without a field.
    int32_t Width() const;
    // The value sign-extended; 0 without a field.
    int32_t Get() const;
    // Stores n held to the field's width (the callers hold it to the item's range first).
    void Set(int64_t n) const;

private:
    int32_t* m_lpInt = nullptr;
    int16_t* m_lpShort = nullptr;
    int8_t* m_lpChar = nullptr;
};

// A character status item; item 0 is the character variable nVar (1..8). None for an item
// outside the table or a variable the character does not have.
cStatusRef CharaStatusRef(cCharaBase& chara, int32_t nItem, int32_t nVar);
// A system value of the running stage (the time needs a stage scene). None outside the table.
cStatusRef SystemStatusRef(int32_t nItem);
// A common (nKind 0) or stage (nKind 1) variable; none for an index outside its vector, another
// kind, or a stage variable without a stage scene.
cStatusRef VariableRef(int32_t nKind, int32_t nIndex);

// The whose-status subject of a character: itself, its target (null when it has none); null
// for the system and other values.
cCharaBase* StatusSubject(cCharaBase* lpChara, int32_t nSubject);

// What the stage does after a character status changed: a player's sight radius and sight mask
// after the sight range, the braking per step after the stopping ease.
void AfterCharaStatusChange(cCharaBase& chara, int32_t nItem);
// What the stage does after a system value changed: a scroll speed goes to its scroll axis with
// the axis's current scroll mode.
void AfterSystemStatusChange(int32_t nItem);

// The number held to [nMin, nMax].
inline int64_t HoldToRange(int64_t n, int32_t nMin, int32_t nMax)
{
    if (n < nMin) return nMin;
    if (n > nMax) return nMax;
    return n;
}
