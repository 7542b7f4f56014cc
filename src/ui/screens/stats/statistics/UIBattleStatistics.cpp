/*
 * Fills the match statistics screen from one stored record, comparing the record owner's side with
 * the opposing side. BuildMatchedStatistics is the entry point: it fetches replay data if the
 * record has none, then Build finds both sides and picks the duel or the 3v3 layout. Each layout
 * clears the old rows and runs its builders in list order, cloning hidden templates from a cache
 * or moving fixed panels to the end of the list. The row lists are shared state: the create
 * methods append to them and RemoveAllSlots empties them, so clearing has to come before building.
 */
#include "ui/screens/stats/statistics/UIBattleStatistics.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/GameObjectCache.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/Text.h"
#include "match/log/MatchLog.h"
#include "match/log/MatchLog_Player.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/constants/ConstCodes.h"
#include "refdata/strings/StringManager.h"
#include "replay/UserMatchLogManager.h"
#include "ui/framework/anim/TurnOnManager.h"
#include "ui/framework/anim/UIBlurredBackground.h"
#include "ui/framework/anim/UIScreenLock.h"
#include "ui/framework/notice/UIInform.h"
#include "ui/framework/sound/SoundControl.h"
#include "ui/screens/stats/statistics/StatisticsGraphs.h"
#include "ui/screens/stats/statistics/UIBattleStatistics_Unit.h"
#include "userdata/battlelog/UserMatchLog4.h"

namespace {

constexpr int kCacheType = 1;
// The match type that selects the 3v3 layout; every other type gets the duel layout.
constexpr int32_t kTeamMatch = 12;
// Key in mana_spent_type whose amount is taken off a member's total in the 3v3 mana graph.
constexpr int32_t kTeamEscape = 6;

std::string Ui(std::string_view key) { return StringManager::FindUIString(key); }

// A missing key reads as 0 and is not inserted, so sparse maps can be summed without checks.
int32_t Get(const IntMap& map, int32_t key) {
  auto it = map.find(key);
  return it != map.end() ? it->second : 0;
}

void Warn(std::string_view key) {
  if (UIInform* inform = UIInform::instance()) inform->Single(UIInform::Type_Warn, Ui(key));
}

void Loading(bool on) {
  if (UINetworkLoading* spinner = UINetworkLoading::instance()) on ? spinner->Show() : spinner->Hide();
}

// A member without user data gets -1, which matches no real team number.
int32_t TeamOf(const MatchLog_Player& member) { return member.user_data ? member.user_data->team_type : -1; }

// Minute k of every point read from each side's map under key k + offset.
std::vector<GraphValues> PerMinute(int32_t points, int32_t offset, const std::vector<const IntMap*>& mine,
                                   const std::vector<const IntMap*>& theirs) {
  // points must not be negative, because it is cast to an unsigned size. With points 3 and offset
  // 0 the loop reads keys 0, 1 and 2 and labels them minutes 1, 2 and 3.
  std::vector<GraphValues> values(static_cast<size_t>(points));
  for (int32_t k = 0; k < points; ++k) {
    GraphValues& v = values[static_cast<size_t>(k)];
    v.minites = k + 1;
    for (const IntMap* map : mine) v.myValue += Get(*map, k + offset);
    for (const IntMap* map : theirs) v.opponentValue += Get(*map, k + offset);
  }
  return values;
}

// Returns zero to two frames, tier 2 before tier 3. A frame of 0 counts as no upgrade and is left
// out, so 5400 and 0 give a list holding just 5400.
std::vector<int32_t> TierFrames(const MatchLog_Player& member) {
  std::vector<int32_t> frames;
  for (int32_t frame : {member.summery.tier2_upgrade_frame, member.summery.tier3_upgrade_frame}) {
    if (frame != 0) frames.push_back(frame);
  }
  return frames;
}

}  // namespace

