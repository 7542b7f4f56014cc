// The row of cards unlocked at a step of progression: which cards, in what
// order, on which lines, and what a rebuild leaves.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/GameObjectCache.h"
#include "engine/scene/Transform.h"
#include "engine/ui/text/Text.h"
#include "refdata/actors/RefActor.h"
#include "refdata/account/RefCastleLevel.h"
#include "refdata/RefDataManager.h"
#include "refdata/RefTablesFixture.h"
#include "ui/framework/widgets/card/UICard.h"
#include "ui/framework/widgets/card/UICastleBuffInfo_Item.h"
#include "userdata/cards/CardItem.h"

namespace {

// A row with three card lines, built by hand in a bare engine. Tests pass actor rows to Setup and
// then look at two things: the row's items for identity and order, and the active children under
// each content root for placement.
class UnlockRowTest : public ::testing::Test {
 protected:
  UnlockRowTest() : engine(engine::EngineOptions{}) {
    engine::GameObject* o = engine.CreateGameObject("Row");
    // The object stays inactive until all fields are set, so whatever the component does on
    // activation finds them filled.
    o->SetActive(false);
    row = o->AddComponent<UICastleBuffInfo_Item>();
    row->root_cardUnlockInfo = &engine.CreateGameObject("Cards", o)->transform();
    engine::Transform* area = row->root_cardUnlockInfo;
    row->card_layer = &engine.CreateGameObject("Line1", area->gameObject())->transform();
    row->contents_root = &engine.CreateGameObject("Content1", row->card_layer->gameObject())->transform();
    row->card_layer2 = &engine.CreateGameObject("Line2", area->gameObject())->transform();
    row->contents_root2 = &engine.CreateGameObject("Content2", row->card_layer2->gameObject())->transform();
    row->card_layer3 = &engine.CreateGameObject("Line3", area->gameObject())->transform();
    row->contents_root3 = &engine.CreateGameObject("Content3", row->card_layer3->gameObject())->transform();
    row->source_card = engine.CreateGameObject("Card", o)->AddComponent<UICard>();
    row->txt_levelTitle = engine.CreateGameObject("Title", o)->AddComponent<engine::Text>();
    for (int i = 0; i < 3; ++i) {
      auto* buff = engine.CreateGameObject("Buff", o)->AddComponent<engine::Text>();
      // A visible starting text lets the castle level test tell a blanked buff from one left
      // alone.
      buff->set_text("+5%");
      row->txt_buffVal.push_back(buff);
    }
    // Looks the id up in the owned map at call time, so a test may fill the map after construction
    // but before Setup. Null means the player does not have the card.
    row->find_card = [this](int32_t id) {
      auto it = owned.find(id);
      return it != owned.end() ? it->second : nullptr;
    };
    o->SetActive(true);
  }
  ~UnlockRowTest() override {
    // A destructor body runs before the members are destroyed, so the cache and the tables are let
    // go while the engine still exists.
    GameObjectCache::Install(nullptr);
    RefDataManager::Clear();
  }
  // Each row is allocated on its own, so the returned pointer stays valid when the vector grows.
  const RefActor* Actor(int32_t id, int32_t type = 1, int32_t rarity = 1, int32_t tier = 1) {
    auto a = std::make_unique<RefActor>();
    a->id = id;
    a->type = type;
    a->rarity = rarity;
    a->tier = tier;
    actors.push_back(std::move(a));
    return actors.back().get();
  }
  std::vector<const RefActor*> Units(int n) {
    std::vector<const RefActor*> list;
    for (int i = 0; i < n; ++i) list.push_back(Actor(1000 + i));
    return list;
  }
  std::vector<int32_t> ShownIds() const {
    std::vector<int32_t> ids;
    for (const UICard* card : row->items) ids.push_back(card->card()->ref_id);
    return ids;
  }
  // Counts direct children that are active, so a card that is switched off but still attached does
  // not count as shown.
  static int Children(const engine::Transform* root) {
    int active = 0;
    for (int i = 0; i < root->childCount(); ++i) active += root->GetChild(i)->gameObject()->activeSelf() ? 1 : 0;
    return active;
  }

