#pragma once
// The statistics of one finished match, seen from the stored record's
// owner: the owner's side on the left of every widget, the other side on the
// right. A duel lists cards, structures, mana obtained and used per minute,
// where the mana went and the tier-up times; a 3v3 match hero kills, each
// member's cards, team mana per minute, where it went and the tier-up times,
// with tooltips that break a team's numbers down per member. Everything is
// read from the record's match log; a record whose log is not loaded yet has
// its replay data fetched first.

#include <cstdint>
#include <memory>
#include <vector>

#include "ui/framework/UISingleton.h"
#include "ui/screens/stats/slots/StatisticsGauge.h"

namespace engine {
class GameObject;
class RectTransform;
class Text;
}  // namespace engine
class MatchLog_Player;
class UIBattleStatistics_LineGraph;
class UIBattleStatistics_MembersInfo;
class UIBattleStatistics_TierUp;
class UIBattleStatistics_Unit;
class UIBattleStatistics_Unit_3v3;
class UIBattleStatistics_UsingMana;
class UIBlurredBackground;
struct UserMatchLog4;

class UIBattleStatistics : public UISingleton<UIBattleStatistics> {
 public:
  UIBlurredBackground* background = nullptr;
  engine::Text* txt_MyName = nullptr;
  engine::Text* txt_OpponentName = nullptr;
  engine::Text* txt_battleTime = nullptr;
  engine::GameObject* contents_root = nullptr;
  engine::RectTransform* rt_viewport = nullptr;
  UIBattleStatistics_Unit* source_Unit = nullptr;
  UIBattleStatistics_LineGraph* source_LineBraph = nullptr;
  UIBattleStatistics_UsingMana* usingManaStatistics = nullptr;
  UIBattleStatistics_UsingMana* usingManaStatistics_3v3 = nullptr;
  UIBattleStatistics_TierUp* tierUpStatistics = nullptr;
  UIBattleStatistics_Unit_3v3* source_unit_3v3 = nullptr;
  UIBattleStatistics_MembersInfo* members_info = nullptr;
  engine::GameObject* tr_name_root = nullptr;
  engine::GameObject* tr_name_root_3v3 = nullptr;

  void InitSingleton() override;
  void Show() override;
  void BuildMatchedStatistics(const std::shared_ptr<UserMatchLog4>& matchedLog);
  void OnBtnBackButton() { OnClose(); }
  void OnClose();
  UIBattleStatistics_Unit* CreateNewUnititems();
  UIBattleStatistics_LineGraph* CreateNewLineitems();
  void RemoveAllSlots();
  static void SetIndexOfChild(int index, engine::GameObject* child);

  const std::shared_ptr<UserMatchLog4>& match_log() const { return _match_log; }
  int32_t player_team_type() const { return _player_team_type; }
  int32_t set_match_type() const { return _set_match_type; }
  const std::vector<UIBattleStatistics_Unit*>& unit_items() const { return unit_items_; }
  const std::vector<UIBattleStatistics_LineGraph*>& line_items() const { return line_items_; }

  // The per-minute points of a match: elapsed_sec / 60 + 1.
  static int32_t MinutePoints(int32_t elapsed_sec);

 private:
  void Build(const std::shared_ptr<UserMatchLog4>& matchedLog);
  void BuildMatchedStatics(const UserMatchLog4& log, const MatchLog_Player& my, const MatchLog_Player& opponent);
  void BuildMatchedStatics_3v3(const UserMatchLog4& log, const MatchLog_Player& my, const MatchLog_Player& opponent,
                               int32_t team);
  void _Build_ConstructUnit(const MatchLog_Player& my, const MatchLog_Player& opponent);
  void _Build_ConstructBuilding(const MatchLog_Player& my, const MatchLog_Player& opponent);
  void _Build_ObtainMana(const UserMatchLog4& log, const MatchLog_Player& my, const MatchLog_Player& opponent);
  void _Build_UseMana(const UserMatchLog4& log, const MatchLog_Player& my, const MatchLog_Player& opponent);
  void _Bulid_PlaceOfUsingMana(const MatchLog_Player& my, const MatchLog_Player& opponent);
  void _Build_TierUpgrade(const MatchLog_Player& my, const MatchLog_Player& opponent);
  void _Build_HeroKillCount(const UserMatchLog4& log, int32_t team);
  void _Build_UseMana_Team3v3(const UserMatchLog4& log, int32_t team);
  void _Bulid_PlaceOfUsingMana_Team3v3(const UserMatchLog4& log, int32_t team);
  void _Build_TierUpgrade_Team3v3(const MatchLog_Player& my, const MatchLog_Player& opponent);
  void SetNames(int32_t match_type, const MatchLog_Player& my, const MatchLog_Player& opponent);

  std::shared_ptr<UserMatchLog4> _match_log;
  int32_t _player_team_type = -1;
  int32_t _set_match_type = 0;
  std::vector<UIBattleStatistics_Unit*> unit_items_;
  std::vector<engine::GameObject*> bar_items_;
  std::vector<UIBattleStatistics_LineGraph*> line_items_;
};
