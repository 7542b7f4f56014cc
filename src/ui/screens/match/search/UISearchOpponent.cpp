/*
 * Switches the match search screen between its states while coroutines do the timed work: the
 * entry methods call Show first and then start one. SetupUI resets clock, tips and header from
 * _match_type, and Update then refreshes the waiting time about once a second. The match starter
 * reports back through the listener methods, where result 1 starts the match, a user cancel goes
 * to ReturnToCastle and other codes go to FailStart. Where SearchHooks supplies a function, it is
 * used ahead of the MatchStarter singleton. _tips and _tip_kind describe the same list and must
 * change together.
 */
#include "ui/screens/match/search/UISearchOpponent.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/app/DeviceState.h"
#include "engine/log/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "match/online/MatchStarter.h"
#include "match/online/TeamMatchStarter.h"
#include "net/constants/NetConst.h"
#include "match/log/MatchLog.h"
#include "refdata/RefDataManager.h"
#include "refdata/account/RefGMAccount.h"
#include "refdata/config/RefCommonConfig.h"
#include "refdata/constants/Const.h"
#include "refdata/constants/ConstKeys.h"
#include "refdata/constants/GameConstConfig.h"
#include "refdata/league/RefLeague.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/UIRandom.h"
#include "ui/framework/popup/UIPopupRoot.h"
#include "ui/framework/anim/ShowAnimation.h"
#include "ui/framework/sound/SoundControl.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "ui/screens/match/items/UISearchOpponent_UserItem.h"
#include "ui/screens/match/search/SearchHooks.h"
#include "ui/screens/match/team/UIWaitingRoom.h"
#include "ui/screens/match/team/UIWaitingRoom_Slot.h"
#include "userdata/match/MatchStartMember.h"
#include "ui/screens/match/search/SearchTexts.h"
#include "userdata/LocalPref.h"
#include "userdata/UserDataManager.h"
#include "userdata/account/UserGameData.h"
#include "userdata/battlelog/UserMatchLog4.h"
#include "userdata/league/LeagueData.h"

namespace {

// Accepts null, so callers can pass theme parts or widgets that are not set without checking each
// one first.
void SetActive(engine::GameObject* o, bool active) {
  if (o != nullptr) o->SetActive(active);
}

void SetText(engine::Text* text, const std::string& value) {
  if (text != nullptr) text->set_text(value);
}

// The colour of a GM's "Master" on the league panel.
// The members' row: two members sit closer than one or three.
constexpr float kTwoMembersSpacing = -135.0f;
// The team panel's height while a team forms (over the members' row).
constexpr float kTeamPanelY = -145.0f;
// Where the step line ends its slide-in while a team forms under it.
constexpr float kTeamStepLineY = -209.22f;
// The rank's size in the league panel of a league shown as a rank.
constexpr int32_t kChampionsFontSize = 10;
constexpr float kMembersSpacing = 2.8f;
constexpr engine::Color kMasterColor{1.0f, 0.8627451f, 0.31764707f, 1.0f};

}  // namespace

// The base registration runs first, then the object is switched off; the screen stays dark until
// an entry method calls Show.
void UISearchOpponent::InitSingleton() {
  UISingleton<UISearchOpponent>::InitSingleton();
  gameObject()->SetActive(false);
}

// Falls back to 0 when no engine is running, so the timers compute with a defined value.
float UISearchOpponent::Now() const {
  engine::Engine* engine = engine::Engine::Current();
  return engine != nullptr ? engine->time().time() : 0.0f;
}

void UISearchOpponent::Show() {
  SetActive(btn_next_tip != nullptr ? btn_next_tip->gameObject() : nullptr, false);
  SetActive(tr_root_cloud, true);
  // The three tip lists are read once and kept for later searches. _tips points at one of these
  // members, so they are filled in place and the pointer stays valid.
  if (!_tips_loaded) {
    _tips_common = StringManager::GetStringGroupID(200);
    _tips_casual = StringManager::GetStringGroupID(201);
    _tips_team = StringManager::GetStringGroupID(202);
    _tips_loaded = true;
  }
  UISingleton<UISearchOpponent>::Show();
}

