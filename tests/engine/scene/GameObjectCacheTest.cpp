/*
 * Follows pooled clones from their template through release and reuse to the purge of their entry,
 * with a component that counts the calls it receives. Make hands out a clone from the free list of
 * the template's entry or creates one; Delete puts it back under the entry's inactive holder, or
 * destroys it if the current cache does not own it. Entries are found by the template's instance
 * id and grouped by the type number given to Make. Destruction is checked after a tick, which is
 * when destroyed objects are gone.
 */
#include "engine/scene/GameObjectCache.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/time/Clock.h"
#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Messages.h"

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Transform;

// Counts what the cache does to a clone.
class Pooled : public engine::Component {
 public:
  int awake = 0;
  int start = 0;
  int deleted = 0;
  void Awake() override { ++awake; }
  void Start() override { ++start; }
  // Not an override: the cache reaches it by name through the message registry, so it depends on
  // the registration in SetUpTestSuite.
  void OnDeleteByGameObjectCache() { ++deleted; }
};

// Has no Pooled on its object, which lets a test show that DeleteChildren<Pooled> passes over
// other children.
class Marker : public engine::Component {};

class GameObjectCacheTest : public ::testing::Test {
 protected:
  // The registry is a singleton that outlives the single test, so registering once for the suite
  // is enough.
  static void SetUpTestSuite() {
    engine::MessageRegistry::Instance().Register<Pooled>("OnDeleteByGameObjectCache",
                                                         &Pooled::OnDeleteByGameObjectCache);
  }

  // A template with a pooled component on itself and on a child.
  GameObject* Template(const std::string& name) {
    GameObject* object = engine_.CreateGameObject(name);
    object->SetActive(false);  // templates stay out of play, so their counts stay 0
    object->AddComponent<Pooled>();
    // The child has counters of its own, which separates calls made for the whole clone from those
    // made for its root alone.
    engine_.CreateGameObject(name + ".child", object)->AddComponent<Pooled>();
    return object;
  }
  static Pooled& PooledOf(Transform* tr) { return *tr->gameObject()->GetComponent<Pooled>(); }
  // Only for a template that has an entry. The result refers to the live entry, so a test can keep
  // it and watch the free list change, but not beyond a purge of that entry.
  static const GameObjectCache::Cache& CacheOf(const GameObject* source) {
    const GameObjectCache::Cache* cache = GameObjectCache::instance().FindCache(source->GetInstanceID());
    EXPECT_NE(cache, nullptr);
    return *cache;
  }
  void Frame(double seconds = 0.02) { engine_.Tick(seconds); }

  // Declared before the engine, which keeps its address: members are built in this order and
  // destroyed in reverse.
  engine::ManualClock clock_;
  engine::Engine engine_{engine::EngineOptions{&clock_, {}, {}}};
};

TEST_F(GameObjectCacheTest, FirstMakeCreatesEntryHolderAndFreshCloneThatComesBackInitialisedAgain) {
  GameObject* source = Template("orc");
  Transform* clone = GameObjectCache::Make(source->transform(), 1);
  Frame();

  const GameObjectCache::Cache& cache = CacheOf(source);
  EXPECT_EQ(cache.name, "orc");
  EXPECT_EQ(cache.type, 1);
  ASSERT_TRUE(cache.root);
  // The holder is named after the template's instance id. It is inactive itself, so whatever is
  // parked under it is out of play.
  EXPECT_EQ(cache.root->gameObject()->name(), std::to_string(source->GetInstanceID()));
  EXPECT_FALSE(cache.root->gameObject()->activeSelf());
  EXPECT_EQ(cache.root->gameObject()->parent(), GameObjectCache::instance().gameObject());
  EXPECT_NE(clone->gameObject(), source);
  EXPECT_TRUE(clone->gameObject()->activeInHierarchy());
  EXPECT_EQ(clone->parent(), nullptr);
  EXPECT_EQ(PooledOf(clone).awake, 1);
  EXPECT_EQ(PooledOf(clone).start, 1);

  GameObjectCache::Delete(clone);
  EXPECT_EQ(PooledOf(clone).deleted, 1);
  EXPECT_FALSE(clone->gameObject()->activeSelf());
  EXPECT_EQ(clone->parent(), cache.root.get());
  EXPECT_EQ(cache.free_list.size(), 1u);

  // No tick follows this Make, yet both counters read 2 below: for a reused clone the cache runs
  // Awake and Start within the call.
  Transform* again = GameObjectCache::Make(source->transform(), 1);
  EXPECT_EQ(again, clone);
  EXPECT_TRUE(cache.free_list.empty());
  EXPECT_EQ(again->parent(), nullptr);
  EXPECT_TRUE(again->gameObject()->activeInHierarchy());
  EXPECT_EQ(PooledOf(again).awake, 2);
  EXPECT_EQ(PooledOf(again).start, 2);
  Pooled& child = *again->GetChild(0)->gameObject()->GetComponent<Pooled>();
  EXPECT_EQ(child.awake, 2) << "children are initialised again too";
  EXPECT_EQ(child.deleted, 0) << "the release message goes to the object itself only";
}

