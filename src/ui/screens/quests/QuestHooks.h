#pragma once
// What the quest and attendance screens reach outside their own library,
// installed by the client: the lobby's bottom menu and side menu, the
// account bar, the reward fly-in, the card-pack reveal, the rewarded
// video, the battle log and game modes. Each does nothing (or answers its
// default) until installed, so the screens run before those features land.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace engine {
class Component;
class GameObject;
class RectTransform;
class Transform;
}  // namespace engine
struct RewardDataSetForClient;
struct UserAttendanceSlot;
struct UserQuestDailyCastleSlot;

struct QuestHooks {
  using Action = std::function<void()>;

  // One reward presentation: what flies, from where, with the granted set
  // the server named (null when the reply had none).
  struct FlyIn {
    int32_t reward_type = 0;
    int32_t reward_ref_id = 0;
    int32_t reward_amount = 0;
    engine::Transform* from = nullptr;
    std::shared_ptr<RewardDataSetForClient> reward_set;
  };

  // The bottom menu: a tab press (0 castle, 1 shop, 2 social, 3 battle, 4
  // game modes) and the tab shown.
  std::function<void(int tab)> menu_press;
  std::function<int()> current_tab;
  // Shortcuts of the castle quests and the unit quests.
  Action open_lucky_spin;
  Action open_castle_management;
  Action open_best_replay;
  Action open_practice;
  // The screens stacked below come back (after a push).
  Action show_stacked;
  // The shop tab's package badge allowed or not while the popup is up.
  std::function<void(bool allowed)> shop_package_badge;
  // The daily-quest button's badge and the castle tab's mark.
  Action refresh_badges;
  // The attendance button's badge.
  std::function<void(bool on)> attendance_badge;
  // The account bar: frozen on its values, then told how many icons come.
  Action account_lock_save;
  std::function<void(int32_t reward_type, int32_t icons)> account_obtain_increase;
  std::function<void(int32_t icons)> menu_move_icon_count;
  // The snapshots taken before a grant.
  Action prepare_card_state;
  Action prepare_upgrade_info;
  // The shared reward fly-in; `end` runs when it ends (it hides the lock).
  std::function<void(const FlyIn& fly, Action end)> reward_fly_in;
  // Where a claim's flying icons go for a reward type (the account bar's
  // gold or ruby icon, the castle tab, the reveal's package image) and the
  // object told of each arrival; none flies without a destination.
  std::function<engine::Transform*(int32_t reward_type)> fly_destination;
  std::function<engine::GameObject*(int32_t reward_type)> fly_receiver;
  // The card-pack reveal of a pack won by a quest.
  std::function<void(std::shared_ptr<RewardDataSetForClient> set, const std::string& sprite)> show_quest_reward;
  // The rewarded video of a doubled claim; `cancel` runs when not watched.
  std::function<void(Action cancel)> show_video_double;
  // Whether a complete quest offers the doubled claim (a video is ready).
  std::function<bool()> double_claim_offered;
  // Where presentations that outlive a screen run (the application root,
  // the lobby screen).
  std::function<engine::Component*()> routine_host;
  Action battle_page_update_quest_info;
  std::function<bool()> battle_page_active;
  std::function<bool()> tutorial_remaining;
  std::function<void(bool shown)> side_ui;
  std::function<bool()> search_shown;
  std::function<bool()> result_screen_shown;
  // A castle quest's completion banner; the popup root's when not set.
  std::function<void(std::shared_ptr<const UserQuestDailyCastleSlot> slot, float delay)> castle_banner;
  // An attendance step's banner; the popup root's when not set.
  std::function<void(std::shared_ptr<const UserAttendanceSlot> slot, float delay)> attendance_banner;
  // The wardrobe opened on a skin of an attendance slot; `closed` runs
  // when the wardrobe closes.
  std::function<void(int32_t hero_id, int32_t skin_id, Action closed)> open_wardrobe;
  // The pack-contents tooltip: opened for a pack in a league over a
  // rectangle, closed, and whether it is up.
  std::function<void(int32_t pack_id, int32_t league, engine::RectTransform* over)> card_pack_tooltip_open;
  Action card_pack_tooltip_close;
  std::function<bool()> card_pack_tooltip_shown;
  // The tooltip registered with the touch manager for touch-down notices
  // (a touch elsewhere closes it), or unregistered.
  std::function<void(bool listen)> card_pack_tooltip_listen;
  // The bottom menu's canvas raised over a hero model, and put back.
  Action menu_canvas_skin;
  Action menu_restore_layer;
  // The lobby page shown (3: the battle page).
  std::function<int()> menu_current_page;

  static QuestHooks& Get() {
    static QuestHooks hooks;
    return hooks;
  }
};
