#include "match/services/MatchPlayerData.h"

#include "foundation/util/Util.h"
#include "userdata/LocalPref.h"

bool MatchPlayerData::getBoolPrivate(std::string_view key, bool default_value) const {
  if (!LocalPref::has_instance()) return default_value;
  return LocalPref::getBoolPrivate(Util::MakeHashCode(key), default_value);
}
