/*
 * Runs a match of two teams: it makes the session, gives each member a brain, spawns one hall per
 * team for its members to share, and ends the match when a main hall falls. MakeSession replaces
 * the running session and registers the new one both as the team instance and as the base one.
 * makeBrainShortcut finds the local player, without whom the end check does nothing. Carrier ships
 * and mana drains are kept by team index, 0 or 1, and emptied by TeamShareDataReset.
 */
#include "match/team/MatchManager_Team3v3.h"

#include <algorithm>

#include "actors/BaseActor.h"
#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/log/Log.h"
#include "foundation/pools/ListCache.h"
#include "foundation/pools/ObjectFactory.h"
#include "match/brain/ComputerBrainFactory.h"
#include "match/team/MatchBrain_Team3v3.h"
#include "match/services/MatchPresentation.h"
#include "match/server/MatchServerLink.h"
#include "refdata/constants/ConstCodes.h"
#include "refdata/constants/ConstKeys.h"
#include "refdata/constants/GameConstMatch.h"
#include "refdata/match/RefMatchConfig.h"
#include "refdata/RefNumbers.h"

namespace {

constexpr int32_t kTeamCount = 2;
constexpr size_t kMaxTeamMembers = 3;

bool IsTeamIndex(int32_t team) { return team >= 0 && team < kTeamCount; }

// A missing hall does not count as dead, so it cannot end the match.
bool IsDead(const BaseActor* hall) { return hall != nullptr && hall->is_dead(); }

// Gives GetTeamCarrierShipList something to refer to when the team index is out of range.
const std::vector<BaseActor*>& NoShips() {
  static const std::vector<BaseActor*> none;
  return none;
}

// The members of one team, main first, the others in member order.
void TeamInHallOrder(const std::vector<MatchBrain*>& brains, int32_t team, std::vector<MatchBrain*>& list) {
  // Adds to the list without emptying it, so the caller passes an empty one. If the second of
  // three members is the main, the order becomes second, first, third.
  for (MatchBrain* brain : brains) {
    if (brain == nullptr || brain->team_type() != team) continue;
    if (brain->user_data().role_type == GameConst::Team3v3::RoleType::main) {
      list.insert(list.begin(), brain);
    } else {
      list.push_back(brain);
    }
  }
}

}  // namespace

MatchManager_Team3v3::~MatchManager_Team3v3() {
  // Has to happen here: once this class's part is destroyed, the base destructor can no longer
  // reach this DeleteBrains, which hands the team brains back to their pool.
  DeleteBrains();
  // The test keeps an old session from clearing the pointer to a newer one.
  if (_team3v3_instance == this) _team3v3_instance = nullptr;
}

MatchManager_Team3v3* MatchManager_Team3v3::MakeSession() {
  // The old session goes first. If it was a team session, its DestroySingleton also clears the
  // team pointer, so the next test makes a fresh object.
  if (MatchManager::instance() != nullptr) MatchManager::instance()->DestroySingleton();
  if (_team3v3_instance == nullptr) {
    engine::GameObject* object = engine::Engine::Instance().CreateGameObject("MatchManager_Team3v3");
    _team3v3_instance = object->AddComponent<MatchManager_Team3v3>();
  }
  SetInstance(_team3v3_instance);
  return _team3v3_instance;
}

MatchManager_Team3v3* MatchManager_Team3v3::InitSingleton_Team3v3() {
  MatchManager_Team3v3* m = MakeSession();
  m->Init();
  return m;
}

// Unlike the live start, returns the session without having called Init.
MatchManager_Team3v3* MatchManager_Team3v3::InitSingleton_Team3v3_Repaly() { return MakeSession(); }

void MatchManager_Team3v3::DestroySingleton() {
  MatchManager::DestroySingleton();
  if (_team3v3_instance == this) _team3v3_instance = nullptr;
}

// ---- team data ----

void MatchManager_Team3v3::AddTeamCarrierShip(int32_t team, BaseActor* ship) {
  if (!IsTeamIndex(team) || ship == nullptr) return;
  // Duplicates are not filtered: a ship added twice is listed twice, and RemoveTeamCarrierShip
  // takes out one entry per call.
  _team_carrier_ship[static_cast<size_t>(team)].push_back(ship);
}

void MatchManager_Team3v3::RemoveTeamCarrierShip(int32_t team, BaseActor* ship) {
  if (!IsTeamIndex(team)) return;
  std::vector<BaseActor*>& list = _team_carrier_ship[static_cast<size_t>(team)];
  auto it = std::find(list.begin(), list.end(), ship);
  if (it != list.end()) list.erase(it);
}