TEST_F(GameObjectCacheTest, ReleasedClonesAreHandedOutOldestFirstAndReleasingTwiceKeepsOneEntry) {
  GameObject* source = Template("arrow");
  Transform* a = GameObjectCache::Make(source->transform(), 3);
  Transform* b = GameObjectCache::Make(source->transform(), 3);
  GameObjectCache::Delete(a);
  GameObjectCache::Delete(b);
  // The clone is already free. The release message is sent again, but a second entry in the list
  // would later hand one clone to two users.
  GameObjectCache::Delete(a);
  EXPECT_EQ(PooledOf(a).deleted, 2);
  EXPECT_EQ(CacheOf(source).free_list.size(), 2u);

  EXPECT_EQ(GameObjectCache::Make(source->transform(), 3), a);
  EXPECT_EQ(GameObjectCache::Make(source->transform(), 3), b);
  // Both free clones are in use again, so the third request has to create a new one.
  EXPECT_NE(GameObjectCache::Make(source->transform(), 3), a);
}

TEST_F(GameObjectCacheTest, WarmUpFillsTheFreeListUpToTheCount) {
  GameObject* source = Template("spark");
  Transform* first = GameObjectCache::Make(source->transform(), 3);
  Transform* second = GameObjectCache::Make(source->transform(), 3);
  GameObjectCache::Delete(first);
  GameObjectCache::Delete(second);
  const GameObjectCache::Cache& cache = CacheOf(source);

  // The count is a target for the whole free list, not a number to add. With two clones free, 5
  // creates three more, and 1 then changes nothing and removes nothing.
  for (auto [count, expected] : {std::pair{5, 5u}, {1, 5u}}) {
    GameObjectCache::WarmUp(*source->GetComponent<Pooled>(), count, 3);
    EXPECT_EQ(cache.free_list.size(), expected) << "WarmUp(" << count << ")";
  }
  for (const auto& free : cache.free_list) {
    EXPECT_FALSE(free->gameObject()->activeSelf());
    EXPECT_EQ(free->parent(), cache.root.get());
  }
  // Warmed clones queue behind the released ones, so the oldest is still the next to be handed
  // out.
  EXPECT_EQ(cache.free_list.front().get(), first);
}

// A warmed clone of an inactive template is not woken while it waits; the
// wake-up comes once it is handed out, as for a reused clone.
TEST_F(GameObjectCacheTest, WarmedClonesOfAnInactiveTemplateWakeWhenHandedOut) {
  GameObject* source = Template("dust");
  GameObjectCache::WarmUp(*source->GetComponent<Pooled>(), 2, 3);
  const GameObjectCache::Cache& cache = CacheOf(source);
  ASSERT_EQ(cache.free_list.size(), 2u);
  Transform* warmed = cache.free_list.front().get();
  EXPECT_EQ(PooledOf(warmed).awake, 0);
  EXPECT_EQ(PooledOf(warmed).start, 0);

  EXPECT_EQ(GameObjectCache::Make(source->transform(), 3), warmed);
  EXPECT_TRUE(warmed->gameObject()->activeInHierarchy());
  // Only a lower bound is asked for here, and it must hold right after Make, without a tick in
  // between.
  EXPECT_GE(PooledOf(warmed).awake, 1);
  EXPECT_GE(PooledOf(warmed).start, 1);
}

