/*
 * Maps the attendance, skin slot, buff, ad, single mode, challenge mode and honor records, one
 * template call per type.
 */
#include "userdata/UserRecordTypes.h"

#include "foundation/msgpack/MsgPackUtil.h"
#include "userdata/account/AdEmailData.h"
#include "userdata/account/BuffSkinSkillData.h"
#include "userdata/events/RouletteAttendanceData.h"
#include "userdata/honor/HonorSystem.h"
#include "userdata/modes/ChallengeModeData.h"
#include "userdata/modes/SingleModeData.h"

// Register is instantiated on the record type itself, so a record added here also needs the header
// that defines it among the includes above. The function holds no state and takes no arguments, so
// it can run without any player data being present.
void UserRecordTypes::RegisterAccountAndModes() {
  MsgPackReflectionCache::Register<UserAttendance>();
  MsgPackReflectionCache::Register<UserSkinSlot>();
  // Qualified because this record lives in namespace UserData, unlike UserSkinSlot and UserAd,
  // which are global.
  MsgPackReflectionCache::Register<UserData::UserBuff>();
  MsgPackReflectionCache::Register<UserAd>();
  MsgPackReflectionCache::Register<UserSingleMode>();
  MsgPackReflectionCache::Register<UserSingleModeAccReward>();
  MsgPackReflectionCache::Register<UserChallengeMode>();
  MsgPackReflectionCache::Register<UserChallengeModeScore>();
  MsgPackReflectionCache::Register<UserChallengeModeSlot>();
  MsgPackReflectionCache::Register<UserChallengeModeRecord>();
  MsgPackReflectionCache::Register<UserHonorHeroEdge>();
  MsgPackReflectionCache::Register<UserHonorPlayerIcon>();
  MsgPackReflectionCache::Register<UserHonorPlayerIconMission>();
  MsgPackReflectionCache::Register<UserHonorStoryMission>();
}
