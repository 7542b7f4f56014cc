/*
 * Loads the AI files of the computer members one after another and calls done at the end, whether
 * or not the loading worked. PrepareStartRecordAIFiles wraps this for a start packet, reading the
 * member list and writing it back.
 */
#include "app/AIFilePreparation.h"

#include <memory>

#include "ai/data/AIDataFileManager.h"
#include "engine/log/Log.h"
#include "match/modes/ModeDecks.h"

engine::Routine PrepareMatchAIFiles(std::vector<MatchStartMember>& members, std::function<void()> done) {
  // Every computer member's files, one after another; the first failure
  // ends the preparation.
  AIDataFileManager* files = AIDataFileManager::instance();
  bool ok = true;
  for (size_t i = 0; i < members.size() && ok; ++i) {
    if (members[i].ai_config.logic_list.empty()) continue;
    if (files == nullptr) {
      ok = false;
      break;
    }
    // The answer starts as false and is shared with the callback, so a load that ends without
    // calling back counts as a failure.
    auto answer = std::make_shared<bool>(false);
    AIDataFileManager::Callback callback = [answer](bool result) { *answer = result; };
    co_await files->prepareAIFiles(members[i].ai_config, callback);
    ok = *answer;
  }
  if (!ok) {
    // One failure clears the configuration of all members, including those already loaded.
    for (MatchStartMember& m : members) m.ai_config = BattleAIConfig{};
    engine::LogError("prepare fail : use legacy ai");
  }
  if (done) done();
}

engine::Routine PrepareStartRecordAIFiles(TcpMapPacket& start, std::function<void()> done) {
  std::vector<MatchStartMember> members;
  try {
    members = start.get<std::vector<MatchStartMember>>("array_member");
  } catch (const std::exception& e) {
    engine::LogError("match start : no member list to prepare ({})", e.what());
    if (done) done();
    co_return;
  }
  // No done is passed on, because the caller's must run only after the members are written back.
  co_await PrepareMatchAIFiles(members, nullptr);
  ModeDecks::WriteMembers(start, members);
  if (done) done();
}
