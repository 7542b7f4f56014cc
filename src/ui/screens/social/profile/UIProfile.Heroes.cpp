// The profile's hero rows, honour-frame table and statistics, and the
// buttons to its detail screens.

#include <string>

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/GameObjectCache.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "net/client/HttpClient.h"
#include "refdata/RefDataManager.h"
#include "refdata/actors/RefActor.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/constants/Const.h"
#include "refdata/constants/ConstCodes.h"
#include "refdata/honor/RefHonorHeroEdge.h"
#include "refdata/strings/StringManager.h"
#include "social/guild/GuildDataManager.h"
#include "social/profiles/Profile.h"
#include "ui/framework/anim/UIScreenLock.h"
#include "ui/framework/popup/UIPopupRoot.h"
#include "ui/framework/widgets/input/UITouchManager.h"
#include "ui/screens/social/guild/GuildScreenKit.h"
#include "ui/screens/social/profile/ProfileHooks.h"
#include "ui/screens/social/profile/ProfileKit.h"
#include "ui/screens/social/profile/UIChallengeProfile.h"
#include "ui/screens/social/profile/UIProfile.h"
#include "ui/screens/social/profile/UIProfile_CardInfo.h"
#include "ui/screens/social/profile/UIProfile_Hero_Item.h"
#include "ui/screens/social/profile/UIProfile_Info_Item.h"
#include "userdata/UserDataManager.h"
#include "userdata/league/LeagueData.h"

namespace {

// Passed to every GameObjectCache::Make call below, so hero rows, frame rows and info rows all
// share this one cache group.
constexpr int kPoolGroup = 1;
// More heroes than this scroll.
constexpr size_t kHeroesWithoutScroll = 12;
constexpr int32_t kHeroListLeague = 99;

void SetActive(engine::GameObject* o, bool active) {
  if (o != nullptr) o->SetActive(active);
}

ProfileHooks& Hooks() { return ProfileHooks::Get(); }

}  // namespace

// The items came from GameObjectCache::Make, so they go back through its Delete. The list is
// cleared in the same step, so no pointer to a returned item stays behind for OnEnable to animate.
void UIProfile::RemoveHeroItems() {
  for (UIProfile_Hero_Item* item : _hero_list) GameObjectCache::Delete(&item->transform());
  _hero_list.clear();
}

// Rebuilds both hero rows from nothing on each call. The old items go back first, even when there
// is no template to make new ones from, so heroes of an earlier profile never stay on show.
void UIProfile::RefreshHeroInfo() {
  RemoveHeroItems();
  if (hero_item_source == nullptr) return;
  const std::vector<const RefActor*> heroes = RefActor::GetHeroList(true, true, kHeroListLeague);
  const size_t n = heroes.size();
  if (sr_hero_root != nullptr) sr_hero_root->horizontal = n > kHeroesWithoutScroll;
  // An odd count leaves the second row one hero short, so that row gets the wider left padding: 13
  // heroes give 35, 12 give 5.
  if (hlg_hero_parent2 != nullptr) hlg_hero_parent2->padding.left = n % 2 == 1 ? 35 : 5;
  // The first half, rounded up, fills the first row.
  const size_t first_row = n % 2 + n / 2;
  // Sums the wins of the heroes placed below. A hero whose row or item is missing is skipped
  // before its wins are added, so the total covers only items that were set up.
  int32_t total = 0;
  const MatchLogManager& own_logs = UserDataManager::instance().match_log_manager();
  for (size_t i = 0; i < n; ++i) {
    const int32_t hero = heroes[i]->id;
    engine::GameObject* row = tr_hero_parent[i < first_row ? 0 : 1];
    if (row == nullptr) continue;
    UIProfile_Hero_Item* item = GameObjectCache::Make(*hero_item_source, &row->transform(), kPoolGroup);
    if (item == nullptr) continue;
    // For the local player the log in user data comes first. The log inside the loaded profile is
    // the fallback, and the only source for another player. It may still be null, in which case
    // the hero adds nothing to the total.
    std::shared_ptr<UserMatchLogHero> log = _is_my_profile ? own_logs.GetHeroMatchLog(hero) : nullptr;
    if (log == nullptr) log = GetCurrentHeroLogRankedMatch(hero);
    // The random entry gets a fixed level of 1 instead of a card lookup, and its wins are left out
    // of the total further down.
    const int32_t level = hero == UIProfile_Hero_Item::kRandomHero ? 1 : GetCurrentHeroLevel(hero);
    item->Setup(hero, log, level, _cur_profile.get(), _is_my_profile);
    item->OnEnableFrameAni();
    _hero_list.push_back(item);
    if (hero != UIProfile_Hero_Item::kRandomHero && log != nullptr) total += log->wins;
  }
  // Both rows are laid out again only after the loop, once all their items are in place.
  for (engine::GameObject* row : tr_hero_parent) ProfileKit::Relayout(row);
  ProfileKit::SetText(txt_total_win_count,
                      total == 0 ? "-" : StringManager::FormatUIString("PROFILE_BATTLE_RESULT_WIN", {std::to_string(total)}));
}

