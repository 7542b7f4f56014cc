// The challenge opponent's pick of a wave's unit type: a type picked for
// wave s sits out the next `prev_unit_count` picks of row s (the new entry
// counted too), 0 lets it be picked again at once, and with every type
// sitting out the wave has none.

#include <gtest/gtest.h>

#include <set>

#include "../MatchFixture.h"
#include "foundation/pools/ObjectFactory.h"
#include "foundation/random/SharedRandom.h"
#include "match/modes/challenge/MatchBrain_Chellenge_AI.h"
#include "match/modes/challenge/MatchManager_Chellenge.h"

namespace match_test {
namespace {

class ChallengePickTest : public MatchFixture {
 protected:
  void SetUp() override {
    MatchFixture::SetUp();
    SharedRandom::Seed(3);
    MatchManager_Chellenge::InitSingleton_Chellenge();
    ai_ = ObjectFactory::Pop<MatchBrain_Chellenge_AI>();
    ai_->Reset(1);
    BattleUserData u;
    u.member_id = 1;
    u.team_type = 1;
    // Three unit types beside the hero and the built-in cards.
    ai_->SetPlayer(1, 0, u, {{1002, 1, 0}, {3, 1, 0}, {5, 1, 0}, {100, 1, 0}, {101, 1, 0}, {102, 1, 0}}, {});
  }
  void TearDown() override {
    ObjectFactory::Push(ai_);
    MatchFixture::TearDown();
  }
  int32_t Count(int32_t ref_id) const {
    for (const auto& p : ai_->dic_prev_unit()) {
      if (p.actor_ref_id == ref_id) return p.prev_count;
    }
    return -100;
  }
  MatchBrain_Chellenge_AI* ai_ = nullptr;
};

TEST_F(ChallengePickTest, PickedTypesSitOutTheirRowsCountAndNoneIsLeftWhenAllDo) {
  // Wave 1's count is 0: nothing sits out.
  const BattleCardItem* first = ai_->_SelectSpawnUnit(1);
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(ai_->dic_prev_unit().empty());
  // Wave 2's count is 6: each pick sits out, so three picks take all three.
  std::set<int32_t> picked;
  for (int i = 0; i < 3; ++i) {
    const BattleCardItem* p = ai_->_SelectSpawnUnit(2);
    ASSERT_NE(p, nullptr) << i;
    picked.insert(p->ref_id);
    EXPECT_EQ(Count(p->ref_id), 5) << "the new entry counts its own pick";
  }
  EXPECT_EQ(picked, (std::set<int32_t>{100, 101, 102}));
  EXPECT_EQ(ai_->dic_prev_unit().size(), 3u);
  // None is left: the wave has no type, and nothing enters; the counts run on.
  EXPECT_EQ(ai_->_SelectSpawnUnit(2), nullptr);
  EXPECT_EQ(ai_->dic_prev_unit().size(), 3u);
  // A wave past the table enters nothing either; the oldest entry, at 2,
  // runs below 0 on the third pick from here and its type comes back.
  EXPECT_EQ(ai_->_SelectSpawnUnit(99), nullptr);
  EXPECT_EQ(ai_->_SelectSpawnUnit(99), nullptr);
  EXPECT_EQ(ai_->dic_prev_unit().size(), 3u);
  EXPECT_EQ(ai_->_SelectSpawnUnit(99), nullptr);
  EXPECT_EQ(ai_->dic_prev_unit().size(), 2u);
  const BattleCardItem* back = ai_->_SelectSpawnUnit(99);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(Count(back->ref_id), -100);
}

}  // namespace
}  // namespace match_test
