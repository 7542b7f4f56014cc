// Portrait placements per screen: the exact key, the default entries and
// the shop's folded reward types.

#include "engine/Engine.h"
#include "refdata/constants/GameConstShop.h"
#include "ui/framework/widgets/portrait/ActorPortraitManager.h"
#include "ui/framework/widgets/portrait/PortraitSamples.h"
#include "ui/widgets/EngineFrameFixture.h"

namespace uitest {
namespace {

using P = ActorPortraitManager::PortaritTransform;

// Looks up placements first in small tables, where the x position tells which entry was found,
// then through the manager's getters, some of which fold one reward type into another before they
// search. An entry with key 0 is the default, and the result is empty only if neither the key nor
// a default is listed.
TEST(ActorPortraitManager, LookupTakesTheKeyElseTheLastDefaultElseNone) {
  const std::vector<P> table = {P{0, {1, 0, 0}}, P{7, {2, 0, 0}}, P{0, {3, 0, 0}}, P{8, {4, 0, 0}}};
  struct Case {
    int32_t key;
    float x;  // 0: none
  } cases[] = {{7, 2}, {8, 4}, {9, 3}, {0, 1}};
  // Key 9 is unlisted and takes the last default, x 3. Key 0 matches exactly, and there the first
  // entry wins, x 1.
  for (const Case& c : cases) {
    const auto found = ActorPortraitManager::Find(table, c.key);
    ASSERT_TRUE(found) << c.key;
    EXPECT_EQ(found->position.x, c.x) << c.key;
  }
  const std::vector<P> no_default = {P{7, {2, 0, 0}}};
  EXPECT_FALSE(ActorPortraitManager::Find(no_default, 9));
  // Without entries even key 0 finds nothing.
  EXPECT_FALSE(ActorPortraitManager::Find({}, 0));
}

TEST_F(EngineFrameTest, ShopLookupsFoldTheirRewardVariants) {
  namespace R = GameConst::RewardType;
  ActorPortraitManager* m = PortraitSamples::BuildPortraitManager(*engine.CreateGameObject("Scene"));
  EXPECT_EQ(ActorPortraitManager::instance, m);
  m->ui_cashshop_item_up.push_back(P{R::card_piece, {5, 5, 0}});
  m->ui_cashshop_item_up.push_back(P{R::card_piece_by_league, {6, 6, 0}});
  // A decoy: this getter turns the league type into the plain piece first, so the entry must not
  // be found.
  m->ui_cashshop_one_item.push_back(P{R::card_piece_by_league, {6, 6, 0}});
  // The upper icon keeps 121, the single icon looks up 120.
  EXPECT_EQ(m->GetCashShopItemUp(R::card_piece_by_league)->position.x, 6.0f);
  // The key of the entry found shows the type that was really searched for.
  EXPECT_EQ(m->GetCashShopOneItem(R::card_piece_by_league)->ref_id, R::card_piece);
  EXPECT_EQ(m->GetCashShopItemUp(R::gold_by_league)->ref_id, R::gold);
  EXPECT_EQ(m->GetCashShopItemDown(R::gold_by_league)->ref_id, R::gold);
  EXPECT_EQ(m->GetCashShopOneItem(R::vip_package_piece_mail)->ref_id, R::vip_package_piece);
  EXPECT_EQ(m->GetCashShopItemUp(R::cash_by_league)->ref_id, R::cash);
  EXPECT_EQ(m->GetCashShopItemUp(R::event_treasure)->ref_id, 0);  // event coin unlisted: the default
  EXPECT_EQ(m->GetQuestDetailInfo_Unit(1000)->scale.x, 1.2f);
  EXPECT_EQ(m->GetDailyQuestUnit(1000)->ref_id, 0);
  // Clearing the list removes its default as well, so the call that gave entry 0 above now gives
  // nothing.
  m->ui_daily_quest_unit.clear();
  EXPECT_FALSE(m->GetDailyQuestUnit(1000));
}

}  // namespace
}  // namespace uitest