  engine::Engine engine;
  UICastleBuffInfo_Item* row = nullptr;
  std::vector<std::unique_ptr<RefActor>> actors;
  std::map<int32_t, std::shared_ptr<CardItem>> owned;
};

TEST_F(UnlockRowTest, CardsFillLinesOfSixTheThirdTakingTheRest) {
  struct Case {
    int cards, line1, line2, line3;
  };
  // Thirteen cards split 6, 6, 1, while twenty split 6, 6, 8, because the third line has no limit.
  // All cases use the same row, so each one after the first is also a rebuild over the previous
  // cards.
  for (const Case c : {Case{1, 1, 0, 0}, Case{6, 6, 0, 0}, Case{7, 6, 1, 0}, Case{12, 6, 6, 0}, Case{13, 6, 6, 1},
                       Case{20, 6, 6, 8}}) {
    SCOPED_TRACE(c.cards);
    row->Setup(Units(c.cards));
    EXPECT_EQ(static_cast<int>(row->items.size()), c.cards);
    EXPECT_EQ(Children(row->contents_root), c.line1);
    EXPECT_EQ(Children(row->contents_root2), c.line2);
    EXPECT_EQ(Children(row->contents_root3), c.line3);
    EXPECT_EQ(row->card_layer2->gameObject()->activeSelf(), c.line2 > 0);
    EXPECT_EQ(row->card_layer3->gameObject()->activeSelf(), c.line3 > 0);
    EXPECT_TRUE(row->root_cardUnlockInfo->gameObject()->activeSelf());
    for (const UICard* card : row->items) EXPECT_TRUE(card->forLeagueInfo());
  }
}

TEST_F(UnlockRowTest, HeroesAloneHideTheCardArea) {
  // Two ordinary cards go in first, so the empty result below proves that the old ones were
  // removed and the area was switched off.
  row->Setup(Units(2));
  row->Setup({Actor(1, 3), Actor(2, 3)});
  EXPECT_TRUE(row->items.empty());
  EXPECT_FALSE(row->root_cardUnlockInfo->gameObject()->activeSelf());
  EXPECT_EQ(Children(row->contents_root), 0);
}

TEST_F(UnlockRowTest, OwnedCardsAreThePlayersAndTheRestShownNotOwned) {
  auto mine = std::make_shared<CardItem>(11, 7);
  mine->card_state = CardItem::kSeen;
  owned[11] = mine;
  row->Setup({Actor(11), Actor(12)});
  row->RefreshActiveState();
  ASSERT_EQ(row->items.size(), 2u);
  // Compares pointers: the face holds the player's own item, not a copy, and so shows level 7.
  // Card 12 is not in the map and gets a placeholder.
  EXPECT_EQ(row->items[0]->card(), mine);
  EXPECT_EQ(row->items[0]->card()->level, 7);
  EXPECT_FALSE(row->items[0]->greyed());
  EXPECT_EQ(row->items[1]->card()->ref_id, 12);
  EXPECT_TRUE(row->items[1]->greyed());
}

// Card 9 leads by rarity despite its tier of 4. Card 4 has tier 1 and precedes 3 and 5, which tie
// at tier 3 and fall back to id. Card 7 has the lowest tier, 0, yet still comes after the units
// because it is of type 100.
TEST_F(UnlockRowTest, RarerFirstThenLowerTierExceptForRandomCards) {
  // id, type, rarity, tier
  row->Setup({Actor(5, 1, 1, 3), Actor(4, 1, 1, 1), Actor(9, 2, 2, 4), Actor(3, 1, 1, 3), Actor(8, 100, 1, 9),
              Actor(7, 100, 1, 0)});
  // Rarity 2 first. Among rarity 1, tiers order the units; a random card
  // next to a unit falls back to type, so the random cards come last by id.
  EXPECT_EQ(ShownIds(), (std::vector<int32_t>{9, 4, 3, 5, 7, 8}));
  // Braced arguments are evaluated left to right, so actors[5] is the row of card 7, which is
  // shown fifth. No table is loaded here, so the row can only come from the pointer given to
  // Setup.
  EXPECT_EQ(row->items[4]->card()->ref_data(), actors[5].get());  // placeholder keeps its row
}

TEST_F(UnlockRowTest, ARebuildKeepsOnlyTheNewCards) {
  // Eight cards reach the second line, 6 and 2, so going down to two must also empty and hide that
  // line.
  row->Setup(Units(8));
  row->Setup({Actor(1), Actor(2)});
  EXPECT_EQ(ShownIds(), (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(Children(row->contents_root), 2);
  EXPECT_FALSE(row->card_layer2->gameObject()->activeSelf());
  row->RefreshLeagueUnlockState();
  // One refresh reaches each current card exactly once.
  for (const UICard* card : row->items) EXPECT_EQ(card->leagueRefreshes(), 1);
}

TEST_F(UnlockRowTest, TheFirstCastleLevelBlanksTheFirstTwoBuffs) {
  reftest::LoadFresh({{"RefCastleLevel", R"({"c":["level","exp"],"r":[[1,0],[2,80]]})"}});
  // Level 2 has to run first, while all the texts still hold their starting value. After level 1
  // the first two would already be blank, and the check would say nothing about level 2.
  row->Setup(*RefDataManager::GetRefData<RefCastleLevel>(2), Units(1));
  EXPECT_EQ(row->CastleLevel(), 2);
  EXPECT_EQ(row->txt_buffVal[0]->text(), "+5%");

  row->Setup(*RefDataManager::GetRefData<RefCastleLevel>(1), Units(1));
  EXPECT_EQ(row->CastleLevel(), 1);
  // Blank means a single space, not an empty string.
  EXPECT_EQ(row->txt_buffVal[0]->text(), " ");
  EXPECT_EQ(row->txt_buffVal[1]->text(), " ");
  EXPECT_EQ(row->txt_buffVal[2]->text(), "+5%");
}

}  // namespace