// Only stores the choice; it starts nothing and so has to be called before the start that should
// use it.
void UISearchOpponent::SetTrainingMatchOption(int32_t field, int32_t ai_hero, int32_t ai_bot_id, int32_t ai_difficulty) {
  _field = field;
  _ai_hero = ai_hero;
  _ai_bot_id = ai_bot_id;
  _ai_difficulty = ai_difficulty;
}

// Clears the replay flag before anything else, because SetupUI and SetupLeaguePanel branch on it
// and the same screen object serves replays too.
void UISearchOpponent::StartOpenAnimation(int32_t mt, int32_t ts, std::shared_ptr<MsgPackMessage> dynm_params) {
  _is_replay = false;
  for (engine::GameObject* layer : tr_bg_obj) SetActive(layer, true);
  SetActive(in_fade != nullptr ? in_fade->gameObject() : nullptr, false);
  Show();
  StartCoroutine(_StartOpenAnimation(mt, ts, std::move(dynm_params)));
}

void UISearchOpponent::StartOpenAnimationTeamRematch(int32_t mt, int32_t ts, std::shared_ptr<MsgPackMessage> dynm_params) {
  (void)dynm_params;  // the team starter's handshake carries what it needs
  _is_replay = false;
  for (engine::GameObject* layer : tr_bg_obj) SetActive(layer, false);
  // SetCurtain also cancels a fade still running on the curtain, which merely deactivating the
  // object here would not do.
  SetCurtain(false, 0.0f);
  SetActive(tr_ship, false);
  SetActive(tr_root_cloud, false);
  if (btn_cancel != nullptr) {
    btn_cancel->set_interactable(false);
    btn_cancel->gameObject()->SetActive(false);
  }
  Show();
  StartCoroutine(_StartOpenAnimationTeamRematch(mt, ts));
}

void UISearchOpponent::RematchAnimation(TcpMapPacket ack, bool rematch) {
  Show();
  StartCoroutine(_RematchAnimation(std::move(ack), rematch));
}

void UISearchOpponent::StartNextTutorial() {
  Show();
  StartCoroutine(_StartNextTutorial());
}

void UISearchOpponent::StartOpenAnimation_Friendship(TcpMapPacket ack) {
  _is_replay = false;
  for (engine::GameObject* layer : tr_bg_obj) SetActive(layer, true);
  SetActive(in_fade != nullptr ? in_fade->gameObject() : nullptr, false);
  Show();
  StartCoroutine(_StartOpenAnimation_Friendship(std::move(ack)));
}

void UISearchOpponent::StartOpenAnimation_Replay(std::shared_ptr<UserMatchLog4> log) {
  // Returning before any state changes means a missing log leaves the screen as it was, with
  // neither the replay flag nor the backdrop touched.
  if (log == nullptr) return;
  _is_replay = true;
  for (engine::GameObject* layer : tr_bg_obj) SetActive(layer, true);
  SetActive(in_fade != nullptr ? in_fade->gameObject() : nullptr, false);
  Show();
  StartCoroutine(_StartOpenAnimation_Replay(std::move(log)));
}

void UISearchOpponent::PrePareTeamMemberSlot() {
  const UIWaitingRoom* room = UIWaitingRoom::instance();
  const std::vector<UIWaitingRoom_Slot*>* slots = room != nullptr ? room->GetMembersSlot() : nullptr;
  // Stops at the shorter of the two lists, and a missing room or slot list skips the loop
  // altogether; the row is still spaced and shown.
  for (size_t i = 0; slots != nullptr && i < slots->size() && i < users_item.size(); ++i) {
    if (users_item[i] != nullptr) users_item[i]->UpdateUserInfo((*slots)[i]);
  }
  // Has to follow the updates above, since the spacing depends on which items are active by then.
  SpaceMembersRow();
  SetActive(tr_root_team, true);
}

void UISearchOpponent::PrepareRematchMemberSlot(const std::vector<std::optional<MatchStartMember>>& members) {
  for (size_t i = 0; i < members.size() && i < users_item.size(); ++i) {
    // An empty entry is passed on as null. The pointer for a filled entry refers into the caller's
    // vector, so it is good only as long as that vector is left unchanged.
    if (users_item[i] != nullptr) users_item[i]->UpdateRematchUser(members[i].has_value() ? &*members[i] : nullptr);
  }
  SpaceMembersRow();
}

