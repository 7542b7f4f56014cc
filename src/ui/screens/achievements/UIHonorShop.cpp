/*
 * Shows the gallery of player icons, either the player's own, where one can be chosen, or another
 * user's, for viewing only. Both ways in set _is_my and then run GetUserdata, which gathers the
 * icon rows and possessions, sorts them and fills the reused cells. Another user's list may first
 * have to be requested, with the screen locked until the reply. A choice is only previewed while
 * the window is open; it is sent on closing, and the reply either confirms it or puts the old icon
 * back.
 */
#include "ui/screens/achievements/UIHonorShop.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/GameObjectCache.h"
#include "engine/scene/Transform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "net/client/HttpClient.h"
#include "net/constants/NetConst.h"
#include "net/http/MsgPackMessage.h"
#include "refdata/RefDataManager.h"
#include "refdata/RefRows.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/honor/RefHonorPlayerIcon.h"
#include "refdata/honor/RefHonorPlayerIconMission.h"
#include "refdata/strings/StringManager.h"
#include "social/profiles/Profile.h"
#include "ui/framework/anim/TurnOnManager.h"
#include "ui/framework/anim/UIBlurredBackground.h"
#include "ui/framework/popup/UIPopupRoot.h"
#include "ui/screens/achievements/AchievementHooks.h"
#include "ui/screens/achievements/AchievementKit.h"
#include "ui/screens/achievements/AchievementReplies.h"
#include "ui/screens/achievements/UIAchievement.h"
#include "ui/screens/achievements/UIHonorShop_Item.h"
#include "userdata/UserDataManager.h"
#include "userdata/account/UserGameData.h"
#include "userdata/honor/HonorSystem.h"

using namespace AchievementKit;

namespace {

constexpr int kItemPool = 1;

// An icon id without a table row falls back to icon_profile_01, so the large icon and the top bar
// still get a sprite name.
std::string IconSpriteName(int32_t icon_id) {
  RefHonorPlayerIcon* icon = RefRows::Probe<RefHonorPlayerIcon>(icon_id);
  return icon != nullptr ? SpriteName(icon->icon_sprite()) : std::string("icon_profile_01");
}

// Null until the user data manager and its game data exist, so each caller tests it. The pointer
// is borrowed: read it at once and don't keep it.
const UserGameData* Game() {
  return UserDataManager::is_instance_created() ? UserDataManager::instance().game_data().get() : nullptr;
}

}  // namespace

void UIHonorShop::InitSingleton() {
  UISingleton<UIHonorShop>::InitSingleton();
  Hide();
}

void UIHonorShop::InitUserData() {
  UISingleton<UIHonorShop>::InitUserData();
  // The source cell is only a template for copies and must not show up as a cell itself.
  SetShown(item_source, false);
  InitShowSequence();
  check_change_ = false;
  // With no profile kept, the next Show for another user builds the grid anew.
  _cur_profile.reset();
}

// Copies each mission's place in the order onto the icon it rewards, for CompareHonorIcon to sort
// by. If two missions share an icon, the one visited last decides.
void UIHonorShop::InitShowSequence() {
  RefRows::ForEach<RefHonorPlayerIconMission>([](RefHonorPlayerIconMission& mission) {
    if (RefHonorPlayerIcon* icon = mission.ref_icon()) icon->set_show_sequence(mission.show_sequence);
  });
}

void UIHonorShop::Show() {
  if (background != nullptr) background->SnapScreen();
  Setup();
  UISingleton<UIHonorShop>::Show();
  UISound(Const::UISound_CardOpen);
}

void UIHonorShop::Show(std::shared_ptr<Profile> profile) {
  if (profile == nullptr) return;
  if (background != nullptr) background->SnapScreen();
  const auto user = [](const std::shared_ptr<Profile>& p) { return p != nullptr && p->user_game_data != nullptr ? p->user_game_data->user_id : 0; };
  // The grid is rebuilt only for a different user. The null test is needed besides the id test,
  // because a missing profile and a profile without game data both give id 0.
  if (_cur_profile == nullptr || user(_cur_profile) != user(profile)) {
    _cur_profile = std::move(profile);
    SetupOthers();
  }
  UISingleton<UIHonorShop>::Show();
  UISound(Const::UISound_CardOpen);
}