// Every honour frame above the first, with the wins that earn it.
void UIProfile::SetupEdgeInfo() {
  // Rows are kept between calls: `next` walks the list from its start and a copy is made only when
  // the list is too short. The list may already hold the template itself as its first row, put
  // there by InitSingleton, so the first honour frame then needs no copy.
  const RefDataManager::Table* edges = RefDataManager::FindRefDataDic<RefHonorHeroEdge>();
  if (edges == nullptr || edge_hero_item_source == nullptr) return;
  size_t next = 0;
  for (const auto& [key, item] : *edges) {
    const auto* row = dynamic_cast<const RefHonorHeroEdge*>(item.get());
    // Level 1 and below is skipped without advancing `next`, so the rows stay packed: levels 1, 2,
    // 3 fill rows 0 and 1.
    if (row == nullptr || row->level <= 1) continue;
    while (_list_edge_info.size() <= next) {
      engine::Transform* parent = content_root_edge_info != nullptr ? &content_root_edge_info->transform() : nullptr;
      UIProfile_Hero_Item* copy = GameObjectCache::Make(*edge_hero_item_source, parent, kPoolGroup);
      if (copy == nullptr) return;
      _list_edge_info.push_back(copy);
    }
    _list_edge_info[next++]->Setup(Const::ActorID_Hero_Dereze, *row);
  }
  ProfileKit::Relayout(content_root_edge_info);
}

void UIProfile::SetupUserInfo() {
  // Rows are hidden first, so if the template is missing or a copy can't be made, no row from an
  // earlier profile remains visible.
  for (UIProfile_Info_Item* item : _list_info_item) item->gameObject()->SetActive(false);
  if (info_item_source == nullptr) return;
  for (int i = 0; i < UIProfile_Info_Item::info_type_end; ++i) {
    // Because i rises by one and each pass adds at most one item, the item at index i belongs to
    // info type i. Later calls find the list full and only run Setup again.
    if (static_cast<int>(_list_info_item.size()) <= i) {
      engine::Transform* parent = tr_info_parent_root != nullptr ? &tr_info_parent_root->transform() : nullptr;
      UIProfile_Info_Item* copy = GameObjectCache::Make(*info_item_source, parent, kPoolGroup);
      if (copy == nullptr) return;
      _list_info_item.push_back(copy);
    }
    _list_info_item[static_cast<size_t>(i)]->Setup(i, _cur_profile.get());
  }
  ProfileKit::Relayout(tr_info_parent_root);
}

// ---- the honour-frame table ----

void UIProfile::OnBtnDownEdgeInfo() {
  // Tells OnTouchEvent to leave the table alone at the next touch down. That event sets the flag
  // again, so the touch down after it closes the table.
  _pick_check = false;
  if (tr_edge_info_root == nullptr) return;
  const bool open = !tr_edge_info_root->activeSelf();
  tr_edge_info_root->SetActive(open);
  if (open) {
    // The frame animations are started again each time the table opens, after the root is active.
    for (UIProfile_Hero_Item* item : _list_edge_info) item->OnEnableFrameAni();
  }
}

void UIProfile::OnBtnUpEdgeInfo() { SetActive(tr_edge_info_root, false); }

// A touch down closes an open table unless its button was pressed since
// the previous touch down (that touch is the one that opened it).
void UIProfile::OnTouchEvent(uint32_t type) {
  if (type != UITouchManager::touch_down) {
    engine::LogWarning("profile touch event type error");
    return;
  }
  if (_pick_check) SetActive(tr_edge_info_root, false);
  _pick_check = true;
}

// ---- detail screens ----

void UIProfile::OnBtnCastleInfo() {
  GuildScreenKit::Sound(Const::UISound_Default_Touch01);
  if (_cur_profile == nullptr) return;
  // The local player's level comes from live user data, not from the loaded profile. If neither
  // record is there, the hook receives 0.
  const UserGameData* g = _is_my_profile ? UserDataManager::instance().game_data().get() : _cur_profile->user_game_data.get();
  if (Hooks().castle_info) Hooks().castle_info(g != nullptr ? g->castle_level : 0);
}

