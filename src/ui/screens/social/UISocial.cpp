/*
 * Runs the lobby's social page: it picks the opening tab from the player's guild membership, swaps
 * page roots when a tab is tapped, and reaches the rest of the lobby through `SocialHooks`. A
 * login resets the state in `InitUserData`; `Show` then settles texts and tab order before it
 * opens the start tab, because `SetupBtnPosition` may still change `_start_page`. Hiding or
 * closing the page takes the guild settings screen with it. The hooks are optional, and a missing
 * one is skipped or read as a plain default.
 */
#include "ui/screens/social/UISocial.h"

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MainControl.h"
#include "engine/scene/Routine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/constants/Const.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/anim/ShowAnimation.h"
#include "ui/framework/popup/UIPopupRoot.h"
#include "ui/screens/social/SocialHooks.h"
#include "ui/screens/social/chat/UISocial_GuildPage.h"
#include "ui/screens/social/guild/GuildScreenKit.h"
#include "ui/screens/social/guild/UIGuild_Setting.h"

namespace {

// True when the hook is set and answers true. It turns tab 1 into the private match button: its
// frame, its text and what a tap does all depend on it.
bool Brenlow() {
  const auto& hook = SocialHooks::Get().ui_brenlow;
  return hook && hook();
}

// The one status that leads to the answer screen. Without a hook the status reads 0, so nothing is
// shown.
constexpr int kPendingInvitation = 2;

int FriendshipStatus() {
  const auto& hook = SocialHooks::Get().friendship_status;
  return hook ? hook() : 0;
}

// The invitation's answer screen, half a second later, if it still waits and
// the social page is still up.
engine::Routine ShowInvitationLater() {
  co_await engine::WaitForSeconds(0.5f);
  // The screen is looked up after the wait and not kept across it, since it may have been hidden
  // or removed in that half second.
  UISocial* social = UISocial::instance();
  if (social == nullptr || !social->gameObject()->activeInHierarchy()) co_return;
  // Asked a second time, because the invitation may have been answered or withdrawn during the
  // wait.
  if (FriendshipStatus() != kPendingInvitation) co_return;
  if (const auto& show = SocialHooks::Get().show_friendship_confirm) show();
}

}  // namespace

void UISocial::InitSingleton() {
  UISingleton<UISocial>::InitSingleton();
  gameObject()->SetActive(false);
  const auto& screen = engine().screen();
  // A 1080 x 1920 screen gives 0.5625 and counts as wide; 1080 x 2340 gives about 0.46 and counts
  // as tall. A height of 0 would divide by zero, so it reads as 1.0, which is wide.
  const float aspect = screen.height > 0 ? static_cast<float>(screen.width) / static_cast<float>(screen.height) : 1.0f;
  _not_aspect_ratio = aspect > kWideAspect;
  // Tall screens move the guild buttons to their anchor's origin; wide ones keep the position they
  // were built with.
  if (!_not_aspect_ratio && rt_guild_btn_root != nullptr) {
    rt_guild_btn_root->SetAnchoredPosition({0.0f, 0.0f});
  }
  if (Brenlow() && btn_tabs.size() > 1 && btn_tabs[1] != nullptr) {
    if (auto* image = btn_tabs[1]->gameObject()->GetComponent<engine::Image>()) {
      const std::string frame = GuildScreenKit::BtnFrame(11);
      // An empty frame name leaves the tab's present sprite in place.
      if (!frame.empty()) image->set_sprite(frame);
    }
    if (btn_title.size() > 1 && btn_title[1] != nullptr) btn_title[1]->set_color({1, 1, 1, 1});
  }
}

// Clearing `_laid_out` forces the next `SetupBtnPosition` to run whatever the membership is. The
// start page is set here too, so `start_page()` is right before the first `Show`.
void UISocial::InitUserData() {
  const bool member = GuildScreenKit::IsGuildMember();
  // The opposite, so that the first layout always runs.
  _is_guild_member = !member;
  _laid_out = false;
  _start_page = member ? 0 : 3;
}

