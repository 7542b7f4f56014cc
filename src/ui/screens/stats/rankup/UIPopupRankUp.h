#pragma once
// The offer to leave the rookie league group for the main one. The first
// time on an account and device it explains the move (a tap turns it into
// the offer); the offer's yes asks the server to move the player up and
// then plays the rank-up presentation of the league the player lands in.
// One request at a time.

#include <memory>

#include "ui/framework/UISingleton.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine
class MsgPackMessage;

class UIPopupRankUp : public UISingleton<UIPopupRankUp> {
 public:
  static constexpr int32_t kNotExplained = -1;
  static constexpr int32_t kExplained = 0;
  static constexpr int32_t kWinCountAfterMoveUp = 899;
  static constexpr float kExplanationHeight = 2.0f;
  static constexpr float kOfferHeight = 25.4f;

  engine::Text* text_desc = nullptr;
  engine::GameObject* tr_pivot_btns = nullptr;
  engine::Button* btn_screen = nullptr;

  void InitSingleton() override;
  void Show() override;
  void OnBtnScreen();
  void OnBtnYes();
  void OnBtnNo();
  void OnBtnInfo();
  bool request_locked() const { return _req_lock; }

 private:
  void OnMoveUpReply(const std::shared_ptr<MsgPackMessage>& reply);
  void Describe(const char* code, float height);

  bool _req_lock = false;
};