// The started minute gets its own point: 59 seconds give 1, 60 give 2 and 125 give 3. A match of 0
// seconds still has one point, so a graph is not left without any.
int32_t UIBattleStatistics::MinutePoints(int32_t elapsed_sec) { return elapsed_sec / 60 + 1; }

void UIBattleStatistics::InitSingleton() {
  UISingleton::InitSingleton();
  gameObject()->SetActive(false);
}

// The templates are hidden because only their clones belong in the list. The background is snapped
// before the base Show, while this screen has not yet been brought up by it.
void UIBattleStatistics::Show() {
  if (source_Unit != nullptr) source_Unit->gameObject()->SetActive(false);
  if (source_LineBraph != nullptr) source_LineBraph->gameObject()->SetActive(false);
  if (background != nullptr) background->SnapScreen();
  UIBase::Show();
}

// Forgets the record and the team but leaves the rows in place; the next Build clears them.
void UIBattleStatistics::OnClose() {
  if (SoundControl* sound = SoundControl::instance()) sound->PlayUISound(Const::UISound_Default_Touch03, 1);
  TurnOnManager::Show_UI();
  _match_log = nullptr;
  _player_team_type = -1;
  Hide();
}

// A null record is ignored. Otherwise the screen is filled either at once or later from the query
// callback, so a caller can't count on match_log() being set when this returns.
void UIBattleStatistics::BuildMatchedStatistics(const std::shared_ptr<UserMatchLog4>& matchedLog) {
  if (matchedLog == nullptr) return;
  UserMatchLogManager* logs = UserMatchLogManager::instance();
  // With no manager there is nothing to query, so Build runs anyway and shows its own warning if
  // the log can't be had.
  if (matchedLog->getMatchLog() != nullptr || matchedLog->replay_data != nullptr || logs == nullptr) {
    Build(matchedLog);
    return;
  }
  // A record opened before its replay was loaded (the mail entry): fetch it
  // first, as the battle log row does.
  engine::Ref<UIBattleStatistics> self(this);
  // The callback may run after this call has returned. It holds the record through a shared
  // pointer and reaches the screen through self, which is checked before use.
  logs->queryReplayData(matchedLog->user_id, matchedLog->match_id, 0,
                        [self, matchedLog](int32_t step, std::shared_ptr<UserMatchLogReplay> replay) {
                          // Step 1 only turns the spinner on. Any later call goes on to Build,
                          // even with a null replay, so a failed fetch ends in Build's warning
                          // instead of a silent screen.
                          if (step == 1) {
                            Loading(true);
                            return;
                          }
                          if (step == 2) Loading(false);
                          // Replay data the record has received in the meantime is kept, not
                          // replaced.
                          if (replay != nullptr && matchedLog->replay_data == nullptr) matchedLog->replay_data = replay;
                          if (UIBattleStatistics* screen = self.get()) screen->Build(matchedLog);
                        });
}

// The time label and match type are written before the sides are looked up, so they change even
// when the build fails. The record and team are stored only once both sides are found.
void UIBattleStatistics::Build(const std::shared_ptr<UserMatchLog4>& matchedLog) {
  if (txt_battleTime != nullptr) txt_battleTime->set_text(MinuteSecond(matchedLog->elapsed_sec));
  _set_match_type = matchedLog->match_type;
  const std::shared_ptr<MatchLog> log = matchedLog->getMatchLog();
  const int32_t team = log != nullptr ? log->getTeamTypeByUserID(matchedLog->user_id) : -1;
  const MatchLog_Player* my = log != nullptr ? log->GetTeamMemberByUserID(matchedLog->user_id) : nullptr;
  const MatchLog_Player* opponent = log != nullptr ? log->getOpponentTeamMainMember(team) : nullptr;
  if (my == nullptr || opponent == nullptr) {
    // Without both sides nothing here can be compared.
    engine::LogWarning("[BattleStatistic] no match log for both sides of match {0}", matchedLog->match_id);
    RemoveAllSlots();
    Warn("ERROR_LOAD_STATISTICS");
    return;
  }
  // Stored before the builders run, so match_log() and player_team_type() already answer for this
  // record while the widgets are being filled.
  _match_log = matchedLog;
  _player_team_type = team;
  if (matchedLog->match_type == kTeamMatch) {
    BuildMatchedStatics_3v3(*matchedLog, *my, *opponent, team);
  } else {
    BuildMatchedStatics(*matchedLog, *my, *opponent);
  }
}