const std::vector<BaseActor*>& MatchManager_Team3v3::GetTeamCarrierShipList(int32_t team) {
  // The caller gets the live list, not a copy, so ships must not be added or removed while it is
  // being walked.
  return IsTeamIndex(team) ? _team_carrier_ship[static_cast<size_t>(team)] : NoShips();
}

void MatchManager_Team3v3::TeamShareDataReset() {
  for (auto& list : _team_carrier_ship) list.clear();
  // Room for every occupation a match may see, made between matches, so
  // that a hall taken in a frame does not grow the lists.
  constexpr size_t kQueueRoom = 32;
  for (auto& queues : _list_occupy_mana_dec_count) {
    // Clearing a vector leaves its capacity alone, so the reserve below does its work once and is
    // skipped in later matches.
    queues.clear();
    if (queues.capacity() < kQueueRoom) queues.reserve(kQueueRoom);
  }
}

// The count scales with the members: each refill of each member takes one
// value of every queue.
void MatchManager_Team3v3::SetDecreaseMana(int32_t team) {
  MatchManager* m = MatchManager::instance();
  if (!IsTeamIndex(team) || m == nullptr) return;
  // The running session may be of another match type; the steps are the same then, but the values
  // come from the 1v1 rule's keys.
  const bool team_match = m->match_type() == Const::MatchType_TeamMatch3v3;
  namespace T = Const::MatchConfig_Team3v3;
  namespace R = Const::MatchConfig_1v1_3v3_Rule;
  const int32_t count_key = team_match ? T::occupy_mana_decrease_count : R::occupy_mana_decrease_count;
  int32_t amount_key;
  // The second boost is tested first, so it wins even if the first boost's flag is set as well.
  if (m->is_boost_time2()) {
    amount_key = team_match ? T::occupy_mana_boost2_dec_amount : R::occupy_mana_boost2_dec_amount;
  } else if (!m->is_boost_time()) {
    amount_key = team_match ? T::occupy_mana_boost0_dec_amount : R::occupy_mana_boost0_dec_amount;
  } else {
    amount_key = team_match ? T::occupy_mana_boost1_dec_amount : R::occupy_mana_boost1_dec_amount;
  }
  // Half of all members stands for one team's size. With six members and a configured count of 4,
  // the queue lasts 3 x 4 = 12 refills, four for each of the three teammates.
  const int32_t half = static_cast<int32_t>(m->brains().size()) / 2;
  const int32_t count = half * RefNumbers::TruncateToInt32(RefMatchConfig::GetValue(count_key));
  const int32_t amount = RefNumbers::TruncateToInt32(RefMatchConfig::GetValue(amount_key));
  // Every value of a queue is the same amount: the queue is that amount and
  // how many refills are left to take it.
  _list_occupy_mana_dec_count[static_cast<size_t>(team)].push_back({amount, count > 0 ? count : 0});
}

IntFloat MatchManager_Team3v3::TakeDecreaseMana(int32_t team) {
  if (!IsTeamIndex(team)) return IntFloat::zero;
  std::vector<DecreaseQueue>& queues = _list_occupy_mana_dec_count[static_cast<size_t>(team)];
  if (queues.empty()) return IntFloat::zero;
  int32_t sum = 0;
  // Every running queue gives one value per call, so occupations add up: queues of amount 5 with 1
  // and 3 refills left return 10, and the next call returns 5.
  for (DecreaseQueue& q : queues) {
    // Without this skip an entry queued with 0 would fall to -1 and never meet the test that
    // erases it.
    if (q.remaining == 0) continue;
    sum += q.amount;
    --q.remaining;
  }
  std::erase_if(queues, [](const DecreaseQueue& q) { return q.remaining == 0; });
  return IntFloat(sum);
}

size_t MatchManager_Team3v3::decrease_queue_count(int32_t team) {
  return IsTeamIndex(team) ? _list_occupy_mana_dec_count[static_cast<size_t>(team)].size() : 0;
}

