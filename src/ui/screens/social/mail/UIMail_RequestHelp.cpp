/*
 * Runs the help request page: rows cloned from a template pick a category, and the send button
 * passes the choice and the typed text to UserMailManager. A row's click travels through its
 * stored callback to the page singleton, which records the id and hides the list. The rows stay
 * between visits, while the choice and the text are reset each time the page is shown. Sending
 * locks its button until the reply arrives.
 */
#include "ui/screens/social/mail/UIMail_RequestHelp.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/InputField.h"
#include "refdata/config/RefClientConfig.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/strings/StringManager.h"
#include "social/mail/UserMailManager.h"
#include "ui/framework/notice/UIInform.h"
#include "ui/framework/popup/PartLink.h"
#include "ui/framework/widgets/input/InputFieldValidator.h"
#include "ui/screens/social/guild/GuildScreenKit.h"
#include "ui/screens/social/mail/UIMail.h"

void UIMail_CategoryItem::Awake() {
  engine::GameObject& self = *gameObject();
  // Rows are copies of one template, so the part pointers are turned to this copy's own children
  // before Setup writes through them.
  txt_name = PartLink::Own(txt_name, self);
  image_check = PartLink::OwnObject(image_check, self);
  if (auto* button = gameObject()->GetComponent<engine::Button>()) {
    // Clearing first leaves exactly one handler on the button, so a click reports the choice once.
    button->RemoveAllListeners();
    button->AddListener([this] { OnBtnClick(); });
  }
}

void UIMail_CategoryItem::Setup(int32_t id, const std::string& key, bool check,
                                std::function<void(int32_t, const std::string&)> callback) {
  _id = id;
  _string_id = key;
  _callback = std::move(callback);
  if (txt_name != nullptr) txt_name->set_text(StringManager::FindUIString(key));
  SetCheck(check);
}

void UIMail_CategoryItem::SetCheck(bool check) {
  if (image_check != nullptr) image_check->SetActive(check);
}

void UIMail_CategoryItem::OnBtnClick() {
  if (_callback) _callback(_id, _string_id);
}

void UIMail_RequestHelp::InitSingleton() {
  UISingleton<UIMail_RequestHelp>::InitSingleton();
  if (category_item_source != nullptr) category_item_source->gameObject()->SetActive(false);
  if (category_root != nullptr) category_root->SetActive(false);
  if (message != nullptr) message->set_onValidateInput(InputFieldValidator::normalValidate);
  gameObject()->SetActive(false);
}

// Ids run from 1 to the configured count, and an id without a row or with a value of 0 is skipped.
void UIMail_RequestHelp::PrepareCategory() {
  const int count = static_cast<int>(RefClientConfig::GetFloat("help_category.count"));
  for (int id = 1; id <= count; ++id) {
    const RefClientConfig* row = RefClientConfig::GetConfig("help_category." + std::to_string(id));
    if (row == nullptr || row->n_value == 0.0f || category_item_source == nullptr) continue;
    engine::GameObject* copy = engine::GameObject::Instantiate(*category_item_source->gameObject(), category_root);
    copy->SetActive(true);
    auto* item = copy->GetComponent<UIMail_CategoryItem>();
    // The page is looked up at click time instead of being captured, so a click does nothing when
    // no page exists.
    item->Setup(id, row->s_value, false, [](int32_t chosen, const std::string& key) {
      if (UIMail_RequestHelp* page = UIMail_RequestHelp::instance()) page->OnBtnCategoryItem(chosen, key);
    });
    if (auto* rect = copy->GetComponent<engine::RectTransform>()) {
      // The offset follows the number of rows already built, not the id, so skipped ids leave no
      // gap. With ids 1 to 3 and 2 switched off, id 1 sits at 180 and id 3 at 100.
      rect->SetAnchoredPosition({0.0f, 180.0f - 80.0f * static_cast<float>(_category_list.size())});
    }
    _category_list.push_back(item);
  }
}

void UIMail_RequestHelp::Show() {
  if (message != nullptr) message->set_text({});
  // Built once and then reused. If no row came out, the next Show tries again.
  if (_category_list.empty()) PrepareCategory();
  if (category != nullptr) category->set_text(StringManager::FindUIString("MAIL_HELP_CATEGORY_TITLE"));
  // Real ids start at 1, so -1 can mean that nothing is chosen yet.
  _cur_category = -1;
  UISingleton<UIMail_RequestHelp>::Show();
}

void UIMail_RequestHelp::OnBtnCategory() {
  GuildScreenKit::Sound(Const::UISound_Default_Touch01);
  if (category_root != nullptr) category_root->SetActive(true);
  // Check marks are refreshed on opening, because choosing a row hides the list at once.
  for (UIMail_CategoryItem* item : _category_list) item->SetCheck(item->id() == _cur_category);
}

void UIMail_RequestHelp::OnBtnCategoryItem(int32_t id, const std::string& key) {
  GuildScreenKit::Sound(Const::UISound_Default_Touch01);
  SetCategoryItem(id, key);
  OnHideCategory();
}

void UIMail_RequestHelp::OnHideCategory() {
  if (category_root != nullptr) category_root->SetActive(false);
}

void UIMail_RequestHelp::SetCategoryItem(int32_t id, const std::string& key) {
  _cur_category = id;
  if (category != nullptr) category->set_text(StringManager::FindUIString(key));
}

void UIMail_RequestHelp::OnBtnSend() {
  GuildScreenKit::Sound(Const::UISound_Default_Touch01);
  if (_cur_category == -1) {
    GuildScreenKit::Warn("MAIL_HELP_INPUT_ERROR_SELECT_CATEGORY");
    return;
  }
  // An input field that isn't linked is treated like an empty message.
  const std::string text = message != nullptr ? message->text() : std::string();
  if (text.empty()) {
    GuildScreenKit::Warn("MAIL_HELP_INPUT_ERROR_EMPTY_MESSAGE");
    return;
  }
  // Locked only after both checks pass, so a refused attempt leaves the button usable while a
  // pending request can't be sent twice.
  if (btn_send != nullptr) btn_send->set_interactable(false);
  engine::Ref<UIMail_RequestHelp> self(this);
  UserMailManager::instance().requestHelp(_cur_category, text, [self](bool ok) {
    UIMail_RequestHelp* page = self.get();
    // The reply may come when the page no longer exists, hence the check. The button is unlocked
    // on success and failure alike, and after a failure the text and category are still there for
    // another try.
    if (page != nullptr && page->btn_send != nullptr) page->btn_send->set_interactable(true);
    if (!ok) {
      GuildScreenKit::Warn("MAIL_HELP_INPUT_SEND_FAIL");
      return;
    }
    if (UIMail* mail = UIMail::instance()) mail->OnBtnBox();
    GuildScreenKit::Sound(Const::UISound_Default_Alert_Complete);
    if (UIInform* inform = UIInform::instance()) {
      inform->Single(UIInform::Type_Info, StringManager::FindUIString("MAIL_HELP_INPUT_SEND_SUCCESS"));
    }
  });
}
