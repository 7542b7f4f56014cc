/*
 * Drives the browser: the current condition picks a set of results, which is shown as held or
 * extended by a page from the server. Show, the league arrows, the popup's choice and a drag to
 * the end all lead to GetLogList. From there SendRequest and CallBack_GetReplay, or the held
 * entries directly, lead to SetupLogItem, whose refill calls SetupReplay for the rows.
 * _refresh_item stays true from GetLogList to SetupLogItem and holds back paging and the filter
 * button. InitSingleton must run first, as it sets the league range.
 */
#include "ui/screens/replay/UIBestReplay.h"

#include <algorithm>
#include <optional>
#include <string>

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/LoopScrollRect.h"
#include "net/client/HttpClient.h"
#include "net/http/MsgPackMessage.h"
#include "refdata/RefDataManager.h"
#include "refdata/actors/RefActor.h"
#include "refdata/config/RefCommonConfig.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/constants/GameConstConfig.h"
#include "refdata/constants/GameConstMatch.h"
#include "refdata/league/RefLeague.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/anim/UIBlurredBackground.h"
#include "ui/framework/sound/SoundControl.h"
#include "ui/framework/widgets/input/DragEventHandler.h"
#include "ui/screens/replay/ReplayBrowserHooks.h"
#include "ui/screens/replay/ReplayListReply.h"
#include "ui/screens/replay/UIBestReplay_Item.h"
#include "ui/screens/replay/UIBestReplay_Option.h"
#include "userdata/PlayerProgression.h"
#include "userdata/UserDataManager.h"
#include "userdata/battlelog/UserMatchLog4.h"
#include "userdata/league/LeagueData.h"

namespace {

namespace Key = GameConst::SearchableReplay::KeyByKeyMap;
constexpr int32_t kAny = GameConst::SearchableReplay::Search_Condition::No_Condition;
constexpr const char* kRandomHeroIcon = "icon_card_hero_random";
// A refill that adds fewer rows than this starts a few rows up, so the
// rows the player was looking at stay in view.
constexpr int kRefillBack = 5;

void Sound(int32_t id) {
  if (SoundControl* sound = SoundControl::instance()) sound->PlayUISound(id, 1);
}

// Gives 0 without league data, which InitSingleton replaces with the first league.
int32_t PlayerLeague() {
  const auto& league = UserDataManager::instance().league();
  return league != nullptr ? league->cur_league_ref_id : 0;
}

// Gives 0 when the table is not loaded, so callers clamp the result before using it as a league.
int32_t Config(int32_t key) {
  if (RefDataManager::FindRefDataDic<RefCommonConfig>() == nullptr) return 0;
  return static_cast<int32_t>(RefCommonConfig::GetValue(key));
}

const RefActor* Hero(int32_t id) {
  return RefDataManager::FindRefDataDic<RefActor>() != nullptr ? RefDataManager::GetRefData<RefActor>(id) : nullptr;
}

// The hero's current skin icon; its table icon without one; the random
// hero's for any hero or an unknown one.
std::string HeroIcon(int32_t hero_id, const RefActor* hero) {
  if (hero == nullptr) return kRandomHeroIcon;
  if (std::optional<std::string> skin = PlayerProgression::current().CurrentSkinIcon(hero_id)) return *skin;
  return hero->icon;
}

}  // namespace

float UIBestReplay::Now() const { return engine().time().time(); }

void UIBestReplay::InitSingleton() {
  UISingleton<UIBestReplay>::InitSingleton();
  _replay_search_dic = ReplaySearchConditions::getReplaySearchKeyDictionary();
  // At least 1, so a missing config value can't put league 0 into the range.
  _league_begin = std::max(Config(GameConst::ConfigKey::id_replay_min_league), 1);
  const int32_t own = PlayerLeague();
  // A player below the range starts at its first league: with begin 3 and own league 1, the
  // browser opens at 3.
  _current_league = own >= _league_begin ? own : _league_begin;
  auto leagues = _replay_search_dic.find(Key::Search_From_LeagueID);
  const bool listed = leagues != _replay_search_dic.end() && !leagues->second.key_list.empty();
  _league_end = listed ? leagues->second.key_max : Config(GameConst::ConfigKey::id_champion_league);
  // The end never lies below the beginning; the wrap in OnBtnArrow relies on that.
  _league_end = std::max(_league_end, _league_begin);
  // The number of filters kept follows the highest league: an end of 8 keeps up to 8 sets.
  _data_limite = std::max(_league_end, 1);
  RenewCondition();
  if (loop_scroll_rect != nullptr) {
    if (auto* drag = loop_scroll_rect->gameObject()->GetComponent<DragEventHandler>()) {
      engine::Ref<UIBestReplay> self(this);
      drag->Setup([self] {
        if (UIBestReplay* screen = self.get()) screen->OnMoveScroll();
      });
    }
  }
  if (btn_play_all != nullptr) btn_play_all->gameObject()->SetActive(false);
  gameObject()->SetActive(false);
}

