#pragma once
// The guild ranking: guilds asked of the game server 20 at a time, the
// next 20 when the list is dragged to its end, up to 100, global or of one
// country (the player's guild's, else the player's). The rows are the
// guild feature's, filled through the stats hooks. A loaded list expires
// 300 seconds after its last request.

#include <cstdint>
#include <memory>
#include <vector>

#include "ui/screens/stats/ranking/UIRankingPageBase.h"

namespace engine {
class GameObject;
class LoopScrollRect;
}  // namespace engine
struct GuildRanker;

class UIRankingPage_RankClan : public UIRankingPageBase {
 public:
  static constexpr int rank_cout_per_request = 20;
  static constexpr int shaw_max_rank = 100;
  static constexpr float kExpireSeconds = 300.0f;
  static constexpr int32_t kTypeGlobal = 100;
  static constexpr int32_t kTypeCountry = 110;
  // The country ranking asked when the country has none of its own.
  static constexpr int32_t kDefaultCountryRanking = 101;

  engine::LoopScrollRect* loop_scroll_rect = nullptr;

  virtual int GetCoutOfPerRequest() const { return rank_cout_per_request; }
  virtual int GetMaxCountofShow() const { return shaw_max_rank; }
  int MaxPageIndex() const { return GetMaxCountofShow() / GetCoutOfPerRequest(); }

  void Start() override;
  void ShowPage() override;
  void UpdateComplete() override;
  bool ParseMsg(const MsgPackMessage& reply) override;
  void RequestUpdate(int read_rank_index) override;
  void UpdatePage() override;
  void ValidTimeOver() override;
  void RefreshItem() override;

  void OnMoveScroll();
  void SetupGuildInfo(engine::GameObject& guild_item, int index);

  const std::vector<std::shared_ptr<GuildRanker>>& rankers() const { return _rankers; }

 private:
  int32_t _local_index = 0;
  int _to_load_index = -1;
  std::vector<std::shared_ptr<GuildRanker>> _rankers;
  std::vector<std::shared_ptr<GuildRanker>> _new_ranks;
};
