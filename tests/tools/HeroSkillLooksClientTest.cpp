// How the client's battle shows a hero's skill, as game_client assembles
// it: the skill button of an attack-charged skill (Verodi's) wakes with its
// animation and glow once her attacks fill the count and dims when it is
// used; Ruziv's circle of her build distance stands about her while the
// player aims her skill.

#include <gtest/gtest.h>

#include <fstream>

#include "actors/heroes/Hero_Ruziv.h"
#include "actors/heroes/Hero_Verodi.h"
#include "app/headless/HeadlessMatch.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "match/brain/MatchBrain.h"
#include "match/cards/MatchHeroSkill_AttackCount.h"
#include "match/session/MatchManager.h"
#include "tools/LayoutPoints.h"
#include "tools/LobbyFixture.h"
#include "tools/client/ClientMatch.h"
#include "ui/battle/carddeck/UICardDeck.h"
#include "ui/battle/carddeck/UICardDeck_Item.h"

namespace clienttest {
namespace {

constexpr int32_t kVerodi = 1008;
constexpr int32_t kRuziv = 1006;

class HeroSkillLooksClientTest : public LobbyClientTest {
 protected:
  // The player's side from a script of its own: `hero` leads the deck and
  // is sent onto the field at frame 20.
  ClientMatch::Request ScriptedHero(int32_t hero) {
    const std::filesystem::path file = dir_ / "hero.txt";
    std::ofstream(file) << "deck player   " << hero << " 100 101 102 104 400 401 2 10 407\n"
                        << "deck computer 1009 100 101 102 104 400 401 2 10 407\n"
                        << "20    card " << hero << " 12 12\n";
    ClientMatch::Request request;
    request.script = file;
    return request;
  }
  static UICardDeck_Item& SkillButton(const ClientMatch& match) {
    return *match.screen().hand->items[static_cast<size_t>(UICardDeck::kSkillItem)];
  }
};

// Her attacks fill the count: the button's glow comes, and its "active"
// animation plays a moment after the attack that filled it; once the
// player uses the skill (her piercing shot) the glow goes.
TEST_F(HeroSkillLooksClientTest, VerodisButtonWakesWhenHerAttacksFillTheCountAndDimsWhenTheShotIsUsed) {
  EnterLobby(10);
  ClientMatch match(PROJECT_DATA_DIR, ScriptedHero(kVerodi));
  ASSERT_TRUE(match.BuildScreen());
  HeadlessMatch& m = match.match();
  m.player().AddMana(IntFloat(400), 0);
  const UICardDeck& hand = *match.screen().hand;
  ASSERT_NE(hand.animator_hero_skill, nullptr);
  const engine::GameObject& glow = *SkillButton(match).eff_able_skill;
  const auto verodi = [&] { return dynamic_cast<Hero_Verodi*>(m.player().hero_actor()); };
  const auto skill = [&]() -> const MatchHeroSkill_AttackCount* {
    return verodi() != nullptr ? dynamic_cast<const MatchHeroSkill_AttackCount*>(verodi()->skill_active()) : nullptr;
  };
  const auto full = [&] { return skill() != nullptr && skill()->current_count() >= skill()->max_count(); };
  for (int i = 0; i < 3000 && !m.finished() && !full(); ++i) {
    m.Step();
    if (skill() != nullptr && !full()) {
      EXPECT_FALSE(glow.activeSelf()) << "charging, at " << skill()->current_count();
    }
  }
  ASSERT_TRUE(full()) << "her attacks fill the count";
  for (int i = 0; i < 20 && hand.animator_hero_skill->current_state() != "active"; ++i) m.Step();
  EXPECT_EQ(hand.animator_hero_skill->current_state(), "active");
  EXPECT_TRUE(glow.activeSelf());
  screen_test::ScreenDriver(m.engine(), HeadlessMatch::kStepSeconds).Screenshot("battle_verodi_skill_ready", 1.0f);

  // The player uses it, dragged onto the field: the glow goes with the count.
  engine::Engine& e = m.engine();
  screen_test::ScreenDriver ui(e, HeadlessMatch::kStepSeconds);
  const std::optional<Vector2f> button = LayoutMatch(e, "^hand\\.[0-9]+\\.skill$");
  const std::optional<Vector2f> front = LayoutMatch(e, "^field\\.front$");
  ASSERT_TRUE(button.has_value() && front.has_value());
  ui.Drag(*button, *front);
  for (int i = 0; i < 50 && !verodi()->skill_shot(); ++i) m.Step();
  ASSERT_TRUE(verodi()->skill_shot()) << "the shot is loaded";
  EXPECT_FALSE(glow.activeSelf());
}

// While the player holds her skill over the field the circle of her build
// distance stands about her, scaled to it; it goes when the finger lifts.
TEST_F(HeroSkillLooksClientTest, RuzivsBuildDistanceCircleStandsAboutHerWhileThePlayerAims) {
  EnterLobby(10);
  ClientMatch match(PROJECT_DATA_DIR, ScriptedHero(kRuziv));
  ASSERT_TRUE(match.BuildScreen());
  HeadlessMatch& m = match.match();
  engine::Engine& e = m.engine();
  m.player().AddMana(IntFloat(400), 0);
  const auto ruziv = [&] { return dynamic_cast<Hero_Ruziv*>(m.player().hero_actor()); };
  for (int i = 0; i < 300 && !(ruziv() != nullptr && !ruziv()->is_deploying()); ++i) m.Step();
  ASSERT_NE(ruziv(), nullptr);
  const engine::GameObject* circle = ruziv()->skill_range_circle().object();
  ASSERT_NE(circle, nullptr) << "her template links the circle";
  EXPECT_FALSE(circle->activeSelf());
  screen_test::ScreenDriver ui(e, HeadlessMatch::kStepSeconds);
  ASSERT_TRUE(ui.StepUntil([&] { return LayoutMatch(e, "^hand\\.[0-9]+\\.skill$").has_value(); }, 300));
  const Vector2f from = *LayoutMatch(e, "^hand\\.[0-9]+\\.skill$");
  const std::optional<Vector2f> to = LayoutMatch(e, "^field\\.own$");
  ASSERT_TRUE(to.has_value());
  ui.Down(from);
  ui.Step();
  for (int i = 1; i <= 10; ++i) {
    ui.Move(from + (*to - from) * (static_cast<float>(i) / 10.0f));
    ui.Step();
  }
  EXPECT_TRUE(circle->activeInHierarchy()) << "shown while she is aimed";
  EXPECT_GT(circle->transform().localScale().x, 1.0f) << "scaled to her build distance in cells";
  ui.Screenshot("battle_ruziv_aiming", 1.0f);
  ui.Up();
  ui.Step();
  EXPECT_FALSE(circle->activeSelf()) << "gone when the finger lifts";
}

}  // namespace
}  // namespace clienttest