void UIHonorShop::Setup() {
  // Dropping the other user's profile also keeps a late list reply out of the player's own grid,
  // since OnIconList compares against this field.
  _cur_profile.reset();
  check_change_ = false;
  _is_my = true;
  const UserGameData* game = Game();
  // Equal values mean nothing has been chosen, and CheckChangePlayerIcon then sends nothing.
  _current_player_icon = _change_player_icon = game != nullptr ? game->player_icon : 0;
  SetText(txt_user_name, game != nullptr ? game->name : std::string());
  SetText(txt_title, StringManager::FindUIString("TROPHY_ICON_TITLE"));
  SetShown(tr_select_icon, true);
  SetShown(tr_select_frame, true);
  GetUserdata();
}

void UIHonorShop::SetupOthers() {
  check_change_ = false;
  // This also keeps closing the window from sending an icon change.
  _is_my = false;
  const UserGameData* game = _cur_profile != nullptr ? _cur_profile->user_game_data.get() : nullptr;
  _current_player_icon = _change_player_icon = game != nullptr ? game->player_icon : 0;
  ShowLargeIcon(_current_player_icon);
  SetText(txt_user_name, game != nullptr ? game->name : std::string());
  SetText(txt_title, StringManager::FindUIString("TROPHY_ICON_OTHER"));
  SetShown(tr_select_icon, false);
  SetShown(tr_select_frame, false);
  GetUserdata();
}

void UIHonorShop::ShowLargeIcon(int32_t icon_id) {
  if (icon_current_honor != nullptr) icon_current_honor->set_sprite(IconSpriteName(icon_id));
}

// Owned icons come first, then the lower show sequence, then the lower id. An owned icon with
// sequence 5 stands before an unowned one with sequence 1; if both are owned, sequence 1 leads.
// The id settles ties, so the order doesn't depend on the table's.
bool UIHonorShop::CompareHonorIcon(RefHonorPlayerIcon* a, RefHonorPlayerIcon* b) const {
  const bool owns_a = Possesses(a->id);
  const bool owns_b = Possesses(b->id);
  if (owns_a != owns_b) return owns_a;
  if (a->show_sequence() != b->show_sequence()) return a->show_sequence() < b->show_sequence();
  return a->id < b->id;
}

void UIHonorShop::GetUserdata() {
  icons_.clear();
  RefRows::ForEach<RefHonorPlayerIcon>([this](RefHonorPlayerIcon& icon) { icons_.push_back(&icon); });
  _dic_possesion_honor_icon.clear();
  // The grid stays hidden until RefreshHonorIcon has filled it, so old cells aren't seen while a
  // reply is awaited.
  SetShown(content_root, false);
  if (_is_my) {
    if (UserDataManager::is_instance_created()) {
      // The possessions are gathered before the sort, which puts owned icons first.
      for (const auto& [id, icon] : UserDataManager::instance().honor_system_manager().PlayerIconMap()) _dic_possesion_honor_icon[id] = icon;
    }
    std::stable_sort(icons_.begin(), icons_.end(), [this](auto* a, auto* b) { return CompareHonorIcon(a, b); });
    RefreshHonorIcon(icons_);
    return;
  }
  if (_cur_profile == nullptr) return;
  // A profile that already has its icon list needs no request and no lock.
  if (_cur_profile->is_update_icon_list) {
    UpdateOtherUserIcon(_cur_profile->user_icon_list, icons_);
    return;
  }
  // Every way out of the reply has to release this lock: OnIconList does so on success,
  // CloseOnFailedList on failure, and the callback itself when the shop is gone.
  Lock(true);
  const int32_t user_id = _cur_profile->user_game_data != nullptr ? _cur_profile->user_game_data->user_id : 0;
  engine::Ref<UIHonorShop> self(this);
  // The callback holds the profile it asked for, which keeps it alive and lets OnIconList tell
  // whether it is still the one open.
  std::shared_ptr<Profile> profile = _cur_profile;
  HttpClient::instance().Profile_inner_IconList(user_id, [self, profile](std::shared_ptr<MsgPackMessage> reply) {
    if (UIHonorShop* shop = self.get()) {
      shop->OnIconList(profile, reply);
    } else {
      Lock(false);
    }
  });
}

