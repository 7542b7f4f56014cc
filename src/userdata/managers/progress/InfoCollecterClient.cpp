/*
 * Turns the events of a match into counters and lists that the mission checks read afterwards.
 * `Init` must run before the first report, then the slots must be registered before their
 * deployments, and the battle result must come before a check, as it also fetches the match type
 * and map. Deck lists are split into mine and the opponent's through the match view, while hero
 * and emotion records are indexed by the team number itself.
 */
#include "userdata/managers/progress/InfoCollecterClient.h"

#include <algorithm>

#include "userdata/honor/HonorSystem.h"
#include "userdata/UserDataManager.h"

namespace {

constexpr int32_t kStateBuilt = 1;
constexpr int32_t kStateDestroyed = 2;
// Enough for a match's slots and kinds of kills without growing.
constexpr size_t kSlotsReserved = 16;
constexpr size_t kKeysReserved = 64;

// Listed up front because a deployment is counted only for a card already in the list.
BattleDeckSlotInfo FixedSlot() {
  return BattleDeckSlotInfo{InfoCollecterClient::kFixedSlotIndex, InfoCollecterClient::kFixedSlotCard, 0, false};
}

}  // namespace

InfoCollecterClient& InfoCollecterClient::instance() {
  static InfoCollecterClient collector;
  return collector;
}

// Only reserves storage; the fixed slots, the league and the icon check list come with `Init`.
InfoCollecterClient::InfoCollecterClient() {
  _list_player.reserve(kSlotsReserved);
  _list_opponent.reserve(kSlotsReserved);
  _killed_units.reserve(kKeysReserved);
  for (HeroActionInfo& info : _hero_action_info) {
    info.used_skill_target.reserve(kKeysReserved);
    info.killed_units.reserve(kKeysReserved);
  }
}

// Leaves `_list_update` and `_complete_list` alone. The league recorded here is the mark against
// which a later story check notices a fall.
void InfoCollecterClient::Init() {
  _list_player.clear();
  _list_opponent.clear();
  _list_player.push_back(FixedSlot());
  _list_opponent.push_back(FixedSlot());
  _castle_upgrade_count = _destroy_opponent_camp_count = _build_camp_count = 0;
  _destroy_opponent_mine_count = _build_mine_count = _kill_challenge_mode_boss = 0;
  _match_type = _map_id = 0;
  _sudden_death_mode = false;
  _end_reason = -1;  // `_is_win` keeps its value
  for (size_t team = 0; team < 2; ++team) {
    _use_emotion_info[team].ClearCount();
    _hero_action_info[team].Clear();
    hero_ref_id[team] = 0;
  }
  _cur_league_id = 0;
  _killed_units.clear();
  _check_list.clear();
  // Without a store the facts are still reset, with league 0 and an empty check list.
  if (!UserDataManager::is_instance_created()) return;
  UserDataManager& store = UserDataManager::instance();
  if (const auto& league = store.league()) _cur_league_id = league->cur_league_id();
  for (const auto& [id, mission] : store.honor_system_manager().PlayerIconMissionMap()) {
    if (mission == nullptr || mission->complete) continue;
    // Keeps unfinished missions the client judges. The list is a snapshot: a mission completed
    // later stays in it until the next `Init`.
    if (std::find(kClientMissions.begin(), kClientMissions.end(), mission->mission_id) != kClientMissions.end()) {
      _check_list.push_back(mission);
    }
  }
}

int32_t InfoCollecterClient::MyTeam() const {
  const bool has_match = match_view_.has_match && match_view_.has_match();
  return has_match && match_view_.my_team_type ? match_view_.my_team_type() : 0;
}

// Outside a match this gives 1 and `MyTeam` gives 0, so the two sides stay distinct.
int32_t InfoCollecterClient::OpponentTeam() const {
  const bool has_match = match_view_.has_match && match_view_.has_match();
  return has_match ? 1 - MyTeam() : 1;
}

