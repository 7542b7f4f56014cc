/*
 * Creates, steps and tears down the challenge session. InitSingleton_Chellenge replaces the
 * running manager, and Init fixes the early-access list and the opponent's deck before
 * CreatePlayerBrain gives each member its brain. The wave number is kept here for others to read
 * and set, and VisitModeState reports it together with the opponent's next wave frame.
 */
#include "match/modes/challenge/MatchManager_Chellenge.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "foundation/maths/FloatVector.h"
#include "foundation/FrameTime.h"
#include "foundation/pools/ObjectFactory.h"
#include "match/session/MatchStateDigest.h"
#include "match/modes/ModeDecks.h"
#include "match/modes/ModeScreens.h"
#include "match/modes/ModeTownHalls.h"
#include "match/modes/challenge/ChallengeOpponentDeck.h"
#include "match/modes/challenge/MatchBrain_Chellenge_AI.h"
#include "match/modes/challenge/MatchBrain_Chellenge_Player.h"
#include "refdata/constants/ConstCodes.h"
#include "refdata/constants/ConstKeys.h"
#include "refdata/match/RefMatchConfig.h"

MatchManager_Chellenge* MatchManager_Chellenge::InitSingleton_Chellenge() {
  // Whatever session runs is destroyed first. If it is this mode's own, DestroySingleton also
  // clears _chellenge_instance, so the null test below builds a fresh one.
  if (MatchManager* m = MatchManager::instance()) m->DestroySingleton();
  if (_chellenge_instance == nullptr) {
    engine::GameObject* object = engine::Engine::Instance().CreateGameObject("MatchManager_Chellenge");
    _chellenge_instance = object->AddComponent<MatchManager_Chellenge>();
  }
  SetInstance(_chellenge_instance);
  _chellenge_instance->Init();
  return _chellenge_instance;
}

void MatchManager_Chellenge::Init() {
  MatchManager::Init();
  _is_challenge_mode = RefMatchConfig::useChallengeData();
  _match_type = Const::MatchType_ChallengeMode;
  _wave_sequence = 0;
  _chellenge_card_level = ModeDecks::GrowthLevel();
  // The list has to be complete before Build runs, because the callback handed to Build looks ids
  // up in it through IsEarlyAccess.
  _early_access.clear();
  for (int32_t id : ChallengeOpponentDeck::EarlyAccessRows()) {
    if (ModeScreens::current().Actor_Early_Access(id)) _early_access.push_back(id);
  }
  // A deck that is already filled is kept, so a second Init on the same object renews the level
  // and the early-access list but not the cards.
  if (_deck_list.empty()) {
    _deck_list =
        ChallengeOpponentDeck::Build(_chellenge_card_level, [this](int32_t id) { return IsEarlyAccess(id); });
  }
}

void MatchManager_Chellenge::DestroySingleton() {
  MatchManager::DestroySingleton();
  // The pointer is cleared only by the instance it names; destroying another one leaves it alone.
  if (_chellenge_instance == this) _chellenge_instance = nullptr;
}

void MatchManager_Chellenge::SetupChellengeMap() {
  SetTrainingOption(floatvector_detail::TruncToInt32(RefMatchConfig::GetValue(Const::MatchConfig_Chellenge_Map)),
                    0, 0, 0);
}

bool MatchManager_Chellenge::IsEarlyAccess(int32_t ref_id) const {
  return std::find(_early_access.begin(), _early_access.end(), ref_id) != _early_access.end();
}

int32_t MatchManager_Chellenge::match_chellenge_time() const {
  // A partly elapsed second counts as whole: 2.1 s gives 3, exactly 2 s gives 2.
  return static_cast<int32_t>(std::ceil(FrameTime::FrameToTime(_frame)));
}

void MatchManager_Chellenge::set_wave_sequence(int32_t v) {
  // Setting the same number again does not refresh the screen.
  if (v == _wave_sequence) return;
  _wave_sequence = v;
  ModeScreens::current().RefreshWave(v);
}

MatchBrain* MatchManager_Chellenge::CreatePlayerBrain(const MatchStartMember& m) {
  const BattleUserData& u = m.user_data;
  MatchBrain* brain = nullptr;
  // Team 0 is the player; any other team gets the opponent's brain.
  if (u.team_type != 0) {
    brain = ObjectFactory::Pop<MatchBrain_Chellenge_AI>();
  } else {
    brain = ObjectFactory::Pop<MatchBrain_Chellenge_Player>();
  }
  // Brains come out of a pool, so Reset has to clear the last match's state before SetPlayer fills
  // in the new member.
  brain->Reset(u.team_type);
  brain->SetPlayer(u.member_id, m.client_id, u, m.array_deck, m.guild_data);
  return brain;
}

void MatchManager_Chellenge::SpawnTownHalls() { ModeTownHalls::SpawnBoth(_player, _opponent, _mirror); }

void MatchManager_Chellenge::doStep() {
  MatchManager::doStep();
  // Adding the frame after each base step is what keeps the remaining time from running out.
  ++_match_remain_frame;
}

// The waves as spawned and the next one's frame: what a replay of the
// match computes alike (the unit picks stay out, a replay takes its units
// from the log).
void MatchManager_Chellenge::VisitModeState(MatchStateVisitor& v) const {
  v.BeginScope("challenge_mode", 0);
  // The sequence runs one ahead of the waves sent: 4 is reported as 3, while 0 stays 0 instead of
  // becoming -1.
  v.Field("waves_spawned", _wave_sequence > 0 ? _wave_sequence - 1 : 0);
  const auto* ai = dynamic_cast<const MatchBrain_Chellenge_AI*>(_opponent);
  v.Field("next_wave_frame", ai != nullptr ? ai->next_wave_frame() : 0);
  v.EndScope();
}
