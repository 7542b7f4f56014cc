/*
 * Shows the server's picture notices as a paged popup with a dot for each page. Check_N_Show asks
 * the manager for the notices, UpdateNoticeList turns them into pairs of page and dot, and
 * _ShowNotice waits for the lobby before it calls Show. The two lists grow and empty together, so
 * a dot's index is also its page's place. A tapped dot moves the scroller and a turned page is
 * reported back through the scroller's listener; both paths set _current_index and recolour the
 * dots.
 */
#include "ui/screens/social/notice/UILoginNotice.h"

#include <chrono>
#include <functional>

#include <fmt/chrono.h>
#include <memory>

#include "app/MainControl.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/GameObjectCache.h"
#include "engine/scene/Routine.h"
#include "engine/ui/graphics/Image.h"
#include "foundation/util/Util.h"
#include "platform/DeviceTimeZone.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/constants/ConstKeys.h"
#include "social/notices/Notice.h"
#include "social/notices/NoticeManager.h"
#include "ui/framework/anim/UIBlurredBackground.h"
#include "ui/framework/popup/PartLink.h"
#include "ui/framework/widgets/ScrollSnap.h"
#include "ui/screens/social/SocialHooks.h"
#include "ui/screens/social/guild/GuildScreenKit.h"
#include "ui/screens/social/notice/UIMail_Notice.h"
#include "userdata/LocalPref.h"
#include "userdata/UserDataManager.h"
#include "userdata/account/AccountRecords.h"

namespace {

// The notice type that becomes a page here. UIMail_Notice_Item::Setup and RebuildRows compare with
// the same number directly, so the places must change together.
constexpr int kImageNotice = 2;

// UTC shifted by the device's offset for this moment. The result reads as wall-clock time, so
// compare it with other local times, not with UTC.
Util::DateTime LocalNow() {
  const Util::DateTime utc = Util::UtcNow();
  return utc + platform::DeviceTimeZone::UtcOffset(utc);
}

bool TutorialQuestsDone() {
  // Asked before instance(), so that this check does not touch a manager that does not exist yet;
  // without one the quests count as not done.
  if (!UserDataManager::is_instance_created()) return false;
  const auto& tutorial = UserDataManager::instance().tutorial();
  return tutorial != nullptr && tutorial->is_all_quest_completed();
}

// An unset hook answers false, since calling an empty std::function would throw.
bool Hook(const std::function<bool()>& query) { return query && query(); }

}  // namespace

void UILoginNotice_Point::Awake() {
  // A copy's images are its own, found by name.
  engine::GameObject& self = *gameObject();
  icon_outline = PartLink::Own(icon_outline, self);
  icon_point = PartLink::Own(icon_point, self);
}

void UILoginNotice_Point::UpdateState(int select_index) {
  UILoginNotice* popup = UILoginNotice::instance();
  // All three colours must be present; with fewer, the dot keeps the colours it has.
  if (popup == nullptr || popup->clr_point.size() < 3) return;
  if (icon_outline != nullptr) icon_outline->set_color(popup->clr_point[2]);
  if (icon_point != nullptr) icon_point->set_color(popup->clr_point[select_index == index ? 0 : 1]);
}

void UILoginNotice_Point::OnBtnClick() {
  if (UILoginNotice* popup = UILoginNotice::instance()) popup->OnBtnSelectPoint(this);
}

void UILoginNotice::InitSingleton() {
  UISingleton<UILoginNotice>::InitSingleton();
  gameObject()->SetActive(false);
}

void UILoginNotice::InitUserData() {
  UISingleton<UILoginNotice>::InitUserData();
  gameObject()->SetActive(false);
  if (notice_item_source != nullptr) notice_item_source->gameObject()->SetActive(false);
  if (point_item_source != nullptr) point_item_source->gameObject()->SetActive(false);
  if (tr_check != nullptr) tr_check->SetActive(false);
  if (scrollsnap_item != nullptr) scrollsnap_item->SetPageChangeListener([this](int page) { OnBtnArrow(page); });
  _is_confirm = false;
}

void UILoginNotice::Check_N_Show() {
  if (!TutorialQuestsDone() || !NoticeManager::has_instance()) return;
  NoticeManager::instance().getNotices([](bool ok) {
    // The answer may come after the popup is gone, so the callback holds no pointer and looks the
    // instance up again. A failed query leaves the stored showing time alone, and a later check
    // can still show the notices.
    if (UILoginNotice* popup = UILoginNotice::instance(); ok && popup != nullptr) popup->UpdateNoticeList();
  });
}

bool UILoginNotice::CheckShow() {
  const Util::DateTime now = LocalNow();
  // With nothing stored the default is `now`, which is not later than `now`, so a first check
  // passes.
  const Util::DateTime next = LocalPref::getDateTime(Const::PrefID_LoginNotiLook, now);
  if (next > now) {
    engine::Log("---- Next Show Popup Time :: {0:%Y-%m-%d %H:%M:%S}", std::chrono::time_point_cast<std::chrono::seconds>(next));
    return false;
  }
  return true;
}

