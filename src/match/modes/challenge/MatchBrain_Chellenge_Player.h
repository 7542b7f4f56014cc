#pragma once
// The challenge player: the challenge's start mana and castle refill every
// 2 s, six drafted cards unlocked from the start, and a deployment count per
// unit card: a play spends as many as it sends (fewer are sent when fewer
// are left), a unit back in the hall or fallen gives one back.

#include <cstdint>

#include "match/brain/MatchBrain.h"

class MatchBrain_Chellenge_Player : public MatchBrain {
 public:
  std::unique_ptr<MatchCardDeck> createCardDeck() override;
  void StartGame() override;
  void doStep() override;
  void Check_n_Upgrade_TownHall() override {}
  // The base upgrade test (nothing calls it).
  void Check_N_UpgradeTownHall() { MatchBrain::Check_n_Upgrade_TownHall(); }
  void UnlockCardNow_SelectedCard();
  bool TrySpawnCard(MatchCard& card, IntVector2 cell_pos, int32_t try_spawn_count, RVO::Vector2 field_pos,
                    RVO::Vector2 drop_ship_start_pos) override;
  void OnReturnCompleted(BaseActor* actor) override;
};