// Leaves the league alone; ShowLeague writes that part of the condition.
void UIBestReplay::RenewCondition() {
  _current_condition.map_id = kAny;
  _current_condition.hero_id = kAny;
  _current_condition.match_result = kAny;
  _search_replay = false;
  GetReplayEvent = Request::Recomm;
}

// Copies the arrows' league into the condition, so it must run before a list is asked for. A
// league without a table row clears the name and leaves the icon as it was.
void UIBestReplay::ShowLeague() {
  _current_condition.league_id = _current_league;
  _current_condition.search_begin_index = 0;
  const RefLeague* league =
      RefDataManager::FindRefDataDic<RefLeague>() != nullptr ? RefDataManager::GetRefData<RefLeague>(_current_league)
                                                              : nullptr;
  if (txt_league != nullptr) txt_league->set_text(league != nullptr ? league->name() : std::string());
  if (icon_league != nullptr && league != nullptr) icon_league->set_sprite(league->icon);
}

void UIBestReplay::RefreshOption() {
  const int32_t hero_id = _current_condition.hero_id;
  const RefActor* hero = hero_id == kAny ? nullptr : Hero(hero_id);
  if (txt_hero != nullptr) {
    txt_hero->set_text(hero_id == kAny ? StringManager::FindUIString("TOP_REPLAY_ALL_HERO")
                                       : StringManager::GetName(hero_id));
  }
  if (icon_hero != nullptr) icon_hero->set_sprite(HeroIcon(hero_id, hero));
  // The hero alone decides the kind of request. A map or result without a hero still goes out as a
  // recommended list.
  _search_replay = hero_id != kAny;
  GetReplayEvent = _search_replay ? Request::Search : Request::Recomm;
  // Makes the next list count as new: it is filled from the top, and entries already held are
  // shown without a request.
  _prev_log_count = 0;
  if (txt_no_records != nullptr) txt_no_records->gameObject()->SetActive(false);
}

void UIBestReplay::Show() {
  if (background != nullptr) {
    // The picture is taken before the background and the screen are switched on, so they don't
    // appear in it.
    background->SnapScreen();
    background->gameObject()->SetActive(true);
  }
  if (loading_icon != nullptr) loading_icon->SetActive(false);
  ShowLeague();
  RefreshOption();
  _hide_ani = false;
  _inactive_slot_ani = false;
  // Drops an arrow request left waiting from the last visit; GetLogList below asks right away.
  _server_call_delay_start = false;
  engine::Ref<UIBestReplay> self(this);
  // Must be set before GetLogList, whose refill needs it to fill the rows. It is static, so all
  // rows share this one handler.
  UIBestReplay_Item::SetEvent([self](UIBestReplay_Item* item, int index) {
    if (UIBestReplay* screen = self.get()) screen->SetupReplay(item, index);
  });
  UISingleton<UIBestReplay>::Show();
  GetLogList();
  Sound(Const::UISound_Deck);
}

void UIBestReplay::Hide() {
  if (background != nullptr) background->gameObject()->SetActive(false);
  UISingleton<UIBestReplay>::Hide();
}

void UIBestReplay::OnBtnClose() {
  if (const auto& restore = ReplayBrowserHooks::Get().restore_lobby) restore();
  if (UIBestReplay_Option* option = UIBestReplay_Option::instance()) option->Hide();
  Hide();
}

void UIBestReplay::OnBtnOption() {
  if (UIBestReplay_Option* option = UIBestReplay_Option::instance()) option->Show();
}

void UIBestReplay::SetOptionInteractable(bool on) {
  if (btn_option != nullptr) btn_option->set_interactable(on);
}

void UIBestReplay::Update() {
  // The league arrows' delayed request: half a second after the planned
  // time (which every further press moves on).
  if (_server_call_delay_start && Now() >= _next_server_call_time + _server_call_delay) {
    _server_call_delay_start = false;
    GetLogList();
  }
  // Gives the filter button back once no list is loading and no arrow request is waiting. This is
  // the only place that enables it.
  if (!_refresh_item && !_server_call_delay_start) SetOptionInteractable(true);
}