// The tab is opened while the screen is still off and the object is activated last, so the page
// appears with its texts, order and content in place.
void UISocial::Show() {
  if (const auto& blur = SocialHooks::Get().castle_blur) blur(true);
  if (show_animation != nullptr) show_animation->lock_appear = false;
  RefreshTapText();
  SetupBtnPosition();
  // Takes the same path as a tap, with its sound and its checks on membership.
  OnTab(_start_page);
  check_n_Show_FriendshipMatchConfirm();
  CheckAccountShow(false);
  gameObject()->SetActive(true);
}

namespace {
// The guild's settings are a screen of their own over this page: they go with it.
void HideGuildSetting() {
  UIGuild_Setting* setting = UIGuild_Setting::instance();
  if (setting != nullptr && setting->gameObject()->activeSelf()) setting->Hide();
}
}  // namespace

void UISocial::Hide() {
  HideGuildSetting();
  if (const auto& blur = SocialHooks::Get().castle_blur) blur(false);
  UISingleton<UISocial>::Hide();
}

void UISocial::HideNLockAni() {
  HideGuildSetting();
  CheckAccountShow(true);
  UISingleton<UISocial>::HideNLockAni();
}

// The account bar comes back unless the support screen is open. Without the hook the support
// screen counts as closed.
void UISocial::PushTurnOn() {
  const auto& support = SocialHooks::Get().support_open;
  if (!(support && support())) CheckAccountShow(true);
  UISingleton<UISocial>::PushTurnOn();
}

void UISocial::Setup() {
  RefreshTapText();
  SetupBtnPosition();
}

void UISocial::RefreshTapText() {
  // The guild tab's text depends on membership, which needs the player's guild store; until that
  // exists the title keeps its text.
  if (!btn_title.empty() && btn_title[0] != nullptr && GuildScreenKit::MyStore() != nullptr) {
    btn_title[0]->set_text(StringManager::FindUIString(GuildScreenKit::IsGuildMember() ? "SOCIAL_TAB_CLAN" : "GUILD_TAB_CREATE"));
  }
  if (btn_title.size() > 1 && btn_title[1] != nullptr) {
    btn_title[1]->set_text(StringManager::FindUIString(Brenlow() ? "PRIVATE_MATCH_TITLE" : "SOCIAL_TAB_FRIEND"));
  }
}

void UISocial::SetupBtnPosition() {
  const bool member = GuildScreenKit::IsGuildMember();
  // Nothing to do when the tabs were already laid out for the same membership.
  if (_laid_out && member == _is_guild_member) return;
  _laid_out = true;
  _is_guild_member = member;
  _start_page = member ? 0 : 3;
  // Puts the search tab second for a member and first for a player without a guild. This changes
  // the order among the siblings alone; in `btn_tabs` and `page` the search stays at index 3.
  if (btn_tabs.size() > 3 && btn_tabs[3] != nullptr) btn_tabs[3]->gameObject()->SetSiblingIndex(member ? 1 : 0);
}

