// Only a client with a battle screen shows progress gauges over buildings,
// deploy gauges and order arrows under units, the flag at its gather point,
// the upgrade cards' auras over buildings and their marks on its card hand,
// and each client draws its own. A match whose client shows them computes the
// same match at every frame as one whose client shows none.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "LockstepFixture.h"
#include "actors/templates/ActorData.h"
#include "actors/BattleServices.h"
#include "actors/buildings/Mine.h"
#include "actors/effects/gauges/Effect_GatherDirection.h"
#include "actors/effects/gauges/Effect_GatherFlag.h"
#include "actors/effects/gauges/Effect_UnitDelay.h"
#include "actors/effects/gauges/Effect_UnitDelay_Building.h"
#include "actors/spells/UpgradeTypeActor.h"
#include "engine/scene/Transform.h"
#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/assets/TemplateCatalogue.h"
#include "engine/rendering/SpriteRenderer.h"
#include "engine/ui/graphics/Image.h"
#include "field/Field.h"
#include "support/OrderTimes.h"

namespace lockstep_test {
namespace {

using testing_support::OrderTimes;

// The battle screen's gauge templates, made on the match engine.
class ShownGauges : public BattleServices {
 public:
  ActorData* gauge = nullptr;
  ActorData* deploy = nullptr;
  ActorData* arrow = nullptr;
  ActorData* flag = nullptr;
  const engine::Engine* made_on = nullptr;
  size_t most_shown = 0;
  size_t most_deploy = 0;
  size_t most_arrows = 0;
  size_t most_flags = 0;
  ActorData* effect_unit_delay_building() override { return gauge; }
  ActorData* effect_unit_delay_townhall() override { return gauge; }
  ActorData* effect_unit_delay_townhall_sub() override { return gauge; }
  ActorData* effect_unit_delay() override { return deploy; }
  ActorData* effect_gather_unit() override { return arrow; }
  ActorData* effect_return_unit() override { return arrow; }
  ActorData* effect_gather_position() override { return flag; }
  // The hand's slots, made on the match engine.
  engine::Transform* hand = nullptr;
  size_t marked = 0;
  size_t most_mine_auras = 0;
  size_t most_bless_auras = 0;
  engine::Transform* card_hand_slot(int card_ref_id) override {
    (void)card_ref_id;
    ++marked;
    return hand;
  }

  void Prepare(HeadlessMatch& m) {
    if (made_on != &m.engine()) {
      made_on = &m.engine();
      gauge = MakeTemplate(m.engine(), "Effect/twin_gauge", "Effect_UnitDelay_Building", false);
      deploy = MakeTemplate(m.engine(), "Effect/twin_deploy", "Effect_UnitDelay", false);
      arrow = MakeTemplate(m.engine(), "Effect/twin_arrow", "Effect_GatherDirection", true);
      flag = MakeTemplate(m.engine(), "Effect/twin_flag", "Effect_GatherFlag", true);
      hand = &m.engine().CreateGameObject("twin_hand")->transform();
      // The sample cards draw no auras and no mark: these do.
      for (const char* card : {"Actor/artifact_black_mine", "Actor/artifact_hammer"}) {
        engine::GameObject* t = m.engine().templates().Find(card);
        if (ActorData* data = t != nullptr ? t->GetComponent<ActorData>() : nullptr) AddLooks(m.engine(), *data);
      }
    }
    if (Field* field = Field::instance()) {
      engine::GameObject* board = field->gameObject();
      Most(most_shown, board->GetComponentsInChildren<Effect_UnitDelay_Building>().size());
      Most(most_deploy, board->GetComponentsInChildren<Effect_UnitDelay>().size());
      Most(most_arrows, board->GetComponentsInChildren<Effect_GatherDirection>().size());
      Most(most_flags, board->GetComponentsInChildren<Effect_GatherFlag>().size());
      size_t mine_auras = 0;
      for (const Mine* mine : board->GetComponentsInChildren<Mine>()) mine_auras += mine->extra_effect() != nullptr;
      Most(most_mine_auras, mine_auras);
      size_t bless_auras = 0;
      for (const BlessOfForest* bless : board->GetComponentsInChildren<BlessOfForest>()) {
        for (const BaseActor* actor : field->GetActorList(bless->team_type())) {
          auto* building = dynamic_cast<const Building*>(actor);
          bless_auras += building != nullptr && bless->aura_of(building) != nullptr;
        }
      }
      Most(most_bless_auras, bless_auras);
    }
  }

