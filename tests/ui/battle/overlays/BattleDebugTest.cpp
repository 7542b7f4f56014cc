// The battle debug overlay over the sample match: with the switch off (or
// stored but not on a test server) damage shows nothing; on, each amount
// rises over the damaged actor for two seconds; neutral actors get none.

#include <gtest/gtest.h>

#include "actors/BaseActor.h"
#include "actors/BattleServices.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/text/Text.h"
#include "field/Field.h"
#include "net/http/ServerConfig.h"
#include "ui/battle/overlays/UIBattleDebug.h"
#include "ui/battle/screen/BattleFixture.h"

namespace battle_test {
namespace {

class BattleDebugTest : public BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    // A production server unless a case says otherwise (the setting defaults on).
    ServerConfig::current().skip_tutorial = false;
    BattleServices::Install(&services);
    overlay = screen.debug;
    ASSERT_NE(overlay, nullptr);
  }
  void TearDown() override {
    BattleServices::Install(nullptr);
    ServerConfig::current().skip_tutorial = false;
    MatchManager::instance()->set_config_battle_debug(false);
    BattleFixture::TearDown();
  }
  void Hit(BaseActor& a, int points) { a.AddDamage(nullptr, IntFloat(points), 0, false); }
  UIBattleServices services;
  UIBattleDebug* overlay = nullptr;
};

TEST_F(BattleDebugTest, DamageRisesOverTheActorOnlyWithTheSwitchOnATestServer) {
  BaseActor& hall = *match->computer().town_hall_actor();
  EXPECT_FALSE(overlay->gameObject()->activeSelf());
  Hit(hall, 5);
  EXPECT_EQ(overlay->live_texts(), 0u);
  // A stored switch alone is not honoured.
  MatchManager::instance()->set_config_battle_debug(true);
  overlay->PrepareBattle();
  EXPECT_FALSE(overlay->gameObject()->activeSelf());
  ServerConfig::current().skip_tutorial = true;
  overlay->PrepareBattle();
  ASSERT_TRUE(overlay->gameObject()->activeSelf());
  Hit(hall, 5);
  ASSERT_EQ(overlay->live_texts(), 1u);
  for (const BaseActor* a : Field::instance()->actors()) {
    if (a->team_type() >= 2) {
      EXPECT_FALSE(UIBattleDebug::Spawn(*a, "7"));
    }
  }
  EXPECT_EQ(overlay->live_texts(), 1u);
  ui->Step(5);
  ui->Screenshot("battle_debug_text_rising");
  ui->Step(16);
  EXPECT_EQ(overlay->live_texts(), 0u);
}

}  // namespace
}  // namespace battle_test