void UISearchOpponent::SpaceMembersRow() {
  if (layout_users_item == nullptr) return;
  int shown = 0;
  // Counts each item's own active flag rather than its visibility in the scene, so the result is
  // right even while the parent row is still hidden. With three items of which one is off, the
  // count is 2 and the tight spacing applies; 0, 1 or 3 give the normal spacing.
  for (const UISearchOpponent_UserItem* item : users_item) shown += item != nullptr && item->gameObject()->activeSelf();
  layout_users_item->spacing = shown == 2 ? kTwoMembersSpacing : kMembersSpacing;
}

// ---- header ----

void UISearchOpponent::DisableTagModeUI() {
  for (engine::GameObject* panel : tag_play_mode) SetActive(panel, false);
}

// Adds a panel without hiding the others, so DisableTagModeUI has to run first when the mode
// changes. An index outside the array is ignored.
void UISearchOpponent::EnableTagModeUI(int32_t index) {
  if (index >= 0 && index < static_cast<int32_t>(tag_play_mode.size())) SetActive(tag_play_mode[index], true);
}

// Picks the text by precedence: a replay's stored standing, then "Master" for a GM, then a rank,
// then plain points. Each case also sets the colour, because the label keeps whatever the previous
// search left on it.
void UISearchOpponent::SetupLeaguePanel() {
  const UserDataManager& data = UserDataManager::instance();
  SetActive(img_league_emblem, true);
  if (txt_league_point == nullptr) return;
  if (_is_replay && _match_log != nullptr) {
    SetupReplayLeaguePanel();
    return;
  }
  if (data.is_gm()) {
    txt_league_point->set_text("Master");
    txt_league_point->set_color(kMasterColor);
    return;
  }
  const auto& league = data.league();
  const RefLeague* row = league != nullptr ? league->cur_ref_league() : nullptr;
  if (row != nullptr && row->view_as_rank) {
    // A league shown as a rank: the ranking screen's rank when it knows one
    // above 1, else the standing the server last sent.
    const int32_t shown_rank = SearchHooks::Get().ranking_rank ? SearchHooks::Get().ranking_rank() : 0;
    const auto& standing = data.league_rank();
    // With a ranking screen rank of 12 the panel shows 12. With 1 or 0, or without the hook, it
    // takes the standing's rank, say 7, and 0 when there is no standing either.
    const int32_t rank = shown_rank > 1 ? shown_rank : (standing != nullptr ? standing->rank : 0);
    txt_league_point->set_text(RefLeague::GetChampionsLeaguePointString(kChampionsFontSize, rank));
    txt_league_point->set_color(Const::LeaugePointFontColors[1]);
    return;
  }
  txt_league_point->set_text(std::to_string(league != nullptr ? league->cur_point : 0));
  txt_league_point->set_color(Const::LeaugePointFontColors[0]);
}

// The stored standing of the replayed player: the log's first member when
// it is the log's user, else the second. An operator is told by the
// member's grade row, not by the name it played under.
void UISearchOpponent::SetupReplayLeaguePanel() {
  const std::shared_ptr<MatchLog> log = _match_log->getMatchLog();
  const BattleUserData* user = nullptr;
  if (log != nullptr && !log->members.empty()) {
    // The condition groups as (first member is the user, or fewer than two members) ? 0 : 1, so a
    // log with a single member cannot index past its end.
    const size_t index = log->members[0].client_id == _match_log->user_id || log->members.size() < 2 ? 0 : 1;
    if (log->members[index].user_data.has_value()) user = &*log->members[index].user_data;
  }
  // No log, no members or a member without stored data all end here, showing a dash instead of a
  // misleading zero.
  if (user == nullptr) {
    txt_league_point->set_text("-");
    txt_league_point->set_color(Const::LeaugePointFontColors[0]);
    return;
  }
  if (user->user_grade != 0 && RefDataManager::GetRefData<RefGMAccount>(user->user_grade) != nullptr) {
    txt_league_point->set_text("Master");
    txt_league_point->set_color(kMasterColor);
    return;
  }
  // The replay compares the stored league id with the configured champion league, whereas the live
  // panel asks the league row's view_as_rank; a change to how ranks are shown has to cover both.
  const auto champion = static_cast<int32_t>(RefCommonConfig::GetValue(GameConst::ConfigKey::id_champion_league));
  if (user->league_id == champion) {
    txt_league_point->set_text(RefLeague::GetChampionsLeaguePointString(kChampionsFontSize, user->rank));
    txt_league_point->set_color(Const::LeaugePointFontColors[1]);
    return;
  }
  txt_league_point->set_text(std::to_string(user->point));
  txt_league_point->set_color(Const::LeaugePointFontColors[0]);
}

