// The database container: built-in lists, sword times, first effects.
#include "model/database/database.h"

#include <gtest/gtest.h>

namespace {

TEST(DatabaseTest, NewDatabaseHoldsTheBuiltInRecords)
{
    cEdDatabase db;
    EXPECT_EQ(db.m_vAnimeSet.Count(), 1);
    ASSERT_EQ(db.m_vAnime.Count(), 2);
    EXPECT_EQ(db.m_vAnime[0].m_strName, "なし");
    EXPECT_EQ(db.m_vAnime[1].m_strName, "アクションA");
    EXPECT_EQ(db.m_vSwordType.Count(), 1);
    EXPECT_TRUE(db.m_vCharaEffectWork.empty());
}

}  // namespace
