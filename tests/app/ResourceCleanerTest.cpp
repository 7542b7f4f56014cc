/*
 * Checks what ResourceCleaner purges from the actor, team-colour and map caches and from the
 * object pools, and what it must leave alone. The helpers fill a cache and warm up a pool under
 * the same template object; a test then runs one clean-up and compares caches, pools and the
 * logged counts. The castle's actor list and the clearing of the current map reach the cleaner
 * through static hooks, which stay null unless a test sets them. CleanUp is a coroutine, so its
 * last step needs engine ticks.
 */
#include "app/ResourceCleaner.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "actors/templates/ActorData.h"
#include "actors/presentation/TeamColorData.h"
#include "app/bundles/AssetBundleManager.h"
#include "engine/time/Clock.h"
#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/GameObjectCache.h"
#include "engine/log/Log.h"
#include "engine/assets/ResourcesUnload.h"

namespace {

using Type = AssetBundleSource::AssetType;
using engine::GameObject;

// The team colours by name; the same name is the same object, as the
// team-colour cache would hand out.
std::map<std::string, std::shared_ptr<TeamColorData>>& Colors() {
  static std::map<std::string, std::shared_ptr<TeamColorData>> colors;
  return colors;
}
std::shared_ptr<TeamColorData> LoadColor(const std::string& name) {
  // The reference points into the map itself, so filling an empty slot also stores the colour for
  // the next request.
  auto& slot = Colors()[name];
  if (!slot) slot = std::make_shared<TeamColorData>();
  return slot;
}

class ResourceCleanerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AssetBundleManager::InitSingleton(AssetBundleSources{});
    TeamColorData::SetLoader(&LoadColor);
    cleaner_ = ResourceCleaner::InitSingleton(*engine_.CreateGameObject("root"));
  }
  void TearDown() override {
    // The hooks are static and outlive the test. One of them captures a local variable by
    // reference, so it must not survive into the next test.
    ResourceCleaner::castle_actors = nullptr;
    ResourceCleaner::clear_current_map = nullptr;
    TeamColorData::SetLoader(nullptr);
    Colors().clear();
    AssetBundleManager::DestroySingleton();
  }

  static AssetBundleCache& CacheOf(Type type) { return AssetBundleManager::instance()->getCache(type); }
  // The engine owns scene objects; a cache entry only points at one.
  static AssetBundleCache::Entry EntryOf(GameObject* object) {
    // The deleter does nothing, so dropping the entry leaves the object alive and a test can still
    // ask for its pool afterwards. The stored type is what marks the entry as a scene object.
    return {std::shared_ptr<void>(object, [](void*) {}), typeid(GameObject)};
  }

  // An actor template in the actor cache, with a pool of one clone, and its
  // colour (if any) in the team-colour cache.
  GameObject* Actor(const std::string& name, const std::string& color = "") {
    GameObject* object = engine_.CreateGameObject(name);
    object->SetActive(false);
    object->AddComponent<ActorData>()->team_color_name = color;
    CacheOf(Type::Actor).putCache(name, EntryOf(object));
    if (!color.empty()) CacheOf(Type::TeamColor).putCache(color, {LoadColor(color), typeid(TeamColorData)});
    // The last argument is the pool's type: 1 for actors, 2 for maps and kEffectPoolType for
    // effects.
    GameObjectCache::WarmUp(object->transform(), 1, 1);
    return object;
  }
  GameObject* Map(const std::string& name) {
    GameObject* object = engine_.CreateGameObject(name);
    object->SetActive(false);
    CacheOf(Type::Map).putCache(name, EntryOf(object));
    GameObjectCache::WarmUp(object->transform(), 1, 2);
    return object;
  }
  static bool HasPool(const GameObject* object) {
    // Pools are found by the instance id of their template, not by its name.
    return GameObjectCache::instance().FindCache(object->GetInstanceID()) != nullptr;
  }

  engine::ManualClock clock_;
  // The engine keeps a pointer to clock_, so the clock is declared first and destroyed last.
  engine::Engine engine_{engine::EngineOptions{&clock_, {}, {}}};
  ResourceCleaner* cleaner_ = nullptr;
};

TEST_F(ResourceCleanerTest, CastleActorKeepsTemplatePoolAndColourWhileOthersGo) {
  GameObject* shown = Actor("knight", "blue");
  GameObject* gone = Actor("orc", "red");
  GameObject* plain = Actor("wolf");
  // "not_cached" stands in the castle list without a cache entry, and the clean-up has to pass
  // over it.
  ResourceCleaner::castle_actors = [] { return std::vector<std::string>{"knight", "not_cached"}; };
  engine::LogCapture log;

  cleaner_->cleanActors();

  EXPECT_TRUE(CacheOf(Type::Actor).isCached("knight"));
  EXPECT_TRUE(HasPool(shown));
  EXPECT_TRUE(CacheOf(Type::TeamColor).isCached("blue"));
  EXPECT_FALSE(CacheOf(Type::Actor).isCached("orc"));
  EXPECT_FALSE(CacheOf(Type::Actor).isCached("wolf"));
  EXPECT_FALSE(HasPool(gone));
  EXPECT_FALSE(HasPool(plain));
  EXPECT_FALSE(CacheOf(Type::TeamColor).isCached("red"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::kInfo, "cleanup actors[2]"));
  // The orc and the wolf both go, but the wolf has no colour, so two actors give a colour count of
  // one.
  EXPECT_TRUE(log.Contains(engine::LogLevel::kInfo, "cleanup team colors[1]"));
}

