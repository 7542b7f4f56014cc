/*
 * Runs the scripted tutorial fight as a match session: the current step picks the map, and the
 * brains are the player's tutorial brain and a scripted opponent. The step has to be set before
 * the map or the start record is prepared, because both read it. The brains' timed routines are
 * held here by handle, and clearing the match, deleting the brains or destroying the session stops
 * them before the base class does its own cleanup.
 */
#include "match/modes/tutorial/MatchManager_Tutorial.h"

#include "actors/BattleServices.h"
#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/log/Log.h"
#include "foundation/pools/ObjectFactory.h"
#include "match/brain/ComputerBrainFactory.h"
#include "match/log/MatchLogService.h"
#include "match/services/MatchProgression.h"
#include "match/modes/tutorial/MatchBrain_Tutorial_Player.h"
#include "match/modes/tutorial/TutorialDirector.h"
#include "refdata/RefDataManager.h"
#include "refdata/match/RefMatchConfig.h"
#include "refdata/match/RefMatchMap.h"

MatchManager_Tutorial::~MatchManager_Tutorial() {
  // The session that replaced this one may already be registered, so the pointer is cleared only
  // when it still names this object.
  if (_tutorial_instance == this) _tutorial_instance = nullptr;
}

MatchManager_Tutorial* MatchManager_Tutorial::InitSingleton_Tutorial() {
  // The call is virtual: when the old session is a tutorial too, its override clears
  // _tutorial_instance, and the check below then lets a new session be made.
  if (MatchManager::instance() != nullptr) MatchManager::instance()->DestroySingleton();
  if (_tutorial_instance != nullptr) return _tutorial_instance;
  engine::GameObject* object = engine::Engine::Instance().CreateGameObject("MatchManager_Tutorial");
  auto* m = object->AddComponent<MatchManager_Tutorial>();
  // Both pointers are set before Init(), so code reached from there already finds this session
  // through either of them.
  _tutorial_instance = m;
  SetInstance(m);
  m->Init();
  return m;
}

void MatchManager_Tutorial::Init() {
  MatchManager::Init();
  _match_type = kMatchType;
}

void MatchManager_Tutorial::DestroySingleton() {
  StopScriptRoutines();
  MatchManager::DestroySingleton();
  if (_tutorial_instance == this) _tutorial_instance = nullptr;
}

void MatchManager_Tutorial::ClearMatch() {
  StopScriptRoutines();
  MatchManager::ClearMatch();
}

void MatchManager_Tutorial::SetupTutorialMap() {
  // A step outside 0 to 4 keeps the field chosen before, so the map is then looked up again with
  // the old key.
  int32_t key = _training_field;
  switch (_tutorial_step) {
    case 0:
      key = 101;
      break;
    case 1:
    case 2:
      key = static_cast<int32_t>(RefMatchConfig::GetValue("tutorial.battle1.map"));
      break;
    case 3:
      key = static_cast<int32_t>(RefMatchConfig::GetValue("tutorial.quest2.map"));
      break;
    case 4:
      key = static_cast<int32_t>(RefMatchConfig::GetValue("tutorial.quest3.map"));
      break;
    default:
      break;
  }
  _training_field = key;
  _ref_map = RefDataManager::GetRefData<RefMatchMap>(key);
}

MatchBrain_Tutorial_Player* MatchManager_Tutorial::tutorial_player() const {
  // The result is null both without a player brain and when the brain is of another type, so
  // callers have to check it.
  return dynamic_cast<MatchBrain_Tutorial_Player*>(_player);
}

MatchBrain* MatchManager_Tutorial::CreatePlayerBrain(const MatchStartMember& m) {
  const BattleUserData& u = m.user_data;
  MatchBrain* brain = nullptr;
  if (u.team_type != 0) {
    const ComputerBrainFactory* computers = ComputerBrainFactory::ForMember(u.member_id);
    // Without a factory for this member there is no brain at all, and the caller gets null.
    if (computers == nullptr) return nullptr;
    brain = computers->PopTutorialOpponent();
  } else {
    brain = ObjectFactory::Pop<MatchBrain_Tutorial_Player>();
  }
  // Reset() comes before SetPlayer(): a pooled brain may carry the state of its last match, and a
  // reset afterwards could wipe the new player's data.
  brain->Reset(u.team_type);
  brain->SetPlayer(u.member_id, m.client_id, u, m.array_deck, m.guild_data);
  return brain;
}