void UISearchOpponent::ShowServerStanding(const MatchPreparation::Start& start) {
  // The negative check comes before the cast to size_t, which would turn -1 into a huge index.
  if (start.player_index < 0 || static_cast<size_t>(start.player_index) >= start.members.size()) return;
  const auto& game = UserDataManager::instance().game_data();
  // Only the local player's own record may replace the panel; a record with another client id is
  // dropped.
  if (game == nullptr || start.members[static_cast<size_t>(start.player_index)].client_id != game->user_id) return;
  const BattleUserData& user = start.members[static_cast<size_t>(start.player_index)].user_data;
  const UserDataManager& data = UserDataManager::instance();
  const auto& league = data.league();
  const RefLeague* shown = league != nullptr ? league->cur_ref_league() : nullptr;
  const RefLeague* server_league = RefLeague::GetLeagueID(user.league_id);
  // Takes the emblem from the league in the server's record, not from the local league. An unknown
  // league id leaves the current emblem alone, while a league without an icon clears the sprite
  // name.
  const auto show_emblem = [this, server_league] {
    auto* emblem = img_league_emblem != nullptr ? img_league_emblem->GetComponent<engine::Image>() : nullptr;
    if (emblem == nullptr || server_league == nullptr) return;
    const auto icon = server_league->icon_sprite();
    emblem->set_sprite(icon != nullptr ? icon->name : std::string());
  };
  // The local league decides whether rank or points are compared. If the values agree nothing is
  // redrawn: local 1200 against server 1200 returns, while server 1215 swaps in the emblem and the
  // text "1215".
  if (shown != nullptr && shown->view_as_rank) {
    const auto& standing = data.league_rank();
    if (user.rank == (standing != nullptr ? standing->rank : 0)) return;
    show_emblem();
    SetText(txt_league_point, RefLeague::GetChampionsLeaguePointString(kChampionsFontSize, user.rank));
    return;
  }
  if (user.point == (league != nullptr ? league->cur_point : 0)) return;
  show_emblem();
  SetText(txt_league_point, std::to_string(user.point));
}

// Resets what the last search left behind before choosing by match type. Show has to have run
// beforehand, as it loads the tip lists used here.
void UISearchOpponent::SetupUI() {
  SetActive(btn_cancel != nullptr ? btn_cancel->gameObject() : nullptr, true);
  SetActive(img_league_emblem, false);
  // Stays at -1 until RequestMatchAck puts a real estimate in its place.
  _estimated_seconds = -1;
  _elapsed_seconds = 0;
  _start_time = Now();
  _next_update_time = _start_time + 1.0f;
  // The common list is the default for types that choose no other; without this reset a ranked
  // search after a casual one would keep the casual tips.
  _tips = &_tips_common;
  _tip_kind = 0;
  DisableTagModeUI();
  if (_match_type == 1) {
    EnableTagModeUI(0);
    SetupLeaguePanel();
  } else if (_match_type == 2) {
    _tips = &_tips_casual;
    _tip_kind = 1;
    SetText(txt_title_mode, StringManager::FindUIString("MATCH_TYPE_CASUAL"));
    EnableTagModeUI(1);
  } else if (_match_type == 12) {
    _tips = &_tips_team;
    _tip_kind = 2;
    EnableTagModeUI(3);
  } else if (_match_type >= 3 && _match_type <= 11) {
    const std::string key = SearchTexts::ModeTitleKey(_match_type, _tutorial_step);
    if (!key.empty()) SetText(txt_title_mode, StringManager::FindUIString(key));
    EnableTagModeUI(1);
  } else {
    // An unknown type is only logged: no header panel is switched on, and the search goes on with
    // the common tips.
    engine::LogError("Unknown Match Type {0}", _match_type);
  }
  // A replay is shown as already matched, so the step line is set here rather than by a starter's
  // report.
  if (_is_replay) OnChangeStep(MatchStarter::Step_MatchedNotify);
  UpdateSearchingTime();
  ShowTip(SearchTexts::FirstTipPosition(static_cast<int32_t>(_tips->size()), UIRandom::Value()));
}

