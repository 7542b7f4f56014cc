#pragma once
// What each side deployed, for the battle statistics: the duel row that
// compares the two sides card by card or actor by actor with a total gauge,
// the 3v3 card panel of every member, and the 3v3 member names with the
// battle time. Counts come from the members' match-log summaries, walked
// in the order each id was first counted.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/scene/Component.h"
#include "net/wire/IntMapCodec.h"
#include "ui/screens/stats/slots/StatisticsGauge.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
class MatchLog_Player;
class MatchLog_Summery;
class RefActor;
class UICardHeroEdge;
struct BattleCardItem;
struct MatchLog_UnlockCard;
struct UserMatchLog4;

class UIBattleStatistics_Unit : public engine::Component {
 public:
  using FilterFunction = std::function<bool(const RefActor&)>;
  // One side's slots: icon, level and count per slot.
  struct Side {
    std::vector<engine::Image*> units;
    std::vector<engine::Text*> levels;
    std::vector<engine::Text*> counts;
  };

  engine::Text* txt_statisticTitle = nullptr;
  engine::Image* gauge_my = nullptr;
  engine::Image* gauge_opponent = nullptr;
  engine::Text* txt_my_value = nullptr;
  engine::Text* txt_opponent_value = nullptr;
  Side my;
  Side opponent;

  // The cards added during the match with how often each was built.
  void SetupDeck(const std::string& title, const IntMap& myUnitsInfo, const IntMap& myBuildingsInfo,
                 const std::vector<MatchLog_UnlockCard>& myCard, const IntMap& opponentUnitsInfo,
                 const IntMap& opponentBuildingsInfo, const std::vector<MatchLog_UnlockCard>& opponentCard);
  // Actor counts of a map, only those the filter accepts (all without one).
  void Setup(const std::string& title, const IntMap& myUnitsInfo, const IntMap& opponentUnitsInfo,
             const FilterFunction& filter);
  // The same with the levels of the cards the sides added; an actor added
  // as no card is left out.
  void Setup(const std::string& title, const IntMap& myUnitsInfo, const std::vector<MatchLog_UnlockCard>& myCard,
             const IntMap& opponentUnitsInfo, const std::vector<MatchLog_UnlockCard>& opponentCard,
             const FilterFunction& filter);
  static const BattleCardItem* FindTargetCard(const std::vector<MatchLog_UnlockCard>& cardDic, int32_t refID);
  // Accepts mines and camps; made on first use and kept.
  static const FilterFunction& StructureFilter();

  void Link();
  void Awake() override { Link(); }

 private:
  int64_t FillDeckSide(Side& side, const IntMap& units, const IntMap& buildings,
                       const std::vector<MatchLog_UnlockCard>& cards) const;
  int64_t FillCountSide(Side& side, const IntMap& map, const FilterFunction& filter, const std::string& title,
                        bool mine) const;
  int64_t FillLevelSide(Side& side, const IntMap& map, const std::vector<MatchLog_UnlockCard>& cards,
                        const FilterFunction& filter, const std::string& title, bool mine) const;
};

class UIBattleStatistics_Unit_UserItem3v3 : public engine::Component {
 public:
  static constexpr size_t kShownCards = 4;
  UICardHeroEdge* hero_edge = nullptr;
  engine::Image* img_hero_icon = nullptr;
  engine::Image* img_player_icon = nullptr;
  engine::Text* txt_user_name = nullptr;
  std::vector<engine::Image*> img_units;
  std::vector<engine::Text*> txt_counts;
  int32_t max_unlock_count = 4;

  void Setup(const nlohmann::json& member, const MatchLog_Player* match_log);
  void SetupDeck(const MatchLog_Summery& summery);
};

class UIBattleStatistics_Unit_3v3 : public engine::Component {
 public:
  std::vector<UIBattleStatistics_Unit_UserItem3v3*> player_team;
  std::vector<UIBattleStatistics_Unit_UserItem3v3*> opponent_team;
  engine::Text* txt_title = nullptr;

  void UpdateConstructUnit(const UserMatchLog4& match_log, int32_t player_team_type);
};

class UIBattleStatistics_MembersInfo : public engine::Component {
 public:
  std::vector<MemberInfo> player_team;
  std::vector<MemberInfo> opponent_team;
  engine::Text* txt_battle_time = nullptr;

  void UpdateMembers(const UserMatchLog4& match_log, int32_t player_team_type);
};

// The count a card was built: structures from the building map, the rest
// from the unit map (0 when absent).
int32_t BuiltCount(const BattleCardItem& card, const IntMap& units, const IntMap& buildings);
// "{0}:{1}" with minutes and seconds, two digits each.
std::string MinuteSecond(int32_t seconds);
