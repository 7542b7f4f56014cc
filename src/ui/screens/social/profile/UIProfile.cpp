/*
 * Loads and fills the profile screen for the local player or another one. Opening it starts a
 * chain: the profile is fetched, then its challenge record, and only when both are there does
 * SetProfileInfo fill the parts of the screen. Each opening takes a new load serial, and answers
 * carrying an older one are dropped. The loaded profile is kept as shared state that the fill
 * steps, lookups and button handlers read, and it is null while a load is under way. If a load
 * fails, the player is told and the screen closes.
 */
#include "ui/screens/social/profile/UIProfile.h"

#include <string>

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Messages.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "net/client/HttpClient.h"
#include "refdata/RefDataManager.h"
#include "refdata/account/RefCastleLevel.h"
#include "refdata/account/RefGMAccount.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/constants/Const.h"
#include "refdata/honor/RefHonorPlayerIcon.h"
#include "refdata/league/RefLeague.h"
#include "refdata/strings/StringManager.h"
#include "social/SocialData.h"
#include "social/friends/FriendDataManager.h"
#include "social/guild/GuildDataManager.h"
#include "social/guild/GuildDataManager_Client.h"
#include "social/guild/GuildTableRecords.h"
#include "social/profiles/ProfileManager.h"
#include "ui/framework/anim/UIBlurredBackground.h"
#include "ui/framework/anim/UIScreenLock.h"
#include "ui/framework/notice/UIInform.h"
#include "ui/framework/popup/UIPopupRoot.h"
#include "ui/framework/widgets/anchor/FlowText.h"
#include "ui/framework/widgets/icons/Others_IconsData_Manager.h"
#include "ui/framework/widgets/input/UITouchManager.h"
#include "ui/framework/anim/TurnOnManager.h"
#include "ui/screens/social/guild/GuildScreenKit.h"
#include "ui/screens/social/profile/ProfileHooks.h"
#include "ui/screens/social/profile/ProfileKit.h"
#include "ui/screens/social/profile/UIProfile_Hero_Item.h"
#include "ui/screens/social/profile/UIProfile_Info_Item.h"
#include "userdata/UserDataManager.h"
#include "userdata/account/UserGameData.h"

namespace {

// Below this castle level the experience line shows.
constexpr int32_t kExpLineBelowLevel = 15;

void SetActive(engine::GameObject* o, bool active) {
  if (o != nullptr) o->SetActive(active);
}

bool Shown(const engine::GameObject* o) { return o != nullptr && o->activeSelf(); }

ProfileHooks& Hooks() { return ProfileHooks::Get(); }

// Falls back to the default icon in three cases: the table isn't there, the id isn't in it, or its
// row gives no sprite. The table is looked for first, before the id is tested against it.
std::string PlayerIconSprite(int32_t icon_ref_id) {
  if (RefDataManager::FindRefDataDic<RefHonorPlayerIcon>() == nullptr ||
      !RefDataManager::ContainsRefData<RefHonorPlayerIcon>(icon_ref_id)) {
    return "icon_profile_01";
  }
  auto* row = const_cast<RefHonorPlayerIcon*>(RefDataManager::GetRefData<RefHonorPlayerIcon>(icon_ref_id));
  const auto sprite = row != nullptr ? row->icon_sprite() : nullptr;
  return sprite != nullptr ? sprite->name : "icon_profile_01";
}

}  // namespace

void UIProfile::InitSingleton() {
  UISingleton<UIProfile>::InitSingleton();
  // The initialiser of a function-local static runs once, so the handler is registered a single
  // time however often this method is called.
  static const bool registered = [] {
    engine::MessageRegistry::Instance().Register<UIProfile, uint32_t>("OnTouchEvent", &UIProfile::OnTouchEvent);
    return true;
  }();
  (void)registered;
  gameObject()->SetActive(false);
  // The frame template serves as the first row of the honour-frame table, so it goes into the list
  // here and isn't hidden like the hero and info templates below. The empty test keeps it from
  // being added twice.
  if (edge_hero_item_source != nullptr && _list_edge_info.empty()) _list_edge_info.push_back(edge_hero_item_source);
  SetActive(tr_edge_info_root, false);
  SetActive(tr_loading, false);
  // These two are only copied from, so they are hidden themselves.
  if (hero_item_source != nullptr) hero_item_source->gameObject()->SetActive(false);
  if (info_item_source != nullptr) info_item_source->gameObject()->SetActive(false);
  SetActive(tr_new_skill_noti, false);
  _cur_profile = nullptr;
  for (engine::GameObject* button : tr_guild_btn) SetActive(button, false);
}