void UISearchOpponent::SetBottomUI() {
  // The team row sits over the step line only while a team forms.
  const TeamMatchStarter* team = TeamMatchStarter::instance_if_any();
  // The starter is looked up without being created, so a search that has no team starter simply
  // counts as not forming.
  const bool forming = team != nullptr && team->is_acitve();
  if (tag_play_mode[3] != nullptr) {
    auto* rect = tag_play_mode[3]->GetComponent<engine::RectTransform>();
    // Both positions are written on each call, so the lowered team layout is undone by the next
    // ordinary search; x is kept as the layout has it.
    if (rect != nullptr) rect->SetAnchoredPosition({rect->anchoredPosition().x, forming ? kTeamPanelY : -244.0f});
  }
  if (animation_searching != nullptr) {
    animation_searching->end_local_pos = forming ? Vector2f{local_pos_search.x, kTeamStepLineY} : local_pos_search;
  }
  // Only the hiding is done here. While a team forms the row keeps its state, and
  // PrePareTeamMemberSlot is what switches it on.
  if (!forming) SetActive(tr_root_team, false);
}

// ---- times, steps, tips ----

void UISearchOpponent::Update() {
  if (Now() < _next_update_time) return;
  _next_update_time = Now() + 1.0f;
  // Measured from the start time instead of counted up, so late frames add no error. With a start
  // at 10.0 and a frame at 13.7 it gives 3, and the next refresh is due at 14.7.
  _elapsed_seconds = static_cast<int32_t>(Now() - _start_time);
  UpdateSearchingTime();
}

void UISearchOpponent::UpdateSearchingTime() {
  SetText(txt_estimated, SearchTexts::EstimatedText(_estimated_seconds));
  SetText(txt_elapsed, SearchTexts::ElapsedText(_estimated_seconds, _elapsed_seconds));
}

// A step without a string key blanks the line, so the text of the step before does not linger.
void UISearchOpponent::OnChangeStep(int32_t step) {
  const std::string key = SearchTexts::StepKey(step);
  SetText(txt_searching, key.empty() ? std::string() : StringManager::FindUIString(key));
}

// A position outside the list, which includes any position in an empty list, clears the tip text.
void UISearchOpponent::ShowTip(int32_t position) {
  if (position < 0 || position >= static_cast<int32_t>(_tips->size())) {
    SetText(txt_tooltip, {});
    return;
  }
  const int32_t id = (*_tips)[static_cast<size_t>(position)];
  std::string tip;
  // The ids mean something only to the lookup of their own list, so _tip_kind selects the function
  // that matches _tips.
  if (_tip_kind == 1) {
    tip = StringManager::GetOneLineTipCasual(id);
  } else if (_tip_kind == 2) {
    tip = StringManager::GetOneLineTipTeam(id);
  } else {
    tip = StringManager::GetOneLineTipCommon(id);
  }
  SetText(txt_tooltip, tip);
}

void UISearchOpponent::ShowTipParts(bool show) {
  SetActive(txt_tooltip != nullptr ? txt_tooltip->gameObject() : nullptr, show);
  SetActive(img_tip_base, show);
}

void UISearchOpponent::OnNextTip() {
  // An empty list pages nowhere.
  if (SoundControl* sound = SoundControl::instance()) sound->PlayUISound(Const::UISound_Default_Cute_Touch, 0);
  if (_tips->empty()) return;
  // The modulo wraps the last tip to the first and also pulls in an index left over from a longer
  // list: with 5 tips, 4 goes to 0 and 7 goes to 3.
  cur_tooltip_index = (cur_tooltip_index + 1) % static_cast<int32_t>(_tips->size());
  ShowTip(cur_tooltip_index);
}

