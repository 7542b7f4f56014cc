/*
 * Runs the side menu's notice list on the row building of the mail page. Show starts a query
 * through Setup, and a successful answer rebuilds the rows, marks the notices read and updates the
 * badge. _loading keeps a second query from starting before the first is answered.
 */
#include "ui/screens/social/notice/UINotice.h"

#include <string>

#include "engine/app/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "refdata/config/RefClientConfig.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/strings/StringManager.h"
#include "social/notices/Notice.h"
#include "social/notices/NoticeManager.h"
#include "ui/framework/anim/UIBlurredBackground.h"
#include "ui/screens/social/SocialHooks.h"
#include "ui/screens/social/guild/GuildScreenKit.h"
#include "ui/screens/social/notice/UIMail_Notice.h"

namespace {


}  // namespace

void UINotice::InitSingleton() {
  UISingleton<UINotice>::InitSingleton();
  for (UIMail_Notice_Item* source : {item_source, item_source_image}) {
    if (source != nullptr) source->gameObject()->SetActive(false);
  }
  gameObject()->SetActive(false);
}

void UINotice::Show() {
  // The screen is snapped before the base class shows the list, so the order matters for what the
  // background holds.
  if (background != nullptr) background->SnapScreen();
  Setup();
  GuildScreenKit::Sound(Const::UISound_Deck);
  UISingleton<UINotice>::Show();
}

void UINotice::Setup() {
  if (_loading || !NoticeManager::has_instance()) return;
  _loading = true;
  NoticeManager::instance().getNotices([](bool ok) {
    // Looked up again, since the screen may be gone when the answer comes. On failure the old rows
    // stay and nothing is marked read.
    UINotice* screen = UINotice::instance();
    if (screen == nullptr) return;
    screen->_loading = false;
    if (ok) screen->UpdateNoticeList();
  });
}

// Every readable notice but the banners, in the manager's order, one row
// under the other; then all count as read and the side menu's badge goes.
void UINotice::UpdateNoticeList() {
  UIMail_Notice::RebuildRows(item_list_, item_source, item_source_image, item_root);
  NoticeManager::instance().MarkAllRead();
  // After MarkAllRead, so that a badge computed from the unread notices already sees them as read.
  if (const auto& badge = SocialHooks::Get().notice_badge_update) badge();
}

void UINotice::OnBtnClose() {
  GuildScreenKit::Sound(Const::UISound_Default_Touch03);
  Hide();
}

// Only https pages reach the browser.
void UINotice::onBtnOpenFacebookPage() {
  GuildScreenKit::Sound(Const::UISound_Default_Touch01);
  const bool korean = StringManager::cur_language_type() == StringManager::KO;
  const std::string url = RefClientConfig::GetString(korean ? "facebook_fan_page_url_kr" : "facebook_fan_page_url");
  // rfind from position 0 can match only at the start, which makes it a prefix test. The prefix
  // has 8 characters, so the bare prefix and an empty setting open nothing.
  if (url.rfind("https://", 0) == 0 && url.size() > 8) engine::Application::OpenURL(url);
}
