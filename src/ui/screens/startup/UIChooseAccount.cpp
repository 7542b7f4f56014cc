#include "ui/screens/startup/UIChooseAccount.h"

#include <fmt/format.h>

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "refdata/IconData.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/anim/PopupAnimation.h"
#include "ui/framework/anim/UIBlurredBackground.h"
#include "ui/framework/popup/UIPopupRoot.h"
#include "ui/framework/widgets/buttons/QButton.h"
#include "userdata/account/UserGameData.h"

void UIChooseAccount::InitSingleton() {
  UISingleton<UIChooseAccount>::InitSingleton();
  gameObject()->SetActive(false);
}

void UIChooseAccount::SetPlayerIcon(engine::Image* image, const UserGameData* data) {
  if (image == nullptr || data == nullptr) return;
  if (auto sprite = data->player_icon_sprite()) image->set_sprite(sprite->name);
}

std::string UIChooseAccount::NameText(const UserGameData* data) {
  if (data == nullptr) return {};
  return fmt::format("<color=#F6DB78FF><I>Lv.{0}</I></color> {1}", data->castle_level, data->name);
}

// A type the table does not hold (the server sends the old one) shows no
// icon and says so, where the table would have been read past its end.
bool UIChooseAccount::SetPidIcon(engine::Image* image, int pid_type) const {
  if (image == nullptr) return false;
  auto found = pid_icons.find(pid_type);
  if (found == pid_icons.end()) {
    engine::LogError("choose account : no platform icon for pid type {0}", pid_type);
    image->gameObject()->SetActive(false);
    return false;
  }
  image->set_sprite(found->second);
  image->gameObject()->SetActive(true);
  return true;
}

engine::Routine UIChooseAccount::Show(int old_pid_type, std::shared_ptr<UserGameData> old_data, int current_pid_type,
                                      std::shared_ptr<UserGameData> current_data, std::function<void(int)> callback) {
  if (background != nullptr) background->SnapScreen();
  wait_choose = true;
  if (btn_old != nullptr) btn_old->set_interactable(true);
  if (btn_current != nullptr) btn_current->set_interactable(true);
  SetPidIcon(old_pid_icon, old_pid_type);
  if (current_pid_type >= 1) {
    SetPidIcon(current_pid_icon, current_pid_type);
  } else if (current_pid_icon != nullptr) {
    current_pid_icon->gameObject()->SetActive(false);
  }
  SetPlayerIcon(old_player_icon, old_data.get());
  SetPlayerIcon(current_player_icon, current_data.get());
  if (old_player_name != nullptr) old_player_name->set_text(NameText(old_data.get()));
  if (current_player_name != nullptr) current_player_name->set_text(NameText(current_data.get()));
  // A close begun while the popup was put away at registration never ran
  // its course; the close of this choice must start afresh.
  if (popup_animation != nullptr) popup_animation->ResetCloseTween();
  // Over the screen whose bind found the old account (the options, the
  // friends page), which the scene made after the start-up's screens; the
  // confirmation's popup comes to the front over it in turn.
  gameObject()->SetAsLastSibling();
  UIBase::Show();
  if (popup_animation != nullptr) popup_animation->open();
  while (wait_choose) co_await engine::NextFrame{};
  // The close animation hides the object at its end.
  while (gameObject()->activeSelf()) co_await engine::NextFrame{};
  if (callback) callback(choose_result);
}

void UIChooseAccount::Confirm(QButton* button, const char* text, int result) {
  if (button != nullptr) button->set_interactable(false);
  UIPopupRoot* popups = UIPopupRoot::instance();
  if (popups == nullptr) return;
  popups->SpawnPopup(
      UIPopupRoot::BuiltInType::YesNo, StringManager::FindUIString("UI_OPTION_ACCOUNT_TITLE"),
      StringManager::FindUIString(text),
      [this, button, result](UIPopup&) {
        if (button != nullptr) button->set_interactable(true);
        if (popup_animation != nullptr) {
          popup_animation->close();
        } else {
          gameObject()->SetActive(false);
        }
        wait_choose = false;
        choose_result = result;
      },
      [button](UIPopup&) {
        if (button != nullptr) button->set_interactable(true);
      });
}

void UIChooseAccount::onBtnOld() { Confirm(btn_old, "CHOOSE_ACCOUNT_CONFIRM_OLD", kOld); }

void UIChooseAccount::onBtnCurrent() { Confirm(btn_current, "CHOOSE_ACCOUNT_CONFIRM_CURRENT", kCurrent); }
