/*
 * Keeps a small popup on top of a row in a player list and passes its buttons on to the profile, a
 * friendship match or the battle log. Show stores the row, the player and the opening screen, and
 * the button handlers later act on those stored values. LateUpdate copies the row's position
 * through MoveToTarget, which also decides at intervals whether the menu must close. Other screens
 * are reached through ProfileHooks, whose entries may be empty and are tested before the call.
 */
#include "ui/screens/social/profile/UIProfileMenu.h"

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenToRect.h"
#include "engine/ui/text/Text.h"
#include "net/client/HttpClient.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/strings/StringManager.h"
#include "social/friends/FriendDataManager.h"
#include "ui/framework/notice/UIInform.h"
#include "ui/screens/social/guild/GuildScreenKit.h"
#include "ui/screens/social/profile/ProfileHooks.h"
#include "ui/screens/social/profile/UIProfile.h"

namespace {

// The nearest clipping rectangle above the object (the list's view).
engine::RectTransform* NearestMask(engine::GameObject* object) {
  // The search starts at the parent, so a mask on the target itself does not count. Without a mask
  // above it the result is null, and MoveToTarget then skips the view test.
  for (engine::GameObject* o = object != nullptr ? object->parent() : nullptr; o != nullptr; o = o->parent()) {
    if (o->GetComponent<engine::RectMask2D>() != nullptr) return o->GetComponent<engine::RectTransform>();
  }
  return nullptr;
}

}  // namespace

float UIProfileMenu::Now() const { return engine().time().time(); }

void UIProfileMenu::InitSingleton() {
  UISingleton<UIProfileMenu>::InitSingleton();
  gameObject()->SetActive(false);
}

void UIProfileMenu::Show(engine::RectTransform* target, int32_t user_id, int32_t level, const std::string& name,
                         int32_t score, bool is_friend, INITCLASS show_init_class) {
  _show_init_class = show_init_class;
  tr = gameObject()->GetComponent<engine::RectTransform>();
  target_tr = target;
  _user_id = user_id;
  _user_name = name;
  _user_score = score;
  // Set before the MoveToTarget call below, so that call only places the menu; a check there could
  // call Hide just ahead of the base Show.
  _next_check_time = Now() + kCheckInterval;
  _viewport_mask = target != nullptr ? NearestMask(target->gameObject()) : nullptr;
  if (txt_name != nullptr) {
    txt_name->set_text("<size=16><i><color=#704211>Lv." + std::to_string(level) + "</color></i></size> " + name);
  }
  if (menu_profile != nullptr) menu_profile->SetActive(true);
  if (menu_battle_log != nullptr) menu_battle_log->SetActive(true);
  if (menu_friendship_match != nullptr) menu_friendship_match->SetActive(is_friend);
  MoveToTarget();
  UISingleton<UIProfileMenu>::Show();
}

void UIProfileMenu::LateUpdate() {
  if (target_tr != nullptr) MoveToTarget();
}

void UIProfileMenu::MoveToTarget() {
  if (target_tr == nullptr) return;
  transform().SetPosition(target_tr->gameObject()->transform().position());
  // Zero means no check is pending, and both closing branches leave it so until the next Show. A
  // menu opened at 12.00 is first checked in the first frame from 12.10 on; if that frame comes at
  // 12.13, the next check is due at 12.23.
  if (_next_check_time == 0.0f || Now() < _next_check_time) return;
  _next_check_time = Now() + kCheckInterval;
  if (_viewport_mask != nullptr) {
    const Vector3f at = transform().position();
    // The menu already stands on the target's position, so one point is tested, not the whole row:
    // a partly clipped row keeps its menu while that point is inside.
    if (!engine::RectangleContainsScreenPoint(*_viewport_mask, {at.x, at.y}, nullptr)) {
      Hide();
      _next_check_time = 0.0f;
      return;
    }
  }
  UIProfile* profile = UIProfile::instance();
  const bool profile_shown = profile != nullptr && profile->gameObject()->activeSelf();
  if (profile_shown || !target_tr->gameObject()->activeInHierarchy()) {
    Hide();
    _next_check_time = 0.0f;
  }
}

void UIProfileMenu::PushLister() const {
  if (_show_init_class != UIRANKING && _show_init_class != UIACHIEVEMENT) return;
  if (const auto& push = ProfileHooks::Get().lister_push_turn_on) push(_show_init_class);
}

void UIProfileMenu::OnBtnProfile() {
  GuildScreenKit::Sound(Const::UISound_Default_Touch01);
  Hide();
  UIProfile* profile = UIProfile::instance();
  if (_user_id == 0 || profile == nullptr) return;
  profile->Show();
  PushLister();
  const HttpClient* client = HttpClient::instance_if_any();
  // Without an HTTP client the own id cannot be recognised, and the player is loaded like any
  // other.
  if (client != nullptr && _user_id == client->ClientID()) {
    profile->SetMyInfo();
  } else {
    profile->SetOtherInfo(_user_name, _user_score, _user_id);
  }
}

void UIProfileMenu::OnBtnFriendShipBattle() {
  if (_user_id == 0) return;
  GuildScreenKit::Sound(Const::UISound_Default_Touch01);
  Hide();
  // Friendship is looked up again at the press, not taken from the is_friend given to Show, so a
  // friend lost in between gets the error notice instead of a request.
  const bool known = FriendDataManager::has_instance() && FriendDataManager::instance().getFriendShardData(_user_id) != nullptr;
  if (known) {
    if (const auto& request = ProfileHooks::Get().friendship_request) request(_user_id, _user_name, false);
    return;
  }
  if (UIInform* inform = UIInform::instance()) {
    inform->Single(1, StringManager::FormatUIString("FRIENDSHIP_MATCH_ERROR_SERVER_ERROR", {"-1"}));
  }
}

void UIProfileMenu::OnBtnBattleLog() {
  GuildScreenKit::Sound(Const::UISound_Default_Touch01);
  Hide();
  if (_user_id == 0) return;
  if (const auto& log = ProfileHooks::Get().battle_log) log(_user_id);
  PushLister();
}
