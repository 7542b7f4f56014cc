#pragma once
// The base of every ranking page: a scene object the ranking screen shows
// and hides, with a request, parse, apply and refresh cycle against the
// game server that runs every frame while the page shows. A page sends its
// request with `Callback` as the completion; the reply is parsed at once
// and applied on the page's next shown frame. Each request carries the
// page's list generation: forgetting the rows starts a new generation, and
// a reply of an older one is dropped, so it never lands in the new list.

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/scene/Component.h"

class MsgPackMessage;
struct Ranker;

class UIRankingPageBase : public engine::Component {
 public:
  // The one shared order of ranked rows: champion-league rows first, then
  // by rank.
  struct CompareRanker {
    int Compare(const Ranker& x, const Ranker& y) const;
    bool operator()(const Ranker& x, const Ranker& y) const { return Compare(x, y) < 0; }
  };
  static const CompareRanker compare_ranker;

  float _next_update_ranking = 0.0f;
  bool _update_ranking = false;
  bool _requested_page = false;
  int _read_rank_page_index = 0;
  int _cur_user_league = 0;
  int _cur_user_rank = 0;
  // The scope a list page asks its rows in (0 global, 1 a country); the
  // ranks page sets it before the page shows.
  int selected_local_index = 0;

  virtual void ShowPage();
  virtual void HidePage();
  void Update() override;
  virtual void ReadyToRequest();
  virtual void UpdateComplete();
  virtual bool ParseMsg(const MsgPackMessage& reply);
  virtual void RequestUpdate(int read_rank_index);
  virtual void UpdatePage() {}
  virtual void ValidTimeOver() {}
  virtual void RefreshItem() {}

  // The completion of a request sent in generation `generation`.
  void Callback_RankListRecived(int generation, const std::shared_ptr<MsgPackMessage>& reply);
  // The completion to hand to a request sent now.
  std::function<void(std::shared_ptr<MsgPackMessage>)> Callback();

  int generation() const { return _generation; }

 protected:
  float Now() const;
  // The rows were forgotten: replies to earlier requests no longer belong.
  void NewGeneration() { ++_generation; }

 private:
  int _generation = 0;
};
