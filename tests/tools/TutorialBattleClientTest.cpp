// A tutorial battle of the assembled client, led by the tutorial director:
// the battle plays in an engine of its own, so it gets a director and lock
// of its own, handed the client's stage and sub step; its steps show over
// the battle screen, a tap on the highlight advances them, and the end
// hands the progress back to the client's director.
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "actors/BaseActor.h"
#include "app/assembly/tutorial/TutorialBattle.h"
#include "field/Field.h"
#include "app/headless/HeadlessMatch.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/text/Text.h"
#include "match/brain/MatchBrain.h"
#include "match/cards/MatchCard.h"
#include "match/services/MatchTutorialScreen.h"
#include "match/session/MatchManager.h"
#include "support/ScreenDriver.h"
#include "tools/LobbyFixture.h"
#include "tools/client/ClientMatch.h"
#include "ui/battle/carddeck/UICardDeck.h"
#include "ui/battle/carddeck/UICardDeck_Item.h"
#include "ui/battle/status/UIMatchStatus.h"
#include "engine/ui/graphics/Image.h"
#include "ui/screens/lobby/LobbyHooks.h"
#include "ui/screens/tutorial/TutorialPresentation.h"
#include "ui/screens/tutorial/UITargetLock.h"
#include "ui/screens/tutorial/UITutorial_TEST.h"

