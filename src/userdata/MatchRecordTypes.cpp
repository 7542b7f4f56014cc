/*
 * Registers the record types used by match messages with the object mapping. The same function is
 * also handed to the TCP message factory, which can then run the registration itself without
 * naming these types.
 */
#include "userdata/MatchRecordTypes.h"

#include "foundation/MsgPackUtil.h"
#include "net/BattleAIConfig.h"
#include "net/BattleGuildData.h"
#include "net/MatchRegionLatency.h"
#include "net/MatchResultMember.h"
#include "net/SyncFrame.h"
#include "net/TcpMessageFactory.h"
#include "userdata/BattleCardItem.h"
#include "userdata/BattleUserData.h"
#include "userdata/MatchEndSecondAckMember.h"
#include "userdata/MatchStartMember.h"
#include "userdata/SyncData.h"

namespace {

// Can run more than once, directly and through the factory's pointer, so everything listed here
// must tolerate being registered again. SyncData brings in its own types.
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
  RegisterAll();
  TcpMessageFactory::record_types = &RegisterAll;
}

}  // namespace MatchRecordTypes