void UIProfile::InitUserData() {
  UISingleton<UIProfile>::InitUserData();
  // Hero rows belong to the user data they were built from, so they are dropped when that data is
  // set up anew.
  RemoveHeroItems();
}

void UIProfile::Show() {
  GuildScreenKit::Sound(Const::UISound_Deck);
  // The background is captured before the base class shows this screen.
  if (background != nullptr) background->SnapScreen();
  SetActive(tr_scroll_view, true);
  Touches(true);
  UISingleton<UIProfile>::Show();
}

void UIProfile::HideNLockAni() {
  Touches(false);
  UISingleton<UIProfile>::HideNLockAni();
}

// Used by the buttons that open a detail screen over this one. The background is told not to
// switch off before the base class acts; OnEnable reverses that when the screen comes back.
void UIProfile::PushTurnOn() {
  if (background != nullptr) background->SetDontDisable();
  UISingleton<UIProfile>::PushTurnOn();
}

void UIProfile::OnEnable() {
  // Only the registered instance reacts, so enabling another copy of this component changes
  // nothing.
  if (UIProfile::instance() != this) return;
  for (UIProfile_Hero_Item* item : _hero_list) item->OnEnableFrameAni();
  RefreshBtn_GuildInfo();
  if (background != nullptr) background->SetDisable();
}

// Adds or removes this object as a touch-down listener, testing first whether it is already held.
// Callers can therefore repeat either state: closing calls this with false, and a later
// HideNLockAni may do so again.
void UIProfile::Touches(bool on) {
  UITouchManager& touches = UITouchManager::instance();
  const bool held = touches.Contains(UITouchManager::touch_down, gameObject());
  if (on && !held) touches.AddObject(UITouchManager::touch_down, gameObject());
  if (!on && held) touches.RemoveObject(UITouchManager::touch_down, gameObject());
}

// Turns the loading mark and the screen lock on or off together. Each Lock(true) needs a
// Lock(false) on every path of its answer, or input stays blocked.
void UIProfile::Lock(bool on) {
  SetActive(tr_loading, on);
  if (UIScreenLock* lock = UIScreenLock::instance()) {
    if (on) {
      lock->Show();
    } else {
      lock->Hide();
    }
  }
}

// ---- loading ----

void UIProfile::SetMyInfo() {
  // Without game data the load still starts, with id 0 and an empty name.
  const auto& game = UserDataManager::instance().game_data();
  StartLoading(game != nullptr ? game->user_id : 0, game != nullptr ? game->name : std::string(), true);
}

void UIProfile::SetOtherInfo(const std::string& user_name, int32_t /*score*/, int32_t userid) {
  StartLoading(userid, user_name, false);
}

// Shows id and name at once, as they are known before the request. The profile is cleared first,
// so button handlers that need one return early until the new one arrives.
void UIProfile::StartLoading(int32_t user_id, const std::string& name, bool mine) {
  _cur_profile = nullptr;
  ProfileKit::SetText(txt_player_id, std::to_string(user_id));
  ProfileKit::SetText(txt_my_name, name);
  if (txt_my_name != nullptr) {
    // FlowText must look at the text again after it changes, so this follows the new name.
    if (auto* flow = txt_my_name->gameObject()->GetComponent<FlowText>()) flow->CheckText();
  }
  _is_my_profile = mine;
  Lock(true);
  // Marks this opening. If player A is opened with serial 1 and B with serial 2 before A's answer
  // comes, A's callback still carries 1, differs from the current 2 and is dropped.
  const int32_t serial = ++_load_serial;
  ProfileManager::instance().getProfile(user_id, [this, serial](std::shared_ptr<Profile> profile) {
    // A later opening replaced this one; the screen may be gone too.
    if (UIProfile::instance() != this || serial != _load_serial) return;
    Callback_ProfileInfo(std::move(profile));
  });
}

