// The match's default view of the player's data reads the private device
// preferences, and falls back to the caller's default without a store.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "match/MatchPlayerData.h"
#include "userdata/LocalPref.h"

namespace {

TEST(MatchPlayerData, PrivateFlagsComeFromThePreferences) {
  EXPECT_TRUE(MatchPlayerData::current().getBoolPrivate("battle.debug", true));
  engine::Engine engine;
  LocalPref::InitSingleton(*engine.CreateGameObject("LocalPref"));
  LocalPref::setBoolPrivate(Util::MakeHashCode("battle.debug"), true);
  EXPECT_TRUE(MatchPlayerData::current().getBoolPrivate("battle.debug", false));
  EXPECT_FALSE(MatchPlayerData::current().getBoolPrivate("other", false));
}

}  // namespace
