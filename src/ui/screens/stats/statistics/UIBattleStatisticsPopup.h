#pragma once
// A team's statistic of a 3v3 match broken down per member, on one of three
// pages (hero kills and deaths, mana used in the first six minutes, where
// the mana went), opened by the statistics' tooltip buttons.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "ui/framework/UISingleton.h"

namespace engine {
class Text;
}
class UIBlurredBackground;
class UIUserSlot_KillCount;
class UIUserSlot_PlaceOfUsingMana;
class UIUserSlot_UseMana;
struct UserMatchLog4;

class UIBattleStatisticsPopup_page : public engine::Component {
 public:
  virtual void Setup(const UserMatchLog4& match_log, int32_t player_team_type) {
    (void)match_log;
    (void)player_team_type;
  }
};

class UIBattleStatisticsPopup_KillCount : public UIBattleStatisticsPopup_page {
 public:
  std::vector<UIUserSlot_KillCount*> player_team;
  std::vector<UIUserSlot_KillCount*> opponent_team;
  void Setup(const UserMatchLog4& match_log, int32_t player_team_type) override;
};

class UIBattleStatisticsPopup_UsingMana : public UIBattleStatisticsPopup_page {
 public:
  std::vector<UIUserSlot_UseMana*> player_team;
  std::vector<UIUserSlot_UseMana*> opponent_team;
  void Setup(const UserMatchLog4& match_log, int32_t player_team_type) override;
  // A member's mana spent in minutes 0 to 5.
  static int32_t FirstMinutesUse(const UserMatchLog4& match_log, int32_t user_id);
};

class UIBattleStatisticsPopup_PlaceOfUsingMana : public UIBattleStatisticsPopup_page {
 public:
  std::vector<UIUserSlot_PlaceOfUsingMana*> player_team;
  std::vector<UIUserSlot_PlaceOfUsingMana*> opponent_team;
  void Setup(const UserMatchLog4& match_log, int32_t player_team_type) override;
};

class UIBattleStatisticsPopup : public UISingleton<UIBattleStatisticsPopup> {
 public:
  std::vector<UIBattleStatisticsPopup_page*> pages;
  UIBlurredBackground* background = nullptr;
  engine::Text* txt_title = nullptr;

  void InitSingleton() override;
  void ShowPage(const std::shared_ptr<UserMatchLog4>& match_log, int32_t player_team_type, int32_t index);
  // Hides the popup (the statistics stay open underneath).
  void OnBtnClose();
};
