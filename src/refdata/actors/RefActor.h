#pragma once
// Every card and battlefield actor: kind, combat and movement values,
// training economy and presentation names.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/maths/IntFloat.h"
#include "foundation/RecordType.h"
#include "refdata/RefDataItem.h"

class RefAiCardPick;

// The columns, shared with the challenge copy of the table (RefChallengeActor),
// so a challenge row converts into a normal row field by field.
struct RefActorColumns {
  int32_t id = 0;
  int32_t type = 0;
  int32_t tier = 0;
  std::string name;
  bool level_tiered = false;
  int32_t unlock_league_ref_id = 0;
  int32_t rarity = 0;
  IntFloat radius;
  int32_t mass = 0;
  IntFloat attack_range;
  IntFloat none_attack_range;
  IntFloat hit_effect_range;
  int32_t range_hit_pivot = 0;
  int32_t range_hit_type = 0;
  int32_t range_hit_max = 0;
  int32_t range_hit_mass = 0;
  IntFloat attack_duration;
  IntFloat attack_cool_time;
  IntFloat hit_time;
  IntFloat hit_time2;
  IntFloat projectile_speed;
  float deploy_time = 0.0f;
  bool can_attack_air_unit = false;
  bool can_attack_ground_unit = false;
  bool can_team_kill = false;
  IntFloat sight_range;
  IntFloat domination_range;
  IntFloat unit_spawn_range;
  IntFloat move_speed;
  int32_t ai_type = 0;
  int32_t range_attack_reduction = 0;
  int32_t building_attack_bonus = 0;
  IntFloat dash_range;
  IntFloat dash_speed_ratio;
  int32_t unlock_cost = 0;
  float unlock_time = 0.0f;
  int32_t training_cost = 0;
  IntFloat training_time;
  int32_t training_count = 0;
  IntFloat population;
  int32_t max_count = 0;
  IntFloat scale;
  int32_t domination_type = 0;
  bool is_air_unit = false;
  int32_t transport_actor_id = 0;
  int32_t transport_actor_count = 0;
  IntFloat duration_time;
  std::string icon;
  std::string image;
  std::string skill_icon;
  std::string actor_data;
  std::string portrait_main;
  std::string portrait_battle;

  template <class Self>
  static std::vector<FieldInfo> Fields();
};

class RefActor : public RefDataItem, public RefActorColumns {
 public:
  static const RecordType& Type();
  int32_t GetKey() const override { return id; }
  void PostLink() override;
  void PostLink_Static() override;

  int32_t sort_index() const { return _sort_index; }
  void set_sort_index(int32_t value) { _sort_index = value; }
  // Truncating division; a count of 0 costs 0, and the one quotient beyond
  // the int range (the lowest cost over -1) wraps instead of trapping.
  int32_t single_training_cost() const {
    if (training_count == 0) return 0;
    if (training_count == -1) return KeyMul(training_cost, -1);
    return training_cost / training_count;
  }
  int32_t total_training_cost() const { return training_cost; }
  IntFloat total_training_time() const { return training_time; }
  IntFloat total_population() const { return population * IntFloat(training_count); }
  const RefAiCardPick* ref_ai_card_pick() const { return _ref_ai_card_pick.get(); }

  // The row of `id`; in challenge mode the challenge copy when there is one.
  static const RefActor* GetActor(int32_t id, bool challenge_mode);
  // Spells available from some league, in table order.
  static const std::vector<const RefActor*>& getSpellList(bool challenge_mode);
  // Heroes whose unlock league is below `check_league_level`, in table order
  // or by hero order; optionally led by the random-hero entry (id -1).
  static std::vector<const RefActor*> GetHeroList(bool add_random_hero, bool defalut_sort,
                                                  int32_t check_league_level);

 private:
  int32_t _sort_index = 99;
  // Shared, so a row kept by a later load (see `_list_spell_rows`) never
  // points at a card-pick row that load replaced.
  std::shared_ptr<const RefAiCardPick> _ref_ai_card_pick;
  static std::vector<const RefActor*> _list_spell;
  // The rows behind the spell list and the hero order, kept alive should a
  // later load bring this table empty (which leaves the list as it was).
  static std::vector<std::shared_ptr<const RefActor>> _list_spell_rows;
};

template <class Self>
std::vector<FieldInfo> RefActorColumns::Fields() {
  return {
      RECORD_FIELD(id), RECORD_FIELD(type), RECORD_FIELD(tier), RECORD_FIELD(name),
      RECORD_FIELD(level_tiered), RECORD_FIELD(unlock_league_ref_id), RECORD_FIELD(rarity),
      RECORD_FIELD(radius), RECORD_FIELD(mass), RECORD_FIELD(attack_range),
      RECORD_FIELD(none_attack_range), RECORD_FIELD(hit_effect_range), RECORD_FIELD(range_hit_pivot),
      RECORD_FIELD(range_hit_type), RECORD_FIELD(range_hit_max), RECORD_FIELD(range_hit_mass),
      RECORD_FIELD(attack_duration), RECORD_FIELD(attack_cool_time), RECORD_FIELD(hit_time),
      RECORD_FIELD(hit_time2), RECORD_FIELD(projectile_speed), RECORD_FIELD(deploy_time),
      RECORD_FIELD(can_attack_air_unit), RECORD_FIELD(can_attack_ground_unit), RECORD_FIELD(can_team_kill),
      RECORD_FIELD(sight_range), RECORD_FIELD(domination_range), RECORD_FIELD(unit_spawn_range),
      RECORD_FIELD(move_speed), RECORD_FIELD(ai_type), RECORD_FIELD(range_attack_reduction),
      RECORD_FIELD(building_attack_bonus), RECORD_FIELD(dash_range), RECORD_FIELD(dash_speed_ratio),
      RECORD_FIELD(unlock_cost), RECORD_FIELD(unlock_time), RECORD_FIELD(training_cost),
      RECORD_FIELD(training_time), RECORD_FIELD(training_count), RECORD_FIELD(population),
      RECORD_FIELD(max_count), RECORD_FIELD(scale), RECORD_FIELD(domination_type), RECORD_FIELD(is_air_unit),
      RECORD_FIELD(transport_actor_id), RECORD_FIELD(transport_actor_count), RECORD_FIELD(duration_time),
      RECORD_FIELD(icon), RECORD_FIELD(image), RECORD_FIELD(skill_icon), RECORD_FIELD(actor_data),
      RECORD_FIELD(portrait_main), RECORD_FIELD(portrait_battle),
  };
}
