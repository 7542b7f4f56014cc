/*
 * Answers the default player data's preference reads from LocalPref, or with a fallback while no
 * store exists.
 */
#include "match/services/MatchPlayerData.h"

#include "foundation/util/Util.h"
#include "refdata/constants/ConstKeys.h"
#include "userdata/LocalPref.h"

bool MatchPlayerData::getBoolPrivate(std::string_view key, bool default_value) const {
  if (!LocalPref::has_instance()) return default_value;
  // The store is keyed by the name's hash.
  return LocalPref::getBoolPrivate(Util::MakeHashCode(key), default_value);
}

bool MatchPlayerData::emotions_blocked() const {
  if (!LocalPref::has_instance()) return false;
  return LocalPref::getBool(Const::PrefID_BlockEmotion, false);
}
