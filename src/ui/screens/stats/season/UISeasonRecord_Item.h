#pragma once
// One past league season of a profile's season record: its name, the wins
// of each hero with their total (the random hero listed first, not
// counted), the six most used units by tier, the average match time, the
// average times to town-hall tiers 2 and 3, the average hero kills and mine
// destructions per match, and the league or champions rank it ended with.
// The hero items and unit rows are the profile screens' (filled through
// the season hooks); items made once are used again by later seasons.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "userdata/league/SeasonProfiles.h"

namespace engine {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

// One season gathered from a profile's records.
struct PrevSeasonRecrod {
  int32_t season_year = 0;
  int32_t season_seq = 0;
  std::shared_ptr<UserSeasonRecordGame> user_game;
  std::vector<std::shared_ptr<UserSeasonRecordWin>> list_user_win;
  std::vector<std::shared_ptr<UserSeasonRecordCard>> list_user_card;
};

class UISeasonRecord_Item : public engine::Component {
 public:
  static constexpr size_t kUnitRows = 6;
  static constexpr int32_t kRankFontSize = 20;
  static constexpr int kHeroCacheType = 1;
  static constexpr int kUnitCacheType = 2;

  engine::Text* txt_season_name = nullptr;
  engine::Text* txt_hero_wins = nullptr;
  engine::Text* txt_average_match_time = nullptr;
  engine::Text* txt_average_upgrade_time = nullptr;
  engine::Text* txt_average_hero_kill_count = nullptr;
  engine::Text* txt_average_mine_destruction_count = nullptr;
  engine::Text* txt_last_league = nullptr;
  // League icon, two swords, sub icon.
  std::array<engine::Image*, 4> icon_league{};
  engine::GameObject* hero_item_source = nullptr;
  engine::Transform* hero_content_root = nullptr;
  engine::GameObject* unit_item_source = nullptr;
  engine::Transform* unit_content_root = nullptr;

  // A copy of the template takes its own parts.
  void Awake() override;
  void Setup(const PrevSeasonRecrod& season);
  // The hero items' frame animations started again.
  void RestartFrameAnimations();

  const std::vector<engine::GameObject*>& hero_items() const { return list_hero_item; }
  const std::vector<engine::GameObject*>& unit_items() const { return list_unit_item; }
  const PrevSeasonRecrod& prev_season_record() const { return _prev_season_record; }

  // Average seconds of a time sum in frames (10 a second) over a count; 0
  // when either is 0.
  static int64_t AverageSeconds(int64_t frame_sum, int64_t count);
  // Average of a sum per match: 0 for no sum, the sum itself without matches.
  static double AverageCount(int64_t sum, int32_t play_cnt);

 private:
  void SetHeroes();
  void SetUnits();
  void SetAverages();
  void SetLastLeague();
  engine::GameObject* ItemAt(std::vector<engine::GameObject*>& items, size_t index, engine::GameObject* source,
                             engine::Transform* root, int cache_type);

  std::vector<engine::GameObject*> list_hero_item;
  std::vector<engine::GameObject*> list_unit_item;
  PrevSeasonRecrod _prev_season_record;
};