 private:
  static void Most(size_t& most, size_t now) {
    if (now > most) most = now;
  }
  static void AddLooks(engine::Engine& e, ActorData& card) {
    for (const char* link : {"effect_aura_blue", "effect_aura_red", "effect_aura", "effect_ui_slot"}) {
      engine::GameObject* look = e.CreateGameObject(link, card.gameObject());
      e.CreateGameObject("part", look);
      card.link_datas.push_back({link, look, nullptr, nullptr});
    }
  }
  // A pivot holding the bar (an image for the arrows and flags, which also
  // turn a "rotate_target").
  static ActorData* MakeTemplate(engine::Engine& e, const char* name, const char* cls, bool image) {
    engine::GameObject* root = e.templates().Create(name);
    auto* data = root->AddComponent<ActorData>();
    data->set_actor_class(cls);
    data->animator = root->AddComponent<engine::Animator>();
    engine::GameObject* pivot = e.CreateGameObject("pivot", root);
    engine::GameObject* turn = e.CreateGameObject("rotate_target", pivot);
    engine::GameObject* bar = e.CreateGameObject("gauge", turn);
    if (image) {
      bar->AddComponent<engine::Image>();
    } else {
      bar->AddComponent<engine::SpriteRenderer>();
    }
    data->link_datas = {{"pivot", pivot, nullptr, nullptr},
                        {"rotate_target", turn, nullptr, nullptr},
                        {"gauge", bar, nullptr, nullptr}};
    return data;
  }
};

// The sample opening with a black mine and a blessing played while the
// player's mine stands, long enough for its buildings to take hits and heal.
MatchScript WithUpgradeCards() {
  MatchScript script = SampleScript();
  // In place of two cards the opening never plays (a deck holds ten).
  std::replace(script.player.cards.begin(), script.player.cards.end(), 401, 600);
  std::replace(script.player.cards.begin(), script.player.cards.end(), 407, 602);
  auto at = [](int32_t frame, MatchScriptEvent::Kind kind, int32_t id, int32_t slot, int32_t x, int32_t y) {
    MatchScriptEvent e;
    e.frame = frame, e.kind = kind, e.id = id, e.slot = slot, e.x = x, e.y = y;
    return e;
  };
  for (const MatchScriptEvent& e :
       {at(280, MatchScriptEvent::Kind::Slot, 602, 6, 0, 0), at(290, MatchScriptEvent::Kind::Slot, 600, 7, 0, 0),
        at(430, MatchScriptEvent::Kind::Card, 602, 0, 12, 8), at(540, MatchScriptEvent::Kind::Card, 600, 0, 12, 8)}) {
    auto pos = std::upper_bound(script.events.begin(), script.events.end(), e.frame,
                                [](int32_t f, const MatchScriptEvent& x) { return f < x.frame; });
    script.events.insert(pos, e);
  }
  return script;
}

TEST(GaugesTwinTest, ShownGaugesNeverReachTheMatch) {
  OrderTimes orders;
  const MatchScript script = WithUpgradeCards();
  RecordedRun bare = PlayRecorded(Options(5, 1800), true, [&orders](HeadlessMatch&) { orders.Apply(); }, script);
  ASSERT_GT(bare.hashes.size(), 300u);
  ShownGauges shown;
  BattleServices::Install(&shown);
  RecordedRun with_gauges = PlayRecorded(Options(5, 1800), true, [&](HeadlessMatch& m) {
    orders.Apply();
    shown.Prepare(m);
  }, script);
  BattleServices::Install(nullptr);
  EXPECT_GT(shown.most_shown, 0u) << "the match raised buildings under gauges";
  EXPECT_GT(shown.most_deploy, 0u) << "units deployed under gauges";
  EXPECT_GT(shown.most_arrows, 0u) << "the player's gather orders put arrows under units";
  EXPECT_GT(shown.most_flags, 0u) << "and a flag at the point";
  EXPECT_EQ(shown.marked, 2u) << "each upgrade card marked its hand slot";
  EXPECT_GT(shown.most_mine_auras, 0u) << "the black mine's aura over the player's mine";
  EXPECT_GT(shown.most_bless_auras, 0u) << "the blessing's aura over a healed building";
  EXPECT_EQ(Disagreement(bare, with_gauges), "");
}

}  // namespace
}  // namespace lockstep_test
