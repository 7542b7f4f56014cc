#pragma once
// The row of the player rankings: rank or crown, league, name, points or
// champion rank, country and flag, player icon, guild name and operator
// badge; tapping it opens the player's profile menu. Every part is
// optional. Rows in a recycling list are filled by one class-wide
// callback, set by the list shown last. Names come from the server and
// are set as plain text.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "foundation/maths/FloatVector.h"
#include "userdata/league/RankingRecords.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine
class QWebImage;

class UIRanking_Item : public engine::Component {
 public:
  using SetRankerDelegate = std::function<void(UIRanking_Item* item, int index)>;

  engine::GameObject* tr_btn_profile = nullptr;
  engine::Image* icon_ranker = nullptr;
  engine::Image* icon_league = nullptr;
  engine::Image* icon_league_sub = nullptr;
  engine::Image* icon_star = nullptr;
  engine::Image* point_base = nullptr;
  engine::Image* icon_honor = nullptr;
  engine::Image* icon_base = nullptr;
  engine::Image* icon_user_grade = nullptr;
  QWebImage* image_flag_rank = nullptr;
  QWebImage* image_flag = nullptr;
  engine::Text* txt_rank = nullptr;
  engine::Text* txt_level = nullptr;
  engine::Text* txt_name = nullptr;
  engine::Text* txt_point = nullptr;
  engine::Text* txt_locale = nullptr;
  engine::Text* txt_clan = nullptr;
  engine::Text* txt_champions_rank = nullptr;
  engine::Button* btn_profile = nullptr;
  std::vector<Vector3f> txt_local_position;
  bool use_crown_ranker_icon = true;
  int champions_font_size = 16;

  // The rank tab and the scope the rows are read under (0 my league, 1
  // players, 2 guilds; 0 global, 1 country); the ranking screen sets them.
  static inline int selected_rank_tab = 0;
  static inline int selected_scope = 0;

  static void SetEvent(SetRankerDelegate event_func) { SetRankerEvent() = std::move(event_func); }
  static SetRankerDelegate& SetRankerEvent();
  static void RegisterMessages();

  void Awake() override;
  void ScrollCellIndex(int idx);
  void SetUp(const std::shared_ptr<Ranker>& ranker);
  // The short rows of the hall of fame: crown (or league), name, country,
  // flag, champion rank and guild; the detail variant shows crowns only
  // and no rank text.
  void Setup_HallofFrame(const std::shared_ptr<Ranker>& ranker);
  void Setup_HallofFrame_Detail(const std::shared_ptr<Ranker>& ranker);
  void OnBtnProfile();
  void OnBtnDirectProfile();

  const std::shared_ptr<Ranker>& ranker() const { return _ranker; }
  // "N0" digits, "-" for rank 0.
  static std::string RankText(int32_t rank);
  static int32_t ChampionLeagueId();

 private:
  void SetRank(const class RefLeague& league);
  void SetLeagueIcon(const RefLeague& league);
  void SetPoints(const RefLeague& league);
  void SetFlags(const RefLeague& league);
  void SetGrade();
  void ShortRow(const std::shared_ptr<Ranker>& ranker, bool detail);

  std::shared_ptr<Ranker> _ranker;
};