void UILoginNotice::SetLocal() {
  // Flooring local time cuts at local midnight, not at UTC midnight: 20:00 UTC at an offset of +9
  // hours is 05:00 of the next day, so the next showing is 19 hours away.
  const auto today = std::chrono::floor<std::chrono::days>(LocalNow());
  LocalPref::setDateTime(Const::PrefID_LoginNotiLook,
                         std::chrono::time_point_cast<Util::Ticks>(today + std::chrono::days(1)));
}

void UILoginNotice::UpdateNoticeList() {
  if (!CheckShow()) return;
  SetLocal();
  ClearPopup();
  for (const std::shared_ptr<Notice>& notice : NoticeManager::instance().notice_list()) {
    if (notice == nullptr || notice->payload_data() == nullptr || notice->type != kImageNotice) continue;
    if (notice_item_source == nullptr || point_item_source == nullptr || tr_content_root == nullptr ||
        tr_point_icon_root == nullptr) {
      break;
    }
    UIMail_Notice_Item* page = GameObjectCache::Make(*notice_item_source, &tr_content_root->transform(), 1);
    UILoginNotice_Point* point = GameObjectCache::Make(*point_item_source, &tr_point_icon_root->transform(), 1);
    page->gameObject()->SetActive(true);
    point->gameObject()->SetActive(true);
    // The popup is inactive here, so the page cannot count on Awake having linked its parts; Setup
    // writes through those links and has to come after.
    page->Link();
    page->Setup(notice);
    // The list's size before the push is the new dot's index: 0 for the first, 1 for the second.
    point->Setup(static_cast<int>(_list_point.size()));
    point->UpdateState(0);
    _list_notice.push_back(page);
    _list_point.push_back(point);
  }
  _current_index = 0;
  if (_list_notice.empty()) return;
  // On the root, so it keeps waiting while this popup is inactive.
  if (MainControl* root = MainControl::instance()) root->StartCoroutine(_ShowNotice());
}

// Static, with the instance looked up after the waits, since the popup may be gone by then. An
// unset lobby_main_shown counts as false and keeps the first wait going, while an unset
// lobby_presenting ends the second at once. The pause between them means that a presentation
// starting within that second is still waited for.
engine::Routine UILoginNotice::_ShowNotice() {
  const SocialHooks& hooks = SocialHooks::Get();
  while (!Hook(hooks.lobby_main_shown)) co_await engine::WaitForSeconds(0.1f);
  co_await engine::WaitForSeconds(1.0f);
  while (Hook(hooks.lobby_presenting)) co_await engine::WaitForSeconds(0.1f);
  if (UILoginNotice* popup = UILoginNotice::instance()) popup->Show();
}

void UILoginNotice::Show() {
  if (background != nullptr) background->SnapScreen();
  const SocialHooks& hooks = SocialHooks::Get();
  if (hooks.shop_tab_effect) hooks.shop_tab_effect(false);
  if (hooks.battle_skin_delay) hooks.battle_skin_delay(0.0f, false);
  UISingleton<UILoginNotice>::Show();
  // The pages were added while the popup was inactive; they are laid out once the base class has
  // shown it.
  if (scrollsnap_item != nullptr) scrollsnap_item->LayOutPages();
  RefreshPoint();
}

void UILoginNotice::Hide() { UISingleton<UILoginNotice>::Hide(); }

// Undoes the two hook calls made by Show. Hide alone does not, so a caller that wants the shop
// effect and battle skins back has to close through here.
void UILoginNotice::OnBtnClose() {
  const SocialHooks& hooks = SocialHooks::Get();
  if (hooks.shop_tab_effect) hooks.shop_tab_effect(true);
  _is_confirm = true;
  ClearPopup();
  if (hooks.battle_skin_delay) hooks.battle_skin_delay(0.3f, true);
  Hide();
}

void UILoginNotice::ClearPopup() {
  for (size_t i = 0; i < _list_notice.size(); ++i) {
    GameObjectCache::Delete(&_list_notice[i]->transform());
    if (i < _list_point.size()) GameObjectCache::Delete(&_list_point[i]->transform());
  }
  _list_notice.clear();
  _list_point.clear();
}

void UILoginNotice::OnBtnDetail() {
  if (scrollsnap_item == nullptr) return;
  // Asks the scroller for its page, which can be out of range when there are no pages.
  const int page = scrollsnap_item->CurrentPage();
  if (page >= 0 && page < static_cast<int>(_list_notice.size())) _list_notice[static_cast<size_t>(page)]->OnClickDetail();
}

void UILoginNotice::OnBtnSelectPoint(const UILoginNotice_Point* point) {
  if (point == nullptr || point->index < 0 || point->index >= static_cast<int>(_list_notice.size())) return;
  _current_index = point->index;
  if (scrollsnap_item != nullptr) scrollsnap_item->ChangePage(_current_index);
  RefreshPoint();
}

void UILoginNotice::OnBtnArrow(int index) {
  _current_index = index;
  RefreshPoint();
}

void UILoginNotice::RefreshPoint() {
  for (UILoginNotice_Point* point : _list_point) point->UpdateState(_current_index);
}
