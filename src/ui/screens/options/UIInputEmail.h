#pragma once
// The e-mail popup of the options' e-mail block: an address typed twice,
// checked on the device (empty, not an address, unchanged, the two
// differing) and registered on the game server for its e-mail type. The
// server refusing the address (an invalid parameter) reads as an invalid
// address; any other failure shows the server error with its code.

#include <cstdint>
#include <memory>
#include <string>

#include "ui/framework/UISingleton.h"

class MsgPackMessage;
class UIBlurredBackground;
namespace engine {
class InputField;
class Text;
}  // namespace engine

class UIInputEmail : public UISingleton<UIInputEmail> {
 public:
  static constexpr const char* check_email_pattern = "([a-zA-Z0-9]{1,20})[@]([a-zA-Z0-9]{2,10})[.]([a-zA-Z0-9]{2,10})";
  static constexpr int popup_type_enrollment = 0;
  static constexpr int popup_type_modified = 1;

  UIBlurredBackground* background = nullptr;
  engine::Text* txt_title = nullptr;
  engine::Text* txt_desc_top = nullptr;
  engine::Text* txt_desc_bottom = nullptr;
  engine::InputField* if_email = nullptr;
  engine::InputField* if_email_check = nullptr;

  void InitSingleton() override;
  using UIBase::Show;
  void Show(int show_type, int32_t mail_type);
  void OnBtnConfirm();
  void OnBtnClose() { Hide(); }
  bool CheckInput() const;
  void EnrollmentEmail();
  void SetupEnrollment();
  void SetupModified();

  int32_t current_mail_type() const { return _current_mail_type; }

 private:
  void OnReply(const std::shared_ptr<MsgPackMessage>& reply);
  void Texts();

  bool _check_email = false;
  std::string _str_input;
  int32_t _current_mail_type = 0;
};
