/*
 * Fills and lists notice rows for the mail page, and lends the same row building to UINotice.
 * UIMail_Notice::Setup asks the manager for the notices and, on success, RebuildRows replaces the
 * old rows with copies of the two templates. Each copy is linked to its own parts before Setup
 * writes a notice into it. The row keeps its notice, from which OnClickDetail later decides
 * between a screen of the game and a web page. The login popup uses the row type for its pages
 * too.
 */
#include "ui/screens/social/notice/UIMail_Notice.h"

#include "engine/app/Application.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "social/notices/Notice.h"
#include "social/notices/NoticeManager.h"
#include "ui/framework/links/DirectShow_UI.h"
#include "ui/framework/popup/PartLink.h"
#include "ui/framework/widgets/QWebImage.h"
#include "ui/framework/widgets/icons/Others_IconsData_Manager.h"
#include "ui/screens/social/SocialHooks.h"

namespace {

// Missing content and a missing key both give an empty text, so callers need only test for empty.
std::string Content(const NoticeContent* content, std::string_view key) {
  const std::string* value = content != nullptr ? content->get(key) : nullptr;
  return value != nullptr ? *value : std::string();
}

void SetText(engine::Text* text, const std::string& value) {
  if (text != nullptr) text->set_text(value);
}

void Show(engine::GameObject* o, bool shown) {
  if (o != nullptr) o->SetActive(shown);
}

// Only secure web pages leave the game, as every other outside link of the
// client: a link of any other scheme (plain http, a script, a local file,
// another app) is not followed.
bool WebAddress(std::string_view url) { return url.starts_with("https://") && url.size() > 8; }

}  // namespace

void UIMail_Notice_Item::Link() {
  engine::GameObject& self = *gameObject();
  type_icon = PartLink::Own(type_icon, self);
  // Goes over the addresses of the fields, so that each assignment changes the member itself and
  // not a copy of the pointer.
  for (engine::Text** t : {&title, &body, &txt_image_body, &btn_text}) *t = PartLink::Own(*t, self);
  body_image = PartLink::Own(body_image, self);
  footer = PartLink::OwnObject(footer, self);
  le_space = PartLink::Own(le_space, self);
}

void UIMail_Notice_Item::Setup(const std::shared_ptr<Notice>& notice) {
  _notice = notice;
  // The null notice is already stored at this point, so a later click does nothing; the texts and
  // images stay as they were.
  if (notice == nullptr) return;
  const bool picture = notice->type == 2;
  Others_IconsData_Manager* icons = Others_IconsData_Manager::instance();
  // Picture notices use icon 0, other kinds their own type number. When no icon is found the row
  // keeps its present sprite.
  auto icon = icons != nullptr ? icons->GetUINoticeIcon(picture ? 0 : notice->type) : nullptr;
  if (type_icon != nullptr && icon != nullptr) type_icon->set_sprite(icon->name);
  const NoticePayload* payload = notice->payload_data();
  const NoticeContent* content = payload != nullptr ? payload->current_content() : nullptr;
  SetText(title, Content(content, "title"));
  const std::string text = Content(content, "body");
  if (picture) {
    Show(body != nullptr ? body->gameObject() : nullptr, false);
    if (body_image != nullptr) {
      body_image->gameObject()->SetActive(true);
      const auto& url = SocialHooks::Get().notice_image_url;
      const std::string name = Content(content, "image_url");
      // The hook turns the image name into an address; without the hook the name itself is handed
      // over.
      body_image->Setup(url ? url(name) : name);
    }
    SetText(txt_image_body, text);
    // A picture without a body text hides the text object instead of leaving an empty one under
    // the picture.
    Show(txt_image_body != nullptr ? txt_image_body->gameObject() : nullptr, !text.empty());
    if (le_space != nullptr) le_space->set_preferredHeight(12.0f);
  } else {
    Show(body != nullptr ? body->gameObject() : nullptr, true);
    SetText(body, text);
    Show(body_image != nullptr ? body_image->gameObject() : nullptr, false);
    Show(txt_image_body != nullptr ? txt_image_body->gameObject() : nullptr, false);
    if (le_space != nullptr) le_space->set_preferredHeight(7.0f);
  }
  const std::string button = Content(content, "detail_btn_text");
  // A picture row never shows the footer, even when the notice has a button text.
  Show(footer, !button.empty() && !picture);
  SetText(btn_text, button);
}

