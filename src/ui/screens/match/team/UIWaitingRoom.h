#pragma once
// The 3v3 waiting room of a guild: three member cards, the own hero and
// ready mark, and the host's start. Every change goes to the room on the
// match server first (through the team room client); the room changes on
// its answer. Member messages naming a card outside the three are ignored.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Routine.h"
#include "match/online/TeamRoomScreens.h"
#include "ui/framework/UISingleton.h"

class UIWaitingRoom_Slot;
namespace engine {
class Button;
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

class UIWaitingRoom : public UISingleton<UIWaitingRoom> {
 public:
  static constexpr int member_count = 3;
  static constexpr float kTallRootY = -145.91f;
  static constexpr float kRootY = -85.49f;

  engine::RectTransform* tr_root = nullptr;
  engine::Button* btn_battle = nullptr;
  engine::Text* txt_btn_status = nullptr;
  engine::GameObject* tr_effect_outline = nullptr;
  // [0] cancelling the ready mark, [1] starting and marking ready.
  std::array<std::string, 2> sprite_button_colors{"button_waiting_cancel", "button_waiting_go"};
  UIWaitingRoom_Slot* slot_source = nullptr;

  std::vector<UIWaitingRoom_Slot*> _members_slot;
  UIWaitingRoom_Slot* _my_member_slot = nullptr;
  bool _interactable = false;
  std::string _server_addr;
  int32_t _server_port = 0;
  int32_t _match_type = 0;
  int64_t _room_id = 0;
  int32_t _status_id = 0;
  bool _change_hero = false;

  bool interactable() const { return _interactable; }
  int64_t room_id() const { return _room_id; }
  const std::vector<UIWaitingRoom_Slot*>* GetMembersSlot() const {
    return _members_slot.empty() ? nullptr : &_members_slot;
  }

  void InitSingleton() override;
  void PrepareEnterRoom(const std::string& server_addr, int32_t server_port, int32_t match_type, int64_t room_id);
  void SetMembersInfo_EnterRoomAck(const std::vector<TeamRoomMember>& members_info);
  void SetMemberInfo_EnterRoomInfo(const TeamRoomMember& member_info);
  void ChangeHeroAck(int32_t ref_id, int32_t edge_id, int32_t skin_id);
  void ChangeHeroInfo(int32_t member_id, int32_t ref_id, int32_t edge_id, int32_t skin_id);
  void ChangeStatusAck(int32_t status_id);
  void ChangeStatusInfo(int32_t member_id, int32_t status_id);
  void LeaveWaitingRoomInfo(int32_t leave_member_id, int32_t member_slot_id, int32_t host_id);
  void LeaveWaitingRoomAck();
  void EnterBattleServer();
  void OnBtnLeaveRoom();
  void OnBtnChangeHero(int32_t ref_id);
  void ShowSelectHero();

 private:
  void MakeSlots();
  void Enter(UIWaitingRoom_Slot& slot, const TeamRoomMember& member);
  void BringIntoView();
  void CheckHost();
  void SetFunctionToButton();
  void SetButtonStatus(int32_t status);
  void OnBtnStartBattle();
  void OnBtnChangeStatus();
  bool CheckAlone() const;
  bool CheckReady() const;
  UIWaitingRoom_Slot* SlotOf(int32_t member_id) const;
  void SetButtonLook(const char* text_key, int sprite, bool outline);
  void CloseRoom(bool keep_members);
  engine::Routine PlayEntry(UIWaitingRoom_Slot* slot);
};
