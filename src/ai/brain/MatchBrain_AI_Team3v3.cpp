/*
 * Adapts the computer player to three-against-three matches by sending most rule questions to the
 * Rules type of MatchBrain_Team3v3. Decisions still run in the base brain, which reaches these
 * answers through virtual calls. Opponents and allies are found by comparing team types, not by
 * assuming a fixed side.
 */
#include "ai/brain/MatchBrain_AI_Team3v3.h"

#include "actors/BaseActor.h"
#include "match/session/MatchManager.h"
#include "match/cards/MatchCardDeck.h"
#include "match/team/MatchBrain_Team3v3.h"
#include "match/team/MatchCardDeck_Team3v3.h"
#include "match/team/MatchManager_Team3v3.h"

namespace {
using Rules = MatchBrain_Team3v3::Rules;
}  // namespace

std::unique_ptr<MatchCardDeck> MatchBrain_AI_Team3v3::createCardDeck() {
  return std::make_unique<MatchCardDeck_Team3v3>();
}

// The base start runs first, so the 3v3 mana and refill values set afterwards are the ones that
// remain. Interval and remaining time get the same value, which makes the first refill wait a full
// interval.
void MatchBrain_AI_Team3v3::StartGame() {
  MatchBrain_AI::StartGame();
  _mana = Rules::StartMana();
  _refill_mana_interval = _remain_refill_mana = Rules::RefillFrames();
  RefreshLastOpTime();
}

int32_t MatchBrain_AI_Team3v3::canAddDeck(int32_t card_index, int32_t slot_index) const {
  const int32_t code = MatchBrain_AI::canAddDeck(card_index, slot_index);
  // A refusal from the base rules wins, and the team's cards are checked only when the base code
  // is 0.
  return code != 0 ? code : Rules::TeamHoldsCard(*this, card_index);
}

BaseActor* MatchBrain_AI_Team3v3::getTownHallToSpawnBuilder() const { return Rules::BuilderHall(*this); }

void MatchBrain_AI_Team3v3::TrySendEmotion(int32_t e_type, int32_t emotion_sub_id) {
  Rules::SendEmotion(*this, e_type, emotion_sub_id);
}

void MatchBrain_AI_Team3v3::ProcessSync_Event_Emotion(const PlayEvent& e) { Rules::ApplyEmotion(*this, e); }

// Unlike the base version, the bot's difficulty is not passed on here.
IntFloat MatchBrain_AI_Team3v3::GetRefillAmount(int32_t type, int32_t boost_level) const {
  return Rules::RefillAmount(type, boost_level);
}

BaseActor* MatchBrain_AI_Team3v3::getReturnTargetTownHall(const BaseActor& actor) const {
  return getReturnTargetTownHall_3v3Rule(actor);
}

BaseActor* MatchBrain_AI_Team3v3::getAttackMoveTargetTownHall() const { return Rules::AttackMoveTargetHall(*this); }

MatchBrain* MatchBrain_AI_Team3v3::enemy_brain() const {
  const MatchManager* m = MatchManager::instance();
  return m != nullptr ? MatchManager_Team3v3::FindOpponentMain(m->brains(), *this) : nullptr;
}

// Returns an average per opposing brain, not the team's total, so it can be compared with this one
// brain's population. Opponents at 10, 20 and 30 give 60 / 3 = 20.
float MatchBrain_AI_Team3v3::opponent_population(bool latent) const {
  const MatchManager* m = MatchManager::instance();
  if (m == nullptr) return 0.0f;
  float sum = 0.0f;
  int32_t count = 0;
  for (const MatchBrain* brain : m->brains()) {
    // Brains without a deck are left out of the count too, so they do not pull the average down:
    // decks at 10 and 20 give 15 even if a third opponent has none.
    if (brain == nullptr || brain->team_type() != opponent_team_type() || brain->card_deck() == nullptr) continue;
    sum += latent ? brain->card_deck()->population_latent() : brain->card_deck()->population_add_hero();
    ++count;
  }
  // With no opposing deck found, the result is 0 and the division is avoided.
  return count > 0 ? sum / static_cast<float>(count) : 0.0f;
}

bool MatchBrain_AI_Team3v3::IsEnemyActor(const BaseActor& actor) const {
  return actor.team_type() == opponent_team_type();
}

bool MatchBrain_AI_Team3v3::IsAllyActor(const BaseActor& actor) const { return actor.team_type() == _team_type; }
