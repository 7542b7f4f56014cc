#include "match/modes/tutorial/MatchCard_Hero_Tutorial.h"

#include "match/modes/tutorial/MatchManager_Tutorial.h"
#include "refdata/constants/ConstCodes.h"
#include "refdata/actors/RefActor.h"
#include "refdata/match/RefMatchConfig.h"

namespace {
// Reference type of a hero row.
constexpr int32_t kHeroType = 3;
}  // namespace

// The base card looks its hero rows up without the challenge variant here
// (no tutorial is a challenge match) and gives special skill classes only
// to heroes no tutorial plays, so its rows and skills are the plain ones.
// Its health is read again now that this class's CalcHp answers.
MatchCard_Hero_Tutorial::MatchCard_Hero_Tutorial(MatchCardDeck* owner, int32_t index, const BattleCardItem& item)
    : MatchCard_Hero(owner, index, item) {
  ResetHp();
}

IntFloat MatchCard_Hero_Tutorial::CalcHp() const {
  const MatchManager_Tutorial* m = MatchManager_Tutorial::tutorial_instance();
  const int32_t step = m != nullptr ? m->tutorial_step() : -1;
  if (_ref_card != nullptr && _ref_card->type == kHeroType && (step == 0 || step == 1)) {
    return IntFloat(RefMatchConfig::GetValue("tutorial.battle1.player.hero.hp"));
  }
  return MatchCard_Hero::CalcHp();
}

// Full health after an upgrade (the ordinary card keeps its share instead).
void MatchCard_Hero_Tutorial::OnTownHallUpgraded() {
  if (state() != Const::HeroState_OnDeck_Alive || current_tier() - 1 < 1) return;
  ResetHp();
  ++_revision;
}