TEST_F(GameObjectCacheTest, PurgedGroupLetsItsCloneInUseDieOnReleaseAndStartsAFreshEntry) {
  GameObject* projectile = Template("bolt");
  GameObject* actor = Template("knight");
  // Held by Ref because these objects are destroyed below: a Ref then tests false, where a plain
  // pointer would dangle.
  Ref<Transform> in_use = GameObjectCache::Make(projectile->transform(), 3);
  Ref<Transform> free = GameObjectCache::Make(projectile->transform(), 3);
  GameObjectCache::Delete(free);
  GameObjectCache::Make(actor->transform(), 1);
  // Taken before the purge, since the entry that leads to the holder is gone afterwards.
  Ref<Transform> holder = CacheOf(projectile).root;

  std::vector<Transform*> handled;
  // The callback receives the holder of the purged entry. Only type 3 is affected; the knight's
  // entry has type 1 and stays.
  GameObjectCache::purgeCacheByType(3, [&](Transform& h) { handled.push_back(&h); });
  EXPECT_EQ(handled, std::vector<Transform*>{holder.get()});
  EXPECT_EQ(GameObjectCache::instance().FindCache(projectile->GetInstanceID()), nullptr);
  EXPECT_EQ(GameObjectCache::instance().FindGroup(3), nullptr);
  EXPECT_NE(GameObjectCache::instance().FindCache(actor->GetInstanceID()), nullptr);

  GameObjectCache::Delete(in_use);
  Frame();
  EXPECT_FALSE(holder) << "the holder goes with its free clones";
  EXPECT_FALSE(free);
  EXPECT_FALSE(in_use) << "a clone of a purged entry is destroyed on release";

  // A purge does not bar the template: the next Make builds a new entry and group, and its clones
  // are pooled as before.
  Transform* fresh = GameObjectCache::Make(projectile->transform(), 3);
  EXPECT_TRUE(CacheOf(projectile).root);
  ASSERT_NE(GameObjectCache::instance().FindGroup(3), nullptr);
  EXPECT_EQ(GameObjectCache::instance().FindGroup(3)->size(), 1u);
  GameObjectCache::Delete(fresh);
  EXPECT_EQ(CacheOf(projectile).free_list.size(), 1u);
}

TEST_F(GameObjectCacheTest, PurgeOfOneTemplateLeavesItsGroupMates) {
  GameObject* a = Template("a");
  GameObject* b = Template("b");
  GameObjectCache::Make(a->transform(), 3);
  GameObjectCache::Make(b->transform(), 3);
  GameObjectCache::purgeCache(a->transform());
  GameObjectCache::purgeCache(a->transform());  // no entry any more: nothing
  const auto* group = GameObjectCache::instance().FindGroup(3);
  ASSERT_NE(group, nullptr);
  // Group 3 held two entries; purging by template takes out one and leaves the group in place.
  ASSERT_EQ(group->size(), 1u);
  EXPECT_EQ(group->front()->name, "b");
}

TEST_F(GameObjectCacheTest, DeleteDestroysStrangersAndIgnoresWhatIsGone) {
  GameObject* stranger = engine_.CreateGameObject("stranger");
  Ref<Transform> stranger_tr = &stranger->transform();
  // Delete does not create a cache on its own, and without one even an object that was never
  // pooled is left alone.
  GameObjectCache::Delete(stranger_tr);  // no cache yet: nothing happens
  Frame();
  EXPECT_TRUE(stranger_tr);

  // Called only to bring the cache into being. The same Delete now finds a cache that does not
  // know the object and destroys it.
  GameObjectCache::instance();
  GameObjectCache::Delete(stranger_tr);
  Frame();
  EXPECT_FALSE(stranger_tr);
  GameObjectCache::Delete(stranger_tr);  // gone: nothing happens
}

// A battle plays on an engine of its own whose cache is the current one,
// while the lobby's notices (templates of the lobby's engine) still show and
// end: their copies are neither pooled by the battle's cache nor put under
// its objects across the engines, and they are destroyed when released.
TEST_F(GameObjectCacheTest, ATemplateOfAnotherEngineIsCopiedUnpooledAndDestroyedOnRelease) {
  GameObjectCache::instance();  // this engine's cache
  std::vector<std::string> errors;
  // The handler writes into a local vector by reference, so the previous one has to be put back
  // before the test returns.
  engine::LogHandler before = engine::SetLogHandler([&errors](engine::LogLevel level, std::string_view text) {
    if (level == engine::LogLevel::kError) errors.emplace_back(text);
  });
  {
    // The inner block ends the lobby engine while the handler is still in place, so errors logged
    // during its shutdown are caught as well.
    engine::Engine lobby(engine::EngineOptions{&clock_, {}, {}});
    GameObject* notice = lobby.CreateGameObject("Single");
    notice->SetActive(false);
    notice->AddComponent<Pooled>();
    GameObjectCache::WarmUp(notice->transform(), 2, 1);
    Transform* copy = GameObjectCache::Make(notice->transform(), 1);
    // The copy lives in the engine of its template, which is why the lobby has to tick below
    // before it is gone; a Frame() of the fixture's engine would not do.
    EXPECT_EQ(&copy->gameObject()->engine(), &lobby);
    EXPECT_TRUE(copy->gameObject()->activeSelf());
    EXPECT_EQ(GameObjectCache::instance().FindCache(notice->GetInstanceID()), nullptr);
    Ref<Transform> released = copy;
    GameObjectCache::Delete(released);
    lobby.Tick(0.02);
    EXPECT_FALSE(released);
    // The copy was never counted among the cache's clones, so none is left behind in its books.
    EXPECT_EQ(GameObjectCache::CloneCount(), 0u);
  }
  engine::SetLogHandler(std::move(before));
  EXPECT_EQ(errors, std::vector<std::string>{});
}

