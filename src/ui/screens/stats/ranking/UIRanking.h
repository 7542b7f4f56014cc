#pragma once
// The ranking screen: its pages behind a row of tabs (the league
// information, the ranks, the two halls of fame), the player's champion
// rank as last seen, and the league season's remaining time, asked of the
// game server at every opening. The remaining time counts down on a steady
// clock from the moment the reply came, so moving the device's clock does
// not move it.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Color.h"
#include "ui/framework/UISingleton.h"

namespace engine {
class Button;
}

class MsgPackMessage;
class UIBlurredBackground;
class UIRankingPageBase;

class UIRanking : public UISingleton<UIRanking> {
 public:
  using UpdateSeasonEndTime = std::function<void(int64_t remain_ms)>;

  static constexpr int page_index_league_info = 0;
  static constexpr int page_index_rank = 1;
  static constexpr int page_index_user_hof = 2;
  static constexpr int page_index_clan_hof = 4;

  int initShowPage = 1;
  UIBlurredBackground* background = nullptr;
  // The pages by page index; an entry may be empty.
  std::vector<UIRankingPageBase*> page_tab;
  std::vector<engine::Button*> btn_tabs;
  // [0] an unselected tab's text, [1] the selected one's.
  std::vector<engine::Color> color_tab;
  static inline int text_revision = -1;

  void InitSingleton() override;
  void InitUserData() override;
  void Show() override;
  void Hide() override;
  void OnTab(int index);
  void OnBtnClose();
  void OnOpenInfoTopPlayer(int selected_rank_index);
  void OnBtnBackTopPlayer() { OnTab(page_index_rank); }
  void OnBtnBackTopClan() { OnTab(page_index_rank); }
  void SetDontDisable();
  void Callback_RemainSeasonTime(const std::shared_ptr<MsgPackMessage>& reply);

  int cur_user_rank() const { return _cur_user_rank; }
  void set_cur_user_rank(int rank) { _cur_user_rank = rank; }
  // Negative before the first reply.
  int64_t SeasonRemainTime() const;
  int current_page() const { return _current_page; }
  void AddSeasonListener(UpdateSeasonEndTime listener) { onUpdateSeasonEndtime.push_back(std::move(listener)); }
  // The same, once per opening for one owner (a page shown again adds none).
  void AddSeasonListenerOnce(const void* owner, UpdateSeasonEndTime listener);

 private:
  void PaintTabs(int selected);
  void ShowOnly(int index);
  double SteadyNow() const;

  int _current_page = 1;
  int _cur_user_rank = -1;
  int64_t diffSeasonEnd = 0;
  // Seconds of the steady clock when the reply came; none before one.
  double requstedSeasonEndTime = -1.0;
  std::vector<UpdateSeasonEndTime> onUpdateSeasonEndtime;
  std::vector<const void*> season_listener_owners;
};
