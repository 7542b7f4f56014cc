/*
 * Tells the reflection cache about the record types that game-server calls carry, so that they can
 * be mapped to and from MessagePack. BinaryData registers through its own function, the others
 * directly by type. A new record for these calls needs its line in Register.
 */
#include "userdata/ClientRecordTypes.h"

#include "foundation/msgpack/MsgPackUtil.h"
#include "userdata/sync/BinaryData.h"
#include "userdata/ErrorCodeParam.h"
#include "userdata/battlelog/ReplaySearchConditions.h"
#include "userdata/league/SeasonSequence.h"
#include "userdata/battlelog/UserMatchLog4.h"
#include "userdata/battlelog/UserMatchLogReplay.h"
#include "userdata/battlelog/UserMatchLogWins.h"
#include "userdata/account/UserSystem.h"

void ClientRecordTypes::Register() {
  BinaryData::RegisterTypes();
  MsgPackReflectionCache::Register<ErrorCodeParam>();
  MsgPackReflectionCache::Register<SeasonSequence>();
  MsgPackReflectionCache::Register<ReplaySearchConditions>();
  MsgPackReflectionCache::Register<UserSystem>();
  MsgPackReflectionCache::Register<UserMatchLogWins>();
  MsgPackReflectionCache::Register<UserMatchLog4>();
  MsgPackReflectionCache::Register<UserMatchLogReplay>();
}