void UIHonorShop::OnIconList(const std::shared_ptr<Profile>& profile, const std::shared_ptr<MsgPackMessage>& reply) {
  if (reply == nullptr || reply->failed()) {
    CloseOnFailedList("UIHonorShop Others Icon ack.failed");
    return;
  }
  const std::shared_ptr<Profile_IconList> list = AchievementReplies::IconList(*reply);
  if (list == nullptr) {
    CloseOnFailedList("profile_iconList == null");
    return;
  }
  if (list->list_honor_player_icon.empty()) {
    CloseOnFailedList("profile_iconList.list_honor_player_icon == null");
    return;
  }
  // The list goes to the profile that asked for it, even if another one is open by now.
  profile->UpdateIconList(list);
  // Another profile may have been opened meanwhile: only its own reply fills the grid.
  if (profile == _cur_profile) UpdateOtherUserIcon(list, icons_);
  Lock(false);
}

void UIHonorShop::CloseOnFailedList(const char* why) {
  engine::LogWarning("{0}", why);
  // Unlocking comes before the active test, so the lock is released even if the window was closed
  // while waiting.
  Lock(false);
  if (!gameObject()->activeSelf()) return;
  if (background != nullptr) background->SetDisable();
  gameObject()->SetActive(false);
  TurnOnManager::Show_UI();
}

void UIHonorShop::UpdateOtherUserIcon(const std::shared_ptr<Profile_IconList>& list, std::vector<RefHonorPlayerIcon*>& icons) {
  if (list == nullptr || list->list_honor_player_icon.empty()) {
    CloseOnFailedList(list == nullptr ? "profile_iconList == null" : "profile_iconList.list_honor_player_icon == null");
    return;
  }
  // The map may still hold the possessions of whoever was shown before.
  _dic_possesion_honor_icon.clear();
  for (const auto& row : list->list_honor_player_icon) {
    // Null rows are skipped, and of two rows with the same icon id the later one stays.
    if (row != nullptr) _dic_possesion_honor_icon[row->player_icon_ref_id] = row;
  }
  std::stable_sort(icons.begin(), icons.end(), [this](auto* a, auto* b) { return CompareHonorIcon(a, b); });
  RefreshHonorIcon(icons);
}

// Cells are kept and reused between openings. With 40 cells and 50 icons, ten more are made; with
// 35 icons, cells 35 to 39 are hidden.
void UIHonorShop::RefreshHonorIcon(const std::vector<RefHonorPlayerIcon*>& icons) {
  engine::GameObject* parent = content_root != nullptr ? content_root : gameObject();
  for (size_t k = 0; k < icons.size(); ++k) {
    if (k >= _list_honor_item.size()) {
      // Without a template no cell can be added, but those already made have been filled by then.
      if (item_source == nullptr) break;
      UIHonorShop_Item* item = GameObjectCache::Make(*item_source, &parent->transform(), kItemPool);
      if (item == nullptr) break;
      _list_honor_item.push_back(item);
    }
    _list_honor_item[k]->Setup(icons[k], _is_my);
  }
  for (size_t k = icons.size(); k < _list_honor_item.size(); ++k) SetShown(_list_honor_item[k], false);
  SetShown(content_root, true);
}

// One pair of markers serves the whole grid and moves to the chosen cell. Position and scale are
// reset so that nothing carries over from the previous cell.
void UIHonorShop::SetSelectParent(UIHonorShop_Item& item) {
  for (engine::GameObject* marker : {tr_select_frame, tr_select_icon}) {
    if (marker == nullptr) continue;
    engine::Transform& t = marker->transform();
    t.SetParent(&item.transform(), false);
    t.SetLocalPosition({0, 0, 0});
    t.SetLocalScale({1, 1, 1});
  }
  // The frame marker is drawn behind the item's content, the icon marker on top.
  if (tr_select_frame != nullptr) tr_select_frame->transform().SetAsFirstSibling();
}

