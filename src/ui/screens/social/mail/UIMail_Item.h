#pragma once
// One row of the mail box: the header and description its type gives, the
// reward's icon and amount, the times since arrival and left, and its one
// button: claim the reward, delete a mail without one, open a guild mail's
// detail or the monthly VIP popup. A guild mail's row hides until its
// guild's data has come.

#include <functional>
#include <memory>

#include "engine/scene/Component.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

class MsgPackMessage;
struct UserMail;

class UIMail_Item : public engine::Component {
 public:
  engine::Image* icon = nullptr;
  engine::Image* icon_guild_back = nullptr;
  engine::Text* btn_text = nullptr;
  engine::Text* txt_header = nullptr;
  engine::Text* txt_title = nullptr;
  engine::Text* txt_amount = nullptr;
  engine::Text* txt_received_time = nullptr;
  engine::Text* txt_expried_time = nullptr;
  engine::Text* txt_reward_name = nullptr;
  engine::Button* btn_confim = nullptr;

  void Awake() override { Link(); }
  // Points a copy's parts at its own (also before it was ever active).
  void Link();
  void Setup(const std::shared_ptr<UserMail>& mail);
  bool is_guild_message() const { return _is_guild_message; }
  const std::shared_ptr<UserMail>& user_mail() const { return _user_mail; }

  void OnBtnView();
  void OnBtnDelete();
  void OnBtnClaim();
  // A claim for another screen: no sound, toast, sync or fly-in.
  void OnBtnClaim(std::function<void(std::shared_ptr<MsgPackMessage>)> callback);
  void MoveEndEvent();

 private:
  void SetupReward();
  void SetupBtnState();
  void SetupGuildMail();

  std::shared_ptr<UserMail> _user_mail;
  bool _is_guild_message = false;
};
