#pragma once
// The small menu a player list opens beside a row's profile button: the
// player's level and name, and the profile, a friendship match (friends
// only) and the battle log. It follows its row on screen and closes within
// a tenth of a second once the row leaves its list's view or is no longer
// shown, or when the profile screen is open.

#include <cstdint>
#include <string>

#include "ui/framework/UISingleton.h"

namespace engine {
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

class UIProfileMenu : public UISingleton<UIProfileMenu> {
 public:
  enum INITCLASS { DEFAULT = 0, UIACHIEVEMENT = 1, UIRANKING = 2, UISOCIAL = 3 };
  static constexpr float kCheckInterval = 0.1f;

  engine::Text* txt_name = nullptr;
  engine::GameObject* menu_profile = nullptr;
  engine::GameObject* menu_friendship_match = nullptr;
  engine::GameObject* menu_battle_log = nullptr;

  void InitSingleton() override;
  using UISingleton<UIProfileMenu>::Show;
  void Show(engine::RectTransform* target, int32_t user_id, int32_t level, const std::string& name, int32_t score,
            bool is_friend, INITCLASS show_init_class);
  void LateUpdate() override;
  void MoveToTarget();

  void OnBtnProfile();
  void OnBtnFriendShipBattle();
  void OnBtnBattleLog();
  void OnBtnClose() { Hide(); }

  int32_t user_id() const { return _user_id; }
  const engine::RectTransform* viewport_mask() const { return _viewport_mask; }

 private:
  void PushLister() const;
  float Now() const;

  engine::RectTransform* tr = nullptr;
  engine::RectTransform* target_tr = nullptr;
  engine::RectTransform* _viewport_mask = nullptr;
  int32_t _user_id = 0;
  std::string _user_name;
  int32_t _user_score = 0;
  float _next_check_time = 0.0f;
  INITCLASS _show_init_class = DEFAULT;
};