// ---- the handshake ----

void UISearchOpponent::RequestMatchAck() {
  const SearchHooks& hooks = SearchHooks::Get();
  int32_t estimate = 0;
  if (hooks.estimate_time) {
    estimate = hooks.estimate_time();
  } else if (MatchStarter* starter = MatchStarter::instance()) {
    estimate = starter->estimate_time();
  }
  // 5 to 10 seconds more than the starter says, drawn on the interface's own stream.
  const int32_t extra = 5 + std::min(5, static_cast<int32_t>(UIRandom::Value() * 6.0f));
  _estimated_seconds = estimate + extra;
  UpdateSearchingTime();
}

// Affects only the button's look and input; OnCancel asks for the cancelable state again when
// pressed.
void UISearchOpponent::MatchCancelable(bool cancelable) {
  if (btn_cancel != nullptr) btn_cancel->set_interactable(cancelable);
}

void UISearchOpponent::MatchStarterCallback(int32_t result) {
  engine::Log("MatchStarterCallback: result[{0}]", result);
  const SearchHooks& hooks = SearchHooks::Get();
  if (result == 1) {
    std::optional<TcpMapPacket> start;
    if (hooks.match_start) {
      start = hooks.match_start();
    } else if (MatchStarter* starter = MatchStarter::instance()) {
      start = starter->match_start();
    }
    // A success without a start record cannot be played, so it is handled as a failed join.
    if (!start.has_value()) {
      FailStart(NetConst::ErrorCode::MATCH_JOIN_FAIL);
      return;
    }
    // Vibration is limited to these three match types and is on unless the player has stored
    // another value, since the preference defaults to 1.
    if ((_match_type == 1 || _match_type == 2 || _match_type == 12) &&
        LocalPref::getInt(Const::PrefID_Match_Vibrate, 1) == 1) {
      engine::DeviceState::Vibrate();
    }
    StartCoroutine(_OnMatchStart(std::move(*start)));
    return;
  }
  // The player's own cancel, or one caused by pausing the app, goes back without an error popup.
  if (result == NetConst::ErrorCode::MATCH_USER_CANCEL || result == NetConst::ErrorCode::MATCH_USER_CANCEL_BY_APP_PAUSE) {
    ReturnToCastle();
    return;
  }
  FailStart(result);
}

// The step is read only for the log and the popup text, and stays 0 when neither hook nor starter
// can give it.
void UISearchOpponent::FailStart(int32_t result) {
  int32_t step = 0;
  const SearchHooks& hooks = SearchHooks::Get();
  if (hooks.step) {
    step = hooks.step();
  } else if (MatchStarter* starter = MatchStarter::instance()) {
    step = starter->step();
  }
  engine::LogError("match start fail : step:{0} result:{1}", step, result);
  UIPopupRoot* popups = UIPopupRoot::instance();
  // Without a popup root there would be no button to press, so the screen leaves at once instead
  // of being stuck.
  if (popups == nullptr) {
    ReturnToCastle();
    return;
  }
  popups->SpawnPopup(UIPopupRoot::BuiltInType::Ok, StringManager::FindUIString("ERROR_MATCH_TITLE"),
                     SearchTexts::FailureText(result, step), [this](UIPopup&) { ReturnToCastle(); }, nullptr);
}

// Acts only on a change of state. If a second call with true saved the timeout again, it would
// store the never-sleep value and the player's own setting would be lost.
void UISearchOpponent::KeepAwake(bool awake) {
  if (awake && !_awake) {
    _saved_sleep = engine::DeviceState::sleepTimeout();
    engine::DeviceState::SetSleepTimeout(engine::DeviceState::kNeverSleep);
  } else if (!awake && _awake) {
    engine::DeviceState::SetSleepTimeout(_saved_sleep);
  }
  _awake = awake;
}