void UIProfile::Callback_ProfileInfo(std::shared_ptr<Profile> profile) {
  // The lock covers only the first request and is lifted before the result is looked at, so a
  // failed load is unlocked too.
  Lock(false);
  if (profile == nullptr) {
    LoadDataFailedHide();
    return;
  }
  LoadChallengeData(std::move(profile), [this] { LoadDataFailedHide(); });
}

// Second step of the chain: fetches the challenge record and only then fills the screen.
// `failed_callback` runs when the profile has no game data, the request fails or the record is
// absent or unreadable. A null profile ends quietly here, since Callback_ProfileInfo has dealt
// with that case already.
void UIProfile::LoadChallengeData(std::shared_ptr<Profile> profile, std::function<void()> failed_callback) {
  if (profile == nullptr || profile->user_game_data == nullptr) {
    if (profile != nullptr && failed_callback) failed_callback();
    return;
  }
  // Takes the current serial without raising it, as this request belongs to the same opening as
  // the profile request.
  const int32_t serial = _load_serial;
  HttpClient::instance().Profile_inner_ChallengeModeRecord(
      profile->user_game_data->user_id,
      [this, serial, profile, failed = std::move(failed_callback)](std::shared_ptr<MsgPackMessage> ack) {
        if (UIProfile::instance() != this || serial != _load_serial) return;
        if (!GuildScreenKit::Succeeded(ack)) {
          if (failed) failed();
          engine::LogError("profile Profile_inner_ChallengeModeRecord failed, ack.error_code : {0}",
                           ack != nullptr ? ack->error_code() : 0);
          return;
        }
        GuildScreenKit::ApplySync(ack);
        std::shared_ptr<Profile_ChallengeMode> part;
        try {
          const MsgPackValue* value = ack->get("profile_challengeMode");
          if (value != nullptr) part = value->AsRecord<Profile_ChallengeMode>();
        } catch (const std::exception& e) {
          engine::LogError("profile_challengeMode not read : {0}", e.what());
        }
        // Called with null as well when no record could be read; the test for a failed load comes
        // after it.
        profile->UpdateChallengeData(part);
        if (part != nullptr) {
          SetProfileInfo(profile);
        } else {
          if (failed) failed();
          engine::LogError("profile challengedata null");
        }
      });
}

// Shows the notice, lets the menu hook go back to its current entry, then stops listening for
// touches before hiding.
void UIProfile::LoadDataFailedHide() {
  if (UIInform* inform = UIInform::instance()) inform->Single(1, StringManager::FindUIString("PROFILE_LOAD_FAIL"));
  if (Hooks().menu_press_current) Hooks().menu_press_current();
  Touches(false);
  Hide();
}

// ---- filling ----

