#pragma once
// The short-lived banner that announces progress: a quest step, a trophy,
// an attendance reward, a player-icon mission, a hero story mission, an
// event treasure or coin reward, a daily castle quest. One banner carries
// one view per kind and shows exactly one of them with at most one
// highlight effect. The popup root makes banners from one template and
// decides when each shows; the banner times its own leaving: `show_time`
// after it showed it starts its show animation's disappearance and is
// removed (back to the pool) one second after that animation. A waiting
// quest banner stays until `SetReserveHide`.
//
// A banner without an enabled show animation would never be removed: it is
// removed one second after its show time instead.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/scene/Component.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class RefAttendanceRewards;
class RefHonorStoryMission;
class ShowAnimation;
struct EventTreasureClientData;
struct UserAttendanceSlot;
struct UserHonorPlayerIconMission;
struct UserQuest;
struct UserQuestDailyCastleSlot;
struct UserTrophy;

class UINotiBanner : public engine::Component {
 public:
  // What each view shows; the item widgets of the quest, achievement, event
  // and story screens fill it in, the default writes a line into the view's
  // text. Unset entries use the default.
  struct ViewSetup {
    std::function<void(engine::GameObject& view, const UserQuest&)> quest;
    // Refreshes the trophy's state before it is drawn.
    std::function<void(engine::GameObject& view, const UserTrophy&)> trophy;
    std::function<void(engine::GameObject& view, const UserQuestDailyCastleSlot&)> daily_quest;
    std::function<void(engine::GameObject& view, const RefHonorStoryMission&, int sub_seq)> story;
    std::function<void(engine::GameObject& view, const UserHonorPlayerIconMission&)> honor_icon;
    // The event view: a new attendance step, treasure tickets gained.
    std::function<void(engine::GameObject& view, const UserAttendanceSlot&)> attendance_slot;
    std::function<void(engine::GameObject& view, const EventTreasureClientData&, int32_t amount)> treasure;
  };
  static ViewSetup& view_setup() {
    static ViewSetup v;
    return v;
  }
  // The achievement screen's icon-mission bonus is on (its second icon view).
  static inline std::function<bool()> icon_mission_bonus;

  // ---- layout ----
  engine::GameObject* ui_quest_item = nullptr;
  engine::GameObject* ui_achievement_item = nullptr;
  engine::GameObject* ui_achievement_league_item = nullptr;
  engine::GameObject* ui_event_item = nullptr;
  engine::GameObject* ui_honor_icon_item = nullptr;
  engine::GameObject* ui_honor_icon_new_item = nullptr;
  engine::GameObject* ui_hero_story_item = nullptr;
  engine::GameObject* ui_event_item2 = nullptr;
  engine::Transform* viewport = nullptr;
  engine::GameObject* eff_show = nullptr;
  engine::GameObject* tr_eff_icon = nullptr;
  engine::GameObject* tr_eff_story = nullptr;
  engine::GameObject* tr_eff_daily = nullptr;
  engine::GameObject* tr_eff_daily_quest = nullptr;
  float show_time = 2.0f;

  // ---- state ----
  float next_hide_time = 0.0f;
  float destroy_time = 0.0f;
  ShowAnimation* show_ani_script = nullptr;
  bool _story_noty = false;

  void Awake() override;
  void Update() override;

  void Show(const UserQuest& user_quest);
  void Show_N_Waiting(const UserQuest& user_quest);
  void Show(const UserTrophy& user_trophy);
  void Show(const RefAttendanceRewards* item, int32_t product_type);
  void Show(const UserAttendanceSlot& item);
  void Show(const UserHonorPlayerIconMission& honor_icon_mission);
  void Show(const RefHonorStoryMission& ref_stroy_mission, int sub_seq);
  void Show(const EventTreasureClientData& event_data, int32_t reward_amount);
  void Show(const std::string& sprite_event_coin, int32_t reward_amount);
  void Show(const UserQuestDailyCastleSlot& user_daily_quest);
  // The banner starts to leave t seconds from now.
  void SetReserveHide(float t);
  void Hide();
  // Keeps the shown record alive while the banner shows it.
  void Hold(std::shared_ptr<const void> record) { held_ = std::move(record); }

  // What the banner shows, for tests and tools.
  const std::string& kind() const { return kind_; }
  int32_t value() const { return value_; }
  const void* subject() const { return subject_; }
  const std::string& sprite() const { return sprite_; }
  bool waiting() const { return waiting_; }
  engine::GameObject* shown_view() const { return shown_view_; }
  engine::GameObject* shown_effect() const { return shown_effect_; }

 private:
  float Now() const;
  // Shows one view and one effect, hides the others, arms the hide.
  void Present(const char* kind, int32_t value, const void* subject, engine::GameObject* view,
               engine::GameObject* effect, bool schedule_hide);
  void StartLeaving();

  std::string kind_;
  std::string sprite_;
  int32_t value_ = 0;
  const void* subject_ = nullptr;
  bool waiting_ = false;
  engine::GameObject* shown_view_ = nullptr;
  engine::GameObject* shown_effect_ = nullptr;
  std::shared_ptr<const void> held_;
};
