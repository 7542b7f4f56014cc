#pragma once
// One item of the league information list: the champion league's board
// with its season rank rewards, a league (icons, name, cut line, season
// reset, season reward, the maps and cards it unlocks, the player's own or
// best-league label), or a dotted separator (league id 0). Also the
// board's reward rows and the items' map buttons.

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine
class RefLeague;
class RefLeagueSeasonRankReward;
class RefMatchMap;
class UICastleBuffInfo_Item;
class UIRankingPage_LeagueInfo;

// A card pack shown by an item; its icon's rectangle is the touch target.
struct RewardableCardPack {
  int32_t CurrentPackID = 0;
  int32_t CurrentLeagueID = 0;
  engine::GameObject* root = nullptr;
  engine::Image* icon_pack = nullptr;
  engine::Text* txt_numOfCard = nullptr;

  // A copy's parts: those of its own tree.
  void Own(engine::GameObject& self);
};

// A league's reward button: a touch on its icon opens what the league
// grants (the league reward tooltip).
struct RankingPage_RewardInfo {
  int32_t reward_ref_league_id = 0;
  engine::Image* icon_reward_btn = nullptr;
};

class UIRankingPage_MapInfoItem : public engine::Component {
 public:
  engine::Image* img_map = nullptr;
  engine::Text* txt_name = nullptr;
  engine::Image* btn_info = nullptr;

  void Awake() override;
  void Setup(const RefMatchMap* map, int32_t league_id);
  void OnBtnClick();
  const RefMatchMap* refMatchMap() const { return _ref_match_map; }

 private:
  const RefMatchMap* _ref_match_map = nullptr;
};

class UIRankingPage_Champions_reward : public engine::Component {
 public:
  engine::Text* text_campions_rank = nullptr;
  engine::Text* text_total_reward = nullptr;
  engine::Image* icon_season_reward = nullptr;
  engine::Image* icon_rank = nullptr;
  RewardableCardPack season_reward;

  void Awake() override;
  void Setup(const RefLeagueSeasonRankReward* row, UIRankingPage_LeagueInfo* page);

 private:
  const RefLeague* _ref_league = nullptr;
};

class UIRankingPage_LeagueInfoItem2 : public engine::Component {
 public:
  static constexpr int kChampionFontSize = 25;

  engine::GameObject* pivot = nullptr;
  engine::GameObject* selected = nullptr;
  engine::GameObject* root_seasonReward = nullptr;
  engine::GameObject* myleague_info = nullptr;
  engine::Transform* root_map_unlock = nullptr;
  engine::Transform* tr_champions_reward_root = nullptr;
  engine::GameObject* tr_champions_noti = nullptr;
  // 0 and 1 the champion league's, 2 and 3 a master league's.
  std::vector<engine::GameObject*> tr_icon_effect;
  engine::Image* board = nullptr;
  engine::Image* icon_resetnoti = nullptr;
  engine::Image* league_num = nullptr;
  engine::Image* icon_score = nullptr;
  engine::Image* icon_season_reward = nullptr;
  std::array<engine::Image*, 3> icon_league{};
  engine::Text* txt_league = nullptr;
  engine::Text* txt_leagueResetDesc = nullptr;
  engine::Text* txt_cutline = nullptr;
  engine::Text* season_reward_desc = nullptr;
  engine::Text* myleague_desc = nullptr;
  engine::Image* myleague_image = nullptr;
  UIRankingPage_MapInfoItem* map_info_source = nullptr;
  RewardableCardPack season_reward;
  UICastleBuffInfo_Item* unlock_card_list = nullptr;
  UIRankingPage_Champions_reward* champions_reward_source = nullptr;
  RankingPage_RewardInfo growth_view_btn;
  // The page that lists the item: its cards, maps and touch targets.
  UIRankingPage_LeagueInfo* page = nullptr;

  void Awake() override;
  int LeagueID() const { return _league_id; }
  // The frame the board shows (-1 before the first).
  int board_frame() const { return _board_frame; }
  bool is_selected() const;
  void SetupChampionsLeague();
  void SetupLeague(int32_t league_id);
  void RefreshUnlockCardState();
  void RefreshBoardImage();
  void Check_MyLeague_Icon();
  void RemoveMapInfo();
  void OnBtnSeasonRewardInfo();
  const std::vector<UIRankingPage_MapInfoItem*>& map_items() const { return _list_mapinfo_item; }
  const std::vector<UIRankingPage_Champions_reward*>& champion_rows() const { return _list_champions_reward; }

  // League id → the maps first playable in that league; one per class.
  static std::map<int32_t, std::vector<int32_t>>& dic_map_group();

 private:
  void Label(const std::string& code, bool mine);
  void Effects(int from, int to, bool on);
  void LeagueIcons(const RefLeague& league);

  int32_t _league_id = 0;
  int _board_frame = -1;
  const RefLeague* _league = nullptr;
  std::vector<UIRankingPage_MapInfoItem*> _list_mapinfo_item;
  std::vector<UIRankingPage_Champions_reward*> _list_champions_reward;
};