void UIProfile::SetProfileInfo(std::shared_ptr<Profile> p) {
  if (p == nullptr) return;
  // Must be set before the fill steps below, because hero levels, match logs, edges, grade and
  // info rows are all read through it.
  _cur_profile = p;
  // The guild block first: its request completes later.
  if (p->user_guild != nullptr && p->user_guild->IsGuildMember()) {
    const auto joined = _cur_guild_data != nullptr ? _cur_guild_data->join_guild() : nullptr;
    // Guild data from an earlier opening is reused only if it is for the same guild and not too
    // old. Looking at two members of one guild in a row can thus need a single request.
    if (joined != nullptr && joined->guild_id == p->user_guild->guild_id && !_cur_guild_data->is_too_old()) {
      RefreshGuildInfo();
      RefreshGuildBtn();
    } else {
      const int32_t serial = _load_serial;
      GuildDataManager_Client::instance().GetGuildData(
          p->user_guild->guild_id, [this, serial](std::shared_ptr<GuildDataManager> guild) {
            // The guild answer may come after the rest is filled or after another player was
            // opened, hence the same serial test as for the profile.
            if (UIProfile::instance() != this || serial != _load_serial) return;
            SetupGuild(std::move(guild));
          });
    }
  } else {
    // Cleared before the refresh, so a player without a guild isn't shown with the previous
    // player's guild.
    _cur_guild_data = nullptr;
    RefreshGuildInfo();
    RefreshGuildBtn();
  }
  ShowBestLeague(*p);
  if (const RefLeague* league = RefLeague::GetLeagueID(p->league_id)) ProfileKit::LeagueIcons(*league, icon_current_league);
  if (gauge_exp != nullptr && gauge_exp->gameObject()->parent() != nullptr) gauge_exp->gameObject()->parent()->SetActive(true);
  ShowCurrentScore(*p);
  // Hidden and its token emptied first, because CheckFriendshipButton only ever turns the button
  // on.
  SetActive(tr_btn_friendship_match, false);
  _firebase_token.clear();
  // Has to run before CheckFriendshipButton: it resets `_my_guild_member` to false, which would
  // undo the value set there.
  ShowCastle(*p);
  if (!_is_my_profile) CheckFriendshipButton(*p);
  // The two buttons exclude each other, so this reads the friendship button after its state is
  // settled. On the local player's profile that button stays hidden and the shop shows.
  SetActive(tr_btn_honor_shop, !Shown(tr_btn_friendship_match));
  RefreshHeroInfo();
  SetupEdgeInfo();
  RefreshSkillNewNoti();
  SetUserGrade();
  SetupUserInfo();
}

// The best league ever reached; below the champion league it shows the
// best points of all seasons (the shown player's, not the current ones).
void UIProfile::ShowBestLeague(const Profile& p) {
  const int32_t best = p.user_league != nullptr ? p.user_league->total_season_max_league_ref_id : 0;
  const Others_IconsData_Manager* icons = Others_IconsData_Manager::instance();
  // Without league data `best` is 0, which must not count as a match with the champion league.
  if (best != 0 && best == ProfileKit::ChampionLeague()) {
    GuildScreenKit::SetSprite(win_icon[1], "icon_League_champion_s");
    ProfileKit::PointColour(txt_highest_score, 1);
    const int32_t rank = p.user_league_record != nullptr ? p.user_league_record->all_season_top_rank : 0;
    // A known top rank is shown as a rank text. Rank 0 means there is none to show, so the
    // league's name takes its place in small type with the other font.
    if (rank != 0) {
      ProfileKit::Font(txt_highest_score, 0);
      // The size passed on is 10 below the label's own, so a font size of 30 gives 20.
      const int size = txt_highest_score != nullptr ? txt_highest_score->fontSize() - 10 : 0;
      ProfileKit::SetText(txt_highest_score, RefLeague::GetChampionsLeaguePointString(size, rank));
    } else {
      const RefLeague* champion = RefLeague::GetLeagueID(best);
      ProfileKit::SetText(txt_highest_score, "<size=13>" + (champion != nullptr ? champion->name() : std::string()) + "</size>");
      ProfileKit::Font(txt_highest_score, 1);
    }
    return;
  }
  ProfileKit::PointColour(txt_highest_score, 0);
  ProfileKit::SetText(txt_highest_score, std::to_string(p.TotalSeasonMaxPoint()));
  ProfileKit::Font(txt_highest_score, 0);
  ProfileKit::SetIcon(win_icon[1], icons != nullptr ? icons->GetPointIcon() : nullptr);
}

