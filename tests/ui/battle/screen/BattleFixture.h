#pragma once
// A drawn sample match against the computer with the battle screen built
// as the host builds it, a card hand a test fills, and the screen driver at
// the match's step of 0.1 s. The player's deck has the goblin (100) and the
// barracks (2) in slots 0 and 1 and the bladewind spell (400) in slot 2
// from frame 5; the fixture plays to frame 120, so they are unlocked.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "actors/BaseActor.h"
#include "app/headless/HeadlessMatch.h"
#include "engine/rendering/Camera.h"
#include "engine/ui/RaycastTarget.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "field/Field.h"
#include "match/brain/MatchBrain.h"
#include "match/cards/MatchCard.h"
#include "match/cards/MatchCardDeck.h"
#include "match/session/MatchManager.h"
#include "match/territory/DominationData.h"
#include "support/ScreenDriver.h"
#include "ui/battle/BattleHand.h"
#include "ui/battle/BattleScreen.h"
#include "ui/battle/UIBattle.h"
#include "ui/battle/UIZoom.h"
#include "ui/battle/views/BattleView.h"
#include "ui/battle/views/BattleViews.h"
#include "match/services/MatchPresentation.h"
#include "ui/framework/UIMatchServices.h"
#include "ui/framework/widgets/input/FieldInputModule.h"

namespace battle_test {

// A hand whose selection and slots the test sets; a slot is hit when the
// ray cast meets its object.
class TestHand : public BattleHand {
 public:
  struct Entry {
    Slot slot;
    const engine::GameObject* object = nullptr;
  };
  const Slot* selected() const override { return selected_; }
  const Slot* FindRaycastHit(const std::vector<engine::RaycastResult>& hits) const override {
    for (const engine::RaycastResult& hit : hits) {
      for (const Entry& e : entries) {
        if (e.object == hit.gameObject) return &e.slot;
      }
    }
    return nullptr;
  }
  void DeselectAll() override {
    selected_ = nullptr;
    ++deselects;
  }
  void DeselectFocusMap() override { ++focus_deselects; }
  void StartAttentionEffect(int32_t slot) override { attention.push_back(slot); }

  void Select(const Slot* slot) { selected_ = slot; }

  std::vector<Entry> entries;
  int deselects = 0;
  int focus_deselects = 0;
  std::vector<int32_t> attention;

 private:
  const Slot* selected_ = nullptr;
};

inline MatchScript SampleScript() {
  MatchScript s;
  s.player.hero = 1008;
  s.player.cards = {100, 101, 102, 104, 400, 401, 2, 10, 407};
  s.computer = s.player;
  s.computer.hero = 1009;
  s.events = {{5, MatchScriptEvent::Kind::Slot, 100, 0, 0, 0, 0},
              {5, MatchScriptEvent::Kind::Slot, 2, 1, 0, 0, 0},
              {5, MatchScriptEvent::Kind::Slot, 400, 2, 0, 0, 0}};
  return s;
}

class BattleFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    BattleViews::InstallForHeadlessRuns();
    HeadlessMatchOptions o;
    o.data_folder = PROJECT_DATA_DIR;
    o.bot_difficulty = 0;
    Adjust(o);
    match = std::make_unique<HeadlessMatch>(o, Script());
    while (match->frame() < kStartFrame) match->Step();
    match->engine().screen() = screen_size;
    ASSERT_TRUE(BattleView::Attach(match->engine(), *Field::instance()));
    screen = BattleScreen::Build(match->engine(), *Field::instance());
    ASSERT_NE(screen.battle, nullptr);
    BattleHand::Install(&hand);
    MatchPresentation::Install(&presentation);
    if (FindsHome()) home = OpenCell();
    ui = std::make_unique<screen_test::ScreenDriver>(match->engine(), HeadlessMatch::kStepSeconds);
  }
  void TearDown() override {
    BattleHand::Install(nullptr);
    MatchPresentation::Install(nullptr);
    ui.reset();
    match.reset();
  }

  // The match played; a test may deal the player other cards.
  virtual MatchScript Script() const { return SampleScript(); }
  // A test may play another map or mode.
  virtual void Adjust(HeadlessMatchOptions& options) const { (void)options; }
  // Whether the test needs an open cell of the player's side (`home`).
  virtual bool FindsHome() const { return true; }

  MatchBrain& player() { return match->player(); }
  DominationData& grid() { return MatchManager::instance()->domination(); }
  MatchCard& Card(int32_t ref_id) { return *player().card_deck()->FindCard(ref_id); }
  // The hand's slot for a card of the deck, selected.
  const BattleHand::Slot* SelectCard(int32_t ref_id) { return SelectCard(Card(ref_id)); }
  const BattleHand::Slot* SelectCard(MatchCard& card) {
    hand.entries.push_back({{BattleHand::SlotKind::Card, &card, nullptr, true}, nullptr});
    hand.Select(&hand.entries.back().slot);
    return &hand.entries.back().slot;
  }
  // The screen point of a cell's centre.
  Vector2f CellOnScreen(IntVector2 cell) {
    const Vector2f p = static_cast<Vector2f>(grid().MakeCellPos(cell) + grid().half_size());
    const Vector2f local = MatchManager::instance()->mirror() ? -p : p;
    const Vector3f world = Field::instance()->transform().TransformPoint({local.x, local.y, 0.0f});
    const Vector3f s = engine::Camera::main(match->engine())->WorldToScreenPoint(world);
    return {s.x, s.y};
  }
  // A control of the battle screen at its bottom edge (where the hand is).
  engine::GameObject* Control(const std::string& name = "Control") {
    engine::GameObject* o = engine::GameObject::Create(name, screen.battle->gameObject());
    auto* rect = o->AddComponent<engine::RectTransform>();
    rect->SetSize({200, 200});
    rect->SetAnchoredPosition({0, -860});
    o->AddComponent<engine::Image>()->set_sprite("card_slot");
    o->AddComponent<engine::RaycastTarget>();
    return o;
  }
  // The first cell of the player's deployable area up the middle column.
  IntVector2 OpenCell() {
    for (int32_t y = 0; y < grid().count_y(); ++y) {
      if (screen.battle->CanSpawn(0, 12, y, true) && screen.battle->CanSpawn(0, 12, y + 2, true)) return {12, y + 2};
    }
    ADD_FAILURE() << "no open cell";
    return {12, 10};
  }
  // The player's units of that card on the field or waiting for their frame.
  int Deployed(int32_t ref_id) {
    int n = 0;
    for (const BaseActor* a : Field::instance()->GetActorList(player().team_type())) {
      if (a != nullptr && a->ref_id() == ref_id && a->owner_brain() == &player()) ++n;
    }
    for (const BaseActor* a : player().wait_spawn_list()) n += a != nullptr && a->ref_id() == ref_id ? 1 : 0;
    return n;
  }
  // Frames for the queued inputs to be applied.
  void Settle() { ui->Step(25); }

  static constexpr int32_t kStartFrame = 120;
  // The screen the battle is drawn on; a test sets it before SetUp.
  engine::Screen screen_size{1080, 1920};
  // A cell of the player's own side, open for units.
  IntVector2 home;
  UIMatchPresentation presentation;

  TestHand hand;
  std::unique_ptr<HeadlessMatch> match;
  BattleScreen screen;
  std::unique_ptr<screen_test::ScreenDriver> ui;
};

}  // namespace battle_test
