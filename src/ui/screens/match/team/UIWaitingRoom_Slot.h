#pragma once
// One of the three member cards of the 3v3 waiting room: the member's name,
// hero, banner and player icon, the host, ready and own badges, and the
// card's animation ("idle", "checked", "cancel"). A cleared card keeps its
// member record with member id 0.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "match/online/TeamRoomScreens.h"

class UICardHeroEdge;
namespace engine {
class Animator;
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

class UIWaitingRoom_Slot : public engine::Component {
 public:
  engine::GameObject* tr_root = nullptr;
  engine::GameObject* tr_ready = nullptr;
  engine::GameObject* tr_host = nullptr;
  engine::GameObject* tr_mine = nullptr;
  engine::Image* img_banner = nullptr;
  engine::Image* img_hero_icon = nullptr;
  UICardHeroEdge* hero_edge = nullptr;
  // The hero icon's touch: live on the own card only.
  engine::Button* btn_hero = nullptr;
  engine::Image* img_player_icon = nullptr;
  engine::Text* txt_user_name = nullptr;
  engine::Animator* animator = nullptr;
  // The trigger set last, for the samples and tests.
  std::string last_trigger;

  bool _is_host = false;
  bool _is_empty = true;
  bool _is_ready = false;
  bool _is_mine = false;
  std::optional<TeamRoomMember> _member_info;

  // The hero's icon: the random one without an actor row, a hero's skin
  // icon when its skin is known.
  static std::string GetHeroIcon(int32_t hero_ref_id, int32_t skin_id);

  // A copy reaches its own parts, not its template's.
  void Awake() override;

  int32_t member_id() const { return _member_info.has_value() ? _member_info->member_id : 0; }
  int32_t selected_hero_id() const { return _member_info.has_value() ? _member_info->member_hero_ref_id : 0; }
  bool is_host() const { return _is_host; }
  bool is_ready() const { return _is_ready || _is_empty; }
  bool is_empty() const { return !_member_info.has_value() || _is_empty; }
  bool is_mine() const { return _is_mine; }

  void SetMember(const TeamRoomMember& member) { _member_info = member; }
  void RefreshState();
  void ChangeStatus(int32_t status);
  void ChangeHero(int32_t hero, int32_t edge, int32_t skin);
  void ClearUserInfo();
  void AppointHost();
  void ResetTrigger();
  void SetTrigger(const char* trigger);
  void OnAnimationProcess(int index);
};
