/*
 * Fills the banner strip from the server's notice list. SetupNoticeBanner, reached through a lobby
 * hook, throws away the old banners and queries NoticeManager; a good reply runs Build, which
 * copies the template once per matching notice and lets each copy load its picture. The flag
 * initnoti ties the steps together: InitUserData clears it at login, Build sets it, and while it
 * is set further calls do nothing.
 */
#include "ui/screens/lobby/badges/UIMenu_Button_NewNotice.h"

#include <fmt/format.h>

#include "app/config/CDNConfig.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/GameObjectCache.h"
#include "ui/framework/widgets/QWebImage.h"
#include "social/notices/Notice.h"
#include "social/notices/NoticeManager.h"
#include "ui/screens/lobby/LobbyHooks.h"

// The picture named by the notice's "image_url" in the current language
// (English when the notice has none in it), under "popup_image/" of the
// primary CDN.
void UINoticeBanner_Item::Setup(const Notice& notice) {
  notice_id = notice.id;
  const NoticePayload* payload = notice.payload_data();
  // Null is passed along from payload to content to name, so a notice lacking one of them still
  // reaches the image setup without a null being read.
  const NoticeContent* content = payload != nullptr ? payload->current_content() : nullptr;
  const std::string* name = content != nullptr ? content->get("image_url") : nullptr;
  if (img_notice != nullptr) {
    img_notice->Setup(CDNConfig::makeURL_Notice(true, name != nullptr ? *name : ""));
  }
  gameObject()->SetActive(true);
}

void UINoticeBanner_Item::SetupEmpty() {
  notice_id = 0;
  if (img_notice != nullptr) img_notice->SetupEmpty();
  gameObject()->SetActive(true);
}

void UIMenu_Button_NewNotice::InitSingleton() {
  UISingleton<UIMenu_Button_NewNotice>::InitSingleton();
  LobbyHooks::SetAction("UIMenu_Button_NewNotice.SetupNoticeBanner", [this] { SetupNoticeBanner(); });
}

void UIMenu_Button_NewNotice::InitUserData() {
  UISingleton<UIMenu_Button_NewNotice>::InitUserData();
  initnoti = false;
  if (item_source != nullptr) item_source->gameObject()->SetActive(false);
}

// A failed query leaves the banners unbuilt: the side menu's next showing
// asks again.
void UIMenu_Button_NewNotice::SetupNoticeBanner() {
  if (initnoti) return;
  // Banners of an earlier login stay in the list until this point, because InitUserData resets
  // only the flag.
  for (UINoticeBanner_Item* item : _list_notice_item) GameObjectCache::Delete(&item->transform());
  _list_notice_item.clear();
  // The callback holds no pointer to this object and looks the singleton up again, since the menu
  // may be gone when the reply comes.
  NoticeManager::instance().getNotices([](bool ok) {
    UIMenu_Button_NewNotice* banners = UIMenu_Button_NewNotice::instance();
    if (banners == nullptr) return;
    if (!ok) {
      engine::LogError("init noti result false");
      return;
    }
    banners->Build();
  });
}

void UIMenu_Button_NewNotice::Build() {
  for (const auto& notice : NoticeManager::instance().notice_list()) {
    if (notice != nullptr && notice->payload != nullptr && notice->type == kBannerType) AddItem()->Setup(*notice);
  }
  // AddItem appends to the list, so an empty list here means that no notice qualified.
  if (_list_notice_item.empty()) {
    if (UINoticeBanner_Item* item = AddItem()) item->SetupEmpty();
  }
  // Also set when only the empty banner was added, so a login without banner notices does not
  // query again.
  initnoti = true;
}

UINoticeBanner_Item* UIMenu_Button_NewNotice::AddItem() {
  if (item_source == nullptr || tr_content_root == nullptr) return nullptr;
  UINoticeBanner_Item* item = GameObjectCache::Make(*item_source, &tr_content_root->transform(), 1);
  // InitUserData hides the template, so the copy is switched on explicitly.
  item->gameObject()->SetActive(true);
  _list_notice_item.push_back(item);
  return item;
}