// Only previews the choice in the large icon and the top bar; _current_player_icon stays as it
// was, so RevertChoice can go back to it.
void UIHonorShop::ChooseIcon(RefHonorPlayerIcon& icon) {
  _change_player_icon = icon.id;
  ShowLargeIcon(icon.id);
  const auto& bar = AchievementHooks::Get().account_honor_icon;
  if (bar) bar(IconSpriteName(icon.id));
}

void UIHonorShop::RevertChoice() {
  _change_player_icon = _current_player_icon;
  ShowLargeIcon(_current_player_icon);
  const auto& bar = AchievementHooks::Get().account_honor_icon;
  if (bar) bar(IconSpriteName(_current_player_icon));
  for (UIHonorShop_Item* item : _list_honor_item) {
    // A cell may have no icon yet, so that is tested before its id is read.
    if (item->ref_icon() != nullptr && item->ref_icon()->id == _current_player_icon) SetSelectParent(*item);
  }
}

void UIHonorShop::OnBtnClose() {
  UISound(Const::UISound_Default_Touch03);
  TurnOnManager::Show_UI();
  if (_is_my) CheckChangePlayerIcon();
  if (background != nullptr) background->SetDisable();
  Hide();
}

void UIHonorShop::HideNLockAni() {
  // A window that is already inactive, or shows another user, has no choice to send.
  if (gameObject()->activeSelf() && _is_my) CheckChangePlayerIcon();
  UISingleton<UIHonorShop>::HideNLockAni();
}

void UIHonorShop::CheckChangePlayerIcon() {
  // Sends only a real change, and one at a time: with current icon 3 and choice 7 it sends 7, but
  // choosing 3 again before closing sends nothing. check_change_ blocks a second request until the
  // reply arrives.
  if (_change_player_icon == _current_player_icon || check_change_) return;
  check_change_ = true;
  engine::Ref<UIHonorShop> self(this);
  HttpClient::instance().Honor_Icon_Change(_change_player_icon, [self](std::shared_ptr<MsgPackMessage> reply) {
    if (UIHonorShop* shop = self.get()) shop->OnIconChange(reply);
  });
}

void UIHonorShop::OnIconChange(const std::shared_ptr<MsgPackMessage>& reply) {
  // Cleared before the result is looked at, so a new choice can be sent after a failure as well as
  // after a success.
  check_change_ = false;
  AchievementHooks& h = AchievementHooks::Get();
  if (reply == nullptr || reply->failed()) {
    // No reply at all counts as code 0, which is logged.
    const int32_t code = reply != nullptr ? reply->error_code() : 0;
    if (code == NetConst::ErrorCode::INVALID_REQUEST) {
      if (UIPopupRoot* popups = UIPopupRoot::instance()) {
        popups->SpawnPopup(UIPopupRoot::BuiltInType::Ok, StringManager::FindUIString("POPUP_COMMON_TITLE"),
                           StringManager::FindUIString("TROPHY_ICON_NOT_OWNED"), {}, {});
      }
    }
    engine::LogWarning("ack.error_code : {0}", code);
    // The server keeps the old icon: so do the gallery and the top bar.
    RevertChoice();
    return;
  }
  // The sync is applied before the game data is read, so the icon passed on below is the one the
  // user data now holds, with the local choice used only when there is no game data.
  ApplySync(*reply);
  const UserGameData* game = Game();
  const int32_t icon = game != nullptr ? game->player_icon : _change_player_icon;
  if (h.profile_icon_changed) h.profile_icon_changed(icon);
  if (UIAchievement* achievements = UIAchievement::instance()) achievements->SetupMyIcon();
  // Making both equal again marks the choice as settled, so the next close sends nothing.
  _current_player_icon = _change_player_icon = icon;
  if (h.guild_members_refresh) h.guild_members_refresh();
}
