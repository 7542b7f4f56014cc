/*
 * Plays the human side of a challenge match on top of the ordinary member brain. StartGame lets
 * the base class set up first and then overwrites the mana values, so the challenge's numbers win.
 * After that the deployment counts live in the cards themselves: TrySpawnCard takes from them and
 * OnReturnCompleted gives back, each wrapped round the base operation.
 */
#include "match/modes/challenge/MatchBrain_Chellenge_Player.h"

#include "actors/BaseActor.h"
#include "foundation/FrameTime.h"
#include "match/cards/MatchCard.h"
#include "match/modes/ModeScreens.h"
#include "match/modes/challenge/ChallengeStartingSlots.h"
#include "match/modes/challenge/MatchCardDeck_ChellengeMode.h"
#include "refdata/constants/ConstKeys.h"
#include "refdata/constants/GameConstConfig.h"
#include "refdata/challenge/RefChallengeMode.h"
#include "refdata/match/RefMatchConfig.h"

namespace {

constexpr float kRefillSeconds = 2.0f;

}  // namespace

std::unique_ptr<MatchCardDeck> MatchBrain_Chellenge_Player::createCardDeck() {
  return std::make_unique<MatchCardDeck_ChellengeMode>();
}

void MatchBrain_Chellenge_Player::StartGame() {
  MatchBrain::StartGame();
  DiscardWaitSpawnList(-1);
  _mana_max = RefMatchConfig::GetValueIntFloat(Const::MatchConfig_ManaMax);
  _refill_mana_amount = RefMatchConfig::GetValueIntFloat(Const::MatchConfig_Chellenge_Castle_Refill_Mana);
  // The first refill still comes after the base start's countdown.
  _refill_mana_interval = FrameTime::TimeToFrameRound(kRefillSeconds);
  _mana = RefChallengeModeConfig::GetValueIntFloat(GameConst::ChallengeMode::Config::start_mana);
  UnlockCardNow_SelectedCard();
}

void MatchBrain_Chellenge_Player::UnlockCardNow_SelectedCard() {
  ChallengeStartingSlots::UnlockCardNow_SelectedCard(*this, true);
}

void MatchBrain_Chellenge_Player::doStep() {
  MatchBrain::doStep();
  // Frame 1 comes once per match, so the slots are registered a single time, and only by the brain
  // that belongs to the local player.
  if (frame() == 1 && isPlayerBrain()) ModeScreens::current().RegisterChallengeSlots();
}

bool MatchBrain_Chellenge_Player::TrySpawnCard(MatchCard& card, IntVector2 cell_pos, int32_t try_spawn_count,
                                               RVO::Vector2 field_pos, RVO::Vector2 drop_ship_start_pos) {
  const bool counted = card.is_check_max_count();
  // Asking for 5 with 3 left sends 3 and leaves 0. Cards without the count check keep the
  // requested number.
  if (counted && try_spawn_count > card.deck_possession_count()) try_spawn_count = card.deck_possession_count();
  // A play the base refuses returns here, before the count is touched, so it costs nothing.
  if (!MatchBrain::TrySpawnCard(card, cell_pos, try_spawn_count, field_pos, drop_ship_start_pos)) return false;
  // Counted where the play is made, before its event comes back.
  if (counted) card.set_deck_possession_count(card.deck_possession_count() - try_spawn_count);
  return true;
}

void MatchBrain_Chellenge_Player::OnReturnCompleted(BaseActor* actor) {
  MatchBrain::OnReturnCompleted(actor);
  // Exactly one is given back per returned actor, matched to its card by ref id; without an actor
  // or a deck nothing changes.
  if (actor != nullptr && _card_deck != nullptr) AddPossessionCount(_card_deck->FindCard(actor->ref_id()), 1);
}
