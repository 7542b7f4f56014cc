// Only a client with a battle screen shows progress gauges over buildings,
// deploy gauges and order arrows under units and the flag at its gather
// point, and each client draws its own. A match whose client shows them
// computes the same match at every frame as one whose client shows none.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "LockstepFixture.h"
#include "actors/ActorData.h"
#include "actors/BattleServices.h"
#include "actors/spells/Effect_GatherDirection.h"
#include "actors/spells/Effect_GatherFlag.h"
#include "actors/spells/Effect_UnitDelay.h"
#include "actors/spells/Effect_UnitDelay_Building.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/assets/TemplateCatalogue.h"
#include "engine/rendering/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "field/Field.h"
#include "refdata/ConstCodes.h"
#include "refdata/RefHeroSkill.h"

namespace lockstep_test {
namespace {

// The sample gather order (one row for every hero) lasts no time: it ends
// in the step it starts. Both runs here give it five seconds, so that the
// arrows stay a while; the row gets its own value back after.
class OrderTimes {
 public:
  // Sets the times on the rows as they are now (a match may load the tables
  // anew); the first call remembers the rows' own values.
  void Apply() { Set(0, Const::HeroSkillType_Gather, 0, IntFloat(5)); }
  ~OrderTimes() {
    for (const Kept& k : kept_) {
      if (auto* row = Row(k.hero, k.type, k.tier)) row->param1 = k.seconds;
    }
  }

 private:
  struct Kept {
    int hero, type, tier;
    IntFloat seconds;
  };
  static RefHeroSkill* Row(int hero, int type, int tier) {
    return const_cast<RefHeroSkill*>(RefHeroSkill::GetData(hero, type, tier, false));
  }
  void Set(int hero, int type, int tier, IntFloat seconds) {
    RefHeroSkill* row = Row(hero, type, tier);
    if (row == nullptr) return;
    bool known = false;
    for (const Kept& k : kept_) known = known || (k.hero == hero && k.type == type && k.tier == tier);
    if (!known) kept_.push_back({hero, type, tier, row->param1});
    row->param1 = seconds;
  }
  std::vector<Kept> kept_;
};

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

  void Prepare(HeadlessMatch& m) {
    if (made_on != &m.engine()) {
      made_on = &m.engine();
      gauge = MakeTemplate(m.engine(), "Effect/twin_gauge", "Effect_UnitDelay_Building", false);
      deploy = MakeTemplate(m.engine(), "Effect/twin_deploy", "Effect_UnitDelay", false);
      arrow = MakeTemplate(m.engine(), "Effect/twin_arrow", "Effect_GatherDirection", true);
      flag = MakeTemplate(m.engine(), "Effect/twin_flag", "Effect_GatherFlag", true);
    }
    if (Field* field = Field::instance()) {
      engine::GameObject* board = field->gameObject();
      Most(most_shown, board->GetComponentsInChildren<Effect_UnitDelay_Building>().size());
      Most(most_deploy, board->GetComponentsInChildren<Effect_UnitDelay>().size());
      Most(most_arrows, board->GetComponentsInChildren<Effect_GatherDirection>().size());
      Most(most_flags, board->GetComponentsInChildren<Effect_GatherFlag>().size());
    }
  }

 private:
  static void Most(size_t& most, size_t now) {
    if (now > most) most = now;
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

TEST(GaugesTwinTest, ShownGaugesNeverReachTheMatch) {
  OrderTimes orders;
  RecordedRun bare = PlayRecorded(Options(5, 900), true, [&orders](HeadlessMatch&) { orders.Apply(); });
  ASSERT_GT(bare.hashes.size(), 300u);
  ShownGauges shown;
  BattleServices::Install(&shown);
  RecordedRun with_gauges = PlayRecorded(Options(5, 900), true, [&](HeadlessMatch& m) {
    orders.Apply();
    shown.Prepare(m);
  });
  BattleServices::Install(nullptr);
  EXPECT_GT(shown.most_shown, 0u) << "the match raised buildings under gauges";
  EXPECT_GT(shown.most_deploy, 0u) << "units deployed under gauges";
  EXPECT_GT(shown.most_arrows, 0u) << "the player's gather orders put arrows under units";
  EXPECT_GT(shown.most_flags, 0u) << "and a flag at the point";
  EXPECT_EQ(Disagreement(bare, with_gauges), "");
}

}  // namespace
}  // namespace lockstep_test
