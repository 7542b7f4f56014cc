#pragma once
// The card collection and the card detail on the research and castle
// fixture: the shipped actor, power, level-up, counter and castle tables,
// the sample player's cards (1008 a hero; 100, 101, 102, 104 units of tier
// 1; buildings 2 and 10) with 2,500 gold, and level-ups answered by the
// sample server's answer table.

#include <memory>
#include <string>

#include "refdata/RefTablesFixture.h"
#include "ui/screens/collection/CollectionScreenFixture.h"
#include "ui/screens/collection/deck/UIDeck.h"
#include "ui/screens/collection/deck/UIDeck_Desc.h"
#include "ui/screens/collection/deck/UIDeck_SlotRow.h"
#include "ui/screens/collection/deck/UIDeck_SlotRow_Item.h"
#include "ui/screens/collection/detail/CardViewHooks.h"
#include "ui/screens/collection/detail/UICardInfo.h"
#include "userdata/cards/CardItem.h"

namespace collectionscreen {

class CardViewsTest : public CollectionScreenTest {
 protected:
  void SetUp() override {
    CollectionScreenTest::SetUp();
    UIDeck::ResetLists();
    CardViewHooks::Get() = {};
    reftest::LoadFresh({UiStrings(), CommonConfig(), ClientConfig(1, 1),
                        {"RefActor", ReadData("/refdata/RefActor.json")},
                        {"RefActorBasePower", ReadData("/refdata/RefActorBasePower.json")},
                        {"RefActorUpgrade", ReadData("/refdata/RefActorUpgrade.json")},
                        {"RefActorLevelConfig", ReadData("/refdata/RefActorLevelConfig.json")},
                        {"RefActorCounter", ReadData("/refdata/RefActorCounter.json")},
                        {"RefCastleLevel", ReadData("/refdata/RefCastleLevel.json")},
                        {"RefString", ReadData("/refdata/RefString.json")},
                        {"RefHeroSkill", ReadData("/refdata/RefHeroSkill.json")},
                        {"RefMatchConfig", ReadData("/refdata/RefMatchConfig.json")},
                        {"RefLeague", ReadData("/refdata/RefLeague.json")}});
    screens.deck->InitUserData();
    screens.card_info->InitUserData();
  }
  void TearDown() override {
    CardViewHooks::Get() = {};
    UIDeck::ResetLists();
    CollectionScreenTest::TearDown();
  }

  UIDeck& OpenDeck(int filter) {
    screens.deck->Show();
    screens.deck->OnTab(filter);
    Settle();
    return *screens.deck;
  }
  static std::shared_ptr<CardItem> Card(int32_t ref_id) { return UserDataManager::instance().FindCard(ref_id); }
  UICardInfo& Detail() { return *screens.card_info; }
};

}  // namespace collectionscreen