// Takes a clone from the cache, links it before use and puts it last, so the order of calls is the
// order of rows. It is activated explicitly because Show hides the template. Returns null if the
// template, the container or the clone is missing, and callers must check. The entry in
// unit_items_ is what lets RemoveAllSlots give the row back.
UIBattleStatistics_Unit* UIBattleStatistics::CreateNewUnititems() {
  if (source_Unit == nullptr || contents_root == nullptr) return nullptr;
  auto* item = GameObjectCache::Make(*source_Unit, &contents_root->transform(), kCacheType);
  if (item == nullptr) return nullptr;
  item->Link();
  item->gameObject()->SetAsLastSibling();
  item->gameObject()->SetActive(true);
  unit_items_.push_back(item);
  return item;
}

// Works like CreateNewUnititems for graph rows, which share the same container; the two kinds
// therefore interleave in call order.
UIBattleStatistics_LineGraph* UIBattleStatistics::CreateNewLineitems() {
  if (source_LineBraph == nullptr || contents_root == nullptr) return nullptr;
  auto* item = GameObjectCache::Make(*source_LineBraph, &contents_root->transform(), kCacheType);
  if (item == nullptr) return nullptr;
  item->Link();
  item->gameObject()->SetAsLastSibling();
  item->gameObject()->SetActive(true);
  line_items_.push_back(item);
  return item;
}

// Clones go back to the cache, while the fixed panels are only switched off because they are
// reused for each match. The lists are cleared afterwards so that no pointer to a returned row
// stays behind.
void UIBattleStatistics::RemoveAllSlots() {
  for (auto* item : unit_items_) GameObjectCache::Delete(engine::Ref<engine::Transform>(&item->gameObject()->transform()));
  for (auto* item : bar_items_) GameObjectCache::Delete(engine::Ref<engine::Transform>(&item->transform()));
  for (auto* item : line_items_) GameObjectCache::Delete(engine::Ref<engine::Transform>(&item->gameObject()->transform()));
  unit_items_.clear();
  bar_items_.clear();
  line_items_.clear();
  // The element type is spelled out because the panels have different classes, from which a bare
  // braced list could not deduce one type.
  for (engine::Component* panel : std::initializer_list<engine::Component*>{
           source_unit_3v3, usingManaStatistics, usingManaStatistics_3v3, tierUpStatistics}) {
    if (panel != nullptr) panel->gameObject()->SetActive(false);
  }
}

void UIBattleStatistics::SetIndexOfChild(int index, engine::GameObject* child) {
  if (child != nullptr) child->SetSiblingIndex(index);
}

// Types 1 and 4 put the castle level before the name, so level 7 starts with "Lv.7". Type 4 also
// shows a name from the string table instead of the opponent's own. A side without user data is
// logged and its label keeps its earlier text.
void UIBattleStatistics::SetNames(int32_t match_type, const MatchLog_Player& my, const MatchLog_Player& opponent) {
  const auto levelled = [](int32_t level, const std::string& name) {
    return "<I><size=12><color=#fbcb7f>Lv." + std::to_string(level) + "</color></size></I> " + name;
  };
  const bool with_level = match_type == 1 || match_type == 4;
  if (!my.user_data) {
    engine::LogWarning("[BattleStatistic] Data missiong - user_data is null");
  } else if (txt_MyName != nullptr) {
    txt_MyName->set_text(with_level ? levelled(my.user_data->castle_level, my.user_data->name) : my.user_data->name);
  }
  if (!opponent.user_data) {
    engine::LogWarning("[BattleStatistic] Data missiong - opponent user_data is null");
  } else if (txt_OpponentName != nullptr) {
    const std::string& name = match_type == 4 ? StringManager::GetName(10200) : opponent.user_data->name;
    txt_OpponentName->set_text(with_level ? levelled(opponent.user_data->castle_level, name) : name);
  }
}

