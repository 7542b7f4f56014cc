#include "userdata/match/MatchRecordTypes.h"

#include "foundation/msgpack/MsgPackUtil.h"
#include "net/BattleAIConfig.h"
#include "net/BattleGuildData.h"
#include "net/MatchRegionLatency.h"
#include "net/MatchResultMember.h"
#include "net/wire/SyncFrame.h"
#include "net/tcp/TcpMessageFactory.h"
#include "userdata/match/BattleCardItem.h"
#include "userdata/match/BattleUserData.h"
#include "userdata/match/MatchEndSecondAckMember.h"
#include "userdata/match/MatchStartMember.h"
#include "userdata/sync/SyncData.h"

namespace {

void RegisterAll() {
  MsgPackReflectionCache::Register<BattleUserData>();
  MsgPackReflectionCache::Register<BattleCardItem>();
  MsgPackReflectionCache::Register<BattleGuildData>();
  MsgPackReflectionCache::Register<MatchStartMember>();
  MsgPackReflectionCache::Register<MatchEndSecondAckMember>();
  MsgPackReflectionCache::Register<MatchRegionLatency>();
  MsgPackReflectionCache::Register<SyncFrameMember>();
  MsgPackReflectionCache::Register<MatchResultMember>();
  MsgPackReflectionCache::Register<BattleAIConfig>();
  MsgPackReflectionCache::Register<BattleAIDataFile>();
  SyncData::RegisterTypes();
}

}  // namespace

namespace MatchRecordTypes {

void Register() {
  // Once per process, by whichever thread comes first: the sample server's
  // match thread reads the logs it is reported while the main thread reads
  // others, and the record tables and the factory's hook are no place for
  // two writers. A later caller waits for the first to finish.
  static const bool registered = [] {
    RegisterAll();
    TcpMessageFactory::record_types = &RegisterAll;
    return true;
  }();
  (void)registered;
}

}  // namespace MatchRecordTypes
