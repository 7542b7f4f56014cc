/*
 * Holds the state that both brains of a single-mode match work from: the chosen stage, the wave
 * cursor, the current and next wave rows and the mode's own frame count. Init clears all of it,
 * and the opponent's brain then advances the waves through the setters while the player's brain
 * reads the cursor. VisitModeState gathers this progress and the brains' due frames in one scope.
 */
#include "match/modes/single/MatchManager_Single.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "foundation/maths/FloatVector.h"
#include "foundation/FrameTime.h"
#include "foundation/pools/ObjectFactory.h"
#include "match/session/MatchStateDigest.h"
#include "match/modes/single/SingleModeStage.h"
#include "match/modes/ModeTownHalls.h"
#include "match/modes/single/MatchBrain_SingleMode_AI.h"
#include "match/modes/single/MatchBrain_SingleMode_Player.h"
#include "refdata/constants/ConstCodes.h"
#include "refdata/constants/ConstKeys.h"
#include "refdata/match/RefMatchConfig.h"
#include "refdata/match/RefMatchMap.h"

MatchManager_Single* MatchManager_Single::InitSingleton_SingleMode() {
  // The running session goes first. When it is a single-mode one, its DestroySingleton clears
  // _single_mode_instance, and the test below then creates a new component.
  if (MatchManager* m = MatchManager::instance()) m->DestroySingleton();
  if (_single_mode_instance == nullptr) {
    engine::GameObject* object = engine::Engine::Instance().CreateGameObject("MatchManager_Single");
    _single_mode_instance = object->AddComponent<MatchManager_Single>();
  }
  SetInstance(_single_mode_instance);
  _single_mode_instance->Init();
  return _single_mode_instance;
}

void MatchManager_Single::Init() {
  MatchManager::Init();
  _match_single_mode_frame = 0;
  _match_type = Const::MatchType_SingleMode;
  _choice = {};
  // Written directly, so the screen is not refreshed here. The opponent's StartGame later sets the
  // sequence to 1, which differs from 0 and therefore triggers RefreshWave.
  _wave_sequence = _cur_subwave_max = 0;
  _ref_single_mode_info = nullptr;
  _cur_single_mode_wave = _next_single_mode_wave = nullptr;
}

void MatchManager_Single::DestroySingleton() {
  // The stage is withdrawn ahead of the base teardown, whether or not this is the current
  // instance.
  SingleModeStage::Set(nullptr);
  MatchManager::DestroySingleton();
  if (_single_mode_instance == this) _single_mode_instance = nullptr;
}

void MatchManager_Single::SetupSingleModeMap() {
  // The key is the challenge mode's, so changing that config value moves both modes to another
  // map.
  SetTrainingOption(floatvector_detail::TruncToInt32(RefMatchConfig::GetValue(Const::MatchConfig_Chellenge_Map)),
                    0, 0, 0);
}

int32_t MatchManager_Single::match_single_mode_time() const {
  // Rounded up from the mode's own counter: 2.1 s reads as 3. Both brains pass this value to
  // NextFrame when they schedule, so they must get the same number within a frame.
  return static_cast<int32_t>(std::ceil(FrameTime::FrameToTime(_match_single_mode_frame)));
}

void MatchManager_Single::set_wave_sequence(int32_t v) {
  if (v == _wave_sequence) return;
  _wave_sequence = v;
  ModeScreens::current().RefreshWave(v);
}

MatchBrain* MatchManager_Single::CreatePlayerBrain(const MatchStartMember& m) {
  const BattleUserData& u = m.user_data;
  MatchBrain* brain = nullptr;
  // Team 0 gets the player's brain, any other team the wave-sending opponent.
  if (u.team_type != 0) {
    brain = ObjectFactory::Pop<MatchBrain_SingleMode_AI>();
  } else {
    brain = ObjectFactory::Pop<MatchBrain_SingleMode_Player>();
  }
  // A pooled brain may still hold rows and frames from an earlier match; Reset drops them before
  // SetPlayer brings in the new member.
  brain->Reset(u.team_type);
  brain->SetPlayer(u.member_id, m.client_id, u, m.array_deck, m.guild_data);
  return brain;
}

void MatchManager_Single::SpawnTownHalls() { ModeTownHalls::SpawnBoth(_player, _opponent, _mirror); }

void MatchManager_Single::doStep() {
  MatchManager::doStep();
  // Offsets the clock after each base step, so the match does not end on time.
  ++_match_remain_frame;
  // Raised after the base step, so code running inside that step sees the number of steps already
  // completed, 0 during the first.
  ++_match_single_mode_frame;
}

void MatchManager_Single::VisitModeState(MatchStateVisitor& v) const {
  v.BeginScope("single_mode", 0);
  v.Field("match_single_mode_frame", _match_single_mode_frame);
  v.Field("wave_sequence", _wave_sequence);
  v.Field("cur_subwave_max", _cur_subwave_max);
  for (const MatchBrain* brain : _brains) {
    // The cast decides which fields are written, in the order of _brains; a brain of neither type
    // adds none.
    if (const auto* ai = dynamic_cast<const MatchBrain_SingleMode_AI*>(brain)) {
      v.Field("ai.next_wave_frame", ai->next_wave_frame());
      v.Field("ai.end_game_frame", ai->end_game_frame());
    } else if (const auto* player = dynamic_cast<const MatchBrain_SingleMode_Player*>(brain)) {
      v.Field("player.next_wave_frame", player->next_wave_frame());
      v.Field("player.next_script_frame", player->next_script_frame());
      v.Field("player.next_script_index", player->next_script_index());
    }
  }
  v.EndScope();
}