TEST_F(ResourceCleanerTest, ColourSharedByPurgedActorsIsRemovedOnceAndCountedPerActor) {
  Actor("orc", "red");
  Actor("troll", "red");
  Actor("knight", "red");
  CacheOf(Type::TeamColor).putCache("green", {LoadColor("green"), typeid(TeamColorData)});
  engine::LogCapture log;

  cleaner_->cleanActors();

  EXPECT_EQ(CacheOf(Type::Actor).getCacheCount(), 0);
  EXPECT_FALSE(CacheOf(Type::TeamColor).isCached("red"));
  EXPECT_TRUE(CacheOf(Type::TeamColor).isCached("green"));  // no purged actor used it
  // The log counts actors and not colours: three purged actors share "red", which gives 3 although
  // a single entry leaves the cache.
  EXPECT_TRUE(log.Contains(engine::LogLevel::kInfo, "cleanup team colors[3]"));
}

TEST_F(ResourceCleanerTest, ColourOfACastleActorStaysWhenPurgedActorsShareIt) {
  Actor("knight", "blue");
  Actor("archer", "blue");
  ResourceCleaner::castle_actors = [] { return std::vector<std::string>{"knight"}; };
  engine::LogCapture log;

  cleaner_->cleanActors();

  EXPECT_FALSE(CacheOf(Type::Actor).isCached("archer"));
  EXPECT_TRUE(CacheOf(Type::TeamColor).isCached("blue"));
  // The archer is purged, but its colour is also the knight's. It stays in the cache and is not
  // counted, hence the zero.
  EXPECT_TRUE(log.Contains(engine::LogLevel::kInfo, "cleanup team colors[0]"));
}

TEST_F(ResourceCleanerTest, EntriesThatAreNotSceneObjectsAreLeftInTheActorCache) {
  // The entry holds an int, so treating it as a GameObject would read the wrong type; the cleaner
  // must go by the stored type.
  CacheOf(Type::Actor).putCache("clip", {std::make_shared<int>(1), typeid(int)});
  engine::LogCapture log;

  cleaner_->cleanActors();

  EXPECT_TRUE(CacheOf(Type::Actor).isCached("clip"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::kInfo, "cleanup actors[0]"));
}

TEST_F(ResourceCleanerTest, EmptyCachesLogZeroes) {
  engine::LogCapture log;
  cleaner_->cleanActors();
  cleaner_->cleanMap();
  // The whole list is compared, which fixes the order of the lines and rules out further ones.
  // Both hooks are null here, so the clean-up also has to work without them.
  EXPECT_EQ(log.texts(engine::LogLevel::kInfo),
            (std::vector<std::string>{"cleanup actors[0]", "cleanup team colors[0]", "cleanup map_datas[0]"}));
}

TEST_F(ResourceCleanerTest, CleanMapClearsTheBackgroundEmptiesTheCacheAndDropsEveryMapPool) {
  GameObject* desert = Map("desert");
  GameObject* snow = Map("snow");
  int cleared = 0;
  ResourceCleaner::clear_current_map = [&cleared] { ++cleared; };
  engine::LogCapture log;

  cleaner_->cleanMap();

  EXPECT_EQ(cleared, 1);
  EXPECT_EQ(CacheOf(Type::Map).getCacheCount(), 0);
  EXPECT_FALSE(HasPool(desert));
  EXPECT_FALSE(HasPool(snow));
  EXPECT_TRUE(log.Contains(engine::LogLevel::kInfo, "cleanup map_datas[2]"));
}

TEST_F(ResourceCleanerTest, CleanUpPurgesEffectPoolsThenUnloadsAndCollectsOnceAfterAFrame) {
  GameObject* effect = engine_.CreateGameObject("spark");
  effect->SetActive(false);
  GameObjectCache::WarmUp(effect->transform(), 2, ResourceCleaner::kEffectPoolType);
  GameObject* other = engine_.CreateGameObject("popup");
  other->SetActive(false);
  // Type 5 is not the effect type, so this pool must survive the purge.
  GameObjectCache::WarmUp(other->transform(), 1, 5);
  Actor("orc");
  // The counters are global and may already have moved in earlier tests, so only the difference
  // counts.
  const int64_t unloads = engine::ResourcesUnload::unload_count();
  const int64_t collects = engine::ResourcesUnload::collect_count();

  // Starting the coroutine runs it at once up to its first wait: the purges and the unload are
  // done before any tick.
  cleaner_->StartCoroutine(cleaner_->CleanUp());
  EXPECT_FALSE(HasPool(effect));
  EXPECT_TRUE(HasPool(other));
  EXPECT_FALSE(CacheOf(Type::Actor).isCached("orc"));
  EXPECT_EQ(engine::ResourcesUnload::unload_count(), unloads + 1);
  EXPECT_EQ(engine::ResourcesUnload::collect_count(), collects);  // still waiting for the unload

  // More ticks than needed, to show that the collection happens once and not again in each frame.
  for (int frame = 0; frame < 3; ++frame) engine_.Tick(0.02);
  EXPECT_EQ(engine::ResourcesUnload::unload_count(), unloads + 1);
  EXPECT_EQ(engine::ResourcesUnload::collect_count(), collects + 1);
}

TEST_F(ResourceCleanerTest, InstanceIsTheOneCreatedAndGoesWithIt) {
  EXPECT_EQ(ResourceCleaner::instance(), cleaner_);
  GameObject::Destroy(cleaner_->gameObject());
  // Destroy takes effect during a tick, so the instance is checked after one.
  engine_.Tick(0.02);
  EXPECT_EQ(ResourceCleaner::instance(), nullptr);
}

}  // namespace
