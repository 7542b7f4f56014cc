#pragma once
// A player's request to join, shown to members who may accept: the name,
// honour picture and league, and the accept and refuse buttons. Answering
// disables both until the row is drawn again (a refused send enables them).

#include <memory>
#include <vector>

#include "ui/screens/social/chat/UISocial_ChatItem_Base.h"

namespace engine {
class Button;
}

class UISocial_ChatItem_JoinRequest : public UISocial_ChatItem_Base {
 public:
  engine::Text* txt_request_user_name = nullptr;
  engine::Image* icon_honor = nullptr;
  engine::Image* icon_league = nullptr;
  std::vector<engine::Button*> arr_btn;

  void Awake() override;
  void Setup(const std::shared_ptr<GuildMessage>& message);
  using UISocial_ChatItem_Base::Setup;
  void OnBtnConfirm(bool accept);
  void EnableBtn(bool enable);
  int32_t slot_id() const { return _slot_id; }

 private:
  int32_t _slot_id = 0;
};