void MatchManager_Team3v3::ReadMatchConfig_1v1_3v3Rule() {
  namespace R = Const::MatchConfig_1v1_3v3_Rule;
  // Sets just the tier upgrade values; the occupy and runaway values keep what they held.
  // ReadMatchConfig3v3 writes the same four fields, so the reader called last decides them.
  ConfigInfo::config_upgrade_tier2_frame = RefMatchConfig::GetFrameValueRound(R::upgrade_tier2_time);
  ConfigInfo::config_upgrade_tier2_duration = RefMatchConfig::GetFrameValueRound(R::upgrade_tier2_duration);
  ConfigInfo::config_upgrade_tier3_frame = RefMatchConfig::GetFrameValueRound(R::upgrade_tier3_time);
  ConfigInfo::config_upgrade_tier3_duration = RefMatchConfig::GetFrameValueRound(R::upgrade_tier3_duration);
}

void MatchManager_Team3v3::ReadMatchConfig3v3() {
  namespace T = Const::MatchConfig_Team3v3;
  ConfigInfo::config_upgrade_tier2_frame = RefMatchConfig::GetFrameValueRound(T::upgrade_tier2_time);
  ConfigInfo::config_upgrade_tier2_duration = RefMatchConfig::GetFrameValueRound(T::upgrade_tier2_duration);
  ConfigInfo::config_upgrade_tier3_frame = RefMatchConfig::GetFrameValueRound(T::upgrade_tier3_time);
  ConfigInfo::config_upgrade_tier3_duration = RefMatchConfig::GetFrameValueRound(T::upgrade_tier3_duration);
  ConfigInfo::config_upgrade_add_time_occupy = RefMatchConfig::GetFrameValueRound(T::upgrade_add_time_occupy);
  ConfigInfo::config_runaway_mana_fix = {RefMatchConfig::GetValue(T::runaway_mana_fix_tier1),
                                         RefMatchConfig::GetValue(T::runaway_mana_fix_tier2),
                                         RefMatchConfig::GetValue(T::runaway_mana_fix_tier3)};
  ConfigInfo::config_runaway_mana_distribute_boost = {RefMatchConfig::GetValue(T::runaway_mana_distribute_boost0),
                                                      RefMatchConfig::GetValue(T::runaway_mana_distribute_boost1),
                                                      RefMatchConfig::GetValue(T::runaway_mana_distribute_boost2)};
  // Rounded to whole frames first and only then turned into a float.
  auto frames = [](int32_t key) { return static_cast<float>(RefMatchConfig::GetFrameValueRound(key)); };
  ConfigInfo::config_runaway_time_tier = {frames(T::runaway_time_tier1), frames(T::runaway_time_tier2),
                                          frames(T::runaway_time_tier3)};
  ConfigInfo::config_runaway_warning_frame = RefMatchConfig::GetFrameValueRound(T::runaway_warning_time);
}

// ---- members ----

bool MatchManager_Team3v3::IsTeamStart(const std::vector<MatchStartMember>& members) {
  // Each team needs one to three members, exactly one of them the main, whose hall the others
  // share. The teams may differ in size: one against three passes.
  for (int32_t team = 0; team < kTeamCount; ++team) {
    size_t count = 0;
    size_t mains = 0;
    for (const MatchStartMember& m : members) {
      if (m.user_data.team_type != team) continue;
      ++count;
      if (m.user_data.role_type == GameConst::Team3v3::RoleType::main) ++mains;
    }
    if (count < 1 || count > kMaxTeamMembers || mains != 1) {
      engine::LogError("match start refused : team {} has {} members and {} main members", team, count, mains);
      return false;
    }
  }
  // The first loop passes over members of other teams without counting them, so a stray member is
  // caught only here.
  for (const MatchStartMember& m : members) {
    if (!IsTeamIndex(m.user_data.team_type)) {
      engine::LogError("match start refused : member {} plays for team {}", m.user_data.member_id,
                       m.user_data.team_type);
      return false;
    }
  }
  return true;
}

MatchBrain* MatchManager_Team3v3::CreatePlayerBrain(const MatchStartMember& m) {
  const BattleUserData& u = m.user_data;
  // A computer member (client 0 with a bot: the host's offline team match)
  // thinks for itself where the computer players are installed; it plays
  // the same team rules, so its logged events replay on a team brain. A
  // server's team start names no bot: its members stay team brains.
  if (m.client_id == 0 && m.bot_id > 0 && ComputerBrainFactory::installed() != nullptr) {
    // When the factory returns null, the member falls through to an ordinary team brain instead of
    // being left without one.
    if (MatchBrain* computer = ComputerBrainFactory::installed()->CreateTeamBot(m)) return computer;
  }
  auto* brain = ObjectFactory::Pop<MatchBrain_Team3v3>();
  // The brain comes from a pool and may have played before, so it is reset before the member's
  // data goes in.
  brain->Reset(u.team_type);
  brain->SetPlayer(u.member_id, m.client_id, u, m.array_deck, m.guild_data);
  return brain;
}

