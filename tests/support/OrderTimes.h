#pragma once
// The sample gather order (one row for every hero) lasts no time: it ends in
// the step it starts. The runs that show its arrows and flags (a twin test,
// the gauges benchmark) give it five seconds, so that they stay a while; the
// rows get their own values back when this goes.

#include <vector>

#include "foundation/maths/IntFloat.h"
#include "refdata/actors/RefHeroSkill.h"
#include "refdata/constants/ConstCodes.h"

namespace testing_support {

class OrderTimes {
 public:
  OrderTimes() = default;
  OrderTimes(const OrderTimes&) = delete;
  OrderTimes& operator=(const OrderTimes&) = delete;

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

}  // namespace testing_support
