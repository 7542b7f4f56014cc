#pragma once
// One league tier of the ranked ladder.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/RecordType.h"
#include "refdata/IconData.h"
#include "refdata/RefDataItem.h"

class RefLeagueMap;
class RefMatchMap;

class RefLeague : public RefDataItem {
 public:
  int32_t id = 0;
  std::string icon;
  int32_t group_id = 0;
  int32_t sub_id = 0;
  bool view_as_rank = false;
  int32_t cutline_point = 0;
  int32_t season_reset_point = 0;
  float season_reset_compression_ratio = 0.0f;
  int32_t point_base = 0;
  int32_t lose_gauge_min = 0;
  int32_t victory_reward_type = 0;
  int32_t victory_reward_id = 0;
  int32_t victory_reward_value = 0;
  int32_t lose_reward_type = 0;
  int32_t lose_reward_id = 0;
  int32_t lose_reward_value = 0;
  bool season_reward_by_rank = false;
  int32_t season_reward_type = 0;
  int32_t season_reward_id = 0;
  int32_t season_reward_value = 0;
  int32_t on_date_change_penalty_guard = 0;
  int32_t on_max_league_change_penalty_guard = 0;
  int32_t on_season_change_penalty_guard = 0;
  int32_t field_max = 0;

  static const RecordType& Type();
  int32_t GetKey() const override { return id; }
  // Rebuilds `league_list` from the whole table.
  void PostLink_Static() override;

  // Every league, by cut line ascending; leagues of equal cut lines keep
  // their table order.
  static const std::vector<RefLeague*>& league_list();

  std::string name() const;
  std::shared_ptr<const IconSprite> icon_sprite() const;
  std::shared_ptr<const IconSprite> icon_sprite_small() const;
  std::shared_ptr<const IconSprite> icon_sprite_sword() const;
  // The division numeral of sub ids 1 to 4; none for any other.
  std::shared_ptr<const IconSprite> icon_sprite_sub_id() const;
  // Image 0 the league, images 1 and 2 its swords, image 3 the division
  // numeral (hidden when there is none). Null images are skipped.
  void SetLeagueIcons(const std::array<IconImage*, 4>& images) const;

  // The last league whose cut line is at or below the points; the lowest
  // league below every cut line; none when no league was ever loaded.
  static RefLeague* GetLeague(int32_t points);
  static RefLeague* GetNextLeague(int32_t points);
  static RefLeague* GetLeagueID(int32_t id);
  // The rank with an English ordinal suffix in a smaller font, "-" for 0.
  static std::string GetChampionsLeaguePointString(int32_t font_size, int32_t rank);

  // Once per map id, so linking the same rows again adds nothing.
  void addLeagueMap(const RefLeagueMap* league_map);
  // The map ids of the league's maps, in the order they were added.
  const std::vector<int32_t>& league_map_ids() const { return league_map_ids_; }
  // Appends the map row of every league map whose map exists, in list
  // order. The code version selects nothing yet.
  void pickPlayableMapList(int32_t code_version, std::vector<RefMatchMap*>& out) const;

 private:
  std::vector<int32_t> league_map_ids_;
};
