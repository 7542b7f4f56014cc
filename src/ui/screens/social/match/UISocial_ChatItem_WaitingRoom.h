#pragma once
// A guild team room (3v3) in the guild chat: its host, up to three member
// places and the join button. While the player sits in the very room the
// cell shows, it shows the live room's members; otherwise the members the
// message stored. The room names the match server to connect to: only a
// host the game server lists among its regions is entered.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "ui/screens/social/chat/UISocial_ChatItem_Base.h"

namespace engine {
class Button;
}

class UICardHeroEdge;
struct GuildMessage_WaitingRoomMemberInfo;
struct TeamRoomMember;

// One member place of the room.
class UISocial_ChatItem_WaitingRoom_User : public engine::Component {
 public:
  engine::Text* txt_user_name = nullptr;
  engine::Image* icon_honor = nullptr;
  engine::Image* icon_hero = nullptr;
  engine::Image* img_title_base = nullptr;
  UICardHeroEdge* hero_edge = nullptr;
  engine::GameObject* tr_root = nullptr;
  engine::GameObject* tr_host = nullptr;
  int32_t member_id = 0;
  bool is_my = false;

  void Awake() override;
  void Setup(const GuildMessage_WaitingRoomMemberInfo& member);
  void SetupConnectedMember(const TeamRoomMember& member);
  void UpdateHeroIcon(int32_t hero_id, int32_t skin_id);
  void UpdatePlayerIcon(int32_t icon_id);
  void LeaveWaitingRoom();

 private:
  void Fill(int32_t id, const std::string& name, int32_t hero, int32_t skin, int32_t icon, int32_t role, int32_t edge,
            const std::string& banner);
};

class UISocial_ChatItem_WaitingRoom : public UISocial_ChatItem_Base {
 public:
  static constexpr int32_t kTeamMatch = 12;

  engine::Image* img_icon_league = nullptr;
  engine::Image* img_icon_profile = nullptr;
  engine::Text* txt_title = nullptr;
  engine::RectTransform* rt_title_root = nullptr;
  engine::Button* btn_join = nullptr;
  std::vector<UISocial_ChatItem_WaitingRoom_User*> arr_ui_match_members;

  void Awake() override;
  void Setup(const std::shared_ptr<GuildMessage>& message);
  using UISocial_ChatItem_Base::Setup;
  void OnBtnEnterRoom();
  void UpdateBtnState(bool gray_scale);
  void LeaveWaitingRoom();
  void ChangeHero(const TeamRoomMember& member);
  UISocial_ChatItem_WaitingRoom_User* GetMemberSlot(int32_t member_id) const;
  bool connected() const { return _connected; }

  // The cell that shows the room the player sits in (the live room's chat
  // banner), or none (also once it is destroyed); the room pushes departures and hero changes into it.
  static UISocial_ChatItem_WaitingRoom* connect_banner() { return _connect_banner.get(); }

 private:
  void SetupTitle();
  void PlayAnimation();
  void CopyLiveMembers();

  bool _connected = false;
  static inline engine::Ref<UISocial_ChatItem_WaitingRoom> _connect_banner;
};