// The builder calls run from the top row to the bottom one, so reordering them reorders the
// screen.
void UIBattleStatistics::BuildMatchedStatics(const UserMatchLog4& log, const MatchLog_Player& my,
                                             const MatchLog_Player& opponent) {
  if (tr_name_root != nullptr) tr_name_root->SetActive(true);
  if (tr_name_root_3v3 != nullptr) tr_name_root_3v3->SetActive(false);
  // Both layouts share this viewport, so each must set its size and position. The duel's is 16
  // units taller and sits 8 higher than the 3v3 one; with a centred pivot the bottom edge is the
  // same, at -275.05.
  if (rt_viewport != nullptr) {
    rt_viewport->SetSize({430.0f, 483.3f});
    rt_viewport->gameObject()->transform().SetLocalPosition({0.0f, -33.4f, 0.0f});
  }
  RemoveAllSlots();
  SetNames(log.match_type, my, opponent);
  _Build_ConstructUnit(my, opponent);
  _Build_ConstructBuilding(my, opponent);
  _Build_ObtainMana(log, my, opponent);
  _Build_UseMana(log, my, opponent);
  _Bulid_PlaceOfUsingMana(my, opponent);
  _Build_TierUpgrade(my, opponent);
}

void UIBattleStatistics::_Build_ConstructUnit(const MatchLog_Player& my, const MatchLog_Player& opponent) {
  if (UIBattleStatistics_Unit* row = CreateNewUnititems()) {
    row->SetupDeck(Ui("STATISTICS_CARDS"), my.summery.unit_build_count, my.summery.building_construct_count,
                   my.summery.unit_unlock, opponent.summery.unit_build_count,
                   opponent.summery.building_construct_count, opponent.summery.unit_unlock);
  }
}

// Passes the same structure counts that the card row receives, here narrowed by StructureFilter.
void UIBattleStatistics::_Build_ConstructBuilding(const MatchLog_Player& my, const MatchLog_Player& opponent) {
  if (UIBattleStatistics_Unit* row = CreateNewUnititems()) {
    row->Setup(Ui("STATISTICS_CONSTRUCT_STRUCTURE"), my.summery.building_construct_count,
               opponent.summery.building_construct_count, UIBattleStatistics_Unit::StructureFilter());
  }
}

void UIBattleStatistics::_Build_ObtainMana(const UserMatchLog4& log, const MatchLog_Player& my,
                                           const MatchLog_Player& opponent) {
  UIBattleStatistics_LineGraph* graph = CreateNewLineitems();
  if (graph == nullptr) return;
  // Mana returned from units is taken off the total only; the graph points come from the timeline
  // as recorded.
  const auto total = [](const MatchLog_Player& p) {
    return static_cast<int32_t>(p.summery.mana_gain) - p.summery.mana_gain_unit_return();
  };
  graph->Setup(Ui("STATISTICS_OBTAIN_MANA"), total(my), total(opponent),
               PerMinute(MinutePoints(log.elapsed_sec), 0, {&my.summery.mana_gain_timeline},
                         {&opponent.summery.mana_gain_timeline}),
               false, -1);
}

