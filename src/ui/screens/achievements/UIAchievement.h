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
#include <tsl/ordered_map.h>
#include "ui/framework/UISingleton.h"

namespace engine {
class GameObject;
class Image;
class ScrollRect;
class Text;
class Transform;
}  // namespace engine
class MsgPackMessage;
class UIAchievement_Item;
class UIAchievement_Ranking_Detail;
class UIAchievement_Ranking_Item;
struct Ranker;
struct UserTrophyRank;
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
  // The rankings tab: the line template (under content_root[2]), the
  // ranked-player template (under content_root[3]), the detail page with
  // its scroll view, the player's own line and the line the last row must
  // rise above before the next page is asked for.
  UIAchievement_Ranking_Item* ranking_source = nullptr;
  UIAchievement_Ranking_Detail* ranking_detail_source = nullptr;
  engine::GameObject* page_ranking_detail = nullptr;
  engine::ScrollRect* scroll_ranking_detail = nullptr;
  engine::Transform* tr_refresh_line = nullptr;
  engine::Text* txt_my_rank_level = nullptr;
  engine::Text* txt_my_rank_name = nullptr;
  engine::Text* txt_my_rank = nullptr;
  engine::Text* txt_my_rank_wins = nullptr;
  engine::Text* txt_my_rank_country = nullptr;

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
  void Update() override;

  int CheckComplete(bool show_noti, int wait_noti_count, int32_t trophy_type);
  void SetupTrophyList();
  void SetupPlayerIconList();
  void SetupPlayerIconNoti(bool noti_active);
  void SetupMyIcon();
  // A total order: reward ready first, then in progress, then finished;
  // hero lines by the hero's sort index; else by the next tier's id.
  static bool CompareTrophy(const UserTrophy& a, const UserTrophy& b);
  static bool CompareIconMission(const UserHonorPlayerIconMission& a, const UserHonorPlayerIconMission& b);

  // The rankings tab.
  static constexpr int rank_count_per_request = 20;
  static constexpr int show_max_rank = 100;
  static constexpr float kTrophyRankWindow = 60.0f;
  static constexpr float kPageGap = 1.0f;
  static constexpr float kShortFirstPageWait = 60.0f;
  using PageMap = tsl::ordered_map<int32_t, std::vector<std::shared_ptr<Ranker>>>;
  void SetupRankingList();
  void ShowRankingPage(int32_t trophy_ref_id, const std::string& title, std::shared_ptr<UserTrophy> trophy,
                       std::shared_ptr<UserTrophyRank> rank);
  void OnBtnBack();
  void SendRankingPoint(int32_t start);
  // The page to ask for next: the first partial page, -1 once 5 full
  // pages are held, else the count of full pages.
  static int GetNextPage(const PageMap& pages);
  // Hero-win lines first by the next tier's id for the all-heroes and
  // random-hero lines, then by the heroes' sort index.
  static bool CompareTrophyRank(const UserTrophy& a, const UserTrophy& b);
  const std::vector<UIAchievement_Ranking_Item*>& ranking_rows() const { return ranking_rows_; }
  const std::vector<UIAchievement_Ranking_Detail*>& detail_rows() const { return detail_rows_; }
  const PageMap& rank_pages() const { return rank_pages_; }
  bool ranking_in_flight() const { return ranking_in_flight_; }
  float next_page_time() const { return next_page_time_; }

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
  float Now() const;
  void OnTrophyRank(const std::shared_ptr<MsgPackMessage>& reply);
  void Callback_RankingPoint(const std::shared_ptr<MsgPackMessage>& reply);
  void RedrawDetailRows();
  void RankingLines(std::vector<std::shared_ptr<UserTrophy>>& out) const;
  UIAchievement_Ranking_Item* RankingRow(size_t i);
  void CheckNextPage();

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

  std::vector<UIAchievement_Ranking_Item*> ranking_rows_;
  std::vector<UIAchievement_Ranking_Detail*> detail_rows_;
  UIAchievement_Ranking_Detail* last_detail_row_ = nullptr;
  PageMap rank_pages_;
  float next_page_time_ = 0.0f;
  float next_trophy_rank_time_ = 0.0f;
  int32_t detail_trophy_ref_id_ = 0;
  int32_t requested_start_ = 0;
  int32_t ranking_language_ = -1;
  bool ranking_in_flight_ = false;
};