void UIBestReplay::OnBtnArrow(bool left) {
  Sound(Const::UISound_Default_Touch01);
  // Wraps at both ends: in a range of 1 to 8, left from 1 gives 0 and becomes 8, right from 8
  // gives 9 and becomes 1.
  _current_league += left ? -1 : 1;
  if (_current_league < _league_begin) _current_league = _league_end;
  if (_current_league > _league_end) _current_league = _league_begin;
  RenewCondition();
  ShowLeague();
  // RenewCondition has dropped the filters, so the popup's choices are reset to match.
  if (UIBestReplay_Option* option = UIBestReplay_Option::instance()) option->ResetChoices(_current_league);
  RefreshOption();
  // Update adds the delay once more. With a delay of 0.5, a press at 10.0 plans 10.5 and asks at
  // 11.0; another press at 10.8 moves that to 11.8.
  _next_server_call_time = Now() + _server_call_delay;
  // Further presses only move the time; the rows are already hiding and the button is locked.
  if (_server_call_delay_start) return;
  HideRows();
  _server_call_delay_start = true;
  SetOptionInteractable(false);
}

// The rows shown play "hide" until the next list is built.
void UIBestReplay::HideRows() {
  // Must be set before the refill, which sends the rows through SetupReplay to play the clip.
  // GetLogList clears it.
  _hide_ani = true;
  if (loop_scroll_rect != nullptr) loop_scroll_rect->RefillCells(0);
}

// Takes the ids in the order league, map, hero, result; a shorter list is ignored.
void UIBestReplay::CheckCondition(const std::vector<int32_t>& ids) {
  if (ids.size() < 4) return;
  const ReplaySearchConditions before = _current_condition;
  _current_condition.league_id = ids[0];
  _current_condition.map_id = ids[1];
  _current_condition.hero_id = ids[2];
  _current_condition.match_result = ids[3];
  // An unchanged choice asks nothing and leaves the shown list alone.
  if (before.league_id == ids[0] && before.map_id == ids[1] && before.hero_id == ids[2] &&
      before.match_result == ids[3]) {
    return;
  }
  // With any league chosen, the arrows keep the league they had.
  if (ids[0] != kAny) _current_league = ids[0];
  _current_condition.search_begin_index = 0;
  RefreshOption();
  SetOptionInteractable(false);
  GetLogList();
}

void UIBestReplay::GetLogList() {
  _hide_ani = false;
  _refresh_item = true;
  SetOptionInteractable(false);
  _current_info_data = _list_log.Find(_current_condition, _data_limite);
  LogInfoData& set = *_current_info_data;
  // A stale set is emptied, so its list starts over at index 0. A new set has time 0 and therefore
  // counts as stale.
  if (set.next_update_time <= Now()) {
    _current_condition.search_begin_index = 0;
    set.dic_match_log.clear();
  }
  const auto held = static_cast<int>(set.size());
  // Asks only when everything held has been shown. Shown 0 and held 0 asks for the first page,
  // shown 0 and held 20 shows the 20, and shown 20 and held 20 asks for the next page, until
  // _show_max_count is reached.
  if (_prev_log_count >= held && held < _show_max_count) {
    SendRequest();
    return;
  }
  SetupLogItem(set.dic_match_log);
}

void UIBestReplay::SendRequest() {
  // One page at a time per list: a drag while a page is on its way asks
  // nothing more.
  std::shared_ptr<LogInfoData> set = _current_info_data;
  // The raw pointer serves only as a mark and is not dereferenced. The callback shares ownership
  // of the set, so dropping it from the kept sets does not free it while the answer is awaited.
  if (_request_in_flight == set.get()) return;
  _request_in_flight = set.get();
  // The next page begins after the entries held: with 20 held, the index is 20.
  _current_condition.search_begin_index = static_cast<int32_t>(set->size());
  engine::Ref<UIBestReplay> self(this);
  auto reply = [self, set](std::shared_ptr<MsgPackMessage> answer) {
    if (UIBestReplay* screen = self.get()) screen->CallBack_GetReplay(set, answer);
  };
  HttpClient& client = HttpClient::instance();
  if (GetReplayEvent == Request::Search) {
    client.Searchable_Replay_Search(_current_condition, reply);
  } else {
    client.Searchable_Replay_Recomm(_current_condition, reply);
  }
}

