#pragma once
// A member's cards in a match: the hero card, the card slots filled one by
// one from the deck list, the two built-in cards (mine and camp), the
// unlock countdowns, the population with its limit and the camps held.
// It draws no random numbers; a card picked at random arrives chosen.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "foundation/maths/IntFloat.h"
#include "userdata/match/BattleCardItem.h"

class MatchBrain;
class MatchCard;
class MatchCard_Hero;
class MatchCard_Spell;
class RefActor;

class MatchCardDeck {
 public:
  static constexpr int32_t kSlotCount = 8;

  MatchCardDeck();
  virtual ~MatchCardDeck();
  MatchCardDeck(const MatchCardDeck&) = delete;
  MatchCardDeck& operator=(const MatchCardDeck&) = delete;

  virtual void Init(MatchBrain* owner);
  virtual void SetDeck(const std::vector<BattleCardItem>& deck_list);
  virtual void SetDeckChallengeMode(const std::vector<BattleCardItem>& deck_list);
  // Places a card into an empty slot inside the array; null otherwise.
  virtual MatchCard* AddDeck(int32_t slot, const BattleCardItem& item, bool random);
  virtual void PrecacheActor(MatchCard& card) { (void)card; }
  MatchCard* AddDeckRandom(int32_t slot, const BattleCardItem& item) { return AddDeck(slot, item, true); }
  virtual bool CanAddDeck(int32_t slot) const;
  virtual int32_t FindFirstEmptyDeck() const;
  virtual int32_t GetLastAddedCard() const;
  virtual bool CanAddCard(const RefActor* row) const { return row != nullptr; }
  virtual void ReturnCard(const RefActor* row, int32_t count);
  virtual MatchCard* FindCard(const RefActor* row) const;
  virtual MatchCard* FindCard(int32_t ref_id) const;
  virtual MatchCard* FindRealCard(int32_t ref_id, int32_t index) const;
  virtual MatchCard* FindRealCard(int32_t ref_id) const;
  virtual int32_t WithdrawCard(MatchCard& card, int32_t count);
  // A camp of the owner became active or was destroyed, by its actor id:
  // the neutral camp of the team maps (704) counts apart, any other id
  // (0 for an unknown camp) as an ordinary camp.
  virtual void OnAddCamp(int32_t camp_ref_id);
  virtual void OnRemoveCamp(int32_t camp_ref_id);
  virtual void OnTownHallUpgraded();
  virtual void CalcPopulationMax();
  virtual bool CanAddPoluation(IntFloat p) const;

  static const BattleCardItem* FindBattleCardItem(const std::vector<BattleCardItem>& deck_list, int32_t ref_id);

  void doStep();

  MatchBrain* owner() const { return _owner; }
  MatchCard_Hero* hero() const { return _hero.get(); }
  const std::vector<std::unique_ptr<MatchCard>>& cards() const { return _cards; }
  MatchCard* card(int32_t slot) const;
  const std::array<std::unique_ptr<MatchCard>, 2>& builtin_cards() const { return _builtin_cards; }
  IntFloat population() const { return _population; }
  void set_population(IntFloat p);
  IntFloat population_max() const { return _population_max; }
  int32_t camp_count() const { return _camp_count; }
  int32_t neutrality_camp_count() const { return _neutrality_camp_count; }
  int32_t deck_revision() const { return _deck_revision; }
  int32_t unlocked_count() const { return _unlocked_count; }
  int32_t occupied_deck_count() const { return _occupied_deck_count; }
  int32_t unlocking_count() const;
  bool have_air_unit() const { return _have_air_unit; }
  bool have_air_attack_unit() const { return _have_air_attack_unit; }
  int32_t revision() const { return _revision; }
  void set_revision(int32_t v) { _revision = v; }
  const std::vector<MatchCard_Spell*>& spell_list() const { return _spell_list; }
  const std::vector<MatchCard*>& unlocking_list() const { return _unlocking_list; }

  // Figures for the computer opponent; the deck's population without one.
  float population_add_hero() const;
  float population_latent() const;

  std::function<void(int32_t, MatchCard*)> _callback_addcard;
  std::function<void(MatchCard*)> _callback_removecard;

 protected:
  // For decks whose limit follows other rules (the team match's).
  void set_population_max(IntFloat v) { _population_max = v; }
  // SetDeck with that many card slots (the modes' decks hold more).
  void SetDeckSlots(const std::vector<BattleCardItem>& deck_list, size_t slot_count);
  // For decks whose hero card is of a class of their own (the tutorial's).
  void set_hero(std::unique_ptr<MatchCard_Hero> hero);

 private:
  void CountCamp(int32_t camp_ref_id, int32_t delta);
  void NewLists(size_t slot_count);

  int32_t _revision = 0;
  MatchBrain* _owner = nullptr;
  std::unique_ptr<MatchCard_Hero> _hero;
  std::vector<std::unique_ptr<MatchCard>> _cards;
  std::array<std::unique_ptr<MatchCard>, 2> _builtin_cards;
  IntFloat _population;
  IntFloat _population_max;
  int32_t _camp_count = 0;
  int32_t _neutrality_camp_count = 0;
  int32_t _deck_revision = 0;
  int32_t _occupied_deck_count = 0;
  std::vector<MatchCard*> _unlocking_list;
  int32_t _unlocked_count = 0;
  std::vector<MatchCard_Spell*> _spell_list;
  bool _have_air_unit = false;
  bool _have_air_attack_unit = false;
  // Cards that finished unlocking in this step; kept to allocate nothing
  // per frame.
  std::vector<MatchCard*> _finished;
};