TEST_F(GameObjectCacheTest, CloneDestroyedWhileFreeIsNeverHandedOut) {
  GameObject* source = Template("ghost");
  Transform* a = GameObjectCache::Make(source->transform(), 1);
  Transform* b = GameObjectCache::Make(source->transform(), 1);
  GameObjectCache::Delete(a);
  GameObjectCache::Delete(b);
  // This clone is at the front of the free list. The next Make comes before any tick, so it must
  // already pass over an object that is only marked for destruction and return b.
  GameObject::Destroy(a->gameObject());
  EXPECT_EQ(GameObjectCache::Make(source->transform(), 1), b);
  Frame();
  // With one clone destroyed and the other in use, nothing is free and a new clone is made.
  Transform* c = GameObjectCache::Make(source->transform(), 1);
  EXPECT_NE(c, nullptr);
  EXPECT_TRUE(c->gameObject()->activeInHierarchy());
}

TEST_F(GameObjectCacheTest, MakeOfAComponentPutsTheCloneUnderTheParent) {
  GameObject* source = Template("label");
  GameObject* list = engine_.CreateGameObject("list");
  // Given a component, Make clones the whole object and returns the matching component of the
  // clone.
  Pooled* item = GameObjectCache::Make(*source->GetComponent<Pooled>(), &list->transform(), 1);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->gameObject()->parent(), list);
  EXPECT_TRUE(item->gameObject()->activeInHierarchy());

  GameObjectCache::Make(*source->GetComponent<Pooled>(), &list->transform(), 1);
  engine_.CreateGameObject("header", list)->AddComponent<Marker>();
  // Both clones go back to the pool and leave the list, so the free list grows to 2, while the
  // header without a Pooled stays as the only child.
  GameObjectCache::DeleteChildren<Pooled>(list->transform());
  ASSERT_EQ(list->childCount(), 1);
  EXPECT_EQ(list->GetChild(0)->name(), "header");
  EXPECT_EQ(CacheOf(source).free_list.size(), 2u);
}

TEST_F(GameObjectCacheTest, DelayedDeletesWaitForGameTime) {
  GameObject* source = Template("flash");
  Transform* by_transform = GameObjectCache::Make(source->transform(), 3);
  Pooled* by_component = GameObjectCache::Make(*source->GetComponent<Pooled>(), nullptr, 3);
  std::vector<Pooled*> called;
  // Both wait 0.5 s of game time. After one frame of 0.25 s nothing is released; the two further
  // frames bring the time to 0.75 s, clearly past the delay.
  GameObjectCache::DeleteDelayed(by_transform, 0.5f);
  GameObjectCache::DeleteDelayed<Pooled>(by_component, 0.5f, [&](Pooled* p) { called.push_back(p); });
  Frame(0.25);
  EXPECT_TRUE(CacheOf(source).free_list.empty());
  Frame(0.25);
  Frame(0.25);
  EXPECT_EQ(CacheOf(source).free_list.size(), 2u);
  // The callback runs once, with the released component.
  EXPECT_EQ(called, std::vector<Pooled*>{by_component});
}

TEST_F(GameObjectCacheTest, DestroyedCacheIsReplacedByAnEmptyOneThatDestroysOldClones) {
  GameObject* source = Template("wolf");
  Ref<Transform> clone = GameObjectCache::Make(source->transform(), 1);
  GameObject::Destroy(GameObjectCache::instance().gameObject());
  Frame();
  // IsValid() only reports and does not create a replacement; the call to instance() below does
  // that.
  EXPECT_FALSE(GameObjectCache::IsValid());

  GameObjectCache::instance();
  EXPECT_EQ(GameObjectCache::instance().FindCache(source->GetInstanceID()), nullptr);
  // The new cache has no record of a clone made by the old one, so it is destroyed like any other
  // unknown object.
  GameObjectCache::Delete(clone);
  Frame();
  EXPECT_FALSE(clone);
}

}  // namespace
