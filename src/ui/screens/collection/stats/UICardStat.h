#pragma once
// A list of a card's stat rows: it asks the stat builder for the rows and
// shows one pooled copy of its slot template per row, in row order, under
// its own transform. The card detail screen holds three (the stats, the
// upgrade preview, the skill tooltip); the castle screens hold one each.
//
// It also remembers which card and which kind of rows it was last asked
// for, which the castle screens' callers read.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "ui/screens/collection/stats/CardStat.h"

namespace engine {
class GameObject;
}  // namespace engine

struct CardItem;
class UICardStatSlot;

class UICardStat : public engine::Component {
 public:
  enum class Kind { None, Card, MatchSkill, HeroSkill, Summon, ActorSkill };

  // The slot template (its object carries a UICardStatSlot).
  engine::GameObject* stat_source = nullptr;

  // A copy writes into its own parts.
  void Awake() override;
  void Setup(const CardItem& card, bool upgrade_info = false);
  // A match skill (the seer spell, the recall), a hero's active skill, a
  // unit's own skill; a card without such rows shows none.
  void SetupMatchSkill(const CardItem& card);
  void SetupHeroSkill(const CardItem& card);
  void SetupActorSkill(const CardItem& card);
  void SetupSummonState(const CardItem& ower, int32_t summonID);
  void AddStat(const std::string& name, const std::string& value, CardStat::StatType t);
  void RemoveAll();
  int StatCount() const { return static_cast<int>(stat_list_.size()); }
  const std::vector<UICardStatSlot*>& stat_list() const { return stat_list_; }

  Kind kind() const { return kind_; }
  int32_t ref_id() const { return ref_id_; }
  int32_t level() const { return level_; }

 private:
  void Record(Kind kind, const CardItem& card);
  void Show(const std::vector<CardStat>& rows);

  std::vector<UICardStatSlot*> stat_list_;
  Kind kind_ = Kind::None;
  int32_t ref_id_ = 0;
  int32_t level_ = 0;
};