void UIBestReplay::CallBack_GetReplay(const std::shared_ptr<LogInfoData>& set,
                                      const std::shared_ptr<MsgPackMessage>& reply) {
  // Clears only its own mark; a request sent since then for another filter stays marked.
  if (_request_in_flight == set.get()) _request_in_flight = nullptr;
  // Judged by the set's own hero and not by the current condition, which may have changed while
  // the answer was on its way.
  const bool search = set->hero_id != kAny;
  set->next_update_time = Now() + (search ? kSearchStaleSeconds : kRecommStaleSeconds);
  const bool failed = reply == nullptr || reply->failed();
  if (failed) {
    engine::LogWarning("ack.failed : {0} ", reply != nullptr ? reply->error_code() : 0);
  } else {
    ReplayListReply page = ReplayListReply::Read(*reply);
    if (!page.error.empty()) engine::LogError("replay list reply : {0}", page.error);
    if (page.entries.empty()) engine::Log("match_log_list.Length == 0");
    set->AddPage(std::move(page.entries));
    if (set.get() == _current_info_data.get()) {
      // Counts what AddPage kept, so repeated entries don't move the index.
      _current_condition.search_begin_index = static_cast<int32_t>(set->size());
    }
  }
  // A reply for a filter the player has left fills its own set only.
  if (set.get() != _current_info_data.get()) return;
  // A failed request shows an empty list (and says so); what the set holds
  // is kept for the next look.
  SetupLogItem(failed ? std::vector<std::shared_ptr<UserMatchLog4>>{} : set->dic_match_log);
}

void UIBestReplay::SetupLogItem(const std::vector<std::shared_ptr<UserMatchLog4>>& entries) {
  // The rows read from this copy, so their indexes stay valid while the set is emptied or grows.
  _list_match_log = entries;
  const auto total = static_cast<int>(entries.size());
  if (loop_scroll_rect != nullptr) {
    if (total > 0) {
      // With the same number of entries the rows are left as they are.
      if (total != _prev_log_count) {
        loop_scroll_rect->totalCount = total;
        // With 20 shown before, a total of 23 starts at 15 and a total of 40 starts at 20. A first
        // list of 3 starts at 0, since the result is kept from going negative.
        const int start = total - kRefillBack < _prev_log_count ? std::max(_prev_log_count - kRefillBack, 0)
                                                                 : _prev_log_count;
        // Set only around the refill, so its rows change with the fade, while rows scrolled in
        // later are filled directly.
        _inactive_slot_ani = true;
        loop_scroll_rect->RefillCells(start);
        _inactive_slot_ani = false;
      }
    } else {
      loop_scroll_rect->totalCount = 0;
      loop_scroll_rect->RefillCells(0);
    }
  }
  // An empty list is asked again at the next look.
  if (total == 0 && _current_info_data != nullptr) _current_info_data->next_update_time = Now();
  if (txt_no_records != nullptr) txt_no_records->gameObject()->SetActive(total == 0);
  // Ends the loading state, so Update can free the filter button and a drag may ask again.
  _refresh_item = false;
  if (loading_icon != nullptr) loading_icon->SetActive(false);
  // Stored last, because the start row above is worked out from the old count.
  _prev_log_count = total;
}

// Called for each row the list fills. Hiding comes first, so no new data is written to rows on
// their way out.
void UIBestReplay::SetupReplay(UIBestReplay_Item* item, int index) {
  if (item == nullptr) return;
  // A row beyond the list is switched off instead of keeping an old match.
  if (index < 0 || static_cast<size_t>(index) >= _list_match_log.size()) {
    item->gameObject()->SetActive(false);
    return;
  }
  const std::shared_ptr<UserMatchLog4>& entry = _list_match_log[static_cast<size_t>(index)];
  if (_hide_ani) {
    item->PlayHide();
  } else if (_inactive_slot_ani) {
    item->SetupChange(entry, _current_condition.hero_id);
  } else {
    item->Setup(entry, _current_condition.hero_id);
    item->OnFrameAnimation();
  }
}

void UIBestReplay::OnMoveScroll() {
  // Only a hero search grows by dragging; a recommended list does not.
  if (!_search_replay || _current_info_data == nullptr || loop_scroll_rect == nullptr) return;
  if (_refresh_item || _request_in_flight != nullptr) return;
  const auto held = static_cast<int>(_current_info_data->size());
  // An empty list is not asked again by a drag, and a full one has no further page.
  if (held == 0 || held >= _show_max_count) return;
  // At the list's end: nothing below the viewport (0 is the bottom).
  const bool at_end =
      loop_scroll_rect->maxOffset().y <= 0.0f || loop_scroll_rect->verticalNormalizedPosition() <= 0.001f;
  // A list shorter than its viewport counts as being at the end, so it can still load more.
  if (!at_end) return;
  if (loading_icon != nullptr) loading_icon->SetActive(true);
  // The shown and held counts are equal here, so GetLogList asks for the next page; a set that has
  // gone stale is emptied first and asked from index 0.
  GetLogList();
}
