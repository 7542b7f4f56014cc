#include "userdata/ClientRecordTypes.h"

#include "foundation/MsgPackUtil.h"
#include "userdata/BinaryData.h"
#include "userdata/ErrorCodeParam.h"
#include "userdata/ReplaySearchConditions.h"
#include "userdata/SeasonSequence.h"
#include "userdata/UserMatchLog4.h"
#include "userdata/UserMatchLogReplay.h"
#include "userdata/UserMatchLogWins.h"
#include "userdata/UserSystem.h"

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
