// The profile records' type code and their registration with the reader's
// reflection cache: the heavy template code, kept apart from the lookups.

#include "foundation/msgpack/MsgPackSharedRecord.h"
#include "foundation/msgpack/MsgPackUtil.h"
#include "social/profiles/Profile.h"

#define PROFILE_RECORD_TYPE(Class)                                                   \
  const RecordType& Class::Type() {                                                  \
    static const RecordType type = RecordTypeFromMsgPackFields<Class>(msgpack_name); \
    return type;                                                                     \
  }
PROFILE_RECORD_TYPE(Profile_ChallengeMode)
PROFILE_RECORD_TYPE(Profile_PrevSeason)
PROFILE_RECORD_TYPE(Profile_IconList)
PROFILE_RECORD_TYPE(Profile)
#undef PROFILE_RECORD_TYPE

void Profile::RegisterTypes() {
  RegisterPartTypes();
  MsgPackReflectionCache::Register<Profile>();
  MsgPackReflectionCache::Register<ProfileBinary>();
}