void MatchManager_Tutorial::DeleteBrains() {
  // No routine may run on with a brain that goes back to its pool.
  StopScriptRoutines();
  MatchManager::DeleteBrains();
}

void MatchManager_Tutorial::ReadMatchConfig() {
  // The base call comes first; after the overrides, it could put configured times back in place of
  // the -1 values.
  MatchManager::ReadMatchConfig();
  // No mana boost and no timed sudden death in a tutorial.
  _config_boost_time = -1;
  _config_boost_time2 = -1;
  _config_sudden_death_time = -1;
}

// The unsigned comparison selects steps 0 to 2 alone: a step of -1 becomes 4294967295 and fails
// it. For those steps the frame is given back after the base step has run.
void MatchManager_Tutorial::doStep() {
  MatchManager::doStep();
  // The first three battles never end by time: their clock stands still.
  if (static_cast<uint32_t>(_tutorial_step) < 3u) ++_match_remain_frame;
}

bool MatchManager_Tutorial::clockRanOut() const {
  return !_sudden_death_mode && MatchManager::clockRanOut();
}

void MatchManager_Tutorial::SpawnTownHalls() {
  MatchManager::SpawnTownHalls();
  if (_opponent == nullptr || _player == nullptr) return;
  // Both sides need a scripted opening; if one has none, the match keeps just the base class's
  // town halls.
  if (!_opponent->has_scripted_opening() || !_player->has_scripted_opening()) return;
  // The opening's placements make no sound (the effects' volume is only
  // shown, never read by the simulation); the town halls' tier labels and
  // the mine overlay are the HUD's.
  BattleServices& sounds = BattleServices::instance();
  // The current volume is remembered, not assumed, so the player's own setting comes back after
  // both openings.
  const float effects_volume = sounds.GetMaxSfxVolume();
  sounds.SetMaxSfxVolume(0.0f);
  _opponent->StartSpawnBuilding();
  _player->StartSpawnBuilding();
  sounds.SetMaxSfxVolume(effects_volume);
  TutorialDirector::current().SetTooltipOption(false);
}

void MatchManager_Tutorial::AddPerformQuest_MatchEndAck() {
  PerformQuestEvent e;
  e.match_log = MatchLogService::current().match_log();
  // The event points into the session's own acks instead of holding copies, with null for one that
  // is not set; they have to outlive any reading of the event.
  e.first_ack = _match_end_ack_first ? &*_match_end_ack_first : nullptr;
  e.second_ack = _match_end_ack_second ? &*_match_end_ack_second : nullptr;
  e.tutorial_step = _tutorial_step;
  PerformQuest_AddEvent(e);
}

void MatchManager_Tutorial::StartScriptRoutine(engine::Routine routine) {
  engine::RoutineRunner& runner = engine().routines();
  // Ended routines leave the list, so a long battle keeps it short.
  std::erase_if(_script_routines, [&](engine::RoutineHandle h) { return !runner.IsRunning(h); });
  engine::RoutineHandle h = StartCoroutine(std::move(routine));
  // An empty handle is not kept, since there would be nothing to stop later.
  if (h) _script_routines.push_back(h);
}

void MatchManager_Tutorial::StopScriptRoutines() {
  // Several cleanup paths call this one after another; from the second call on the list is empty
  // and the engine is not touched.
  if (_script_routines.empty()) return;
  engine::RoutineRunner& runner = engine().routines();
  for (engine::RoutineHandle h : _script_routines) runner.Stop(h);
  _script_routines.clear();
}

int32_t MatchManager_Tutorial::running_script_routines() const {
  int32_t n = 0;
  // The list can still hold ended routines, which leave it only at the next start, so the runner
  // is asked about each handle instead of taking the list's size.
  for (engine::RoutineHandle h : _script_routines) n += engine().routines().IsRunning(h) ? 1 : 0;
  return n;
}