void UISocial::OnTab(int index) {
  GuildScreenKit::Sound(Const::UISound_Default_Touch01);
  // Returns before anything is touched, so the open page, the title colours and `current_tab_`
  // stay as they were.
  if (index == 1 && Brenlow()) {
    if (const auto& open = SocialHooks::Get().open_private_match) open();
    return;
  }
  for (size_t i = 0; i < btn_title.size(); ++i) {
    // The private match title keeps the white given in `InitSingleton`, so the tab colours pass it
    // by.
    if (btn_title[i] != nullptr && !(i == 1 && Brenlow())) btn_title[i]->set_color(color_tab[0]);
  }
  if (index >= 0 && static_cast<size_t>(index) < btn_tabs.size() && btn_tabs[static_cast<size_t>(index)] != nullptr) {
    if (auto* title = btn_tabs[static_cast<size_t>(index)]->gameObject()->GetComponentInChildren<engine::Text>(true)) {
      title->set_color(color_tab[1]);
    }
  }
  for (engine::GameObject* p : page) {
    if (p != nullptr) p->SetActive(false);
  }
  // Recorded even when no page opens, as for a player without a guild on tab 0.
  current_tab_ = index;
  auto show_page = [this](int i) {
    if (i >= 0 && static_cast<size_t>(i) < page.size() && page[static_cast<size_t>(i)] != nullptr) {
      page[static_cast<size_t>(i)]->SetActive(true);
    }
  };
  // Leaving the guild tab closes an open settings screen through its own close operation, so it
  // does not stay above the new page.
  if (index != 0) {
    UIGuild_Setting* setting = UIGuild_Setting::instance();
    if (setting != nullptr && setting->gameObject()->activeInHierarchy()) setting->OnBtnClose();
    show_page(index);
    return;
  }
  // Without a guild there is no chat to show: the founding form opens instead, and the page roots
  // all stay off.
  if (!GuildScreenKit::IsGuildMember()) {
    if (UIGuild_Setting* setting = UIGuild_Setting::instance()) setting->Show(false);
    return;
  }
  if (UIPopupRoot* popups = UIPopupRoot::instance()) popups->CheckInduceUpdates_Client(std::string(Const::Update_NewChat), 5);
  show_page(0);
}

// On tall screens the account bar is left alone; `_not_aspect_ratio` is true on wide ones.
void UISocial::CheckAccountShow(bool show) {
  if (!_not_aspect_ratio) return;
  if (const auto& account = SocialHooks::Get().account_show) account(show);
}

void UISocial::check_n_Show_FriendshipMatchConfirm() {
  // The first check keeps the wait from starting at all when no invitation is pending.
  if (FriendshipStatus() != kPendingInvitation) return;
  // On the root: the wait goes on while this screen is hidden.
  engine::MainControl::instance().StartCoroutine(ShowInvitationLater());
}

void UISocial::ShowAniLock(bool lock_ani) {
  if (show_animation != nullptr) show_animation->lock_appear = lock_ani;
}

// Greyed tabs also stop taking taps; missing entries are skipped.
void UISocial::SetGrayScale(bool grayscale) {
  for (engine::Button* tab : btn_tabs) {
    if (tab == nullptr) continue;
    tab->set_interactable(!grayscale);
    GuildScreenKit::Grey(tab->gameObject()->GetComponent<engine::Image>(), grayscale);
  }
}

// `state` true greys and locks, false restores. The guild page's hook replaces the direct call, so
// the page is greyed by one of the two and not by both.
void UISocial::SetBtnState(bool state) {
  const SocialHooks& hooks = SocialHooks::Get();
  if (hooks.account_grey) hooks.account_grey(state);
  if (hooks.menu_grey) hooks.menu_grey(state);
  SetGrayScale(state);
  if (hooks.guild_page_grey) {
    hooks.guild_page_grey(state);
  } else if (UISocial_GuildPage* page = UISocial_GuildPage::instance()) {
    page->SetGrayScale(state);
  }
}

void UISocial::OnClose() {
  GuildScreenKit::Sound(Const::UISound_Default_Touch03);
  HideGuildSetting();
  gameObject()->SetActive(false);
}

void UISocial::OnBtnBackToCastle() {
  const SocialHooks& hooks = SocialHooks::Get();
  // While a waiting room is live the button and the back key do nothing, so the player stays on
  // the page.
  if (hooks.waiting_room_live && hooks.waiting_room_live()) return;
  if (hooks.menu_select) hooks.menu_select(0);
}

void UISocial::OnBtnNotYet() { GuildScreenKit::Warn("ALARM_MAIN_NOT_YET"); }
