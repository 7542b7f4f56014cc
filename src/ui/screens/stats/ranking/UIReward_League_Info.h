#pragma once
// The tooltip of what a league grants, opened from a league's reward
// button on the league information page and anchored at it: one row per
// kind of reward (the card-pack bonus of match rewards, a victory's gold,
// the quest and advertised lucky-spin bonuses, the attendance rubies, the
// cards of guild card-support requests and responses), filled from the
// league growth views. A row whose kind the league has no view for is
// hidden; the others are filled all the same.

#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "ui/framework/UISingleton.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine
class RefLeagueGrowthView;

// One row of the tooltip: its view type and the widgets its fillers use.
class Reward_League_desc : public engine::Component {
 public:
  static constexpr int kCardSlots = 4;

  int32_t viewtype = 0;
  engine::Image* icon_gold = nullptr;
  std::array<engine::Image*, kCardSlots> icon_card{};
  // As many slots as the row has count texts.
  std::vector<engine::Text*> txt_card_count;
  std::array<engine::GameObject*, kCardSlots> tr_base{};
  engine::Text* txt_growth_rate = nullptr;
  engine::Text* txt_ruby_count = nullptr;
  engine::Text* txt_reward_type = nullptr;
  engine::Text* txt_desc_max = nullptr;

  void Init();
};

class UIReward_League_Info : public UISingleton<UIReward_League_Info> {
 public:
  static constexpr int32_t match_reward_cardpack = 1;
  static constexpr int32_t match_reward_gold = 2;
  static constexpr int32_t quest_complete_reward = 3;
  static constexpr int32_t ad_gacha_reward = 4;
  static constexpr int32_t attendance_sequence = 101;
  static constexpr int32_t guild_cardsupport_request = 201;
  static constexpr int32_t guild_cardsupport_response = 202;

  std::vector<Reward_League_desc*> reward_descs;
  engine::Transform* tr_base = nullptr;
  engine::Image* img_attendance_reward = nullptr;

  void InitSingleton() override;
  void InitUserData() override;
  void Hide() override;
  using UIBase::Show;
  // Shows what a league grants (nothing without growth views).
  void Show(int32_t league_id);
  void SnapTooltip(const engine::RectTransform* target);
  bool attendance_icon_set() const { return _set_icon; }

 private:
  void Fill(Reward_League_desc& row, const RefLeagueGrowthView& view);
  static void show_growth_rate(Reward_League_desc& row, const RefLeagueGrowthView& view);
  static void show_gold(Reward_League_desc& row, const RefLeagueGrowthView& view);
  static void show_attendance_sequence(Reward_League_desc& row, const RefLeagueGrowthView& view);
  static void Set_CardCount(Reward_League_desc& row, const RefLeagueGrowthView& view);
  static void show_cardsupport_response(Reward_League_desc& row, const RefLeagueGrowthView& view);
  void SetAttendanceRewardIcon();

  std::map<int32_t, const RefLeagueGrowthView*> Dic_RefGrowthView;
  int desc_count = 0;
  bool _set_icon = false;
};
