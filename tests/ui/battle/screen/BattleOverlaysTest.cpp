// What the battle draws over the field for a touch: the placement preview
// (its actor, verdict, rings and name), the skill marker, and team pings
// with their edge indicators; and that none of it reaches the match.

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/Text.h"
#include "match/brain/PlayEvent.h"
#include "match/cards/MatchCard_Hero.h"
#include "net/wire/SyncConst.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/constants/Const.h"
#include "ui/battle/overlays/UIActorPreview.h"
#include "ui/battle/overlays/UIHeroSkillTarget.h"
#include "ui/battle/overlays/UISpawnPing.h"
#include "ui/battle/screen/BattleFixture.h"

namespace battle_test {
namespace {

// Shows the match mirrored, as for the player of the upper side.
struct Mirror : MatchManager {
  static void Set(bool mirrored) {
    // The flag is not public, so its address is taken through the derived struct, where access is
    // allowed. The member belongs to MatchManager, so the pointer has type `bool MatchManager::*`
    // and works on the running instance, which is no Mirror itself.
    static constexpr bool MatchManager::*flag = &Mirror::_mirror;
    MatchManager::instance()->*flag = mirrored;
  }
};

class BattleOverlaysTest : public BattleFixture {
 protected:
  UIActorPreview& preview() { return *screen.battle->actor_preview; }
  // Type 0 is the one the fixture also passes to CanSpawn when it looks for a unit's cell.
  RVO::Vector2 At(IntVector2 cell) { return grid().MakeCellPosSnap(0, cell); }
  // Holds the card over the field at the cell, one frame, and keeps it there.
  void HoldOver(int32_t ref_id, IntVector2 cell) { HoldOver(Card(ref_id), cell); }
  // The hand and the selected slot keep a pointer to the card, so a card made in a test must
  // outlive its hold. The finger stays down until Lift, and both use touch 1.
  void HoldOver(MatchCard& card, IntVector2 cell) {
    SelectCard(card);
    match->engine().input().BeginTouch(1, CellOnScreen(cell));
    ui->Step();
  }
  // A release over the field deploys the selected card. A test that must not deploy moves the
  // finger to a control and clears the selection first.
  void Lift() {
    match->engine().input().EndTouch(1);
    ui->Step();
  }
};

TEST_F(BattleOverlaysTest, TheSameCardKeepsItsPreviewActorAndAnotherReplacesIt) {
  HoldOver(100, home);
  BaseActor* first = preview().preview_actor();
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(preview().is_visible());
  EXPECT_EQ(first->id(), 0);
  for (const BaseActor* a : Field::instance()->GetActorList(0)) EXPECT_NE(a, first);  // never one of the match's
  Lift();
  EXPECT_FALSE(preview().is_visible());
  HoldOver(100, home);
  // Lifting only hid the preview, so holding the same card again must give back the same actor,
  // compared by address.
  EXPECT_EQ(preview().preview_actor(), first);
  Lift();
  HoldOver(2, {12, 6});
  EXPECT_NE(preview().preview_actor(), first);
  Lift();
}

TEST_F(BattleOverlaysTest, AVerdictTravelsWithANewPositionAndReachesTheActorNextFrame) {
  HoldOver(100, home);
  ui->Step();
  engine::Animator* animator = preview().preview_actor()->gameObject()->GetComponentInChildren<engine::Animator>();
  // The position is unchanged, so the false verdict passed with it is dropped and the earlier true
  // one stays.
  preview().UpdatePosition(preview().target_position(), home, false);  // the same spot: ignored
  EXPECT_TRUE(preview().target_verdict());
  const IntVector2 next{home.x + 1, home.y};
  preview().UpdatePosition(At(next), next, false);
  EXPECT_FALSE(preview().target_verdict());
  if (animator != nullptr) {
    // UpdatePosition only stores the verdict. The trigger is still unset here and appears after
    // the step below. An actor without an animator skips this part.
    EXPECT_FALSE(animator->IsTriggerSet(Const::Trigger_CannotSpawn));
    ui->Step();
    EXPECT_TRUE(animator->IsTriggerSet(Const::Trigger_CannotSpawn));
  }
  Lift();
}

TEST_F(BattleOverlaysTest, InAMirroredMatchThePreviewAndTheMarkerStandNegated) {
  Mirror::Set(true);
  preview().Show();
  // Set up directly, with no touch, so the position checked below comes from UpdatePosition alone:
  // (2, -3) is shown at (-2, 3).
  preview().Setup(Card(100), player().GetActorDataSource(Card(100)));
  preview().UpdatePosition(RVO::Vector2(IntFloat(2), IntFloat(-3)), home, true);
  EXPECT_EQ(preview().transform().localPosition(), (Vector3f{-2, 3, 0}));
  UIHeroSkillTarget& marker = *screen.battle->hero_skill_target;
  marker.Setup(nullptr, {2, -3}, UIHeroSkillTarget::TargetType::Normal);
  EXPECT_EQ(marker.transform().localPosition(), (Vector3f{-2, 3, 0}));
  // The checks above are EXPECT, which do not leave the test, so the flag is put back even after
  // one fails.
  Mirror::Set(false);
}

TEST_F(BattleOverlaysTest, RingsAreSizedByTheGridCellsAndSpellsHaveNoAttackRing) {
  HoldOver(2, {12, 6});  // barracks: territory 3 cells
  ui->Screenshot("battle_held_building_preview");
  const float sx = static_cast<float>(grid().size_x());
  const float sy = static_cast<float>(grid().size_y());
  engine::RectTransform& territory = *preview().domination_range;
  EXPECT_TRUE(territory.gameObject()->activeSelf());
  const auto c = territory.GetWorldCorners();
  // Opposite corners are taken back into the field's own space, so the field's scale and place on
  // the screen do not enter the size. With radius 3 the ring spans 6 cells, or 6 * sx by 6 * sy.
  const auto f = Field::instance()->transform().InverseTransformPoint(c[2]) -
                 Field::instance()->transform().InverseTransformPoint(c[0]);
  EXPECT_NEAR(f.x, 2 * 3 * sx, 1e-3);  // an ellipse of 2r cells each way
  EXPECT_NEAR(f.y, 2 * 3 * sy, 1e-3);
  Lift();
  MatchCard spell(player().card_deck(), -1, 400, 1);
  HoldOver(spell, home);
  EXPECT_TRUE(preview().is_visible());
  EXPECT_FALSE(preview().attack_range->gameObject()->activeSelf());
  EXPECT_FALSE(preview().domination_range->gameObject()->activeSelf());
  // With no card selected and the finger over a control, the lift below casts nothing.
  hand.Select(nullptr);
  match->engine().input().MoveTouch(1, ui->Centre(*Control()));
  ui->Step();
  Lift();
  HoldOver(100, home);  // a goblin reaches radius + range
  EXPECT_TRUE(preview().attack_range->gameObject()->activeSelf());
  Lift();
}

TEST_F(BattleOverlaysTest, TheNameCarriesTheGrowthLevelInTrainingAndMaxLvAtTheTop) {
  HoldOver(100, home);
  const std::string name = preview().txt_name->text();
  // Searching backwards from position 0 can only match at the start, so this tests for a prefix.
  EXPECT_EQ(name.rfind("<i>", 0), 0u) << name;
  EXPECT_NE(name.find(Card(100).name()), std::string::npos);
  Lift();
  // The last argument is 100, where the other cards made by hand pass 1; this is the card that
  // must read "Max Lv".
  MatchCard top(player().card_deck(), -1, 102, 100);
  preview().Setup(top, player().GetActorDataSource(top));
  EXPECT_EQ(preview().txt_name->text(), "<i>Max Lv</i> " + top.name());
  // Reset while `top` still exists, since the preview was set up from this local card.
  preview().Reset();
}

TEST_F(BattleOverlaysTest, TheMarkerWithoutAHeroShowsTheDefaultRangeAndPingsWaitForAValue) {
  UIHeroSkillTarget& marker = *screen.battle->hero_skill_target;
  marker.Setup(nullptr, {0, 0}, UIHeroSkillTarget::TargetType::Normal);
  EXPECT_FLOAT_EQ(marker.range(), 3.5f);
  EXPECT_TRUE(marker.range_effect->gameObject()->activeSelf());
  marker.Setup(nullptr, {0, 0}, UIHeroSkillTarget::TargetType::Ping);
  EXPECT_FALSE(marker.range_effect->gameObject()->activeSelf());
  // A ping has no value yet after Setup, so neither image shows; the first UpdatePosition with a
  // value picks one.
  EXPECT_FALSE(marker.rt_ping[0]->activeSelf());
  EXPECT_FALSE(marker.rt_ping[1]->activeSelf());
  marker.UpdatePosition({1, 1}, UIHeroSkillTarget::Type_Active);
  EXPECT_TRUE(marker.rt_ping[0]->activeSelf());
  marker.UpdatePosition({1, 1}, 0);  // 0 keeps the image
  EXPECT_TRUE(marker.rt_ping[0]->activeSelf());
  marker.Hide();
}

// ---- pings ----

TEST_F(BattleOverlaysTest, APingLastsItsShowTimeInSimulationFrames) {
  // At 0.1 s a frame, 3.0 s is 30 frames. 2.05 s is 20.5 frames and must give 21, not be cut to
  // 20.
  const std::pair<float, int32_t> cases[] = {{3.0f, 30}, {2.05f, 21}};
  for (const auto& [seconds, frames] : cases) {
    screen.pings->item_ping_source[0]->show_time = seconds;
    screen.pings->SpawnPing(At(home), 2);  // flag 2: look 0
    const UISpawnPing& ping = *screen.pings->pings().back();
    // No step runs between the spawn and this line, so the difference is the ping's whole life.
    EXPECT_EQ(ping.delete_frame() - MatchManager::instance()->frame(), frames) << seconds;
    EXPECT_EQ(ping.flag_index(), 0);
  }
  ui->StepUntil([&] { return screen.pings->pings().empty(); }, 60);
}

TEST_F(BattleOverlaysTest, ThePingsTeamIsTheSendersWhateverTheEventClaims) {
  const Vector2f spot = static_cast<Vector2f>(At(home));
  // The player's order claims team 1 in its float; the computer's claims team 0.
  player().Add_PlayEvent(SyncConst::Event_ControlHero, {Const::HeroSkillType_FocusMap, spot, 10001.0f});
  match->computer().Add_PlayEvent(SyncConst::Event_ControlHero, {Const::HeroSkillType_FocusMap, spot, 1.0f});
  Settle();
  // Two orders went in, one from each side, but only one ping is drawn.
  ASSERT_EQ(screen.pings->pings().size(), 1u);
  EXPECT_EQ(screen.pings->pings()[0]->flag_index(), 1);
}

TEST_F(BattleOverlaysTest, AnOffScreenPingShowsAnEdgeIndicatorOnItsSide) {
  screen.zoom->ChangeZoom({540, 960}, 2.5f);
  // The field's origin is at its middle, so its sides lie at plus and minus half the grid's width.
  // Each ping stands one unit inside a side, which the 2.5 zoom on the screen's centre pushes out
  // of view.
  const float half_width = static_cast<float>(grid().size_x()) * static_cast<float>(grid().count_x()) / 2;
  screen.pings->SpawnPing(RVO::Vector2(Vector2f{-half_width + 1, 0}), 1);
  screen.pings->SpawnPing(RVO::Vector2(Vector2f{half_width - 1, 0}), 2);
  ui->Step(3);
  const UISpawnPingSide* left = screen.pings->pings()[0]->side_ping();
  const UISpawnPingSide* right = screen.pings->pings()[1]->side_ping();
  ASSERT_NE(left, nullptr);
  ASSERT_NE(right, nullptr);
  const auto* l = left->GetComponent<engine::RectTransform>();
  const auto* r = right->GetComponent<engine::RectTransform>();
  EXPECT_EQ(l->anchorMin(), (Vector2f{0, 0.5f}));
  EXPECT_FLOAT_EQ(l->anchoredPosition().x, 25);
  EXPECT_EQ(r->anchorMin(), (Vector2f{1, 0.5f}));
  EXPECT_FLOAT_EQ(r->anchoredPosition().x, -25);
  // The right indicator is the left one flipped in x; its anchor and its offset of 25 are mirrored
  // too.
  EXPECT_EQ(right->transform().localScale(), (Vector3f{-1, 1, 1}));
  ui->Screenshot("battle_ping_edge_arrow");
  // Back in view, the indicator hides at the next check.
  screen.zoom->ChangeZoom({540, 960}, 1.0f);
  ui->Step(2);
  EXPECT_FALSE(left->gameObject()->activeSelf());
  // A new match starts with none.
  screen.pings->PrepareBattle();
  EXPECT_TRUE(screen.pings->pings().empty());
}

// ---- lockstep ----

TEST_F(BattleOverlaysTest, HoldingAndPreviewingCardsLeavesTheMatchAsItWas) {
  // The twin plays the same frames without a finger on the screen.
  HeadlessMatchOptions o;
  // The twin must get the same data folder, bot difficulty and script as the fixture's match, or
  // the hashes would differ for reasons other than the touches.
  o.data_folder = PROJECT_DATA_DIR;
  o.bot_difficulty = 0;
  const int32_t frame = match->frame();
  const Vector2f control = ui->Centre(*Control());
  // Buildings: held and moved they never repeat a deployment.
  MatchCard tower(player().card_deck(), -1, 10, 1);
  auto touched_hash = [&] {
    // Each card takes 11 steps: one to press, eight moves, one over the control and one to lift.
    // The 22 steps for both fit within the 60 frames played before the hash is taken.
    for (MatchCard* card : {&Card(2), &tower}) {
      HoldOver(*card, home);
      for (int i = 1; i <= 8; ++i) {
        // The cell changes on each step, for example by (1, 1) at i = 1 and (2, 0) at i = 8, so
        // the preview keeps getting new positions.
        match->engine().input().MoveTouch(1, CellOnScreen({home.x + i % 3, home.y + i % 4}));
        ui->Step();
      }
      // Lifted over a control: nothing deployed.
      match->engine().input().MoveTouch(1, control);
      ui->Step();
      hand.Select(nullptr);
      Lift();
    }
    while (match->frame() < frame + 60) ui->Step();
    return match->hash();
  };
  const uint64_t touched = touched_hash();
  EXPECT_EQ(Deployed(2) + Deployed(10), 0);
  // The driver was built on the match's engine, so it goes first. The first match must be gone
  // before the twin starts, as both are reached through the same global instances; its hash is
  // already held by value.
  ui.reset();
  match.reset();
  UISingletonFactory::Clear();
  HeadlessMatch twin(o, SampleScript());
  while (twin.frame() < frame + 60) twin.Step();
  EXPECT_EQ(twin.hash(), touched);
}

}  // namespace
}  // namespace battle_test