// Detail index 1 to 5 opens a screen of the game, 0 follows the web link, and other values such as
// 6 do nothing. An index from 1 to 5 returns even if its screen did not open, so the web link is
// no fallback for it.
void UIMail_Notice_Item::OnClickDetail() {
  if (_notice == nullptr) return;
  const int32_t index = _notice->detail_index();
  if (index >= 1 && index <= 5) {
    const bool opened = DirectShow_UI::ShowUI_From_Notice(index, nullptr);
    if (opened) {
      // The login popup closes only when a screen really opened. Its closing can give this very
      // row back to the cache, so use no member after this call.
      if (const auto& close = SocialHooks::Get().close_login_notice) close();
    }
    return;
  }
  if (index != 0) return;
  const std::string& url = _notice->detail_url();
  if (url.empty()) return;
  if (!WebAddress(url)) {
    engine::LogWarning("notice link not opened: {0}", url);
    return;
  }
  engine::Application::OpenURL(url);
}

void UIMail_Notice::InitSingleton() {
  UISingleton<UIMail_Notice>::InitSingleton();
  for (UIMail_Notice_Item* source : {item_source, item_source_image}) {
    // The templates stay hidden; RebuildRows switches each copy on.
    if (source != nullptr) source->gameObject()->SetActive(false);
  }
  gameObject()->SetActive(false);
}

void UIMail_Notice::OnEnable() {
  UISingleton<UIMail_Notice>::OnEnable();
  // Only the registered instance loads; the answer is delivered through instance() and would not
  // reach another object.
  if (UIMail_Notice::instance() == this) Setup();
}

void UIMail_Notice::Setup() {
  if (_loading || !NoticeManager::has_instance()) return;
  // Set before the request, because an answer that came at once would otherwise clear the flag
  // first and leave it set for good.
  _loading = true;
  NoticeManager::instance().getNotices([](bool ok) {
    UIMail_Notice* page = UIMail_Notice::instance();
    if (page == nullptr) return;
    // Cleared on failure too, so the next time the page becomes active it asks again. The rows are
    // then left as they are.
    page->_loading = false;
    if (ok) page->UpdateNoticeList();
  });
}

void UIMail_Notice::UpdateNoticeList() { RebuildRows(_item_list, item_source, item_source_image, item_root); }

void UIMail_Notice::RebuildRows(std::vector<UIMail_Notice_Item*>& items, UIMail_Notice_Item* text_source,
                                UIMail_Notice_Item* image_source, engine::GameObject* root) {
  for (UIMail_Notice_Item* item : items) {
    // Hidden first, so an old row is out of sight even if its destruction takes effect later.
    item->gameObject()->SetActive(false);
    engine::GameObject::Destroy(item->gameObject());
  }
  items.clear();
  // Without a root the old rows are gone and no new ones are made.
  if (root == nullptr) return;
  float y = 0.0f;
  for (const std::shared_ptr<Notice>& notice : NoticeManager::instance().notice_list()) {
    if (notice == nullptr || notice->payload_data() == nullptr) continue;
    UIMail_Notice_Item* source = notice->type == 1 ? text_source : notice->type == 2 ? image_source : nullptr;
    if (source == nullptr) continue;
    engine::GameObject* copy = engine::GameObject::Instantiate(*source->gameObject(), root);
    copy->SetActive(true);
    auto* item = copy->GetComponent<UIMail_Notice_Item>();
    item->Link();
    item->Setup(notice);
    if (auto* rect = copy->GetComponent<engine::RectTransform>()) {
      rect->SetAnchorMin({0.5f, 1.0f});
      rect->SetAnchorMax({0.5f, 1.0f});
      // Read after the anchors are set, so it is the height the row has under them.
      const float h = rect->size().y;
      // `y` is the top edge of the row and the position its middle, for a centred pivot. Heights
      // 100 and 60 with the gap of 20 give -50 and -150, and `y` ends at -200.
      rect->SetAnchoredPosition({0.0f, y - h / 2});
      y -= h + kRowGap;
    }
    items.push_back(item);
  }
}
