// The preloading at the end of the start-up: which actors are gathered, one
// entry per actor and skin, the unskinned asset where the skinned one is
// missing, the half-size-atlas devices' shorter list, and the tutorial
// warm-up that a player past the tutorial skips.

#include <algorithm>
#include <set>

#include <nlohmann/json.hpp>

#include "actors/templates/ActorData.h"
#include "app/bundles/AssetBundleManager.h"
#include "refdata/RefTablesFixture.h"
#include "ui/screens/startup/StartupFixture.h"
#include "ui/screens/startup/processors/StartupProcessor_PrecacheActor.h"
#include "ui/screens/startup/processors/StartupProcessor_TutorialWarmUp.h"
#include "userdata/LoginReplyFixture.h"
#include "userdata/UserDataManager.h"

namespace startuptest {
namespace {

using Entry = std::pair<int32_t, int32_t>;  // ref id, skin id

// Checks the preloading processors against the sample tables with a replaced actor source, so no
// bundle is loaded. Player stores a login reply with a tutorial step and two cards, from which
// gatherActorList builds its list; loadActors then asks the source for each asset by name. The
// source notes every name in asked and returns null for those in missing, which lets a test script
// failures and read back the order of lookups.
class ProcessorsTest : public StartupTest {
 protected:
  void SetUp() override {
    StartupTest::SetUp();
    const std::string tables = std::string(PROJECT_DATA_DIR) + "/refdata/";
    // The sample tables alone: an earlier test may have loaded tables of its own.
    reftest::LoadFresh({{"RefUIString", uitest::ReadFile(tables + "RefUIString.json")},
                        {"RefActor", uitest::ReadFile(tables + "RefActor.json")},
                        {"RefSkin", uitest::ReadFile(tables + "RefSkin.json")}});
    AssetBundleManager::InitSingleton(AssetBundleSources{});
    data = engine.CreateGameObject("Actor")->AddComponent<ActorData>();
    StartupProcessor::actor_source() = [this](const std::string& name) -> ActorData* {
      asked.push_back(name);
      // Every name that is not listed as missing gets the same actor; these tests look at which
      // names are asked for, not at what comes back.
      return missing.count(name) > 0 ? nullptr : data;
    };
  }
  void TearDown() override {
    // The replaced source captures this, so the real lookup has to be back before the test object
    // is destroyed.
    StartupProcessor::actor_source() = &StartupProcessor::FindTemplate;
    AssetBundleManager::DestroySingleton();
    UserDataManager::DestroyInstance();
    StartupTest::TearDown();
  }
  static void Player(int tutorial_step) {
    UserDataManager::instance().SetUserData(*logintest::Pack(nlohmann::ordered_json::parse(
        R"({"sync_data":{"/user":{"/tutorial":{"":{"c":["step_seq"],"r":[[)" + std::to_string(tutorial_step) +
        R"(]]}},"/card":{"":{"c":["user_id","ref_id","level","count"],"r":[[1,1002,1,1],[1,100,1,3]]}}}}})")));
  }
  // Uses a new processor on each call, so entries gathered by an earlier call cannot mix with the
  // later list.
  static std::vector<Entry> Gathered() {
    StartupProcessor_PrecacheActor precache;
    precache.gatherActorList();
    std::vector<Entry> entries;
    for (const BattleCardItem& item : precache.target_actor_list()) entries.emplace_back(item.ref_id, item.skin_id);
    return entries;
  }

  ActorData* data = nullptr;
  std::vector<std::string> asked;
  std::set<std::string> missing;
};

TEST_F(ProcessorsTest, AnActorIsKeptOncePerSkin) {
  StartupProcessor_PrecacheActor precache;
  precache.addActorList(1002, 3);
  precache.addActorList(1002, 3);
  precache.addActorList(1002, 0);
  ASSERT_EQ(precache.target_actor_list().size(), 2u);
  // Skin 0 is a skin like any other here: (1002, 3) and (1002, 0) are two entries, kept in the
  // order they were added.
  EXPECT_EQ(precache.target_actor_list()[1].skin_id, 0);
}

TEST_F(ProcessorsTest, HalfSizeAtlasDevicesLeaveOutTheBasicUnitsAndTheTutorialsActors) {
  Player(0);
  const std::vector<Entry> full = Gathered();
  // The comparison covers the order too. Actor 1002 appears twice because its skins differ. The
  // first five entries are the ones that half-size-atlas devices keep; the six after them are
  // dropped.
  const std::vector<Entry> expected_full = {{1002, 0}, {1, 0},    {5, 0},       {3, 0},      {10000, 0}, {101, 0},
                                            {100, 0},  {102, 0}, {1, 106}, {1002, 100202}, {10, 0}};
  EXPECT_EQ(full, expected_full);
  AssetBundleManager::instance()->setUseHalfSizeAtlas(true);
  EXPECT_EQ(Gathered(), (std::vector<Entry>{{1002, 0}, {1, 0}, {5, 0}, {3, 0}, {10000, 0}}));
}

TEST_F(ProcessorsTest, AMissingSkinnedAssetFallsBackToTheActorsOwnAndAMissingActorFails) {
  StartupProcessor_PrecacheActor precache;
  std::vector<float> progress;
  bool outcome = false;
  // The range from 0.6 to 0.9 is shared between the actors: two of them get 0.15 each, so progress
  // goes 0.75, then 0.9.
  precache.init(0.6f, 0.9f, [&](float p) { progress.push_back(p); }, [&](bool ok) { outcome = ok; });
  const BattleCardItem skinned(1002, 1, 100202);
  missing.insert(skinned.actor_data());
  precache.addActorList(1002, 100202);
  precache.addActorList(1, 0);
  auto done = Run(precache.loadActors());
  Frames(10);
  ASSERT_TRUE(*done);
  EXPECT_TRUE(outcome);
  const std::string hero = skinned.actor_data_origin();
  const std::string hall = BattleCardItem(1, 1, 0).actor_data();
  EXPECT_NE(skinned.actor_data(), hero);
  // Two actors cause three lookups, since the skinned name is tried first and the actor's own name
  // after it. Progress still moves once per actor, not once per lookup.
  EXPECT_EQ(asked, (std::vector<std::string>{skinned.actor_data(), hero, hall}));
  ASSERT_EQ(progress.size(), 2u);
  EXPECT_FLOAT_EQ(progress[0], 0.75f);
  EXPECT_FLOAT_EQ(progress[1], 0.9f);

  // Actor 1 was added with skin 0, so there is no other asset to turn to, and its absence makes
  // the whole load report failure.
  missing.insert(hall);
  done = Run(precache.loadActors());
  Frames(10);
  ASSERT_TRUE(*done);
  EXPECT_FALSE(outcome);
}

TEST_F(ProcessorsTest, APlayerPastTheTutorialSkipsTheWarmUp) {
  Player(-1);
  auto warm_up = StartupProcessor_TutorialWarmUp::create(0.9f, 1.0f, nullptr, nullptr);
  bool outcome = false;
  // create was given no callbacks; this second init supplies the one that records the outcome,
  // which process must call even when it skips the work.
  warm_up->init(0.9f, 1.0f, nullptr, [&](bool ok) { outcome = ok; });
  auto done = Run(warm_up->process());
  Frames(1);
  EXPECT_TRUE(*done);
  EXPECT_TRUE(outcome);
  EXPECT_TRUE(warm_up->item_list().empty());
  EXPECT_EQ(warm_up->created_count(), 0);
  // The source was never asked, so the skip happens before any actor is looked up.
  EXPECT_TRUE(asked.empty());
}

}  // namespace
}  // namespace startuptest
