/*
 * Replaces the running match session with a battle-test one whose members are both given
 * battle-test brains.
 */
#include "match/modes/battle_test/MatchManager_UnitTest.h"

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "foundation/pools/ObjectFactory.h"
#include "match/modes/battle_test/MatchBrain_UnitTest.h"

MatchManager_UnitTest* MatchManager_UnitTest::InitSingleton_UnitTest() {
  if (MatchManager::instance() != nullptr) MatchManager::instance()->DestroySingleton();
  engine::GameObject* object = engine::Engine::Instance().CreateGameObject("MatchManager_UnitTest");
  auto* m = object->AddComponent<MatchManager_UnitTest>();
  // Set before Init, so that code run by Init finds this session through MatchManager::instance().
  SetInstance(m);
  m->Init();
  return m;
}

MatchBrain* MatchManager_UnitTest::CreatePlayerBrain(const MatchStartMember& m) {
  const BattleUserData& u = m.user_data;
  auto* brain = ObjectFactory::Pop<MatchBrain_UnitTest>();
  // Reset comes first: the test deck and slot maker are in place before SetPlayer hands over the
  // member's cards.
  brain->Reset(u.team_type);
  brain->SetPlayer(u.member_id, m.client_id, u, m.array_deck, m.guild_data);
  return brain;
}
