// Showing and hiding a panel through its animations, the turn-on calls and
// the registry of screens.

#include <gtest/gtest.h>

#include "engine/time/Clock.h"
#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/UISingleton.h"
#include "ui/framework/anim/PopupAnimation.h"
#include "ui/framework/anim/ShowAnimation.h"
#include "ui/framework/anim/TurnOnManager.h"
#include "ui/framework/sound/SoundControl.h"

namespace {

// Counts its life-cycle calls and can register one more screen from inside InitUserData, which
// makes the registry grow while it is being walked.
class Lobby : public UISingleton<Lobby> {
 public:
  void startUpSingleton() override { ++startups; }
  void InitUserData() override {
    // A screen that registers another while the loop runs.
    if (extra != nullptr) {
      UISingletonBase* late = extra;
      // Cleared before the call, so a further InitUserData does not register the same screen
      // twice.
      extra = nullptr;
      late->InitSingleton();
    }
    ++inits;
  }
  UISingletonBase* extra = nullptr;
  int startups = 0;
  int inits = 0;
};
class Shop : public UISingleton<Shop> {
 public:
  void InitUserData() override { ++inits; }
  int inits = 0;
};

class UIBaseTest : public ::testing::Test {
 protected:
  UIBaseTest() : engine(Options()) {}
  engine::EngineOptions Options() {
    engine::EngineOptions o;
    o.clock = &clock;
    return o;
  }
  void SetUp() override { UISingletonFactory::Clear(); }
  void TearDown() override {
    UISingletonFactory::Clear();
    // The turn-on stack is static. A screen left on it would outlast the engine that owns the
    // object.
    TurnOnManager::StackClear();
  }
  void Seconds(double s) {
    // The small margin absorbs rounding in the summed steps: 0.1 seconds gives five ticks, not a
    // sixth when the sum falls just short of 0.1. Zero gives none.
    for (double t = 0; t + 1e-9 < s; t += 0.02) engine.Tick(0.02);
  }
  // Declared before the engine because the engine is built with its address; members are
  // constructed in this order and destroyed in reverse.
  engine::ManualClock clock;
  engine::Engine engine;
};

// The first Hide only moves the animation from Open to Close_ing and leaves the object active. The
// second finds it closing and finishes the job without a tick.
TEST_F(UIBaseTest, HideThroughAnOpenShowAnimationWaitsThenASecondHideIsAtOnce) {
  engine::GameObject* o = engine.CreateGameObject("panel");
  o->AddComponent<engine::RectTransform>();
  auto* show = o->AddComponent<ShowAnimation>();
  show->end_event.AddListener([o] { o->SetActive(false); });
  auto* panel = o->AddComponent<UIBase>();
  panel->show_animation = show;
  Seconds(0.1);
  ASSERT_EQ(show->show_state, ShowAnimation::ShowState::Open);
  panel->Hide();
  EXPECT_TRUE(o->activeSelf());
  EXPECT_EQ(show->show_state, ShowAnimation::ShowState::Close_ing);
  panel->Hide();
  EXPECT_FALSE(o->activeSelf());
  EXPECT_EQ(show->show_state, ShowAnimation::ShowState::Close);
}

TEST_F(UIBaseTest, HideWithAClosedPopupAnimationIsAtOnce) {
  engine::GameObject* o = engine.CreateGameObject("popup");
  // Inactive while it is put together, so auto_open_n_close is already false when the object is
  // first activated and the animation stays at Close.
  o->SetActive(false);
  auto* animation = o->AddComponent<PopupAnimation>();
  animation->auto_open_n_close = false;  // never opened
  auto* panel = o->AddComponent<UIBase>();
  panel->popup_animation = animation;
  o->SetActive(true);
  ASSERT_EQ(animation->show_state, PopupAnimation::ShowState::Close);
  panel->Hide();
  EXPECT_FALSE(o->activeSelf());
}

// PushTurnOn on an inactive screen adds nothing to the stack, and ComeBackTurnOn on an active one
// leaves it as it is. Only a push of an active screen hides it and records its transform.
TEST_F(UIBaseTest, TurnOnCallsOnlyActOnTheRightState) {
  engine::GameObject* o = engine.CreateGameObject("screen");
  auto* screen = o->AddComponent<UIBase>();
  o->SetActive(false);
  screen->PushTurnOn();
  EXPECT_EQ(TurnOnManager::count(), 0u);
  o->SetActive(true);
  screen->ComeBackTurnOn();
  EXPECT_TRUE(o->activeSelf());
  screen->PushTurnOn();
  EXPECT_FALSE(o->activeSelf());
  EXPECT_TRUE(TurnOnManager::CheckThis(&o->transform()));
}

TEST_F(UIBaseTest, SoundEventWithChanceOneAlwaysPlays) {
  engine::GameObject* s = engine.CreateGameObject("sound");
  auto* sound = s->AddComponent<SoundControl>();
  sound->effect_source = engine.CreateGameObject("fx", s)->AddComponent<engine::AudioSource>();
  // The panel is given no reference to this object, so the sound control has to be registered
  // before the first play.
  sound->InitSingleton();
  auto* panel = engine.CreateGameObject("panel")->AddComponent<UIBase>();
  std::vector<engine::AudioClip> clips;
  clips.reserve(10);
  for (int i = 0; i < 10; ++i) clips.emplace_back("clip" + std::to_string(i), 1.0f);
  for (const auto& clip : clips) panel->PlaySoundRandom({"", 0, 1.0f, &clip});
  EXPECT_EQ(sound->effect_source->plays().size(), 10u);
  EXPECT_EQ(sound->effect_source->plays().back().clip, "clip9");
  sound->effect_source->ClearPlays();
  panel->PlaySoundRandom({"", 0, 0.0f, &clips[0]});  // at most 0: only a draw of exactly 0
  panel->PlaySoundRandom({"", 0, 1.0f, nullptr});    // no clip: nothing
  EXPECT_LE(sound->effect_source->plays().size(), 1u);
}

TEST_F(UIBaseTest, RegistryInHierarchyOrderAndItsLifeCycleCalls) {
  EXPECT_EQ(Lobby::instance(), nullptr);
  engine::GameObject* root = engine.CreateGameObject("ui");
  engine::GameObject* shop_object = engine.CreateGameObject("shop", root);
  Shop* shop = shop_object->AddComponent<Shop>();
  shop_object->SetActive(false);  // inactive screens register too
  Lobby* lobby = engine.CreateGameObject("lobby", root)->AddComponent<Lobby>();
  // A second Shop outside the root, so InitSingletons does not find it and only the lobby can
  // register it.
  Shop* late = engine.CreateGameObject("late")->AddComponent<Shop>();
  lobby->extra = late;

  // The start-up walk calls startUpSingleton but leaves the initialized flag down; only
  // InitSingletons raises it.
  UISingletonBase::startupSingletons(*root);
  EXPECT_EQ(lobby->startups, 1);
  EXPECT_FALSE(UISingletonBase::singletons_initialized);
  UISingletonBase::InitSingletons(*root);
  EXPECT_TRUE(UISingletonBase::singletons_initialized);
  EXPECT_EQ(Lobby::instance(), lobby);
  EXPECT_EQ(Shop::instance(), shop);
  EXPECT_EQ(UISingletonFactory::singleton_list(), (std::vector<UISingletonBase*>{shop, lobby}));

  UISingletonFactory::forEach([](UISingletonBase& s) { s.InitUserData(); });
  EXPECT_EQ(late->inits, 1);  // appended during the loop, still visited
  // The latest registration of a type becomes its instance, although the earlier Shop stays in the
  // list.
  EXPECT_EQ(Shop::instance(), late);

  engine::GameObject::Destroy(late->gameObject());
  engine.Tick(0.02);
  // The instance does not fall back to the first Shop, which is still registered: the list is left
  // with shop and lobby.
  EXPECT_EQ(Shop::instance(), nullptr);
  EXPECT_EQ(UISingletonFactory::singleton_list().size(), 2u);
}

}  // namespace
