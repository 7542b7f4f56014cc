// The bars over the actors of the sample match: one per pickable actor,
// the gauge shown once a whole hit point is lost, the other side's bars
// hidden where the player does not see, segment ticks, the town hall's
// builders and the countdown text.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "actors/BaseActor.h"
#include "actors/buildings/TownHall.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "field/Field.h"
#include "match/fog/MatchFog.h"
#include "net/http/ServerConfig.h"
#include "refdata/actors/RefActorBasePower.h"
#include "ui/battle/overlays/UIActorStatus.h"
#include "ui/battle/overlays/UIActorStatusKinds.h"
#include "ui/battle/overlays/UIActorStatusRoot.h"
#include "ui/battle/screen/BattleFixture.h"
#include "ui/battle/views/FieldSight.h"

namespace battle_test {
namespace {

class ActorStatusTest : public BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    root = screen.actor_status;
    ASSERT_NE(root, nullptr);
  }
  void TearDown() override {
    ServerConfig::current().skip_tutorial = false;
    BattleFixture::TearDown();
  }
  UIActorStatus* Bar(const BaseActor* a) { return root->Find(a); }
  // A unit (not a building) of that side standing on the field.
  BaseActor* Unit(bool mine) {
    for (BaseActor* a : Field::instance()->actors()) {
      if (a->isMyTeam() == mine && a->can_pick() && dynamic_cast<const TownHall*>(a) == nullptr && Bar(a) != nullptr &&
          static_cast<float>(a->shield_max()) <= 0.0f) {
        return a;
      }
    }
    return nullptr;
  }
  // Goblins of the player's, placed by taps at home as a player would.
  void DeployGoblins(int taps) {
    SelectCard(100);
    for (int i = 0; i < taps; ++i) {
      ui->Tap(CellOnScreen(home));
      ui->Step(12);
    }
    Settle();
  }
  void Hurt(BaseActor& a, float points) {
    a.AddDamage(nullptr, IntFloat(points), 0, false);
    ui->Step();
  }
  UIActorStatusRoot* root = nullptr;
};

TEST_F(ActorStatusTest, EveryPickableActorHasOneBarAndARemovedOneLosesIt) {
  size_t pickable = 0;
  for (const BaseActor* a : Field::instance()->actors()) {
    if (!a->can_pick()) continue;
    ++pickable;
    EXPECT_NE(Bar(a), nullptr) << a->gameObject()->name();
  }
  EXPECT_EQ(root->item_dic_status().size(), pickable);
  // Every bar drawn is an actor's: the bars they are copied from stay
  // hidden (one drawn at the field's middle stood over every battle).
  for (const UIActorStatus* drawn : root->gameObject()->GetComponentsInChildren<UIActorStatus>()) {
    if (!drawn->gameObject()->activeInHierarchy()) continue;
    const bool owned = std::any_of(root->item_dic_status().begin(), root->item_dic_status().end(),
                                   [&](const auto& entry) { return entry.second == drawn; });
    EXPECT_TRUE(owned) << drawn->gameObject()->name() << " is drawn with no actor";
  }
  // A second registration changes nothing.
  BaseActor* hall = player().town_hall_actor();
  UIActorStatus* bar = Bar(hall);
  root->Register(hall);
  EXPECT_EQ(Bar(hall), bar);
  EXPECT_EQ(root->item_dic_status().size(), pickable);
  root->Unregister(hall);
  EXPECT_EQ(Bar(hall), nullptr);
  root->Unregister(hall);  // nothing
  root->PrepareBattle();
  EXPECT_EQ(root->item_dic_status().size(), pickable);
}

// Full hit points: no gauge; half a point lost: none; a whole point: shown.
// A heal raises the fill as a damage lowers it.
TEST_F(ActorStatusTest, TheGaugeShowsOnceAWholePointIsLost) {
  DeployGoblins(1);
  BaseActor* unit = Unit(true);
  ASSERT_NE(unit, nullptr);
  UIActorStatus* bar = Bar(unit);
  const bool hurt_before = unit->HpForShowGauge();
  EXPECT_EQ(bar->gauge_shown(), hurt_before);
  if (!hurt_before) {
    Hurt(*unit, 0.5f);
    EXPECT_FALSE(bar->gauge_shown());
    Hurt(*unit, 1.0f);
  }
  ASSERT_TRUE(bar->gauge_shown());
  EXPECT_FLOAT_EQ(bar->hp_gauge->fillAmount(), unit->hp_ratio());
  EXPECT_TRUE(bar->gauge_root->activeSelf());
}