// Shows the record at once when the profile already carries it, otherwise fetches it, stores it in
// the profile and then shows it. The target screen is checked before anything is sent, so no
// request or lock happens without it.
void UIProfile::OnBtnChallengeRecord() {
  if (_cur_profile == nullptr || _cur_profile->user_game_data == nullptr) return;
  if (UIChallengeProfile::instance() == nullptr) return;
  auto open = [this] {
    UIChallengeProfile::instance()->Show(_cur_profile);
    PushTurnOn();
  };
  if (_cur_profile->is_update_challenge) {
    open();
    return;
  }
  Lock(true);
  // The callback holds its own reference. The profile therefore outlives a switch to another
  // player, and the answer is written to the profile it was asked for.
  const std::shared_ptr<Profile> profile = _cur_profile;
  HttpClient::instance().Profile_inner_ChallengeModeRecord(
      profile->user_game_data->user_id, [this, profile, open](std::shared_ptr<MsgPackMessage> ack) {
        // The captured pointer is only compared here, not followed, so an answer that arrives
        // after this screen has been replaced touches none of its members.
        if (UIProfile::instance() != this) return;
        // Unlocked before the answer is judged, so the failure returns below can't leave the
        // screen locked.
        Lock(false);
        if (!GuildScreenKit::Succeeded(ack)) {
          engine::LogError("profile Profile_inner_ChallengeModeRecord failed, ack.error_code : {0}",
                           ack != nullptr ? ack->error_code() : 0);
          return;
        }
        GuildScreenKit::ApplySync(ack);
        std::shared_ptr<Profile_ChallengeMode> part;
        try {
          if (const MsgPackValue* value = ack->get("profile_challengeMode")) part = value->AsRecord<Profile_ChallengeMode>();
        } catch (const std::exception& e) {
          // A record that can't be read leaves `part` null and so ends in the same return as an
          // absent one.
          engine::LogError("profile_challengeMode not read : {0}", e.what());
        }
        if (part == nullptr) {
          engine::LogError("profile challengedata null");
          return;
        }
        profile->UpdateChallengeData(part);
        // The data is stored either way, but the screen opens only if the same profile is still
        // shown. Otherwise `open` would show whichever profile is current by now.
        if (profile == _cur_profile) open();
      });
}

// Follows the same path as OnBtnChallengeRecord, with its own flag and request, but opens through
// a hook. That hook is tested first, since `open` calls it without another check.
void UIProfile::OnBtnPreviousSeasonInfo() {
  if (_cur_profile == nullptr || _cur_profile->user_game_data == nullptr) return;
  if (!Hooks().season_record) return;
  auto open = [this] {
    Hooks().season_record(_cur_profile);
    PushTurnOn();
  };
  if (_cur_profile->is_update_prevseason) {
    open();
    return;
  }
  Lock(true);
  const std::shared_ptr<Profile> profile = _cur_profile;
  HttpClient::instance().Profile_inner_PrevSeasonRecord(
      profile->user_game_data->user_id, [this, profile, open](std::shared_ptr<MsgPackMessage> ack) {
        if (UIProfile::instance() != this) return;
        Lock(false);
        if (!GuildScreenKit::Succeeded(ack)) {
          engine::LogError("profile Profile_inner_PrevSeasonRecord failed, ack.error_code : {0}",
                           ack != nullptr ? ack->error_code() : 0);
          return;
        }
        std::shared_ptr<Profile_PrevSeason> part;
        try {
          if (const MsgPackValue* value = ack->get("profile_prevSeason")) part = value->AsRecord<Profile_PrevSeason>();
        } catch (const std::exception& e) {
          engine::LogError("profile_prevSeason not read : {0}", e.what());
        }
        if (part == nullptr) {
          engine::LogError("profile_prevseason null");
          return;
        }
        profile->UpdatePrevSeasonData(part);
        if (profile == _cur_profile) open();
      });
}

void UIProfile::OnBtnHonorShop() {
  // When this hook is set and returns true, the shop stays closed and nothing is pushed.
  if (Hooks().update_needed_for_icons && Hooks().update_needed_for_icons()) return;
  if (!Hooks().honor_shop) return;
  // Null stands for the local player here; another player's profile is handed over as it is.
  Hooks().honor_shop(_is_my_profile ? nullptr : _cur_profile);
  PushTurnOn();
}

void UIProfile::OnBtnBattleLog() {
  if (_cur_profile == nullptr || _cur_profile->user_game_data == nullptr) return;
  if (!Hooks().battle_log) return;
  Hooks().battle_log(_cur_profile->user_game_data->user_id);
  PushTurnOn();
}

void UIProfile::OnBtnCardInfo() {
  if (_cur_profile == nullptr) return;
  UIProfile_CardInfo* cards = UIProfile_CardInfo::instance();
  if (cards == nullptr) return;
  cards->Show(_cur_profile);
  PushTurnOn();
}

void UIProfile::OnBtnFriendShipMatch() {
  if (_cur_profile == nullptr || _cur_profile->user_game_data == nullptr || !Hooks().friendship_request) return;
  // The setup hook runs before the request hook in both cases. For anyone but a guild mate it is
  // called with null and empty strings, so values from an earlier guild mate are not carried over.
  if (Hooks().friendship_setup) {
    if (_my_guild_member) {
      // The guild name comes from the shown player's guild data, which may not have loaded yet;
      // the name is then empty.
      const auto joined = _cur_guild_data != nullptr ? _cur_guild_data->join_guild() : nullptr;
      Hooks().friendship_setup(_cur_profile, joined != nullptr ? joined->name : std::string(), _firebase_token);
    } else {
      Hooks().friendship_setup(nullptr, std::string(), std::string());
    }
  }
  const UserGameData& g = *_cur_profile->user_game_data;
  Hooks().friendship_request(g.user_id, g.name, _my_guild_member);
  PushTurnOn();
}
