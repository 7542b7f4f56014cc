/*
 * Keeps the mail rows in step with the mail manager's list and tracks which claims are still
 * running. Opening the page clears it and asks for the mails; the answer rebuilds every row, or
 * sets a flag that makes Update ask again when another query ends. Rows are held in a list for
 * their order and in a map by slot id for lookup, and both must change together. Claims are
 * tracked by slot id apart from the rows, so they survive a rebuild.
 */
#include "ui/screens/social/mail/UIMail_Box.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "social/mail/UserMailManager.h"
#include "ui/screens/social/SocialHooks.h"
#include "ui/screens/social/mail/UIMail_Item.h"

void UIMail_Box::InitSingleton() {
  UISingleton<UIMail_Box>::InitSingleton();
  // The source is only a pattern for copies, so it is hidden; each copy is activated when made.
  if (item_source != nullptr) item_source->gameObject()->SetActive(false);
}

void UIMail_Box::InitUserData() {
  _list_request_claim.clear();
  // The mails looked at belong to the account that looked.
  _dic_check_mail.clear();
  _wait_for_query = false;
}

void UIMail_Box::Show() {
  // Rows of the last opening are dropped first, so old mails are not shown while the answer is
  // awaited.
  RemoveAll();
  UISingleton<UIMail_Box>::Show();
  if (!UserMailManager::has_instance()) return;
  UserMailManager::instance().getMails([](bool ok) {
    // The box is looked up when the answer arrives instead of being captured, so an answer after
    // its end is ignored.
    if (UIMail_Box* box = UIMail_Box::instance()) box->QueryMailCallback(ok);
  }, false);
}

void UIMail_Box::Update() {
  if (!_wait_for_query || !UserMailManager::has_instance() || UserMailManager::instance().quering()) return;
  // Cleared before asking, because the callback may set it again if this query fails as well.
  _wait_for_query = false;
  UserMailManager::instance().getMails([](bool ok) {
    if (UIMail_Box* box = UIMail_Box::instance()) box->QueryMailCallback(ok);
  }, false);
}

void UIMail_Box::RemoveAll() {
  for (UIMail_Item* item : _item_list) {
    item->gameObject()->SetActive(false);
    engine::GameObject::Destroy(item->gameObject());
  }
  _item_list.clear();
  _item_map.clear();
  // The empty notice stays up until a successful answer brings rows.
  if (txt_empty != nullptr) txt_empty->SetActive(true);
}

void UIMail_Box::RefreshButton() {
  if (const auto& update = SocialHooks::Get().mail_button_update) update();
}

void UIMail_Box::QueryMailCallback(bool result) {
  if (!result) {
    // Another caller's query holds the mail data: fill once it is done.
    _wait_for_query = UserMailManager::has_instance() && UserMailManager::instance().quering();
    return;
  }
  RemoveAll();
  for (const std::shared_ptr<UserMail>& mail : UserMailManager::instance().mail_list()) {
    if (mail == nullptr) continue;
    if (mail->slot_id == 0) {
      // An unfinished row hides only itself.
      engine::LogError("UserMail.id is zero");
      continue;
    }
    if (mail->state != 0) {
      engine::LogError("UesrMail state is wrong : {0}", mail->state);
      continue;
    }
    // The first mail with a slot id gets the row; a later duplicate adds none.
    if (!_item_map.contains(mail->slot_id) && item_source != nullptr) {
      engine::GameObject* copy = engine::GameObject::Instantiate(*item_source->gameObject(), item_root);
      copy->SetActive(true);
      auto* item = copy->GetComponent<UIMail_Item>();
      item->Link();
      item->Setup(mail);
      _item_list.push_back(item);
      _item_map[mail->slot_id] = item;
    }
    // A mail whose reward type or amount has changed since it was looked at counts as not looked
    // at again.
    auto held = _dic_check_mail.find(mail->slot_id);
    if (held != _dic_check_mail.end() &&
        (held->second->reward_type != mail->reward_type || held->second->reward_amount != mail->reward_amount)) {
      _dic_check_mail.erase(held);
    }
  }
  // Looked-at entries without a row are dropped, so the badge does not count mails that are gone.
  std::erase_if(_dic_check_mail, [this](const auto& entry) { return !_item_map.contains(entry.first); });
  Place();
  if (txt_empty != nullptr) txt_empty->SetActive(_item_list.empty());
  RefreshButton();
}

void UIMail_Box::Place() {
  for (size_t i = 0; i < _item_list.size(); ++i) {
    auto* rect = _item_list[i]->gameObject()->GetComponent<engine::RectTransform>();
    if (rect == nullptr) continue;
    // Rows hang from the top of their root, one under the other.
    rect->SetAnchorMin({0.5f, 1.0f});
    rect->SetAnchorMax({0.5f, 1.0f});
    // The half row centers each row in its band: with a height of 150, row 0 sits at -75 and row 1
    // at -225.
    rect->SetAnchoredPosition({0.0f, -kRowHeight * (static_cast<float>(i) + 0.5f)});
  }
}

void UIMail_Box::OnDeleteMail(const UserMail& mail) {
  auto found = _item_map.find(mail.slot_id);
  if (found != _item_map.end()) {
    UIMail_Item* item = found->second;
    // The row pointer is copied out first, since erasing the entry invalidates the iterator.
    _item_map.erase(found);
    std::erase(_item_list, item);
    _dic_check_mail.erase(mail.slot_id);
    item->gameObject()->SetActive(false);
    engine::GameObject::Destroy(item->gameObject());
    Place();
    if (txt_empty != nullptr) txt_empty->SetActive(_item_list.empty());
    RefreshButton();
  }
  // Done even when no row was found, as a rebuild may have removed it while the claim ran.
  RemoveRequestSlotID(mail);
}

// Kept free of duplicates, so a claim started twice is listed once.
void UIMail_Box::AddRequestSlotID(const UserMail& mail) {
  if (!Check_Request(mail)) _list_request_claim.push_back(mail.slot_id);
}

void UIMail_Box::RemoveRequestSlotID(const UserMail& mail) { std::erase(_list_request_claim, mail.slot_id); }

bool UIMail_Box::Check_Request(const UserMail& mail) const {
  return std::find(_list_request_claim.begin(), _list_request_claim.end(), mail.slot_id) != _list_request_claim.end();
}

void UIMail_Box::OnSelectClaim(const std::shared_ptr<UserMail>& mail,
                               std::function<void(std::shared_ptr<MsgPackMessage>)> callback) {
  if (mail == nullptr) return;
  auto found = _item_map.find(mail->slot_id);
  // Only a mail with a row can be claimed this way; otherwise nothing is sent and the callback is
  // not called.
  if (found != _item_map.end()) found->second->OnBtnClaim(std::move(callback));
}
