// The season-end hero item and the orders of a past season's heroes and
// cards.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "ui/framework/widgets/WidgetSamples.h"
#include "ui/framework/widgets/card/UICardHeroEdge.h"
#include "ui/screens/social/SocialScreenFixture.h"
#include "ui/screens/stats/season/SeasonRecordOrder.h"
#include "ui/screens/stats/season/UIHeroItem_SeasonEnd.h"

namespace socialscreen {
namespace {

// Covers two parts of the past-season screens: a hero item filled from reference rows, and the two
// comparers that order a season's heroes and cards. The fixture loads the actor and hero edge
// tables before each test, because the item looks up its hero and frame level there. The ordering
// test builds its records by hand and sorts them directly, so it touches no widget.
class SeasonItemsTest : public SocialScreenTest {
 protected:
  void SetUp() override {
    SocialScreenTest::SetUp();
    reftest::LoadTables({{"RefActor", ReadData("/refdata/RefActor.json")},
                         {"RefHonorHeroEdge", ReadData("/refdata/RefHonorHeroEdge.json")}});
  }
};

TEST_F(SeasonItemsTest, AHeroItemNeedsItsHeroAndFrameRowsAndFramesOnlyAboveLevelOne) {
  engine::GameObject* o = WidgetSamples::Rect("HeroItem", ui_root, {0, 0}, {200, 200});
  auto* item = o->AddComponent<UIHeroItem_SeasonEnd>();
  item->icon_hero = WidgetSamples::Panel("Icon", o, {0, 0}, {100, 100}, {1, 1, 1, 1});
  item->txt_win_count = WidgetSamples::Label("Wins", o, {0, -70}, {180, 30}, 20, "");
  engine::GameObject* frame = WidgetSamples::Rect("Frame", o, {0, 0}, {110, 110});
  item->ui_hero_edge = frame->AddComponent<UICardHeroEdge>();
  item->ui_hero_edge->icon_hero_edge = WidgetSamples::Panel("Edge", frame, {0, 0}, {110, 110}, {1, 1, 1, 1});

  // Two rows have to be found before the item takes the data: first the hero id has none, then
  // hero 1000 exists but frame level 99 does not.
  EXPECT_FALSE(item->SetHeroData(424242, 2, 5)) << "no such hero";
  EXPECT_FALSE(item->SetHeroData(1000, 99, 5)) << "no such frame level";
  ASSERT_TRUE(item->SetHeroData(1000, 1, 12));
  EXPECT_EQ(item->txt_win_count->text(), StringManager::FormatUIString("PROFILE_BATTLE_RESULT_WIN", {"12"}));
  EXPECT_FALSE(item->ui_hero_edge->icon_hero_edge->gameObject()->activeSelf()) << "level 1: no frame";
  ASSERT_TRUE(item->SetHeroData(1000, 3, 250));
  EXPECT_EQ(item->ui_hero_edge->edge_level(), 3);
}

TEST_F(SeasonItemsTest, HeroesGoNoHeroFirstThenByWinsThenByIdAndCardsByTierUseAndId) {
  auto hero = [](int32_t id, int32_t win) {
    UserSeasonRecordWin r;
    r.hero_ref_id = id;
    r.win = win;
    return r;
  };
  std::vector<UserSeasonRecordWin> heroes = {hero(1003, 5), hero(1000, 9), hero(-1, 0), hero(1001, 5)};
  // The comparer gives a signed number while std::sort wants a strict less-than, so only a
  // negative result counts as "before". Accepting 0 as well would put equal records before each
  // other, which std::sort does not allow.
  std::sort(heroes.begin(), heroes.end(),
            [](const auto& x, const auto& y) { return SeasonRecordOrder::CompareHero(x, y) < 0; });
  std::vector<int32_t> ids;
  for (const auto& h : heroes) ids.push_back(h.hero_ref_id);
  // -1 leads in spite of its 0 wins, 1000 follows with 9, and the tie at 5 wins goes to the lower
  // id although 1003 came earlier in the input.
  EXPECT_EQ(ids, (std::vector<int32_t>{-1, 1000, 1001, 1003}));

  auto card = [](int32_t id, int32_t uses) {
    UserSeasonRecordCard r;
    r.card_ref_id = id;
    r.use_cnt = uses;
    return r;
  };
  // 11 and 12 share tier 2; 10 is tier 1, 31 tier 3.
  std::vector<UserSeasonRecordCard> cards = {card(31, 50), card(12, 7), card(11, 7), card(10, 1), card(13, 9)};
  std::sort(cards.begin(), cards.end(),
            [](const auto& x, const auto& y) { return SeasonRecordOrder::CompareCard(x, y) < 0; });
  ids.clear();
  for (const auto& c : cards) ids.push_back(c.card_ref_id);
  // Tier outranks use: 10 with a single use stays first and 31 with 50 comes last. Within tier 2,
  // 13 leads with 9 uses, then 11 beats 12 by id at 7 each.
  EXPECT_EQ(ids, (std::vector<int32_t>{10, 13, 11, 12, 31}));
}

}  // namespace
}  // namespace socialscreen
