#pragma once
// The rules state of a team match member (type 12): the team's start mana
// and refill, one copy of a card per team, the main member's hall as the
// team's (builders, attack moves), team emotions. Also the owner of the
// neutral buildings (team 10, member 9) on 3v3-style maps.
//
// A replay member of a team match applies these same rules (the replay
// brain derives from this one).

#include <cstdint>
#include <memory>

#include "match/brain/MatchBrain.h"

class MatchBrain_Team3v3 : public MatchBrain {
 public:
  std::unique_ptr<MatchCardDeck> createCardDeck() override;
  // The base start, then the team's start mana and refill time.
  void StartGame() override;
  // The base check, then 100 when a team member (itself included) already
  // holds the card.
  int32_t canAddDeck(int32_t card_index, int32_t slot_index) const override;
  // The team's main hall.
  BaseActor* getTownHallToSpawnBuilder() const override;
  // An emotion travels as (member id + 1) x 1000 + type x 100 + sub id.
  void TrySendEmotion(int32_t e_type, int32_t emotion_sub_id) override;
  // Shown for the member the event is filed under, whatever member the
  // number names: a member cannot speak as another.
  void ProcessSync_Event_Emotion(const PlayEvent& e) override;
  // Only the hall refills, at the team amounts; type 0 only.
  IntFloat GetRefillAmount(int32_t type, int32_t boost_level) const override;
  BaseActor* getReturnTargetTownHall(const BaseActor& actor) const override;
  bool showTeamMarker() const override { return true; }
  // The other team's main hall.
  BaseActor* getAttackMoveTargetTownHall() const override;

  // The neutral owner: team 10, member 9, an empty deck of its own.
  void ResetForNoTeam();
  // A neutral building's card at `position`; nothing when the card makes no
  // actor (its class is missing).
  void SpawnNeutralCard(int32_t ref_id, int32_t level, RVO::Vector2 position);
  void SpawnEmotionTeamMatch(int32_t emotion_id);
  void SpawnUnitEmoticon(int32_t icon_id);

  static constexpr int32_t kNoTeam = 10;
  static constexpr int32_t kNoTeamMemberId = 9;

  // The team member's rules for any brain that plays them: this class's
  // overrides and the team's computer member (ai/brain) share them, so a
  // computer member replays as a team member does.
  struct Rules {
    static IntFloat StartMana();
    static int32_t RefillFrames();
    // 100 (logged) when a member of the brain's team already holds the deck
    // card at `card_index` in the match; else 0.
    static int32_t TeamHoldsCard(const MatchBrain& brain, int32_t card_index);
    static BaseActor* BuilderHall(const MatchBrain& brain);
    static BaseActor* AttackMoveTargetHall(const MatchBrain& brain);
    static IntFloat RefillAmount(int32_t type, int32_t boost_level);
    static void SendEmotion(MatchBrain& brain, int32_t e_type, int32_t emotion_sub_id);
    static void ApplyEmotion(MatchBrain& brain, const PlayEvent& e);
    static void ShowEmotion(const MatchBrain& brain, int32_t emotion_id);
    static void ShowUnitEmoticon(const MatchBrain& brain, int32_t icon_id);
  };
};
