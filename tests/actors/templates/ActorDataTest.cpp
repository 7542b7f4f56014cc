// The descriptor's look-ups: first link of a name, typed links, missing
// parameters, the death-animation length, and the animation-event bridge.
#include <gtest/gtest.h>

#include "actors/presentation/ActorBridge.h"
#include "actors/templates/ActorData.h"
#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/log/Log.h"
#include "engine/scene/Messages.h"
#include "engine/animation/Animator.h"

namespace {

// GoogleTest builds a new fixture for each test, so each one starts with its own engine and no
// actor.
class ActorDataTest : public ::testing::Test {
 protected:
  // Makes a new actor on each call and points object at it. Components added through object
  // afterwards go to the newest actor, while descriptors returned earlier stay on theirs.
  ActorData* Descriptor() {
    object = engine.CreateGameObject("actor");
    return object->AddComponent<ActorData>();
  }
  engine::Engine engine;
  engine::GameObject* object = nullptr;
};

TEST_F(ActorDataTest, TheFirstLinkOfANameWinsWithOneWarningAndTypesAreChecked) {
  ActorData* data = Descriptor();
  engine::GameObject* first = engine.CreateGameObject("first", object);
  engine::GameObject* second = engine.CreateGameObject("second", object);
  data->link_datas.push_back({"muzzle", first, nullptr, nullptr});
  data->link_datas.push_back({"muzzle", second, nullptr, nullptr});
  data->link_datas.push_back({"empty", nullptr, nullptr, nullptr});
  data->link_datas.push_back({"anim", nullptr, object->AddComponent<engine::Animator>(), nullptr});
  // Capture starts once the links are in place, so the lines counted below come from the look-ups
  // alone.
  engine::LogCapture log;
  EXPECT_EQ(data->FindLink<engine::GameObject>("muzzle"), first);
  EXPECT_EQ(data->FindLink<engine::GameObject>("muzzle"), first);
  int same = 0;
  // rfind with position 0 is a starts-with test. Two look-ups of the doubled name must add up to 1
  // here, so the second look-up does not repeat the warning.
  for (const auto& line : log.lines()) same += line.text.rfind("same link data exists : key:", 0) == 0 ? 1 : 0;
  EXPECT_EQ(same, 1);
  EXPECT_EQ(data->FindLink<engine::GameObject>("empty"), nullptr);
  EXPECT_EQ(log.lines().back().text, "link data is null : type[GameObject] name[empty]");
  EXPECT_EQ(data->FindLink<engine::GameObject>(engine::NameHash("empty")), nullptr);
  EXPECT_NE(data->FindLink<engine::Animator>("anim"), nullptr);
  // The link does exist, but holds an Animator. Asking for another type gives null and a message
  // naming both types, not a wrongly cast pointer.
  EXPECT_EQ(data->FindLink<engine::GameObject>("anim"), nullptr);
  EXPECT_EQ(log.lines().back().text, "wrong link data type : name - anim type - Animator  desired - GameObject");
  EXPECT_EQ(data->FindLinkActorData("none"), nullptr);
}

TEST_F(ActorDataTest, MissingParametersAreZeroAndTheDeathLengthComesFromTheFirstDeathClip) {
  ActorData* data = Descriptor();
  data->_param_datas = {{"buffeffect_scale", 1.5f}};
  EXPECT_FLOAT_EQ(data->GetParam(engine::NameHash("buffeffect_scale")), 1.5f);
  EXPECT_TRUE(data->ParamExists(engine::NameHash("buffeffect_scale")));
  EXPECT_FLOAT_EQ(data->GetParam(engine::NameHash("duration_time")), 0.0f);
  EXPECT_FLOAT_EQ(data->dead_animation_length(), 0.0f);  // no animator

  // From here object is the second actor, so the animator below is not added to the one behind
  // data.
  ActorData* animated = Descriptor();
  auto* animator = object->AddComponent<engine::Animator>();
  // Idle is passed over and unit_dead gives 0.6. The later Dead clip, though longer at 0.9,
  // neither replaces it nor adds to it.
  animator->set_clips({{"Idle", 1.0f, {}}, {"unit_dead", 0.6f, {}}, {"Dead", 0.9f, {}}});
  animated->animator = animator;
  EXPECT_FLOAT_EQ(animated->dead_animation_length(), 0.6f);

  // Here an animator is present but was given no clips, a separate case from having no animator at
  // all.
  ActorData* no_controller = Descriptor();
  no_controller->animator = object->AddComponent<engine::Animator>();
  EXPECT_FLOAT_EQ(no_controller->dead_animation_length(), 0.0f);

  // A missing name never asks for a team colour asset.
  EXPECT_EQ(animated->team_color_data(), nullptr);
}

// Takes the relayed events of an actor.
class Listener : public engine::Component {
 public:
  void OnProcessAnimation(int index) { indexes.push_back(index); }
  std::vector<int> indexes;
};

TEST_F(ActorDataTest, TheBridgeRelaysOnlyTheFiveHandlerNames) {
  engine::MessageRegistry::Instance().Register<Listener, int>("OnProcessAnimation", &Listener::OnProcessAnimation);
  ActorData* data = Descriptor();
  auto* listener = object->AddComponent<Listener>();
  // The bridge sits on a child while the listener sits beside the descriptor on the parent, so an
  // event reaches the listener only through target_ad.
  engine::GameObject* body = engine.CreateGameObject("body", object);
  auto* bridge = body->AddComponent<ActorBridge>();
  engine::AnimationEvent event;
  event.intParameter = 3;
  // The result tells whether the name is accepted, not whether it was delivered. This event is
  // dropped, which is why the listener later holds a single 3 and not two.
  EXPECT_TRUE(bridge->OnAnimationEvent("OnProcessAnimation", event));  // no target yet
  bridge->target_ad = data;
  EXPECT_TRUE(bridge->OnAnimationEvent("OnProcessAnimation", event));
  // Listener has no method for this name or the next, yet both return true and leave its list
  // alone.
  EXPECT_TRUE(bridge->OnAnimationEvent("SpawnEffect", event));
  EXPECT_TRUE(bridge->OnAnimationEvent("PlaySound", event));
  EXPECT_EQ(listener->indexes, std::vector<int>{3});
  engine::LogCapture log;
  EXPECT_FALSE(bridge->OnAnimationEvent("Destroy", event));
  EXPECT_FALSE(bridge->OnAnimationEvent("OnDeleteByGameObjectCache", event));
  EXPECT_EQ(listener->indexes, std::vector<int>{3});
  EXPECT_FALSE(ActorBridge::IsHandlerName("SendMessage"));
}

}  // namespace
