#pragma once
// The coupon popup: a code redeemed on the game server, whose reward comes
// as mail. The prompt text stays in the field until the player types; OK
// on the untouched prompt (or nothing) closes without asking the server.

#include <memory>
#include <string>

#include "ui/framework/UISingleton.h"

class MsgPackMessage;
class UIBlurredBackground;
namespace engine {
class CanvasGroup;
class InputField;
}  // namespace engine

class UIInputCoupon : public UISingleton<UIInputCoupon> {
 public:
  static constexpr const char* kUnknownError = "unknown..";

  UIBlurredBackground* background = nullptr;
  engine::InputField* input_field = nullptr;
  engine::CanvasGroup* canvas_group = nullptr;

  void InitSingleton() override;
  using UIBase::Show;
  void Show(const std::string& init_text);
  void OnOK();
  void OnCancel() { Hide(); }
  void QueryMailCallback(bool result);
  // The text shown for the server's refusal message.
  static std::string ErrorText(const std::string& error_message);

 private:
  void OnCouponReply(const std::shared_ptr<MsgPackMessage>& reply);
  void SetControls(bool live);
};
