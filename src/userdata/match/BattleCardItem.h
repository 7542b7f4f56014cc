#pragma once
// One card of a member's battle deck as received with the match start:
// actor id, level and skin, and what the match reads of the card's actor row.

#include <cstdint>
#include <string>
#include <string_view>

class RefActor;
class RefSkin;

struct BattleCardItem {
  int32_t ref_id = 0;
  int32_t level = 1;
  int32_t skin_id = 0;

  static constexpr std::string_view msgpack_name = "BattleCardItem";
  static void MsgPackFields(auto& f) {
    f("ref_id", &BattleCardItem::ref_id);
    f("level", &BattleCardItem::level);
    f("skin_id", &BattleCardItem::skin_id);
  }

  BattleCardItem() = default;
  BattleCardItem(int32_t ref_id_, int32_t level_, int32_t skin_id_)
      : ref_id(ref_id_), level(level_), skin_id(skin_id_) {}

  // The actor row of `ref_id` (the challenge rows in a challenge match), or
  // null. Looked up each time: the match's challenge flag decides which
  // table, and a row found before the match set it must not reach the
  // simulation.
  const RefActor* ref_data() const;
  float unlock_time() const;
  int32_t unlock_cost() const;
  bool is_builtin() const { return ref_id == 2 || ref_id == 3 || ref_id == 5; }
  bool is_building() const;
  bool is_hero() const;
  // The actor's name in the display language.
  std::string name() const;
  // The card growth level of the actor's rarity at `level`.
  int32_t growth_level() const;
  // "Lv.N" with the card level, or "Max Lv" at the top growth level.
  std::string str_level() const;
  // The asset to spawn: a skinned card (other than the town hall) spawns
  // its skin's asset, the card of actor 110 the skin's fourth parameter;
  // every other card its actor's asset.
  std::string actor_data() const;
  // The actor's own asset, where a skin's asset does not exist.
  std::string actor_data_origin() const;
  // The castle a skinned card names, else the actor's main portrait.
  std::string actor_data_castle() const;

  // Whether the current match is a challenge match; the match session
  // installs it (until then, none is).
  static void SetChallengeModeQuery(bool (*query)()) { challenge_mode_query_ = query; }

  friend bool operator==(const BattleCardItem& a, const BattleCardItem& b) {
    return a.ref_id == b.ref_id && a.level == b.level && a.skin_id == b.skin_id;
  }

 private:
  static inline bool (*challenge_mode_query_)() = nullptr;
  // The skin row of a skinned card, or null.
  const RefSkin* skin() const;
};
