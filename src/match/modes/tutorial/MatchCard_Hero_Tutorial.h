#pragma once
// The tutorial player's hero card: plain hero skills only, a configured
// health in the first two battles, and full health after every town-hall
// upgrade (the ordinary card keeps its share of health instead).

#include "match/cards/MatchCard_Hero.h"

class MatchCard_Hero_Tutorial : public MatchCard_Hero {
 public:
  MatchCard_Hero_Tutorial(MatchCardDeck* owner, int32_t index, const BattleCardItem& item);

  IntFloat CalcHp() const override;
  void OnTownHallUpgraded() override;
};
