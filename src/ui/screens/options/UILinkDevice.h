#pragma once
// Moving an account to another device with a one-time code: the old device
// asks the server for a code and shows it with a live countdown; the new
// device types it, sees both accounts and, after a yes, is linked to the
// found one and starts again. A paged popup with a back button that walks
// the pages visited; an expired code's page cannot be walked back from.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/util/Util.h"
#include "ui/framework/UISingleton.h"

class MsgPackMessage;
class UIBlurredBackground;
namespace engine {
class GameObject;
class InputField;
class Text;
}  // namespace engine

class UILinkDevice : public UISingleton<UILinkDevice> {
 public:
  enum Page : int {
    step_0 = 0,
    step_1_old_device = 1,
    step_2_old_device_same = 2,
    step_2_old_device_export_code = 3,
    step_3_old_device_export_code_timeout = 4,
    step_1_new_device = 5,
    step_2_new_device_confirm = 6,
    page_count = 7,
  };

  UIBlurredBackground* background = nullptr;
  engine::GameObject* btn_prev = nullptr;
  std::array<engine::GameObject*, page_count> pages{};
  engine::Text* txt_btn_old_device_same = nullptr;
  engine::Text* txt_old_device_same_title = nullptr;
  engine::Text* txt_old_device_same_desc = nullptr;
  engine::Text* txt_export_code = nullptr;
  engine::Text* txt_export_code_expire_time = nullptr;
  engine::InputField* input_import_code = nullptr;
  engine::Text* txt_confirm_current = nullptr;
  engine::Text* txt_confirm_new = nullptr;

  void InitSingleton() override;
  void Show() override;
  void Update() override;

  void OnBtnPrev() { prevPage(); }
  void OnBtnClose();
  void OnBtnBackButton();
  void onBtn_Step0_OldDevice();
  void onBtn_Step0_NewDevice();
  void onBtn_Step1_OldDdevice_Same();
  void onBtn_Step2_OldDevice_Same_OK() { OnBtnClose(); }
  void onBtn_Step1_OldDevice_ExportCode();
  void onBtn_Step3_Code_Timeout_Ok() { OnBtnClose(); }
  void onBtn_Step1_NewDevice_Import();
  void onBtn_Step2_NewDevice_Import_No() { OnBtnClose(); }
  void onBtn_Step2_NewDevice_Import_Yes();
  // The code input's filter: no surrogate halves, lower case raised.
  static char16_t codeValidate(const std::string& text, int char_index, char16_t ch);

  Page cur_page() const { return _cur_page; }
  const std::vector<Page>& page_stack() const { return _page_stack; }
  const std::string& link_code() const { return _link_code; }

 private:
  void reset();
  void showPage(Page page);
  void nextPage(Page page);
  void prevPage();
  void ShowExpired();
  bool updateLinkCodeExpireRemainTick();
  void OnCodeIssued(const std::shared_ptr<MsgPackMessage>& reply);
  void OnCodeFound(const std::shared_ptr<MsgPackMessage>& reply, const std::string& code);
  void OnLinked(const std::shared_ptr<MsgPackMessage>& reply);
  void AfterLink();
  void CloseOnOk(const std::string& title, const std::string& text);
  void ServerError(int32_t code);

  std::vector<Page> _page_stack;
  Page _cur_page = step_0;
  Util::DateTime _link_code_expire_time{};
  float _next_update_link_code_expire_time = 0;
  std::string _link_code;
  Util::DateTime _export_user_latest_login_time{};
};