// Uses mana_spent in full, unlike the 3v3 graph, which deducts one spending type per member.
void UIBattleStatistics::_Build_UseMana(const UserMatchLog4& log, const MatchLog_Player& my,
                                        const MatchLog_Player& opponent) {
  UIBattleStatistics_LineGraph* graph = CreateNewLineitems();
  if (graph == nullptr) return;
  graph->Setup(Ui("STATISTICS_USE_MANA"), static_cast<int32_t>(my.summery.mana_spent),
               static_cast<int32_t>(opponent.summery.mana_spent),
               PerMinute(MinutePoints(log.elapsed_sec), 0, {&my.summery.mana_spent_timeline},
                         {&opponent.summery.mana_spent_timeline}),
               false, -1);
}

void UIBattleStatistics::_Bulid_PlaceOfUsingMana(const MatchLog_Player& my, const MatchLog_Player& opponent) {
  if (usingManaStatistics == nullptr) return;
  const auto data = [](const MatchLog_Player& p) {
    UIBattleStatistics_UsingMana::DivData d;
    d.name = p.user_data ? p.user_data->name : std::string();
    // One value is pushed per key in ascending order, with 0 for an absent type, so a value's
    // position always identifies its type and both sides line up.
    for (int32_t key = Const::ManaConsumeType_Unit; key <= Const::ManaConsumeType_BuiltInBuilding; ++key) {
      d.values.push_back(Get(p.summery.mana_spent_type, key));
    }
    return d;
  };
  usingManaStatistics->gameObject()->SetActive(true);
  // The panel is not cloned, so it would otherwise keep its old place among the new rows. With 8
  // children it moves to index 7, the end.
  SetIndexOfChild(contents_root != nullptr ? contents_root->childCount() - 1 : 0, usingManaStatistics->gameObject());
  usingManaStatistics->Setup(Ui("STATISTICS_WHERE_USE_MANA"), data(my), data(opponent), false, -1);
}

// Moves its panel to the end in the same way, and so lands below the mana panel, whose builder
// runs before it.
void UIBattleStatistics::_Build_TierUpgrade(const MatchLog_Player& my, const MatchLog_Player& opponent) {
  if (tierUpStatistics == nullptr) return;
  tierUpStatistics->gameObject()->SetActive(true);
  SetIndexOfChild(contents_root != nullptr ? contents_root->childCount() - 1 : 0, tierUpStatistics->gameObject());
  tierUpStatistics->Setup(Ui("STATISTICS_TIERUP"), TierFrames(my), TierFrames(opponent));
}

// members_info takes the place of SetNames here. The two main members are needed only for the
// tier-up panel; the other widgets work from the whole log and the team number.
void UIBattleStatistics::BuildMatchedStatics_3v3(const UserMatchLog4& log, const MatchLog_Player& my,
                                                 const MatchLog_Player& opponent, int32_t team) {
  if (tr_name_root != nullptr) tr_name_root->SetActive(false);
  if (tr_name_root_3v3 != nullptr) tr_name_root_3v3->SetActive(true);
  if (rt_viewport != nullptr) {
    rt_viewport->SetSize({430.0f, 467.3f});
    rt_viewport->gameObject()->transform().SetLocalPosition({0.0f, -41.4f, 0.0f});
  }
  RemoveAllSlots();
  if (members_info != nullptr) members_info->UpdateMembers(log, team);
  _Build_HeroKillCount(log, team);
  if (source_unit_3v3 != nullptr) source_unit_3v3->UpdateConstructUnit(log, team);
  _Build_UseMana_Team3v3(log, team);
  _Bulid_PlaceOfUsingMana_Team3v3(log, team);
  _Build_TierUpgrade_Team3v3(my, opponent);
}