void UIProfile::ShowCurrentScore(const Profile& p) {
  const RefLeague* league = RefLeague::GetLeagueID(p.league_id);
  // Leagues flagged this way show a place instead of points and hide the point icon; a rank of 0
  // reads "-". The other branch turns the icon on again, since the last profile may have hidden
  // it.
  if (league != nullptr && league->view_as_rank) {
    ProfileKit::PointColour(txt_current_score, 1);
    const int size = txt_current_score != nullptr ? txt_current_score->fontSize() - 3 : 0;
    const std::string rank = p.cur_league_rank != 0 ? RefLeague::GetChampionsLeaguePointString(size, p.cur_league_rank) : "-";
    ProfileKit::SetText(txt_current_score, "<size=30>" + rank + "</size>");
    ProfileKit::Show(win_icon[0], false);
    return;
  }
  const Others_IconsData_Manager* icons = Others_IconsData_Manager::instance();
  ProfileKit::PointColour(txt_current_score, 0);
  ProfileKit::SetText(txt_current_score, std::to_string(p.user_league != nullptr ? p.user_league->cur_point : 0));
  ProfileKit::Show(win_icon[0], true);
  ProfileKit::SetIcon(win_icon[0], icons != nullptr ? icons->GetPointIcon() : nullptr);
}

// The castle line of the shown player. Its experience line shows while the
// shown castle is below level 15 and reads against that castle's next
// level (the viewer's own level says nothing about another's castle).
void UIProfile::ShowCastle(const Profile& p) {
  // The local player's castle is read from live user data, another player's from the loaded
  // profile.
  const UserGameData* g = _is_my_profile ? UserDataManager::instance().game_data().get() : p.user_game_data.get();
  if (txt_exp != nullptr) txt_exp->gameObject()->SetActive(g != nullptr && g->castle_level < kExpLineBelowLevel);
  _my_guild_member = false;
  if (g == nullptr) return;
  ProfileKit::SetText(txt_castle_level, "<size=18>Lv.</size>" + std::to_string(g->castle_level));
  ProfileKit::SetIcon(icon_honor, g->player_icon_sprite());
  if (gauge_exp != nullptr) gauge_exp->set_fillAmount(g->exp_ratio());
  // Reads back the state set at the top, so the table lookup is skipped when the line is hidden.
  if (txt_exp == nullptr || !txt_exp->gameObject()->activeSelf()) return;
  // A castle at level 14 is measured against the row for level 15. At 15 the line is already
  // hidden, so "MaxLv" appears only when a lower level has no next row in the table.
  const int32_t next = g->castle_level + 1;
  if (RefDataManager::FindRefDataDic<RefCastleLevel>() != nullptr && RefDataManager::ContainsRefData<RefCastleLevel>(next)) {
    const RefCastleLevel* row = RefDataManager::GetRefData<RefCastleLevel>(next);
    txt_exp->set_text(ProfileKit::N0(g->castle_exp) + "/" + ProfileKit::N0(row->exp));
  } else {
    txt_exp->set_text("MaxLv");
  }
}

// A friend gets the friendship-match button; else a mate of the local
// player's guild whose push token is known.
void UIProfile::CheckFriendshipButton(const Profile& p) {
  if (Hooks().friendship_waiting_shown && Hooks().friendship_waiting_shown()) return;
  const int32_t user_id = p.user_game_data != nullptr ? p.user_game_data->user_id : 0;
  // Friends are tested first and return with `_my_guild_member` still false. A friend who is also
  // in the guild is therefore invited as a friend, without guild name or token.
  if (FriendDataManager::has_instance() && FriendDataManager::instance().getFriendGameData(user_id) != nullptr) {
    SetActive(tr_btn_friendship_match, true);
    return;
  }
  // This is the local player's own guild data, not `_cur_guild_data`, which belongs to the player
  // shown.
  GuildDataManager& mine = SocialData::guild_data_manager();
  const auto& own = mine.User_Guild();
  const auto joined = mine.join_guild();
  if (own == nullptr || !own->IsGuildMember() || joined == nullptr || p.user_guild == nullptr ||
      joined->guild_id != p.user_guild->guild_id) {
    return;
  }
  const std::shared_ptr<GuildMember> member = mine.GetGuildMember(user_id);
  if (member == nullptr || member->firebase_token.empty()) return;
  // Flag and token are set together, and only when the button is shown on guild grounds;
  // OnBtnFriendShipMatch later passes both on.
  _my_guild_member = true;
  _firebase_token = member->firebase_token;
  SetActive(tr_btn_friendship_match, true);
}

