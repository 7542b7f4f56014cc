#pragma once
// Page 0 of the ranking screen: every league in one scroll list, the
// champion league's board with its season rank rewards on top, then each
// league from the highest down, dotted lines between them. Built from the
// reference data and the player's league alone (no request); rebuilt when
// the language, the player's league or rank changed. Touching a reward
// pack shows its contents tooltip, a drag slides it, a scroll closes it.

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/scene/Object.h"
#include "foundation/maths/FloatVector.h"
#include "ui/screens/stats/ranking/UIRankingPageBase.h"

namespace engine {
class RectTransform;
class ScrollRect;
class Transform;
}  // namespace engine
class RefActor;
class UIRankingPage_LeagueInfoItem2;
struct RankingPage_RewardInfo;
struct RewardableCardPack;

class UIRankingPage_LeagueInfo : public UIRankingPageBase {
 public:
  // A drag moving this much vertically is a scroll: the tooltips close.
  static constexpr float kScrollPixels = 20.0f;

  engine::Transform* content_root = nullptr;
  UIRankingPage_LeagueInfoItem2* _source_champions_league_item = nullptr;
  UIRankingPage_LeagueInfoItem2* _source_season_league_item = nullptr;
  UIRankingPage_LeagueInfoItem2* _source_champions_season_league_item2 = nullptr;
  UIRankingPage_LeagueInfoItem2* _source_common_league_item = nullptr;
  UIRankingPage_LeagueInfoItem2* _source_dot_line = nullptr;
  engine::ScrollRect* scroll = nullptr;
  engine::RectTransform* rt_viewport = nullptr;

  void Start() override;
  void ShowPage() override;
  void HidePage() override;
  void Update() override;
  void UpdatePage() override;

  bool built() const;
  bool built_myleague() const;
  void InitUnlockCardInfo();
  const std::vector<const RefActor*>* GetUnlockCardList(int32_t league_id) const;
  void ScrollToTargetLeagueItem(int32_t leagueID, bool champion_league_reward_page);
  void RegisterTooltipTarget(RewardableCardPack& pack);
  RewardableCardPack* PickCardPack(Vector2f screen) const;
  void RegisterTooltip_Reward(RankingPage_RewardInfo* reward);
  RankingPage_RewardInfo* PickGrowth_Btn(Vector2f screen) const;
  void RefreshUnlockCardState();
  void UpdateMyLeague_Icon();
  void RemoveAllItem();

  const std::vector<UIRankingPage_LeagueInfoItem2*>& items() const { return item2s; }
  RewardableCardPack* cur_card_pack() const { return _cur_card_pack; }

 private:
  UIRankingPage_LeagueInfoItem2* Add(UIRankingPage_LeagueInfoItem2* source);
  void GroupMaps(const std::vector<int32_t>& league_ids);
  void ProcessTouch();
  void CloseTooltips();
  void ToggleRewardInfo(Vector2f point);
  static void HideRewardInfo();

  std::vector<UIRankingPage_LeagueInfoItem2*> item2s;
  int32_t builtLanguage = -1;
  std::map<int32_t, std::vector<const RefActor*>> _dicLeagueCard;
  bool _cards_ready = false;
  // The random cards of tiers 1 to 3 listed under their leagues.
  std::vector<std::shared_ptr<RefActor>> _random_cards;
  // Icon rectangles of the registered packs; a rectangle gone (its pooled
  // item purged) is passed over.
  std::vector<std::pair<engine::Ref<engine::RectTransform>, RewardableCardPack*>> tooltip_hit_map;
  // Icon rectangles of the registered league reward buttons.
  std::vector<std::pair<engine::Ref<engine::RectTransform>, RankingPage_RewardInfo*>> dic_reward_info;
  RankingPage_RewardInfo* _cur_reward_info = nullptr;
  int32_t prev_update_rank = 0;
  RewardableCardPack* _cur_card_pack = nullptr;
  Vector2f last_cur_sc_pos;
};
