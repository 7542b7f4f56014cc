// The options' e-mail block: shown while the server's regional e-mail event
// runs, with the player's registered address or the way to register one.

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/text/Text.h"
#include "refdata/config/RefClientConfig.h"
#include "refdata/constants/GameConstShop.h"
#include "refdata/strings/StringManager.h"
#include "ui/screens/options/OptionHooks.h"
#include "ui/screens/options/UIInputEmail.h"
#include "ui/screens/options/UIOption.h"
#include "userdata/UserDataManager.h"
#include "userdata/account/AdEmailData.h"
#include "userdata/managers/progress/EventTriggerManager_Client.h"
#include "userdata/managers/progress/RTSEventTrigger.h"

namespace {

constexpr int32_t kEmailEvent = GameConst::EventTrigger::CN_HK_PaymentRewardEvent;
constexpr int32_t kEmailType = GameConst::EmailType::CN_HK_PaymentRewardMail;

void SetActive(engine::GameObject* o, bool active) {
  if (o != nullptr) o->SetActive(active);
}

// Moves the account block to that place among a parent's children.
void Place(engine::GameObject* block, engine::GameObject* parent, int index) {
  if (block == nullptr || parent == nullptr) return;
  // The parent is changed only when it differs, but place and scale are set on every call.
  if (block->parent() != parent) block->SetParent(parent, false);
  block->SetSiblingIndex(index);
  block->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
}

}  // namespace

void UIOption::InitUserData() {
  UISingleton<UIOption>::InitUserData();
  // Kept for Update and CheckEmailInputTime, which compare its state later. It may be null, in
  // which case the block starts hidden and neither of them acts on it.
  _email_trigger = EventTriggerManager_Client::instace().GetEventTrigger(kEmailEvent);
  RefreshRoot(_email_trigger != nullptr && _email_trigger->isActive());
  if (tr_record_option != nullptr) {
    tr_record_option->SetActive(UserDataManager::is_instance_created() && UserDataManager::instance().is_gm());
  }
}

// Asks for the object's own flag, not whether it is visible, so the answer also holds while Show
// prepares the screen before it is activated.
bool UIOption::email_block_shown() const { return root_email_enrollment != nullptr && root_email_enrollment->activeSelf(); }

// Shows or hides the block and moves the account block to match. While the tutorial remains, the
// block is hidden and both the remembered state and the account block's place stay as they were.
void UIOption::RefreshRoot(bool active_email) {
  if (OptionHooks::TutorialRemains()) {
    SetActive(root_email_enrollment, false);
    return;
  }
  // Update compares the trigger with this value. Without the assignment the two would go on
  // differing and CheckEmailInputTime would run every frame.
  _prev_email_input_state = active_email;
  SetActive(root_email_enrollment, active_email);
  // With the e-mail block shown, the account block becomes the second child of the scrolled
  // contents; without it, the first child of the vertical layout.
  if (active_email) {
    Place(tr_account, tr_scroll_contents, 1);
  } else {
    Place(tr_account, root_vertical_layout, 0);
  }
}

// The event window opened or closed: the block follows, and a closing
// window takes an open e-mail popup with it.
void UIOption::CheckEmailInputTime() {
  // Acts only when the block and the event window disagree, so repeated calls, such as the one in
  // each Show, change nothing further.
  if (_email_trigger == nullptr || OptionHooks::TutorialRemains()) return;
  const bool active = _email_trigger->isActive();
  if (email_block_shown() && !active) {
    RefreshRoot(false);
    UIInputEmail* popup = UIInputEmail::instance();
    if (popup != nullptr && popup->gameObject()->activeSelf()) popup->OnBtnClose();
  } else if (!email_block_shown() && active) {
    RefreshRoot(true);
  }
}

void UIOption::RefreshEmailEnrollmentRoot() {
  // Depends on the block's current visibility, which is why Show calls CheckEmailInputTime first.
  if (!email_block_shown()) return;
  const std::shared_ptr<UserEmail> row = EventTriggerManager_Client::GetUserEmail(kEmailType);
  // A row with an empty address counts as not registered. Exactly one of buttons 0 and 1 is then
  // active, and button 2 stays on in both cases. The indexes are those OnBtnEmailEnrollment
  // handles.
  const bool registered = row != nullptr && !row->email_address.empty();
  SetActive(tr_email_btns[0], !registered);
  SetActive(tr_email_btns[1], registered);
  SetActive(tr_email_btns[2], true);
  if (txt_user_email != nullptr) {
    txt_user_email->gameObject()->SetActive(registered);
    // registered implies that row is not null, so the address is read only behind this check.
    if (registered) txt_user_email->set_text(row->email_address);
  }
  if (txt_service_transfer != nullptr) {
    txt_service_transfer->set_text(StringManager::FindUIString(registered ? "COLLECT_EMAIL_AFTER_DESC" : "COLLECT_EMAIL_BEFORE_DESC"));
  }
}

// 0 registers, 1 changes, 2 opens the regional notice page (traditional
// Chinese takes its own page).
void UIOption::OnBtnEmailEnrollment(int index) {
  switch (index) {
    case 0:
    case 1:
      if (UIInputEmail* popup = UIInputEmail::instance()) {
        // Both buttons open the same popup for the same e-mail type; only the mode differs. Any
        // index outside 0 to 2 is ignored.
        popup->Show(index == 0 ? UIInputEmail::popup_type_enrollment : UIInputEmail::popup_type_modified, kEmailType);
      }
      break;
    case 2:
      OpenWebPage(RefClientConfig::GetString(StringManager::cur_language_type() == StringManager::ZH_TW
                                                 ? "brenlow_notics_url_zhTW"
                                                 : "brenlow_notics_url_zhCN"));
      break;
    default:
      break;
  }
}