void UIProfile::SetUserGrade() {
  const int32_t grade = _cur_profile != nullptr && _cur_profile->user_game_data != nullptr ? _cur_profile->user_game_data->user_grade : 0;
  // Grade 0 means none. The table and the id are both checked, so the row read below is there
  // whenever `known` is true.
  const bool known = grade != 0 && RefDataManager::FindRefDataDic<RefGMAccount>() != nullptr &&
                     RefDataManager::ContainsRefData<RefGMAccount>(grade);
  SetActive(tr_root_grade, known);
  if (!known) return;
  const RefGMAccount* row = RefDataManager::GetRefData<RefGMAccount>(grade);
  const Others_IconsData_Manager* icons = Others_IconsData_Manager::instance();
  ProfileKit::SetIcon(img_user_grade, icons != nullptr ? icons->GetSNSIcon(row->grade_icon) : nullptr);
  ProfileKit::SetText(txt_user_grade, StringManager::FindUIString(row->grade_name));
}

std::shared_ptr<UserHonorHeroEdge> UIProfile::GetHeroEdge(int32_t hero_id) const {
  return _cur_profile != nullptr ? _cur_profile->GetHeroEdge(hero_id) : nullptr;
}

// Changes only the icon on screen, from an id; the loaded profile keeps its own.
void UIProfile::RefreshHonorIcon(int32_t icon_ref_id) { GuildScreenKit::SetSprite(icon_honor, PlayerIconSprite(icon_ref_id)); }

void UIProfile::RefreshSkillNewNoti() {
  // The mark concerns the local player, so on another profile the hook isn't even asked.
  const bool due = _is_my_profile && Hooks().skill_new_noti && Hooks().skill_new_noti();
  SetActive(tr_new_skill_noti, due);
}

// Returns the first log of this hero whose match type is 1 and ignores its other logs. Null means
// no profile or no such log, and RefreshHeroInfo then counts no wins.
std::shared_ptr<UserMatchLogHero> UIProfile::GetCurrentHeroLogRankedMatch(int32_t ref_id) const {
  if (_cur_profile == nullptr) return nullptr;
  for (const auto& log : _cur_profile->list_match_log_hero) {
    if (log != nullptr && log->hero_id == ref_id && log->match_type == 1) return log;
  }
  return nullptr;
}

// The level is that of the hero's card in the loaded profile, 0 if the card isn't there.
int32_t UIProfile::GetCurrentHeroLevel(int32_t ref_id) const {
  if (_cur_profile == nullptr) return 0;
  for (const auto& card : _cur_profile->list_card_item) {
    if (card != nullptr && card->ref_id == ref_id) return card->level;
  }
  return 0;
}

std::shared_ptr<SnapShotData_Challenge> UIProfile::GetChallengeData() const {
  if (_cur_profile == nullptr || _cur_profile->user_game_data == nullptr) return nullptr;
  // A snapshot of any other type turns into null through the cast, so callers must test the
  // result.
  return std::dynamic_pointer_cast<SnapShotData_Challenge>(
      UserDataManager::instance().season_profile_manager().GetSnapShotData(_cur_profile->user_game_data->user_id, 1, 2));
}

// ---- closing ----

void UIProfile::OnClose() {
  // Every hook is tested before its call, so closing works with any of them unset.
  GuildScreenKit::Sound(Const::UISound_Default_Touch03);
  if (Hooks().guild_info_refill) Hooks().guild_info_refill();
  TurnOnManager::Show_UI();
  if (Hooks().castle_backdrop_off) Hooks().castle_backdrop_off();
  if (Hooks().social_account_refresh) Hooks().social_account_refresh();
  SetActive(tr_edge_info_root, false);
  // The battle log is closed along with the profile, but only if it reports being shown.
  if (Hooks().battle_log_shown && Hooks().battle_log_shown() && Hooks().battle_log_close) Hooks().battle_log_close();
  // Listening stops before the screen hides, so later touches aren't sent to a hidden profile.
  Touches(false);
  Hide();
}
