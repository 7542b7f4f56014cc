#pragma once
// The achievements screen of the lobby: the trophies (tiered achievements
// the server counts and rewards), the player-icon missions and the story
// tab that opens another screen. It is also the client's one place that
// decides which trophies are claimable: `CheckComplete` counts them for the
// lobby badges, queues one banner per newly claimable trophy and reports it
// to the game services.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/Color.h"
#include "ui/framework/UISingleton.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine
class UIAchievement_Item;
class UIAchievement_Item_Icon;
class UIBlurredBackground;
struct UserHonorPlayerIconMission;
struct UserTrophy;

class UIAchievement : public UISingleton<UIAchievement> {
 public:
  enum Tab : int { kTrophies = 0, kIcons = 1, kStory = 2, kRankings = 3 };
  static constexpr int kTouchDown = 1;
  static constexpr float kBannerGap = 2.0f;

  // Set in the scene.
  UIBlurredBackground* background = nullptr;
  UIAchievement_Item* trophy_source = nullptr;
  UIAchievement_Item_Icon* icon_source = nullptr;
  UIAchievement_Item_Icon* icon_bonus_source = nullptr;
  engine::Text* txt_title = nullptr;
  engine::Text* txt_detail_title = nullptr;
  engine::Text* txt_my_name = nullptr;
  engine::Image* img_my_icon = nullptr;
  std::array<engine::GameObject*, 4> content_root{};
  std::array<engine::GameObject*, 5> page_tab{};
  std::vector<engine::Text*> tab_labels;
  std::vector<engine::Image*> tab_frames;
  std::array<engine::Color, 2> color_tab{engine::Color{0.7f, 0.7f, 0.7f, 1}, engine::Color{1, 1, 1, 1}};
  std::array<engine::GameObject*, 3> tr_tap_noti{};
  engine::GameObject* tr_honor_tooltip = nullptr;
  engine::Text* txt_honor_tooltip = nullptr;

  void InitSingleton() override;
  void InitUserData() override;
  void Show() override;
  void HideNLockAni() override;
  void PushTurnOn() override;
  void OnTab(int index);
  void OnBtnClose();
  void OnBtnHonorShop();
  void OnDownHonorTootip();
  void OnTouchEvent(uint32_t event_bit);

  int CheckComplete(bool show_noti, int wait_noti_count, int32_t trophy_type);
  void SetupTrophyList();
  void SetupPlayerIconList();
  void SetupPlayerIconNoti(bool noti_active);
  void SetupMyIcon();
  // A total order: reward ready first, then in progress, then finished;
  // hero lines by the hero's sort index; else by the next tier's id.
  static bool CompareTrophy(const UserTrophy& a, const UserTrophy& b);
  static bool CompareIconMission(const UserHonorPlayerIconMission& a, const UserHonorPlayerIconMission& b);

  bool show_player_icon_noti() const { return show_player_icon_noti_; }
  bool icon_mission_bonus() const { return icon_mission_bonus_; }
  const std::vector<std::shared_ptr<UserHonorPlayerIconMission>>& list_icon_mission() const { return list_icon_mission_; }
  const std::vector<UIAchievement_Item*>& trophy_rows() const { return trophy_rows_; }
  const std::vector<UIAchievement_Item_Icon*>& icon_rows() const { return icon_rows_; }
  const std::vector<int32_t>& list_confirm_achievement() const { return list_confirm_achievement_; }
  bool PageShown(int index) const;
  int icon_list_builds() const { return icon_list_builds_; }

 private:
  void RefreshTap(int index);
  void HidePages();

  std::vector<std::shared_ptr<UserHonorPlayerIconMission>> list_icon_mission_;
  std::vector<std::shared_ptr<UserTrophy>> trophy_order_;
  std::vector<UIAchievement_Item*> trophy_rows_;
  std::vector<UIAchievement_Item_Icon*> icon_rows_;
  // Kept for the whole run: a banner shows once per trophy line, a game
  // services id is reported until it succeeds once.
  std::vector<int32_t> list_confirm_achievement_;
  std::unordered_set<std::string> list_send_google_achievement_;
  std::unordered_set<std::string> reports_in_flight_;
  int32_t icon_revision_ = -1;
  int32_t account_ = 0;
  int icon_list_builds_ = 0;
  bool show_player_icon_noti_ = false;
  bool icon_mission_bonus_ = false;
  bool pick_check_ = true;
};
