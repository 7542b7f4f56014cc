#pragma once
// One match reward slot: the card pack a won match left in it, its price in
// keys or its free state, and the open button. Opening asks the winner
// card-pack screen, sends the reward request and, once the server has
// answered, opens the reveal with the pack flying into it. One request runs
// at a time across every slot.

#include <cstdint>
#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "ui/framework/widgets/fly/UIMoveToObj.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class MsgPackMessage;
struct RewardDataSetForClient;
struct UserMatchRewardSlot;

class UIMatchReward_Item : public engine::Component {
 public:
  // The slot's pack kind and its price's currency.
  static constexpr int32_t kRewardUnpackCardPack = 91;
  static constexpr int32_t kPaymentUnpackKey = 70;
  // The buff that makes every pack free while it runs.
  static constexpr int32_t kUnlimitedKeyBuff = 3;

  engine::Image* icon_reward = nullptr;
  engine::Image* icon_payment = nullptr;
  engine::Image* icon_league = nullptr;
  engine::Text* txt_league = nullptr;
  engine::Text* txt_payment_count = nullptr;
  engine::Text* txt_free = nullptr;
  engine::GameObject* tr_info = nullptr;
  engine::Image* img_btn_frame = nullptr;
  engine::GameObject* tr_btn_effect = nullptr;
  UIMoveToObj::MovetoParam move_param;
  engine::Button* btn_open = nullptr;

  // A reward request is under way (for every slot); it holds until the
  // server answers.
  static inline bool send_req = false;

  const std::shared_ptr<UserMatchRewardSlot>& user_match_reward() const { return _user_match_reward; }
  // None, or a row without a pack, shows an empty slot.
  void Setup(std::shared_ptr<UserMatchRewardSlot> row);
  int GetRewardPaymentValue() const;
  void OnBtnBuyReward();
  void SendBuyReward();
  void OnBtnCardpackInfo();
  // The slot opens for nothing: no price, or the unlimited-key buff runs.
  bool IsFree() const;
  // Where the reply leaves the slot (for tests): the last reply failed.
  bool last_request_failed() const { return _last_failed; }

 private:
  std::shared_ptr<UserMatchRewardSlot> _user_match_reward;
  bool _last_failed = false;

  void SetButtonFrame(int frame, bool highlight);
  void OnReply(const std::shared_ptr<MsgPackMessage>& reply);
  void OnFailure(const std::string& log_text);
  engine::Routine _StartCardpackProduct(std::shared_ptr<RewardDataSetForClient> reward);
};