void UIBattleStatistics::_Build_HeroKillCount(const UserMatchLog4& log, int32_t team) {
  UIBattleStatistics_LineGraph* graph = CreateNewLineitems();
  const std::shared_ptr<MatchLog> match = log.getMatchLog();
  if (graph == nullptr || match == nullptr) return;
  // These hold pointers into the log's members, which match keeps alive until the function ends.
  std::vector<const IntMap*> mine;
  std::vector<const IntMap*> theirs;
  for (const MatchLog_Player& p : match->members) (TeamOf(p) == team ? mine : theirs).push_back(&p.summery.unit_build_count);
  // Per-minute hero kills are stored in unit_build_count itself, above a reserved base key. Minute
  // 1 is read from base + 1, minute 2 from base + 2, and so on.
  const std::vector<GraphValues> values =
      PerMinute(MinutePoints(log.elapsed_sec), MatchLog_Summery::hero_kill_count_minites + 1, mine, theirs);
  int32_t my_total = 0;
  int32_t opponent_total = 0;
  // The totals are summed from the points, so the headline numbers always agree with the graph.
  for (const GraphValues& v : values) {
    my_total += v.myValue;
    opponent_total += v.opponentValue;
  }
  graph->Setup(Ui("STATISTICS_HERO_KILL_DEATH"), my_total, opponent_total, values, true, 0);
  // Moves the graph from the end, where it was created, to the top of the list.
  SetIndexOfChild(0, graph->gameObject());
}

void UIBattleStatistics::_Build_UseMana_Team3v3(const UserMatchLog4& log, int32_t team) {
  UIBattleStatistics_LineGraph* graph = CreateNewLineitems();
  const std::shared_ptr<MatchLog> match = log.getMatchLog();
  if (graph == nullptr || match == nullptr) return;
  std::vector<const IntMap*> mine;
  std::vector<const IntMap*> theirs;
  int32_t my_total = 0;
  int32_t opponent_total = 0;
  // The deduction applies to the totals only: 1000 spent with 150 under the escape key counts as
  // 850, while the timeline is passed on unchanged.
  for (const MatchLog_Player& p : match->members) {
    const bool own = TeamOf(p) == team;
    (own ? mine : theirs).push_back(&p.summery.mana_spent_timeline);
    // Mana a leaver's team took over is not the member's own spending.
    const int32_t spent = static_cast<int32_t>(p.summery.mana_spent) - Get(p.summery.mana_spent_type, kTeamEscape);
    (own ? my_total : opponent_total) += spent;
  }
  graph->Setup(Ui("STATISTICS_USE_MANA"), my_total, opponent_total,
               PerMinute(MinutePoints(log.elapsed_sec), 0, mine, theirs), true, 1);
}

void UIBattleStatistics::_Bulid_PlaceOfUsingMana_Team3v3(const UserMatchLog4& log, int32_t team) {
  const std::shared_ptr<MatchLog> match = log.getMatchLog();
  if (usingManaStatistics_3v3 == nullptr || match == nullptr) return;
  // The three zeros are required, since the loop adds into existing slots: key 1 goes to slot 0
  // and key 3 to slot 2. Other spending types are not counted here, and the names stay empty.
  UIBattleStatistics_UsingMana::DivData mine{{}, {0, 0, 0}};
  UIBattleStatistics_UsingMana::DivData theirs{{}, {0, 0, 0}};
  for (const MatchLog_Player& p : match->members) {
    auto& side = TeamOf(p) == team ? mine : theirs;
    for (int32_t key = 1; key <= 3; ++key) side.values[static_cast<size_t>(key - 1)] += Get(p.summery.mana_spent_type, key);
  }
  usingManaStatistics_3v3->gameObject()->SetActive(true);
  SetIndexOfChild(contents_root != nullptr ? contents_root->childCount() - 1 : 0, usingManaStatistics_3v3->gameObject());
  usingManaStatistics_3v3->Setup(Ui("STATISTICS_WHERE_USE_MANA"), mine, theirs, true, 2);
}

// Shows the upgrade times of the record's owner and the opposing main member, not a sum or average
// over the teams.
void UIBattleStatistics::_Build_TierUpgrade_Team3v3(const MatchLog_Player& my, const MatchLog_Player& opponent) {
  _Build_TierUpgrade(my, opponent);
}