// The other side's damaged unit shows its gauge only where the player
// sees; the debug switch shows it anyway, but only with test tools on.
TEST_F(ActorStatusTest, TheOtherSidesGaugeHidesWhereThePlayerDoesNotSee) {
  BaseActor* unit = nullptr;
  for (int i = 0; i < 600 && unit == nullptr; ++i) {
    ui->Step();
    unit = Unit(false);
  }
  ASSERT_NE(unit, nullptr);
  Hurt(*unit, 2.0f);
  UIActorStatus* bar = Bar(unit);
  const FieldSight sight(*Field::instance(), *MatchManager::instance());
  EXPECT_EQ(bar->fog_out(), !sight.Shows(*unit));
  EXPECT_EQ(bar->gauge_shown(), sight.Shows(*unit) && unit->HpForShowGauge());
  if (!sight.Shows(*unit)) {
    MatchManager::instance()->set_config_battle_debug(true);
    MatchManager::instance()->match_fog().revision += 1000;  // a refresh
    ui->Step();
    EXPECT_FALSE(bar->gauge_shown()) << "a stored switch without test tools shows nothing";
    ServerConfig::current().skip_tutorial = true;
    MatchManager::instance()->match_fog().revision += 1000;
    ui->Step();
    EXPECT_TRUE(bar->gauge_shown());
    MatchManager::instance()->set_config_battle_debug(false);
  }
}

// Over the match, frame after frame: no bar of the other side shows where
// the player does not see, though units walk in and out of sight.
TEST_F(ActorStatusTest, NoOtherSidesGaugeEverShowsInTheFog) {
  DeployGoblins(4);
  int shown_in_sight = 0;
  for (int frame = 0; frame < 1200 && !match->finished(); ++frame) {
    ui->Step();
    const FieldSight sight(*Field::instance(), *MatchManager::instance());
    for (const auto& [actor, bar] : root->item_dic_status()) {
      if (actor->isMyTeam() || !bar->gauge_shown()) continue;
      ASSERT_TRUE(sight.Shows(*actor)) << "frame " << match->frame() << " " << actor->gameObject()->name();
      if (++shown_in_sight == 40) ui->Screenshot("actor_status_bars_in_a_fight");
    }
  }
  // The check saw some of the other side's gauges.
  EXPECT_GT(shown_in_sight, 0);
}

// hp_grid segments: n − 1 ticks at w / n steps; one segment, none.
TEST_F(ActorStatusTest, TheGaugeIsCutIntoItsSegments) {
  BaseActor* hall = player().town_hall_actor();
  UIActorStatus* bar = Bar(hall);
  ASSERT_TRUE(bar->gauge_shown());
  const int32_t n = hall->ref_base_power()->hp_grid;
  ASSERT_EQ(bar->tick_count(), static_cast<size_t>(std::max(n - 1, 0)));
  const float w = bar->hp_gauge_stroke->gameObject()->GetComponent<engine::RectTransform>()->size().x;
  for (size_t i = 0; i < bar->ticks().size(); ++i) {
    const auto* rect = bar->ticks()[i]->gameObject()->GetComponent<engine::RectTransform>();
    EXPECT_FLOAT_EQ(rect->anchoredPosition().x, w / static_cast<float>(n) * static_cast<float>(i + 1));
  }
}

// The own hall: its gauge always up; the builder counter hidden while all
// builders are free.
TEST_F(ActorStatusTest, TheOwnHallShowsItsGaugeAndBusyBuilders) {
  auto* bar = dynamic_cast<UIActorStatus_TownHall*>(Bar(player().town_hall_actor()));
  ASSERT_NE(bar, nullptr);
  EXPECT_TRUE(bar->gauge_root->activeSelf());
  const bool busy = player().builder_max() != UIActorStatus_TownHall::kUnlimitedBuilders &&
                    player().builder_remain() != player().builder_max();
  EXPECT_EQ(bar->builder_root->activeSelf(), busy);
  if (busy) {
    EXPECT_EQ(bar->builder_count->text(),
              std::to_string(player().builder_remain()) + "/" + std::to_string(player().builder_max()));
  }
  EXPECT_EQ(bar->txt_tier->text(), "Tier1");
  ui->Screenshot("actor_status_bars");
}

