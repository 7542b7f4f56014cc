#pragma once
// The stored-replays browser: other players' top matches the game server
// offers, league by league. Without a hero filter it lists the server's
// recommended replays; with one it searches and pages on as the list is
// dragged to its end, up to 100 entries. Each filter's list is kept for a
// while (90 s recommended, 300 s searched) so that flipping back does not
// ask again; the league arrows wait until the player stops pressing before
// they ask.

#include <cstdint>
#include <memory>
#include <vector>

#include "ui/framework/UISingleton.h"
#include "ui/screens/replay/ReplayResultSet.h"
#include "userdata/battlelog/ReplaySearchConditions.h"

namespace engine {
class Button;
class GameObject;
class Image;
class LoopScrollRect;
class Text;
}  // namespace engine

class MsgPackMessage;
class UIBestReplay_Item;
class UIBlurredBackground;
struct UserMatchLog4;

class UIBestReplay : public UISingleton<UIBestReplay> {
 public:
  static constexpr float kRecommStaleSeconds = 90.0f;
  static constexpr float kSearchStaleSeconds = 300.0f;
  // Recommended or search: the request the next page is asked with.
  enum class Request { Recomm, Search };

  UIBlurredBackground* background = nullptr;
  engine::LoopScrollRect* loop_scroll_rect = nullptr;
  engine::Text* txt_league = nullptr;
  engine::Image* icon_league = nullptr;
  engine::Text* txt_hero = nullptr;
  engine::Image* icon_hero = nullptr;
  engine::Text* txt_no_records = nullptr;
  engine::GameObject* loading_icon = nullptr;
  engine::Button* btn_option = nullptr;
  engine::Button* btn_play_all = nullptr;

  void InitSingleton() override;
  void InitUserData() override {}
  void Show() override;
  void Hide() override;
  void Update() override;

  void OnBtnClose();
  void OnBtnArrow(bool left);
  void OnBtnOption();
  // The popup's choice: league, map, hero, result.
  void CheckCondition(const std::vector<int32_t>& ids);
  void GetLogList();
  void OnMoveScroll();
  void SetupReplay(UIBestReplay_Item* item, int index);
  void PlayMatchLog(const std::shared_ptr<UserMatchLog4>& entry);
  void OnBtnGuildShare(UIBestReplay_Item* item);

  int current_league() const { return _current_league; }
  int league_begin() const { return _league_begin; }
  int league_end() const { return _league_end; }
  bool search_replay() const { return _search_replay; }
  bool refresh_pending() const { return _refresh_item; }
  const ReplaySearchConditions& current_condition() const { return _current_condition; }
  const ReplaySearchConditions::KeyTable& replay_search_dic() const { return _replay_search_dic; }
  const std::vector<std::shared_ptr<UserMatchLog4>>& list_match_log() const { return _list_match_log; }
  const ReplayResultSets& list_log() const { return _list_log; }

 private:
  void RenewCondition();
  void RefreshOption();
  void ShowLeague();
  void SendRequest();
  void CallBack_GetReplay(const std::shared_ptr<LogInfoData>& set, const std::shared_ptr<MsgPackMessage>& reply);
  void SetupLogItem(const std::vector<std::shared_ptr<UserMatchLog4>>& entries);
  void HideRows();
  void StartReplay(const std::shared_ptr<UserMatchLog4>& entry);
  void ReportView(const std::shared_ptr<UserMatchLog4>& entry);
  void SetOptionInteractable(bool on);
  float Now() const;

  int _current_league = 1;
  int _league_begin = 1;
  int _league_end = 1;
  int _show_max_count = 100;
  int _prev_log_count = 0;
  bool _search_replay = true;
  ReplaySearchConditions::KeyTable _replay_search_dic;
  ReplaySearchConditions _current_condition;
  std::shared_ptr<LogInfoData> _current_info_data;
  ReplayResultSets _list_log;
  int _data_limite = 10;
  float _server_call_delay = 0.5f;
  bool _server_call_delay_start = false;
  float _next_server_call_time = 0.0f;
  bool _refresh_item = false;
  // Row animations: rows fill through "change" during a refill; they play
  // "hide" while a league change waits for its list.
  bool _inactive_slot_ani = false;
  bool _hide_ani = false;
  // The set a page is on its way for; none between requests.
  const LogInfoData* _request_in_flight = nullptr;
  std::vector<std::shared_ptr<UserMatchLog4>> _list_match_log;
  Request GetReplayEvent = Request::Recomm;
};
