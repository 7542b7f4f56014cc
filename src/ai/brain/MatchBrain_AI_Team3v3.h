#pragma once
// The computer as a member of a team match (type 12): the computer player's
// decisions on top of the team member's rules (start mana and refill, one
// copy of a card per team, the main member's hall for builders and attack
// moves, team emotions). The rules are those of MatchBrain_Team3v3, so the
// member replays as a team member fed its logged events.

#include <cstdint>
#include <memory>

#include "ai/brain/MatchBrain_AI.h"

class MatchBrain_AI_Team3v3 : public MatchBrain_AI {
 public:
  std::unique_ptr<MatchCardDeck> createCardDeck() override;
  void StartGame() override;
  int32_t canAddDeck(int32_t card_index, int32_t slot_index) const override;
  BaseActor* getTownHallToSpawnBuilder() const override;
  void TrySendEmotion(int32_t e_type, int32_t emotion_sub_id) override;
  void ProcessSync_Event_Emotion(const PlayEvent& e) override;
  IntFloat GetRefillAmount(int32_t type, int32_t boost_level) const override;
  BaseActor* getReturnTargetTownHall(const BaseActor& actor) const override;
  bool showTeamMarker() const override { return true; }
  BaseActor* getAttackMoveTargetTownHall() const override;
  // The other team's main member: whom the computer weighs its play against.
  MatchBrain* enemy_brain() const override;
  // The other team's three members share the field against the computer's
  // team: their mean, not the main's alone (a main that fields little made
  // a member with an army spend nothing, however hard the subs pressed).
  float opponent_population(bool latent) const override;
  // Sides by the member's own team, whichever team that is: the other
  // team's actors are the enemy (the neutral ones neither), its own team's
  // the allies, and it sees with its own team's sight.
  bool IsEnemyActor(const BaseActor& actor) const override;
  bool IsAllyActor(const BaseActor& actor) const override;
  int32_t sight_team() const override { return _team_type; }
  int32_t placement_team() const override { return _team_type; }
};
