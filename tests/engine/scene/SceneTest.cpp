// Scene objects: active flags, destruction, clones, search, messages and the
// hierarchy.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <vector>

#include "engine/EngineTestSupport.h"
#include "engine/log/Log.h"
#include "engine/scene/Messages.h"

namespace engine_test {
namespace {

// Three objects in a chain, each with a Probe labelled by its object's name, so that entries read
// as label and callback, such as child:OnDisable.
class ActiveFlags : public EngineTest {
 protected:
  void SetUp() override {
    root = Make("root");
    child = Make("child", root);
    grandchild = Make("grandchild", child);
    for (engine::GameObject* o : {root, child, grandchild}) o->AddComponent<Probe>(&journal, o->name());
    // Adding a Probe to an active object awakes and enables it at once; those entries are dropped
    // here. Start has not run yet and comes with the first tick.
    journal.clear();
  }
  engine::GameObject* root = nullptr;
  engine::GameObject* child = nullptr;
  engine::GameObject* grandchild = nullptr;
};

TEST_F(ActiveFlags, DeactivatingAParentDisablesTheSubtreeInPreOrder) {
  root->SetActive(false);

  EXPECT_EQ(journal, (Journal{"root:OnDisable", "child:OnDisable", "grandchild:OnDisable"}));
  // The object's own flag stays set. Only the state combined with its parents turns false, and
  // callbacks and ticks go by that one.
  EXPECT_TRUE(grandchild->activeSelf());
  EXPECT_FALSE(grandchild->activeInHierarchy());
  EXPECT_FALSE(grandchild->GetComponent<Probe>()->isActiveAndEnabled());
  journal.clear();
  engine.Tick(0.05);
  EXPECT_TRUE(journal.empty());

  root->SetActive(true);
  EXPECT_EQ(journal, (Journal{"root:OnEnable", "child:OnEnable", "grandchild:OnEnable"}));
}

TEST_F(ActiveFlags, AChildSwitchedOffStaysOffWhenItsParentReturns) {
  child->SetActive(false);
  root->SetActive(false);
  root->SetActive(true);

  // The root alone appears in the last two steps: the child's branch was already disabled, and the
  // child's own flag still holds it off when the root returns.
  EXPECT_EQ(journal, (Journal{"child:OnDisable", "grandchild:OnDisable", "root:OnDisable",
                              "root:OnEnable"}));
  EXPECT_FALSE(grandchild->activeInHierarchy());
}

TEST_F(ActiveFlags, AwakeWaitsUntilTheObjectFirstBecomesActiveAndRunsOnce) {
  engine::GameObject* dormant = Make("dormant", child);
  child->SetActive(false);
  dormant->AddComponent<Probe>(&journal, "dormant");
  EXPECT_TRUE(Only("dormant").empty());

  child->SetActive(true);
  child->SetActive(false);
  child->SetActive(true);
  // Switching off and on again repeated OnDisable and OnEnable but not Awake, and Start waits for
  // this first tick. A single tick of 0.01 is too short to bring a FixedUpdate.
  engine.Tick(0.01);

  EXPECT_EQ(Only("dormant"), (Journal{"dormant:Awake", "dormant:OnEnable", "dormant:OnDisable",
                                      "dormant:OnEnable", "dormant:Start", "dormant:Update",
                                      "dormant:LateUpdate"}));
}

TEST_F(ActiveFlags, MovingUnderAnInactiveParentDisables) {
  engine::GameObject* shelf = Make("shelf");
  shelf->SetActive(false);
  // The callbacks run inside SetParent, without a tick, since the move changes whether the object
  // is active in the hierarchy although its own flag is untouched.
  grandchild->SetParent(shelf);
  EXPECT_EQ(journal, (Journal{"grandchild:OnDisable"}));
  grandchild->SetParent(nullptr);
  EXPECT_EQ(journal, (Journal{"grandchild:OnDisable", "grandchild:OnEnable"}));
}

TEST_F(ActiveFlags, DisablingAComponentStopsItsCallbacksButNotItsObject) {
  auto* probe = child->GetComponent<Probe>();
  probe->set_enabled(false);
  engine.Tick(0.01);
  probe->set_enabled(true);
  engine.Tick(0.01);

  // Only keeps entries that begin with its text; a match anywhere would also take in those of the
  // grandchild. Start and Update come from the second tick alone, and FixedUpdate arises there
  // because the two ticks add up to 0.02.
  EXPECT_EQ(Only("child:"), (Journal{"child:OnDisable", "child:OnEnable", "child:Start",
                                     "child:FixedUpdate", "child:Update", "child:LateUpdate"}));
  // A component's enabled flag does not reach down to child objects, so both ticks update the
  // grandchild.
  EXPECT_EQ(Only("grandchild:Update").size(), 2u);
}

TEST_F(EngineTest, DestroyWaitsForTheEndOfTheFrameAndTakesTheChildren) {
  struct Destroyer : Probe {
    using Probe::Probe;
    // The base call comes first so that the update is noted before the request. The Ref turns
    // false once its object is destroyed, so a later frame would ask for nothing.
    void Update() override {
      Probe::Update();
      if (target) target->engine().Destroy(target.get());
    }
    engine::Ref<engine::GameObject> target;
  };
  engine::GameObject* parent = Make("parent");
  engine::GameObject* kid = Make("kid", parent);
  engine::GameObject* never_active = Make("never", kid);
  // Has to come before the component is added: on an active object the Probe would awake at once
  // and then get OnDisable and OnDestroy with the others.
  never_active->SetActive(false);
  never_active->AddComponent<Probe>(&journal, "never");
  parent->AddComponent<Probe>(&journal, "parent");
  kid->AddComponent<Probe>(&journal, "kid");
  auto* destroyer = Make("destroyer")->AddComponent<Destroyer>(&journal, "destroyer");
  destroyer->target = parent;
  engine::Ref<engine::GameObject> parent_ref(parent), kid_ref(kid), never_ref(never_active);
  journal.clear();

  engine.Tick(0.01);

  // Every component of the doomed tree still had its frame; then all are
  // disabled before any is destroyed; a never-awoken one gets no callbacks.
  EXPECT_EQ(journal, (Journal{"parent:Start", "kid:Start", "destroyer:Start", "parent:Update",
                              "kid:Update", "destroyer:Update", "parent:LateUpdate",
                              "kid:LateUpdate", "destroyer:LateUpdate", "parent:OnDisable",
                              "kid:OnDisable", "parent:OnDestroy", "kid:OnDestroy"}));
  EXPECT_FALSE(parent_ref);
  EXPECT_FALSE(kid_ref);
  EXPECT_FALSE(never_ref);
  // What is left is the destroyer's object with its one Probe; a transform does not count as a
  // component.
  EXPECT_EQ(engine.rootCount(), 1);
  EXPECT_EQ(engine.liveComponentCount(), 1);
}

TEST_F(EngineTest, ObjectsDestroyedByOnDestroyGoInTheSameFrame) {
  struct Chain : engine::Component {
    void OnDestroy() override {
      // This runs while the engine is already working through its queued objects, so the same tick
      // has to pick up what is added meanwhile.
      if (next) engine().Destroy(next);
    }
    engine::GameObject* next = nullptr;
  };
  engine::GameObject* first = Make("first");
  engine::GameObject* second = Make("second");
  first->AddComponent<Chain>()->next = second;
  engine::Ref<engine::GameObject> second_ref(second);
  engine.Destroy(first);
  engine.Destroy(first);  // twice is once

  engine.Tick(0.01);

  EXPECT_FALSE(second_ref);
  EXPECT_EQ(engine.rootCount(), 0);
}

TEST_F(EngineTest, DestroyingAComponentLeavesItsObject) {
  engine::GameObject* object = Make("o");
  auto* kept = object->AddComponent<Probe>(&journal, "kept");
  auto* gone = object->AddComponent<Probe>(&journal, "gone");
  engine::Ref<Probe> gone_ref(gone);
  engine::GameObject::Destroy(gone);
  engine.Tick(0.01);

  EXPECT_FALSE(gone_ref);
  EXPECT_EQ(object->componentCount(), 1);
  EXPECT_EQ(object->GetComponent<Probe>(), kept);
  // The prefix fits OnDisable and OnDestroy alike and leaves out the other callbacks, such as
  // Awake and Update.
  EXPECT_EQ(Only("gone:OnD"), (Journal{"gone:OnDisable", "gone:OnDestroy"}));
}

// Records what the clone tests ask about: the value copied, how often this very instance awoke,
// and how many children it had then.
struct Counter : engine::Component {
  explicit Counter(int start) : value(start) {}
  // A clone takes the value but counts its own wake-ups.
  Counter(const Counter& other) : Component(other), value(other.value) {}
  void Awake() override {
    ++awakes;
    children_seen_at_awake = gameObject()->childCount();
  }
  int value;
  int awakes = 0;
  // Stays -1 until Awake has run; 0 means that it ran on an object without children.
  int children_seen_at_awake = -1;
};

// Can be added to an object but not cloned: the copy of the object is made without it, and an
// error is logged.
struct NotCopyable : engine::Component {
  NotCopyable() = default;
  NotCopyable(const NotCopyable&) = delete;
};

TEST_F(EngineTest, CloneCopiesTheTreeAndAwakesOnceItIsBuilt) {
  engine::GameObject* original = Make("template");
  original->transform().SetLocalPosition({1, 2, 0});
  // Built with 7 and then set to 8, so an 8 in the clone shows that the current value is copied
  // and the component is not built anew from its argument.
  original->AddComponent<Counter>(7)->value = 8;
  engine::GameObject* part = Make("part", original);
  part->AddComponent<Counter>(3);
  Make("hidden", original)->SetActive(false);
  original->AddComponent<NotCopyable>();
  engine::LogCapture log;

  engine::GameObject* clone = engine::GameObject::Instantiate(*original);

  ASSERT_NE(clone, original);
  EXPECT_EQ(clone->name(), "template");
  EXPECT_NE(clone->GetInstanceID(), original->GetInstanceID());
  EXPECT_EQ(clone->parent(), nullptr);
  EXPECT_EQ(clone->transform().position(), (Vector3f{1, 2, 0}));
  ASSERT_EQ(clone->childCount(), 2);
  EXPECT_FALSE(clone->GetChild(1)->activeSelf());
  auto* counter = clone->GetComponent<Counter>();
  EXPECT_EQ(counter->value, 8);
  // The original has awoken once itself, so a count carried over by the copy would read 2 here.
  EXPECT_EQ(counter->awakes, 1);
  // Both children, the hidden one included, were in place before the clone's Awake. The original's
  // own Awake ran before it had any.
  EXPECT_EQ(counter->children_seen_at_awake, 2);
  EXPECT_NE(counter, original->GetComponent<Counter>());
  EXPECT_EQ(clone->GetChild(0)->GetComponent<Counter>()->value, 3);
  EXPECT_EQ(clone->GetComponent<NotCopyable>(), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::kError, "cannot be copied"));
}

TEST_F(EngineTest, CloneOfAnInactiveTemplateWaitsToAwake) {
  engine::GameObject* original = Make("template");
  original->SetActive(false);
  original->AddComponent<Counter>(1);
  engine::GameObject* holder = Make("holder");

  // The clone takes over the template's own inactive flag, so even an active holder does not awake
  // it until it is switched on itself.
  engine::GameObject* clone = engine.Instantiate(*original, holder);
  EXPECT_EQ(clone->parent(), holder);
  EXPECT_EQ(clone->GetComponent<Counter>()->awakes, 0);
  clone->SetActive(true);
  EXPECT_EQ(clone->GetComponent<Counter>()->awakes, 1);
  EXPECT_EQ(original->GetComponent<Counter>()->awakes, 0);
}

TEST_F(EngineTest, SearchUnderARootGoesInPreOrderAndCanIncludeInactive) {
  engine::GameObject* root = Make("root");
  engine::GameObject* a = Make("a", root);
  engine::GameObject* a1 = Make("a1", a);
  engine::GameObject* b = Make("b", root);
  // Added from the last object to the first, so that the order root, a, a1, b in the results can
  // only come from the tree and not from creation.
  for (engine::GameObject* o : {b, a1, a, root}) o->AddComponent<Probe>(&journal, o->name());
  a->SetActive(false);
  b->GetComponent<Probe>()->set_enabled(false);  // disabled components are still found

  auto labels = [](const std::vector<Probe*>& probes) {
    std::vector<std::string> out;
    for (Probe* p : probes) out.push_back(p->label());
    return out;
  };
  EXPECT_EQ(labels(root->GetComponentsInChildren<Probe>(true)),
            (std::vector<std::string>{"root", "a", "a1", "b"}));
  EXPECT_EQ(labels(root->GetComponentsInChildren<Probe>()), (std::vector<std::string>{"root", "b"}));
  EXPECT_EQ(a->GetComponentInChildren<Probe>(), nullptr);
  EXPECT_EQ(a->GetComponentInChildren<Probe>(true)->label(), "a");
  EXPECT_EQ(a1->GetComponentInParent<Probe>()->label(), "a1");
  EXPECT_EQ(labels(engine.FindComponents<Probe>(true)), (std::vector<std::string>{"root", "a", "a1", "b"}));
}

struct Receiver : engine::Component {
  virtual ~Receiver() = default;
  void OnPing() { heard.push_back("base ping"); }
  void OnValue(int value) { heard.push_back("value " + std::to_string(value)); }
  std::vector<std::string> heard;
};

// Has a handler of its own under the name Ping, which replaces the inherited one instead of
// running beside it. For Value it registers none, so the base handler serves.
struct Special : Receiver {
  void OnPingSpecial() { heard.push_back("special ping"); }
};

struct Deaf : engine::Component {};

class Messages : public EngineTest {
 protected:
  // GoogleTest runs this once, before the suite's first test. The registry is one shared instance
  // that outlasts the fixtures, so a SetUp for each test would register the same handlers again.
  static void SetUpTestSuite() {
    auto& registry = engine::MessageRegistry::Instance();
    registry.Register<Receiver>("Ping", &Receiver::OnPing);
    registry.Register<Special>("Ping", &Special::OnPingSpecial);
    registry.Register<Receiver>("Value", &Receiver::OnValue);
  }
};

TEST_F(Messages, GoToEveryComponentOfTheObjectThatHasTheHandler) {
  engine::GameObject* object = Make("o");
  auto* plain = object->AddComponent<Receiver>();
  object->AddComponent<Deaf>();
  auto* special = object->AddComponent<Special>();
  auto* child = Make("child", object)->AddComponent<Receiver>();
  plain->set_enabled(false);  // disabled components still hear

  object->SendMessage("Ping");
  object->SendMessage("Value", 5);
  object->SendMessage("Unknown");

  EXPECT_EQ(plain->heard, (std::vector<std::string>{"base ping", "value 5"}));
  EXPECT_EQ(special->heard, (std::vector<std::string>{"special ping", "value 5"}));
  EXPECT_TRUE(child->heard.empty());
}

TEST_F(Messages, NeedAnActiveObjectAndTheRightArgument) {
  engine::GameObject* object = Make("o");
  auto* receiver = object->AddComponent<Receiver>();
  engine::LogCapture log;

  // Sent while the object is active, so the argument alone is at fault: Value takes an int. The
  // Ping below would be heard but for the inactive object.
  object->SendMessage("Value", std::string("five"));
  object->SetActive(false);
  object->SendMessage("Ping");

  EXPECT_TRUE(receiver->heard.empty());
  EXPECT_TRUE(log.Contains(LogLevel::kError, "message Value to o"));
}

TEST_F(EngineTest, ReparentingKeepsWorldOrLocalValues) {
  engine::GameObject* base = Make("base");
  base->transform().SetLocalPosition({10, 0, 0});
  base->transform().SetLocalRotationZ(90);
  base->transform().SetLocalScale({2, 2, 1});
  engine::GameObject* item = Make("item");
  item->transform().SetLocalPosition({10, 4, 0});

  item->SetParent(base);
  // From base to item is (0, 4) in the world; turned back by 90 degrees that is (4, 0), and
  // divided by the scale of 2 it is (2, 0). The local scale becomes 1 / 2 = 0.5 and the rotation 0
  // - 90 = -90, while the world position stays (10, 4).
  Vector3f local = item->transform().localPosition();
  EXPECT_NEAR(local.x, 2.0f, 1e-5f);
  EXPECT_NEAR(local.y, 0.0f, 1e-5f);
  EXPECT_NEAR(item->transform().localScale().x, 0.5f, 1e-6f);
  EXPECT_NEAR(item->transform().localRotationZ(), -90.0f, 1e-5f);
  Vector3f world = item->transform().position();
  EXPECT_NEAR(world.x, 10.0f, 1e-5f);
  EXPECT_NEAR(world.y, 4.0f, 1e-5f);

  // With false the local values are kept and the world position changes instead: without the base,
  // local (2, 0) is also the world position, no longer (10, 4).
  item->transform().SetParent(nullptr, false);
  EXPECT_EQ(item->transform().position(), item->transform().localPosition());
  EXPECT_NEAR(item->transform().position().x, 2.0f, 1e-5f);
}

// A child leaving from the front, the middle or the back leaves the others
// in their order, under a parent and among the roots.
TEST_F(EngineTest, LeavingAParentKeepsTheOthersInOrder) {
  // The scene is not emptied between rounds, so objects of earlier rounds stay among the roots,
  // and the check below looks at the last four only.
  for (size_t leaving : {size_t{0}, size_t{2}, size_t{4}}) {
    engine::GameObject* shelf = Make("shelf");
    engine::GameObject* other = Make("other");
    std::vector<engine::GameObject*> items;
    for (int i = 0; i < 5; ++i) items.push_back(Make("item", shelf));
    items[leaving]->SetParent(other);
    items.erase(items.begin() + static_cast<std::ptrdiff_t>(leaving));
    ASSERT_EQ(shelf->childCount(), 4) << leaving;
    for (int i = 0; i < 4; ++i) EXPECT_EQ(shelf->GetChild(i), items[static_cast<size_t>(i)]) << leaving;

    std::vector<engine::GameObject*> roots;
    for (int i = 0; i < 5; ++i) roots.push_back(Make("root"));
    roots[leaving]->SetParent(other);
    roots.erase(roots.begin() + static_cast<std::ptrdiff_t>(leaving));
    roots[0]->SetParent(shelf);
    roots[0]->SetParent(nullptr);  // back at the end of the roots
    // Brings the expected list in line with the move: the first of the four remaining roots is now
    // the last, so 0, 1, 2, 3 becomes 1, 2, 3, 0.
    std::rotate(roots.begin(), roots.begin() + 1, roots.end());
    std::vector<engine::GameObject*> tail;
    for (int i = engine.rootCount() - 4; i < engine.rootCount(); ++i) tail.push_back(engine.GetRoot(i));
    EXPECT_EQ(tail, roots) << leaving;
  }
}

TEST_F(EngineTest, HierarchyKeepsSiblingOrderAndRefusesCycles) {
  engine::GameObject* root = Make("root");
  engine::GameObject* a = Make("a", root);
  engine::GameObject* b = Make("b", root);
  engine::GameObject* c = Make("c", root);
  // The order a, b, c becomes c, a, b here and c, b, a with the next call.
  c->SetAsFirstSibling();
  a->SetAsLastSibling();
  EXPECT_EQ(root->GetChild(0), c);
  EXPECT_EQ(root->GetChild(1), b);
  EXPECT_EQ(root->GetChild(2), a);
  EXPECT_EQ(b->transform().GetSiblingIndex(), 1);

  engine::LogCapture log;
  // A parent put under its own child would close a loop. The move is refused with a logged error,
  // and both links stay as they were.
  root->SetParent(a);
  EXPECT_EQ(root->parent(), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::kError, "cannot be put under"));
  EXPECT_TRUE(a->IsChildOf(*root));
}

}  // namespace
}  // namespace engine_test
