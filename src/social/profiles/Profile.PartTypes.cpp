// The profile's part records and the guild record it holds, registered with
// the reader's reflection cache.

#include "foundation/msgpack/MsgPackSharedRecord.h"
#include "foundation/msgpack/MsgPackUtil.h"
#include "social/profiles/Profile.h"

void Profile::RegisterPartTypes() {
  MsgPackReflectionCache::Register<UserGuild>();
  MsgPackReflectionCache::Register<Profile_ChallengeMode>();
  MsgPackReflectionCache::Register<Profile_PrevSeason>();
  MsgPackReflectionCache::Register<Profile_IconList>();
}