namespace clienttest {
namespace {

class TutorialBattleClientTest : public LobbyClientTest {
 protected:
  // A new player's client, its director at the castle's battle (stage 3).
  void StartAtTheBattle() {
    server->answers().SetNewPlayer(true);
    Start();
    FramesUntil([] { return UITutorial_TEST::instance() != nullptr && UITutorial_TEST::instance()->GetStageIndex() == 3; },
                1500);
    client_director = UITutorial_TEST::instance();
    client_lock = UITargetLock::instance();
  }
  static ClientMatch::Request BattleTwo() {
    ClientMatch::Request request;
    request.tutorial_step = 2;
    return request;
  }
  // Steps the battle until the director stands at `sub` with its step applied.
  static bool AppliedAt(int sub) {
    const UITutorial_TEST* d = UITutorial_TEST::instance();
    return d != nullptr && d->cur_sub_step_index() == sub && !d->waiting();
  }
  // Plays the battle's steps (its scripted first slots among them) until
  // the condition holds, at most `limit` steps.
  static bool PlayUntil(ClientMatch& match, const std::function<bool()>& condition, int limit) {
    for (int i = 0; i < limit; ++i) {
      if (condition()) return true;
      match.match().Step();
    }
    return condition();
  }
  static void Play(ClientMatch& match, int steps) {
    for (int i = 0; i < steps; ++i) match.match().Step();
  }
  UITutorial_TEST* client_director = nullptr;
  UITargetLock* client_lock = nullptr;
};

TEST_F(TutorialBattleClientTest, TheDirectorsStepShowsOverTheBattleAndATapOnItsHighlightAdvances) {
  StartAtTheBattle();
  ASSERT_NE(client_director, nullptr);
  {
    ClientMatch match(PROJECT_DATA_DIR, BattleTwo());
    ASSERT_NE(match.tutorial(), nullptr);
    ASSERT_TRUE(match.screen_built());
    UITutorial_TEST& director = match.tutorial()->director();
    EXPECT_NE(&director, client_director) << "the battle's own director is the current one";
    EXPECT_EQ(UITutorial_TEST::instance(), &director);
    EXPECT_EQ(director.GetStageIndex(), 3);
    screen_test::ScreenDriver ui(match.match().engine(), HeadlessMatch::kStepSeconds);
    // The hero's skill: the match paused, the small message and the lock's
    // highlight over the hand's skill slot.
    ASSERT_TRUE(PlayUntil(match, [] { return AppliedAt(1); }, 200));
    EXPECT_FALSE(MatchManager::instance()->start_game()) << "paused for the tap";
    const TutorialMessage* box = director.message_manager.array_tutorial_message[1];
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->tr_message_root->gameObject()->activeInHierarchy());
    EXPECT_EQ(box->text_msg->text(), "Your hero can use a skill. Tap it!");
    UITargetLock& lock = match.tutorial()->lock();
    EXPECT_EQ(UITargetLock::instance(), &lock);
    ASSERT_NE(UICardDeck::instance(), nullptr);
    const UICardDeck_Item* skill = UICardDeck::instance()->items.at(UICardDeck::kSkillItem);
    ASSERT_NE(skill, nullptr);
    EXPECT_EQ(lock.tr_target, &skill->transform());
    EXPECT_TRUE(lock.tr_center->gameObject()->activeInHierarchy());
    // The third stage's HUD: the mine and camp on their board, the
    // opponent's name not yet shown.
    ASSERT_NE(UICardDeck::instance()->img_builtinBoad_base, nullptr);
    EXPECT_TRUE(UICardDeck::instance()->img_builtinBoad_base->gameObject()->activeInHierarchy());
    ASSERT_NE(UIMatchStatus::instance(), nullptr);
    ASSERT_NE(UIMatchStatus::instance()->opponent_name, nullptr);
    EXPECT_FALSE(UIMatchStatus::instance()->opponent_name->gameObject()->activeInHierarchy());
    ui.Screenshot("tutorial_battle_skill_step");
    // A tap beside the highlight reaches nothing; one on it goes on and
    // resumes the match.
    ui.Tap(Vector2f{40, 40});
    Play(match, 10);
    EXPECT_EQ(director.cur_sub_step_index(), 1);
    ui.Tap(*lock.tr_rect->gameObject());
    ASSERT_TRUE(PlayUntil(match, [] { return AppliedAt(2) || UITutorial_TEST::instance()->cur_sub_step_index() > 2; }, 100));
    EXPECT_TRUE(MatchManager::instance()->start_game());
    // The viking card once it has unlocked, then the marked half of the
    // field on the player's side: the deploy the step waits for is made
    // where the touch becomes a play.
    ASSERT_TRUE(PlayUntil(match, [] { return AppliedAt(3); }, 100));
    const UICardDeck_Item* viking = UICardDeck::instance()->items.at(1);
    ASSERT_NE(viking->slot.card, nullptr);
    ASSERT_TRUE(PlayUntil(match, [viking] { return viking->slot.card->unlock_remain_frame() < 1; }, 200));
    ui.Tap(*lock.tr_rect->gameObject());
    // (The step's deploy wait holds the director's waiting flag.)
    ASSERT_TRUE(PlayUntil(match, [&] { return director.cur_sub_step_index() == 4 && lock.tr_target == nullptr; }, 100));
    Play(match, 2);
    EXPECT_TRUE(lock.tr_center->gameObject()->activeInHierarchy()) << "the highlight lies on the field";
    ui.Screenshot("tutorial_battle_field_half_step");
    const std::optional<Vector2f> spot = ClientPlayer::FieldHighlightSpot(match.match().engine());
    ASSERT_TRUE(spot.has_value());
    // Beside the highlight the touch makes no play.
    const auto vikings = [] {
      int n = 0;
      for (const BaseActor* a : Field::instance()->GetActorList(0)) n += a->ref_id() == 101 ? 1 : 0;
      return n;
    };
    const auto corners = lock.tr_rect->GetWorldCorners();
    ui.Tap(Vector2f{std::max(corners[0].x, corners[2].x) + 60.0f, spot->y});
    Play(match, 30);
    EXPECT_EQ(vikings(), 0);
    EXPECT_EQ(director.cur_sub_step_index(), 4);
    ui.Tap(*spot);
    EXPECT_TRUE(PlayUntil(match, [] { return UITutorial_TEST::instance()->cur_sub_step_index() >= 5; }, 200))
        << "the viking's deploy ends the wait";
    EXPECT_GT(vikings(), 0);
    // With the lock lifted (free play) the deploy check still finds the
    // lock's frame and lets every place through.
    director.TargetLockDisable();
    EXPECT_TRUE(MatchTutorialScreen::current().HasTargetLock());
    EXPECT_TRUE(MatchTutorialScreen::current().TouchInTarget());
  }
  // The battle's progress is the client's again, and its director and lock
  // the current ones.
  EXPECT_EQ(UITutorial_TEST::instance(), client_director);
  EXPECT_EQ(UITargetLock::instance(), client_lock);
  EXPECT_EQ(client_director->GetStageIndex(), 3);
  EXPECT_GE(client_director->cur_sub_step_index(), 5);
  EXPECT_TRUE(client_director->IsRemainTutorialStep());
}

}  // namespace
}  // namespace clienttest
