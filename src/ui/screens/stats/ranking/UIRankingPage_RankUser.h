#pragma once
// The player ranking: rows asked of the game server 20 at a time, the next
// 20 when the list is dragged to its end, up to 100; a row tied on points
// with the last loaded one takes its rank; the player's own row above the
// list. A loaded list expires 300 seconds after its last request and is
// loaded again from the top.

#include <cstdint>
#include <memory>
#include <vector>

#include "ui/screens/stats/ranking/UIRankingPageBase.h"

namespace engine {
class LoopScrollRect;
}
class UIRanking_Item;
class UIRankingPage_MyLeague;

class UIRankingPage_RankUser : public UIRankingPageBase {
 public:
  static constexpr int rank_cout_per_request = 20;
  static constexpr int shaw_max_rank = 100;
  static constexpr float kExpireSeconds = 300.0f;
  static constexpr int32_t kTypeGlobal = 1;
  static constexpr int32_t kTypeCountry = 30;

  UIRanking_Item* my_rank = nullptr;
  UIRanking_Item* my_rank_local = nullptr;
  UIRanking_Item* rank_slot_source = nullptr;
  UIRanking_Item* rank_slot_source_local = nullptr;
  engine::LoopScrollRect* loop_scroll_rect = nullptr;
  // The my-league page, whose header every player-ranking reply updates;
  // may be empty.
  UIRankingPage_MyLeague* my_league_page = nullptr;

  virtual int CoutOfPerRequest() const { return rank_cout_per_request; }
  virtual int MaxCountofShow() const { return shaw_max_rank; }
  int MaxPageIndex() const { return MaxCountofShow() / CoutOfPerRequest(); }

  void Start() override;
  void ShowPage() override;
  void UpdateComplete() override;
  bool ParseMsg(const MsgPackMessage& reply) override;
  void RequestUpdate(int read_rank_index) override;
  void UpdatePage() override;
  void ValidTimeOver() override;
  void RefreshItem() override;

  void OnMoveScroll();
  void SetupSlot(UIRanking_Item* item, int index);
  std::shared_ptr<Ranker> GetRanker(int index) const;
  void SetupMyInf(int rank);
  std::shared_ptr<Ranker> MakeMyInfo(int rank) const;

  const std::vector<std::shared_ptr<Ranker>>& rankers() const { return _rankers; }
  int to_load_index() const { return _to_load_index; }
  int my_rank_received() const { return _my_rank_received; }

 protected:
  // The rank tab the rows are drawn under (0 my league, 1 players).
  virtual int RankTab() const { return 1; }
  // Whether the applied rows are put in the shared order (champion rows first).
  virtual bool ChampionsFirst() const { return false; }
  void SendRequest(int32_t type, int32_t ref_id, UIRanking_Item* source);

  std::vector<std::shared_ptr<Ranker>> _rankers;
  std::vector<std::shared_ptr<Ranker>> _new_ranks;
  int _to_load_index = -1;
  int32_t _local_index = 0;
  int _user_prev_rank = 0;
  int _user_prev_leagu = 0;
  int _my_rank_received = 0;

 private:
  // The regional edition shows no country under a row and keeps the
  // flag on the row's line.
  void RegionalRows();
};
