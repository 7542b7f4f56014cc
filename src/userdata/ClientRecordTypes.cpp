#include "userdata/ClientRecordTypes.h"

#include "foundation/MsgPackUtil.h"
#include "userdata/BinaryData.h"
#include "userdata/ErrorCodeParam.h"
#include "userdata/ReplaySearchConditions.h"
#include "userdata/SeasonSequence.h"
#include "userdata/UserSystem.h"

void ClientRecordTypes::Register() {
  BinaryData::RegisterTypes();
  MsgPackReflectionCache::Register<ErrorCodeParam>();
  MsgPackReflectionCache::Register<SeasonSequence>();
  MsgPackReflectionCache::Register<ReplaySearchConditions>();
  MsgPackReflectionCache::Register<UserSystem>();
}