void InfoCollecterClient::AddInfo_RegistSlot(int32_t index, int32_t ref_id, bool random_card, int32_t team_type) {
  const bool mine = match_view_.is_my_team ? match_view_.is_my_team(team_type) : team_type == MyTeam();
  (mine ? _list_player : _list_opponent).push_back(BattleDeckSlotInfo{index, ref_id, 0, random_card});
}

// Counts on the first slot with this card, even if it is listed twice; an unlisted card is
// ignored.
void InfoCollecterClient::AddInfo_DeployUnit(int32_t ref_id, int32_t team_type) {
  auto& list = team_type == MyTeam() ? _list_player : _list_opponent;
  auto it = std::find_if(list.begin(), list.end(), [ref_id](const BattleDeckSlotInfo& s) { return s.ref_id == ref_id; });
  if (it != list.end()) ++it->deploy_count;
}

// The match view must still describe the match here: with a match type of 0 a story check treats
// it as not ranked.
void InfoCollecterClient::AddInfo_BattleResult(int32_t end_reason, bool win) {
  _end_reason = end_reason;
  _is_win = win;
  _match_type = match_view_.match_type ? match_view_.match_type() : 0;
  _map_id = match_view_.map_id ? match_view_.map_id() : 0;
}

void InfoCollecterClient::AddInfo_CampInfo(int32_t state) {
  if (state == kStateBuilt) ++_build_camp_count;
  else if (state == kStateDestroyed) ++_destroy_opponent_camp_count;
}

void InfoCollecterClient::AddInfo_MineInfo(int32_t state) {
  if (state == kStateBuilt) ++_build_mine_count;
  else if (state == kStateDestroyed) ++_destroy_opponent_mine_count;
}

// Teams other than 0 and 1 are ignored, as they would index outside the array.
void InfoCollecterClient::AddInfo_SetHeroID(int32_t team_type, int32_t ref_id) {
  if (TeamOk(team_type)) hero_ref_id[static_cast<size_t>(team_type)] = ref_id;
}

void InfoCollecterClient::AddInfo_Emotion(int32_t team_type, int32_t emotion_id) {
  if (TeamOk(team_type)) _use_emotion_info[static_cast<size_t>(team_type)].AddCount(emotion_id);
}

void InfoCollecterClient::AddInfo_Hero_Deploy(int32_t team_type) {
  if (TeamOk(team_type)) ++_hero_action_info[static_cast<size_t>(team_type)].deploy_cnt;
}

void InfoCollecterClient::AddInfo_Hero_Attack(int32_t team_type) {
  if (TeamOk(team_type)) ++_hero_action_info[static_cast<size_t>(team_type)].attack_cnt;
}

void InfoCollecterClient::AddInfo_Hero_AttackHero(int32_t team_type) {
  if (TeamOk(team_type)) ++_hero_action_info[static_cast<size_t>(team_type)].attack_hero_cnt;
}

// A null list still counts the use. Targets 5, 5, 9 add one use, two hits on 5 and one on 9.
void InfoCollecterClient::AddInfo_Hero_UseSkill(int32_t team_type, const std::vector<int32_t>* arr_target_id) {
  if (!TeamOk(team_type)) return;
  HeroActionInfo& info = _hero_action_info[static_cast<size_t>(team_type)];
  ++info.use_skill_cnt;
  if (arr_target_id == nullptr) return;
  for (int32_t id : *arr_target_id) info.used_skill_target.Increment(id);
}

void InfoCollecterClient::AddInfo_Hero_Return(int32_t team_type) {
  if (TeamOk(team_type)) ++_hero_action_info[static_cast<size_t>(team_type)].return_cnt;
}

// A hero's kill goes into both maps: two hero kills and one other kill of unit 5 give 2 in the
// hero's map and 3 in the common one.
void InfoCollecterClient::AddInfo_Killed_Unit(int32_t dead_unit_id, bool is_hero_attack) {
  const int32_t mine = MyTeam();
  if (is_hero_attack && TeamOk(mine)) _hero_action_info[static_cast<size_t>(mine)].killed_units.Increment(dead_unit_id);
  _killed_units.Increment(dead_unit_id);
}
