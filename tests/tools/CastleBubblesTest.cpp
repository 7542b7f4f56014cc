// The castle's residents in the assembled lobby: the training soldier and
// the goblin market walk in with the castle's characters, each with its
// bubble; the soldier's is big until the player first starts a bot
// training, which its tap opens, and small from then on.

#include <string>

#include "actors/units/Character.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/widgets/Button.h"
#include "refdata/actors/RefActor.h"
#include "refdata/constants/ConstCodes.h"
#include "tools/LobbyFixture.h"
#include "ui/battle/overlays/UIActorBubble.h"
#include "ui/castle/Castle.h"
#include "userdata/LocalPref.h"
#include "refdata/constants/ConstKeys.h"
#include "ui/screens/lobby/LobbyHooks.h"
#include "ui/screens/lobby/UIMenu.h"
#include "ui/screens/lobby/UIMenuPage.h"
#include "ui/screens/practice/training/UIBotTrainingMatch.h"

namespace clienttest {
namespace {

// The castle member of that reference id, or 0.
int MemberOf(Castle& castle, int32_t ref_id) {
  for (const CastleMember& m : castle.crowd().members()) {
    if (m.ref_actor->id == ref_id) return m.id;
  }
  return 0;
}

TEST_F(LobbyClientTest, TheSoldiersBigBubbleOpensBotTrainingAndTurnsSmallOnceItStarts) {
  EnterLobby(10);
  player.reset();
  Castle& castle = *Castle::instance();
  UIMenu::instance()->OnBtnMenu(UIMenuPage::kCastle);
  FramesUntil([&] { return MemberOf(castle, Const::ActorID_Soldier) != 0 && MemberOf(castle, Const::ActorID_GoblinMarket) != 0; },
              900);
  UIActorBubbleRoot* bubbles = UIActorBubbleRoot::instance();
  ASSERT_NE(bubbles, nullptr);
  UIActorBubble* soldier = bubbles->Find(castle.ActorOf(MemberOf(castle, Const::ActorID_Soldier)));
  UIActorBubble* market = bubbles->Find(castle.ActorOf(MemberOf(castle, Const::ActorID_GoblinMarket)));
  ASSERT_NE(soldier, nullptr);
  ASSERT_NE(market, nullptr);
  EXPECT_TRUE(soldier->big()) << "never trained";
  EXPECT_TRUE(market->big());
  EXPECT_EQ(soldier->txt_name->text(), "Training Bot");
  Frames(200);
  Driver().Screenshot("castle_soldier_big_bubble");
  // The bubble follows the soldier where it stands.
  const Vector3f at = soldier->transform().position();
  const Character& actor = *castle.ActorOf(MemberOf(castle, Const::ActorID_Soldier));
  const Vector2f status = actor.status_position();
  const Vector3f expected = actor.transform().parent()->TransformPoint({status.x, status.y, 0.0f});
  EXPECT_NEAR(at.x, expected.x, 0.5f);
  EXPECT_NEAR(at.y, expected.y, 0.5f);

  Driver().Tap(*soldier->gameObject());
  FramesUntil([] { return LobbyHooks::Shown("UIBotTrainingMatch"); }, 120);
  ASSERT_TRUE(LobbyHooks::Shown("UIBotTrainingMatch")) << "the soldier's bubble opens bot training";
  UIBotTrainingMatch* training = UIBotTrainingMatch::instance();
  ASSERT_NE(training, nullptr);
  Frames(30);
  Driver().Tap(*training->btn_start->gameObject());
  Frames(2);
  EXPECT_FALSE(soldier->big()) << "the first training start leaves the small bubble";
  EXPECT_TRUE(market->big());
  EXPECT_TRUE(soldier->root_small->activeSelf());
}

// A device that has started a bot training before: the soldier walks in
// with the small bubble, which opens bot training all the same.
TEST_F(LobbyClientTest, ASoldierOfADeviceThatTrainedBeforeWearsTheSmallBubble) {
  EnterLobby(10);
  player.reset();
  LocalPref::setIntPrivate(Const::PrefID_Castle_Inform_Soldier, 1);
  Castle& castle = *Castle::instance();
  UIMenu::instance()->OnBtnMenu(UIMenuPage::kCastle);
  FramesUntil([&] { return MemberOf(castle, Const::ActorID_Soldier) != 0; }, 900);
  UIActorBubble* soldier = UIActorBubbleRoot::instance()->Find(castle.ActorOf(MemberOf(castle, Const::ActorID_Soldier)));
  ASSERT_NE(soldier, nullptr);
  EXPECT_FALSE(soldier->big());
  EXPECT_TRUE(soldier->root_small->activeSelf());
  Frames(200);
  Driver().Screenshot("castle_soldier_small_bubble");
  Driver().Tap(*soldier->gameObject());
  FramesUntil([] { return LobbyHooks::Shown("UIBotTrainingMatch"); }, 120);
  EXPECT_TRUE(LobbyHooks::Shown("UIBotTrainingMatch")) << "the small bubble opens bot training too";
}

}  // namespace
}  // namespace clienttest