// A bar keeps its place while nothing moves it; whatever moves it, it
// stands over its actor again in the next frame, or at its next step within
// the same frame: the battlefield zoomed or scrolled, a layer it hangs in
// moved or turned, the bar put elsewhere or hung elsewhere, or the actor
// walking.
TEST_F(ActorStatusTest, ABarStandsOverItsActorWhateverMoved) {
  BaseActor* hall = player().town_hall_actor();
  UIActorStatus* hall_bar = Bar(hall);
  ASSERT_NE(hall_bar, nullptr);
  engine::Transform& field = Field::instance()->transform();
  ASSERT_NE(field.parent(), nullptr);
  // The actor's status point (a hall's lifted by its skin) through the battlefield.
  auto over = [](const UIActorStatus& bar) {
    const BaseActor& a = *bar.actor();
    const auto* hall_kind = dynamic_cast<const UIActorStatus_TownHall*>(&bar);
    const Vector2f at = a.status_position();
    const float lift = hall_kind != nullptr && hall_kind->hp_pos_offset() > 0.0f ? hall_kind->hp_pos_offset() : 0.0f;
    return a.transform().parent()->TransformPoint({at.x, at.y + lift, 0.0f});
  };
  auto expect_over = [&](const UIActorStatus& bar, const char* what) {
    const Vector3f want = over(bar);
    const Vector3f got = bar.transform().position();
    EXPECT_NEAR(got.x, want.x, 1e-3) << what;
    EXPECT_NEAR(got.y, want.y, 1e-3) << what;
  };
  struct Move {
    const char* what;
    std::function<void()> apply;
  };
  const std::vector<Move> moves = {
      {"the battlefield zooms", [&] { field.SetLocalScale({1.25f, 1.25f, 1.0f}); }},
      {"the battlefield scrolls", [&] { field.SetLocalPosition(field.localPosition() + Vector3f{40, -25, 0}); }},
      {"the zoom's parent moves", [&] { field.parent()->SetLocalPosition({-30, 12, 0}); }},
      {"the bars' layer moves", [&] { root->transform().SetLocalPosition({15, -10, 0}); }},
      {"the effect layer turns", [&] { root->transform().parent()->SetLocalRotationZ(8.0f); }},
      {"the bar is put elsewhere", [&] { hall_bar->transform().SetLocalPosition({999, 999, 0}); }},
  };
  // First the walk, while taps still land where the field was drawn.
  DeployGoblins(1);
  BaseActor* unit = Unit(true);
  ASSERT_NE(unit, nullptr);
  const Vector2f from = unit->status_position();
  ASSERT_TRUE(ui->StepUntil([&] { return unit->status_position() != from; }, 200));
  ui->Step();
  expect_over(*Bar(unit), "the actor walks");
  for (const Move& m : moves) {
    const Vector3f before = hall_bar->transform().localPosition();
    ui->Step();  // nothing moved: the place stands
    EXPECT_EQ(hall_bar->transform().localPosition(), before) << m.what;
    m.apply();
    ui->Step();
    expect_over(*hall_bar, m.what);
  }
  // Within one frame (or steps that count none, as the bars' own steps do
  // in tests and benchmarks) a move is seen by the next placement too, and
  // moving back is a move again.
  const Vector3f layer = root->transform().localPosition();
  const std::vector<Move> within_frame = {
      {"the battlefield zooms within the frame", [&] { field.SetLocalScale({0.8f, 0.8f, 1.0f}); }},
      {"the bars' layer moves within the frame", [&] { root->transform().SetLocalPosition({-20, 30, 0}); }},
      {"the bars' layer moves back within the frame", [&] { root->transform().SetLocalPosition(layer); }},
      {"the bar is hung under the effect layer", [&] { hall_bar->transform().SetParent(root->transform().parent(), false); }},
  };
  for (const Move& m : within_frame) {
    m.apply();
    hall_bar->Update();
    expect_over(*hall_bar, m.what);
  }
}

TEST(ActorStatusCountdown, WholeSecondsLeftOrNothing) {
  const std::pair<int32_t, std::string> cases[] = {{35, "3s"}, {9, ""}, {0, ""}, {120, "12s"}, {10, "1s"}};
  for (const auto& [frames, text] : cases) {
    EXPECT_EQ(UIActorStatus_TimeGuage::CountdownText(frames), text) << frames;
  }
}

}  // namespace
}  // namespace battle_test