void MatchManager_Team3v3::DeleteBrains() {
  for (MatchBrain*& brain : _brains) {
    if (auto* team_brain = dynamic_cast<MatchBrain_Team3v3*>(brain)) {
      // Detached before pooling, so that the waiting brain does not hold on to a logger of the
      // match that ended.
      team_brain->SetMatchLogger(nullptr);
      ObjectFactory::Push(team_brain);
      // The emptied slot tells the base version, which runs next over the same brains, that this
      // one is gone. Brains of other classes, such as computer members, are left to it.
      brain = nullptr;
    }
  }
  MatchManager::DeleteBrains();
}

MatchBrain* MatchManager_Team3v3::FindOpponentMain(const std::vector<MatchBrain*>& brains, const MatchBrain& player) {
  for (MatchBrain* brain : brains) {
    // Returns the first match; with the single main per team that IsTeamStart demands, there is no
    // other.
    if (brain != nullptr && brain->team_type() != player.team_type() &&
        brain->user_data().role_type == GameConst::Team3v3::RoleType::main) {
      return brain;
    }
  }
  return nullptr;
}

void MatchManager_Team3v3::makeBrainShortcut() {
  // Both are cleared first, so nothing from an earlier call remains when no brain belongs to the
  // local client; both then stay null.
  _player = _opponent = nullptr;
  const int32_t local = MatchServerLink::current().client_id();
  for (MatchBrain* brain : _brains) {
    if (brain != nullptr && brain->client_id() == local) {
      _player = brain;
      break;
    }
  }
  if (_player == nullptr) return;
  engine::Log("player brain found : member_id[{0}] team_type[{1}]", _player->member_id(), _player->team_type());
  _opponent = FindOpponentMain(_brains, *_player);
}

// ---- halls and the end ----

void MatchManager_Team3v3::SpawnTeamTownHalls(const std::vector<MatchBrain*>& brains) {
  PooledList<MatchBrain*> team;
  for (int32_t t = 0; t < kTeamCount; ++t) {
    // The one pooled list serves both teams and TeamInHallOrder only adds, so the first team's
    // members have to go before the second is read.
    team->clear();
    TeamInHallOrder(brains, t, *team);
    if (team->empty()) continue;
    // The main member is at the front; in a list without one, the team's first member takes the
    // part.
    MatchBrain* main = team->front();
    // The hall must exist before the loop below, which hands its pointer to the teammates.
    main->SpawnTownHall();
    for (size_t i = 1; i < team->size(); ++i) (*team)[i]->SetShareTownHall(main->town_hall_actor());
  }
}

void MatchManager_Team3v3::SpawnTownHalls() { SpawnTeamTownHalls(_brains); }

void MatchManager_Team3v3::processTownHallDestroied() {
  // Teams are seen from the local player's side, so without one there is no outcome to decide.
  if (_player == nullptr) return;
  BaseActor* mine = getTeamMainTownHall(_player->team_type());
  BaseActor* theirs = getTeamMainTownHall(_player->opponent_team_type());
  const bool mine_dead = IsDead(mine);
  const bool theirs_dead = IsDead(theirs);
  // Tested before the single cases: if both halls fell by the same check, the branches below would
  // make it a loss for the player's team instead of a draw.
  if (mine_dead && theirs_dead) {
    EndGame_Draw();
  } else if (mine_dead) {
    EndGame_TownHallDestroyed(mine);
  } else if (theirs_dead) {
    EndGame_TownHallDestroyed(theirs);
  }
}

void MatchManager_Team3v3::informMemberDisconnected(MatchBrain* member) {
  const MatchBrain& brain = *member;
  const std::string& name = brain.user_data().name;
  // Handles both directions, so the member's online state must be updated before the call; the
  // member must not be null.
  if (brain.is_online()) {
    engine::Log("member online again : {0}", name);
    MatchPresentation::current().Noti(0, -1, "BATTLE_NET_SOMEONE_RECONNECTED", name);
  } else {
    engine::Log("member offline : {0}", name);
    MatchPresentation::current().Noti(1, -1, "BATTLE_NET_ERROR_SOMEONE_DISCONNECTED", name);
  }
}