// Asks for the cancel but does not close the screen; that happens in ReturnToCastle, which
// MatchStarterCallback reaches with a user cancel code.
void UISearchOpponent::OnCancel() {
  const SearchHooks& hooks = SearchHooks::Get();
  bool cancelable = false;
  if (hooks.cancelable) {
    cancelable = hooks.cancelable();
  } else if (MatchStarter* starter = MatchStarter::instance()) {
    cancelable = starter->cancelable();
  }
  // A refused cancel keeps the search, and with it the screen awake.
  if (!cancelable) return;
  KeepAwake(false);
  if (hooks.try_cancel) {
    hooks.try_cancel();
  } else if (MatchStarter* starter = MatchStarter::instance()) {
    starter->TryCancel();
  }
}

void UISearchOpponent::ReturnToCastle() {
  PlayUISoundOnce(Const::UISound_Default_Touch03);
  // Harmless after OnCancel has already released the screen, because KeepAwake ignores a repeated
  // false.
  KeepAwake(false);
  // Stopped before hiding, so that no opening or start sequence carries on once the lobby is back.
  StopAllCoroutines();
  Hide();
  const SearchHooks& hooks = SearchHooks::Get();
  if (hooks.lobby_show) hooks.lobby_show();
  if (hooks.lobby_start_button) hooks.lobby_start_button(true);
  if (hooks.battle_skin_later) hooks.battle_skin_later(0.0f);
}

// ---- doors and curtain ----

void UISearchOpponent::MoveDoors(Vector2f top_from, Vector2f top_to, Vector2f bottom_from, Vector2f bottom_to,
                                 float time) {
  if (door_top == nullptr || door_bottom == nullptr) return;
  // Moves still running are cancelled first; otherwise an older tween would keep pulling the door
  // away from its new path. If either door is missing, neither moves.
  engine::Tweens::cancel(*door_top->gameObject());
  engine::Tweens::cancel(*door_bottom->gameObject());
  door_top->SetAnchoredPosition(top_from);
  door_bottom->SetAnchoredPosition(bottom_from);
  engine::Tweens::move(*door_top, top_to, time).setEase(engine::EaseType::easeOutQuad);
  engine::Tweens::move(*door_bottom, bottom_to, time).setEase(engine::EaseType::easeOutQuad);
}

void UISearchOpponent::PlayUIAnimation_Close(float move_time) {
  MoveDoors(top_start, top_end, bottom_start, bottom_end_over, move_time);
}

// The top door goes back to where Close began, but the bottom one stops at bottom_end instead of
// bottom_start; Clear later starts from exactly these two positions.
void UISearchOpponent::PlayUIAnimation_Open(float move_time) {
  MoveDoors(top_end, top_start, bottom_end_over, bottom_end, move_time);
}

// Expects the doors as Open left them, and the hide is timed with the same duration as the doors'
// move.
void UISearchOpponent::PlayUIAnimation_Clear(float move_time) {
  MoveDoors(top_start, top_start_over, bottom_end, bottom_start, move_time);
  SetActive(root_bottom_ui, false);
  SetActive(tr_root_cloud, false);
  StartCoroutine(_HideAfter(move_time));
}

// The counterpart for doors still closed: it starts from the positions where Close ends, so
// calling it after Open would make the doors jump.
void UISearchOpponent::PlayUIAnimation_Clear2(float move_time) {
  MoveDoors(top_end, top_start_over, bottom_end_over, bottom_start, move_time);
  StartCoroutine(_HideAfter(move_time));
}

void UISearchOpponent::SetCurtain(bool shown, float alpha) {
  if (in_fade == nullptr) return;
  // A fade in progress would overwrite the alpha set below, so it is cancelled first.
  engine::Tweens::cancel(*in_fade->gameObject());
  engine::Color c = in_fade->color();
  c.a = alpha;
  in_fade->set_color(c);
  in_fade->gameObject()->SetActive(shown);
}

// Returns at once while the lift runs in its coroutine, so the caller has to wait out the returned
// time itself.
float UISearchOpponent::BattleReady() {
  StartCoroutine(_BattleReady());
  return match_start_fade_in_duration;
}

void UISearchOpponent::StartGoBackCastleAnimation() {
  Show();
  StartCoroutine(_StartGoBackCastleAnimation());
}
