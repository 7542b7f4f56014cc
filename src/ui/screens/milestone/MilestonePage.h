#pragma once
// One page of the milestone road, a recycled cell of the road's list: up
// to five reward nodes with the line pieces between them (dotted road, blue
// progress, black best points), the marker when the player stands on it,
// the world map on the first and the last page and the champion area on
// the last. It also walks the marker along the road when the points rise.

#include <array>
#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "foundation/maths/FloatVector.h"
#include "userdata/managers/progress/MilestoneManager_Client.h"

namespace engine {
class Animator;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine
class MainBattle_Milestone;
class MilestoneRewardItem;
class NumberCount;

// A line pattern: its polyline from a node (first point) to the next node
// (last point) and the sprites it lends to the pieces.
struct MilestoneLine {
  std::vector<Vector2f> collider;
  std::string img_dot_line;
  std::string img_blue_line;
};

class MilestonePage : public engine::Component {
 public:
  static constexpr float kPageWidth = 600.0f;
  static constexpr float kPageHeight = 815.0f;
  static constexpr float kNodeStep = 163.0f;
  static constexpr float kFirstNode = 81.5f;
  static constexpr int kPieces = 6;
  static constexpr float kWalkWaitSeconds = 2.0f;
  static inline const Vector2f page_sizeDelta{kPageWidth, kPageHeight};
  // The marker position cached for one revision of the league record.
  static int league_revision;
  static Vector2f save_user_position;

  engine::RectTransform* rt_root = nullptr;
  engine::GameObject* rt_content_root = nullptr;
  engine::RectTransform* rt_blue_line = nullptr;
  engine::GameObject* rt_dot_line = nullptr;
  engine::RectTransform* rt_black_line = nullptr;
  engine::RectTransform* rt_back_ground = nullptr;
  engine::GameObject* rt_milestone = nullptr;
  engine::GameObject* rt_point = nullptr;
  engine::Image* img_background = nullptr;
  engine::Image* img_worldMap = nullptr;
  std::array<std::string, 3> sp_worldMaps;
  engine::RectTransform* rt_world_map = nullptr;
  std::array<MilestoneLine, 4> line_sources;
  std::array<engine::Image*, kPieces> img_dot_lines{};
  std::array<engine::Image*, kPieces> img_blue_lines{};
  std::array<engine::Image*, kPieces> img_black_lines{};
  MilestoneRewardItem* milestone_source = nullptr;
  std::vector<engine::GameObject*> icon_tiles;
  std::vector<MilestoneRewardItem*> _list_milestone_item;
  engine::RectTransform* rt_user_position = nullptr;
  engine::GameObject* rt_league_point = nullptr;
  engine::Text* txt_leauge_point = nullptr;
  NumberCount* anim_league_point = nullptr;
  engine::GameObject* tr_user_effect = nullptr;
  engine::Animator* anim_page = nullptr;
  engine::Animator* anim_user_point = nullptr;
  engine::Animator* anim_championItem = nullptr;
  engine::RectTransform* rt_champion_root = nullptr;
  engine::GameObject* tr_champion_league = nullptr;
  engine::GameObject* tr_effect_fire = nullptr;
  engine::GameObject* tr_effect_arrival = nullptr;
  engine::Text* txt_champion_ranking = nullptr;
  Vector3f v_Xrotate{0, 180, 0};

  static void RegisterMessages();
  void Awake() override;
  void OnDisable() override;

  void ScrollCellIndex(int index);
  void RefreshPage();
  void OnBtnShowLeagueInfo();
  void ProduceScoreGoesup(const MilestoneManager_Client::Rows& nodes, const std::vector<MilestoneRewardItem*>& targets,
                          int prev, int cur);
  // The position for `u` points on the pattern of `s` towards `e`.
  Vector2f GetUserPosition(const RefMilestoneByLeague& s, const RefMilestoneByLeague& e, int u) const;
  void ShowCurMilestoneItem(int index);
  void PlayAppearMilestoneItmes();
  void PlayAppearUser();

  int cur_page_index() const { return _cur_page_index; }
  int total_count() const { return _total_count; }
  // The height of the piece under a node slot (piece 0 enters from below).
  static float PieceHeight(int piece) { return kFirstNode + kNodeStep * static_cast<float>(piece - 1); }
  float BackgroundHeight() const;
  bool walking() const { return walking_; }

 private:
  void SetupPage();
  void CheckPageIndex();
  void UpdateMilestone();
  void UpdateLines();
  void SelectLinePattern();
  void UpdateBlackLine();
  void UpdateUserPosition();
  void InitChampionLeague();
  const MilestoneManager_Client::Rows* Rows() const;
  int NodeCount() const;
  bool IsLastPage() const { return _cur_page_index == _total_count - 1; }
  int Pattern(const RefMilestoneByLeague* row) const;
  void SetPieceRotation(int piece, bool mirrored);
  engine::Routine _ProduceScoreGoesup(std::vector<std::vector<Vector2f>> groups, float total, int prev, int cur,
                                      std::vector<MilestoneRewardItem*> targets);
  engine::Routine _AppearThenNext();

  MainBattle_Milestone* _owner = nullptr;
  int _total_count = 0;
  int _cur_page_index = -1;
  bool walking_ = false;
};
