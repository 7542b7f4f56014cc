// Only a client with a battle screen shows progress gauges over buildings,
// and each client draws its own. A match whose client shows them computes
// the same match at every frame as one whose client shows none.

#include <gtest/gtest.h>

#include "LockstepFixture.h"
#include "actors/ActorData.h"
#include "actors/BattleServices.h"
#include "actors/spells/Effect_UnitDelay_Building.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/assets/TemplateCatalogue.h"
#include "engine/rendering/SpriteRenderer.h"
#include "field/Field.h"

namespace lockstep_test {
namespace {

// The battle screen's gauge templates: one gauge of the match engine's own.
class ShownGauges : public BattleServices {
 public:
  ActorData* gauge = nullptr;
  const engine::Engine* made_on = nullptr;
  size_t most_shown = 0;
  ActorData* effect_unit_delay_building() override { return gauge; }
  ActorData* effect_unit_delay_townhall() override { return gauge; }
  ActorData* effect_unit_delay_townhall_sub() override { return gauge; }

  void Prepare(HeadlessMatch& m) {
    if (made_on != &m.engine()) {
      made_on = &m.engine();
      gauge = MakeTemplate(m.engine());
    }
    if (Field* field = Field::instance()) {
      const size_t shown = field->gameObject()->GetComponentsInChildren<Effect_UnitDelay_Building>().size();
      if (shown > most_shown) most_shown = shown;
    }
  }

 private:
  static ActorData* MakeTemplate(engine::Engine& e) {
    engine::GameObject* root = e.templates().Create("Effect/twin_gauge");
    auto* data = root->AddComponent<ActorData>();
    data->set_actor_class("Effect_UnitDelay_Building");
    engine::GameObject* pivot = e.CreateGameObject("pivot", root);
    engine::GameObject* bar = e.CreateGameObject("gauge", pivot);
    bar->AddComponent<engine::SpriteRenderer>();
    data->link_datas = {{"pivot", pivot, nullptr, nullptr}, {"gauge", bar, nullptr, nullptr}};
    return data;
  }
};

TEST(GaugesTwinTest, ShownGaugesNeverReachTheMatch) {
  RecordedRun bare = PlayRecorded(Options(5, 900), true);
  ASSERT_GT(bare.hashes.size(), 300u);
  ShownGauges shown;
  BattleServices::Install(&shown);
  RecordedRun with_gauges = PlayRecorded(Options(5, 900), true, [&shown](HeadlessMatch& m) { shown.Prepare(m); });
  BattleServices::Install(nullptr);
  EXPECT_GT(shown.most_shown, 0u) << "the match raised buildings under gauges";
  EXPECT_EQ(Disagreement(bare, with_gauges), "");
}

}  // namespace
}  // namespace lockstep_test
